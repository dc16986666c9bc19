// The company register driven offscreen: head office and branch, the three
// addresses, alteration, delete, the checks, the searches and the lists.
#include "registers/common/fixture_entidade.h"
#include "registers/common/receptores.h"
#include "registers/empresa/ligar.h"
#include "registers/empresa/empresa.h"
#include "ui/registro_telas.h"

using namespace korv;
using namespace korv::teste;

namespace {

// These captions are handed to operacao() and selecionar() to choose what the screen does:
// include, maintenance or consult. They are Unicode literals because "MANUTENÇÃO" carries accents
// that must reach the screen intact.
const QString INCLUIR = u"IRS07-CADASTRAR EMPRESA"_s;
const QString MANUTENCAO = u"ERS07-MANUTENÇÃO EMPRESA"_s;
const QString CONSULTAR = u"CRS07-CONSULTAR EMPRESA"_s;

// Fixture behind each test here. Tests that need a head office call matriz() before abrir(), so
// the row is stored by the time the screen opens. After that, preencher() fills a complete,
// acceptable include and the test spoils or saves it. CNPJ_C belongs to the head office and CNPJ_A
// and CNPJ_B are free for branches; a branch given CNPJ_C is refused as a duplicate.
class Empresa : public MembroTeste<SIS_FRMCADASTRO_EMPRESA> {
protected:
    Empresa() : MembroTeste(ligarEmpresa, "SIS_RS_EMPRESA") {}
    // The head office, key 1, as the installation records it.
    void matriz() {
        // CMZ repeats the row's own key, and IDcRS 3 marks the head office where a branch gets 4.
        // IE, phone, fax and postal code are left null, and ExibicaoDeCadaLinha counts on them
        // showing blank for key 1.
        sql("INSERT INTO SIS_RS_EMPRESA (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, SIT_REG) "
            "VALUES (1, 1, 3, 10, 'KORV INDUSTRIA SA', 'KORV', 'J', ?, 'E')",
            {CNPJ_C});
    }
    // Fills one address group. cep() enters the code and leaves its table key in LBLIDcep, for
    // example 9001 for 01310-100; the save check looks at that key, not at the mask's text.
    static void endereco(BlocoEndereco *b, const QString &cepTexto, const QString &numero, const QString &cnpj,
                         const QString &ie) {
        cep(b, cepTexto);
        b->TXTNUMERO->setText(numero);
        b->MSKCNPJ->setMaskText(cnpj);
        b->TXTIE->setText(ie);
    }
    // A branch with every field the check asks for; own delivery and billing addresses as given.
    void preencher(Tela &t, const QString &fantasia, const QString &cnpj, bool entrega, bool fatura) {
        // Starting with the include operation lets a test call this again after a save or a
        // cancel, as the loops below do.
        operacao(t, INCLUIR);
        // With a head office stored, the screen fills the name and disables the box, so typing is
        // left to the case where none exists. SemMatrizONomeEDigitado takes this branch.
        if (t.TXTNOMECLIENTE->isEnabled()) t.TXTNOMECLIENTE->setText(QStringLiteral("KORV INDUSTRIA SA"));
        t.TXTFANTASIA->setText(fantasia);
        t.TXTETIQUETA->setText(fantasia.left(6));
        t.MSKCNPJ->setMaskText(cnpj);
        // This number passes the check for the main address's state; changing its last digit to 5
        // is enough for RecusasEDuplicado to have it refused. Number and postal code belong
        // together, so change them as a pair.
        t.TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.TXTCCM->setText(QStringLiteral("CCM123"));
        t.TXTSUFRAMA->setText(QStringLiteral("SUF9"));
        t.TXTSITE->setText(QStringLiteral("www.korv.com"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("5555-1234"));
        // The boxes say "same as the main address", hence the negation: entrega = true unticks the
        // delivery box and makes the group below count as an address of its own.
        t.CHKEND_ENTREGAIGUAL->setChecked(!entrega);
        t.CHKEND_FATIGUAL->setChecked(!fatura);
        // The delivery group carries the head office's CNPJ_C and the save still passes, so the
        // duplicate check does not object to a CNPJ repeated in this group.
        if (entrega) endereco(t.endEntrega, QStringLiteral("20040-002"), QStringLiteral("15"), CNPJ_C, QStringLiteral("77452443"));
        if (fatura) {
            endereco(t.endFatura, QStringLiteral("01001-000"), QStringLiteral("7"), cnpj, QStringLiteral("ISENTO"));
            // Choosing a complement kind such as APTO makes its text mandatory; without the next
            // line the save would stop at the complement check.
            escolher(t.endFatura->CMBCOMPLEMENTO, u"APTO"_s);
            t.endFatura->TXTCOMPLEMENTO->setText(QStringLiteral("SALA 2"));
        }
    }
};

TEST_P(Empresa, AberturaEInclusaoDeFilial) {
    // The head office has to be stored first: its name and its key, 1, are what the include copies
    // into TXTNOMECLIENTE and LBLCMZ below.
    matriz();
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DA EMPRESA");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO EMPRESA");
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    operacao(t, INCLUIR);
    // Only the branch kind: the include is at once a branch of the head office.
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    EXPECT_EQ(t.LBLNIVELATUAL, "INCLUIR_FILIAL");
    EXPECT_EQ(MODO_TELA_SALVO, "INCLUIR_FILIAL");
    EXPECT_EQ(TELA_CHAMADORA, "CADASTRO EMPRESA");
    EXPECT_EQ(t.CMBCADASTRO->count(), 1);
    EXPECT_EQ(t.LBLIDtRS, "10");
    // 4 is the branch value of IDcRS, against the 3 stored by matriz(). LBLCMZ on the next line
    // holds the key of the head office the branch belongs to.
    EXPECT_EQ(t.LBLIDcRS, "4");
    EXPECT_EQ(t.LBLCMZ, "1");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "KORV INDUSTRIA SA");
    EXPECT_FALSE(t.TXTNOMECLIENTE->isEnabled());
    EXPECT_TRUE(t.FRAMATRIZ->isVisible());
    EXPECT_EQ(t.LBLSPS, "820");
    EXPECT_TRUE(t.BtSalvar->isVisible());
    EXPECT_TRUE(t.BTCancel->isVisible());
    EXPECT_EQ(t.TABGERAL->tabText(0), "Dados da Empresa");
    EXPECT_EQ(t.TABCADENDERECO->tabText(1), "Entrega e Retira");
    EXPECT_EQ(t.TABCADENDERECO->tabText(2), u"Faturamento e Cobrança"_s);
}

