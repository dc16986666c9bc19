#include "registers/common/subcadastro_filho.h"

#include "apoio_teste.h"
#include "core/alteracao.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/registro_telas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

using namespace korv;
using namespace korv::teste;

namespace {

class Telefones : public BancoTeste {
protected:
    void TearDown() override {
        descarregarPendentes();
        BancoTeste::TearDown();
    }
    // Chooses a list item as the user does (a text put in from code alone
    // is not a choice).
    static void escolher(QComboBox *cb, const QString &texto, const std::function<void()> &clique) {
        cb->setCurrentIndex(cb->findText(texto));
        ASSERT_GE(cb->currentIndex(), 0) << texto.toStdString();
        clique();
    }
};

TEST_P(Telefones, IncluiAlteraEExcluiTelefonesDeUmaEntidade) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    const auto dono = DonoSubcadastro::entidade("4", "501", "ACME LTDA");

    // Include an 8-digit phone; letters typed into the number are dropped.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_EQ(t.LBLSELECAO, "IRS96-CADASTRAR IDFONE");
        // An empty list keeps its title row and key column fixed.
        EXPECT_EQ(t.GRID->FixedRows(), 1);
        EXPECT_EQ(t.GRID->FixedCols(), 1);
        EXPECT_TRUE(t.OPT8->isChecked());
        escolher(t.CMBTIPO, "COMERCIAL", [&] { t.CMBTIPO_Click(); });
        escolher(t.CMBOPERADORA, "VIVO", [&] { t.CMBOPERADORA_Click(); });
        t.TXTDDD->setText("011");
        t.MSKFONE->setCursorPosition(0);
        QTest::keyClicks(t.MSKFONE, "33a2.2,1100");
        t.TXTOBSERVACAO->setPlainText("ramal 12");
        EXPECT_EQ(t.MSKFONE->Text(), "3322.1100");
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"IRS96-CADASTRAR IDFONE"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADASTRO_IDFONE>::existe());
    EXPECT_EQ(fornecedor.fones, 1);
    ASSERT_EQ(contar("SIS_RS_IDFONE", "CRS = 501 AND IDtRS = 4 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(valor("SELECT FONE FROM SIS_RS_IDFONE WHERE CRS = 501").toString(), "3322.1100");
    EXPECT_EQ(valor("SELECT TDIGIT FROM SIS_RS_IDFONE WHERE CRS = 501").toString(), "8");
    EXPECT_EQ(valor("SELECT cIDFONE FROM SIS_RS_IDFONE WHERE CRS = 501").toInt(), 1);
    EXPECT_EQ(valor("SELECT cIDFoneop FROM SIS_RS_IDFONE WHERE CRS = 501").toInt(), 1);
    // A phone of another entity of the same number does not show in this list.
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, FONE, SIT_REG) VALUES (501, 1, '9999.9999', 'E')");

    // Alter: every edited field is stored; the observation and the digit
    // count keep their stored values, even when the number changes kind;
    // kind and carrier come back from the display.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        ASSERT_EQ(t.GRID->Rows(), 2);
        EXPECT_EQ(t.GRID->FixedRows(), 1);
        EXPECT_EQ(t.GRID->FixedCols(), 1);
        EXPECT_EQ(t.GRID->TextMatrix(0, 5), u"OBSERVAÇÃO"_s);
        EXPECT_EQ(t.GRID->TextMatrix(1, 1), "COMERCIAL");
        EXPECT_EQ(t.GRID->TextMatrix(1, 2), "VIVO");
        EXPECT_EQ(t.GRID->TextMatrix(1, 4), "3322.1100");
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.FRADADOS->isEnabled());
        EXPECT_EQ(t.MSKFONE->Text(), "3322.1100");
        t.BTALTERAR_Click();
        EXPECT_EQ(t.LBLPROCESSO, "REPARO");
        t.TXTDDD->setText("021");
        t.OPT9->setChecked(true);
        t.OPT9_Click();
        t.MSKCELULAR->setMaskText("9.8765.4321");
        t.BtSalvar_Click();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"ERS96-MANUTENÇÃO IDFONE"_s, "ALTERAR");
    descarregarPendentes();
    EXPECT_EQ(fornecedor.fones, 2);
    const QString onde = "CRS = 501 AND IDtRS = 4";
    EXPECT_EQ(valor("SELECT FONE FROM SIS_RS_IDFONE WHERE " + onde).toString(), "9.8765.4321");
    EXPECT_EQ(valor("SELECT DDD FROM SIS_RS_IDFONE WHERE " + onde).toString(), "021");
    EXPECT_EQ(valor("SELECT TDIGIT FROM SIS_RS_IDFONE WHERE " + onde).toString(), "8");
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM SIS_RS_IDFONE WHERE " + onde).toString(), "ramal 12");
    EXPECT_EQ(valor("SELECT cIDFONE FROM SIS_RS_IDFONE WHERE " + onde).toInt(), 1);
    EXPECT_EQ(valor("SELECT cIDFoneop FROM SIS_RS_IDFONE WHERE " + onde).toInt(), 1);

    // Delete: No keeps the phone; Yes deletes it softly and reloads both lists.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        EXPECT_EQ(t.OPT9->isChecked(), true);  // an 11-character number opens in the 9-digit box
        dlg->responder(Resposta::Nao);
        t.BtExcluir_Click();
        EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
        EXPECT_EQ(contar("SIS_RS_IDFONE", onde + " AND SIT_REG = 'E'"), 1);
        EXPECT_EQ(fornecedor.fones, 2);
        dlg->responder(Resposta::Sim);
        t.BtExcluir_Click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(t.GRID->Rows(), 1);
        t.BTSAIR_Click();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono);
    EXPECT_EQ(fornecedor.fones, 3);
    EXPECT_EQ(valor("SELECT SIT_REG FROM SIS_RS_IDFONE WHERE " + onde).toString(), "X");
    const auto &pergunta = dlg->registros[dlg->registros.size() - 2].mensagem;
    EXPECT_EQ(pergunta.titulo, u"ATENÇÃO !"_s);
    EXPECT_EQ(pergunta.botoes, Botoes::SimNao);
}

