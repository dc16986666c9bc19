// What a member's save writes, as tables over the members of the family:
// the columns an alteration leaves as stored whatever the screen shows, the
// columns no save writes, and the extra addresses of a record that is no
// company; on both engines.
#include "membro_valido_teste.h"

#include "registers/common/tela_entidade.h"
#include "registers/empresa/empresa.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace korv;
using namespace korv::teste;

namespace {

class GravacaoDosMembros : public MembroValidoTeste {};

// Puts on the screen a value other than the stored one for a column, as
// the user would through its box (the class: the other one of its list).
void mudar(TelaEntidade &t, const QString &coluna) {
    if (coluna == QLatin1String("CLASSE")) {
        const int outra = t.CMBCLASSE->findText(QStringLiteral("PESSOA FISICA"));
        ASSERT_GE(outra, 0);
        t.CMBCLASSE->setCurrentIndex(outra);
        emit t.CMBCLASSE->activated(outra);
    } else if (coluna == QLatin1String("CMZ")) {
        t.LBLCMZ = QStringLiteral("77");
    } else if (coluna == QLatin1String("DT_NIVER")) {
        t.MSKNIVER->setMaskText(QStringLiteral("10/05/1980"));
    } else if (coluna == QLatin1String("CLG")) {
        t.endPrincipal->LBLCLG = QStringLiteral("1");
    } else {
        const QString nome = coluna == QLatin1String("CONTATO_PRINCIPAL") ? QStringLiteral("TXTCONTATOPRINCIPAL")
                             : coluna == QLatin1String("LOCAL_REFERENCIA") ? t.perfil().nomeReferencia
                                                                            : QStringLiteral("TXT") + coluna;
        auto *caixa = t.findChild<QLineEdit *>(nome);
        if (!caixa) {
            auto *texto = t.findChild<QPlainTextEdit *>(nome);
            ASSERT_TRUE(texto) << coluna.toStdString();
            texto->setPlainText(QStringLiteral("MUDADO"));
            return;
        }
        ASSERT_TRUE(caixa) << coluna.toStdString();
        caixa->setText(QStringLiteral("MUDADO"));
    }
}

// The columns an alteration leaves as stored, whatever the screen shows
// (beside the kind, the entity type and the key, which no update writes).
struct SoNaInclusao {
    const char *membro;
    QStringList colunas;
};

const SoNaInclusao SO_NA_INCLUSAO[] = {
    {"CLIENTE", {}},
    {"FORNECEDOR", {}},
    // The company's class and its municipal and SUFRAMA registrations are the include's.
    {"EMPRESA", {"CLASSE", "CCM", "SUFRAMA"}},
    {"FUNCIONARIO", {}},
    {"FORESTRANGEIRO", {}},
    {"ORGAOPUBLICO", {}},
    {"IGREJA_GERAL", {}},
    {"FUNDACAO", {}},
    {"CARTORIO", {}},
    {"ONG", {}},
    {"PSPUBLICO", {}},
    {"SINDICATO", {}},
    {"AGENTEIMOBILIARIO", {}},
    {"SEGURADORA", {}},
    {"BANCO", {}},
    {"ADMINISTRADORA", {}},
    {"TRANSPORTADORA", {"SITE"}},
    {"CONVIDADO", {}},
    {"SOCIO", {"ETIQUETA"}},
    // The authorised entity's site is written by its include only.
    {"RAZAOAUTO", {"SITE"}},
    {"CONDOMINIO", {}},
    {"CONTADOR", {}},
    {"ARMAZEM", {}},
    // The service provider's head-office key.
    {"PSSERVICO", {"CMZ"}},
    {"RENDA_GANHO", {}},
    {"FORDIADIA", {}},
};

TEST_P(GravacaoDosMembros, ColunasQueAAlteracaoDeixa) {
    for (const SoNaInclusao &m : SO_NA_INCLUSAO) {
        SCOPED_TRACE(m.membro);
        if (m.colunas.isEmpty()) continue;
        TelaEntidade &t = abrirDoMembro(m.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, documentoDoMembro(p));
        QMap<QString, QString> antes;
        for (const QString &c : m.colunas) {
            if (c != QLatin1String("CLASSE")) sql(QStringLiteral("UPDATE %1 SET %2 = '5' WHERE CRS = ?").arg(p.tabela, c), {crs});
            antes.insert(c, coluna(t, c.toLatin1().constData(), crs).toString());
        }
        mostrarParaAlterar(t, crs);
        for (const QString &c : m.colunas) mudar(t, c);
        t.TXTNOMECLIENTE->setText(QStringLiteral("ALTERADO LTDA"));
        salvarContando(t);
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "ALTERADO LTDA") << dlg->textos().join(u'|').toStdString();
        for (const QString &c : m.colunas) EXPECT_EQ(coluna(t, c.toLatin1().constData(), crs).toString(), antes.value(c)) << c.toStdString();
        apagarTudo(p);
    }
}