TEST_P(Empresa, FilialComTresEnderecos) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("KORV NORTE"), CNPJ_A, true, true);
    // salvar() gives back the new company's key, or 0 when the save is refused. The collected
    // dialog texts are joined into the failure message, so a refusal explains itself in the log.
    const qint64 crs = salvar(t);
    // Key 1 is taken by the head office, so a branch must come out above it.
    ASSERT_GT(crs, 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    // Two empty fields are stored differently: the untouched fax goes in as its blank mask
    // "____-____", the untouched e-mail as null. CE_E and CE_F are "N" because both addresses are
    // the branch's own, and indIEDest 1 is the leading digit of the indicator chosen in the list.
    conferirLinha(crs, {{"IDcRS", 4},         {"IDtRS", 10},           {"CMZ", 1},
                 {"RAZAO_SOCIAL", "KORV INDUSTRIA SA"},          {"NOME_FILIAL", "KORV INDUSTRIA SA"},
                 {"FANTASIA", "KORV NORTE"},                     {"CLASSE", "J"},
                 {"CNPJ", CNPJ_A},     {"IE", "110042490114"},  {"indIEDest", 1},
                 {"CCM", "CCM123"},    {"SUFRAMA", "SUF9"},     {"SITE", "www.korv.com"},
                 {"TELEFONE", "5555-1234"}, {"FAX", "____-____"}, {"EMAIL", QVariant()},
                 {"CE_E", "N"},        {"CE_F", "N"},           {"SPS", 820},
                 {"SIT_REG", "E"},     {"CUS", 7},              {"IDcep", 9001}});
    // The entry date goes in empty; no date of change or of last contact is written.
    for (const char *data : {"DT_EM", "DT_ATUA", "DT_UCTO"}) EXPECT_TRUE(coluna(data, crs).isNull()) << data;
    EXPECT_FALSE(coluna("HR_EM", crs).isNull());
    // Delivery and billing live in tables of their own under the company's key. The three
    // different postal codes give 9001, 9002 and 9003, so an address written to the wrong table
    // would show up here.
    EXPECT_EQ(coluna("IDcep", crs, "SIS_RS_EMPRESA_ENTREGA").toInt(), 9002);
    EXPECT_EQ(coluna("CNPJ", crs, "SIS_RS_EMPRESA_ENTREGA").toString(), CNPJ_C);
    EXPECT_EQ(coluna("IDcep", crs, "SIS_RS_EMPRESA_FATURA").toInt(), 9003);
    EXPECT_EQ(coluna("IE", crs, "SIS_RS_EMPRESA_FATURA").toString(), "ISENTO");
    EXPECT_EQ(coluna("COMPLEMENTO", crs, "SIS_RS_EMPRESA_FATURA").toString(), "SALA 2");

    // Both boxes ticked: the company row only, flagged as the main address.
    preencher(t, QStringLiteral("KORV SUL"), CNPJ_B, false, false);
    const qint64 sul = salvar(t);
    ASSERT_GT(sul, crs);
    EXPECT_EQ(coluna("CE_E", sul).toString(), "S");
    EXPECT_EQ(coluna("CE_F", sul).toString(), "S");
    // Still one row in each table, both from the first branch: ticking the boxes must not write an
    // address row for KORV SUL.
    EXPECT_EQ(contar("SIS_RS_EMPRESA_ENTREGA"), 1);
    EXPECT_EQ(contar("SIS_RS_EMPRESA_FATURA"), 1);
}

// With no head office stored the name stays empty and is typed, not "NÃO OBTIDO-STR".
TEST_P(Empresa, SemMatrizONomeEDigitado) {
    // No matriz() here, on purpose: the table is empty when the screen opens.
    auto &t = abrir();
    operacao(t, INCLUIR);
    EXPECT_EQ(t.LBLMATRIZ, "");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "");
    EXPECT_TRUE(t.TXTNOMECLIENTE->isEnabled());
    // Since the box is enabled, preencher() types a name into it; the next line empties it again
    // so that the name is the one thing missing from the form.
    preencher(t, QStringLiteral("KORV"), CNPJ_A, false, false);
    t.TXTNOMECLIENTE->clear();
    // Drops dialog texts collected so far, so the exact comparison below sees just the refusal.
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome da EMPRESA !"_s});
    // The refused save leaves the include open with the other fields filled, so supplying the name
    // is enough for the second attempt to succeed.
    t.TXTNOMECLIENTE->setText(QStringLiteral("PRIMEIRA SA"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "PRIMEIRA SA");
    // The first company still gets CMZ 1, although no head office row was there to supply it.
    EXPECT_EQ(coluna("CMZ", crs).toInt(), 1);
}

