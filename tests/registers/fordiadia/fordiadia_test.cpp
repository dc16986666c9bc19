// The everyday supplier register driven offscreen: an include straight
// after opening the screen with the address its postal code found, the
// search and display of the record, its alteration and delete.
#include "core/alteracao.h"
#include "../common/cep_nacional_teste.h"
#include "registers/common/fixture_entidade.h"
#include "registers/fordiadia/fordiadia.h"
#include "registers/fordiadia/ligar.h"
#include "registers/renda_ganho/ligar.h"
#include "registers/renda_ganho/renda_ganho.h"

#include "ui/kit.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// Both twins are wired in every case of this program, so each engine's
// database has the catalogue rows of both, whichever case makes it first.
void ligarAmbos() {
    ligarForDiaDia();
    ligarRendaGanho();
}

// The twins' screens: what both searches share.
template <class T>
class DiaDiaTeste : public MembroTeste<T> {
protected:
    using MembroTeste<T>::MembroTeste;
    // "FAX" is not among the criteria, but typed into the criterion's box it
    // compares the number in the phone box with each record's fax.
    void conferirPesquisaPeloFax(const QString &consulta) {
        T &t = this->abrir();
        const QString tabela = t.perfil().tabela;
        const QString incluir = QStringLiteral("INSERT INTO %1 (RAZAO_SOCIAL, TELEFONE, FAX, IDtRS, IDcRS, SIT_REG) "
                                               "VALUES (?, '3030-4040', ?, ?, 1, 'E')").arg(tabela);
        this->sql(incluir, {QStringLiteral("COM O FAX"), QStringLiteral("7070-8080"), t.perfil().idtRS});
        this->sql(incluir, {QStringLiteral("OUTRO FAX"), QStringLiteral("1111-2222"), t.perfil().idtRS});
        const QString comFax =
            this->valor(QStringLiteral("SELECT CRS FROM %1 WHERE RAZAO_SOCIAL = 'COM O FAX'").arg(tabela)).toString();
        this->operacao(t, consulta);
        auto *p = t.pesquisa;
        this->escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
        this->escolher(p->CMBSELPESQUISA, QStringLiteral("FONE"));
        p->MSKFONE_PESQUISA->setMaskText(QStringLiteral("7070-8080"));
        QTest::keyClick(p->MSKFONE_PESQUISA, Qt::Key_Return);
        p->CMBSELPESQUISA->setEditText(QStringLiteral("FAX"));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), comFax);
        // Under "FONE" the same number is no record's phone.
        this->escolher(p->CMBSELPESQUISA, QStringLiteral("FONE"));
        p->MSKFONE_PESQUISA->setMaskText(QStringLiteral("7070-8080"));
        this->dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(this->dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    }
    // The twins' postal-code entry, one routine on both screens, under the
    // include `incluir`: the keys the box takes, a code found (the context
    // it records, the labels it fills), a large user's complement, a code
    // nowhere to be found, and the national import and the city's pick list.
    void conferirEntradaDoCep(const QString &incluir, const char *membro) {
        T &t = this->abrir();
        this->operacao(t, incluir);
        BlocoEndereco *e = t.endPrincipal;
        MaskEdBox *m = e->MSKCEP;
        t.TABGERAL->setTab(1);
        m->setFocus();
        m->setCursorPosition(0);
        QTest::keyClicks(m, QStringLiteral("a,.0131"));
        QTest::keyClick(m, Qt::Key_Backspace);
        EXPECT_EQ(m->Text(), u"013__-___"_s);
        MODO_TELA_SALVO.clear();
        TELA_CHAMADORA.clear();
        this->cep(e, QStringLiteral("01310-100"));
        EXPECT_EQ(MODO_TELA_SALVO, "INCLUIR");
        EXPECT_EQ(TELA_CHAMADORA, "CADASTRO FOR DIA DIA");
        EXPECT_EQ(t.LBLBUSCACEP, "CEP");
        EXPECT_EQ(t.LBLCEP, "01310-100");
        EXPECT_EQ(e->LBLIDcep, "9001");
        const QStringList rotulos{e->LBLPAIS->text(),   e->LBLCPAIS,           e->LBLUF->text(),
                                  e->LBLESTADO->text(), e->LBLCIDADE->text(),  e->LBLCMUN,
                                  e->LBLBAIRRO->text(), e->LBLREGIAOCIDADE->text(), e->LBLCLG,
                                  e->LBLENDERECO->text(), e->LBLTIPOCEP};
        EXPECT_EQ(rotulos, (QStringList{"BRASIL", "1058", "SP", "ESTADO ALFA", "CIDADE ALFA", "9100001", "BELA VISTA",
                                        "CENTRO EXPANDIDO", "2", "AVENIDA PAULISTA", "1"}));
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        EXPECT_TRUE(e->TXTCOMPLEMENTO->isHidden());
        EXPECT_FALSE(e->FRA_CAD->isHidden());
        EXPECT_TRUE(e->FRA_AJUDA->isHidden());
        // A large user's entry brings its complement kind and text.
        this->sql("INSERT INTO ZTR_CEP_GDUSER (IDCEP, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES (9002, '5', 'SALA 3', 2, 'E')");
        this->cep(e, QStringLiteral("20040-002"));
        EXPECT_EQ(e->CMBCOMPLEMENTO->currentText(), "APTO");
        EXPECT_EQ(e->LBLCCE, "2");
        EXPECT_FALSE(e->TXTCOMPLEMENTO->isHidden());
        EXPECT_EQ(e->TXTCOMPLEMENTO->text(), "SALA 3");
        // An empty box finds nothing: the message, no id, the labels as they were.
        this->dlg->limpar();
        this->cep(e, m->textoVazio());
        EXPECT_TRUE(e->LBLIDcep.isEmpty());
        EXPECT_EQ(this->dlg->textos().size(), 1);
        EXPECT_EQ(e->LBLCIDADE->text(), "CIDADE BETA");
        // A code the table lacks comes from the national database; a
        // city-wide one opens the city's pick list, which hears the screen's
        // display name and hands nothing back.
        conferirCepBaseNacional(t, *this->dlg, true, membro);
        QString chamadora;
        registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [&] { chamadora = TELA_CHAMADORA; });
        this->cep(e, QStringLiteral("01399-000"));
        EXPECT_EQ(chamadora, "CADASTRO FOR DIA DIA");
        EXPECT_EQ(e->LBLIDcep, "9004");
        registrarTela(QStringLiteral("SIS_SUBFRMCEP"), [] {});
    }
};

