// The desk's printed documents: the protocol sheet and the error list, which
// the screen's buttons (dsic.cpp) print.
#include "core/contador_geral.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "core/impressao.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/impressora.h"
#include "ui/arvore_processos.h"
#include "servicedesk/dsic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

// Replaces the whole font at each call, so neither size nor weight is kept from the one before; a
// change of weight alone must still give the size again.
void fonte(Impressora &p, int tamanho, bool negrito) {
    QFont f(QStringLiteral("Arial"), tamanho);
    f.setBold(negrito);
    p.setFonte(f);
}

// Leaves the line open, so several calls with growing columns fill one printed line; the caller
// must end it, as `linha` does for a single text.
void em(Impressora &p, int coluna, const QString &t) {
    p.Tab(coluna);
    p.Print(t);
}

void linha(Impressora &p, int coluna, const QString &t) {
    em(p, coluna, t);
    p.NovaLinha();
}

// The firm's name as the main panel shows it (none without a panel).
QString empresaDoPainel() {
    const auto ctx = contextoPainel();
    return ctx ? ctx->LBLEMPRESA : QString();
}

}  // namespace

// Prints the protocol from what the form's fields hold at that moment, without reading the
// database: text typed and not yet saved is printed too. The order of the calls is the layout of
// the page, since each print goes on from where the last one stopped.
void SIS_FRMDSIC::IMPRIMIR_DSIC() {
    tratar("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [&] {
        Impressora &p = impressoraAtual();
        p.setPaisagem(false);
        fonte(p, 10, false);
        IMPRIMIR_TITULO_DATAHORA_B(empresaDoPainel());
        p.NovaLinha();
        fonte(p, 18, true);
        IMPRIMIR_LINHA(QStringLiteral("-"));
        em(p, 5, QStringLiteral("DSIC-SISTEMA KORVANDE18 "));
        linha(p, 58, LBLNR_DSIC->text());
        IMPRIMIR_LINHA(QStringLiteral("-"));
        fonte(p, 14, true);
        // Kind "1" is headed by its error and kind "3" by its title and process status. Any other
        // kind gets no heading here and no detail block further down, where the same two kinds are
        // tested again.
        if (LBLIDtDSIC == QStringLiteral("1")) {
            p.NovaLinha();
            linha(p, 0, QStringLiteral("CORREÇOES DE ERROS DO SISTEMA KORVANDE - NR ERRO >> ") + LBLNR_ERRO);
            linha(p, 0, QStringLiteral("ERRO >> ") + LBLERRO->text());
        } else if (LBLIDtDSIC == QStringLiteral("3")) {
            p.NovaLinha();
            linha(p, 0, QStringLiteral("IMPLANTAÇÃO DO SISTEMA KORVANDE - NR DSIC >> ") + LBLNR_DSIC->text());
            linha(p, 0, QStringLiteral("PDS >> ") + TXTTITULO->text());
            fonte(p, 10, true);
            linha(p, 0, QStringLiteral("STATUS PROCESSO >> ") + CMBPOSICAO_PDS->currentText());
        }
        IMPRIMIR_LINHA(QStringLiteral("-"));
        fonte(p, 10, true);
        QString pri;
        // With no option checked `pri` stays empty and the priority line is left out together with
        // its blank line. Saving differs: `spsPrioridade` then falls back to the low priority.
        if (OPTPRI_BAIXA->isChecked())
            pri = QStringLiteral("PRIORIDADE-> BAIXA");
        else if (OPTPRI_MEDIA->isChecked())
            pri = QStringLiteral("PRIORIDADE-> MEDIA");
        else if (OPTPRI_ALTA->isChecked())
            pri = QStringLiteral("PRIORIDADE-> ALTA");
        else if (OPTPRI_SUPERALTA->isChecked())
            pri = QStringLiteral("PRIORIDADE-> SUPER ALTA");
        if (!pri.isEmpty()) {
            p.NovaLinha();
            linha(p, 0, pri);
        }
        IMPRIMIR_LINHA(QStringLiteral("-"));
        // True when at least one of the four lines below will print, so that the blank line before
        // them does not appear over an empty block.
        const bool arvore = !CMBDOC_AST->currentText().isEmpty() || !CMBDOC_TOPICO->currentText().isEmpty() ||
                            !CMBDOC_PROCEDIMENTO->currentText().isEmpty() || !CMBPROCESSOS->currentText().isEmpty();
        if (arvore) p.NovaLinha();
        if (!CMBDOC_AST->currentText().isEmpty()) linha(p, 0, QStringLiteral("ASSUNTO .:") + CMBDOC_AST->currentText());
        // The name in the box decides, not the code label: a code whose name is empty is not
        // printed.
        if (!CMBDOC_TOPICO->currentText().isEmpty())
            linha(p, 0, QStringLiteral("TÓPICO .:") + LBLTOP->text() + QStringLiteral(" - ") + CMBDOC_TOPICO->currentText());
        if (!CMBDOC_PROCEDIMENTO->currentText().isEmpty())
            linha(p, 0, QStringLiteral("PROCEDIMENTO .:") + LBLPRC_CSTA->text() + QStringLiteral(" - ") +
                            CMBDOC_PROCEDIMENTO->currentText());
        if (!CMBPROCESSOS->currentText().isEmpty())
            linha(p, 0, QStringLiteral("PROCESSO .:") + LBLPSE_CSTA->text() + QLatin1Char('-') + CMBPROCESSOS->currentText());
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        if (!CMBMODULOKORVANDE->currentText().isEmpty())
            linha(p, 0, QStringLiteral("MODULO DO SISTEMA .:") + LBLCODCMS->text() + QLatin1Char('-') +
                            CMBMODULOKORVANDE->currentText());
        if (!CMBFORMULARIO->currentText().isEmpty())
            linha(p, 0, QStringLiteral("FORMULARIO DO SISTEMA .:") + LBLCODCFS->text() + QLatin1Char('-') +
                            CMBFORMULARIO->currentText());
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        if (LBLIDtDSIC == QStringLiteral("1") || LBLIDtDSIC == QStringLiteral("3")) {
            linha(p, 0, LBLIDtDSIC == QStringLiteral("1") ? QStringLiteral("DETALHES DO ERRO  ")
                                                           : QStringLiteral("DETALHES DA IMPLANTAÇÃO  "));
            fonte(p, 10, false);
            // One printed line for each line of the text. Empty lines are kept, and an empty
            // detail still gives one blank line, because the split returns a single empty piece.
            for (const QString &l : TXTDETALHE_DSIC->toPlainText().split(QLatin1Char('\n'))) linha(p, 0, l);
        }
        p.NovaLinha();
        fonte(p, 10, false);
        p.NovaLinha();
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        fonte(p, 10, true);
        linha(p, 0, QStringLiteral("SISTEMA KORVANDE - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES "));
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.NovaLinha();
        p.EndDoc();
    });
}

