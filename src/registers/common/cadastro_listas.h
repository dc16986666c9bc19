#pragma once
// The contacts, phones and channels tabs of a register: three read-only
// lists of the entity on screen, their count labels and the buttons that
// open the sub-screens. The sub-screens call the loaders back.
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace korv {

class ListasContato : public TabStrip {
    Q_OBJECT
public:
    explicit ListasContato(QWidget *parent = nullptr);

    FlexGrid *GRIDCONTATO, *GRIDFONE, *GRIDCOM;
    QLabel *LBLITGCONTATO, *LBLITGFONE, *LBLITGMEIOS;
    QPushButton *BTCONTATO, *BTTELEFONE, *BTCOMUNICACAO;

    // The entity whose rows are listed (the register's LBLCRS and LBLIDtRS).
    std::function<QString()> crs, idtrs;

    void AJUSTAR_GRIDCONTATO();
    void AJUSTAR_GRIDFONE();
    void AJUSTAR_GRIDCOM();
    void CARREGAR_GRIDCONTATO();
    void CARREGAR_GRIDFONE();
    void CARREGAR_GRIDCOM();

    static int QTDE_ITENS;
    // The channels grid ends in an untitled column that stays empty.
    bool colunaVaziaCom = false;
    // An empty entity type still narrows the lists: no row matches it.
    bool tipoVazioComparado = false;

private:
    bool carregar(FlexGrid *g, QLabel *contagem, const QString &sql);
};

}  // namespace korv
