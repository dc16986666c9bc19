/*
 * Builds the shared fixture for tests that drive the authorised-entity and condominium screens
 * against a seeded database. Setup runs the base fixture first, then adds one set of principals
 * and names the calling screen; the two overrides before it connect and close both screens. A test
 * opens a screen, passes it to one of the filling helpers, and gets back the key that salvar
 * returns. The helpers act on the widgets as a user would, so the order of their steps matters.
 */
#pragma once
// The authorised entity and the condominium as one table: each member's
// screen and operations, and the fixture that wires both.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/listas_teste.h"
#include "../common/carimbos_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/filial_seletor.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/condominio/condominio.h"
#include "registers/condominio/ligar.h"
#include "registers/razaoauto/ligar.h"
#include "registers/razaoauto/razaoauto.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class Autorizados : public JuridicaTeste {
protected:
    void ligar() override {
        ligarRazaoAuto();
        ligarCondominio();
    }
    // Closes both screen types, whichever one a test opened, so a test need not say which it used.
    void fecharTelas() override {
        fecharTela<SIS_FRMCADASTRO_RAZAOAUTO>();
        fecharTela<SIS_FRMCADASTRO_CONDOMINIO>();
    }
    void SetUp() override {
        JuridicaTeste::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before any insert runs.
        if (IsSkipped() || HasFatalFailure()) return;
        // The principals an authorised entity may act for.
        sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 'CLIENTE ALFA', 'J', 'E')");
        // Differs from the row above only in its name and SIT_REG, giving tests one client in each
        // state.
        sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES (1, 1, 'CLIENTE APAGADO', 'J', 'X')");
        sql("INSERT INTO SIS_RS_FORNECEDOR (IDcRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (1, 4, 'FORNECEDOR BETA', 'E')");
        sql("INSERT INTO SIS_RS_TRANSPORTADORA (IDcRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (1, 6, 'TRANSPORTES GAMA', 'E')");
        // Shares IDcRS and IDtRS with the row above, so those columns cannot single out a carrier;
        // chave looks rows up by name instead.
        sql("INSERT INTO SIS_RS_TRANSPORTADORA (IDcRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (1, 6, 'TRANSPORTES DELTA', 'E')");
        // Opened from the panel, which hands over the authorised entity's own name.
        TELA_CHAMADORA = QStringLiteral("RAZAO AUTORIZADA");
    }
    template <class T>
    static T &abrir() {
        return abrirTela<T, T>();
    }
    qint64 chave(const char *tabela, const char *nome) {
        // The table name is spliced in because SQL cannot bind an identifier, while the name is
        // bound as a value. No order is given, so the name should be unique within the table.
        return valor(QStringLiteral("SELECT CRS FROM %1 WHERE RAZAO_SOCIAL = ?").arg(QLatin1String(tabela)),
                     {QString::fromLatin1(nome)})
            .toLongLong();
    }
    // The address and contact data every new record is given.
    static void enderecoEContato(TelaEntidade &t, const QString &fone) {
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(fone);
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("AO LADO DA PRACA"));
    }
    // The data of an authorised company of the third CNPJ, saved as the
    // screen stands (its type, class and principal chosen before): its key.
    qint64 salvarEmpresa(SIS_FRMCADASTRO_RAZAOAUTO &t, const QString &nome, const QString &fantasia, const QString &fone) {
        // Chooses no operation, so the caller must do that too before calling. The CNPJ is fixed,
        // so two calls in one test enter the same one.
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(CNPJ_C);
        t.OPTISENTO->click();
        enderecoEContato(t, fone);
        return salvar(t);
    }
    // An authorised company acting for the supplier.
    qint64 incluirAutorizado(SIS_FRMCADASTRO_RAZAOAUTO &t, const QString &nome, const QString &cnpj) {
        escolherOperacao(t, u"IRS14-CADASTRAR RAZAO AUTORIZADO"_s);
        escolher(t.CMBCADASTRO, QStringLiteral("AUTORIZADO A RETIRAR"));
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        escolher(t.CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        // Must match the RAZAO_SOCIAL inserted in SetUp; renaming that row means changing this
        // text as well.
        escolher(t.CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA"));
        t.BTCONFIRMAR_RS->click();
        t.TXTNOMECLIENTE->setText(nome);
        // Keeps the first ten characters: "AUTORIZADO UM" and "AUTORIZADO DOIS" both give
        // "AUTORIZADO", while a shorter name stays whole.
        t.TXTFANTASIA->setText(nome.left(10));
        t.MSKCNPJ->setMaskText(cnpj);
        t.OPTISENTO->click();
        enderecoEContato(t, QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.ALFA.COM"));
        return salvar(t);
    }
    qint64 incluirCondominio(SIS_FRMCADASTRO_CONDOMINIO &t, const QString &nome, const QString &cnpj, const QString &fone) {
        escolherOperacao(t, u"IRS09-CADASTRAR CONDOMINIO"_s);
        escolher(t.CMBTIPOCONDOMINIO, QStringLiteral("RESIDENCIAL"));
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        t.MSKCNPJ->setMaskText(cnpj);
        // click() emits the button's signals as a user's press would, and does nothing if the
        // button is disabled.
        t.OPTISENTO->click();
        enderecoEContato(t, fone);
        t.TXTANDARES->setText(QStringLiteral("12"));
        t.TXTCJTOANDAR->setText(QStringLiteral("4"));
        t.TXTDETALHE_CJTO->setText(QStringLiteral("APTOS DE 2 QUARTOS"));
        return salvar(t);
    }
};

}  // namespace
