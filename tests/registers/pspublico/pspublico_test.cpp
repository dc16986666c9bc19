// The public service provider, the legal-entity template in its second
// layout, driven offscreen on both engines: its layout (the species beside
// the locked kind "RAZAO", the option pair of the state registration, no
// class, indicator, CPF, RG or main contact, the reference point in the
// address frame), include, duplicate refused, search, alter, delete and the
// contact attached and listed.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/pspublico/ligar.h"
#include "registers/pspublico/pspublico.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = QStringLiteral("IRS17-CADASTRAR PS PUBLICO");
const QString MANTER = QStringLiteral("ERS17-MANUTENÇÃO PS PUBLICO");
const QString CONSULTAR = QStringLiteral("CRS17-CONSULTAR PS PUBLICO");
const QString IE_SP = QStringLiteral("110042490114");

class PsPublico : public JuridicaTeste {
protected:
    void ligar() override { ligarPsPublico(); }
    void fecharTelas() override { fecharTela<SIS_FRMCADASTRO_PSPUBLICO>(); }
    SIS_FRMCADASTRO_PSPUBLICO &abrir() { return abrirTela<SIS_FRMCADASTRO_PSPUBLICO, SIS_FRMCADASTRO_PSPUBLICO>(); }
    // Fills a new provider with every value the checks ask for; `ie` empty: exempt.
    void preencher(TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj, const QString &ie) {
        escolherOperacao(t, INCLUIR);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        escolher(t.CMBESPECIE, QStringLiteral("CONCESSIONARIA"));
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(cnpj);
        if (ie.isEmpty()) {
            t.OPTISENTO->click();
        } else {
            t.OPTIE->click();
            t.TXTIE->setText(ie);
        }
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("EM FRENTE AO METRO"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.AGUA.GOV"));
    }
    qint64 incluir(TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj,
                   const QString &ie = IE_SP) {
        preencher(t, nome, fantasia, cnpj, ie);
        return salvar(t);
    }
    using JuridicaTeste::coluna;
    QVariant coluna(const char *col, qint64 crs) {
        return valor(QStringLiteral("SELECT %1 FROM SIS_RS_PSPUBLICO WHERE CRS = ?").arg(QLatin1String(col)), {crs});
    }
};

// The screen opens with its identity, and the include lays out the second layout.
TEST_P(PsPublico, AberturaESegundoLayout) {
    auto &t = abrir();
    EXPECT_EQ(t.windowTitle(), u"CADASTRO DE ORGÃO PRESTADOR DE SERVIÇO PUBLICO"_s);
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO PS PUBLICO");
    EXPECT_EQ(t.LBLCFS, "495");
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"CADASTRO PS PUBLICO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >>"_s));
    EXPECT_EQ(t.CMBSEL->count(), 3);
    // The panel's entry opens it.
    EXPECT_TRUE(telaRegistrada(QStringLiteral("SIS_FRMCADASTRO_PSPUBLICO")));
    // The postal-code screen and the contact register call it back by its display name.
    const auto pedido = pedidoCep(QStringLiteral("CADASTRO PS PUBLICO"));
    ASSERT_TRUE(pedido.has_value());
    EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
    EXPECT_EQ(Receptores<ListaContatos>::buscar(QStringLiteral("CADASTRO PS PUBLICO")), static_cast<ListaContatos *>(&t));

    // The help opens under its own display name.
    t.BTAJUDA->click();
    EXPECT_EQ(TELA_ATUAL, "CADASTRO PS PUBLICO");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    escolherOperacao(t, INCLUIR);
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.TABGERAL->tabText(0), u"Dados do Prestador de Serviço Publico"_s);
    EXPECT_EQ(t.TABGERAL->tabText(1), u"Endereço"_s);
    EXPECT_EQ(t.TABGERAL->tabText(2), u"Informaçoes"_s);
    EXPECT_EQ(t.FRACLIENTE->title(), "DADOS DO CLIENTE");
    // The kind is "RAZAO", locked; the species is its own list beside it.
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_FALSE(t.CMBCADASTRO->isEnabled());
    EXPECT_TRUE(t.CMBESPECIE->isVisible());
    EXPECT_TRUE(t.CMBESPECIE->isEnabled());
    EXPECT_TRUE(t.FRACLIENTE->isAncestorOf(t.CMBESPECIE));
    EXPECT_EQ(t.CMBESPECIE->count(), 4);
    EXPECT_EQ(t.CMBESPECIE->currentText(), "");
    EXPECT_EQ(t.findChild<QLabel *>(QStringLiteral("LBLMESPECIE"))->text(), "ESPECIE DE PS PUBLICO");
    EXPECT_EQ(t.LBLIDtRS, "17");
    EXPECT_EQ(t.LBLIDcRS, "1");
    // A company only: no class, indicator, CPF, RG nor main contact.
    for (QWidget *w : std::initializer_list<QWidget *>{t.CMBCLASSE, t.CMBINDICADORIE, t.MSKCPF, t.TXTRG,
                                                       t.TXTCONTATOPRINCIPAL})
        EXPECT_FALSE(w->isVisibleTo(&t)) << w->objectName().toStdString();
    // The state registration by its option pair, "I.ESTADUAL" first.
    EXPECT_TRUE(t.MSKCNPJ->isVisibleTo(&t));
    EXPECT_TRUE(t.OPTIE->isVisibleTo(&t));
    EXPECT_TRUE(t.OPTISENTO->isVisibleTo(&t));
    EXPECT_TRUE(t.OPTIE->isChecked());
    EXPECT_TRUE(t.TXTIE->isEnabled());
    EXPECT_EQ(t.TXTIE->text(), "");
    t.OPTISENTO->click();
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    t.OPTIE->click();
    EXPECT_EQ(t.TXTIE->text(), "");
    EXPECT_TRUE(t.TXTIE->isEnabled());
    // The reference point belongs to the address frame.
    EXPECT_TRUE(t.endPrincipal->FRA_CAD->isAncestorOf(t.TXTREFERENCIALOCALEND));
    EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
    // The last-contact date shows the day too, beside the others.
    EXPECT_TRUE(t.LBLDTULTIMOCONTATO->isVisibleTo(&t));
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), DATA_SISTEMA);
    // The species picked gives its key.
    escolher(t.CMBESPECIE, QStringLiteral("AUTARQUIA"));
    EXPECT_EQ(t.LBLIDeRS, valor("SELECT IDeRS FROM SIS_RS_PSPUBLICO_ESPECIE WHERE ESPECIE_RS = 'AUTARQUIA'").toString());
    // Enter in the CNPJ goes to the registration box while it takes input.
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.MSKCNPJ->setFocus();
    QTest::keyClick(t.MSKCNPJ, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTIE) << t.focusWidget()->objectName().toStdString();
}

