// The template's members (public body, church, foundation, notary office,
// NGO): what their screens show of a stored row that the family's other
// members show otherwise, as one table over them on both engines; and what
// a new row of the template's members holds, the public service provider,
// the insurer and the bank among them.
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "registers/common/membro_juridico_teste.h"
#include "membros_juridicos_teste.h"
#include "registers/cartorio/cartorio.h"
#include "registers/fundacao/fundacao.h"
#include "registers/igreja_geral/igreja_geral.h"
#include "registers/ong/ong.h"
#include "registers/orgaopublico/orgaopublico.h"
#include "registers/banco/banco.h"
#include "registers/banco/ligar.h"
#include "registers/pspublico/ligar.h"
#include "registers/pspublico/pspublico.h"
#include "registers/seguradora/ligar.h"
#include "registers/seguradora/seguradora.h"

#include "ui/kit.h"

#include <QApplication>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
};

#define MEMBRO(nome, dados, perfil) Membro{nome, dados, abrirMembroJuridico<perfil>, fecharMembroJuridico<perfil>}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        MEMBRO("cartorio", membroCartorio, perfilCartorio),
        MEMBRO("fundacao", membroFundacao, perfilFundacao),
        MEMBRO("ong", membroOng, perfilOng),
        MEMBRO("orgao publico", membroOrgaoPublico, perfilOrgaoPublico),
        MEMBRO("igreja", membroIgreja, perfilIgreja),
    };
    return m;
}

class MembrosModelo : public JuridicaTeste {
protected:
    void ligar() override {
        ligarMembrosJuridicos();
        ligarPsPublico();
        ligarSeguradora();
        ligarBanco();
    }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    using JuridicaTeste::texto;

    // A company row of the member with the given name (its trade name too)
    // and state registration, of its first species.
    void gravarEmpresa(const PerfilCadastro &p, const QString &nome, const QString &ie) {
        const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, CLASSE, SIT_REG) "
                           "VALUES (?, 1, ?, ?, ?, ?, ?, 'J', 'E')")
                .arg(p.tabela),
            {p.idtRS, ideRS, nome, nome, CNPJ_B, ie});
    }

    // A row another program wrote (with a branch name and, when given, a
    // head-office key), shown under the member's maintenance, its name
    // changed and saved: the row's key.
    qint64 alterarLinhaAlheia(const Membro &m, TelaJuridica &t, const char *cmz) {
        const PerfilCadastro &p = t.perfil();
        const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CMZ, CNPJ, IDcep, "
                           "NUMERO, CCE, IE, TELEFONE, FAX, SIT_REG) VALUES (?, 1, ?, 'ANTIGA', 'ANTIGA', 'FILIAL X', "
                           "%2, ?, 9001, '10', 1, 'ISENTO', '____-____', '____-____', 'E')")
                .arg(p.tabela, QLatin1String(cmz ? cmz : "NULL")),
            {p.idtRS, ideRS, CNPJ_B});
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        mostrar(t, texto(m.dados(), p.operacoes.reparar), QStringLiteral("ANTIGA"));
        renomearEmAlteracao(t, crs);
        return crs;
    }
};

int colunaDoCabecalho(FlexGrid *g, const QString &cabecalho) {
    for (int c = 0; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c) == cabecalho) return c;
    return -1;
}

// A row saved with the phone box left blank holds its blank mask: the
// search grid shows it as stored. The channel list carries a fifth column
// without a header that nothing fills.
TEST_P(MembrosModelo, FoneEmBrancoNaGradeEQuintaColunaDosMeios) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (RAZAO_SOCIAL, FANTASIA, TELEFONE, IDtRS, SIT_REG) "
                           "VALUES ('SEM FONE', 'SEMFONE', '____-____', ?, 'E')")
                .arg(p.tabela),
            {p.idtRS});
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, OBSERVACAO, SIT_REG) VALUES (?, ?, 'a@b.org', 'X', 'E')",
            {p.idtRS, crs});

        escolherOperacao(t, texto(m.dados(), p.operacoes.consultar));
        escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("SEMFONE"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        const int fone = colunaDoCabecalho(t.GRIDDADOS, QStringLiteral("TELEFONE"));
        ASSERT_GE(fone, 0);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, fone), "____-____");

        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        FlexGrid *g = t.listas->GRIDCOM;
        ASSERT_EQ(g->Cols(), 5);
        ASSERT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(0, 4), "");
        EXPECT_EQ(g->TextMatrix(1, 2), "a@b.org");
        EXPECT_EQ(g->TextMatrix(1, 3), "X");
        EXPECT_EQ(g->TextMatrix(1, 4), "");
        m.fechar();
    }
}