// The everyday supplier.
class ForDiaDia : public DiaDiaTeste<SIS_FRMCADASTRO_FORDIADIA> {
protected:
    ForDiaDia() : DiaDiaTeste(ligarAmbos, "SIS_RS_FORDIADIA") {}
    void preencher(Tela &t, const QString &nome) {
        operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(10));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("900"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("4040-5050"));
    }
};

// The address page holds the postal-code frame alone: no boxes to type an
// address into. The address the postal code found is kept with the record
// (the row has no postal-code id to find it again by): its street name and
// street kind, neighbourhood and city, beside the country and complement kind.
TEST_P(ForDiaDia, InclusaoLogoAoAbrirComOEnderecoDoCep) {
    TELA_PRONTA = QStringLiteral("SIM");
    auto &t = abrir();
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE FORNECEDOR DIA & DIA");
    EXPECT_EQ(t.LBLFORMULARIO, "CADASTRO FOR DIA DIA");
    EXPECT_EQ(kit::legendaDe(t.TXTFANTASIA)->text(), "NOME FANTASIA - 40 caracteres");
    for (const char *caixa : {"TXTENDERECO", "TXTBAIRRO", "TXTCIDADE", "TXTZIPCODE"})
        EXPECT_EQ(t.findChild<QLineEdit *>(QLatin1String(caixa)), nullptr) << caixa;
    EXPECT_EQ(t.findChild<QWidget *>(QStringLiteral("FRAENDERECO_TEXTO")), nullptr);
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    // The include opens the address on its boxes, not on the help text.
    EXPECT_FALSE(t.endPrincipal->FRA_CAD->isHidden());
    EXPECT_TRUE(t.endPrincipal->FRA_AJUDA->isHidden());
    // The kind is the plain one, set by the include's layout: an include
    // needs no record shown first, and the screen offers no other.
    EXPECT_EQ(t.LBLIDcRS, "1");
    EXPECT_EQ(t.LBLIDtRS, "27");
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), "AVENIDA PAULISTA");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
    CADASTRO_FORNECEDOR_ATUAL.clear();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO FORDIADIA");
    // What no field gives goes in empty: no species, label, field of
    // activity, activity or birthday, and no kind of supply ('N').
    conferirLinha(crs, {{"IDtRS", 27}, {"IDcRS", 1}, {"IDeRS", QVariant()}, {"CMZ", 0}, {"SPS", 833}, {"cPAIS", 1058},
                        // The street kind is written by neither statement.
                        {"ENDERECO", "PAULISTA"}, {"CLG", QVariant()}, {"BAIRRO", "BELA VISTA"}, {"CIDADE", "CIDADE ALFA"},
                        {"NUMERO", "900"}, {"CCE", 1}, {"ETIQUETA", QVariant()}, {"TF_S", "N"}, {"TF_P", "N"},
                        {"TF_C", "N"}, {"cATUA", QVariant()}, {"cATCOM", QVariant()}, {"DT_NIVER", QVariant()},
                        {"LOCAL_REFERENCIA", QVariant()}, {"NOME_FILIAL", QVariant()}, {"CLASSE", QVariant()},
                        // The fax box left blank is stored as it shows, its mask included.
                        {"TELEFONE", "4040-5050"}, {"FAX", u"____-____"_s}});
}