// A mobile's ninth digit typed into the full 8-digit box chooses "9 DIGITOS"
// and goes on in the 9-digit box: the number is stored in the 9-digit form
// with no 8-digit mark, and opens again in the 9-digit box. Eight digits
// keep the 8-digit box, form and mark.
TEST_P(Telefones, NonoDigitoPassaParaOsNoveDigitos) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    const auto dono = DonoSubcadastro::entidade("4", "501", "ACME LTDA");
    const struct {
        const char *digitos, *texto;
        bool oito;
    } casos[] = {{"987654321", "9.8765.4321", false}, {"33221100", "3322.1100", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitos);
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
            t.show();
            QApplication::setActiveWindow(&t);
            EXPECT_TRUE(t.OPT8->isChecked());
            escolher(t.CMBTIPO, "CELULAR", [&] { t.CMBTIPO_Click(); });
            escolher(t.CMBOPERADORA, "VIVO", [&] { t.CMBOPERADORA_Click(); });
            t.MSKFONE->setFocus();
            t.MSKFONE->setCursorPosition(0);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.digitos));
            EXPECT_EQ(t.OPT8->isChecked(), c.oito);
            EXPECT_EQ(t.MSKCELULAR->isHidden(), c.oito);
            EXPECT_EQ((c.oito ? t.MSKFONE : t.MSKCELULAR)->Text(), c.texto);
            t.BtSalvar_Click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
        });
        abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"IRS96-CADASTRAR IDFONE"_s, "INCLUIR");
        descarregarPendentes();
        const QString onde = QStringLiteral("FONE = '%1'").arg(QString::fromLatin1(c.texto));
        ASSERT_EQ(contar("SIS_RS_IDFONE", onde), 1);
        const QVariant marca = valor("SELECT TDIGIT FROM SIS_RS_IDFONE WHERE " + onde);
        EXPECT_EQ(marca.isNull() ? QStringLiteral("<null>") : marca.toString(), c.oito ? "8" : "<null>");
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
            for (int i = 1; i < t.GRID->Rows(); ++i)
                if (t.GRID->TextMatrix(i, 4) == QLatin1String(c.texto)) t.GRID->setRow(i);
            t.GRIDFONE_Click();
            EXPECT_EQ(t.OPT8->isChecked(), c.oito);
            EXPECT_EQ((c.oito ? t.MSKFONE : t.MSKCELULAR)->Text(), c.texto);
            t.BTSAIR_Click();
        });
        abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono);
        descarregarPendentes();
    }
}

