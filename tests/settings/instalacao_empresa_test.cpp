// The installation wizard's company step: where it starts and what the
// postal-code box keeps.
#include "address/receptor_cep.h"
#include "core/cep_nacional.h"
#include "core/globais.h"
#include "platform/maskedit.h"
#include "settings/instalacao_assistente.h"
#include "configuracao_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace korv;

namespace {

using AssistenteEmpresa = teste::ConfiguracaoTeste;

// The firm's step moves the focus nowhere: AVANÇAR pressed with the mouse
// keeps it, and the installer goes to the firm's name himself.
TEST_P(AssistenteEmpresa, PassoDaEmpresaDeixaOFocoNoAvancar) {
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    t.TXTEMPRESA->setText("MINHA FIRMA");
    t.TXTSUPERVISOR->setText("Chefe");
    t.TXTSHASUPERVISOR->setText("Forte#1");
    t.TXTSHASUPERVISOR1->setText("Forte#1");
    t.BTAVANCAR->setFocus();
    QTest::mouseClick(t.BTAVANCAR, Qt::LeftButton);
    ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    EXPECT_EQ(QApplication::focusWidget(), t.BTAVANCAR);
    EXPECT_EQ(t.TXTNOME->text(), "");
}

// Enter in the postal-code box reads no postal-code table, not even for a
// code the register holds: the address, district, city, state and area code
// come from the postal-code result as it stands (the postal-code screen
// leaves only its city there), the region is emptied, and the number opens.
TEST_P(AssistenteEmpresa, EnterNoCepPreencheDoResultadoSemLerATabela) {
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (35, 'SP', 'SÃO PAULO', 1058, 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SÃO PAULO', 35, 'E')");
    sql("INSERT INTO ZTR_CIDADE_DDD (cMun, DDD) VALUES (3550308, '11')");
    ASSERT_TRUE(BUSCAR_CEP(QStringLiteral("01001-000")));
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    t.show();
    QApplication::setActiveWindow(&t);
    const struct {
        const char *nome, *cidade;
    } casos[] = {{"empty result", ""}, {"the city the postal-code screen left", "SÃO PAULO"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        RESULTADO_CEP = ResultadoCep{};
        RESULTADO_CEP.CIDADE = QString::fromUtf8(c.cidade);
        TELA_CHAMADORA = QStringLiteral("ANTES");
        t.TXTENDERECO->setText("RUA NOVA");
        t.TXTBAIRRO->setText("CENTRO");
        t.CMBCIDADE->setCurrentText("VILA");
        t.CMBREGIAO->setCurrentText("NORTE");
        t.LBLUF->setText("RS");
        t.TXTDDD->setText("51");
        t.TXTNUMERO->setEnabled(false);
        t.MSKCEP->setMaskText("01001000");
        t.MSKCEP->setFocus();
        QTest::keyClick(t.MSKCEP, Qt::Key_Return);
        EXPECT_EQ(CEP_INFORMADO, "01001-000");
        EXPECT_EQ(t.MSKCEP->Text(), "01001-000");
        EXPECT_EQ(t.TXTENDERECO->text(), "");
        EXPECT_EQ(t.TXTBAIRRO->text(), "");
        EXPECT_EQ(t.CMBCIDADE->currentText(), QString::fromUtf8(c.cidade));
        EXPECT_EQ(t.CMBREGIAO->currentText(), "");
        EXPECT_EQ(t.LBLUF->text(), "");
        EXPECT_EQ(t.TXTDDD->text(), "");
        EXPECT_TRUE(t.TXTNUMERO->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), t.TXTNUMERO);
        EXPECT_EQ(TELA_CHAMADORA, u"CONFIGURAÇÃO"_s);
        EXPECT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA");
    }
}

// The firm's phone and fax take a mobile's ninth digit in the nine-digit
// form of their mask, kept as typed for the company row and the report
// headers, and the phone also where the company register reads it; eight
// digits keep the eight-digit form. The CNPJ box takes the
// letters of an alphanumeric CNPJ as capitals, as every CNPJ box does.
TEST_P(AssistenteEmpresa, NonoDigitoNosFonesELetrasNoCnpj) {
    sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (35, 'SP', 'SÃO PAULO', 1058, 'E')");
    sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SÃO PAULO', 35, 'E')");
    const struct {
        const char *tel, *fax, *cnpj, *telVisto, *faxVisto, *cnpjVisto, *telCadastro;
    } casos[] = {{"987654321", "912345678", "12abc34501de35", "9.8765.4321", "9.1234.5678", "12.ABC.345/01DE-35",
                  "98765-4321"},
                 {"12345678", "87654321", "11222333000181", "1234.5678", "8765.4321", "11.222.333/0001-81",
                  "1234-5678"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tel);
        sql("DELETE FROM SIS_RS_EMPRESA");
        SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
        t.show();
        QApplication::setActiveWindow(&t);
        t.TXTEMPRESA->setText("MINHA FIRMA");
        t.TXTSUPERVISOR->setText("Chefe");
        t.TXTSHASUPERVISOR->setText("Forte#1");
        t.TXTSHASUPERVISOR1->setText("Forte#1");
        t.BTAVANCAR_Click();
        ASSERT_EQ(t.LBLPROCESSO, "GRAVAR_EMPRESA") << dlg->textos().join('\n').toStdString();
        t.TXTNOME->setText("FIRMA LTDA");
        t.TXTFANTASIA->setText("FIRMA");
        t.MSKCEP->setMaskText("01001000");
        t.TXTENDERECO->setText("RUA A");
        t.TXTNUMERO->setText("1");
        t.CMBCIDADE->setCurrentText(u"SÃO PAULO"_s);
        t.LBLUF->setText("SP");
        t.CMBLOCAL->setCurrentText("MATRIZ");
        t.TXTDDD->setText("11");
        t.TXTIE->setText("ISENTO");
        const std::pair<MaskEdBox *, const char *> digitados[] = {{t.MSKTEL, c.tel}, {t.MSKFAX, c.fax}, {t.MSKCNPJ, c.cnpj}};
        for (auto [caixa, texto] : digitados) {
            caixa->setMaskText(caixa->textoVazio());
            caixa->setFocus();
            caixa->setCursorPosition(0);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto));
        }
        EXPECT_EQ(t.MSKTEL->Text(), c.telVisto);
        EXPECT_EQ(t.MSKFAX->Text(), c.faxVisto);
        EXPECT_EQ(t.MSKCNPJ->Text(), c.cnpjVisto);
        t.BTAVANCAR_Click();
        ASSERT_EQ(t.LBLPROCESSO, "CONFIGREG") << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(valor("SELECT FONE FROM SIS_RS_EMPRESA").toString(), c.telVisto);
        // The company register and its search read the phone from TELEFONE,
        // in the register's own form.
        EXPECT_EQ(valor("SELECT TELEFONE FROM SIS_RS_EMPRESA").toString(), c.telCadastro);
        EXPECT_EQ(valor("SELECT FAX FROM SIS_RS_EMPRESA").toString(), c.faxVisto);
        EXPECT_EQ(valor("SELECT CNPJ FROM SIS_RS_EMPRESA").toString(), c.cnpjVisto);
        EXPECT_EQ(DADOS_EMPRESA.FONE, c.telVisto);
        EXPECT_EQ(DADOS_EMPRESA.FAX, c.faxVisto);
        EXPECT_EQ(DADOS_EMPRESA.CGC, c.cnpjVisto);
        descarregarTelas();
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(AssistenteEmpresa);