// The information page is one frame, "OUTROS": the main contact's frame
// and the three dates in it, with no inner tabs to pick between.
TEST_P(ForDiaDia, InformacoesNumQuadroSo) {
    auto &t = abrir();
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    EXPECT_EQ(t.FRAOUTROS->title(), "OUTROS");
    EXPECT_TRUE(t.FRAOUTROS->isAncestorOf(t.FRACONTATOS_PRINCIPAL));
    for (QWidget *w : std::initializer_list<QWidget *>{t.LblDtCadastro, t.LblDtAtualizacao, t.LBLDTULTIMOCONTATO})
        EXPECT_TRUE(t.FRAOUTROS->isAncestorOf(w)) << w->objectName().toStdString();
    EXPECT_EQ(t.TABINFO->Tabs(), 1);
    t.TABGERAL->setTab(2);
    EXPECT_TRUE(t.FRAOUTROS->isVisible());
    EXPECT_TRUE(t.FRACONTATOS_PRINCIPAL->isVisible());
}

// A row whose address another program typed: shown in the address labels,
// its street after the kind its street-kind code names; an alteration that
// finds no new postal code keeps it, one that finds one stores that address.
TEST_P(ForDiaDia, EnderecoDaLinhaNaExibicaoENaAlteracao) {
    auto &t = abrir();
    // It holds what this screen has no field for: a head office's kind and
    // key, a species, a label, a field of activity and an activity, a kind of
    // supply, a birthday and a reference.
    sql("INSERT INTO SIS_RS_FORDIADIA (RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CMZ, IDeRS, ETIQUETA, cATUA, cATCOM, TF_S, "
        "TF_P, TF_C, DT_NIVER, LOCAL_REFERENCIA, cPAIS, CLG, ENDERECO, BAIRRO, CIDADE, NUMERO, CCE, SIT_REG) VALUES "
        "('QUITANDA', 'QUITANDA', 27, 3, 55, 2, 'QUITA', 1, 10, 'S', 'N', 'S', '2003-02-01', 'PORTAO AZUL', 1058, 1, "
        "'DAS FLORES', 'JARDIM', 'OUTRA CIDADE', '10', 1, 'E')");
    const qint64 crs = valor("SELECT MAX(CRS) FROM SIS_RS_FORDIADIA").toLongLong();
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "QUITANDA");
    ASSERT_EQ(t.LBLCRS, QString::number(crs));
    BlocoEndereco *e = t.endPrincipal;
    EXPECT_EQ(e->LBLENDERECO->text(), "RUA DAS FLORES");
    EXPECT_EQ(e->LBLCLG, "1");
    EXPECT_EQ(e->LBLBAIRRO->text(), "JARDIM");
    EXPECT_EQ(e->LBLCIDADE->text(), "OUTRA CIDADE");
    EXPECT_EQ(e->LBLPAIS->text(), "BRASIL");
    // Nothing of them shows: no frame of the activity comes up for it.
    for (QWidget *w : t.findChildren<QWidget *>())
        if (w->objectName().startsWith(QLatin1String("FRAATIV")) || w->objectName() == QLatin1String("CMBATUACAO"))
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("QUITANDA NOVA"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"FANTASIA", "QUITANDA NOVA"}, {"ENDERECO", "DAS FLORES"}, {"CLG", 1}, {"BAIRRO", "JARDIM"},
                        {"CIDADE", "OUTRA CIDADE"}, {"IDcRS", 3}, {"CMZ", 55}, {"IDeRS", 2}, {"ETIQUETA", "QUITA"},
                        {"cATUA", 1}, {"cATCOM", 10}, {"TF_S", "S"}, {"TF_P", "N"}, {"TF_C", "S"},
                        {"DT_NIVER", "2003-02-01"}, {"LOCAL_REFERENCIA", "PORTAO AZUL"}});
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "QUITANDA");
    t.BTALTERAR->click();
    cep(e, QStringLiteral("20040-002"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"ENDERECO", "PRIMEIRO DE MARCO"}, {"CLG", 1}, {"BAIRRO", "CENTRO"}, {"CIDADE", "CIDADE BETA"},
                        {"NUMERO", "10"}});
}