// Another station saves the phone while this screen has it open: a column
// the user did not change keeps the other station's value; one both changed
// refuses the save with the message, nothing of it written, and the phone
// is shown as it now stands.
TEST_P(Telefones, OutraEstacaoAlteraOTelefoneAberto) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    const auto dono = DonoSubcadastro::entidade("4", "501", "ACME LTDA");
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, SIT_REG) "
        "VALUES (501, 4, 1, 1, '011', '3322.1100', 'RECEPCAO', 'E')");
    const QString onde = "CRS = 501 AND IDtRS = 4";
    auto alterar = [&](const char *outra, const std::function<void(SIS_SUBFRMCADASTRO_IDFONE &)> &mudar) {
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
            t.GRID->setRow(1);
            t.GRIDFONE_Click();
            t.BTALTERAR_Click();
            sql(QString::fromLatin1(outra));
            mudar(t);
            dlg->limpar();
            t.BtSalvar_Click();
            if (!dlg->textos().isEmpty()) t.BTSAIR_Click();
        });
        abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"ERS96-MANUTENÇÃO IDFONE"_s, "ALTERAR");
        descarregarPendentes();
    };
    alterar("UPDATE SIS_RS_IDFONE SET OBSERVACAO = 'PORTARIA' WHERE CRS = 501",
            [](SIS_SUBFRMCADASTRO_IDFONE &t) { t.TXTDDD->setText("021"); });
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    EXPECT_EQ(valor("SELECT DDD FROM SIS_RS_IDFONE WHERE " + onde).toString(), "021");
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM SIS_RS_IDFONE WHERE " + onde).toString(), "PORTARIA");
    // The stored digit count (none) is not rewritten from the number's box.
    EXPECT_TRUE(valor("SELECT TDIGIT FROM SIS_RS_IDFONE WHERE " + onde).isNull());

    alterar("UPDATE SIS_RS_IDFONE SET DDD = '031' WHERE CRS = 501", [](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.TXTDDD->setText("041");
        t.TXTOBSERVACAO->setPlainText("DIRETORIA");
    });
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(valor("SELECT DDD FROM SIS_RS_IDFONE WHERE " + onde).toString(), "031");
    EXPECT_EQ(valor("SELECT OBSERVACAO FROM SIS_RS_IDFONE WHERE " + onde).toString(), "PORTARIA");

    // The list still shows the phone another station has deleted; picked
    // and altered from it, the save is refused, as for a phone deleted
    // after it was picked: nothing is written into the deleted row.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        sql("UPDATE SIS_RS_IDFONE SET SIT_REG = 'X' WHERE CRS = 501");
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        t.BTALTERAR_Click();
        t.TXTDDD->setText("051");
        dlg->limpar();
        t.BtSalvar_Click();
        if (!dlg->textos().isEmpty()) t.BTSAIR_Click();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"ERS96-MANUTENÇÃO IDFONE"_s, "ALTERAR");
    descarregarPendentes();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(valor("SELECT DDD FROM SIS_RS_IDFONE WHERE " + onde).toString(), "031");
}

// A repair whose row is no longer in its table stores nothing and says so:
// the screen stays open, and the caller's list is not reloaded as after a
// save.
TEST_P(Telefones, ReparoDeLinhaQueNaoExisteMaisNaoFechaComoGravado) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    const auto dono = DonoSubcadastro::entidade("4", "502", "ACME LTDA");
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, FONE, SIT_REG) VALUES (502, 4, 1, 1, '3322.1100', 'E')");
    sql("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES (502, 4, 1, 'a@x.com.br', 'E')");
    bool aberta = false;
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        t.BTALTERAR_Click();
        sql("DELETE FROM SIS_RS_IDFONE WHERE CRS = 502");
        t.TXTDDD->setText("021");
        dlg->limpar();
        t.BtSalvar_Click();
        aberta = Global<SIS_SUBFRMCADASTRO_IDFONE>::existe() && t.LBLPROCESSO == u"REPARO"_s;
        t.BTSAIR_Click();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono);
    descarregarPendentes();
    EXPECT_EQ(dlg->textos(), QStringList{u"REGISTRO NÃO LOCALIZADO !"_s});
    EXPECT_TRUE(aberta);
    EXPECT_EQ(fornecedor.fones, 0);
    EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = 502"), 0);

    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        t.GRID->setRow(1);
        t.GRIDCOM_Click();
        t.BTALTERAR_Click();
        sql("DELETE FROM SIS_RS_IDCOM WHERE CRS = 502");
        t.TXTCOMUNICA->setText("b@x.com.br");
        dlg->limpar();
        t.BtSalvar_Click();
        t.BTSAIR_Click();
    });
    abrirComunicacoes(u"CADASTRO FORNECEDOR"_s, dono);
    descarregarPendentes();
    EXPECT_EQ(dlg->textos(), QStringList{u"REGISTRO NÃO LOCALIZADO !"_s});
    EXPECT_EQ(fornecedor.coms, 0);
    EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = 502"), 0);
}