// The company's registrations are typed into an include only: shown for an
// alteration their boxes take no typing.
TEST_P(GravacaoDosMembros, RegistrosDaEmpresaSoNaInclusao) {
    auto &t = static_cast<SIS_FRMCADASTRO_EMPRESA &>(abrir("SIS_FRMCADASTRO_EMPRESA"));
    const qint64 crs = gravarValido(t.perfil(), {true, CNPJ_A});
    mostrarParaAlterar(t, crs);
    EXPECT_TRUE(t.TXTCCM->isReadOnly());
    EXPECT_TRUE(t.TXTSUFRAMA->isReadOnly());
    EXPECT_FALSE(t.TXTSITE->isReadOnly());
    incluirComoEsta(t, true);
    t.INICIAR_TELA();
    EXPECT_FALSE(t.TXTCCM->isReadOnly());
    EXPECT_FALSE(t.TXTSUFRAMA->isReadOnly());
}

// The columns no save of the member writes, neither its include nor its
// alteration, whatever its screen holds for them.
struct NaoGravadas {
    const char *membro;
    QStringList colunas;
};

const NaoGravadas NAO_GRAVADAS[] = {
    {"CLIENTE", {}},
    {"FORNECEDOR", {}},
    // The company's screen keeps no birthday.
    {"EMPRESA", {"DT_NIVER"}},
    {"FUNCIONARIO", {}},
    {"FORESTRANGEIRO", {}},
    {"ORGAOPUBLICO", {}},
    {"IGREJA_GERAL", {}},
    {"FUNDACAO", {}},
    {"CARTORIO", {}},
    {"ONG", {}},
    {"PSPUBLICO", {}},
    {"SINDICATO", {"CONTATO_PRINCIPAL"}},
    {"AGENTEIMOBILIARIO", {}},
    {"SEGURADORA", {}},
    {"BANCO", {}},
    {"ADMINISTRADORA", {}},
    {"TRANSPORTADORA", {}},
    {"CONVIDADO", {}},
    {"SOCIO", {}},
    {"RAZAOAUTO", {"ETIQUETA"}},
    {"CONDOMINIO", {"ETIQUETA"}},
    {"CONTADOR", {"LOCAL_REFERENCIA"}},
    {"ARMAZEM", {}},
    {"PSSERVICO", {}},
    {"RENDA_GANHO", {"ETIQUETA", "DT_NIVER", "LOCAL_REFERENCIA"}},
    // The everyday supplier's street kind is written by neither statement.
    {"FORDIADIA", {"ETIQUETA", "DT_NIVER", "LOCAL_REFERENCIA", "CLG"}},
};

TEST_P(GravacaoDosMembros, ColunasQueNenhumaGravacaoEscreve) {
    for (const NaoGravadas &m : NAO_GRAVADAS) {
        SCOPED_TRACE(m.membro);
        if (m.colunas.isEmpty()) continue;
        TelaEntidade &t = abrirDoMembro(m.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, documentoDoMembro(p));
        for (const QString &c : m.colunas) sql(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE CRS = ?").arg(p.tabela, c), {crs});
        // The include of the record shown, each column's box holding a value.
        mostrarParaAlterar(t, crs);
        apagarTudo(p);
        incluirComoEsta(t, true);
        for (const QString &c : m.colunas) mudar(t, c);
        ASSERT_EQ(salvarContando(t), 1) << dlg->textos().join(u'|').toStdString();
        const qint64 novo = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        for (const QString &c : m.colunas) EXPECT_TRUE(coluna(t, c.toLatin1().constData(), novo).isNull()) << c.toStdString();
        // Its alteration, the columns holding what another program stored.
        for (const QString &c : m.colunas)
            sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE CRS = ?")
                    .arg(p.tabela, c, c == QLatin1String("DT_NIVER") ? QStringLiteral("'1970-01-01'") : QStringLiteral("'2'")),
                {novo});
        mostrarParaAlterar(t, novo);
        for (const QString &c : m.colunas) mudar(t, c);
        t.TXTNOMECLIENTE->setText(QStringLiteral("ALTERADO LTDA"));
        salvarContando(t);
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", novo).toString(), "ALTERADO LTDA") << dlg->textos().join(u'|').toStdString();
        for (const QString &c : m.colunas)
            EXPECT_EQ(textoValor(coluna(t, c.toLatin1().constData(), novo)).left(10),
                      c == QLatin1String("DT_NIVER") ? QStringLiteral("1970-01-01") : QStringLiteral("2"))
                << c.toStdString();
        apagarTudo(p);
    }
}

