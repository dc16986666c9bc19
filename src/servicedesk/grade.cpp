#include "servicedesk/grade.h"

#include "ui/tela.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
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

QPushButton *botaoBarra(QWidget *tela, QBoxLayout *barra, const char *texto, const char *dica) {
    auto *b = new QPushButton(QString::fromUtf8(texto), tela);
    b->setAutoDefault(false);
    if (dica) b->setToolTip(QString::fromUtf8(dica));
    barra->addWidget(b);
    return b;
}

QWidget *paginaDaAba(QWidget *frame) {
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(frame);
    return p;
}

}  // namespace korv
