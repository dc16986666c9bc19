// The carrier register driven offscreen on both engines: include as a
// company and as a person with its freight data, the duplicate refusal, the
// search by every criterion, the lists, the alteration that keeps what an
// empty field would erase, and the delete.
#include "../common/aparencia_teste.h"
#include "registers/common/membro_juridico_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "../common/cep_nacional_teste.h"
#include "../common/contato_teste.h"
#include "../common/listas_teste.h"
#include "core/entidades.h"
#include "registers/common/fixture_entidade.h"
#include "core/globais.h"
#include "registers/administradora/administradora.h"
#include "registers/administradora/ligar.h"
#include "registers/transportadora/ligar.h"
#include "ui/registro_telas.h"
#include "registers/transportadora/transportadora.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Both registers of the program are wired in every case, so each engine's
// database, prepared once per program, has the tables of both.
void ligarAmbos() {
    ligarTransportadora();
    ligarAdministradora();
}

const QString INCLUIR = QStringLiteral("IRS03-CADASTRAR TRANSPORTADORA");
const QString CONSULTAR = QStringLiteral("CRS03-CONSULTAR TRANSPORTADORA");
const QString MANUTENCAO = QStringLiteral("ERS03-MANUTENÇÃO TRANSPORTADORA");

// The two screens of the program: how each opens and closes, its table and
// entity type, its include and maintenance options.
struct TelaDosDois {
    const char *nome;
    std::function<TelaEntidade &()> abrir;
    std::function<void()> fechar;
    const char *tabela;
    int idtRS;
    QString incluir, manutencao;
};
const QList<TelaDosDois> &telasDosDois() {
    static const QList<TelaDosDois> t{
        {"transportadora", abrirTela<SIS_FRMCADASTRO_TRANSPORTADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>, "SIS_RS_TRANSPORTADORA", 6, INCLUIR, MANUTENCAO},
        {"administradora", abrirTela<SIS_FRMCADASTRO_ADMINISTRADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>, "SIS_RS_ADMINISTRADORA", 9, u"IRS12-CADASTRAR ADMINISTRADORA"_s,
         u"ERS12-MANUTENÇÃO ADMINISTRADORA"_s},
    };
    return t;
}

class Transportadora : public MembroTeste<SIS_FRMCADASTRO_TRANSPORTADORA> {
protected:
    Transportadora() : MembroTeste(ligarAmbos, "SIS_RS_TRANSPORTADORA") {}
    void TearDown() override {
        if (HasFailure()) std::cerr << dlg->textos().join(QLatin1Char('|')).toStdString() << "\n";
        MembroTeste::TearDown();
    }
    static BlocoTransportadora &bloco(Tela &t) { return *t.findChild<BlocoTransportadora *>(); }
    // A carrier of a type, with its name and address; the class is chosen by the caller.
    static void preencher(Tela &t, const QString &tipo, const QString &nome) {
        operacao(t, INCLUIR);
        escolher(t.CMBCADASTRO, tipo);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(12));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    }
    // An empty indicator leaves the combo unpicked.
    static void empresa(Tela &t, const QString &cnpj, const QString &indicador = u"1-CONTRIBUINTE DO ICMS"_s) {
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        t.MSKCNPJ->setMaskText(cnpj);
        t.TXTIE->setText(QStringLiteral("110042490114"));
        if (!indicador.isEmpty()) escolher(t.CMBINDICADORIE, indicador);
    }
    static void pessoa(Tela &t, const QString &cpf) {
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456789"));
    }
};

TEST_P(Transportadora, InclusaoComoEmpresaEComoPessoaComOFrete) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE TRANSPORTADORA");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO TRANSPORTADORA");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    BlocoTransportadora &b = bloco(t);
    operacao(t, INCLUIR);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // A new carrier starts as a company; the freight kinds wait for the carrier type.
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.MSKCNPJ->isHidden());
    EXPECT_TRUE(b.CMBNOME_FRETE->isHidden());
    EXPECT_EQ(t.CMBCADASTRO->count(), 3);
    EXPECT_EQ(b.CMBFATURAFRETE->count(), 2);
    EXPECT_EQ(b.CMBMODAL_TRANSPORTE->count(), 6);
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "17/12/2026");

    // Type 2 offers the kinds marked for it; the first one chosen goes when the type changes.
    preencher(t, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"), QStringLiteral("RAPIDO D'OESTE LTDA"));
    EXPECT_FALSE(b.CMBNOME_FRETE->isHidden());
    EXPECT_EQ(b.CMBNOME_FRETE->count(), 3);
    escolher(b.CMBNOME_FRETE, QStringLiteral("2-POR CONTA DE TERCEIROS"));
    EXPECT_EQ(b.LBLcFRETE, "3");
    escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTE DO CLIENTE"));
    EXPECT_EQ(b.CMBNOME_FRETE->count(), 3);
    EXPECT_EQ(b.LBLcFRETE, "");
    escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"));
    escolher(b.CMBNOME_FRETE, QStringLiteral("1-POR CONTA DO DESTINATARIO (FOB)"));
    escolher(b.CMBMODAL_TRANSPORTE, QStringLiteral("RODOVIARIO"));
    escolher(b.CMBFATURAFRETE, QStringLiteral("SIM"));
    b.CHKCOMPROVANTE->setChecked(true);
    b.TXTRNTC->setText(QStringLiteral("RNTC0001"));
    b.TXTREGIAO->setPlainText(QStringLiteral("SUL\nSUDESTE"));
    empresa(t, CNPJ_A);
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    const qint64 a = salvar(t);
    ASSERT_GT(a, 0);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferirLinha(a, {{"IDcRS", 1}, {"IDtRS", 6}, {"IDtTransp", 2}, {"cFRETE", 2}, {"cMTransp", 1},
                      {"RAZAO_SOCIAL", "RAPIDO D'OESTE LTDA"}, {"CLASSE", "J"}, {"CNPJ", CNPJ_A}, {"IE", "110042490114"},
                      {"CPF", {}}, {"RG", {}}, {"indIEDest", 1}, {"RNTC", "RNTC0001"}, {"REGIOES", "SUL\nSUDESTE"},
                      {"FFRETE", "S"}, {"ECM", "S"}, {"TELEFONE", "3333-4444"}, {"FAX", "____-____"},
                      {"IDcep", 9001}, {"CUS", 7}, {"SPS", {}}, {"SIT_REG", "E"}, {"CMZ", {}}});
    EXPECT_FALSE(coluna("HR_EM", a).isNull());

    // A person: CPF and RG, exempt indicator, no freight billing chosen; the
    // include opens with the proof box of the carrier saved before unticked.
    auto &t2 = t;
    preencher(t2, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("JOAO CARRETEIRO"));
    EXPECT_FALSE(b.CHKCOMPROVANTE->isChecked());
    EXPECT_EQ(b.CMBNOME_FRETE->count(), 3);
    escolher(b.CMBNOME_FRETE, QStringLiteral("9-SEM OCORRENCIA DE TRANSPORTE"));
    pessoa(t2, CPF_A);
    EXPECT_TRUE(t2.MSKCNPJ->isHidden());
    EXPECT_EQ(t2.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    const qint64 f = salvar(t2);
    ASSERT_GT(f, a) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(f, {{"CLASSE", "F"}, {"CPF", CPF_A}, {"RG", "123456789"}, {"CNPJ", {}}, {"IE", {}}, {"indIEDest", 2},
                      {"IDtTransp", 1}, {"cFRETE", 6}, {"cMTransp", {}}, {"FFRETE", {}}, {"ECM", "N"}});

    // A company whose IE indicator is not picked is saved without one.
    preencher(t, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("SEM INDICADOR LTDA"));
    empresa(t, CNPJ_C, QString());
    ASSERT_TRUE(t.CMBINDICADORIE->currentText().isEmpty());
    dlg->limpar();
    const qint64 semIndicador = salvar(t);
    ASSERT_GT(semIndicador, f) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dlg->textos().isEmpty());
    conferirLinha(semIndicador, {{"CLASSE", "J"}, {"CNPJ", CNPJ_C}, {"indIEDest", {}}});

    // The same documents again are refused, naming the carrier that holds them.
    const QString dup = entidade(6)->mensagemDuplicado;
    const struct {
        const char *nome;
        std::function<void()> documento;
        QString mensagem;
    } duplicados[] = {
        {"cnpj", [&] { empresa(t, CNPJ_A); }, dup + QString::number(a) + QStringLiteral("-RAPIDO D'OESTE LTDA")},
        {"cpf", [&] { pessoa(t, CPF_A); }, dup + QString::number(f) + QStringLiteral("-JOAO CARRETEIRO")},
    };
    for (const auto &d : duplicados) {
        SCOPED_TRACE(d.nome);
        preencher(t, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("OUTRA"));
        d.documento();
        dlg->limpar();
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{d.mensagem});
        t.BTCancel->click();
    }
}