// An alteration writes what was typed and keeps what the display loaded.
TEST_P(Empresa, AlteracaoNaoPerdeDados) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("KORV LESTE"), CNPJ_A, true, true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    // Head office and branch share this company name, so the search lists both and may show the
    // wrong one. The test therefore moves to the last row and checks LBLCRS before touching
    // anything.
    selecionar(t, MANUTENCAO, "KORV INDUSTRIA SA");
    // Shown: the billing address, the delivery postal code, the site and the registrations.
    t.GRIDDADOS->setRow(t.GRIDDADOS->Rows() - 1);
    // Setting the row just moves the grid's position; this handler is what loads the company into
    // the fields, so it has to follow setRow().
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.TXTSITE->text(), "www.korv.com");
    EXPECT_EQ(t.TXTCCM->text(), "CCM123");
    EXPECT_EQ(t.endEntrega->LBLIDcep, "9002");
    EXPECT_EQ(t.endFatura->LBLIDcep, "9003");
    EXPECT_EQ(t.endFatura->TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.CHKEND_ENTREGAIGUAL->isChecked());
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    t.BTALTERAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    // The registrations are the include's: their boxes take no typing now,
    // and the update leaves them as stored.
    EXPECT_TRUE(t.TXTCCM->isReadOnly());
    EXPECT_TRUE(t.TXTSUFRAMA->isReadOnly());
    // A read-only box refuses the keyboard but still accepts setText(). Forcing other values in
    // shows that the update itself leaves CCM and SUFRAMA out, rather than relying on the boxes
    // being locked.
    t.TXTCCM->setText(QStringLiteral("CCM999"));
    t.TXTSUFRAMA->setText(QStringLiteral("SUF1"));
    t.TXTFANTASIA->setText(QStringLiteral("KORV LESTE 2"));
    t.BtSalvar->click();
    // An alteration produces no new key to test, so success is read from FLAG_CONSISTE: empty when
    // the checks pass, "VER" when one refuses.
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("CCM", crs).toString(), "CCM123");
    EXPECT_EQ(coluna("SUFRAMA", crs).toString(), "SUF9");
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "KORV LESTE 2");
    EXPECT_EQ(coluna("SITE", crs).toString(), "www.korv.com");
    EXPECT_EQ(coluna("CLASSE", crs).toString(), "J");
    EXPECT_EQ(coluna("IDcRS", crs).toInt(), 4);
    EXPECT_TRUE(coluna("DT_EM", crs).isNull());
    // The address rows must survive an alteration that did not touch them, and the count further
    // down catches a second delivery row being inserted in place of an update.
    EXPECT_EQ(coluna("NUMERO", crs, "SIS_RS_EMPRESA_ENTREGA").toString(), "15");
    EXPECT_EQ(coluna("IDcep", crs, "SIS_RS_EMPRESA_FATURA").toInt(), 9003);
    EXPECT_EQ(coluna("CNPJ", crs, "SIS_RS_EMPRESA_FATURA").toString(), CNPJ_A);
    EXPECT_EQ(contar("SIS_RS_EMPRESA_ENTREGA"), 1);
}

// An alteration leaves the stored status and dates as they are, whatever
// another program put there.
TEST_P(Empresa, AlteracaoMantemStatusEDatas) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("KORV CENTRO"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    // The second value is a typed null: isNull() is true, toInt() gives 0 and toString() gives an
    // empty string. Both passes alter the same company, first with status 825 and then with none.
    for (const QVariant &status : {QVariant(825), QVariant(QMetaType(QMetaType::Int))}) {
        SCOPED_TRACE(status.toString().toStdString());
        // Writes the status behind the screen's back, and before selecionar(), so that the display
        // loads the row as another program left it.
        sql("UPDATE SIS_RS_EMPRESA SET SPS = ?, DT_ATUA = NULL WHERE CRS = ?", {status, crs});
        selecionar(t, MANUTENCAO, "KORV INDUSTRIA SA");
        t.GRIDDADOS->setRow(t.GRIDDADOS->Rows() - 1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLCRS, QString::number(crs));
        t.BTALTERAR->click();
        // The text differs in each pass, \"KORV CENTRO 825\" and then \"KORV CENTRO \" with its
        // trailing blank, which proves that an update really ran and that the blank is kept.
        t.TXTFANTASIA->setText(u"KORV CENTRO "_s + status.toString());
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna("FANTASIA", crs).toString(), u"KORV CENTRO "_s + status.toString());
        // Null needs its own check: toInt() gives 0 for a null as well as for a stored 0, so the
        // comparison on the next line could not tell them apart.
        EXPECT_EQ(coluna("SPS", crs).isNull(), status.isNull());
        EXPECT_EQ(coluna("SPS", crs).toInt(), status.toInt());
        EXPECT_TRUE(coluna("DT_ATUA", crs).isNull());
    }
}

// The display shows every company as a legal person, whatever class the
// row holds: the firm the installation recorded has none, and its CNPJ and
// IE are shown all the same.
TEST_P(Empresa, ExibicaoSempreDePessoaJuridica) {
    // The empty string stands for a null class; the conditional in the insert's parameters turns
    // it into a null string value.
    for (const char *classe : {"", "F", "J"}) {
        SCOPED_TRACE(classe);
        // Empties the table so that key 1 can be inserted again with the next class.
        sql("DELETE FROM SIS_RS_EMPRESA");
        sql("INSERT INTO SIS_RS_EMPRESA (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, indIEDest, SIT_REG) "
            "VALUES (1, 1, 3, 10, 'KORV INDUSTRIA SA', 'KORV', ?, ?, '110042490114', 2, 'E')",
            {*classe ? QVariant(QString::fromLatin1(classe)) : QVariant(QMetaType(QMetaType::QString)), CNPJ_A});
        auto &t = abrir();
        selecionar(t, MANUTENCAO, "KORV INDUSTRIA SA");
        // With a single company in the table, selecionar() already leaves it on screen, so no grid
        // click is needed.
        ASSERT_EQ(t.LBLCRS, "1");
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
        EXPECT_FALSE(t.MSKCNPJ->isHidden());
        EXPECT_FALSE(t.TXTIE->isHidden());
        EXPECT_TRUE(t.MSKCPF->isHidden());
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.TXTIE->text(), "110042490114");
        // The IE indicator is still read from the row.
        EXPECT_EQ(t.LBLCODIDIE, "2");
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
        // Unloads the screen so that the next pass opens a fresh one. Deferred deletes normally
        // wait for an event loop, so the next line delivers them at once; otherwise the old screen
        // could outlive the pass.
        Global<Tela>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Empresa, ExclusaoMarcaSoOCadastro) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("KORV OESTE"), CNPJ_A, true, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    operacao(t, MANUTENCAO);
    // Searches by trade name with a word from its middle: "OESTE" finds "KORV OESTE". Two grid
    // rows mean the heading plus one hit, so row 1 is the branch.
    escolher(t.pesquisa->CMBPESQUISARPOR, "FANTASIA");
    t.pesquisa->TXTPESQUISA->setText("OESTE");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    // The answer has to be set before the click, because the question is put and answered while
    // the click is being handled.
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    // After a "no" the screen stays in the delete operation and the row keeps "E", so the same
    // button can be clicked again with the other answer.
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    ASSERT_NE(dlg->ultima(), nullptr);
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTA EMPRESA DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    // Deleting changes SIT_REG from "E" to "X" and keeps the row. The delivery address is not
    // removed either, as the count below shows.
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_RS_EMPRESA_ENTREGA"), 1);
}

