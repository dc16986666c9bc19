// A quantity box shown under its switch: what the display does with the box
// when the stored switch is off, member by member.
#include "modulos_fixture.h"
#include "settings/modulo_telas.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace korv;
using korv::teste::ModulosTeste;

namespace {

class ModulosQuantidade : public ModulosTeste {};

struct CasoQuantidade {
    const char *classe;
    int cfs;
    const char *linha;  // a stored row with the switch off
    const char *chave, *caixa;
    bool mantem;  // the box keeps what it held (otherwise it is emptied)
};

// Stock: a module not switched on leaves the maximum quantity as it is.
// Technical service: a check of open orders switched off empties the quantity.
const CasoQuantidade CASOS[] = {
    {"SIS_FRMCONFESTOQUE", 101, "INSERT INTO CONFDRU_ESTOQUE (CRS, PSTP, QTD_LSTP, IDCE) VALUES (?, 'NAO', '0', 1)",
     "CHKSTP", "TXTQTDMAX", true},
    {"SIS_FRMCONFIGURACAO_SERVAT", 105,
     "INSERT INTO CONFDRU_REVSERVINFO (CRS, CSTE_QTDE, QTDE_POS) VALUES (?, 'N', '3')", "CHKCSTE_QTDE", "TXTQTDE_OS",
     false},
};

TEST_P(ModulosQuantidade, ChaveDesligadaNaLinhaMantemOuApagaAQuantidade) {
    for (const CasoQuantidade &caso : CASOS) {
        SCOPED_TRACE(caso.classe);
        sql(QString::fromLatin1(caso.linha), {cRSS});
        ModuloConfiguracao &t = abrir(caso.classe);
        t.c<QLineEdit>(caso.caixa)->setText("7");
        escolher(t, opcao(caso.cfs, "ALTERAR"));
        EXPECT_FALSE(t.c<QCheckBox>(caso.chave)->isChecked());
        EXPECT_EQ(t.c<QLineEdit>(caso.caixa)->text(), caso.mantem ? "7" : "");
        t.descarregar();
        descarregarTelas();
    }
}

KORV_NOS_DOIS_MOTORES(ModulosQuantidade);

}  // namespace
