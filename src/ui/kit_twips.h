#pragma once
// Widgets placed as the screens give them, in twips (15 twips to a pixel at
// the screen font's 96 dpi): labels, frames, buttons, combos and boxes.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace korv::twips {

constexpr int px(int twips) { return twips / 15; }
inline void colocar(QWidget *w, int l, int t, int lar, int alt) { w->setGeometry(px(l), px(t), px(lar), px(alt)); }
// Moves a widget's top and height only (the screens' Top and Height).
void topoAltura(QWidget *w, int t, int alt);

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt);
QGroupBox *quadro(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt);
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, int l, int t, int lar, int alt);
// A combo; `editavel` lets the user type a text of his own.
QComboBox *combo(QWidget *pai, const char *nome, int l, int t, int lar, int alt, bool editavel = false);
QLineEdit *caixa(QWidget *pai, const char *nome, int l, int t, int lar, int alt);

}  // namespace korv::twips