// The screen has no CPF box: the person class keeps the company's boxes,
// asks for no CPF or RG and looks no document up; the row keeps the CNPJ
// and IE typed, with the class "F".
TEST_P(Empresa, ClassePessoaComOsDocumentosDaEmpresa) {
    matriz();
    auto &t = abrir();
    // Two companies are saved with the same CNPJ. As a legal person the second would be refused as
    // a duplicate, so both going in shows that the lookup is skipped for this class.
    for (const char *fantasia : {"PESSOA UM", "PESSOA DOIS"}) {
        SCOPED_TRACE(fantasia);
        preencher(t, QString::fromLatin1(fantasia), CNPJ_A, false, false);
        // The class is changed after the form is filled, so the checks below also show that the
        // switch does not wipe the CNPJ already typed.
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        EXPECT_FALSE(t.MSKCNPJ->isHidden());
        EXPECT_FALSE(t.TXTIE->isHidden());
        EXPECT_TRUE(t.MSKCPF->isHidden());
        EXPECT_TRUE(t.TXTRG->isHidden());
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        dlg->limpar();
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
        conferirLinha(crs, {{"CLASSE", "F"}, {"CNPJ", CNPJ_A}, {"IE", "110042490114"}, {"CPF", {}}, {"RG", {}}});
    }
    EXPECT_EQ(contar("SIS_RS_EMPRESA", "CNPJ = ?", {CNPJ_A}), 2);
}

// The consult and the maintenance show the operation frame again with its
// help line as the start left it: nothing hides it.
TEST_P(Empresa, AjudaVisivelNaPesquisa) {
    matriz();
    auto &t = abrir();
    // Taken before an operation is chosen, as the reference for both passes.
    const QString ajuda = t.LBLAJUDA->text();
    ASSERT_TRUE(ajuda.startsWith(u"CADASTRO DO CLIENTE - SELECIONE"_s));
    for (const QString &op : {CONSULTAR, MANUTENCAO}) {
        SCOPED_TRACE(op.toStdString());
        operacao(t, op);
        EXPECT_TRUE(t.LBLAJUDA->isVisible());
        EXPECT_EQ(t.LBLAJUDA->text(), ajuda);
        // Cancelling returns the screen to its start, so the second operation does not begin
        // inside the first.
        t.BTCancel->click();
    }
}