TEST_P(ForDiaDia, PesquisaExibicaoAlteracaoEExclusao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("PADARIA BOM PAO"));
    cep(t.endPrincipal, QStringLiteral("20040-002"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("4141-5151"));
    const qint64 b = salvar(t);
    ASSERT_GT(b, a);
    // The label no field gives, and the street kind the save does not write,
    // stored by another program: the search still finds it.
    sql("UPDATE SIS_RS_FORDIADIA SET ETIQUETA = 'PADAR', CLG = 1 WHERE CRS = ?", {b});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (27, ?, 1, '11', '5555-0002', 'E')", {b});
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (4, ?, 1, '11', '5555-0003', 'E')", {b});
    operacao(t, u"CRS02-CONSULTAR FORDIADIA"_s);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    const QString sa = QString::number(a), sb = QString::number(b);
    conferirPesquisas(t, {
        {"etiqueta", [&] { escolher(t.pesquisa->CMBPESQUISARPOR, "ETIQUETA"); t.pesquisa->TXTPESQUISA->setText("PADAR");
                           QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); }, {sb}},
        {"fone", [&] { criterioOutros(t, "FONE"); t.pesquisa->MSKFONE_PESQUISA->setMaskText("4040-5050"); t.BTPESQUISAR_Click(); }, {sa}},
        {"rua", [&] { criterioOutros(t, u"ENDEREÇO_RUA"_s); t.pesquisa->TXTOPCAO->setText("PAULISTA"); t.BTPESQUISAR_Click(); }, {sa}},
        {"codigo", [&] { criterioOutros(t, "CODIGO"); t.pesquisa->TXTOPCAO->setText(sa); t.BTPESQUISAR_Click(); }, {sa}},
    });
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 12);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "FORDIADIA");
    // The record shown: its address and country, its own lists under its type.
    t.BTCancel->click();
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "PADARIA");
    ASSERT_EQ(t.LBLCRS, sb);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE BETA");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE BETA");
    EXPECT_EQ(t.endPrincipal->LBLBAIRRO->text(), "CENTRO");
    EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), "RUA PRIMEIRO DE MARCO");
    // Shown, the record's data and contact are locked; the address page
    // stays as it was.
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_FALSE(t.FRACONTATOS_PRINCIPAL->isEnabled());
    EXPECT_TRUE(t.endPrincipal->isEnabled());
    EXPECT_EQ(t.endPrincipal->LBLPAIS->text(), "BRASIL");
    EXPECT_EQ(t.endPrincipal->LBLCPAIS, "1058");
    EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "900");
    EXPECT_EQ(t.MSKTELEFONE->Text(), "4141-5151");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0002");
    // The channels list ends in a fifth column with no title and nothing in it.
    EXPECT_EQ(t.listas->GRIDCOM->Cols(), 5);
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(0, 4), "");
    // Altered: the new values, the stamps and the address kept.
    t.BTALTERAR->click();
    t.TXTFANTASIA->setText(QStringLiteral("PADARIA DO BAIRRO NOVO"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(b, {{"FANTASIA", "PADARIA DO BAIRRO NOVO"}, {"ETIQUETA", "PADAR"}, {"TF_S", "N"}, {"CIDADE", "CIDADE BETA"},
                      {"cPAIS", 1058}, {"IDtRS", 27}, {"SPS", 833}, {"DT_EM", "2026-12-17"}, {"CUS", 7}});
    // Deleted.
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "PADARIA");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE FORDIADIA DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", b).toString(), "X");
    EXPECT_EQ(coluna("SIT_REG", a).toString(), "E");
}