// An include chosen while a carrier is altered refills the lists, none
// chosen: the new carrier takes no transport mode the screen no longer shows.
TEST_P(Transportadora, InclusaoDuranteAlteracaoSemModalOculto) {
    auto &t = abrir();
    BlocoTransportadora &b = bloco(t);
    preencher(t, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"), QStringLiteral("DELTA CARGAS"));
    escolher(b.CMBMODAL_TRANSPORTE, QStringLiteral("AEREO"));
    empresa(t, CNPJ_A);
    ASSERT_GT(salvar(t), 0);
    selecionar(t, MANUTENCAO, QStringLiteral("DELTA"));
    t.BTALTERAR->click();
    ASSERT_EQ(b.CMBMODAL_TRANSPORTE->currentText(), "AEREO");
    preencher(t, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("EPSILON FRETES"));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(b.CMBMODAL_TRANSPORTE->currentText().isEmpty());
    empresa(t, CNPJ_C);
    const qint64 novo = salvar(t);
    ASSERT_GT(novo, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(novo, {{"RAZAO_SOCIAL", "EPSILON FRETES"}, {"cMTransp", {}}});
}

// The regions box is several lines long: Enter starts a line, Tab leaves
// the box instead of storing a tab character in the regions.
TEST_P(Transportadora, TabSaiDasRegioes) {
    auto &t = abrir();
    t.activateWindow();
    QCoreApplication::processEvents();
    BlocoTransportadora &b = bloco(t);
    operacao(t, INCLUIR);
    t.TABGERAL->setTab(0);
    b.TXTREGIAO->setFocus();
    QTest::keyClicks(b.TXTREGIAO, QStringLiteral("SUDESTE"));
    QTest::keyClick(b.TXTREGIAO, Qt::Key_Return);
    QTest::keyClicks(b.TXTREGIAO, QStringLiteral("SUL"));
    QTest::keyClick(b.TXTREGIAO, Qt::Key_Tab);
    EXPECT_EQ(b.TXTREGIAO->toPlainText(), "SUDESTE\nSUL");
    EXPECT_FALSE(b.TXTREGIAO->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(b.TXTREGIAO->hasFocus());
}

TEST_P(Transportadora, PesquisaPorCadaCriterio) {
    auto &t = abrir();
    preencher(t, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"), QStringLiteral("ALFA CARGAS"));
    empresa(t, CNPJ_A);
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("BETA FRETES"));
    pessoa(t, CPF_B);
    cep(t.endPrincipal, QStringLiteral("20040-002"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("77"));
    escolher(t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("APTO"));
    t.endPrincipal->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("5555-6666"));
    const qint64 b = salvar(t);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const QString sa = QString::number(a), sb = QString::number(b);
    auto *p = t.pesquisa;
    auto texto = [&](const char *criterio, const QString &valor) {
        criterioOutros(t, QString::fromUtf8(criterio));
        p->TXTOPCAO->setText(valor);
        t.BTPESQUISAR->click();
    };
    operacao(t, CONSULTAR);
    escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList criterios;
    for (int i = 0; i < p->CMBSELPESQUISA->count(); ++i) criterios << p->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(criterios, (QStringList{"CEP", "CNPJ", "CPF", "CODIGO", u"ENDEREÇO_RUA"_s, u"ENDEREÇO_NR"_s,
                                      u"ENDEREÇO_COMPL"_s, "FONE", "INSCR.ESTADUAL", "RG"}));
    conferirPesquisas(t, {
        {"razao social", [&] { escolher(p->CMBOPCAO, "DIRETO GRID"); escolher(p->CMBPESQUISARPOR, "RAZAO SOCIAL");
                               p->TXTPESQUISA->setText("FRETES"); QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return); }, {sb}},
        {"fantasia", [&] { escolher(p->CMBPESQUISARPOR, "FANTASIA"); p->TXTPESQUISA->setText("ALFA");
                           QTest::keyClick(p->TXTPESQUISA, Qt::Key_Return); }, {sa}},
        {"cep", [&] { criterioOutros(t, "CEP"); p->MSKCEP_PESQUISA->setMaskText("20040-002");
                      QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return); t.BTPESQUISAR->click(); }, {sb}},
        {"cnpj", [&] { criterioOutros(t, "CNPJ"); p->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A); t.BTPESQUISAR->click(); }, {sa}},
        {"cpf", [&] { criterioOutros(t, "CPF"); p->MSKCPF_PESQUISA->setMaskText(CPF_B); t.BTPESQUISAR->click(); }, {sb}},
        {"codigo", [&] { texto("CODIGO", sb); }, {sb}},
        // The state registration's box keeps the length "CODIGO" left (20).
        {"ie", [&] { texto("INSCR.ESTADUAL", "110042490114"); }, {sa}},
        {"rua", [&] { texto("ENDEREÇO_RUA", "PAULISTA"); }, {sa}},
        {"numero", [&] { texto("ENDEREÇO_NR", "77"); }, {sb}},
        {"complemento", [&] { texto("ENDEREÇO_COMPL", "12"); }, {sb}},
        {"fone", [&] { criterioOutros(t, "FONE"); p->MSKFONE_PESQUISA->setMaskText("3333-4444"); t.BTPESQUISAR->click(); }, {sa}},
        {"rg", [&] { texto("RG", "123456789"); }, {sb}},
    });
    // The grid names the entity type and the city.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "TRANSPORTADORA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE BETA");
}

