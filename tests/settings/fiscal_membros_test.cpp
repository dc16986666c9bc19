// The fiscal settings screens and their catalogue and lookup databases: a
// member the catalogue lacks, names gone from their lookup table, an
// operation the catalogue does not know, where a picked name's code is
// looked up, and the full screen's read of the row with its own tables.
#include "configuracoes_em_arquivo.h"
#include "fiscal_fixture.h"
#include "core/banco.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "platform/tabstrip.h"
#include "ui/kit.h"
#include "settings/fiscal_telas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

using namespace korv;
using namespace korv::modulos;
using korv::teste::FiscalTeste;

namespace {

class FiscalMembros : public FiscalTeste {
protected:
    // A code label: a small bordered white label.
    static bool rotuloDeCodigo(QLabel *r) {
        return r && r->frameShape() == QFrame::Box && r->autoFillBackground() &&
               r->palette().color(r->backgroundRole()) == QColor(Qt::white);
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
        teste::ConfiguracoesEmArquivo arquivo(pasta.path(), tela.cfs);
        ASSERT_TRUE(arquivo.ok());
        arquivo.executar({u"CREATE TABLE FISCALZTR_MODELODOCFISCAL (MDF INTEGER, MODELO_FISCAL TEXT, SIT_REG TEXT)"_s,
                          u"INSERT INTO FISCALZTR_MODELODOCFISCAL VALUES (99, 'MODELO A1', 'E')"_s,
                          u"CREATE TABLE FISCALZTR_NATPJ (NATPJ INTEGER, NOME_NATPJ TEXT, SIT_REG TEXT)"_s,
                          u"INSERT INTO FISCALZTR_NATPJ VALUES (77, 'SOCIEDADE COOPERATIVA', 'E')"_s});
        picar(t, "CMBDOCUMENTOFISCAL", u"MODELO A1"_s);
        EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "1");
        if (t.c<QComboBox>("CMBNATPJ")->findText(u"SOCIEDADE COOPERATIVA"_s) >= 0) {
            picar(t, "CMBNATPJ", u"SOCIEDADE COOPERATIVA"_s);
            EXPECT_EQ(t.c<QLabel>("LBLNATPJ")->text(), "77");
        }
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

// The labels of the array LBL carry their element numbers: the start panel's
// title and its seven lines, and the headings of the SPED fields.
TEST_P(FiscalMembros, CompactosNumeramOsRotulosDaMatrizLBL) {
    const struct {
        int elemento;
        const char *texto;  // nullptr: the member's title
    } rotulos[] = {
        {43, nullptr},
        {18, "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA"},
        {17, "2-PERMITE CONFIGURAR DOCUMENTO FISCAL DE SAIDA"},
        {16, "3-PERMITE CONFIGURAR DADOS DO SPED"},
        {39, "4-PERMITE CONFIGURAR DADOS DA NOTA FISCAL"},
        {41, "5-PERMITE CONFIGURAR PARAMETROS DO ACESSO TECNICO"},
        {42, "6-PERMITE CONFIGURAÇÃO EXIBIÇÃO E ABERTURAS DE TELA"},
        {14, "6-PERMITE PERSONIFICAR RELATORIOS "},
        {6, "NATUREZA DA PESSOA JURIDICA"},
        {2, "TIPO DE ATIVIDADE PREPODERANTE"},
        {3, "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO"},
        {4, "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS"},
        {5, "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO"},
        {9, "CONVENIO ICMS 115/2003"},
        {10, "APURACAO IPI"},
        {7, "SUFRAMA"},
        {8, "PERFIL"},
        {12, "TIPO DE ATIVIDADE"},
    };
    int n = 0;
    const PerfilModulo *perfis = perfisFiscais(&n);
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(perfis[i].pagina.classe);
        ModuloConfiguracao &t = abrir(perfis[i].pagina.classe);
        for (const auto &r : rotulos) {
            const QString nome = u"LBL_%1"_s.arg(r.elemento);
            const QList<QLabel *> achados = t.findChildren<QLabel *>(nome);
            ASSERT_EQ(achados.size(), 1) << nome.toStdString();
            EXPECT_EQ(achados.first()->text(), QString::fromUtf8(r.texto ? r.texto : perfis[i].pagina.tituloDados))
                << nome.toStdString();
        }
        descarregarTelas();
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

// The full screen's display reads the company's live row in one statement,
// with its one-to-one tables and the regime's name: a row without rows in
// those tables shows as any other; a table gone fails the display, whose
// failure ends the program.
TEST_P(FiscalMembros, TelaCompletaLeALinhaComSuasTabelasEONomeDoRegime) {
    linhaGuardada();
    sql("UPDATE FISCALZTR_CRT SET REGIME_TRIBUTARIO = 'SIMPLES DA LINHA' WHERE cRT = 1");
    auto editar = [&]() -> ModuloConfiguracao & {
        ModuloConfiguracao &t = abrir("SIS_FRMCONFIGURACAO_FISCAL");
        escolher(t, opcao(103, "ALTERAR"));
        t.BTALTERAR_Click();
        return t;
    };
    QStringList lidas;
    capturarComandos([&](Conexao &, const QString &s, const QVariantList &) {
        if (s.contains(u"confdru_fiscal_nfse"_s, Qt::CaseInsensitive)) lidas << s.simplified();
    });
    struct Fim {
        ~Fim() { capturarComandos({}); }
    } fim;
    ModuloConfiguracao &t = editar();
    ASSERT_EQ(lidas.size(), 1);
    const QString &l = lidas[0];
    EXPECT_TRUE(l.startsWith(u"Select A.idFISCAL, A.cRSS, A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, "
                             "A.NFCBR, A.ICEF, A.ICEF_VDA, A.ICEF_SERV, A.CLNF, A.PSCM, A.OFE_Petroleo, "
                             "A.OFE_Veiculo, A.OFE_Armas, A.OFE_Farmacia, A1.IDmDF AS IDmDF_CFe, "_s))
        << l.toStdString();
    for (const QString &parte :
         {u"A3.ESQT_REPARO, A31.mDF, A4.LCDF_AGUA, "_s,
          u"A5.IDmDF AS IDmDF_NFe, A5.cUF, A5.serie, A5.tpAmb, A5.procEmi AS procEmi_NFe"_s,
          u"A6.verProc AS verProc_NFSe, A6.LOCAL_ARMZNFSe, A6.LOCAL_RECEBENFSe, A6.EMAIL_NFSe, "
          "B.REGIME_TRIBUTARIO from CONFDRU_FISCAL A "
          "left join confdru_fiscal_cfe A1 on A1.idFISCAL = A.idFISCAL "
          "left join confdru_fiscal_cte A2 on A2.idFISCAL = A.idFISCAL "
          "left join confdru_fiscal_escrita_fiscal A3 on A3.idFISCAL = A.idFISCAL "
          "left join confdru_fiscal_escrita_fiscal_modelo A31 on A31.idFISCAL = A3.idFISCAL "
          "left join confdru_fiscal_lcdf A4 on A4.idFISCAL = A.idFISCAL "
          "left join confdru_fiscal_nfe A5 on A5.idFISCAL = A.idFISCAL "
          "left join confdru_fiscal_nfse A6 on A6.idFISCAL = A.idFISCAL "
          "left join FISCALZTR_CRT B on B.cRT = A.cRT where A.cRSS = "_s})
        EXPECT_TRUE(l.contains(parte)) << parte.toStdString();
    EXPECT_TRUE(l.endsWith(u" AND A.SIT_REG='E'"_s)) << l.toStdString();
    // No rows in the one-to-one tables: the row shows, the regime by its name.
    EXPECT_EQ(t.c<QLabel>("LBLcRT")->text(), "1");
    EXPECT_EQ(t.c<QComboBox>("CMBREGIME_TRIBUTARIO")->currentText(), "SIMPLES DA LINHA");
    EXPECT_EQ(t.c<QLineEdit>("TXTSERIENFe")->text(), "7");
    t.BTSAIR_Click();
    descarregarTelas();
    // With their rows, the same.
    const QVariant id = valor(u"SELECT idFISCAL FROM CONFDRU_FISCAL WHERE cRSS = ?"_s, {cRSS});
    for (const char *tabela : {"confdru_fiscal_cfe", "confdru_fiscal_nfe", "confdru_fiscal_nfse"})
        sql(u"INSERT INTO %1 (idFISCAL, IDmDF) VALUES (?, 55)"_s.arg(QLatin1String(tabela)), {id});
    ModuloConfiguracao &u = editar();
    EXPECT_EQ(u.c<QLabel>("LBLcRT")->text(), "1");
    EXPECT_EQ(u.c<QComboBox>("CMBREGIME_TRIBUTARIO")->currentText(), "SIMPLES DA LINHA");
    u.BTSAIR_Click();
    descarregarTelas();
    // A table of the read gone (a dropped table ends the case's transaction on MariaDB).
    if (motor() != Motor::SQLite) return;
    sql("DROP TABLE confdru_fiscal_lcdf");
    ModuloConfiguracao &v = abrir("SIS_FRMCONFIGURACAO_FISCAL");
    LOCAL_ERRO.clear();
    EXPECT_THROW(escolher(v, opcao(103, "ALTERAR")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S-0103-00031");
    EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_DADOS");
    descarregarTelas();
}

// The compact members' display runs the full screen's read of the row with
// its one-to-one tables and the regime's name, without the NFS-e's received
// folder, and shows nothing of it: a row with or without its tables' rows
// leaves every field as the start left it, and a table of the read gone
// fails the display, whose failure ends the program.
TEST_P(FiscalMembros, CompactoLeALinhaComSuasTabelasSemMostrar) {
    const struct {
        const char *classe;
        int cfs;
    } casos[] = {{"SIS_FRMCONF_SPED", 126},       {"SIS_FRMCONF_CSMIDOR_FRTCX", 306}, {"SIS_FRMCONF_SGI", 307},
                 {"SIS_FRMCONF_CSMIDOR_RET", 547}, {"SIS_FRMCONF_GWEBSEFAZ", 308},     {"SIS_FRMCONF_CONTAB", 311},
                 {"SIS_FRMCONF_FERRAMENTARIA", 262}};
    linhaGuardada();
    const QVariant id = valor(u"SELECT idFISCAL FROM CONFDRU_FISCAL WHERE cRSS = ?"_s, {cRSS});
    for (const char *tabela : {"confdru_fiscal_cfe", "confdru_fiscal_nfe", "confdru_fiscal_nfse"})
        sql(u"INSERT INTO %1 (idFISCAL, IDmDF) VALUES (?, 55)"_s.arg(QLatin1String(tabela)), {id});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        QStringList lidas;
        capturarComandos([&](Conexao &, const QString &s, const QVariantList &) {
            if (s.contains(u"confdru_fiscal_nfse"_s, Qt::CaseInsensitive)) lidas << s.simplified();
        });
        struct Fim {
            ~Fim() { capturarComandos({}); }
        } fim;
        ModuloConfiguracao &t = abrir(c.classe);
        escolher(t, opcao(c.cfs, "ALTERAR"));
        ASSERT_EQ(lidas.size(), 1);
        const QString &l = lidas[0];
        EXPECT_TRUE(l.startsWith(u"Select A.idFISCAL, A.cRSS, A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, "_s))
            << l.toStdString();
        EXPECT_TRUE(l.contains(u"A6.verProc AS verProc_NFSe, A6.LOCAL_ARMZNFSe, A6.EMAIL_NFSe, "
                               "B.REGIME_TRIBUTARIO from CONFDRU_FISCAL A "_s))
            << l.toStdString();
        EXPECT_FALSE(l.contains(u"LOCAL_RECEBENFSe"_s));
        EXPECT_TRUE(l.endsWith(u" AND A.SIT_REG='E'"_s)) << l.toStdString();
        // Nothing of the row is shown.
        for (const char *r : {"LBLATPROP", "LBLNATPJ", "LBLMOD"}) EXPECT_EQ(t.c<QLabel>(r)->text(), "") << r;
        t.BTSAIR_Click();
        descarregarTelas();
    }
    // A table of the read gone (a dropped table ends the case's transaction on MariaDB).
    if (motor() != Motor::SQLite) return;
    sql("DROP TABLE confdru_fiscal_lcdf");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        ModuloConfiguracao &v = abrir(c.classe);
        LOCAL_ERRO.clear();
        EXPECT_THROW(escolher(v, opcao(c.cfs, "ALTERAR")), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, "S-0103-00031");
        EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_DADOS");
        descarregarTelas();
    }
}

// The shop floor's copy runs the same read of the row with its one-to-one
// tables, and shows the stored codes; a table of that read gone is a fault
// of its display.
TEST_P(FiscalMembros, ChaoDeFabricaLeALinhaComSuasTabelas) {
    linhaGuardada();
    QStringList lidas;
    capturarComandos([&](Conexao &, const QString &s, const QVariantList &) {
        if (s.contains(u"confdru_fiscal_nfse"_s, Qt::CaseInsensitive)) lidas << s.simplified();
    });
    struct Fim {
        ~Fim() { capturarComandos({}); }
    } fim;
    ModuloConfiguracao &t = abrir("SIS_FRMCONF_CHAOFABR");
    escolher(t, opcao(309, "ALTERAR"));
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_TRUE(lidas[0].startsWith(u"Select A.idFISCAL, A.cRSS, A.cRT, A.cTF, A.ATPROP, A.NATPJ, "_s))
        << lidas[0].toStdString();
    EXPECT_TRUE(lidas[0].endsWith(u" AND A.SIT_REG='E'"_s)) << lidas[0].toStdString();
    EXPECT_FALSE(lidas[0].contains(u"LOCAL_RECEBENFSe"_s));
    EXPECT_EQ(t.c<QLabel>("LBLATPROP")->text(), "2");
    EXPECT_EQ(t.c<QLabel>("LBLMOD")->text(), "55");
    t.BTSAIR_Click();
    descarregarTelas();
    if (motor() != Motor::SQLite) return;
    sql("DROP TABLE confdru_fiscal_lcdf");
    ModuloConfiguracao &v = abrir("SIS_FRMCONF_CHAOFABR");
    LOCAL_ERRO.clear();
    EXPECT_THROW(escolher(v, opcao(309, "ALTERAR")), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S-0103-00031");
    EXPECT_EQ(ROTINA_ERRO, "MOSTRAR_DADOS");
}

// Every compact member lays the SPED fields out in two columns, each list
// under its heading with its code label beside it and the SPED folder frame
// under the right column; the window keeps its height in every mode (its
// width follows the operations band, which the catalogue's texts widen).
// Every code label, the document kind's too, is a small bordered white label.
TEST_P(FiscalMembros, CamposDoSpedEmDuasColunasComORotuloAoLado) {
    int n = 0;
    const PerfilModulo *perfis = perfisFiscais(&n);
    const QSize tamanho(kit::px(12000), kit::px(9000));
    for (int i = 0; i < n; ++i) {
        const PerfilModulo &p = perfis[i];
        SCOPED_TRACE(p.pagina.classe);
        ModuloConfiguracao &t = abrir(p.pagina.classe);
        escolher(t, opcao(p.cfs, "ALTERAR"));
        EXPECT_EQ(t.frameGeometry().height(), tamanho.height());
        t.BTALTERAR_Click();
        t.TABGERAL->setTab(2);
        QApplication::processEvents();
        EXPECT_EQ(t.frameGeometry().height(), tamanho.height());
        EXPECT_LE(t.minimumSizeHint().height(), t.height());
        if (i == 0) EXPECT_EQ(t.frameGeometry().size(), tamanho);
        auto *sped = t.controles.value("FRASPED");
        ASSERT_TRUE(sped);
        ASSERT_TRUE(sped->isVisible());
        auto caixa = [&](const char *nome) {
            QWidget *w = t.controles.value(QLatin1String(nome));
            return w ? QRect(w->mapTo(sped, QPoint(0, 0)), w->size()) : QRect();
        };
        auto cabecalho = [&](const QString &texto) {
            for (auto *l : sped->findChildren<QLabel *>())
                if (l->text() == texto) return QRect(l->mapTo(sped, QPoint(0, 0)), l->size());
            return QRect();
        };
        // The shop floor's copy captions the agreement and IPI lists to their left.
        const bool aEsquerda = p.pagina.classe == std::string_view("SIS_FRMCONF_CHAOFABR");
        const struct {
            const char *lista, *rotulo, *cabecalho;
            bool direita, aoLado = false;
        } campos[] = {
            {"CMBNATPJ", "LBLNATPJ", "NATUREZA DA PESSOA JURIDICA", false},
            {"CMBATPROP", "LBLATPROP", "TIPO DE ATIVIDADE PREPODERANTE", false},
            {"CMBINCIDENCIATRIBPISCOFINS", "LBLITPC", "INCIDENCIA TRIBUTARIA PIS/COFINS NO PERIODO", false},
            {"CMBMETODODSAPRCREDCOMUNS", "Label14", "MERTODOS DE APROPRIAÇÃO DE CREDITOS COMUNS", false},
            {"CMBTIPOCONTRIBUICAOAPPER", "Label15", "TIPO DE CONTRIBUIÇÃO APURADA NO  PERIODO", false},
            {"Combo2", nullptr, "CONVENIO ICMS 115/2003", false, aEsquerda},
            {"Combo3", nullptr, "APURACAO IPI", false, aEsquerda},
            {"TXTSUFRAMA", nullptr, "SUFRAMA", true},
            {"CMBPERFIL", "LBLPERFIL", "PERFIL", true},
            {"CMBTIPODEATIVIDADE", "LBLCODATIVIDADE", "TIPO DE ATIVIDADE", true},
        };
        const int meio = caixa("CMBNATPJ").right();
        int acima[2] = {-1, -1};
        for (const auto &c : campos) {
            SCOPED_TRACE(c.lista);
            const QRect lista = caixa(c.lista), cab = cabecalho(QString::fromUtf8(c.cabecalho));
            ASSERT_TRUE(lista.isValid());
            ASSERT_TRUE(cab.isValid());
            // The heading stands over its field (or to its left), the column
            // read top to bottom.
            if (c.aoLado) {
                EXPECT_LE(cab.right(), lista.left());
                EXPECT_LT(qAbs(cab.center().y() - lista.center().y()), 4);
            } else {
                EXPECT_LE(cab.bottom(), lista.top());
                EXPECT_LT(qAbs(cab.left() - lista.left()), 8);
            }
            EXPECT_GT(cab.top(), acima[c.direita]);
            acima[c.direita] = lista.bottom();
            EXPECT_EQ(lista.left() > meio, c.direita);
            if (c.rotulo) {
                const QRect r = caixa(c.rotulo);
                EXPECT_GE(r.left(), lista.right());
                EXPECT_LT(qAbs(r.center().y() - lista.center().y()), 4);
                EXPECT_TRUE(rotuloDeCodigo(t.c<QLabel>(c.rotulo)));
            }
        }
        // The document kind's code label stands beside its list as well.
        {
            auto *tipo = t.c<QComboBox>("CMBDOCUMENTOFISCAL");
            auto *mod = t.c<QLabel>("LBLMOD");
            t.TABGERAL->setTab(1);
            QApplication::processEvents();
            const QRect lista(tipo->mapTo(&t, QPoint(0, 0)), tipo->size()), r(mod->mapTo(&t, QPoint(0, 0)), mod->size());
            EXPECT_GE(r.left(), lista.right());
            EXPECT_LT(qAbs(r.center().y() - lista.center().y()), 4);
            EXPECT_TRUE(rotuloDeCodigo(mod));
            t.TABGERAL->setTab(2);
        }
        // Both columns start at the top; the folder frame closes the right one.
        EXPECT_LT(qAbs(cabecalho(u"NATUREZA DA PESSOA JURIDICA"_s).top() - cabecalho(u"SUFRAMA"_s).top()), 4);
        const QRect pasta = caixa("Frame6");
        EXPECT_GT(pasta.left(), meio);
        EXPECT_GT(pasta.top(), caixa("CMBTIPODEATIVIDADE").bottom());
        EXPECT_LE(pasta.bottom(), sped->height());
        t.BTSAIR_Click();
        descarregarTelas();
    }
}

KORV_NOS_DOIS_MOTORES(FiscalMembros);

}  // namespace