// The record shown before leaves its key to no include, nor the address its
// postal code showed, the country's code with its name, which the start
// leaves; an alteration of a row another station deleted meanwhile writes
// nothing and says so.
TEST_P(ForDiaDia, RegistroAnteriorNaoPassaAoSeguinteEExcluidoNaoSeGrava) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    const qint64 a = salvar(t);
    ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "MERCADINHO");
    ASSERT_EQ(t.LBLCRS, QString::number(a));
    t.BTCancel->click();
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    EXPECT_TRUE(t.LBLCRS.isEmpty());
    EXPECT_EQ(t.endPrincipal->LBLPAIS->text(), "");
    EXPECT_EQ(t.endPrincipal->LBLCPAIS, "");
    EXPECT_TRUE(t.endPrincipal->LBLIDcep.isEmpty());
    // Another station deletes the row while this one alters it.
    selecionar(t, u"ERS02-MANUTENÇÃO FORDIADIA"_s, "MERCADINHO");
    t.BTALTERAR->click();
    sql("UPDATE SIS_RS_FORDIADIA SET SIT_REG = 'X' WHERE CRS = ?", {a});
    t.TXTFANTASIA->setText(QStringLiteral("OUTRO NOME"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(coluna("FANTASIA", a).toString(), "MERCADINHO");
    EXPECT_TRUE(dlg->textos().join(QLatin1Char('|')).contains(MENSAGEM_REGISTRO_ALTERADO))
        << dlg->textos().join(QLatin1Char('|')).toStdString();
}

// The installation's catalogue words the operations as it likes: the
// maintenance is told by its process number, which narrows the search and
// offers the alteration and the delete of the record found.
TEST_P(ForDiaDia, ManutencaoPeloNumeroDoProcesso) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'ERS02-MANUT. DIA A DIA' WHERE PSE = 967");
    auto &t = abrir();
    preencher(t, QStringLiteral("MERCADINHO DA ESQUINA"));
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    preencher(t, QStringLiteral("PADARIA BOM PAO"));
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, u"ERS02-MANUT. DIA A DIA"_s, "PADARIA");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
}

