#pragma once
// Enter on a postal code the table lacks, and on a city-wide code, member by
// member, and a street code after a complement kind was picked: whether the member imports the code from the national database
// and opens the city's pick list, or only reports the code missing.
#include "core/banco.h"
#include "platform/scripted_dialogs.h"
#include "registers/common/tela_entidade.h"
#include "ui/registro_telas.h"

#include <QTest>
#include <gtest/gtest.h>

namespace korv::teste {

using namespace Qt::StringLiterals;

// Call on a screen opened under its include operation, over the shared
// reference rows (postal code 9001 is "01310-100"). "30130-010" is in the
// national fixture only; "01399-000" is added here as a city-wide code.
inline void conferirCepBaseNacional(TelaEntidade &t, DialogsRoteirizados &dlg, bool importa, const char *membro) {
    SCOPED_TRACE(membro);
    Conexao &db = banco(QStringLiteral("KORVANDE"));
    db.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE CEP IN ('30130-010', '01399-000', '01398-000')"));
    db.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                               "VALUES (9004, '01399-000', 4, 1, 'GERAL', 90501, 'E')"));
    // A city-wide code homologated by a user, with a street row of the same
    // code after it: the id and the kind come from the one row found first.
    db.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                               "VALUES (9005, '01398-000', 4, 1, 'GERAL', 90501, 'U'), "
                               "(9006, '01398-000', 1, 1, 'RUA DA CIDADE', 90501, 'E')"));
    int listas = 0;
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [&] { ++listas; });
    auto cep = [&](const char *codigo) {
        t.endPrincipal->MSKCEP->setMaskText(QString::fromLatin1(codigo));
        QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    };
    const QString naoLocalizado =
        u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
        u"-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s;
    BlocoEndereco *e = t.endPrincipal;
    cep("01310-100");
    ASSERT_EQ(e->LBLIDcep, "9001");
    const QString antes = e->LBLENDERECO->text();
    dlg.limpar();
    cep("30130-010");
    const QVariant id = db.escalar(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = '30130-010'"));
    if (importa) {
        ASSERT_FALSE(id.isNull());
        EXPECT_EQ(e->LBLIDcep, id.toString());
        EXPECT_FALSE(dlg.textos().contains(naoLocalizado));
        EXPECT_NE(e->LBLENDERECO->text(), antes);
    } else {
        EXPECT_TRUE(id.isNull());
        EXPECT_TRUE(e->LBLIDcep.isEmpty());
        EXPECT_EQ(dlg.textos(), QStringList{naoLocalizado});
        EXPECT_EQ(e->LBLENDERECO->text(), antes);
    }
    cep("01399-000");
    EXPECT_EQ(listas, importa ? 1 : 0);
    EXPECT_EQ(e->LBLIDcep, "9004");
    EXPECT_EQ(e->MSKCEP->Text(), "01399-000");
    cep("01398-000");
    EXPECT_EQ(listas, importa ? 2 : 0);
    EXPECT_EQ(e->LBLIDcep, "9005");
    EXPECT_EQ(e->LBLTIPOCEP, "4");
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [] {});
}

// A street code shown after another complement kind was picked: the kind
// reads "S/COMPLEMENTO", the complement is emptied and hidden and the house
// number stays. The kind's code goes with it, or, in a member whose code is
// left as it was (`codigoMantido`), the save asks for a complement until a
// kind is picked again.
inline void conferirCepSemComplemento(TelaEntidade &t, const char *membro, bool codigoMantido = false) {
    SCOPED_TRACE(membro);
    BlocoEndereco *e = t.endPrincipal;
    e->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(e->MSKCEP, Qt::Key_Return);
    ASSERT_EQ(e->LBLIDcep, "9001");
    e->TXTNUMERO->setText(QStringLiteral("77"));
    const int apto = e->CMBCOMPLEMENTO->findText(QStringLiteral("APTO"));
    ASSERT_GE(apto, 0);
    e->CMBCOMPLEMENTO->setCurrentIndex(apto);
    emit e->CMBCOMPLEMENTO->activated(apto);
    ASSERT_EQ(e->LBLCCE, "2");
    e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
    e->MSKCEP->setMaskText(QStringLiteral("01001-000"));
    QTest::keyClick(e->MSKCEP, Qt::Key_Return);
    ASSERT_EQ(e->LBLIDcep, "9003");
    EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_EQ(e->LBLCCE, codigoMantido ? "2" : "1");
    EXPECT_TRUE(e->TXTCOMPLEMENTO->text().isEmpty());
    EXPECT_TRUE(e->TXTCOMPLEMENTO->isHidden());
    EXPECT_EQ(e->TXTNUMERO->text(), "77");
}

}  // namespace korv::teste