// The include chosen by keyboard (the list opened, its last option taken
// with End and Enter) left the focus in no field: the first typing went
// nowhere. It starts on the species, the include's first open field; the
// species has no key rule, so Enter there leaves the focus in it.
TEST_P(PsPublico, InclusaoPeloTecladoComecaNaEspecie) {
    auto &t = abrir();
    t.activateWindow();
    QCoreApplication::processEvents();
    t.CMBSEL->setFocus();
    ASSERT_EQ(t.CMBSEL->itemText(t.CMBSEL->count() - 1), INCLUIR);
    t.CMBSEL->showPopup();
    QCoreApplication::processEvents();
    QWidget *lista = t.CMBSEL->view();
    QTest::keyClick(lista, Qt::Key_End);
    QTest::keyClick(lista, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    QWidget *f = QApplication::focusWidget();
    ASSERT_EQ(f, t.CMBESPECIE) << (f ? f->objectName().toStdString() : "");
    QTest::keyClick(f, Qt::Key_Down);
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
}

// The species takes typed text: a species typed instead of picked, Enter
// on one typed in full included, leaves the species code as it was (and the
// focus in the species); only a pick from the list sets it.
TEST_P(PsPublico, EspecieDigitadaNaoEscolhe) {
    auto &t = abrir();
    t.show();
    escolherOperacao(t, INCLUIR);
    escolher(t.CMBESPECIE, QStringLiteral("CONCESSIONARIA"));
    const QString codigo = t.LBLIDeRS;
    ASSERT_FALSE(codigo.isEmpty());
    QString outra;
    for (int i = 0; i < t.CMBESPECIE->count() && outra.isEmpty(); ++i)
        if (t.CMBESPECIE->itemText(i) != QLatin1String("CONCESSIONARIA")) outra = t.CMBESPECIE->itemText(i);
    ASSERT_FALSE(outra.isEmpty());
    t.CMBESPECIE->setFocus();
    ASSERT_NE(t.CMBESPECIE->lineEdit(), nullptr);
    t.CMBESPECIE->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBESPECIE, outra.left(1).toLower());
    EXPECT_EQ(t.CMBESPECIE->currentText(), outra.left(1));
    EXPECT_EQ(t.LBLIDeRS, codigo);
    t.CMBESPECIE->lineEdit()->selectAll();
    QTest::keyClicks(t.CMBESPECIE, outra);
    QTest::keyClick(t.CMBESPECIE, Qt::Key_Return);
    EXPECT_EQ(t.CMBESPECIE->currentText(), outra);
    EXPECT_EQ(t.LBLIDeRS, codigo);
    EXPECT_EQ(t.focusWidget(), t.CMBESPECIE);
    escolher(t.CMBESPECIE, outra);
    EXPECT_NE(t.LBLIDeRS, codigo);
}