// The supplier registers' view process (1318) saves as an include: a new
// row, through the include's checks, with the new record's status.
TEST_P(ForDiaDia, ProcessoDeVisualizacaoInclui) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MERCADINHO DA VISTA"));
    t.LBLPSE = QStringLiteral("1318");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"RAZAO_SOCIAL", "MERCADINHO DA VISTA"}, {"SPS", 833}, {"SIT_REG", "E"}});
    preencher(t, QString());
    t.LBLPSE = QStringLiteral("1318");
    dlg->limpar();
    EXPECT_EQ(salvar(t), 0);
    EXPECT_FALSE(dlg->textos().isEmpty());
}

// Neither twin has a popup menu: a right click on the screen does nothing.
template <class T>
void semMenu(T &t) {
    EXPECT_TRUE(t.menu->actions().isEmpty());
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(t.menu->isVisible());
}
TEST_P(ForDiaDia, CliqueDireitoNaoAbreMenu) { semMenu(abrir()); }
// A street code shown after a complement kind was picked shows none, with
// the code of "S/COMPLEMENTO": the kind kept would have the save ask for the
// complement in the box the display hid.
TEST_P(ForDiaDia, CepSemComplementoTomaOSeuCodigo) {
    auto &t = abrir();
    operacao(t, u"IRS02-CADASTRAR FORDIADIA"_s);
    conferirCepSemComplemento(t, "fordiadia");
}
TEST_P(ForDiaDia, AjudaComOContextoDaCarga) { conferirAjudaComContextoDaCarga("S554065"); }

// The twins' routines, failing each by itself, go to the error report under
// one location code and recorded name on both screens; only the writer's
// name differs.
struct RotinaGemea {
    const char *rotina, *local, *nome = nullptr;
};
const RotinaGemea ROTINAS_GEMEAS[] = {
    {"Form_Load", "S554000"}, {"IDENTIFICAR_FORMULARIO", "S554001"}, {"LIMPAR_CAMPOS", "S554002"},
    {"BtAlterar_Click", "S554003"}, {"BTCancel_Click", "S554004"}, {"btexcluir_Click", "S554008", "BtExcluir_Click"},
    {"BTPESQUISAR_Click", "S554009"}, {"BTSAIR_Click", "S554016"}, {"CONSISTE", "S554017"},
    {"BTSALVAR_Click", "S554018"}, {"CMBCOMPLEMENTO_Click", "S554019"}, {"CMBCOMPLEMENTO_KeyPress", "S554020"},
    {"CMBOPCAO_KeyPress", "S554024"}, {"CMBPESQUISA_Click", "S554025"}, {"CMBSEL_Click", "S554026"},
    {"CMBSEL_KeyPress", "S554027"}, {"CMBSELPESQUISA_Click", "S554028"}, {"GRIDDADOS_Click", "S554029"},
    {"LBLMNOMECLIENTE_Click", "S554030", "LBLMNOMEPRODUTO_Click"}, {"MOSTRAR_OBJETOS", "S554031"},
    {"INICIAR_TELA", "S554032"}, {"Form_Unload", "S554033"}, {"CmbOpcao_Click", "S554034"},
    {"OPTFIM_Click", "S554035"}, {"OPTQQPARTE_Click", "S554036"}, {"OPTCOMECA_Click", "S554037"},
    {"LBLLIMPARPESQUISA_Click", "S554038"}, {"TXTFANTASIA_KeyPress", "S554042"},
    {"TXTFANTASIA_LostFocus", "S554043"}, {"MOSTRAR_BOTOES", "S554044"},
    {"AJUSTAR_GRIDSELRAZAO", "S554045", "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", "S554046", "CARREGAR_GRIDDADOS"},
    {"TXTNOMECLIENTE_KeyPress", "S554047"}, {"TXTPESQUISA_Change", "S554048"}, {"TXTPESQUISA_KeyPress", "S554049"},
    {"CARREGAR_COMBO", "S554050"}, {"MSKFONE_PESQUISA_KeyPress", "S554059"}, {"TXTOPCAO_KeyPress", "S554060"},
    {"MOSTRAR_DADOS", "S554062"}, {"MOSTRAR_STATUS_CLIENTE", "S554064"}, {"BTAJUDA_Click", "S554065"},
    {"AJUSTAR_GRIDFONE", "S554052"}, {"CARREGAR_GRIDFONE", "S554053"}, {"AJUSTAR_GRIDCOM", "S554054"},
    {"CARREGAR_GRIDCOM", "S554055"}, {"AJUSTAR_GRIDCONTATO", "S554057"},
    {"CARREGAR_GRIDCONTATO", "S554058", "CARREGA_GRIDCONTATO"},
    // Taken from other screens, codes included.
    {"MSKCEP_KeyPress", "S525047"}, {"MOSTRAR_CEP", "S188036"},
};