TEST_P(Empresa, RecusasEDuplicado) {
    matriz();
    // One refusal: estragar spoils a single field of a complete form, mensagem is the exact dialog
    // text, and foco is the object name of the field that must end up focused. An empty mensagem
    // means the save is refused without a dialog.
    struct Caso {
        const char *nome;
        std::function<void(Tela &)> estragar;
        QString mensagem;
        const char *foco;
    };
    // Where a value is wrong rather than missing, it differs from a good one by its last digit:
    // 110042490115 for 110042490114, 77452444 for 77452443. The \"cep\" case clears the key and
    // leaves the mask filled, since the key is what the check needs. Object names ending in _EE
    // belong to delivery and _EF to billing. The duplicate is the head office's CNPJ, hence \"CRS
    // 1\" in its message.
    const QList<Caso> casos{
        {"fantasia", [](auto &t) { t.TXTFANTASIA->clear(); }, u"É Obrigatório Informar o Nome do FANTASIA !"_s, "TXTFANTASIA"},
        {"etiqueta", [](auto &t) { t.TXTETIQUETA->clear(); }, u"É Obrigatório Informar A ETIQUETA DA EMPRESA !"_s,
         "TXTETIQUETA"},
        {"cnpj vazio", [](auto &t) { t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio()); }, u"POR FAVOR INFORMAR O CNPJ"_s,
         "MSKCNPJ"},
        {"cnpj invalido", [](auto &t) { t.MSKCNPJ->setMaskText("11.222.333/0001-82"); },
         u"CNPJ NÃO E VALIDO - NÃO PASSOU NO TESTE DE VALIDAÇÃO DA RECEITA FEDERAL"_s, "MSKCNPJ"},
        {"cep", [](auto &t) { t.endPrincipal->LBLIDcep.clear(); }, u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s, "MSKCEP"},
        {"cnpj entrega invalido", [](auto &t) { t.endEntrega->MSKCNPJ->setMaskText("11.222.333/0001-82"); }, QString(),
         "MSKCNPJ_EE"},
        {"numero fatura", [](auto &t) { t.endFatura->TXTNUMERO->clear(); },
         u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"_s, "TXTNUMERO_EF"},
        {"ie vazia", [](auto &t) { t.TXTIE->clear(); }, u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s, "TXTIE"},
        {"indicador", [](auto &t) { t.CMBINDICADORIE->setCurrentIndex(-1); t.LBLCODIDIE.clear(); },
         u"POR FAVOR INFORMAR O INDICADOR DE IE"_s, "CMBINDICADORIE"},
        {"complemento", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s); t.endPrincipal->TXTCOMPLEMENTO->clear(); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, "TXTCOMPLEMENTO"},
        {"ie entrega vazia", [](auto &t) { t.endEntrega->TXTIE->clear(); },
         u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s, "TXTIE_EE"},
        {"cnpj fatura vazio", [](auto &t) { t.endFatura->MSKCNPJ->setMaskText(t.endFatura->MSKCNPJ->textoVazio()); },
         u"POR FAVOR INFORMAR O CNPJ"_s, "MSKCNPJ_EF"},
        // The state's rule refuses: SP's last digit without a word, RJ's with its message.
        {"ie invalida", [](auto &t) { t.TXTIE->setText(QStringLiteral("110042490115")); }, QString(), "TXTIE"},
        {"ie entrega invalida", [](auto &t) { t.endEntrega->TXTIE->setText(QStringLiteral("77452444")); },
         u"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE "_s, "TXTIE_EE"},
        {"duplicado", [](auto &t) { t.MSKCNPJ->setMaskText(CNPJ_C); },
         u"ESTA EMPRESA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 1-KORV INDUSTRIA SA"_s,
         "MSKCNPJ"},
    };
    auto &t = abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both extra addresses are filled as the branch's own, so that the delivery and billing
        // cases have fields to spoil and be refused on.
        preencher(t, QStringLiteral("RECUSADA"), CNPJ_B, true, true);
        // Clearing comes after the filling and before the spoiling, so the list compared below
        // holds nothing but this case's messages.
        dlg->limpar();
        c.estragar(t);
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        // Guards the lines that follow, which dereference the focused widget.
        ASSERT_NE(t.focusWidget(), nullptr);
        EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        // The refused field's page is brought forward.
        EXPECT_TRUE(t.focusWidget()->isVisible());
        // Leaves the refused include, so that the next case starts from a closed operation.
        t.BTCancel->click();
    }
    // The head office alone remains: not one of the refused saves may have written a row.
    EXPECT_EQ(contar("SIS_RS_EMPRESA"), 1);
}

TEST_P(Empresa, CadaListaDePesquisa) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("ALFA"), CNPJ_A, true, true);
    const qint64 alfa = salvar(t);
    // BETA has no addresses of its own and gets a different phone after preencher(), which had
    // typed 5555-1234. This gives the searches something to tell the two branches apart by.
    preencher(t, QStringLiteral("BETA"), CNPJ_B, false, false);
    t.MSKTELEFONE->setMaskText(QStringLiteral("5555-9999"));
    const qint64 beta = salvar(t);
    ASSERT_GT(alfa, 0);
    ASSERT_GT(beta, 0);
    auto *p = t.pesquisa;
    // Shorthand for picking a criterion on this screen; the cases then fill whichever box that
    // criterion uses.
    auto criterio = [&](const QString &c) { criterioOutros(t, c); };
    const QString a = QString::number(alfa), b = QString::number(beta);
    // Each case has a name, the steps that run the search, and the keys it must list. An empty key
    // list is a real expectation: the search must find nothing.
    const QList<CasoPesquisa> casos{
        {"fantasia", [&] {
             escolher(p->CMBOPCAO, "DIRETO GRID");
             escolher(p->CMBPESQUISARPOR, "FANTASIA");
             p->TXTPESQUISA->setText("BET");
             QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return);
         }, {b}},
        {"cnpj", [&] {
             criterio("CNPJ");
             p->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A);
             t.BTPESQUISAR->click();
         }, {a}},
        // The three postal-code criteria compare the main address's code.
        {"cep de entrega com o principal", [&] {
             criterio("CEP-END.ENTREGA");
             p->MSKCEP_PESQUISA->setMaskText("01310-100");
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {a, b}},
        {"cep de entrega com o de entrega", [&] {
             // 20040-002 is ALFA's delivery code, yet nothing is found, because the comparison is
             // with the main address, which is 01310-100 for both branches.
             criterio("CEP-END.ENTREGA");
             p->MSKCEP_PESQUISA->setMaskText("20040-002");
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {}},
        {"cep de fatura com o principal", [&] {
             criterio("CEP-END.FATURA");
             p->MSKCEP_PESQUISA->setMaskText("01310-100");
             QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
             t.BTPESQUISAR->click();
         }, {a, b}},
        {"ie de fatura", [&] {
             // Unlike the postal-code criteria, this one does reach the billing address: "ISENTO"
             // is stored there for ALFA, while the main IE of both branches is a number.
             criterio("IE END.FATURA");
             p->TXTOPCAO->setText("ISENTO");
             t.BTPESQUISAR->click();
         }, {a}},
        // "CODIGO" compares the main address's postal-code key, not the company's.
        {"codigo do cep", [&] {
             // 9001 is the key of 01310-100, the main address of both branches. The head office
             // has no postal code and stays out.
             criterio("CODIGO");
             p->TXTOPCAO->setText("9001");
             t.BTPESQUISAR->click();
         }, {a, b}},
        {"codigo da empresa", [&] {
             // Typing BETA's own key finds nothing, since the value is compared with postal-code
             // keys.
             criterio("CODIGO");
             p->TXTOPCAO->setText(b);
             t.BTPESQUISAR->click();
         }, {}},
        {"fone", [&] {
             criterio("FONE");
             p->MSKFONE_PESQUISA->setMaskText("5555-9999");
             t.BTPESQUISAR->click();
         }, {b}},
    };
    // The consult is entered once, and the cases then run one after another on the same screen.
    operacao(t, CONSULTAR);
    conferirPesquisas(t, casos);
}