// A species typed over the one picked is the one saved: the code of the
// pick before never goes with another species' name (the row shows the
// species its box showed); an emptied box saves no species.
TEST_P(PsPublico, EspecieDigitadaEAGravada) {
    auto &t = abrir();
    t.show();
    const struct { const char *nome, *digitada; } casos[] = {{"CIA A", "AUTARQUIA"}, {"CIA B", ""}};
    const QString cnpjs[] = {CNPJ_A, CNPJ_B};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].nome);
        preencher(t, QString::fromUtf8(casos[i].nome), QStringLiteral("X"), cnpjs[i], IE_SP);
        t.CMBESPECIE->setFocus();
        t.CMBESPECIE->lineEdit()->selectAll();
        const QString digitada = QString::fromUtf8(casos[i].digitada);
        if (digitada.isEmpty()) QTest::keyClick(t.CMBESPECIE, Qt::Key_Delete);
        else QTest::keyClicks(t.CMBESPECIE, digitada);
        ASSERT_EQ(t.CMBESPECIE->currentText(), digitada);
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        if (digitada.isEmpty()) EXPECT_TRUE(coluna("IDeRS", crs).isNull());
        else
            EXPECT_EQ(coluna("IDeRS", crs).toString(),
                      valor("SELECT IDeRS FROM SIS_RS_PSPUBLICO_ESPECIE WHERE ESPECIE_RS = ?", {digitada}).toString());
    }
}

// So is a complement kind typed over the one the postal code set: the save
// asks for its complement, then stores that kind, not "S/COMPLEMENTO".
TEST_P(PsPublico, ComplementoDigitadoEOGravado) {
    auto &t = abrir();
    t.show();
    preencher(t, QStringLiteral("CIA A"), QStringLiteral("X"), CNPJ_A, IE_SP);
    BlocoEndereco *e = t.endPrincipal;
    ASSERT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    e->CMBCOMPLEMENTO->setFocus();
    e->CMBCOMPLEMENTO->lineEdit()->selectAll();
    QTest::keyClicks(e->CMBCOMPLEMENTO, QStringLiteral("APTO"));
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s});
    e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("CCE", crs).toString(), valor("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'APTO'").toString());
    EXPECT_EQ(coluna("COMPLEMENTO", crs).toString(), "12");
}

// The complement kind and, in the search, the search kind, the direct
// search's field and the sort take a typed text as it stands, as the NGO's
// do; only a pick runs their rule. The kinds list of "OUTROS" takes none.
TEST_P(PsPublico, CombosTomamOTextoDigitado) { conferirCombosTomamOTexto(abrir(), INCLUIR, CONSULTAR); }

