// The report screen's print road and export: the printer of the computer,
// the landscape listing of the result grid and the workbook.
#include "reports/common/tela_relatorio.h"

#include "core/contexto.h"
#include "core/exportar_grid.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "core/imprimir_copias.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "platform/maskedit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

void TelaRelatorio::BtImp_Click() {
    rotina("BtImp_Click", [this] {
        // The grouped view has no printed form: the printer dialog would
        // print nothing and say nothing.
        if (!OPTANALITICO->isChecked() && !m_p.listagem.colunas.isEmpty()) {
            MsgBox(QString::fromUtf8("A VISÃO SINTETICA NÃO É IMPRESSA: SELECIONE \"Analitico\" E PESQUISE PARA "
                                     "IMPRIMIR A LISTAGEM"),
                   Botoes::Ok, Icone::Informacao);
            return;
        }
        const auto ctx = contextoPainel();
        LBLPRINT = BUSCAR_IMPRESSORA(QStringLiteral("RELATORIO"), ctx ? ctx->LBLcCUDRU.toShort() : 0);
        SELECIONAR_IMPRESSORA(LBLPRINT);
        IDENTIFICAR_RELATORIO();
        if (imprimirCopias([this] { return IMPRESSAO(); })) BtImp->hide();
    });
}

bool TelaRelatorio::IMPRESSAO() {
    bool impresso = false;
    rotina("IMPRESSAO", [&] {
        if (!OPTANALITICO->isChecked() || m_p.listagem.colunas.isEmpty()) return;
        if (!m_p.pseImpressao.isEmpty() && LBLPSE != m_p.pseImpressao) return;
        imprimirListagem();
        impresso = true;
    });
    return impresso;
}

// The landscape listing of the grid: title block on page 1, heading block
// on every page, one line per row, the footer at each break and at the end.
void TelaRelatorio::imprimirListagem() {
    rotina("RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        const LayoutListagem &l = m_p.listagem;
        Impressora &p = impressoraAtual();
        auto fonte = [&p](int pontos, bool negrito) {
            QFont f = p.fonte();
            f.setFamily(QStringLiteral("Arial"));
            f.setPointSize(pontos);
            if (negrito) f.setBold(true);
            p.setFonte(f);
        };
        auto linha = [&p](const QString &t) {
            p.Print(t);
            p.NovaLinha();
        };
        auto cabecalhos = [&] {
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            for (const ColunaListagem &c : l.colunas) {
                p.Tab(c.tabTitulo);
                p.Print(c.titulo);
            }
            p.NovaLinha();
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
        };
        p.setPaisagem(true);
        fonte(10, false);
        PAGINA = 0;
        IMPRIMIR_TITULO_DATAHORA(CONFIGURACAO_SISTEMA.EMPRESA);
        p.NovaLinha();
        fonte(18, true);
        const QString asteriscos(129, QLatin1Char('*'));
        linha(asteriscos);
        p.Tab(15);
        linha(CMBOPCAO->currentText());
        linha(asteriscos);
        fonte(14, true);
        for (const QString &t : linhasTitulo()) linha(t);
        fonte(l.fonteCorpo, true);
        const QString base = QStringLiteral("Filtro.: ") + CMBFILTRO->currentText();
        const QString tipo = CMBDATA->currentText();
        if (tipo == QLatin1String("PERIODO"))
            linha(base + QStringLiteral(" Periodo-Inicio ") + MSKDATAINICIO->Text() + QStringLiteral(" Fin ") +
                  MSKDATAFIM->Text());
        else if (tipo == QLatin1String("DIA/MES/ANO") || tipo == QLatin1String("MES/ANO"))
            linha(base + QLatin1Char(' ') + tipo + QLatin1Char(' ') + MSKDATA->Text());
        p.Tab(0);
        p.Print(CMBSEL->currentText() + QStringLiteral("    Relatorio .: ") + CMBRELATORIO->currentText() +
                QLatin1Char('-') + CHAVE_RELATORIO + QStringLiteral(" - Ordenadas Por .: ") + CMBORDENAR->currentText());
        p.Tab(175);
        p.Print(LBLITENSELECIONADOS->text());
        p.NovaLinha();
        cabecalhos();
        qint32 item = 0;
        qint32 linhas = 15;
        const FlexGrid &g = *GRIDDADOS;
        for (int r = 1; r < g.Rows(); ++r) {
            ++item;
            ++linhas;
            if (linhas > l.limiteLinhas) {
                ++PAGINA;
                p.NovaLinha();
                linhas = IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(PAGINA));
                p.NewPage();
                cabecalhos();
            }
            if (g.TextMatrix(r, l.colunaObrigatoria).isEmpty()) continue;
            for (const ColunaListagem &c : l.colunas) {
                QString v;
                switch (c.valor) {
                case ColunaListagem::Valor::Item:
                    v = QString::number(item);
                    break;
                case ColunaListagem::Valor::Numero6: {
                    bool ok = false;
                    const qlonglong n = g.TextMatrix(r, c.coluna).trimmed().toLongLong(&ok);
                    v = ok ? QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) : g.TextMatrix(r, c.coluna);
                    break;
                }
                case ColunaListagem::Valor::Texto:
                    v = g.TextMatrix(r, c.coluna);
                    break;
                }
                if (c.limite > 0) v = v.left(c.limite);
                p.Tab(c.tabValor);
                p.Print(v);
            }
        }
        p.NovaLinha();
        ++PAGINA;
        IMPRIMIR_CABECALHO(l.codigo, l.versao, QStringLiteral("NORMAL"), qint16(PAGINA));
        p.EndDoc();
    });
}

void TelaRelatorio::BTEXCEL_Click() {
    EXPORTAR_GRID_EXCEL(*GRIDDADOS, m_p.tituloExportacao, QString());
    BTEXCEL->hide();
}

}  // namespace korv
