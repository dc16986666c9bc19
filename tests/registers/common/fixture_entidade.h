#pragma once
// Reference rows and helpers shared by the tests of the legal-entity
// registers: states, cities, neighbourhoods and postal codes of our own,
// activities, valid documents, the run's date and user.
#include "core/esquema.h"
#include "core/globais.h"
#include "platform/encerrar.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/registro_entidade.h"
#include "support/banco_teste.h"
#include "ui/registro_telas.h"
#include "ui/tela.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>

namespace korv::teste {

inline const QString CNPJ_A = QStringLiteral("11.222.333/0001-81");
inline const QString CNPJ_B = QStringLiteral("11.444.777/0001-61");
inline const QString CNPJ_C = QStringLiteral("45.723.174/0001-10");
inline const QString CPF_A = QStringLiteral("111.444.777-35");
inline const QString CPF_B = QStringLiteral("529.982.247-25");

// Picks the item `texto` of a combo as the user picks it.
inline void escolherTexto(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class EntidadeTeste : public BancoTeste {
protected:
    // The program's server database is made once, by whichever of its
    // processes comes first, with that process's wiring: the catalogue rows
    // of the members wired here are added when it lacked them. Call after
    // BancoTeste::SetUp.
    void semearCatalogoNoServidor() {
        if (motor() == Motor::MySQL) semearBase(db(), Base::Principal);
    }
    // Call after BancoTeste::SetUp.
    void semearReferencias() {
        // States and cities of our own beside the reference rows the schema seeds.
        sql("INSERT IGNORE INTO ZTR_PAIS (cPAIS, PAIS, SIT_REG) VALUES (1058, 'BRASIL', 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (91, 'SP', 'ESTADO ALFA', 1058, 'E')");
        sql("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (92, 'RJ', 'ESTADO BETA', 1058, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9100001, 'CIDADE ALFA', 91, 'E')");
        sql("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (9200001, 'CIDADE BETA', 92, 'E')");
        sql("INSERT INTO ZTR_CIDADE_DDD (cMun, DDD) VALUES (9100001, '11')");
        sql("INSERT INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (90, 'CENTRO EXPANDIDO', 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (90501, 'BELA VISTA', 9100001, 90, 'E')");
        sql("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (90502, 'CENTRO', 9200001, 90, 'E')");
        // Street kinds 1 RUA and 2 AVENIDA, complement kinds 1 S/COMPLEMENTO, 2 APTO are seeded.
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9001, '01310-100', 1, 2, 'PAULISTA', 90501, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9002, '20040-002', 1, 1, 'PRIMEIRO DE MARCO', 90502, 'E')");
        sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
            "VALUES (9003, '01001-000', 1, 1, 'DIREITA', 90501, 'E')");
        sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (1, 'INDUSTRIA', 'E')");
        sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (10, 1, 'METALURGICA', 'E')");
        sql("INSERT INTO ZTR_PROPAGANDA (cPpgda, NOME_PROPAGANDA, SIT_REG) VALUES (3, 'RADIO', 'E')");
        DATA_SISTEMA = QStringLiteral("17/12/2026");
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-17");
        USUARIO_ATUAL = 7;
    }
    // A company record with every value the checks ask for, on the reference
    // rows above (postal code 9001 in SP), built with no screen.
    static RegistroEntidade registroEmpresa(const PerfilCadastro &p, const QString &nome, const QString &cnpj) {
        RegistroEntidade r;
        const QVector<QPair<const char *, QVariant>> valores{
            {"IDcRS", 1}, {"IDtRS", p.idtRS}, {"RAZAO_SOCIAL", nome}, {"FANTASIA", nome.left(12)},
            {"ETIQUETA", nome.left(6)}, {"CLASSE", "J"}, {"CNPJ", cnpj}, {"IE", "110042490114"}, {"indIEDest", 1},
            {"TELEFONE", "3333-4444"}};
        for (const auto &v : valores) r.definir(QString::fromLatin1(v.first), v.second);
        r.principal.idCep = QStringLiteral("9001");
        r.principal.numero = QStringLiteral("500");
        r.principal.cce = QStringLiteral("1");
        RegistroEntidade::completarEndereco(r.principal);
        for (int i = 0; i < p.extras.size(); ++i) r.extra(i).igual = true;
        return r;
    }
    // The main database's connection drops and cannot be opened again; the
    // catalogue's settings file still opens it for the error report. Returns
    // the text of the settings file taken away, for religarBancoPrincipal.
    QByteArray derrubarBancoPrincipal() {
        QFile ini(pasta.filePath(QStringLiteral("KORVANDE18.INI")));
        QByteArray texto;
        if (ini.open(QIODevice::ReadOnly)) texto = ini.readAll();
        ini.close();
        CONECTAR_BANCO(QStringLiteral("KORVANDE"));
        CONEXAO_BANCO->db().close();
        FECHAR_CONEXAO();
        ini.remove();
        return texto;
    }
    void religarBancoPrincipal(const QByteArray &texto) {
        QFile ini(pasta.filePath(QStringLiteral("KORVANDE18.INI")));
        if (ini.open(QIODevice::WriteOnly)) ini.write(texto);
    }
    static void escolher(QComboBox *c, const QString &texto) { escolherTexto(c, texto); }
    static void cep(BlocoEndereco *b, const QString &codigo) {
        b->MSKCEP->setMaskText(codigo);
        QTest::keyClick(b->MSKCEP, Qt::Key_Return);
    }
    // "S/COMPLEMENTO" picked from the complement list, as the user does where a
    // postal code's display leaves the kind's code as it was.
    static void semComplemento(BlocoEndereco *b) {
        const int i = b->CMBCOMPLEMENTO->findText(QStringLiteral("S/COMPLEMENTO"));
        ASSERT_GE(i, 0);
        b->CMBCOMPLEMENTO->setCurrentIndex(i);
        emit b->CMBCOMPLEMENTO->activated(i);
    }
    // Chooses an operation of the screen's list.
    template <class T>
    static void operacao(T &t, const QString &texto) {
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
        t.CMBSEL_Click();
    }
    // Saves and returns the new key (0 when nothing was saved).
    template <class T>
    qint64 salvar(T &t) {
        const QString tabela = t.perfil().tabela;
        const qint64 antes = contar(tabela);
        t.BtSalvar->click();
        if (contar(tabela) == antes) return 0;
        return valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(tabela)).toLongLong();
    }
    // Types into the e-mail box of the "Informaçoes" page, with no message
    // left from before, and leaves the box for the phone box.
    template <class T>
    void digitarEmailESair(T &t, const QString &texto) {
        t.TABGERAL->setTab(2);
        t.TABINFO->setTab(0);
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        t.TXTEMAIL->clear();
        t.TXTEMAIL->setFocus();
        ASSERT_EQ(t.focusWidget(), t.TXTEMAIL);
        dlg->limpar();
        QTest::keyClicks(t.TXTEMAIL, texto);
        t.MSKTELEFONE->setFocus();
    }
    // Opens a stored record through the direct search under an operation.
    template <class T>
    void selecionar(T &t, const QString &op, const QString &nome) {
        operacao(t, op);
        t.pesquisa->TXTPESQUISA->setText(nome);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_GE(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
    }
};