TEST_P(Empresa, ListasRecarregadas) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("LISTAS"), CNPJ_A, false, false);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    operacao(t, MANUTENCAO);
    t.pesquisa->TXTPESQUISA->setText("KORV");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    t.GRIDDADOS->setRow(t.GRIDDADOS->Rows() - 1);
    t.GRIDDADOS_Click();
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    // The three rows are inserted after the company is on screen, so the grids can show them only
    // by being loaded again. IDtRS 10 is the type the company rows carry.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (10, ?, 999, '11', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (10, ?, 'contato@korv.com', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, 10, 'E')", {crs});
    // Another type's rows under the same key stay out.
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});
    // The lists are reached through the caption the screen gives as TELA_CHAMADORA. Checking this
    // one first avoids calling through a null pointer on the next line.
    ASSERT_NE(Receptores<ListaFones>::buscar("CADASTRO EMPRESA"), nullptr);
    Receptores<ListaFones>::buscar("CADASTRO EMPRESA")->CARREGAR_GRIDFONE();
    Receptores<ListaComunicacoes>::buscar("CADASTRO EMPRESA")->CARREGAR_GRIDCOM();
    Receptores<ListaContatos>::buscar("CADASTRO EMPRESA")->CARREGAR_GRIDCONTATO();
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "contato@korv.com");
    // Heading plus ANA. A third row would mean that the contact of type 1 got in through the
    // shared company key.
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");
}

// The billing box's caption keeps its two blanks; the search offers its two
// ways only; a company saved without a phone lists the phone as stored, its
// blank mask.
TEST_P(Empresa, LegendaModosEFoneDaLista) {
    matriz();
    auto &t = abrir();
    EXPECT_EQ(t.CHKEND_FATIGUAL->text(), u"ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"_s);
    // The toolbar's own captions.
    const QList<QPair<QAbstractButton *, QString>> barra{{t.BTSAIR, u"Sair"_s},       {t.BTCancel, u"Cancelar"_s},
                                                         {t.BtSalvar, u"Salvar"_s},   {t.BTALTERAR, u"Alterar"_s},
                                                         {t.BtExcluir, u"Excluir"_s}, {t.BTAJUDA, u"A&JUDA"_s},
                                                         {t.BTPESQUISAR, u"&Pesquisar"_s}};
    // The ampersands in the expected texts are Qt's shortcut markers; text() returns them as part
    // of the caption.
    for (const auto &[b, texto] : barra) EXPECT_EQ(b->text(), texto) << b->objectName().toStdString();
    preencher(t, QStringLiteral("SEM FONE"), CNPJ_A, false, false);
    // textoVazio() gives the mask with no digits, which undoes the number preencher() typed.
    t.MSKTELEFONE->setMaskText(t.MSKTELEFONE->textoVazio());
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(coluna("TELEFONE", crs).toString(), "____-____");
    operacao(t, CONSULTAR);
    QStringList modos;
    // Every entry is collected and the whole list compared, so an extra way of searching fails the
    // test as surely as a missing one.
    for (int i = 0; i < t.pesquisa->CMBOPCAO->count(); ++i) modos << t.pesquisa->CMBOPCAO->itemText(i);
    EXPECT_EQ(modos, (QStringList{u"DIRETO GRID"_s, u"OUTROS"_s}));
    escolher(t.pesquisa->CMBPESQUISARPOR, "FANTASIA");
    t.pesquisa->TXTPESQUISA->setText("SEM FONE");
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    // Confirms that column 3 is the phone before the next line reads the company's value from it.
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "____-____");
}

// Enter on a postal code the table lacks, and on a city-wide code: the main
// address imports it from the national database and opens the city's pick
// list; the delivery and billing addresses only look in the table, report
// the code missing and show a city-wide code at once.
TEST_P(Empresa, CepDeEntregaEFaturaSoDaTabela) {
    matriz();
    auto &t = abrir();
    operacao(t, INCLUIR);
    Conexao &db = banco(QStringLiteral("KORVANDE"));
    int listas = 0;
    // Replaces the city pick list with a counter, so the test can see whether it was opened
    // without a window appearing.
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [&] { ++listas; });
    const QString naoLocalizado =
        u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO "
        u"-PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s;
    // importa is true for the main address alone. The expectations below are all derived from it,
    // so the same steps run for the three groups.
    const struct {
        const char *nome;
        BlocoEndereco *bloco;
        bool importa;
    } casos[] = {{"entrega", t.endEntrega, false}, {"fatura", t.endFatura, false}, {"principal", t.endPrincipal, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.bloco, nullptr);
        // Each pass needs the same start: 30130-010 absent, since an import would have added it,
        // and 9004 gone so that it can be inserted again.
        db.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE CEP IN ('30130-010', '01399-000')"));
        db.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
                                   "VALUES (9004, '01399-000', 4, 1, 'GERAL', 90501, 'E')"));
        listas = 0;
        auto digitar = [&](const char *codigo) {
            c.bloco->MSKCEP->setMaskText(QString::fromLatin1(codigo));
            QTest::keyClick(c.bloco->MSKCEP, Qt::Key_Return);
        };
        // A known code goes in first, so LBLIDcep is filled. Finding it empty after the missing
        // code then proves that the old key was cleared and not merely never set.
        digitar("01310-100");
        ASSERT_EQ(c.bloco->LBLIDcep, "9001");
        dlg->limpar();
        digitar("30130-010");
        const QVariant id = db.escalar(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = '30130-010'"));
        // The missing code leads to one of two outcomes: imported, with a key and no message, or
        // left out of the table, with no key and the message shown.
        EXPECT_EQ(!id.isNull(), c.importa);
        EXPECT_EQ(c.bloco->LBLIDcep.isEmpty(), !c.importa);
        EXPECT_EQ(dlg->textos().contains(naoLocalizado), !c.importa);
        digitar("01399-000");
        // listas was zeroed in this pass, so one opening is expected for the main address and none
        // for the other two. The key becomes 9004 in each case.
        EXPECT_EQ(listas, c.importa ? 1 : 0);
        EXPECT_EQ(c.bloco->LBLIDcep, "9004");
    }
    // The counting function holds a reference to the local listas, so it must be replaced before
    // the test returns.
    registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [] {});
}