// What each box keeps of "1a,.2" typed under an include, and where Enter
// leaves the focus (null: where it is).
TEST_P(MembrosModelo, TeclasEEnterDasCaixas) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m.dados(), t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        auto *e = t.endPrincipal;
        cep(e, QStringLiteral("01310-100"));
        ASSERT_GT(e->CMBCOMPLEMENTO->count(), 1);
        escolher(e->CMBCOMPLEMENTO, e->CMBCOMPLEMENTO->itemText(1));
        const struct {
            QWidget *caixa;
            const char *texto;  // null: not compared
            QWidget *enter;
        } casos[] = {
            {t.TXTNOMECLIENTE, "1A,2", t.TXTFANTASIA},
            {t.TXTFANTASIA, "1A2", t.MSKCNPJ},
            // The IE box, locked at "ISENTO" in these members, has no key rule of its own.
            {t.TXTIE, "1A,.2", nullptr},
            {e->TXTNUMERO, "1A2", e->CMBCOMPLEMENTO},
            {e->TXTCOMPLEMENTO, "1A2", nullptr},
            {t.TXTCONTATOPRINCIPAL, "1A.2", t.MSKTELEFONE},
            {t.MSKTELEFONE, nullptr, t.MSKFAX},
            {t.MSKFAX, nullptr, t.TXTEMAIL},
            {t.TXTEMAIL, "1A.2", t.TXTSITE},
            {t.TXTSITE, "1A.2", nullptr},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caixa->objectName().toStdString());
            for (int i = 0; i < t.TABGERAL->Tabs() && !c.caixa->isVisible(); ++i) t.TABGERAL->setTab(i);
            ASSERT_TRUE(c.caixa->isVisible());
            if (auto *l = qobject_cast<QLineEdit *>(c.caixa); l && c.texto) {
                l->setEnabled(true);
                l->clear();
                l->setFocus();
                QTest::keyClicks(l, QStringLiteral("1a,.2"));
                EXPECT_EQ(l->text(), QString::fromLatin1(c.texto));
            }
            c.caixa->setEnabled(true);
            c.caixa->setFocus();
            QTest::keyClick(c.caixa, Qt::Key_Return);
            QWidget *f = t.focusWidget();
            QWidget *esperado = c.enter ? c.enter : c.caixa;
            EXPECT_TRUE(f == esperado || (f && esperado->isAncestorOf(f)))
                << (f ? f->objectName().toStdString() : std::string("nenhum"));
        }
        m.fechar();
    }
}

// An alteration writes only what the screen keeps: the class (which the
// display does not read), the IE indicator, the user, the entry stamps, the status and the row's state
// that another program stored stay as they were.
TEST_P(MembrosModelo, AlteracaoNaoEscreveOQueNaoLhePertence) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IDcep, NUMERO, CCE, CLASSE, "
                           "indIEDest, IE, TELEFONE, FAX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, 1, ?, 'ANTIGA', "
                           "'ANTIGA', ?, 9001, '10', 1, 'F', '1', 'ISENTO', '____-____', '____-____', 77, '2001-02-03', "
                           "'01:02:03', 856, 'E')")
                .arg(p.tabela),
            {p.idtRS, ideRS, CNPJ_A});
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        mostrar(t, texto(m.dados(), p.operacoes.reparar), QStringLiteral("ANTIGA"));
        // The display reads neither the class nor the indicator: the screen's class shows.
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
        EXPECT_EQ(t.MSKCNPJ->text(), CNPJ_A);
        renomearEmAlteracao(t, crs);
        if (HasFatalFailure()) return;
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "F");
        EXPECT_EQ(coluna(t, "indIEDest", crs).toString(), "1");
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 77);
        EXPECT_EQ(coluna(t, "DT_EM", crs).toDate(), QDate(2001, 2, 3));
        EXPECT_EQ(coluna(t, "SPS", crs).toInt(), 856);
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
        m.fechar();
    }
}

// The NGO's saves stamp the computer's date as the entry and change dates
// (the include both, an update the change) and never a status; an update
// leaves the branch name another program stored, which this register never
// writes.
TEST_P(MembrosModelo, OngCarimbosENomeDeFilial) {
    conferirCarimbos(perfilOng(), registroEmpresa(perfilOng(), QStringLiteral("ONG ALFA"), CNPJ_A),
                     {"ong", true, true, false, true, true, false});
    const Membro &m = membros().at(2);
    TelaJuridica &t = m.abrir();
    const qint64 crs = alterarLinhaAlheia(m, t, nullptr);
    EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "FILIAL X");
    m.fechar();
}

