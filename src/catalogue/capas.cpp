/*
 * Prints covers on the current printer, from the top down: a head with the title, then one block
 * for each level of the tree's path. Font, column and open line belong to the printer and carry
 * over between calls, so the order of the calls shapes the page.
 */
#include "catalogue/capas.h"

#include "catalogue/tela_ajuda.h"
#include "core/impressao.h"
#include "platform/impressora.h"

namespace korv {

namespace catalogo {

namespace {
Impressora &p() { return impressoraAtual(); }
}  // namespace

void fonteCapa(int tamanho, bool negrito, bool arial) {
    QFont f = p().fonte();
    if (arial) f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(tamanho);
    if (negrito) f.setBold(true);
    p().setFonte(f);
}

void separadorCapa() { IMPRIMIR_LINHA(QStringLiteral("-")); }

void linhaCapa(const QString &t, int coluna) {
    p().Tab(coluna);
    p().Print(t);
    p().NovaLinha();
}

void cabecaCapa(const char *titulo, bool linhaVazia) {
    p().setPapel(Impressora::Papel::A4);
    p().setPaisagem(false);
    // Turns bold off for this first line only: fonteCapa can switch bold on but not off, so the
    // calls after it stay bold.
    fonteCapa(10, false);
    p().NovaLinha();
    fonteCapa(26);
    linhaCapa(QStringLiteral("KORVANDE 18"), 15);
    fonteCapa(10);
    p().NovaLinha();
    fonteCapa(14);
    separadorCapa();
    p().NovaLinha();
    linhaCapa(QString::fromUtf8(titulo), 25);
    separadorCapa();
    p().NovaLinha();
    if (linhaVazia) p().NovaLinha();
}

void blocoCapa(const char *nivel, const QString &codigo, const QString &nome, int tamanhoNome) {
    separadorCapa();
    p().NovaLinha();
    p().Print(QString::fromLatin1(nivel));
    p().Tab(6);
    p().Print(codigo);
    p().NovaLinha();
    if (tamanhoNome) fonteCapa(tamanhoNome);
    linhaCapa(nome);
    separadorCapa();
}

void depoisCapa(int n) {
    // The first line end closes the separator left open by the block. With n = 4 the printer thus
    // gets five.
    p().NovaLinha();
    for (int i = 0; i < n; ++i) p().NovaLinha();
}

}  // namespace catalogo

void TelaArvore::imprimirCaminho(int niveis, const std::array<int, 4> &vazias, int tamanhoPrc) {
    const struct {
        const char *nivel;
        QString codigo, nome;
    } b[4] = {{"AST", LBLLAST->text(), CMBDOC_AST->currentText()},
              {"TOP", LBLTOP->text(), CMBDOC_TOPICO->currentText()},
              {"PRC", LBLPRC, CMBDOC_PROCEDIMENTO->currentText()},
              {"PSE", LBLPSE, CMBPROCESSOS->currentText()}};
    // niveis may not pass 4, the size of both arrays.
    for (int i = 0; i < niveis; ++i) {
        catalogo::fonteCapa(i == 0 ? 18 : 16);
        // Only the third level takes a name size of its own; 0 keeps the size set just before.
        catalogo::blocoCapa(b[i].nivel, b[i].codigo, b[i].nome, i == 2 ? tamanhoPrc : 0);
        // A negative count leaves the separator open, as for the last block of
        // imprimirCapaProcesso.
        if (vazias[size_t(i)] >= 0) catalogo::depoisCapa(vazias[size_t(i)]);
    }
}

void TelaArvore::imprimirCapaProcesso() {
    catalogo::cabecaCapa(" DPSE-PROCESSOS DO SISTEMA KORVANDE", true);
    imprimirCaminho(4, {4, 4, 5, -1});
    impressoraAtual().EndDoc();
}

}  // namespace korv