TEST_P(Telefones, RecusasDaValidacaoNaoGravamNada) {
    struct Caso {
        QString crs;
        QString tipo, operadora;
        bool nove;
        QString esperado;
    };
    const QList<Caso> casos{
        {"", "COMERCIAL", "VIVO", false, u"FAVOR PRIMEIRO SALVAR O CADASTRO E APOS O CADASTRO INCLUA OS TELEFONES"_s},
        {"0", "COMERCIAL", "VIVO", false, u"FAVOR PRIMEIRO SALVAR O CADASTRO E APOS O CADASTRO INCLUA OS TELEFONES"_s},
        {"7", "", "VIVO", false, u"FAVOR INFORMAR O TIPO DE TELEFONE!"_s},
        {"7", "COMERCIAL", "", false, u"FAVOR INFORMAR A OPERADORA!"_s},
        // The 8-digit box is filled, but "9 DIGITOS" makes the 9-digit box the one tested.
        {"7", "COMERCIAL", "VIVO", true, u"FAVOR INFORMAR O NUEMERO DO TELEFONE!"_s},
    };
    // A phone stored under owner 0 belongs to no record: a record not saved
    // yet (keyed "0") lists none.
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, FONE, SIT_REG) VALUES (0, 8, '1111.0000', 'E')");
    for (const Caso &c : casos) {
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
            EXPECT_EQ(t.GRID->Rows(), 1) << c.crs.toStdString();
            t.BTINCLUIR_Click();
            if (!c.tipo.isEmpty()) escolher(t.CMBTIPO, c.tipo, [&] { t.CMBTIPO_Click(); });
            if (!c.operadora.isEmpty()) escolher(t.CMBOPERADORA, c.operadora, [&] { t.CMBOPERADORA_Click(); });
            t.MSKFONE->setMaskText("1234.5678");
            if (c.nove) {
                t.OPT9->setChecked(true);
                t.OPT9_Click();
            }
            dlg->limpar();
            t.BtSalvar_Click();
            EXPECT_EQ(dlg->textos(), QStringList{c.esperado});
            EXPECT_EQ(dlg->ultima()->titulo, u"ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO"_s);
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
            t.BTSAIR_Click();
        });
        abrirTelefones(u"CADASTRO BANCO"_s, DonoSubcadastro::entidade("8", c.crs, "BANCO"));
        descarregarPendentes();
    }
    EXPECT_EQ(contar("SIS_RS_IDFONE"), 1);
}

TEST_P(Telefones, TelefonesDeUmContatoENomeDesconhecido) {
    RegistroTeste contato(u"CADASTRO CONTATO"_s);
    RegistroTeste outro(u"CADASTRO CLIENTE"_s);
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        EXPECT_TRUE(t.donoContato());
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        t.BTINCLUIR_Click();
        escolher(t.CMBTIPO, "CELULAR", [&] { t.CMBTIPO_Click(); });
        escolher(t.CMBOPERADORA, "TIM", [&] { t.CMBOPERADORA_Click(); });
        t.OPT9->setChecked(true);
        t.OPT9_Click();
        t.MSKCELULAR->setMaskText("9.1111.2222");
        t.BtSalvar_Click();
    });
    abrirTelefones(u"CADASTRO CONTATO"_s, DonoSubcadastro::contato("77", "JOSE"));
    descarregarPendentes();
    EXPECT_EQ(contato.fones, 1);
    EXPECT_EQ(outro.fones, 0);
    EXPECT_EQ(contar("SIS_RS_CONTATO_IDFONE", "CTATO = 77 AND FONE = '9.1111.2222' AND TDIGIT IS NULL"), 1);
    EXPECT_EQ(contar("SIS_RS_IDFONE"), 0);

    // A caller whose name nothing registered: saved, closed, no call-back.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.BTINCLUIR_Click();
        escolher(t.CMBTIPO, "FAX", [&] { t.CMBTIPO_Click(); });
        escolher(t.CMBOPERADORA, "OI", [&] { t.CMBOPERADORA_Click(); });
        t.MSKFONE->setMaskText("5555.6666");
        t.BtSalvar_Click();
    });
    abrirTelefones(u"CADASTRO IGREJA"_s, DonoSubcadastro::entidade("19", "3", "IGREJA"));
    descarregarPendentes();
    EXPECT_FALSE(Global<SIS_SUBFRMCADASTRO_IDFONE>::existe());
    EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = 3 AND IDtRS = 19"), 1);
    EXPECT_EQ(contato.fones + outro.fones, 1);
}