// The public body's and the church's saves stamp the computer's date as the
// entry and change dates (the include both, an update the change), never a
// last contact nor a status.
TEST_P(MembrosModelo, CarimbosDoOrgaoPublicoEDaIgreja) {
    const struct {
        const char *nome;
        const PerfilCadastro &(*perfil)();
        const char *razao;
    } casos[] = {{"orgao publico", perfilOrgaoPublico, "PREFEITURA ALFA"}, {"igreja", perfilIgreja, "PAROQUIA ALFA"}};
    for (const auto &c : casos)
        conferirCarimbos(c.perfil(), registroEmpresa(c.perfil(), QString::fromLatin1(c.razao), CNPJ_A),
                         {c.nome, true, true, false, true, true, false});
}

// A new record of these members, which are never head offices nor branches,
// gets no head-office key; the bank's row, which has no class, gets no class.
TEST_P(MembrosModelo, InclusaoSemMatrizNemClasseQueNaoTem) {
    const struct {
        const PerfilCadastro &(*perfil)();
        const char *classe;  // null: not written
    } casos[] = {{perfilOrgaoPublico, "J"}, {perfilIgreja, "J"},     {perfilOng, "J"},
                 {perfilPsPublico, "J"},    {perfilSeguradora, "J"}, {perfilBanco, nullptr},
                 {perfilFundacao, "J"},     {perfilCartorio, "J"}};
    for (const auto &c : casos) {
        const PerfilCadastro &p = c.perfil();
        SCOPED_TRACE(p.nomeTela.toStdString());
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("SEM MATRIZ"), CNPJ_A);
        ASSERT_EQ(r.gravar(p, p.operacoes.incluir), QString());
        ASSERT_GT(r.crs, 0);
        auto col = [&](const char *nome) {
            return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(nome), p.tabela), {r.crs});
        };
        EXPECT_TRUE(col("CMZ").isNull()) << col("CMZ").toString().toStdString();
        if (c.classe) EXPECT_EQ(col("CLASSE").toString(), QLatin1String(c.classe));
        else EXPECT_TRUE(col("CLASSE").isNull()) << col("CLASSE").toString().toStdString();
    }
}

// An alteration of a foundation or a notary office leaves the branch name
// and the head-office key another program stored: their screens write neither.
TEST_P(MembrosModelo, AlteracaoMantemNomeDeFilialEMatriz) {
    for (int i : {0, 1}) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = alterarLinhaAlheia(m, t, "5");
        EXPECT_EQ(coluna(t, "NOME_FILIAL", crs).toString(), "FILIAL X");
        EXPECT_EQ(coluna(t, "CMZ", crs).toInt(), 5);
        m.fechar();
    }
}

// The template's document labels take the class switch's captions, which
// the record display leaves as they are: the public body's and the church's
// display reads no class, and the switch their lists run shows "I.E:".
TEST_P(MembrosModelo, LegendasDosDocumentosFicamNaExibicao) {
    for (int i : {0, 1, 2, 3, 4}) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m.dados(), p.operacoes.incluir));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
        EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
        t.BTCancel->click();
        gravarEmpresa(p, QStringLiteral("LEGENDA"), QStringLiteral("ISENTO"));
        mostrar(t, texto(m.dados(), p.operacoes.reparar), QStringLiteral("LEGENDA"));
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
        EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
        m.fechar();
    }
}

// The notary office's and the foundation's captions of the trade name, the
// label and the place reference.
TEST_P(MembrosModelo, LegendasDoCartorioEDaFundacao) {
    // The data frame and the legal name's caption name each member's own entity.
    const QStringList quadros{u"DADOS DO CARTORIO"_s, u"DADOS DA FUNDAÇÃO"_s};
    const QStringList nomes{u"RAZAO SOCIAL - NOME DO CARTORIO"_s, u"RAZAO SOCIAL - NOME DA FUNDAÇÃO"_s};
    for (int i : {0, 1}) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        EXPECT_EQ(t.FRACLIENTE->title(), quadros.at(i));
        EXPECT_EQ(t.LBLMRAZAO->text(), nomes.at(i));
        EXPECT_EQ(kit::legendaDe(t.TXTFANTASIA)->text(), "NOME FANTASIA - 40 caracteres");
        EXPECT_EQ(kit::legendaDe(t.TXTETIQUETA)->text(), "ETIQUETA 10 caracteres");
        EXPECT_EQ(kit::legendaDe(t.TXTREFERENCIALOCALEND)->text(), u"REFERENCIA DO LOCAL ENDEREÇO "_s);
        m.fechar();
    }
}