TEST_P(Transportadora, ManutencaoListasAlteracaoEExclusao) {
    auto &t = abrir();
    BlocoTransportadora &b = bloco(t);
    preencher(t, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"), QStringLiteral("GAMA LOGISTICA"));
    escolher(b.CMBNOME_FRETE, QStringLiteral("1-POR CONTA DO DESTINATARIO (FOB)"));
    escolher(b.CMBMODAL_TRANSPORTE, QStringLiteral("AEREO"));
    escolher(b.CMBFATURAFRETE, QStringLiteral("NÃO"));
    b.TXTRNTC->setText(QStringLiteral("RNTC0009"));
    b.TXTREGIAO->setPlainText(QStringLiteral("NORTE"));
    empresa(t, CNPJ_A);
    t.TXTEMAIL->setText(QStringLiteral("GAMA@LOGISTICA.COM"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("ANA"));
    t.TXTSITE->setText(QStringLiteral("WWW.GAMA.COM"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (6, ?, 1, '11', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (6, ?, 'gama@log.com', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('BIA', ?, 6, 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

    // Consult: every value shown, locked, with the three lists; no alter or
    // delete. The freight kind's text is written, its list not refilled for
    // the carrier type shown.
    b.CMBNOME_FRETE->clear();
    selecionar(t, CONSULTAR, QStringLiteral("GAMA"));
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "TRANSPORTADORA TERCEIRIZADA");
    EXPECT_EQ(b.CMBNOME_FRETE->currentText(), "1-POR CONTA DO DESTINATARIO (FOB)");
    EXPECT_EQ(b.CMBNOME_FRETE->count(), 0);
    EXPECT_EQ(b.LBLcFRETE, "2");
    EXPECT_EQ(b.CMBMODAL_TRANSPORTE->currentText(), "AEREO");
    EXPECT_EQ(b.CMBFATURAFRETE->currentText(), u"NÃO"_s);
    EXPECT_EQ(b.TXTRNTC->text(), "RNTC0009");
    EXPECT_EQ(b.TXTREGIAO->toPlainText(), "NORTE");
    EXPECT_FALSE(b.CHKCOMPROVANTE->isChecked());
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "1-CONTRIBUINTE DO ICMS");
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCOM->Rows(), 2);
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BIA");
    t.BTCancel->click();

    // Maintenance: a contact attached from the alteration lists at once.
    selecionar(t, MANUTENCAO, QStringLiteral("GAMA"));
    ASSERT_FALSE(t.BTALTERAR->isHidden());
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    contatoPelaTela(*dlg, QString::number(crs), QStringLiteral("6"), QStringLiteral("CONTATOS-TRANSPORTADORA"),
                    QStringLiteral("CAIO"));
    t.listas->BTCONTATO->click();
    descarregarPendentes();
    EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 3);
    // So do a phone and a channel saved by their sub-screens.
    telefoneECanalPelasSubtelas(*dlg, t, QStringLiteral("55550007"), QStringLiteral("caio@gama.com"));
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 3);
    EXPECT_EQ(t.listas->GRIDCOM->Rows(), 3);

    // Emptied fields keep what the row holds; filled ones, the class, phone, fax and receipt are written.
    // The site is the include's: one changed here is not stored.
    EXPECT_EQ(t.TXTSITE->text(), "WWW.GAMA.COM");
    t.TXTSITE->setText(QStringLiteral("WWW.OUTRA.COM"));
    b.TXTRNTC->clear();
    t.TXTEMAIL->clear();
    b.TXTREGIAO->setPlainText(QStringLiteral("NORTE E NORDESTE"));
    b.CHKCOMPROVANTE->setChecked(true);
    t.TXTNOMECLIENTE->setText(QStringLiteral("GAMA LOGISTICA II"));
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferirLinha(crs, {{"RAZAO_SOCIAL", "GAMA LOGISTICA II"}, {"RNTC", "RNTC0009"}, {"EMAIL", "GAMA@LOGISTICA.COM"},
                        {"REGIOES", "NORTE E NORDESTE"}, {"ECM", "S"}, {"FFRETE", "N"}, {"cMTransp", 2},
                        {"CONTATO_PRINCIPAL", "ANA"}, {"SPS", {}}, {"DT_ATUA", {}}, {"SITE", "WWW.GAMA.COM"}});

    // The display runs the class switch: a company shown after a person was
    // picked on an include has its indicator open, with the three codes.
    operacao(t, INCLUIR);
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    ASSERT_FALSE(t.CMBINDICADORIE->isEnabled());
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, QStringLiteral("GAMA"));
    t.BTALTERAR->click();
    EXPECT_TRUE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.CMBINDICADORIE->count(), 3);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "1-CONTRIBUINTE DO ICMS");
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");

    // Turned into a person, the company's documents go.
    pessoa(t, CPF_A);
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("ANA"));
    t.BtSalvar->click();
    conferirLinha(crs, {{"CLASSE", "F"}, {"CPF", CPF_A}, {"RG", "123456789"}, {"CNPJ", {}}, {"IE", {}}});
    // A person shown keeps its indicator locked and its stored main contact.
    selecionar(t, MANUTENCAO, QStringLiteral("GAMA"));
    t.BTALTERAR->click();
    EXPECT_FALSE(t.CMBINDICADORIE->isEnabled());
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "ANA");
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CPF:");
    t.BTCancel->click();

    // No to the delete writes nothing and leaves the record shown, the mode
    // word reading "EXCLUIR".
    selecionar(t, MANUTENCAO, QStringLiteral("GAMA"));
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    EXPECT_EQ(t.LBLCRS, QString::number(crs));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "GAMA LOGISTICA II");

    // The delete marks the row only; its contacts stay.
    selecionar(t, MANUTENCAO, QStringLiteral("GAMA"));
    dlg->limpar();
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"DESEJA REALMENTE EXCLUIR ESTA TRANSPORTADORA DO CADASTRO ?"_s});
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_CONTATO WHERE IDtRS = 6 AND CRS = ? AND SIT_REG = 'E'", {crs}).toInt(), 2);
}

// The include stamps its time and user only: no date, no status.
TEST_P(Transportadora, CarimbosDaGravacao) {
    conferirCarimbos(perfilTransportadora(),
                     registroEmpresa(perfilTransportadora(), QStringLiteral("TRANSPORTES ALFA"), CNPJ_A),
                     {"transportadora", false, false, false, false, false, false});
}

// The row of command buttons, left to right: the carrier puts cancel
// before alter, the administrator after it.
TEST_P(Transportadora, OrdemDosBotoesDosDois) {
    const QList<QStringList> esperado{
        {u"BtExcluir"_s, u"BTCancel"_s, u"BtAlterar"_s, u"BtSalvar"_s, u"BTPESQUISAR"_s},
        {u"BtExcluir"_s, u"BtAlterar"_s, u"BTCancel"_s, u"BtSalvar"_s, u"BTPESQUISAR"_s},
    };
    for (int i = 0; i < telasDosDois().size(); ++i) {
        const TelaDosDois &c = telasDosDois().at(i);
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        QLayout *barra = t.layout()->itemAt(0)->layout();
        ASSERT_TRUE(barra);
        QStringList ordem;
        for (int j = 0; j < barra->count(); ++j)
            if (QWidget *w = barra->itemAt(j)->widget(); w && esperado.at(0).contains(w->objectName()))
                ordem << w->objectName();
        EXPECT_EQ(ordem, esperado.at(i));
        c.fechar();
    }
}