// Every help text of the phone and channel screens shows whole: a wrapped
// text gets the height its lines need at the width it was given.
TEST_P(Telefones, TextosDeAjudaInteiros) {
    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    const auto dono = DonoSubcadastro::entidade("10", "44", "EMPRESA X");
    auto confere = [](SubcadastroFilho &t, const char *tela) {
        t.show();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        int vistos = 0;
        for (QLabel *l : t.findChildren<QLabel *>()) {
            if (!l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(&t)) continue;
            ++vistos;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << tela << ": " << l->text().toStdString();
        }
        EXPECT_GT(vistos, 0) << tela;
        // The data frame's captions are its own: the observation box has none.
        QStringList legendas;
        for (QLabel *l : t.FRADADOS->findChildren<QLabel *>())
            if (l->text().endsWith(u".:"_s)) legendas << l->text();
        legendas.sort();
        const QStringList esperadas = t.CMBOPERADORA
                                          ? QStringList{u"DDD .:"_s, u"NUMERO .:"_s, u"OPERADORA .:"_s,
                                                        u"RAZÃO SOCIAL  .:"_s, u"TIPO DE FONE .:"_s}
                                          : QStringList{u"RAZÃO SOCIAL  .:"_s, u"TIPO DE COMUNICAÇÃO .:"_s};
        EXPECT_EQ(legendas, esperadas) << tela;
    };
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE",
                                       [&](SIS_SUBFRMCADASTRO_IDFONE &t) { confere(t, "fone"); });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono, u"IRS96-CADASTRAR IDFONE"_s, "INCLUIR");
    descarregarPendentes();
    // Opened on the list, then an include asked for: the data frame takes
    // the place of the list in a window sized for the list.
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.show();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        t.BTINCLUIR->click();
        confere(t, "fone-lista");
    });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono, u"ERS96-MANUTENÇÃO IDFONE"_s, "ALTERAR");
    descarregarPendentes();
    // The same under a larger font (a desktop's default font is not the
    // test's): the lines grow, and so must the window.
    const QFont antes = QApplication::font();
    QFont maior = antes;
    maior.setPointSizeF(antes.pointSizeF() * 1.5);
    QApplication::setFont(maior);
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.show();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Every column of the list shows whole, the long last one its title.
        const int ultima = t.GRID->Cols() - 1;
        QFont negrito = t.GRID->font();
        negrito.setBold(true);
        for (int c = 0; c <= ultima; ++c)
            EXPECT_LE(t.GRID->columnViewportPosition(c) +
                          (c < ultima ? t.GRID->columnWidth(c)
                                      : QFontMetrics(negrito).horizontalAdvance(t.GRID->TextMatrix(0, c)) + 8),
                      t.GRID->viewport()->width())
                << t.GRID->TextMatrix(0, c).toStdString();
        t.BTINCLUIR->click();
        // Made as small as it lets itself be, the texts still show whole.
        for (int i = 0; i < 3; ++i) {
            t.resize(t.minimumSize());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        confere(t, "fone-inclusao-fonte-maior");
    });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono, u"ERS96-MANUTENÇÃO IDFONE"_s, "ALTERAR");
    descarregarPendentes();
    QApplication::setFont(antes);
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM",
                                      [&](SIS_SUBFRMCADASTRO_IDCOM &t) { confere(t, "canal"); });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono, u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
}

// The boxes take no more than their columns hold: a text typed or pasted
// past that is cut where it went in, and the save goes through on either
// engine.
TEST_P(Telefones, CaixasNaoPassamDoTamanhoDaColuna) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    const auto dono = DonoSubcadastro::entidade("4", "502", "ACME LTDA");
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        escolher(t.CMBTIPO, "COMERCIAL", [&] { t.CMBTIPO_Click(); });
        escolher(t.CMBOPERADORA, "VIVO", [&] { t.CMBOPERADORA_Click(); });
        QTest::keyClicks(t.TXTDDD, "011234");
        EXPECT_EQ(t.TXTDDD->text(), "0112");
        t.MSKFONE->setMaskText("3322.1100");
        t.TXTOBSERVACAO->insertPlainText(QString(300, u'o'));
        EXPECT_EQ(t.TXTOBSERVACAO->toPlainText().size(), 255);
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    });
    abrirTelefones(u"CADASTRO FORNECEDOR"_s, dono, u"IRS96-CADASTRAR IDFONE"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = 502 AND DDD = '0112' AND SIT_REG = 'E'"), 1);

    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    const auto outro = DonoSubcadastro::entidade("10", "45", "EMPRESA Y");
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        escolher(t.CMBTIPO, "EMAIL", [&] { t.CMBTIPO_Click(); });
        t.TXTCOMUNICA->setFocus();
        QTest::keyClicks(t.TXTCOMUNICA, QString(120, u'c'));
        EXPECT_EQ(t.TXTCOMUNICA->text().size(), 100);
        t.TXTOBSERVACAO->insertPlainText(QString(300, u'o'));
        EXPECT_EQ(t.TXTOBSERVACAO->toPlainText().size(), 255);
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, outro, u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = 45 AND SIT_REG = 'E'"), 1);
}