TEST_P(PsPublico, InclusaoEDuplicadoRecusado) {
    auto &t = abrir();
    const qint64 crs = incluir(t, QStringLiteral("CIA D'AGUA"), QStringLiteral("AGUA"), CNPJ_A);
    ASSERT_GT(crs, 0);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("IDtRS", crs).toInt(), 17);
    EXPECT_EQ(coluna("IDcRS", crs).toInt(), 1);
    EXPECT_EQ(coluna("IDeRS", crs).toString(),
              valor("SELECT IDeRS FROM SIS_RS_PSPUBLICO_ESPECIE WHERE ESPECIE_RS = 'CONCESSIONARIA'").toString());
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "CIA D'AGUA");
    EXPECT_EQ(coluna("CLASSE", crs).toString(), "J");
    EXPECT_EQ(coluna("CNPJ", crs).toString(), CNPJ_A);
    EXPECT_EQ(coluna("IE", crs).toString(), IE_SP);
    EXPECT_TRUE(coluna("indIEDest", crs).isNull());
    EXPECT_EQ(coluna("IDcep", crs).toInt(), 9001);
    // The reference point typed is saved.
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "EM FRENTE AO METRO");
    EXPECT_EQ(coluna("SITE", crs).toString(), "WWW.AGUA.GOV");
    EXPECT_EQ(coluna("TELEFONE", crs).toString(), "3333-4444");
    EXPECT_EQ(coluna("CUS", crs).toInt(), 7);
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    // An exempt provider passes.
    const qint64 isento = incluir(t, QStringLiteral("LUZ SA"), QStringLiteral("LUZ"), CNPJ_B, QString());
    ASSERT_GT(isento, crs);
    EXPECT_EQ(coluna("IE", isento).toString(), "ISENTO");
    // The same CNPJ again is refused, naming the provider that has it.
    dlg->limpar();
    EXPECT_EQ(incluir(t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A), 0);
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE PS PUBLICO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                         QString::number(crs) + QStringLiteral("-CIA D'AGUA")});
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
}

// The include's checks: the registration asked for while "I.ESTADUAL" is
// chosen, the state's rule on a typed number.
TEST_P(PsPublico, ChecagensDaInscricao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("GAS SA"), QStringLiteral("GAS"), CNPJ_C, QStringLiteral("X"));
    t.TXTIE->clear();
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"_s});
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    t.TXTIE->setText(QStringLiteral("123"));
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    t.TXTNOMECLIENTE->clear();
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do Cliente !"_s});
    t.TXTNOMECLIENTE->setText(QStringLiteral("GAS SA"));
    t.TXTIE->setText(IE_SP);
    EXPECT_GT(salvar(t), 0);
}