// The extra addresses of a record that is not a company, their boxes
// unticked: written where the member's save writes them whatever the class
// (a person's extra address rows), else left unwritten.
struct ExtrasDaPessoa {
    const char *membro;
    bool gravados;
};

const ExtrasDaPessoa EXTRAS[] = {
    {"CLIENTE", false},
    {"FORNECEDOR", true},
    {"EMPRESA", true},
    // The other members keep no extra address.
};

TEST_P(GravacaoDosMembros, EnderecosExtrasDeQuemNaoEEmpresa) {
    for (const ExtrasDaPessoa &m : EXTRAS) {
        SCOPED_TRACE(m.membro);
        TelaEntidade &t = abrirDoMembro(m.membro);
        const PerfilCadastro &p = t.perfil();
        ASSERT_EQ(p.extras.size(), 2);
        const qint64 crs = gravarValido(p, {true, CNPJ_A});
        mostrarParaAlterar(t, crs);
        apagarTudo(p);
        for (const EnderecoExtra &x : p.extras) sql(QStringLiteral("DELETE FROM %1").arg(x.tabela));
        incluirComoEsta(t, true);
        const int pf = t.CMBCLASSE->findText(QStringLiteral("PESSOA FISICA"));
        ASSERT_GE(pf, 0);
        t.CMBCLASSE->setCurrentIndex(pf);
        emit t.CMBCLASSE->activated(pf);
        if (!t.MSKCPF->isHidden()) {
            t.MSKCPF->setMaskText(CPF_A);
            t.TXTRG->setText(QStringLiteral("123456789"));
        }
        for (int i = 0; i < 2; ++i) {
            t.findChild<QCheckBox *>(p.extras[i].caixaIgual)->setChecked(false);
            (i == 0 ? t.endEntrega : t.endFatura)->TXTNUMERO->setText(QStringLiteral("77"));
        }
        ASSERT_EQ(salvarContando(t), 1) << dlg->textos().join(u'|').toStdString();
        const qint64 novo = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        EXPECT_EQ(coluna(t, "CLASSE", novo).toString(), "F");
        for (const EnderecoExtra &x : p.extras) {
            EXPECT_EQ(coluna(t, x.colunaFlag.toLatin1().constData(), novo).toString(), "N");
            EXPECT_EQ(contar(x.tabela, "CRS = ?", {novo}), m.gravados ? 1 : 0) << x.tabela.toStdString();
            if (m.gravados)
                EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO FROM %1 WHERE CRS = ?").arg(x.tabela), {novo}).toString(), "77");
        }
        apagarTudo(p);
    }
}

// The members that write both a fiscal participant row and extra address
// rows, each in its own order: with both tables gone, the include fails in
// the writer that runs first, whose routine is the one recorded.
TEST_P(GravacaoDosMembros, ParticipanteAntesOuDepoisDosEnderecosExtras) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "a table dropped ends the server's transaction";
    const struct {
        const char *membro, *primeiro;
    } casos[] = {
        {"CLIENTE", "participante"},
        {"FORNECEDOR", "extra"},
    };
    for (const auto &m : casos) {
        SCOPED_TRACE(m.membro);
        TelaEntidade &t = abrirDoMembro(m.membro);
        const PerfilCadastro &p = t.perfil();
        ASSERT_EQ(p.extras.size(), 2);
        ASSERT_FALSE(p.operacoes.participante.isEmpty());
        RegistroEntidade r = registroEmpresa(p, QStringLiteral("ORDEM LTDA"), CNPJ_A);
        EnderecoRegistro &x = r.extra(1);
        x = {QStringLiteral("9003"), QStringLiteral("7"), QString(), QStringLiteral("1"), CNPJ_A, IE_VALIDA};
        x.igual = false;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        c.executar(QStringLiteral("DROP TABLE IF EXISTS SIS_RS_PARTICIPANTE"));
        c.executar(QStringLiteral("DROP TABLE %1").arg(p.extras[1].tabela));
        QString ultima;
        EXPECT_ANY_THROW(r.escrever(c, p, p.operacoes.incluir,
                                    [&](int, const char *nome) { ultima = QString::fromUtf8(nome); }));
        const QString esperada = QString::fromLatin1(m.primeiro) == QLatin1String("extra")
                                     ? p.extras[1].rotina
                                     : p.nomeRecordado(QStringLiteral("GRAVAR_PARTICIPANTE"));
        EXPECT_EQ(ultima, esperada);
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(GravacaoDosMembros);
