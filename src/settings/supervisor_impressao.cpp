// The printed error list of the supervisor panel.
#include "settings/supervisor_painel.h"

#include "core/contexto.h"
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "ui/registro_telas.h"

#include <QPushButton>

namespace korv {

namespace {

// Firm name shown by the main panel (empty when it is not loaded).
QString empresaDoPainel() {
    const auto painel = contextoPainel();
    return painel ? painel->LBLEMPRESA : QString();
}

}  // namespace

void SIS_FRMSUPERVISOR::BTIMPRIMIR_Click() {
    tratar("S113023", "BTIMPRIMIR_Click", [&] {
        BTIMPRIMIR->hide();
        IDENTIFICAR_RELATORIO();
        esquecerArquivosPdf();
        RELATORIO_PDCIAFISCALSAIDA_RSNF();
        // Without a printer the list went into a PDF: the message says where.
        MsgBox(comArquivosPdf(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!")));
    });
}

void SIS_FRMSUPERVISOR::IDENTIFICAR_RELATORIO() {
    tratar("S710146", "IDENTIFICAR_RELATORIO", [&] {
        QString chave;
        if (!LBLCODCMS.isEmpty()) chave += QStringLiteral("+MODULO");
        if (!LBLCODCFS.isEmpty()) chave += QStringLiteral("+FORMULARIO");
        if (!LBLCODUSUARIO.isEmpty()) chave += QStringLiteral("+USUARIO");
        CHAVE_RELATORIO = chave.isEmpty() ? QStringLiteral("GERAL") : chave;
    });
}

void SIS_FRMSUPERVISOR::RELATORIO_PDCIAFISCALSAIDA_RSNF() {
    tratar("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [&] {
        Impressora &p = impressoraAtual();
        p.setPaisagem(true);
        QFont f(QStringLiteral("Arial"), 10);
        p.setFonte(f);
        CONTADOR_PAGINA = 0;
        IMPRIMIR_TITULO_DATAHORA(empresaDoPainel());
        p.NovaLinha();
        f.setPointSize(18);
        f.setBold(true);
        p.setFonte(f);
        p.Print(QString(129, QLatin1Char('*')));
        p.NovaLinha();
        p.Tab(15);
        p.Print(QStringLiteral("CONSULTA DE ERROS -SISTEMA KORVANDE"));
        p.NovaLinha();
        p.Print(QString(129, QLatin1Char('*')));
        p.NovaLinha();
        f.setPointSize(14);
        p.setFonte(f);
        if (!CMBMODULOKORVANDE->currentText().isEmpty()) {
            p.Print(CMBMODULOKORVANDE->currentText());
            p.NovaLinha();
        }
        p.NovaLinha();
        p.setFonte(QFont(QStringLiteral("Arial"), 8));

        const bool a = CHAVE_RELATORIO == QLatin1String("+MODULO");
        struct Coluna {
            const char *titulo;
            int posA, posB, grade, max;
        };
        static const Coluna colunas[] = {{"Nr", 0, 0, 0, -1},         {"CODIGO", 7, 6, 1, -1},
                                         {"ERRO", 18, 18, 2, 30},     {"DATA", 65, 65, 3, -1},
                                         {"HORA", 77, 77, 4, -1},     {"MODULO", 89, 89, 6, 25},
                                         {"FORMULARIO", 105, 106, 7, 40}, {"PROCESSO", 140, 140, 8, 40},
                                         {"PRC", 198, 198, 9, 4},     {"TOP", 208, 208, 10, 4},
                                         {"AST", 218, 218, 11, 4}};
        auto cabecalho = [&] {
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            p.NovaLinha();
            for (const Coluna &c : colunas) {
                p.Tab(a ? c.posA : c.posB);
                p.Print(QString::fromLatin1(c.titulo));
            }
            p.NovaLinha();
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            p.NovaLinha();
        };
        cabecalho();
        auto celula = [&](int r, int c) { return c < GRIDERRO->Cols() ? GRIDERRO->TextMatrix(r, c) : QString(); };
        int linhas = 15;
        for (int r = 1; r < GRIDERRO->Rows(); ++r) {
            ++linhas;
            if (linhas > 53) {
                // The last row ended its own line: the footer starts on the next.
                ++CONTADOR_PAGINA;
                linhas = IMPRIMIR_CABECALHO(QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"),
                                            QStringLiteral("NORMAL"), CONTADOR_PAGINA);
                p.NewPage();
                cabecalho();
            }
            if (celula(r, 1).isEmpty()) continue;
            for (const Coluna &c : colunas) {
                QString t = celula(r, c.grade);
                if (c.max > 0) t = t.left(c.max);
                p.Tab(a ? c.posA : c.posB);
                p.Print(t);
            }
            p.NovaLinha();
        }
        // The last page ends with its footer as every other page does.
        ++CONTADOR_PAGINA;
        IMPRIMIR_CABECALHO(QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                           CONTADOR_PAGINA);
        p.EndDoc();
    });
}

}  // namespace korv
