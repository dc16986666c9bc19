// The fiscal settings screens and their catalogue and lookup databases: a
// member the catalogue lacks, names gone from their lookup table, an
// operation the catalogue does not know, and where a picked name's code is
// looked up.
#include "modulos_fixture.h"
#include "core/banco.h"
#include "core/globais.h"
#include "settings/fiscal_telas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace korv;
using namespace korv::modulos;
using korv::teste::ModulosTeste;

namespace {

class FiscalMembros : public ModulosTeste {
protected:
    // Picks a listed name, as the user does.
    static void picar(ModuloConfiguracao &t, const char *combo, const QString &texto) {
        auto *cb = t.c<QComboBox>(combo);
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << combo << " " << texto.toStdString();
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    QVariant coluna(const char *col) {
        return valor(u"SELECT %1 FROM CONFDRU_FISCAL WHERE cRSS = ?"_s.arg(QLatin1String(col)), {cRSS});
    }
    void linhaGuardada() {
        sql("INSERT INTO CONFDRU_FISCAL (cRSS, SIT_REG, cRT, ATPROP, NATPJ, MDF, pSN, pISS, pIRS, LOCAL_NFE, tpImp, "
            "SERIE, CLNF) VALUES (?, 'E', 1, 2, 1, 55, 4.5, 2, 1.25, '/nfe', 1, '7', 'L')",
            {cRSS});
    }
};

// A member whose procedure, or whose procedure's processes, the catalogue
// lacks says so on opening and offers no operation: SAIR alone.
TEST_P(FiscalMembros, CompactoSemOperacoesNoCatalogo) {
    const struct {
        const char *classe, *apagar;
    } casos[] = {
        {"SIS_FRMCONF_GWEBSEFAZ", "DELETE FROM korvande_doc_pse_processo WHERE PRC = 308"},
        {"SIS_FRMCONF_CONTAB", "DELETE FROM korvande_doc_ast_procedimento WHERE CFS = 311"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        sql(c.apagar);
        dlg->limpar();
        ModuloConfiguracao &t = abrir(c.classe);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        EXPECT_EQ(t.CMBSEL->count(), 0);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_TRUE(t.BTSAIR->isVisible());
        for (QPushButton *b : {t.BTCancel, t.BTAPLICAR, t.BTABORTAR, t.BTALTERAR, t.BTAVANCAR})
            EXPECT_FALSE(b->isVisible());
        descarregarTelas();
    }
}

TEST_P(FiscalMembros, ChaoDeFabricaNomeSumidoEOperacaoDesconhecida) {
    linhaGuardada();
    ModuloConfiguracao &t = abrir("SIS_FRMCONF_CHAOFABR");
    escolher(t, opcao(309, "ALTERAR"));
    t.BTALTERAR_Click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    sql("UPDATE FISCALZTR_ATPROP SET NOME_ATPROP = 'Z1' WHERE NOME_ATPROP = 'ATIVIDADE IMOBILIARIA'");
    sql("UPDATE FISCALZTR_NATPJ SET NOME_NATPJ = 'Z2' WHERE NOME_NATPJ = 'SOCIEDADE COOPERATIVA'");
    sql("UPDATE FISCALZTR_MODELODOCFISCAL SET MODELO_FISCAL = 'Z3' WHERE MODELO_FISCAL = 'MODELO A1'");
    picar(t, "CMBATPROP", u"ATIVIDADE IMOBILIARIA"_s);
    picar(t, "CMBNATPJ", u"SOCIEDADE COOPERATIVA"_s);
    picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
    EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), "0");
    EXPECT_EQ(t.c<QLabel>("LBLNATPJ")->text(), "1");
    EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "0");
    // An operation the catalogue does not know: consult without ALTERAR,
    // the edit left unsaved.
    t.CMBSEL->setEditText(u"NAO EXISTE"_s);
    t.CMBSEL_Click();
    EXPECT_EQ(t.LBLPSE, "0");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_FALSE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BTCancel->isVisible());
    EXPECT_EQ(coluna("ATPROP").toInt(), 2);
    EXPECT_EQ(coluna("MDF").toInt(), 55);
}