TEST_P(PsPublico, PesquisaAlteracaoContatoEExclusao) {
    auto &t = abrir();
    const qint64 crs = incluir(t, QStringLiteral("SANEAMENTO NORTE"), QStringLiteral("NORTE"), CNPJ_A, QString());
    ASSERT_GT(crs, 0);
    const qint64 sul = incluir(t, QStringLiteral("SANEAMENTO SUL"), QStringLiteral("SUL"), CNPJ_B);
    ASSERT_GT(sul, crs);
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (17, ?, 1, '11', '5555-0001', 'E')", {crs});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (17, ?, 'norte@agua.gov', 'E')", {crs});
    // An NGO's rows under the same key stay out.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (22, ?, 1, '11', '5555-0002', 'E')", {crs});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 22, 'E')", {crs});

    // The search grid shows the species in its fourth column.
    escolherOperacao(t, CONSULTAR);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "ESPECIE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "TELEFONE");
    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList tipos;
    for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) tipos << t.pesquisa->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"CEP", "CNPJ", "CODIGO", u"ENDEREÇO_RUA"_s, u"ENDEREÇO_NR"_s, u"ENDEREÇO_COMPL"_s,
                                  "FONE", "INSCR.ESTADUAL", "NOME-RAZAO SOCIAL", "NOME-FANTASIA", "NOME-ETIQUETA"}));
    escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CNPJ"));
    t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_B);
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(sul));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "CONCESSIONARIA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "3333-4444");
    t.BTCancel->click();

    // Consult: shown read-only, exempt, with its own lists; no alter or delete.
    // A reference point another program stored is shown.
    sql("UPDATE SIS_RS_PSPUBLICO SET LOCAL_REFERENCIA = 'ESQUINA' WHERE CRS = ?", {crs});
    mostrar(t, CONSULTAR, QStringLiteral("NORTE"));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "SANEAMENTO NORTE");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "CONCESSIONARIA");
    EXPECT_EQ(t.CMBESPECIE->currentText(), "CONCESSIONARIA");
    EXPECT_TRUE(t.OPTISENTO->isChecked());
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "ESQUINA");
    EXPECT_FALSE(t.CMBINDICADORIE->isVisibleTo(&t));
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
    ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
    t.BTCancel->click();

    // A provider with a number right after an exempt one shows the number.
    mostrar(t, MANTER, QStringLiteral("SUL"));
    EXPECT_TRUE(t.OPTIE->isChecked());
    EXPECT_EQ(t.TXTIE->text(), IE_SP);
    t.BTCancel->click();

    // Maintenance: the exempt provider takes a number; a contact attached lists at once.
    mostrar(t, MANTER, QStringLiteral("NORTE"));
    EXPECT_FALSE(t.BTALTERAR->isHidden());
    EXPECT_FALSE(t.BtExcluir->isHidden());
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_FALSE(t.CMBCADASTRO->isEnabled());
    EXPECT_FALSE(t.TXTIE->isEnabled());
    t.OPTIE->click();
    EXPECT_TRUE(t.TXTIE->isEnabled());
    t.TXTIE->setText(IE_SP);
    escolher(t.CMBESPECIE, QStringLiteral("AUTARQUIA"));
    anexarContato(t, crs, QStringLiteral("BRUNO"), QStringLiteral("CONTATOS-PS PUBLICO"),
                  [](SIS_FRMCADASTRO_CONTATO &c) { EXPECT_EQ(c.LBLIDtRS, "17"); });
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
    t.TXTNOMECLIENTE->setText(QStringLiteral("SANEAMENTO NORTE II"));
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("OUTRO PONTO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna("RAZAO_SOCIAL", crs).toString(), "SANEAMENTO NORTE II");
    EXPECT_EQ(coluna("LOCAL_REFERENCIA", crs).toString(), "OUTRO PONTO");
    EXPECT_EQ(coluna("IE", crs).toString(), IE_SP);
    EXPECT_EQ(coluna("IDeRS", crs).toString(),
              valor("SELECT IDeRS FROM SIS_RS_PSPUBLICO_ESPECIE WHERE ESPECIE_RS = 'AUTARQUIA'").toString());
    EXPECT_EQ(coluna("IDtRS", crs).toInt(), 17);

    // The delete asks, then marks the row only.
    mostrar(t, MANTER, QStringLiteral("NORTE"));
    dlg->limpar();
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "E");
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->textos(), (QStringList{u"DESEJA REALMENTE EXCLUIR ESTE PS PUBLICO DO CADASTRO ?"_s,
                                          u"DESEJA REALMENTE EXCLUIR ESTE PS PUBLICO DO CADASTRO ?"_s}));
    EXPECT_EQ(coluna("SIT_REG", crs).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// No save stamps the provider's date of the last change; the include
// stamps its date and time of entry and its user.
TEST_P(PsPublico, SemDataDeAtualizacao) {
    auto &t = abrir();
    const qint64 crs = incluir(t, QStringLiteral("GAS NORTE"), QStringLiteral("GASN"), CNPJ_A);
    ASSERT_GT(crs, 0);
    EXPECT_TRUE(coluna("DT_ATUA", crs).isNull());
    EXPECT_TRUE(coluna("SPS", crs).isNull());
    // The computer's clock, not the session date.
    EXPECT_EQ(textoValor(coluna("DT_EM", crs)).left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_FALSE(coluna("HR_EM", crs).isNull());
    mostrar(t, MANTER, QStringLiteral("GASN"));
    EXPECT_EQ(t.LblDtAtualizacao->text(), "");
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("GAS DO NORTE"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna("FANTASIA", crs).toString(), "GAS DO NORTE");
    EXPECT_TRUE(coluna("DT_ATUA", crs).isNull());
}

// The list mode "INFORMAR", on a profile of the provider that takes it:
// every operation but the include lists the records, the criteria apply
// under the consult as under the maintenance, and alter and delete come
// with the maintenance only.
const PerfilCadastro &perfilInformar() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = perfilPsPublico();
        p.classeTela = QStringLiteral("SIS_FRMCADASTRO_PSPUBLICO_INFORMAR");
        p.nomeTela = QStringLiteral("CADASTRO PS PUBLICO INFORMAR");
        p.chamadorCep = p.nomeTela;
        listaInformar(p);
        return p;
    }();
    return p;
}
using TelaInformar = TelaMembroJuridico<perfilInformar>;