// The state registration takes digits only: letters and punctuation are
// dropped ("ISENTO" comes from its option).
TEST_P(Empresa, InscricaoSoDigitos) {
    matriz();
    auto &t = abrir();
    operacao(t, INCLUIR);
    t.TABGERAL->setTab(0);
    t.TXTIE->clear();
    t.TXTIE->setFocus();
    // Real key events are sent because setText() would bypass the filtering of typed characters.
    // The digits 1, 2, 3 and 4 are what should remain.
    QTest::keyClicks(t.TXTIE, "1a.2,3-/4");
    EXPECT_EQ(t.TXTIE->text(), "1234");
}

// Leaving the state registration with a number its state refuses: the
// rule's own message only, the box emptied and focused again. Leaving the
// delivery or billing CNPJ or IE checks nothing: the save refuses them.
TEST_P(Empresa, SaidaDaInscricaoEDosDocumentosDeEntrega) {
    matriz();
    auto &t = abrir();
    operacao(t, INCLUIR);
    // The main address comes first because the registration is judged by its state's rule; the
    // line below makes sure that a state was loaded.
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    ASSERT_FALSE(t.endPrincipal->LBLUF->text().isEmpty());
    t.TABGERAL->setTab(0);
    // Focus changes reach the boxes only while the window is active, and leaving the box is what
    // starts the check, so the test waits for activation.
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    dlg->limpar();
    // Focus, then text, then focus elsewhere: moving to TXTFANTASIA is the step that triggers the
    // check of "123".
    t.TXTIE->setFocus();
    t.TXTIE->setText(QStringLiteral("123"));
    t.TXTFANTASIA->setFocus();
    // One message exactly, and a fatal check because the next lines read entry 0. Either of two
    // wordings is accepted, one for a wrong digit count and one for a failed validation.
    ASSERT_EQ(dlg->textos().size(), 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().at(0).startsWith(u"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE"_s) ||
                dlg->textos().at(0) == u"A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO"_s)
        << dlg->textos().at(0).toStdString();
    EXPECT_EQ(t.TXTIE->text(), "");
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    // The company keeps its IE box for a person too, and checks it the same.
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    ASSERT_FALSE(t.TXTIE->isHidden());
    t.TABGERAL->setTab(0);
    dlg->limpar();
    t.TXTIE->setFocus();
    t.TXTIE->setText(QStringLiteral("123"));
    t.TXTFANTASIA->setFocus();
    EXPECT_EQ(dlg->textos().size(), 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.TXTIE->text(), "");
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    for (BlocoEndereco *b : {t.endEntrega, t.endFatura}) {
        SCOPED_TRACE(b->objectName().toStdString());
        t.TABGERAL->setTab(1);
        // Page 1 is delivery and page 2 is billing; the group must be on the visible page for its
        // boxes to take the focus.
        t.TABCADENDERECO->setCurrentIndex(b == t.endEntrega ? 1 : 2);
        // Gives the group a state, so the silence expected below cannot be put down to there being
        // no state to check the IE against.
        cep(b, QStringLiteral("01310-100"));
        dlg->limpar();
        b->MSKCNPJ->setFocus();
        b->MSKCNPJ->setMaskText(QStringLiteral("11.222.333/0001-82"));
        b->TXTIE->setFocus();
        b->TXTIE->setText(QStringLiteral("123"));
        b->TXTNUMERO->setFocus();
        // Both documents are invalid, yet leaving the boxes shows no message and, as the next
        // lines check, leaves the text in place.
        EXPECT_EQ(dlg->textos(), QStringList{});
        EXPECT_EQ(b->MSKCNPJ->Text(), "11.222.333/0001-82");
        EXPECT_EQ(b->TXTIE->text(), "123");
    }
}

// Leaving the e-mail box checks nothing: what was typed stays, with no
// message, and is saved so.
TEST_P(Empresa, EmailFicaComoDigitadoAoSair) {
    matriz();
    auto &t = abrir();
    preencher(t, QStringLiteral("KORV SUL"), CNPJ_A, false, false);
    digitarEmailESair(t, QStringLiteral("CONTATO"));
    // A fatal failure inside the helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    EXPECT_EQ(t.TXTEMAIL->text(), "CONTATO");
    EXPECT_EQ(dlg->textos(), QStringList{});
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("EMAIL", crs).toString(), "CONTATO");
}

// The screen has no popup menu: a right click on it does nothing.
TEST_P(Empresa, CliqueDireitoNaoAbreMenu) {
    auto &t = abrir();
    EXPECT_TRUE(t.menu->actions().isEmpty());
    // The point near the corner is meant for the screen itself and not for one of its fields.
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(t.menu->isVisible());
}

// TEST_P bodies run only for an instantiated fixture. Where this line stands does not matter:
// GoogleTest combines tests and instantiations at start-up, so the tests below it are run as well.
KORV_NOS_DOIS_MOTORES(Empresa);

}  // namespace

