#pragma once
// Pieces of the address screens that other screens reuse: the
// state -> city -> neighbourhood cascade (and the search panel, now in ui).
#include "ui/painel_pesquisa.h"

#include <QComboBox>

namespace korv {

// The cascade of three drop-down boxes: a state narrows the cities, a city
// narrows the neighbourhoods. A city is always resolved within the chosen
// state and a neighbourhood within the chosen city. Only a choice from the
// list (QComboBox::activated) runs a step; text typed or set by the program
// runs nothing. Codes are decimal text, empty when not chosen.
class CascataEndereco : public QObject {
    Q_OBJECT
public:
    // `bairro` may be null (state and city only).
    CascataEndereco(QComboBox *estado, QComboBox *cidade, QComboBox *bairro, QObject *parent = nullptr);

    QString LBLCUF, LBLUF, LBLCMUN, LBLCODBAIRRO;
    QString REGIAO;    // region of the chosen neighbourhood
    QString cREGIAO;

    // Fills the state box with the live states, by name.
    void carregarEstados();
    // The steps of a choice (the handlers of the boxes call them).
    void escolherEstado(const QString &estado);
    void escolherCidade(const QString &cidade);
    void escolherBairro(const QString &bairro);
    // Shows a known address without running the steps (lists not filled).
    void mostrar(const QString &estado, const QString &cidade, const QString &bairro);
    // Refills the neighbourhood list of the chosen city.
    void recarregarBairros();
    // Empties the three boxes' texts and the codes (lists stay).
    void limpar();
    // Whether a state choice keeps the neighbourhood box's list and text
    // (a search's filter keeps them; a record's box is emptied).
    void manterBairroNaEscolhaDoEstado(bool manter) { m_manterBairro = manter; }

signals:
    void estadoEscolhido();
    void cidadeEscolhida();
    void bairroEscolhido();

private:
    QComboBox *m_estado, *m_cidade, *m_bairro;
    bool m_manterBairro = false;
};

}  // namespace korv