// A foundation shown from the search is laid out by the class reaction
// before its documents are written: the indicator heads the tab order and
// the CNPJ follows it, as after an include, and the stored IE stays shown.
TEST_P(MembrosModelo, FundacaoExibidaComOIndicadorPrimeiroNaOrdem) {
    const Membro &m = membros().at(1);
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    gravarEmpresa(p, QStringLiteral("ORDEM"), QStringLiteral("110042490114"));
    mostrar(t, texto(m.dados(), p.operacoes.reparar), QStringLiteral("ORDEM"));
    auto seguinte = [](QWidget *w) {
        QWidget *s = w->nextInFocusChain();
        while (s != w->window() && s->focusPolicy() == Qt::NoFocus) s = s->nextInFocusChain();
        return s;
    };
    EXPECT_EQ(seguinte(&t), t.CMBINDICADORIE);
    EXPECT_EQ(seguinte(t.CMBINDICADORIE), t.MSKCNPJ);
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    EXPECT_EQ(t.LBLCODIDIE, "2");
    m.fechar();
}

// A foundation shown keeps its stored complement in sight: the box the
// complement list's "S/COMPLEMENTO" hid before the display shows again for a
// kind of another name, and stays hidden for "S/COMPLEMENTO".
TEST_P(MembrosModelo, FundacaoExibidaMostraOComplemento) {
    const Membro &m = membros().at(1);
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    const qint64 ideRS = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
    for (const auto &[cce, fantasia, visivel] : {std::tuple{2, "COMPL APTO", true}, std::tuple{1, "COMPL NENHUM", false}}) {
        SCOPED_TRACE(fantasia);
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, CNPJ, IE, CLASSE, IDcep, NUMERO, "
                           "CCE, COMPLEMENTO, SIT_REG) VALUES (?, 1, ?, ?, ?, ?, 'ISENTO', 'J', 9001, '10', ?, 'SALA 2', 'E')")
                .arg(p.tabela),
            {p.idtRS, ideRS, QString::fromLatin1(fantasia), QString::fromLatin1(fantasia), CNPJ_B, cce});
        mostrar(t, texto(m.dados(), p.operacoes.reparar), QString::fromLatin1(fantasia));
        EXPECT_EQ(t.endPrincipal->TXTCOMPLEMENTO->text(), "SALA 2");
        EXPECT_EQ(!t.endPrincipal->TXTCOMPLEMENTO->isHidden(), visivel);
        t.BTCancel->click();
    }
    m.fechar();
}

// An invalid CNPJ left by Enter, which goes on to the address page while
// the IE box is locked: the check's message, the box emptied, and the focus
// back in it on its own page.
TEST_P(MembrosModelo, FundacaoCnpjInvalidoPeloEnterVoltaACaixa) {
    const Membro &m = membros().at(1);
    TelaJuridica &t = m.abrir();
    QApplication::setActiveWindow(&t);
    escolherOperacao(t, texto(m.dados(), t.perfil().operacoes.incluir));
    t.TABGERAL->setTab(0);
    t.MSKCNPJ->setMaskText(QStringLiteral("11.222.333/0001-82"));
    t.MSKCNPJ->setFocus();
    dlg->limpar();
    QTest::keyClick(t.MSKCNPJ, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{TelaEntidade::documentoInvalido(true)});
    EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
    EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), t.MSKCNPJ);
    m.fechar();
}

// The start guidance stays on the help line of the foundation and the
// notary office while they search, beside the search frames.
TEST_P(MembrosModelo, AjudaFicaNaPesquisa) {
    for (int i : {0, 1}) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        for (qint32 op : {p.operacoes.consultar, p.operacoes.reparar}) {
            escolherOperacao(t, texto(m.dados(), op));
            for (const char *modo : {"OUTROS", "DIRETO GRID"}) {
                escolher(t.pesquisa->CMBOPCAO, QLatin1String(modo));
                EXPECT_TRUE(t.LBLAJUDA->isVisibleTo(&t)) << modo;
                EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
                EXPECT_TRUE(t.pesquisa->FRAORDEN->isVisibleTo(&t));
            }
            t.BTCancel->click();
        }
        m.fechar();
    }
}