// Prints the rows already loaded in `GRIDERRO`, without a new search. The cell numbers used below
// follow the column order that `AJUSTAR_GRIDERRO` sets for errors; its columns 5 (QTDE) and 12
// (SPS) are not printed.
void SIS_FRMDSIC::IMPRIMIR_CONSULTA_ERROS() {
    tratar("S209083", "PROCESSO", [&] {
        Impressora &p = impressoraAtual();
        qint16 pagina = 0;
        p.setPaisagem(true);
        fonte(p, 10, false);
        IMPRIMIR_TITULO_DATAHORA(empresaDoPainel());
        p.NovaLinha();
        fonte(p, 18, true);
        linha(p, 0, QString(129, QLatin1Char('*')));
        linha(p, 15, QStringLiteral("CONSULTA DE ERROS -SISTEMA KORVANDE"));
        linha(p, 0, QString(129, QLatin1Char('*')));
        fonte(p, 14, true);
        if (!CMBMODULOKORVANDE->currentText().isEmpty()) linha(p, 0, CMBMODULOKORVANDE->currentText());
        fonte(p, 8, true);
        linha(p, 0, LBLITENSELECIONADOS->text());
        fonte(p, 8, false);
        // Kept as a block of its own because the titles are repeated at the top of each new page.
        auto blocoColunas = [&] {
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            p.NovaLinha();
            // These positions are the same ones the row cells use further down (0, 10, 20, 65 and
            // so on); moving a column means changing both places.
            const std::pair<int, const char *> cab[] = {{0, "Nr"},     {10, "CODIGO"},  {20, "ERRO"},
                                                        {65, "DATA"},  {77, "HORA"},    {89, "MODULO"},
                                                        {105, "FORMULARIO"}, {140, "PROCESSO"}, {200, "PRC"},
                                                        {210, "TOP"},  {220, "AST"}};
            for (const auto &[col, t] : cab) em(p, col, QString::fromUtf8(t));
            p.NovaLinha();
            IMPRIMIR_LINHA(QStringLiteral("-.-"));
            p.NovaLinha();
        };
        // The counter rises before it is printed, so the first page is number 1. It runs before
        // each page change and once after the loop, which gives every page one footer.
        auto rodape = [&] {
            ++pagina;
            IMPRIMIR_CABECALHO(QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                               pagina);
        };
        blocoColunas();
        // The first page starts its count at 15, later ones at 0. Row 1 makes it 16 and row 38
        // makes it 53; row 39 reaches 54 and opens the second page, which then holds rows 39 to
        // 92.
        int linhas = 15;
        // The rows are walked with the shared print counter.
        for (CONTADOR_IMPRESSAO = 1; CONTADOR_IMPRESSAO < GRIDERRO->Rows(); ++CONTADOR_IMPRESSAO) {
            const int r = CONTADOR_IMPRESSAO;
            ++linhas;
            // The footer must come before `NewPage`, while the finished page is still the current
            // one. The count restarts at 0 for the row about to be printed, which is already part
            // of the new page.
            if (linhas > 53) {
                rodape();
                linhas = 0;
                p.NewPage();
                blocoColunas();
            }
            // A row without an error code is not printed, but it was already counted above, so the
            // page breaks earlier by that row.
            if (GRIDERRO->TextMatrix(r, 1).isEmpty()) continue;
            // Without `n` the cell comes whole; with it, only its first `n` characters, which
            // limits how far a long name runs towards the next column.
            auto cel = [&](int c, int n = -1) { return n < 0 ? GRIDERRO->TextMatrix(r, c) : GRIDERRO->TextMatrix(r, c).left(n); };
            em(p, 0, cel(0));
            em(p, 10, cel(1));
            em(p, 20, cel(2, 30));
            em(p, 65, cel(3));
            em(p, 77, cel(4));
            em(p, 89, cel(6, 25));
            em(p, 105, cel(7, 40));
            em(p, 140, cel(8, 40));
            // For the error list the key is padded to four digits, so four characters leave a key
            // of up to four digits without its name: "0012-NOME" prints as "0012".
            em(p, 200, cel(9, 4));
            em(p, 210, cel(10, 4));
            em(p, 220, cel(11, 4));
            p.NovaLinha();
        }
        // Closes the last page, which the loop leaves without a footer; with no rows it still
        // numbers the single page of titles.
        rodape();
        p.EndDoc();
    });
}

}  // namespace korv