// A picked name's code comes from the main database's lookup table; only the
// legal nature is looked up in the settings database.
TEST_P(FiscalMembros, CodigosEscolhidosVemDoBancoPrincipalANaturezaDasConfiguracoes) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a settings database apart is set up on SQLite";
    const struct {
        const char *classe;
        int cfs;
    } telas[] = {{"SIS_FRMCONFIGURACAO_FISCAL", 103}, {"SIS_FRMCONF_SPED", 126}};
    for (const auto &tela : telas) {
        SCOPED_TRACE(tela.classe);
        ModuloConfiguracao &t = abrir(tela.classe);
        escolher(t, opcao(tela.cfs, "ALTERAR"));
        t.BTALTERAR_Click();
        // From here on the settings database is a file of its own, whose
        // lookup tables give other codes for the same names.
        FECHAR_CONEXAO();
        const QString ini = QDir(pasta.path()).filePath(QStringLiteral("KORVANDE18_CONFDRU.INI"));
        QFile arquivo(ini);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray original = arquivo.readAll();
        arquivo.close();
        ValoresConexao v;
        v.servidor = QStringLiteral("localhost");
        v.driver = QStringLiteral("QSQLITE");
        v.banco = QStringLiteral("configuracoes");
        v.arquivo = QDir(pasta.path()).filePath(u"configuracoes-%1.db"_s.arg(tela.cfs));
        ASSERT_TRUE(gravarArquivoConfiguracao(ini, v));
        reiniciarConexoes();
        {
            Conexao &conf = banco(QStringLiteral("CONFDRU"));
            conf.executar(u"CREATE TABLE FISCALZTR_MODELODOCFISCAL (MDF INTEGER, MODELO_FISCAL TEXT, SIT_REG TEXT)"_s);
            conf.executar(u"INSERT INTO FISCALZTR_MODELODOCFISCAL VALUES (99, 'MODELO A1', 'E')"_s);
            conf.executar(u"CREATE TABLE FISCALZTR_NATPJ (NATPJ INTEGER, NOME_NATPJ TEXT, SIT_REG TEXT)"_s);
            conf.executar(u"INSERT INTO FISCALZTR_NATPJ VALUES (77, 'SOCIEDADE COOPERATIVA', 'E')"_s);
            FECHAR_CONEXAO();
        }
        picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "1");
        if (t.c<QComboBox>("CMBNATPJ")->findText(u"SOCIEDADE COOPERATIVA"_s) >= 0) {
            picar(t, "CMBNATPJ", u"SOCIEDADE COOPERATIVA"_s);
            EXPECT_EQ(t.c<QLabel>("LBLNATPJ")->text(), "77");
        }
        t.BTSAIR_Click();
        descarregarTelas();
        // Back to the one database.
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(original);
        arquivo.close();
        reiniciarConexoes();
    }
}

// A compact member's load takes its opener's context into TELA_ORIGEM and
// places the window at the top left corner; the full screen does neither.
TEST_P(FiscalMembros, CargaDosCompactosGuardaAOrigemENoCanto) {
    int n = 0;
    const PerfilModulo *perfis = perfisFiscais(&n);
    for (int i = 0; i <= n; ++i) {
        const char *classe = i < n ? perfis[i].pagina.classe : "SIS_FRMCONFIGURACAO_FISCAL";
        SCOPED_TRACE(classe);
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
        TELA_ORIGEM = QStringLiteral("OUTRA");
        ModuloConfiguracao &t = abrir(classe);
        EXPECT_EQ(TELA_ORIGEM, i < n ? u"CADASTRO CLIENTE"_s : u"OUTRA"_s);
        if (i < n) EXPECT_EQ(t.pos(), QPoint(0, 0));
        descarregarTelas();
    }
}

KORV_NOS_DOIS_MOTORES(FiscalMembros);

}  // namespace