// The NGO's IE box shows the stored registration and stays locked, also
// while the record is altered: the register keeps it exempt.
TEST_P(MembrosModelo, OngInscricaoGuardadaTravada) {
    const Membro &m = membros().at(2);
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    gravarEmpresa(p, QStringLiteral("INSCRITA"), QStringLiteral("110042490114"));
    mostrar(t, texto(m.dados(), p.operacoes.reparar), QStringLiteral("INSCRITA"));
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_FALSE(t.TXTIE->isEnabled());
    m.fechar();
}

// Every search kind the "OUTROS" list offers, with a value typed where it
// takes one, runs on each member's own table without a failure.
TEST_P(MembrosModelo, CadaTipoDaPesquisaRodaNaSuaTabela) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m.dados(), t.perfil().operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) {
            const QString tipo = t.pesquisa->CMBSELPESQUISA->itemText(i);
            SCOPED_TRACE(tipo.toStdString());
            escolher(t.pesquisa->CMBSELPESQUISA, tipo);
            if (t.pesquisa->TXTOPCAO->isVisible()) QTest::keyClicks(t.pesquisa->TXTOPCAO, QStringLiteral("12"));
            dlg->limpar();
            t.BTPESQUISAR->show();
            t.BTPESQUISAR->click();
            EXPECT_TRUE(LOCAL_ERRO.isEmpty()) << LOCAL_ERRO.toStdString() << " " << ROTINA_ERRO.toStdString();
            LOCAL_ERRO.clear();
        }
        m.fechar();
    }
}

// A key typed into the species combo or the search's kinds list of the
// foundation, the notary office or the NGO changes nothing: their values
// come only from a pick.
TEST_P(MembrosModelo, CombosSoPorEscolha) {
    for (const char *nome : {"cartorio", "fundacao", "ong"}) {
        SCOPED_TRACE(nome);
        const Membro *pm = nullptr;
        for (const Membro &x : membros())
            if (qstrcmp(x.nome, nome) == 0) pm = &x;
        ASSERT_NE(pm, nullptr);
        const Membro &m = *pm;
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m.dados(), t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        ASSERT_GT(t.CMBCADASTRO->count(), 0);
        const QString antes = t.CMBCADASTRO->currentText();
        t.CMBCADASTRO->setFocus();
        QTest::keyClicks(t.CMBCADASTRO, t.CMBCADASTRO->itemText(t.CMBCADASTRO->count() - 1).left(1));
        EXPECT_EQ(t.CMBCADASTRO->currentText(), antes);
        EXPECT_TRUE(t.LBLIDeRS.isEmpty()) << t.LBLIDeRS.toStdString();
        t.BTCancel->click();
        conferirCombosTomamOTexto(t, texto(m.dados(), t.perfil().operacoes.incluir),
                                  texto(m.dados(), t.perfil().operacoes.consultar));
        m.fechar();
    }
}

// The popup menu of these members is the client's menu with its
// postal-code item alone.
TEST_P(MembrosModelo, MenuSoComOCadastroDeCep) {
    for (const char *nome : {"cartorio", "fundacao", "ong"}) {
        SCOPED_TRACE(nome);
        const Membro *m = nullptr;
        for (const Membro &x : membros())
            if (qstrcmp(x.nome, nome) == 0) m = &x;
        ASSERT_NE(m, nullptr);
        TelaJuridica &t = m->abrir();
        QStringList itens;
        for (QAction *a : t.menu->actions()) itens << a->objectName() + QLatin1Char('=') + a->text();
        EXPECT_EQ(itens, QStringList{QStringLiteral("MNU_FRMCACCLI_CEP=CADASTRO CEP")});
        EXPECT_EQ(t.menu->title(), "MENU CLIENTE");
        m->fechar();
    }
}

// The help button opens the help hub under the name each member gives it:
// the client register's help on the foundation and the notary office, the
// screen's own name on the organisation. The screen stays as it was.
TEST_P(MembrosModelo, AjudaAbreNoNomeDeCadaMembro) {
    QString origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { origem = TELA_ORIGEM; });
    const QList<QPair<const char *, QString>> casos{{"cartorio", QStringLiteral("CADASTRO CLIENTE")},
                                                    {"fundacao", QStringLiteral("CADASTRO CLIENTE")},
                                                    {"ong", QStringLiteral("CADASTRO ONG")},
                                                    {"orgao publico", QStringLiteral("CADASTRO CLIENTE")},
                                                    {"igreja", QStringLiteral("CADASTRO CLIENTE")}};
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        QString esperado;
        for (const auto &c : casos)
            if (qstrcmp(c.first, m.nome) == 0) esperado = c.second;
        TelaJuridica &t = m.abrir();
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(origem, esperado);
        EXPECT_EQ(TELA_ATUAL, esperado);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
    // The organisation's help that fails to open is recorded under its own
    // code of the help routine.
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] { throw std::runtime_error("ajuda"); });
    for (const Membro &m : membros()) {
        if (qstrcmp(m.nome, "ong") != 0) continue;
        TelaJuridica &t = m.abrir();
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.BTAJUDA->click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, "S496011");
        EXPECT_EQ(ROTINA_ERRO, "BTAJUDA_Click");
        m.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The location code and recorded name of the routines each member records