// The tool tips of the postal-code button and of the list buttons: the
// carrier's own; the administrator's buttons have none.
TEST_P(Transportadora, DicasDosBotoesDoEnderecoEDasListasDosDois) {
    const QStringList dicasTransportadora{u"CEP-CODIGO DO ENDEREÇAMENTO POSTAL"_s,
                                          u"PERMITE O ACESSO AO CADASTRO DE CONTATOS"_s,
                                          u"PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL"_s,
                                          u"PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL"_s};
    const QList<QStringList> esperado{dicasTransportadora, {QString(), QString(), QString(), QString()}};
    for (int i = 0; i < telasDosDois().size(); ++i) {
        const TelaDosDois &c = telasDosDois().at(i);
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        EXPECT_EQ((QStringList{t.endPrincipal->BTCEP->toolTip(), t.listas->BTCONTATO->toolTip(),
                               t.listas->BTTELEFONE->toolTip(), t.listas->BTCOMUNICACAO->toolTip()}),
                  esperado.at(i));
        c.fechar();
    }
}

// The administrator's CNPJ label names the CNPJ alone in its tool tip.
TEST_P(Transportadora, DicaDoCnpjDaAdministradora) {
    const TelaDosDois &c = telasDosDois().at(1);
    TelaEntidade &t = c.abrir();
    operacao(t, c.incluir);
    EXPECT_EQ(t.LBLMCPFCNPJ->toolTip(), u"CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA"_s);
    c.fechar();
}

// The carrier's address shows the city's and the country's codes beside
// their names, filled by the postal code and emptied with the screen.
TEST_P(Transportadora, CodigosDaCidadeEDoPais) {
    auto &t = abrir();
    preencher(t, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("CODIGOS LTDA"));
    EXPECT_TRUE(codigosDaCidadeEDoPaisAVista(*t.endPrincipal));
    auto *cmun = t.endPrincipal->FRA_CAD->findChild<QLabel *>(u"LBLCMUN"_s);
    ASSERT_TRUE(cmun);
    t.BTCancel->click();
    EXPECT_EQ(cmun->text(), "");
}

// The pop-up menu, the contact pages' captions, the channels list (with its
// fifth column, untitled and never filled) and the help button's location
// code of each member. The carrier has no menu; the administrator's menu is its own.
TEST_P(Transportadora, MenuLegendasEAjudaDosDois) {
    const QList<AparenciaMembro> casos{
        {"transportadora", abrirTela<SIS_FRMCADASTRO_TRANSPORTADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>, {}, QStringLiteral("Contatos"), abasMistas(), 5, "S-0095-00100"},
        {"administradora", abrirTela<SIS_FRMCADASTRO_ADMINISTRADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>,
         {QStringLiteral("CADASTRO CEP"), QStringLiteral("CADASTRO CONTATO"), QStringLiteral("CADASTRO CONDOMINIO")},
         QStringLiteral("Contatos"), abasMaiusculas(), 5, "S209007"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

// What each of the two screens shows of its fields' captions and its
// documents, and hands its help:
// the carrier's display runs its class switch, so a company reads "I.E:" as
// on include; the administrator, with no class switch, keeps its design
// captions. Both open the help hub on the client register's help.
TEST_P(Transportadora, DocumentosEAjudaDosDois) {
    struct Caso : TelaDosDois {
        QString cnpj, ie;
        QList<QPair<const char *, QString>> legendas;  // a field and its row's caption
    };
    const QList<Caso> casos{
        {telasDosDois().at(0), "CNPJ:", "I.E:",
         {{"TXTFANTASIA", "NOME FANTASIA-40 caracteres"}, {"TXTETIQUETA", "ETIQUETA  10 caracteres"},
          {"TXTCONTATOPRINCIPAL", "CONTATO.:"}, {"MSKTELEFONE", "FONE.:"}, {"MSKFAX", "FAX.:"}, {"TXTEMAIL", "EMAIL.:"},
          {"TXTSITE", "SITE.:"}, {"LblDtCadastro", "Data de Cadastro"}, {"LblDtAtualizacao", u"Data de Atualização"_s},
          {"LBLDTULTIMOCONTATO", "Ultimo Contato"}, {"LBLPAIS", "PAIS.:"}, {"LBLESTADO", "ESTADO.:"},
          {"LBLCIDADE", "CIDADE.:"}, {"LBLBAIRRO", "BAIRRO.:"}, {"LBLREGIAOCIDADE", "REGIAO.:"},
          {"LBLENDERECO", u"ENDREÇO.:"_s}, {"TXTNUMERO", "NUMERO .:"}}},
        {telasDosDois().at(1), "CNPJ", "IE",
         {{"TXTFANTASIA", "NOME FANTASIA -40 caracteres"}, {"TXTCONTATOPRINCIPAL", "CONTATO :"}, {"MSKTELEFONE", "FONE:"},
          {"MSKFAX", "FAX:"}, {"TXTEMAIL", "EMAIL:"}, {"TXTSITE", "SITE:"}, {"LblDtCadastro", "DATA DE CADASTRO"},
          {"LblDtAtualizacao", u"DATA ATUALIZAÇÃO"_s}, {"LBLPAIS", "PAIS"}, {"LBLESTADO", "ESTADO"}, {"LBLCIDADE", "CIDADE"},
          {"LBLBAIRRO", "BAIRRO"}, {"LBLREGIAOCIDADE", "REGIAO"}, {"LBLENDERECO", u"ENDREÇO"_s},
          {"TXTNUMERO", "NUMERO .:"}}},
    };
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { origem = TELA_ORIGEM; });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql(QStringLiteral("INSERT INTO %1 (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, IDcep, NUMERO, CCE, "
                           "SIT_REG) VALUES (1, ?, 'NORTE S.A', 'NORTE', 'J', ?, '110042490114', 9001, '1', 1, 'E')")
                .arg(QLatin1String(c.tabela)),
            {c.idtRS, CNPJ_A});
        TelaEntidade &t = c.abrir();
        for (const auto &[campo, legenda] : c.legendas) {
            // The label of the field's row: beside it in a form, in the cell before it in a grid;
            // a field that shares its row with others has its caption just before it there.
            QWidget *w = t.endPrincipal->findChild<QWidget *>(QString::fromLatin1(campo));
            if (!w) w = t.findChild<QWidget *>(QString::fromLatin1(campo));
            ASSERT_NE(w, nullptr) << campo;
            QWidget *rotulo = nullptr;
            if (auto *f = qobject_cast<QFormLayout *>(w->parentWidget()->layout())) rotulo = f->labelForField(w);
            else if (auto *g = qobject_cast<QGridLayout *>(w->parentWidget()->layout())) {
                int celula = g->indexOf(w), k = -1;
                for (int i = 0; celula < 0 && i < g->count(); ++i)
                    if (QLayout *fileira = g->itemAt(i)->layout(); fileira && fileira->indexOf(w) >= 0) {
                        celula = i;
                        k = fileira->indexOf(w);
                        if (k > 0) rotulo = fileira->itemAt(k - 1)->widget();
                    }
                int l, col, ls, cs;
                if (k <= 0 && celula >= 0) {
                    g->getItemPosition(celula, &l, &col, &ls, &cs);
                    if (QLayoutItem *i = col > 0 ? g->itemAtPosition(l, col - 1) : nullptr) rotulo = i->widget();
                }
            }
            auto *r = qobject_cast<QLabel *>(rotulo);
            ASSERT_NE(r, nullptr) << campo;
            EXPECT_EQ(r->text(), legenda) << campo;
            EXPECT_FALSE(r->isHidden()) << campo;
        }
        operacao(t, c.incluir);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpj);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ie);
        t.BTCancel->click();
        selecionar(t, c.manutencao, QStringLiteral("NORTE"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.TXTIE->text(), "110042490114");
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), c.cnpj);
        EXPECT_EQ(t.LBLMRGIE->text(), c.ie);
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(origem, "CADASTRO CLIENTE");
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        c.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// Where each search routine's failure is recorded: the codes each screen
// gives, and for those it leaves to the implementer codes of the screen's
// own series that no other routine has.
TEST_P(Transportadora, LocaisDaPesquisaDosDois) {
    struct Local {
        const char *rotina, *codigo, *nome;
    };
    const QList<QPair<const PerfilCadastro *, QList<Local>>> casos{
        {&perfilTransportadora(),
         {{"BTPESQUISAR_Click", "S-0095-00024", "BTPESQUISAR_Click"},
          {"CMBSELPESQUISA_Click", "S-0095-00065", "CMBSELPESQUISA_Click"},
          {"MSKCEP_PESQUISA_KeyPress", "S-0095-00077", "MSKCEP_PESQUISA_KeyPress"},
          {"OPTIE_Click", "S-0095-00040", "OPTIE_Click"},
          {"OPTISENTO_Click", "S-0095-00041", "OPTISENTO_Click"}}},
        {&perfilAdministradora(),
         {{"CMBSELPESQUISA_Click", "S209075", "CMBSELPESQUISA_Click"},
          {"MSKCEP_PESQUISA_KeyPress", "S209083", "MSKCEP_PESQUISA_KeyPress"},
          {"MSKCPF_PESQUISA_KeyPress", "S209011", "MSKCPF_PESQUISA_KeyPress"},
          {"MSKFONE_PESQUISA_KeyPress", "S209036", "MSKFONE_PESQUISA_KeyPress"},
          {"OPTIE_Click", "S209040", "OPTIE_Click"},
          {"OPTISENTO_Click", "S209041", "OPTISENTO_Click"},
          {"CMBCADASTRO_Click", "S209024", "CMBCADASTRO_Click"}}},
    };
    for (const auto &[p, locais] : casos)
        for (const Local &l : locais) {
            SCOPED_TRACE(p->nomeTela.toStdString() + " " + l.rotina);
            EXPECT_EQ(p->local(QString::fromLatin1(l.rotina)), QString::fromLatin1(l.codigo));
            EXPECT_EQ(p->nomeRecordado(QString::fromLatin1(l.rotina)), QString::fromLatin1(l.nome));
        }
    // The codes left to the implementer: of the series, each its own.
    const QList<QPair<const PerfilCadastro *, QStringList>> proprios{
        {&perfilTransportadora(), {"MSKCPF_PESQUISA_KeyPress", "MSKFONE_PESQUISA_KeyPress"}},
        {&perfilAdministradora(), {"BTPESQUISAR_Click"}},
    };
    for (const auto &[p, rotinas] : proprios) {
        QHash<QString, QString> dono;
        for (auto it = p->rotinas.cbegin(); it != p->rotinas.cend(); ++it) dono.insert(p->local(it.key()), it.key());
        for (const QString &r : rotinas) {
            SCOPED_TRACE(p->nomeTela.toStdString() + " " + r.toStdString());
            const QString local = p->local(r);
            EXPECT_TRUE(local.startsWith(p->prefixoErro));
            EXPECT_NE(p->numero(r), 0);
            EXPECT_EQ(dono.value(local), r);
        }
    }
}