// One column of a stored row and the value it must hold (null: must be null).
struct ColunaEsperada {
    const char *coluna;
    QVariant esperado;
};

// A member's screen of type T over the shared reference rows: its wiring
// runs before the database is made, the screen is unloaded after each case.
template <class T>
class MembroTeste : public EntidadeTeste {
protected:
    using Tela = T;
    MembroTeste(void (*ligar)(), const char *tabela) : m_ligar(ligar), m_tabela(QString::fromLatin1(tabela)) {}
    void SetUp() override {
        m_ligar();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        if (Global<Tela>::existe()) Global<Tela>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoTeste::TearDown();
    }
    Tela &abrir() {
        auto &t = tela<Tela>();
        t.show();
        return t;
    }
    // A column of the row `crs` of the member's table (or of `tabela`).
    QVariant coluna(const char *col, qint64 crs, const char *tabela = nullptr) {
        const QString t = tabela ? QString::fromLatin1(tabela) : m_tabela;
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(col), t), {crs});
    }
    void conferirLinha(qint64 crs, std::initializer_list<ColunaEsperada> linha) {
        for (const ColunaEsperada &c : linha) {
            const QVariant v = coluna(c.coluna, crs);
            if (c.esperado.isNull()) EXPECT_TRUE(v.isNull()) << c.coluna;
            else EXPECT_EQ(v.toString(), c.esperado.toString()) << c.coluna;
        }
    }

    // One search of the result grid: how it is set up and the keys it must list.
    struct CasoPesquisa {
        const char *nome;
        std::function<void()> preparar;
        QStringList esperado;
    };
    static void criterioOutros(Tela &t, const QString &criterio) {
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, criterio);
    }
    static void conferirPesquisas(Tela &t, const QList<CasoPesquisa> &casos) {
        for (const CasoPesquisa &c : casos) {
            SCOPED_TRACE(c.nome);
            c.preparar();
            QStringList chaves;
            for (int i = 1; i < t.GRIDDADOS->Rows(); ++i) chaves << t.GRIDDADOS->TextMatrix(i, 0);
            chaves.sort();
            EXPECT_EQ(chaves, c.esperado);
        }
    }
    // Opened from the client register, the screen's help hands the help hub
    // the context its load copied and writes neither TELA_ATUAL nor
    // TELA_ORIGEM; a failing help records the screen's own location code.
    void conferirAjudaComContextoDaCarga(const char *local) {
        TELA_CHAMADORA = QStringLiteral("CADASTRO CLIENTE");
        Tela &t = abrir();
        const QString atual = TELA_ATUAL;
        QString origem;
        registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] { origem = TELA_ORIGEM; });
        t.BTAJUDA->click();
        EXPECT_EQ(origem, "CADASTRO CLIENTE");
        EXPECT_EQ(TELA_ORIGEM, "CADASTRO CLIENTE");
        EXPECT_EQ(TELA_ATUAL, atual);
        registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] { throw std::runtime_error("ajuda"); });
        LOCAL_ERRO.clear();
        EXPECT_THROW(t.BTAJUDA->click(), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(local));
        EXPECT_EQ(ROTINA_ERRO, "BTAJUDA_Click");
        registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
    }

private:
    void (*m_ligar)();
    QString m_tabela;
};

}  // namespace korv::teste
