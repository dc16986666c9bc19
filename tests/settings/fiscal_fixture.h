// What the fiscal settings tests share: picking a listed name, reading a
// column of the installation's fiscal row, and a stored row with values in
// columns no compact member shows.
#pragma once

#include "modulos_fixture.h"
#include "session/painel_arquivos.h"
#include "settings/modulo_configuracao.h"

#include <QComboBox>
#include <QLabel>

namespace korv::teste {

class FiscalTeste : public ModulosTeste {
protected:
    // Picks a listed name, as the user does.
    static void picar(ModuloConfiguracao &t, const char *combo, const QString &texto) {
        auto *cb = t.c<QComboBox>(combo);
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << combo << " " << texto.toStdString();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    // Opens a folder in the NF-e folder list that feeds the path label
    // `rotulo`, as the user does; an empty path empties the label, as on a
    // screen where none was ever chosen.
    static void abrirPasta(ModuloConfiguracao &t, const char *rotulo, const QString &caminho) {
        static const char *const listas[][2] = {{"LBLARQUIVONFE", "DIRARQUIVONFE"},
                                                {"LBLARQUIVONFERECEBIDAS", "DirRECEBIDAS"},
                                                {"LBLARMAZENAMENTONFE", "DirEMITIDAS"}};
        if (caminho.isEmpty()) {
            t.c<QLabel>(rotulo)->clear();
            return;
        }
        for (const auto &l : listas)
            if (qstrcmp(l[0], rotulo) == 0) {
                auto *pastas = qobject_cast<ListaPastas *>(t.controles.value(QLatin1String(l[1])));
                ASSERT_TRUE(pastas) << l[1];
                pastas->setPath(caminho);
                return;
            }
        ADD_FAILURE() << "no folder list for " << rotulo;
    }
    QVariant coluna(const char *col) {
        return valor(QStringLiteral("SELECT %1 FROM CONFDRU_FISCAL WHERE cRSS = ?").arg(QLatin1String(col)), {cRSS});
    }
    // A stored row with values in columns no compact member shows.
    void linhaGuardada() {
        sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, cRT, ATPROP, NATPJ, MDF, pSN, pISS, pIRS, LOCAL_NFE, tpImp, "
            "SERIE, CLNF) VALUES (?, 'E', 1, 2, 1, 55, 4.5, 2, 1.25, '/nfe', 1, '7', 'L')",
            {cRSS});
    }
};

}  // namespace korv::teste