template <class T>
void conferirRotinas(T &t, const char *gravar) {
    std::vector<RotinaGemea> rotinas(std::begin(ROTINAS_GEMEAS), std::end(ROTINAS_GEMEAS));
    rotinas.push_back({"GRAVAR", "S554056", gravar});
    for (const RotinaGemea &r : rotinas) {
        SCOPED_TRACE(r.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(r.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromLatin1(r.nome ? r.nome : r.rotina));
    }
}

TEST_P(ForDiaDia, FalhaRegistraOLocalEONomeDeCadaRotina) { conferirRotinas(abrir(), "GRAVAR_SIS_RS_FORDIADIA"); }

class RendaGanhoRotinas : public DiaDiaTeste<SIS_FRMCADASTRO_RENDA_GANHO> {
protected:
    RendaGanhoRotinas() : DiaDiaTeste(ligarAmbos, "SIS_RS_RENDA_GANHO") {}
};

TEST_P(RendaGanhoRotinas, CliqueDireitoNaoAbreMenu) { semMenu(abrir()); }

TEST_P(RendaGanhoRotinas, FalhaRegistraOLocalEONomeDeCadaRotina) {
    conferirRotinas(abrir(), "GRAVAR_SIS_RS_RENDA_GANHO");
}

// A row saved with the phone box left blank holds the box's blank mask: the
// search list shows it as stored.
const char *const SEM_FONE = "INSERT INTO %1 (RAZAO_SOCIAL, ETIQUETA, TELEFONE, IDtRS, IDcRS, SIT_REG) "
                             "VALUES ('SEM FONE', 'SEMFO', '____-____', ?, 1, 'E')";

template <class Tela>
void conferirFoneEmBrancoNaLista(Tela &t) {
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEM FONE"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "TELEFONE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"____-____"_s);
}

TEST_P(ForDiaDia, FoneEmBrancoNaListaComoGravado) {
    auto &t = abrir();
    sql(QString::fromLatin1(SEM_FONE).arg(QLatin1String("SIS_RS_FORDIADIA")), {27});
    operacao(t, u"CRS02-CONSULTAR FORDIADIA"_s);
    escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("RAZAO SOCIAL"));
    conferirFoneEmBrancoNaLista(t);
}

TEST_P(ForDiaDia, EntradaDoCep) { conferirEntradaDoCep(u"IRS02-CADASTRAR FORDIADIA"_s, "fordiadia"); }
TEST_P(RendaGanhoRotinas, EntradaDoCep) { conferirEntradaDoCep(u"IRS02-CADASTRAR RENDA GANHO"_s, "renda_ganho"); }

TEST_P(ForDiaDia, PesquisaPeloFaxDigitado) { conferirPesquisaPeloFax(u"CRS02-CONSULTAR FORDIADIA"_s); }
TEST_P(RendaGanhoRotinas, PesquisaPeloFaxDigitado) { conferirPesquisaPeloFax(u"CRS02-CONSULTAR RENDA GANHO"_s); }


KORV_NOS_DOIS_MOTORES(ForDiaDia);
KORV_NOS_DOIS_MOTORES(RendaGanhoRotinas);

}  // namespace