// The display of the row picked: a phone is read by its key and the
// entity type the screen holds, a channel by its key alone.
TEST_P(Telefones, ExibicaoPelaChaveEPeloTipoDaEntidade) {
    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    const auto dono = DonoSubcadastro::entidade("10", "46", "EMPRESA Z");
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, FONE, SIT_REG) VALUES (46, 10, 1, 1, '3322.1100', 'E')");
    sql("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES (46, 10, 1, 'z@x.com.br', 'E')");
    QString fone = u"?"_s, canal = u"?"_s;
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.LBLIDtRS = u"99"_s;
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        fone = t.MSKFONE->Text();
        t.BTSAIR_Click();
    });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        t.LBLIDtRS = u"99"_s;
        t.GRID->setRow(1);
        t.GRIDCOM_Click();
        canal = t.TXTCOMUNICA->text();
        t.BTSAIR_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    EXPECT_EQ(fone, u"____.____"_s);
    EXPECT_EQ(canal, u"z@x.com.br"_s);
}

TEST_P(Telefones, CanaisDeEntidadeEDeContato) {
    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    RegistroTeste contato(u"CADASTRO CONTATO"_s);
    const auto dono = DonoSubcadastro::entidade("10", "44", "EMPRESA X");
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        escolher(t.CMBTIPO, "EMAIL", [&] { t.CMBTIPO_Click(); });
        // An empty text is refused and the focus goes to the kind.
        t.BtSalvar_Click();
        EXPECT_EQ(dlg->textos().last(), u"FAVOR INFORMAR OS DADOS DA COMUNICAÇÃO!"_s);
        // Any text is stored as typed, lower case included.
        QTest::keyClicks(t.TXTCOMUNICA, "vendas@x.com.br");
        t.TXTOBSERVACAO->setPlainText("setor");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono, u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(empresa.coms, 1);
    EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = 44 AND IDtRS = 10 AND COMUNICACAO = 'vendas@x.com.br' AND cIDCOM = 1 "
                                     "AND OBSERVACAO = 'setor' AND SIT_REG = 'E'"),
              1);

    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        ASSERT_EQ(t.GRID->Rows(), 2);
        EXPECT_EQ(t.GRID->FixedCols(), 1);
        EXPECT_EQ(t.GRID->TextMatrix(1, 2), "vendas@x.com.br");
        t.GRID->setRow(1);
        t.GRIDCOM_Click();
        EXPECT_EQ(t.LBLSELECAO, u"ERS97-MANUTENÇÃO IDCOM"_s);
        t.BTALTERAR_Click();
        escolher(t.CMBTIPO, "SITE", [&] { t.CMBTIPO_Click(); });
        t.TXTCOMUNICA->setText("www.x.com.br");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono, u"ERS97-MANUTENÇÃO IDCOM"_s, "ALTERAR");
    descarregarPendentes();
    EXPECT_EQ(empresa.coms, 2);
    EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = 44 AND COMUNICACAO = 'www.x.com.br' AND cIDCOM = 2 AND OBSERVACAO = 'setor'"), 1);

    // A contact's channel, then deleted: its list and the contact register's reload.
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        escolher(t.CMBTIPO, "WHATSAPP", [&] { t.CMBTIPO_Click(); });
        t.TXTCOMUNICA->setText("11 98888-7777");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO CONTATO"_s, DonoSubcadastro::contato("9", "ANA"), u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(contato.coms, 1);
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        ASSERT_EQ(t.GRID->Rows(), 2);
        t.GRID->setRow(1);
        t.GRIDCOM_Click();
        dlg->responder(Resposta::Sim);
        t.BtExcluir_Click();
        EXPECT_EQ(t.GRID->Rows(), 1);
        t.BTSAIR_Click();
    });
    abrirComunicacoes(u"CADASTRO CONTATO"_s, DonoSubcadastro::contato("9", "ANA"));
    EXPECT_EQ(contato.coms, 2);
    EXPECT_EQ(contar("SIS_RS_CONTATO_IDCOM", "CTATO = 9 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(empresa.coms, 2);
}

// The channel screen's help opens the help hub and the caller stays the one
// the screen was opened by; a failing help is recorded under the help
// routine's own name and code. The phone screen's help does nothing.
TEST_P(Telefones, AjudaDoCanalENenhumaDoTelefone) {
    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    const auto dono = DonoSubcadastro::entidade("10", "44", "EMPRESA X");
    int ajudas = 0;
    QString origemNaAjuda, atualNaAjuda;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] {
        ++ajudas;
        origemNaAjuda = TELA_ORIGEM;
        atualNaAjuda = TELA_ATUAL;
        TELA_CHAMADORA = QStringLiteral("AJUDA");
    });
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        t.show();
        // The help screen is shown with nothing written before it: it finds
        // the context as the screens before this one left it.
        TELA_ORIGEM = QStringLiteral("CADASTRO EMPRESA");
        TELA_ATUAL = QStringLiteral("CADASTRO IDCOM");
        t.BTAJUDA->click();
        EXPECT_EQ(ajudas, 1);
        EXPECT_EQ(origemNaAjuda, "CADASTRO EMPRESA");
        EXPECT_EQ(atualNaAjuda, "CADASTRO IDCOM");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        escolher(t.CMBTIPO, "EMAIL", [&] { t.CMBTIPO_Click(); });
        t.TXTCOMUNICA->setText("contato@x.com.br");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono, u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(empresa.coms, 1);

    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] { throw std::runtime_error("ajuda"); });
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        t.show();
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.BTAJUDA->click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, "S-0182-00021");
        EXPECT_EQ(ROTINA_ERRO, "BtAJUDA");
        t.BTSAIR_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        t.show();
        t.BTAJUDA->click();  // nothing opens, nothing fails
        t.BTSAIR_Click();
    });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// A phone or channel shown, then a new one included in the same opening
