/*
 * Helpers for the area's screens: one replaces a grid's columns, the other walks a widget's
 * existing descendants once, so boxes created later are not covered.
 */
#include "servicedesk/grade.h"

#include "ui/tela.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korv {

void montarGrade(FlexGrid *g, std::initializer_list<ColunaGrade> colunas) {
    g->definirColunas(QVector<ColunaGrade>(colunas));
}

void manterCaixaDigitada(Tela *t, QWidget *w) {
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) t->manterComoDigitado(e);
    for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>()) t->manterComoDigitado(e);
    for (QComboBox *e : w->findChildren<QComboBox *>()) t->manterComoDigitado(e);
}

}  // namespace korv