// Enter on a postal code the table lacks: the administrator imports it from
// the national database, the carrier reports it missing and keeps the address
// shown before; a city-wide code opens the city's pick list in the
// administrator only. A street code then shows no complement, its code too.
TEST_P(Transportadora, CepAusenteECepDeCidadeDosDois) {
    const struct {
        const char *nome;
        std::function<TelaEntidade &()> abrir;
        std::function<void()> fechar;
        QString incluir;
        bool importa;
    } casos[] = {
        {"transportadora", abrirTela<SIS_FRMCADASTRO_TRANSPORTADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>, INCLUIR, false},
        {"administradora", abrirTela<SIS_FRMCADASTRO_ADMINISTRADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>, u"IRS12-CADASTRAR ADMINISTRADORA"_s, true},
    };
    for (const auto &c : casos) {
        TelaEntidade &t = c.abrir();
        operacao(t, c.incluir);
        conferirCepBaseNacional(t, *dlg, c.importa, c.nome);
        conferirCepSemComplemento(t, c.nome);
        c.fechar();
    }
}

// A key typed into the search's combos: the field of the direct search takes
// the typed text and picks nothing (Enter neither). The carrier's search
// kind, criterion and sort take typed text too, which rearranges nothing
// (Enter on an item typed in full neither); the administrator's drop every
// key.
TEST_P(Transportadora, TeclasNosCombosDaPesquisaDosDois) {
    struct Caso {
        const char *nome;
        std::function<TelaEntidade &()> abrir;
        std::function<void()> fechar;
        QString consultar;
        bool digitaveis;  // the kind, criterion and sort take typed text
    };
    const QList<Caso> casos{
        {"transportadora", abrirTela<SIS_FRMCADASTRO_TRANSPORTADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>, CONSULTAR, true},
        {"administradora", abrirTela<SIS_FRMCADASTRO_ADMINISTRADORA, TelaEntidade>,
         fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>, u"CRS12-CONSULTAR ADMINISTRADORA"_s, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        t.show();
        operacao(t, c.consultar);
        // Typed over what the combo shows; `enter`: then Enter.
        auto digitar = [&](QComboBox *cb, const QString &teclas, bool enter) {
            cb->setFocus();
            if (cb->lineEdit()) cb->lineEdit()->selectAll();
            QTest::keyClicks(cb, teclas);
            if (enter) QTest::keyClick(cb, Qt::Key_Return);
        };
        PesquisaCadastro *p = t.pesquisa;
        escolher(p->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        digitar(p->CMBOPCAO, QStringLiteral("outros"), true);
        EXPECT_EQ(p->CMBOPCAO->currentText(), c.digitaveis ? "OUTROS" : "DIRETO GRID");
        EXPECT_TRUE(p->FRAGRID->isVisibleTo(&t));
        EXPECT_FALSE(p->FRAPESQUISAR->isVisibleTo(&t));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
        ASSERT_EQ(por->currentText(), "RAZAO SOCIAL");
        ASSERT_NE(por->lineEdit(), nullptr);
        QSignalSpy botao(t.pesquisa, &PesquisaCadastro::botaoPesquisar);
        por->lineEdit()->selectAll();
        QTest::keyClicks(por, QStringLiteral("FANT"));
        EXPECT_EQ(por->currentText(), "FANT");
        por->lineEdit()->selectAll();
        QTest::keyClicks(por, QStringLiteral("FANTASIA"));
        QTest::keyClick(por, Qt::Key_Return);
        EXPECT_EQ(por->currentText(), "FANTASIA");
        EXPECT_EQ(por->count(), 3);
        EXPECT_EQ(botao.count(), 0);

        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        QComboBox *ordem = t.pesquisa->CMBORDENAR;
        ASSERT_EQ(ordem->currentText(), "NOME");
        digitar(ordem, QStringLiteral("c"), false);
        EXPECT_EQ(ordem->currentText(), c.digitaveis ? "C" : "NOME");
        EXPECT_EQ(ordem->count(), 2);
        QComboBox *criterio = p->CMBSELPESQUISA;
        ASSERT_EQ(criterio->currentText(), "CEP");
        ASSERT_TRUE(p->MSKCEP_PESQUISA->isVisibleTo(&t));
        digitar(criterio, QStringLiteral("rg"), true);
        EXPECT_EQ(criterio->currentText(), c.digitaveis ? "RG" : "CEP");
        EXPECT_TRUE(p->MSKCEP_PESQUISA->isVisibleTo(&t));
        EXPECT_FALSE(p->TXTOPCAO->isVisibleTo(&t));
        c.fechar();
    }
}

// A key typed into the carrier's data combos: the carrier type, the freight
// kind and the transport mode take typed text, which runs no click rule (the
// freight kinds stay as they are, the codes too), Enter on an entry typed in
// full included; only a pick runs it. The administrator's type takes typed
// text too, and Enter on it does nothing either.
TEST_P(Transportadora, TeclasNosCombosDosDadosDosDois) {
    auto digitar = [](QComboBox *cb, const QString &teclas) {
        cb->setFocus();
        ASSERT_NE(cb->lineEdit(), nullptr) << cb->objectName().toStdString();
        cb->lineEdit()->selectAll();
        QTest::keyClicks(cb, teclas);
    };
    {
        auto &t = abrir();
        t.show();
        BlocoTransportadora &b = bloco(t);
        operacao(t, INCLUIR);
        escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTADORA TERCEIRIZADA"));
        escolher(b.CMBNOME_FRETE, QStringLiteral("2-POR CONTA DE TERCEIROS"));
        escolher(b.CMBMODAL_TRANSPORTE, QStringLiteral("RODOVIARIO"));
        const QString tipo = b.LBLIDtTransp, frete = b.LBLcFRETE, modal = b.LBLcMTransp;
        const int fretes = b.CMBNOME_FRETE->count();
        digitar(t.CMBCADASTRO, QStringLiteral("x"));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), "X");
        digitar(t.CMBCADASTRO, QStringLiteral("TRANSPORTE DO CLIENTE"));
        QTest::keyClick(t.CMBCADASTRO, Qt::Key_Return);
        EXPECT_EQ(t.CMBCADASTRO->currentText(), "TRANSPORTE DO CLIENTE");
        EXPECT_EQ(b.LBLIDtTransp, tipo);
        EXPECT_EQ(b.CMBNOME_FRETE->count(), fretes);
        EXPECT_EQ(b.CMBNOME_FRETE->currentText(), "2-POR CONTA DE TERCEIROS");
        EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
        digitar(b.CMBNOME_FRETE, QStringLiteral("x"));
        EXPECT_EQ(b.CMBNOME_FRETE->currentText(), "X");
        digitar(b.CMBNOME_FRETE, QStringLiteral("1-POR CONTA DO DESTINATARIO (FOB)"));
        QTest::keyClick(b.CMBNOME_FRETE, Qt::Key_Return);
        EXPECT_EQ(b.LBLcFRETE, frete);
        digitar(b.CMBMODAL_TRANSPORTE, QStringLiteral("aereo"));
        EXPECT_EQ(b.CMBMODAL_TRANSPORTE->currentText(), "AEREO");
        QTest::keyClick(b.CMBMODAL_TRANSPORTE, Qt::Key_Return);
        EXPECT_EQ(b.LBLcMTransp, modal);
        for (QComboBox *cb : {t.CMBCADASTRO, b.CMBNOME_FRETE, b.CMBMODAL_TRANSPORTE})
            EXPECT_FALSE(cb->findText(QStringLiteral("X")) >= 0) << cb->objectName().toStdString();
        escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTE DO CLIENTE"));
        EXPECT_NE(b.LBLIDtTransp, tipo);
        fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>();
    }
    {
        TelaEntidade &t = abrirTela<SIS_FRMCADASTRO_ADMINISTRADORA, TelaEntidade>();
        t.show();
        operacao(t, u"IRS12-CADASTRAR ADMINISTRADORA"_s);
        ASSERT_GT(t.CMBCADASTRO->count(), 0);
        const QString tipo = t.CMBCADASTRO->itemText(0);
        BlocoAdministradora *b = t.findChild<BlocoAdministradora *>();
        ASSERT_NE(b, nullptr);
        const QString codigo = b->LBLcRSADM;
        digitar(t.CMBCADASTRO, tipo.left(1).toLower());
        EXPECT_EQ(t.CMBCADASTRO->currentText(), tipo.left(1));
        digitar(t.CMBCADASTRO, tipo);
        QTest::keyClick(t.CMBCADASTRO, Qt::Key_Return);
        EXPECT_EQ(t.CMBCADASTRO->currentText(), tipo);
        EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
        EXPECT_EQ(b->LBLcRSADM, codigo);
        fecharTela<SIS_FRMCADASTRO_ADMINISTRADORA>();
    }
}