// (back through the list, or after deleting the one shown) with its kind
// and carrier typed rather than picked from the list: the new row gets
// none, not those of the row shown before.
TEST_P(Telefones, TipoDaLinhaMostradaNaoPassaParaAInclusaoSeguinte) {
    RegistroTeste empresa(u"CADASTRO EMPRESA"_s);
    const auto dono = DonoSubcadastro::entidade("10", "44", "EMPRESA X");
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, FONE, SIT_REG) VALUES (44, 10, 1, 1, '1111.2222', 'E')");
    sql("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES (44, 10, 1, 'a@x.com.br', 'E')");
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
        ASSERT_EQ(t.GRID->Rows(), 2);
        t.GRID->setRow(1);
        t.GRIDFONE_Click();
        EXPECT_EQ(t.LBLcIDFONE, "1");
        t.BTALTERAR_Click();
        t.BTCADASTRO_Click();  // back to the list, the fields kept
        t.BTINCLUIR_Click();
        t.CMBTIPO->setEditText(QStringLiteral("RECADO"));
        t.CMBOPERADORA->setEditText(QStringLiteral("OUTRA"));
        t.MSKFONE->setMaskText("3333.4444");
        t.BtSalvar_Click();
    });
    abrirTelefones(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    // The kind and carrier typed are the ones stored, never the shown row's.
    EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = 44 AND FONE = '3333.4444' AND cIDFONE = 5 AND cIDFoneop = 5"), 1);
    EXPECT_EQ(contar("SIS_RS_IDFONE", "CRS = 44 AND FONE = '1111.2222' AND cIDFONE = 1 AND cIDFoneop = 1"), 1);

    // A repair whose kind and carrier are typed over the shown ones stores
    // what the boxes show; a name no row has stores none.
    struct Caso {
        QString tipo, operadora;
        const char *gravado;
    };
    for (const Caso &c : {Caso{"RESIDENCIAL", "CLARO", "cIDFONE = 2 AND cIDFoneop = 2"},
                          Caso{"SATELITE", "CLARO", "cIDFONE IS NULL AND cIDFoneop = 2"}}) {
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &t) {
            for (int r = 1; r < t.GRID->Rows(); ++r)
                if (t.GRID->TextMatrix(r, 4) == QLatin1String("1111.2222")) t.GRID->setRow(r);
            t.GRIDFONE_Click();
            t.BTALTERAR_Click();
            t.CMBTIPO->setEditText(c.tipo);
            t.CMBOPERADORA->setEditText(c.operadora);
            t.BtSalvar_Click();
        });
        abrirTelefones(u"CADASTRO EMPRESA"_s, dono);
        descarregarPendentes();
        EXPECT_EQ(contar("SIS_RS_IDFONE", QStringLiteral("CRS = 44 AND FONE = '1111.2222' AND ") + c.gravado), 1)
            << c.tipo.toStdString();
    }

    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        ASSERT_EQ(t.GRID->Rows(), 2);
        t.GRID->setRow(1);
        t.GRIDCOM_Click();
        EXPECT_EQ(t.LBLCIDCOM, "1");
        dlg->responder(Resposta::Sim);
        t.BtExcluir_Click();
        t.BTINCLUIR_Click();
        t.CMBTIPO->setEditText(QStringLiteral("TELEGRAM"));
        t.TXTCOMUNICA->setText("@empresax");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO EMPRESA"_s, dono);
    descarregarPendentes();
    EXPECT_EQ(contar("SIS_RS_IDCOM", "CRS = 44 AND COMUNICACAO = '@empresax' AND cIDCOM IS NULL"), 1);
}

