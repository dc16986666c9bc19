#include "ui/kit_twips.h"

namespace korv::twips {

void topoAltura(QWidget *w, int t, int alt) { w->setGeometry(w->x(), px(t), w->width(), px(alt)); }

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *r = new QLabel(texto, pai);
    if (nome) r->setObjectName(QString::fromLatin1(nome));
    colocar(r, l, t, lar, alt);
    return r;
}

QGroupBox *quadro(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *q = new QGroupBox(texto, pai);
    q->setObjectName(QString::fromLatin1(nome));
    colocar(q, l, t, lar, alt);
    return q;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt) {
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    colocar(b, l, t, lar, alt);
    return b;
}

QComboBox *combo(QWidget *pai, const char *nome, int l, int t, int lar, int alt, bool editavel) {
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(editavel);
    if (editavel) c->setInsertPolicy(QComboBox::NoInsert);
    colocar(c, l, t, lar, alt);
    return c;
}

QLineEdit *caixa(QWidget *pai, const char *nome, int l, int t, int lar, int alt) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    colocar(e, l, t, lar, alt);
    return e;
}

}  // namespace korv::twips
