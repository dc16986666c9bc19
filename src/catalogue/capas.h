#pragma once
// What the printed covers of the catalogue tree share: the fonts and lines
// of the print model, the head of a cover and the blocks of the tree's path.
#include <QString>

namespace korv::catalogo {

// Arial in that size; bold, once set, stays on to the end of the document.
void fonteCapa(int tamanho, bool negrito = true, bool arial = true);
// A separator from the left margin of the line, left open.
void separadorCapa();
// A text at a column, ending its line.
void linhaCapa(const QString &t, int coluna = 0);
// The head of a cover: "KORVANDE 18", the title between two separators
// and, when asked, an empty line.
void cabecaCapa(const char *titulo, bool linhaVazia);
// A level of the tree: separator, the level's word and code, its name and a
// closing separator (left open).
void blocoCapa(const char *nivel, const QString &codigo, const QString &nome, int tamanhoNome = 0);
// Closes the block's separator and leaves n empty lines.
void depoisCapa(int n);

}  // namespace korv::catalogo
