// The print list of the older supplier-brand screen: the result list
// copied into the print buffer IMPRESTOQUE and printed from it.
#include "compras/relacao_impressao_dados.h"
#include "core/banco.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "core/texto.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "compras/tela_relacao.h"

#include <QPushButton>

namespace korv {

void TelaRelacao::BtImp_Click() {
    rotina("BtImp_Click", [this] { IMPRESSAO(); });
}

void TelaRelacao::IMPRESSAO() {
    rotina("IMPRESSAO", [this] {
        GRAVAR_IMPRESTOQUE();
        imprimirLista();
    });
}

void TelaRelacao::GRAVAR_IMPRESTOQUE() {
    rotina("GRAVAR_IMPRESTOQUE", [this] {
        // The buffer is kept per user: a new list replaces only the rows of
        // the user who prints, so two stations printing at once keep theirs.
        QVector<QStringList> linhas;
        if (GRIDDADOS->isVisibleTo(this)) {
            // Relation key, manufacturer, brand and supplier key of each line.
            for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
                QStringList l;
                for (int col = 0; col < 4; ++col) l << GRIDDADOS->TextMatrix(r, col);
                linhas << l;
            }
        }
        gravarImprestoque(banco(QStringLiteral("KORVANDE")), qint64(USUARIO_ATUAL), linhas);
        FECHAR_CONEXAO();
    });
}

// Prints the user's list on the printer that this computer gives reports.
void TelaRelacao::imprimirLista() {
    const QVector<QStringList> linhas = lerImprestoque(banco(QStringLiteral("KORVANDE")), qint64(USUARIO_ATUAL));
    FECHAR_CONEXAO();
    if (linhas.isEmpty()) return;

    const auto ctx = contextoPainel();
    const QString dispositivo = BUSCAR_IMPRESSORA(QStringLiteral("RELATORIO"), ctx ? ctx->LBLcCUDRU.toShort() : 0);
    // A computer without a report printer prints to a PDF file.
    if (dispositivo == QLatin1String("INDISPONIVEL")) usarDispositivo(dispositivo);
    else SELECIONAR_IMPRESSORA(dispositivo);

    Impressora &p = impressoraAtual();
    p.setPaisagem(false);
    auto fonte = [&p](int pontos, bool negrito) {
        QFont f(QStringLiteral("Arial"), pontos);
        f.setBold(negrito);
        p.setFonte(f);
    };
    static const int tabs[] = {0, 14, 50, 86};
    static const char *const titulos[] = {"IDrformarca", "FABRICANTE", "MARCA", "COD.FORN"};
    auto cabecalho = [&] {
        fonte(10, false);
        IMPRIMIR_TITULO_DATAHORA_B(CONFIGURACAO_SISTEMA.EMPRESA);
        p.NovaLinha();
        fonte(14, true);
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        p.Tab(5);
        p.Print(m_p.legenda);
        p.NovaLinha();
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        fonte(9, true);
        for (int i = 0; i < 4; ++i) {
            p.Tab(tabs[i]);
            p.Print(QString::fromLatin1(titulos[i]));
        }
        p.NovaLinha();
        fonte(9, false);
    };
    qint16 pagina = 0;
    auto rodape = [&] {
        ++pagina;
        p.NovaLinha();
        IMPRIMIR_CABECALHO_B(QStringLiteral("0368-RELFORNMARCAFABR"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                             pagina);
        p.NovaLinha();
    };
    cabecalho();
    int usadas = 0;
    for (const QStringList &l : linhas) {
        if (usadas == 45) {
            rodape();
            p.NewPage();
            cabecalho();
            usadas = 0;
        }
        for (int i = 0; i < 4; ++i) {
            p.Tab(tabs[i]);
            p.Print(l[i].left(34));
        }
        p.NovaLinha();
        ++usadas;
    }
    rodape();
    p.EndDoc();
}

}  // namespace korv