TEST_P(PsPublico, ListaInformar) {
    {
        auto &t = abrir();
        ASSERT_GT(incluir(t, QStringLiteral("AGUA NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
        ASSERT_GT(incluir(t, QStringLiteral("AGUA SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
        Global<SIS_FRMCADASTRO_PSPUBLICO>::descarregar();
        descarregarPendentes();
    }
    // An operation of the procedure that is neither consult nor maintenance lists too.
    const QString LISTAR = QStringLiteral("LRS17-LISTAR PS PUBLICO");
    sql("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (99073, 495, ?, 'E')", {LISTAR});
    auto &t = tela<TelaInformar>();
    t.show();
    for (const QString &op : {CONSULTAR, MANTER, LISTAR}) {
        SCOPED_TRACE(op.toStdString());
        escolherOperacao(t, op);
        ASSERT_EQ(t.LBLPROCESSO, "INFORMAR");
        EXPECT_TRUE(t.GRIDDADOS->isVisible());
        EXPECT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
        EXPECT_FALSE(t.BTCancel->isHidden());
        EXPECT_TRUE(t.TABGERAL->isHidden());
        // The name criterion applies: one row of the two.
        escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SUL"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "AGUA SUL");
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "AGUA SUL");
        EXPECT_EQ(t.BTALTERAR->isHidden(), op != MANTER);
        EXPECT_EQ(t.BtExcluir->isHidden(), op != MANTER);
        t.BTCancel->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    }
    escolherOperacao(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    Global<TelaInformar>::descarregar();
    descarregarPendentes();
}

// Without the list mode, the provider's consult and repair keep their own
// modes, and its criteria apply under them only.
TEST_P(PsPublico, SemListaInformarConsultaEReparo) {
    auto &t = abrir();
    escolherOperacao(t, CONSULTAR);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    escolherOperacao(t, MANTER);
    EXPECT_EQ(t.LBLPROCESSO, "REPARAR");
}

// The include stamps the computer's date as the entry date only; no save writes a status.
TEST_P(PsPublico, CarimbosDaGravacao) {
    conferirCarimbos(perfilPsPublico(), registroEmpresa(perfilPsPublico(), QStringLiteral("AGUA LIMPA SA"), CNPJ_A),
                     {"pspublico", true, true, false, false, false, false});
}

// The CNPJ and IE labels keep their design captions in every mode.
TEST_P(PsPublico, LegendasDosDocumentos) {
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ");
    EXPECT_EQ(t.LBLMRGIE->text(), "IE");
    t.BTCancel->click();
    sql("INSERT INTO SIS_RS_PSPUBLICO (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, CLASSE, SIT_REG) "
        "VALUES (17, 1, 'LEGENDA', 'LEGENDA', ?, 'ISENTO', 'J', 'E')",
        {CNPJ_B});
    mostrar(t, MANTER, QStringLiteral("LEGENDA"));
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ");
    EXPECT_EQ(t.LBLMRGIE->text(), "IE");
    EXPECT_FALSE(t.LBLMRGIE->isHidden());
    // The CNPJ label's tool tip names the company's document alone.
    EXPECT_EQ(t.LBLMCPFCNPJ->toolTip(), "CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA");
}

// An update leaves the branch name another program stored, which this
// register never writes.
TEST_P(PsPublico, AlteracaoDeixaONomeDeFilial) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_PSPUBLICO (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CNPJ, IDcep, NUMERO, CCE, IE, "
        "TELEFONE, FAX, SIT_REG) VALUES (17, 1, 'ANTIGA', 'ANTIGA', 'FILIAL X', ?, 9001, '10', 1, 'ISENTO', '____-____', "
        "'____-____', 'E')",
        {CNPJ_B});
    const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM SIS_RS_PSPUBLICO")).toLongLong();
    mostrar(t, MANTER, QStringLiteral("ANTIGA"));
    renomearEmAlteracao(t, crs);
    if (HasFatalFailure()) return;
    EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "FILIAL X");
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
TEST_P(PsPublico, MenuLegendasEAjuda) {
    conferirAparencia({"ps publico", [this]() -> TelaEntidade & { return abrir(); }, fecharTela<SIS_FRMCADASTRO_PSPUBLICO>,
                       {QStringLiteral("CADASTRO CEP")}, QStringLiteral("Contatos"), abasMaiusculas(), 5, "S-0495-00100"});
}

// A provider saved with the phone box blank holds its blank mask, which the
// search grid shows as stored.
TEST_P(PsPublico, FoneEmBrancoNaGradeComoGravado) {
    auto &t = abrir();
    sql("INSERT INTO SIS_RS_PSPUBLICO (RAZAO_SOCIAL, FANTASIA, TELEFONE, IDtRS, SIT_REG) "
        "VALUES ('SEM FONE', 'SEMFONE', '____-____', 17, 'E')");
    escolherOperacao(t, CONSULTAR);
    escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEMFONE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "____-____");
}

// Enter in the CNPJ goes to the IE box while "I.ESTADUAL" is chosen; the IE
// box has no key rule of its own, so Enter there leaves the focus in it.
TEST_P(PsPublico, EnterNoCnpjENaInscricao) {
    auto &t = abrir();
    escolherOperacao(t, INCLUIR);
    t.OPTIE->click();
    ASSERT_TRUE(t.TXTIE->isEnabled());
    t.MSKCNPJ->setFocus();
    QTest::keyClick(t.MSKCNPJ, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    QTest::keyClick(t.TXTIE, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
}

// The display writes the species' name into the register combo beside
// "CADASTRO" too, and keeps the member's entity type in LBLIDtRS whatever
// the row holds.
TEST_P(PsPublico, ExibicaoEspecieNoCadastroETipoDoMembro) {
    auto &t = abrir();
    const qint64 crs = incluir(t, QStringLiteral("AGUA ESPECIE"), QStringLiteral("AGUAESP"), CNPJ_A);
    ASSERT_GT(crs, 0);
    sql("UPDATE SIS_RS_PSPUBLICO SET IDtRS = NULL WHERE CRS = ?", {crs});
    mostrar(t, CONSULTAR, QStringLiteral("AGUAESP"));
    EXPECT_EQ(t.CMBESPECIE->currentText(), "CONCESSIONARIA");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "CONCESSIONARIA");
    EXPECT_EQ(t.LBLIDtRS, "17");
    t.BTCancel->click();
    // A provider saved with no species shows an empty kind combo; altered,
    // it saves all the same and keeps its kind.
    sql("UPDATE SIS_RS_PSPUBLICO SET IDeRS = NULL, IDtRS = 17 WHERE CRS = ?", {crs});
    mostrar(t, MANTER, QStringLiteral("AGUAESP"));
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "");
    EXPECT_EQ(t.CMBESPECIE->currentText(), "");
    renomearEmAlteracao(t, crs);
    EXPECT_EQ(coluna("IDcRS", crs).toInt(), 1);
    EXPECT_TRUE(coluna("IDeRS", crs).isNull());
}

// The window keeps 12000 by 9000 twips in every mode.
TEST_P(PsPublico, TamanhoEmCadaModo) { conferirTamanhoEmCadaModo(abrir(), INCLUIR, CONSULTAR, MANTER); }

// The entity type and the register kind hold the member's own from the
// load on, also after an include is cancelled.
TEST_P(PsPublico, IdentidadeDaCarga) {
    auto &t = abrir();
    EXPECT_EQ(t.LBLIDtRS, "17");
    EXPECT_EQ(t.LBLIDcRS, "1");
    escolherOperacao(t, INCLUIR);
    t.BTCancel->click();
    EXPECT_EQ(t.LBLIDtRS, "17");
    EXPECT_EQ(t.LBLIDcRS, "1");
}

KORV_NOS_DOIS_MOTORES(PsPublico);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(PsPublico, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    verificarRegrasCaixas(abrir(), *dlg, R{nullptr, "1A,.2", "1A,.2", nullptr, false, std::nullopt, true}, "pspublico");
}
