#pragma once
// What the role sub-register and the partner and agency registers share on
// the screen: the legal-entity picker (its signals, the picked name taken
// into the screen's labels, the picker and the chosen name giving way to
// each other); the stamps and the lookup are in apoio_subrazao_dados.h.
#include "subrazao/apoio_subrazao_dados.h"
#include "ui/painel_pesquisa.h"

#include <QComboBox>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace korv::subrazao {

// Where a screen keeps the chosen entity.
struct RotulosEntidade {
    QString &crs, &idtrs, &idcrs, &cmz, &matriz;
    QLabel *razao;  // the visible name
};
// Takes the entity of that type and of the name the list shows (the row of
// the item picked, when an item is) into the screen's labels (no row: they
// keep their values and nothing opens) and, for a head office, opens the
// branch selector under the screen's display name and mode; nothing comes
// back from it. True when a row was found.
bool tomarEntidade(const QString &tipo, const QComboBox *nomes, const RotulosEntidade &r, const QString &tela,
                   const QString &modo);

// The type of the name picked in the entity list, when that type has a
// table to look it up in; no name picked puts the focus back on the list.
std::optional<QString> tipoEscolhido(QComboBox *tipo, QComboBox *razao);

// The chosen name shown in place of the picker, and the way out of it.
void mostrarEscolhida(QWidget *escolhida, QWidget *escolha, QPushButton *cancelar);
// The chosen entity let go: the picker shows again, the entity's key and
// name emptied.
void soltarEscolhida(QWidget *escolhida, QWidget *escolha, QString &crs, QLabel *razao);

// The picker's type and name lists and the chosen name's captions, wired to
// the screen's handlers of the same names.
template <class T>
void ligarEscolhaEntidade(T *t) {
    t->connect(t->CMBTIPORAZAO, &QComboBox::activated, t, [t](int) { t->CMBTIPORAZAO_Click(); });
    t->connect(t->CMBRAZAOSOCIAL, &QComboBox::activated, t, [t](int) { t->CMBRAZAOSOCIAL_Click(); });
    t->connect(t->LBLRAZAOSOCIAL, &RotuloClicavel::clicado, t, [t] { t->LBLRAZAOSOCIAL_Click(); });
    t->connect(t->LBLTIPORS, &RotuloClicavel::clicado, t, [t] { t->LBLTIPORS_Click(); });
}

}  // namespace korv::subrazao