// The display of stored companies, one row each over a screen that showed
// another company first: branch or head-office name, the IE options, phone
// and fax apart, and the address labels of a postal code missing its
// neighbourhood or missing altogether. A deleted company is not found.
TEST_P(Empresa, ExibicaoDeCadaLinha) {
    matriz();
    // IDcep 9005: a postal code whose neighbourhood has no row.
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES (9005, '01399-001', 1, 1, 'SEM BAIRRO', 99999, 'E')");
    // Each row isolates some gaps: 2 has a phone, no fax and the code without a neighbourhood; 3
    // has a fax, no phone, no CNPJ and no postal code; 4 is complete in its address but marked
    // "X", so it must count as absent.
    sql("INSERT INTO SIS_RS_EMPRESA (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, FANTASIA, CLASSE, CNPJ, IE, "
        "TELEFONE, FAX, IDcep, CE_E, CE_F, SIT_REG) VALUES "
        "(2, 1, 4, 10, 'KORV INDUSTRIA SA', 'KORV NORTE', 'NORTE', 'J', ?, 'ISENTO', '5555-1234', NULL, 9005, 'S', 'S', 'E'), "
        "(3, 1, 4, 10, 'KORV INDUSTRIA SA', 'KORV SUL', 'SUL', 'J', NULL, '110042490114', NULL, '5555-9999', NULL, 'S', 'S', 'E'), "
        "(4, 1, 4, 10, 'KORV INDUSTRIA SA', 'KORV OESTE', 'OESTE', 'J', ?, NULL, NULL, NULL, 9001, 'S', 'S', 'X')",
        {CNPJ_A, CNPJ_C});
    auto &t = abrir();
    // The expected screen for each key. Nulls show as blank masks, and the head office shows its
    // company name where a branch shows NOME_FILIAL. For key 2 the street reads "RUA SEM BAIRRO"
    // although the table holds "SEM BAIRRO": the display puts the street type in front. Its city
    // stays blank along with the neighbourhood.
    const struct {
        const char *crs;
        bool achado;
        const char *nome, *ie;
        bool isento;
        const char *fone, *fax, *cnpj, *endereco, *bairro, *cidade;
    } casos[] = {
        {"1", true, "KORV INDUSTRIA SA", "", false, "____-____", "____-____", "45.723.174/0001-10", "", "", ""},
        {"2", true, "KORV NORTE", "ISENTO", true, "5555-1234", "____-____", "11.222.333/0001-81", "RUA SEM BAIRRO", "", ""},
        {"3", true, "KORV SUL", "110042490114", false, "____-____", "5555-9999", "__.___.___/____-__", "", "", ""},
        {"4", false, "", "", false, "____-____", "____-____", "__.___.___/____-__", "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.crs);
        // Another company on screen first, its IE box filled.
        t.LBLCRS = QStringLiteral("1");
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.INICIAR_TELA();
        // The head office has no IE, so a leftover is planted by hand. For key 1 itself, the "999"
        // must be gone after the reload.
        t.TXTIE->setText(QStringLiteral("999"));
        t.LBLCRS = QString::fromLatin1(c.crs);
        t.INICIAR_TELA();
        // A company that is not found clears the key as well, which keeps the screen from pointing
        // at a deleted row.
        EXPECT_EQ(t.LBLCRS, c.achado ? QString::fromLatin1(c.crs) : QString());
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), QString::fromLatin1(c.nome));
        if (c.achado) {
            EXPECT_EQ(t.TXTIE->text(), QString::fromLatin1(c.ie));
            EXPECT_EQ(t.OPTISENTO->isChecked(), c.isento);
            EXPECT_EQ(t.OPTIE->isChecked(), !c.isento);
        }
        EXPECT_EQ(t.MSKTELEFONE->Text(), QString::fromLatin1(c.fone));
        EXPECT_EQ(t.MSKFAX->Text(), QString::fromLatin1(c.fax));
        EXPECT_EQ(t.MSKCNPJ->Text(), QString::fromLatin1(c.cnpj));
        EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), QString::fromLatin1(c.endereco));
        EXPECT_EQ(t.endPrincipal->LBLBAIRRO->text(), QString::fromLatin1(c.bairro));
        EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), QString::fromLatin1(c.cidade));
        // State, country and region are blank for every case, since none of these companies has a
        // postal code with a stored neighbourhood that is also shown.
        EXPECT_TRUE(t.endPrincipal->LBLUF->text().isEmpty());
        EXPECT_TRUE(t.endPrincipal->LBLPAIS->text().isEmpty());
        EXPECT_TRUE(t.endPrincipal->LBLREGIAOCIDADE->text().isEmpty());
    }
}

// A delivery or billing postal-code id with no row: the group's help
// replaces its fields and nothing else opens.
TEST_P(Empresa, CepDeEntregaSemLinhaSoMostraAAjuda) {
    matriz();
    auto &t = abrir();
    operacao(t, INCLUIR);
    int telas = 0;
    // Counts openings of the postal-code register, which must stay at zero for both groups.
    registrarTela(QStringLiteral("SIS_FRMCEP"), [&] { ++telas; });
    for (BlocoEndereco *b : {t.endEntrega, t.endFatura}) {
        // A valid code comes first, so the help starts hidden and its appearance below can be put
        // down to the unknown key.
        cep(b, QStringLiteral("01310-100"));
        ASSERT_EQ(b->LBLIDcep, "9001");
        EXPECT_TRUE(b->FRA_AJUDA->isHidden());
        // Emptied beforehand so that the "N" checked below must come from this pass's call.
        CEP_LOCALIZADO.clear();
        // The key is overwritten directly, bypassing the mask, to reach the case of an id that no
        // row has.
        b->LBLIDcep = QStringLiteral("99999");
        if (b == t.endEntrega) t.MOSTRAR_CEP_EE();
        else t.MOSTRAR_CEP_EF();
        EXPECT_FALSE(b->FRA_AJUDA->isHidden());
        EXPECT_EQ(CEP_LOCALIZADO, "N");
    }
    EXPECT_EQ(telas, 0);
    // Drops the function that refers to the local telas before that variable goes out of scope.
    registrarTela(QStringLiteral("SIS_FRMCEP"), [] {});
}