// otherwise than its twin's table would give.
TEST(MembrosModeloRotinas, CodigosENomes) {
    const struct {
        const PerfilCadastro &(*perfil)();
        const char *rotina, *local, *nome;
    } casos[] = {
        {perfilCartorio, "MNU_CEP_Click", "S499033", "MNU_FRMCACCLI_CEP_Click"},
        {perfilCartorio, "CARREGAR_DADOS", "S499026", "CARREGAR_DADOS"},
        {perfilCartorio, "AJUSTAR_GRIDFONE", "S499061", "AJUSTAR_GRIDFONE"},
        {perfilCartorio, "AJUSTAR_GRIDCOM", "S499063", "AJUSTAR_GRIDCOM"},
        {perfilCartorio, "BTCancel_Click", "S499009", "BTCANCELAR_Click"},
        {perfilFundacao, "MNU_CEP_Click", "S498033", "MNU_FRMCACCLI_CEP_Click"},
        {perfilFundacao, "GRAVAR", "S498076", "GRAVAR_SIS_RS_FUNDACAO"},
        {perfilCartorio, "CMBCADASTRO_KeyPress", "S499015", "CMBCADASTRO_KeyPress"},
        {perfilCartorio, "CMBSELPESQUISA_KeyPress", "S499017", "CMBSELPESQUISA_KeyPress"},
        {perfilCartorio, "TXTOPCAO_KeyPress", "S499030", "TXTOPCAO_KeyPress"},
        {perfilCartorio, "MSKTELEFONE_KeyPress", "S499039", "MSKTELEFONE_KeyPress"},
        {perfilCartorio, "TXTSITE_KeyPress", "S499070", "TXTSITE_KeyPress"},
        {perfilCartorio, "MSKFONE_PESQUISA_KeyPress", "S499071", "MSKFONE_PESQUISA_KeyPress"},
        {perfilCartorio, "CMBCLASSE_KeyPress", "S499075", "CmbClasse_KeyPress"},
        {perfilFundacao, "CMBCADASTRO_KeyPress", "S498003", "CMBCADASTRO_KeyPress"},
        {perfilFundacao, "CMBPESQUISA_KeyPress", "S498004", "CMBPESQUISA_KeyPress"},
        {perfilFundacao, "BTCONSULTA_Click", "S498015", "BTCONSULTA_Click"},
        {perfilFundacao, "TXTOPCAO_KeyPress", "S498030", "TXTOPCAO_KeyPress"},
        {perfilFundacao, "MSKFAX_KeyPress", "S498038", "MSKFAX_KeyPress"},
        {perfilFundacao, "TXTNOMECLIENTE_KeyPress", "S498056", "TXTNOMECLIENTE_KeyPress"},
        {perfilFundacao, "MSKFONE_PESQUISA_KeyPress", "S498078", "MSKFONE_PESQUISA_KeyPress"},
        {perfilFundacao, "MSKCNPJ_PESQUISA_KeyPress", "S498079", "MSKCNPJ_PESQUISA_KeyPress"},
        {perfilFundacao, "CMBCLASSE_KeyPress", "S498082", "CmbClasse_KeyPress"},
        {perfilOng, "BTCONTATO_Click", "S496016", "BTCONTATO_Click "},
        {perfilOng, "CARREGAR_GRIDCONTATO", "S496059", "CARREGA_GRIDCONTATO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotina);
        const PerfilCadastro &p = c.perfil();
        EXPECT_EQ(p.local(QLatin1String(c.rotina)), QLatin1String(c.local)) << p.classeTela.toStdString();
        EXPECT_EQ(p.nomeRecordado(QLatin1String(c.rotina)), QLatin1String(c.nome));
    }
}

KORV_NOS_DOIS_MOTORES(MembrosModelo);

}  // namespace