// A street's postal code found with Enter leads to the house number under
// the include, a number already typed or not; under an alteration the focus
// stays in the postal-code box, the number empty or not. The same on both screens.
TEST_P(Transportadora, FocoAposOCepDosDois) {
    for (const TelaDosDois &c : telasDosDois()) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        auto enter = [&](const QString &numero) { return focoAposCepComEnter(t, numero); };
        operacao(t, c.incluir);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(enter(QStringLiteral("12")), t.endPrincipal->TXTNUMERO);
        t.BTCancel->click();
        sql(QStringLiteral("INSERT INTO %1 (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, IDcep, NUMERO, CCE, "
                           "TELEFONE, FAX, SIT_REG) VALUES (1, ?, 'FOCO LTDA', 'FOCO', 'J', ?, 'ISENTO', 9001, '10', 1, "
                           "'____-____', '____-____', 'E')")
                .arg(QLatin1String(c.tabela)),
            {c.idtRS, CNPJ_B});
        selecionar(t, c.manutencao, QStringLiteral("FOCO"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(enter(QString()), t.endPrincipal->MSKCEP);
        EXPECT_EQ(enter(QStringLiteral("12")), t.endPrincipal->MSKCEP);
        c.fechar();
    }
}

// A company shown exempt, then one with a state registration: the box
// follows the stored value each time (locked under "ISENTO", open with the
// registration), whatever the record before left in it; a CNPJ stored as
// an empty text shows the box's empty mask.
TEST_P(Transportadora, InscricaoDaExibicaoDosDois) {
    for (const TelaDosDois &c : telasDosDois()) {
        SCOPED_TRACE(c.nome);
        TelaEntidade &t = c.abrir();
        for (const char *ie : {"ISENTO", "110042490114"})
            sql(QStringLiteral("INSERT INTO %1 (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, IDcep, NUMERO, CCE, "
                               "TELEFONE, FAX, SIT_REG) VALUES (1, ?, ?, 'EXIBE', 'J', '', ?, 9001, '10', 1, "
                               "'____-____', '____-____', 'E')")
                    .arg(QLatin1String(c.tabela)),
                {c.idtRS, QStringLiteral("EXIBE ") + QLatin1String(ie), QLatin1String(ie)});
        const struct {
            const char *nome, *ie;
            bool isento;
        } casos[] = {{"EXIBE ISENTO", "ISENTO", true}, {"EXIBE 1100", "110042490114", false}};
        for (const auto &e : casos) {
            SCOPED_TRACE(e.nome);
            selecionar(t, c.manutencao, QString::fromLatin1(e.nome));
            t.BTALTERAR->click();
            ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
            EXPECT_EQ(t.TXTIE->text(), QString::fromLatin1(e.ie));
            EXPECT_EQ(t.OPTISENTO->isChecked(), e.isento);
            EXPECT_EQ(t.OPTIE->isChecked(), !e.isento);
            EXPECT_EQ(t.TXTIE->isEnabled(), !e.isento);
            EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
            t.BTCancel->click();
        }
        c.fechar();
    }
}

// A carrier picked under the maintenance offers its alteration and delete
// only while the operation list shows the maintenance's own option text: a
// catalogue that words process 47 otherwise still opens the maintenance's
// search, but the carrier picked is shown locked with Cancel and Exit alone.
TEST_P(Transportadora, AlterarEExcluirSoSobOTextoDaManutencao) {
    sql("INSERT INTO SIS_RS_TRANSPORTADORA (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, SIT_REG) "
        "VALUES (1, 6, 'TEXTO DA OPCAO LTDA', 'TEXTO', 'J', 'E')");
    const QString outro = QStringLiteral("ERS03-MANUTENCAO TRANSP");
    const struct {
        QString opcao;
        bool oferece;
    } casos[] = {{MANUTENCAO, true}, {outro, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao.toStdString());
        sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = 47", {c.opcao});
        auto &t = abrir();
        selecionar(t, c.opcao, QStringLiteral("TEXTO"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.LBLPSE, "47");
        EXPECT_EQ(!t.BTALTERAR->isHidden(), c.oferece);
        EXPECT_EQ(!t.BtExcluir->isHidden(), c.oferece);
        EXPECT_FALSE(t.BTCancel->isHidden());
        fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>();
    }
}

// The include hides the freight kind's caption and list until a carrier type
// is picked; the display and the alteration leave them as they are, so a
// carrier shown after an include cancelled with no type picked shows neither,
// while one shown on a screen that never included shows both.
TEST_P(Transportadora, FreteOcultoDepoisDeUmaInclusaoCancelada) {
    sql("INSERT INTO SIS_RS_TRANSPORTADORA (IDcRS, IDtRS, IDtTransp, cFRETE, RAZAO_SOCIAL, FANTASIA, CLASSE, SIT_REG) "
        "VALUES (1, 6, 2, 2, 'FRETE A VISTA LTDA', 'FRETE', 'J', 'E')");
    for (const bool cancelada : {false, true}) {
        SCOPED_TRACE(cancelada ? "include cancelled" : "no include");
        auto &t = abrir();
        BlocoTransportadora &b = bloco(t);
        if (cancelada) {
            operacao(t, INCLUIR);
            ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
            EXPECT_TRUE(b.CMBNOME_FRETE->isHidden());
            t.BTCancel->click();
        }
        selecionar(t, MANUTENCAO, QStringLiteral("FRETE"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(b.LBLMFRETE->isHidden(), cancelada);
        EXPECT_EQ(b.CMBNOME_FRETE->isHidden(), cancelada);
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(b.LBLMFRETE->isHidden(), cancelada);
        EXPECT_EQ(b.CMBNOME_FRETE->isHidden(), cancelada);
        // A type picked shows them again.
        escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTE PROPRIO"));
        EXPECT_FALSE(b.CMBNOME_FRETE->isHidden());
        EXPECT_FALSE(b.LBLMFRETE->isHidden());
        fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>();
    }
}

// The record-navigation frame the screen carries in the order frame's place
// stays hidden in every mode.
TEST_P(Transportadora, QuadroDeMovimentoSempreOculto) {
    auto &t = abrir();
    t.show();
    auto *q = t.findChild<QFrame *>(u"Framovimento"_s);
    ASSERT_TRUE(q);
    auto oculto = [&](const char *modo) { EXPECT_FALSE(q->isVisible()) << modo; };
    oculto("iniciar");
    operacao(t, INCLUIR);
    oculto("incluir");
    t.BTCancel->click();
    operacao(t, CONSULTAR);
    oculto("consultar");
    t.BTCancel->click();
    oculto("cancelar");
}

// The save inserts a carrier only while the operation list shows the
// include's own option text, and updates the carrier shown under any other
// (and a street's postal code leads on to the number under that text alone):
// an include the catalogue words otherwise inserts nothing, and the include's
// text chosen during an alteration (here under a process number the screen
// does not switch on, so the record stays on it) stores a new carrier,
// leaving the one shown as it was.
TEST_P(Transportadora, GravacaoInsereSoSobOTextoDaInclusao) {
    auto &t0 = abrir();
    preencher(t0, QStringLiteral("TRANSPORTE PROPRIO"), QStringLiteral("PRIMEIRA CARGAS"));
    empresa(t0, CNPJ_A);
    const qint64 primeira = salvar(t0);
    ASSERT_GT(primeira, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    fecharTela<SIS_FRMCADASTRO_TRANSPORTADORA>();

    const QVariant prc = valor("SELECT PRC FROM korvande_doc_pse_processo WHERE PSE = 21");
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'IRS03-NOVA TRANSPORTADORA' WHERE PSE = 21");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9921, ?, ?, 'E')", {prc, INCLUIR});
    auto &t = abrir();
    // The include under another text: the save finds no carrier to update.
    operacao(t, QStringLiteral("IRS03-NOVA TRANSPORTADORA"));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBCADASTRO, QStringLiteral("TRANSPORTE PROPRIO"));
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEGUNDA CARGAS"));
    t.TXTFANTASIA->setText(QStringLiteral("SEGUNDA"));
    // Nor does a street's postal code lead on to the number: the list shows
    // no include's text.
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.TABGERAL->setTab(1);
    t.endPrincipal->MSKCEP->setFocus();
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    ASSERT_EQ(t.endPrincipal->LBLTIPOCEP, "1");
    EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP);
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    empresa(t, CNPJ_B);
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(contar(QStringLiteral("SIS_RS_TRANSPORTADORA")), 1);
    t.BTCancel->click();

    // The include's text picked while the first carrier is altered.
    selecionar(t, MANUTENCAO, QStringLiteral("PRIMEIRA"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    operacao(t, INCLUIR);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_EQ(t.LBLPSE, "9921");
    t.TXTNOMECLIENTE->setText(QStringLiteral("TERCEIRA CARGAS"));
    empresa(t, CNPJ_C);
    dlg->limpar();
    const qint64 nova = salvar(t);
    ASSERT_GT(nova, primeira) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(nova, {{"RAZAO_SOCIAL", "TERCEIRA CARGAS"}, {"CNPJ", CNPJ_C}, {"IDtRS", 6}, {"SIT_REG", "E"}});
    conferirLinha(primeira, {{"RAZAO_SOCIAL", "PRIMEIRA CARGAS"}, {"CNPJ", CNPJ_A}});
}

KORV_NOS_DOIS_MOTORES(Transportadora);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(Transportadora, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    verificarRegrasCaixas(abrir(), *dlg, R{"1A,.2", "1A,.2", "1A,.2", "1A.2", false, false, true}, "transportadora");
}

// The checks before an include, in their order, member by member: each
// refusal shows its message (none for the CNPJ's check digits), brings the
// page of its field forward (the address's too, so that the focus is on a
// field the user sees) and puts the focus on that field; the carrier asks
// for the state registration and looks the CNPJ up, the administrator asks
// for neither and the state's rule decides.
TEST_P(Transportadora, ChecagensDaInclusaoDosDois) {
    struct Passo {
        const char *mensagem;  // "" none
        int pagina;  // the page brought forward
        const char *foco;
        std::function<void(TelaEntidade &)> corrigir;  // then the next check is reached
    };
    const auto tipo = [](const char *t) { return [t](TelaEntidade &s) { escolher(s.CMBCADASTRO, QString::fromUtf8(t)); }; };
    const auto texto = [](QLineEdit *TelaEntidade::*c, const char *v) {
        return [c, v](TelaEntidade &s) { (s.*c)->setText(QString::fromUtf8(v)); };
    };
    const auto cnpj = [](const QString &v) { return [v](TelaEntidade &s) { s.MSKCNPJ->setMaskText(v); }; };
    const auto comCep = [](TelaEntidade &s) { cep(s.endPrincipal, QStringLiteral("01310-100")); };
    const auto numero = [](TelaEntidade &s) {
        s.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
        escolher(s.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("SALA"));
    };
    const auto complemento = [](TelaEntidade &s) { s.endPrincipal->TXTCOMPLEMENTO->setText(QStringLiteral("12")); };
    const QString nome = QStringLiteral("JA EXISTE");
    const struct {
        int membro;
        QList<Passo> passos;
    } casos[] = {
        {0,
         {{"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !", 0, "CMBCADASTRO", tipo("TRANSPORTADORA TERCEIRIZADA")},
          {"É Obrigatório Informar o Nome do Cliente !", 0, "TXTNOMECLIENTE", texto(&TelaEntidade::TXTNOMECLIENTE, "NOVA")},
          {"É Obrigatório Informar o Nome do FANTASIA !", 0, "TXTFANTASIA", texto(&TelaEntidade::TXTFANTASIA, "NOVA")},
          {"POR FAVOR INFORMAR O CNPJ", 0, "MSKCNPJ", cnpj(QStringLiteral("11.222.333/0001-82"))},
          {"", 0, "MSKCNPJ", cnpj(CNPJ_A)},
          {"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL", 0, "TXTIE", texto(&TelaEntidade::TXTIE, "110042491114")},
          {"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !", 1, "MSKCEP", comCep},
          {"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !", 1, "TXTNUMERO", numero},
          {"É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!", 1, "TXTCOMPLEMENTO", complemento},
          {"ESTA TRANSPORTADORA JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ", 0, "MSKCNPJ",
           cnpj(CNPJ_B)},
          {"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE ", 0, "TXTIE", {}}}},
        {1,
         {{"É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !", 0, "CMBCADASTRO", tipo("CONVENIO")},
          {"É Obrigatório Informar o Nome do Cliente !", 0, "TXTNOMECLIENTE", texto(&TelaEntidade::TXTNOMECLIENTE, "NOVA")},
          {"É Obrigatório Informar o Nome do FANTASIA !", 0, "TXTFANTASIA", texto(&TelaEntidade::TXTFANTASIA, "NOVA")},
          {"POR FAVOR INFORMAR O CNPJ", 0, "MSKCNPJ", cnpj(QStringLiteral("11.222.333/0001-82"))},
          {"", 0, "MSKCNPJ", cnpj(CNPJ_B)},
          {"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !", 1, "MSKCEP", comCep},
          {"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !", 1, "TXTNUMERO", numero},
          {"É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!", 1, "TXTCOMPLEMENTO",
           [complemento](TelaEntidade &s) {
               complemento(s);
               s.TXTIE->setText(QStringLiteral("110042491114"));
           }},
          {"A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE ", 0, "TXTIE", {}}}},
    };
    for (const auto &c : casos) {
        const TelaDosDois &m = telasDosDois().at(c.membro);
        SCOPED_TRACE(m.nome);
        sql(QStringLiteral("INSERT INTO %1 (IDcRS, IDtRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (1, ?, ?, ?, 'E')")
                .arg(QString::fromLatin1(m.tabela)),
            {m.idtRS, nome, CNPJ_A});
        TelaEntidade &t = m.abrir();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        operacao(t, m.incluir);
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        for (const Passo &p : c.passos) {
            SCOPED_TRACE(p.mensagem);
            // Another page in front of the address's.
            if (p.pagina == 1) t.TABGERAL->setTab(2);
            dlg->limpar();
            t.BtSalvar->click();
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            const QStringList textos = dlg->textos();
            if (!*p.mensagem) EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
            else EXPECT_TRUE(!textos.isEmpty() && textos.first().startsWith(QString::fromUtf8(p.mensagem)))
                     << textos.join(u'|').toStdString();
            EXPECT_EQ(t.TABGERAL->Tab(), p.pagina);
            EXPECT_EQ(t.focusWidget() ? t.focusWidget()->objectName() : QString(), QString::fromLatin1(p.foco));
            if (p.corrigir) p.corrigir(t);
        }
        m.fechar();
    }
}

// The IE indicator of a carrier shown: a stored code shows its text and
// goes into LBLCODIDIE; none stored empties both, for a person too (whose
// class switch writes the exempt indicator's text first).
TEST_P(Transportadora, IndicadorDaExibicao) {
    TelaEntidade &t = abrir();
    const struct {
        const char *nome, *classe, *cpf;
        QVariant indicador;
        const char *texto, *codigo;
    } casos[] = {
        {"PESSOA SEM INDICADOR", "F", "529.982.247-25", QVariant(), "", ""},
        {"PESSOA NAO CONTRIBUINTE", "F", "111.444.777-35", 9, "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9"},
        {"EMPRESA SEM INDICADOR", "J", nullptr, QVariant(), "", ""},
    };
    for (const auto &c : casos)
        sql(u"INSERT INTO SIS_RS_TRANSPORTADORA (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CPF, indIEDest, IDcep, "
            u"NUMERO, CCE, TELEFONE, FAX, SIT_REG) VALUES (1, 6, ?, 'EXIBE', ?, ?, ?, 9001, '10', 1, '____-____', "
            u"'____-____', 'E')"_s,
            {QString::fromUtf8(c.nome), QString::fromLatin1(c.classe),
             c.cpf ? QVariant(QString::fromLatin1(c.cpf)) : QVariant(), c.indicador});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        selecionar(t, MANUTENCAO, QString::fromUtf8(c.nome));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), QString::fromUtf8(c.texto));
        EXPECT_EQ(t.LBLCODIDIE, QString::fromLatin1(c.codigo));
        t.BTCancel->click();
    }
}