// The repair of a phone or a channel, of an entity or of a contact, keeps
// the stored observation: the box shows it and takes no typing while the
// other fields are edited, so nothing typed there is dropped unseen; the
// include and the read-only view leave it as they do the other boxes.
TEST_P(Telefones, ReparoGuardaAObservacaoSemAceitarDigitacao) {
    RegistroTeste fornecedor(u"CADASTRO FORNECEDOR"_s);
    RegistroTeste contato(u"CADASTRO CONTATO"_s);
    sql("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, SIT_REG) "
        "VALUES (501, 4, 1, 1, '011', '3322.1100', 'RECEPCAO', 'E')");
    sql("INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) "
        "VALUES (501, 4, 1, 'a@b.com', 'RECEPCAO', 'E')");
    sql("INSERT INTO SIS_RS_CONTATO_IDFONE (CTATO, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, SIT_REG) "
        "VALUES (77, 1, 1, '011', '3322.1100', 'RECEPCAO', 'E')");
    sql("INSERT INTO SIS_RS_CONTATO_IDCOM (CTATO, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) "
        "VALUES (77, 1, 'a@b.com', 'RECEPCAO', 'E')");
    const auto entidade = DonoSubcadastro::entidade("4", "501", "ACME LTDA");
    const auto doContato = DonoSubcadastro::contato("77", "MARIA");
    const struct {
        const char *caso, *tabela;
        bool fone;
        DonoSubcadastro dono;
        const char *chamador;
    } casos[] = {{"fone da entidade", "SIS_RS_IDFONE", true, entidade, "CADASTRO FORNECEDOR"},
                 {"canal da entidade", "SIS_RS_IDCOM", false, entidade, "CADASTRO FORNECEDOR"},
                 {"fone do contato", "SIS_RS_CONTATO_IDFONE", true, doContato, "CADASTRO CONTATO"},
                 {"canal do contato", "SIS_RS_CONTATO_IDCOM", false, doContato, "CADASTRO CONTATO"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        auto reparar = [&](SubcadastroFilho &t) {
            t.GRID->setRow(1);
            t.GRID_Click();
            EXPECT_EQ(t.TXTOBSERVACAO->toPlainText(), "RECEPCAO");
            t.BTALTERAR_Click();
            ASSERT_EQ(t.LBLPROCESSO, "REPARO");
            EXPECT_TRUE(t.FRADADOS->isEnabled());
            EXPECT_TRUE(t.TXTOBSERVACAO->isReadOnly());
            t.TXTOBSERVACAO->setFocus();
            QTest::keyClicks(t.TXTOBSERVACAO, "DIRETORIA");
            EXPECT_EQ(t.TXTOBSERVACAO->toPlainText(), "RECEPCAO");
            if (c.fone) t.TXTDDD->setText("021");
            else t.TXTCOMUNICA->setText("c@d.com");
            dlg->limpar();
            t.BtSalvar_Click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join("|").toStdString();
        };
        if (c.fone) {
            aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", reparar);
            abrirTelefones(QString::fromLatin1(c.chamador), c.dono);
        } else {
            aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", reparar);
            abrirComunicacoes(QString::fromLatin1(c.chamador), c.dono);
        }
        descarregarPendentes();
        EXPECT_EQ(valor(QStringLiteral("SELECT OBSERVACAO FROM %1").arg(QLatin1String(c.tabela))).toString(), "RECEPCAO");
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM %2")
                            .arg(QLatin1String(c.fone ? "DDD" : "COMUNICACAO"), QLatin1String(c.tabela)))
                      .toString(),
                  c.fone ? "021" : "c@d.com");
    }
    // A new one takes what is typed into the box.
    aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", [&](SIS_SUBFRMCADASTRO_IDCOM &t) {
        EXPECT_FALSE(t.TXTOBSERVACAO->isReadOnly());
        escolher(t.CMBTIPO, "EMAIL", [&] { t.CMBTIPO_Click(); });
        t.TXTCOMUNICA->setText("e@f.com");
        t.TXTOBSERVACAO->setFocus();
        QTest::keyClicks(t.TXTOBSERVACAO, "SETOR");
        t.BtSalvar_Click();
    });
    abrirComunicacoes(u"CADASTRO FORNECEDOR"_s, entidade, u"CRS97-CADASTRAR IDCOM"_s, "INCLUIR");
    descarregarPendentes();
    EXPECT_EQ(contar("SIS_RS_IDCOM", "COMUNICACAO = 'e@f.com' AND OBSERVACAO = 'SETOR'"), 1);
}

KORV_NOS_DOIS_MOTORES(Telefones);

}  // namespace
