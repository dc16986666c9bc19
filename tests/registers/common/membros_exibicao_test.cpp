// How each member shows a stored record, as one table over the members per
// rule: where the entity type and the register kind come from, a species
// its list no longer offers, the complement box of a stored complement, the
// codes of the field of activity and of the activity, and the street label
// of a postal code with no street kind. A row stored with codes the
// reference tables lack (orphans) shows where each is read from.
#include "apoio_teste.h"
#include "fixture_entidade.h"
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"
#include "registers/common/cadastro_endereco.h"
#include "registers/common/cadastro_status.h"
#include "registers/common/tela_entidade.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace korv;
using namespace korv::teste;

namespace {

// The members in the family's order, one row of each table for each.
const auto &MEMBROS = MEMBROS_DA_FAMILIA;

class ExibicaoDosMembros : public TelaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }
    // A record of the member saved with every value its checks ask for.
    qint64 gravar(const PerfilCadastro &p, const QString &nome) {
        RegistroEntidade r = registroEmpresa(p, nome, CNPJ_A);
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "IE", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        const QString falha = r.gravar(p, p.operacoes.incluir);
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
        return r.crs;
    }
    // The row keyed `crs` shown as a pick from the search list shows it.
    static void mostrar(TelaEntidade &t, qint64 crs) {
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(crs);
        t.INICIAR_TELA();
    }
};

// The entity type in LBLIDtRS and the register kind in LBLIDcRS of a row
// whose type and kind the reference tables lack: "" read through their
// table (empty), "membro" the member's own type whatever the row holds, or
// the row's own code.
TEST_P(ExibicaoDosMembros, TipoEKindDaLinha) {
    const struct {
        const char *classe, *tipo, *kind;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "", ""},        {"SIS_FRMCADASTRO_FORNECEDOR", "", ""},
        {"SIS_FRMCADASTRO_EMPRESA", "membro", ""},  {"SIS_FRMCADASTRO_FUNCIONARIO", "membro", ""},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "77", "99"},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "membro", ""}, {"SIS_FRMCADASTRO_IGREJA_GERAL", "membro", ""},
        {"SIS_FRMCADASTRO_FUNDACAO", "membro", ""}, {"SIS_FRMCADASTRO_CARTORIO", "membro", ""},
        {"SIS_FRMCADASTRO_ONG", "membro", ""},      {"SIS_FRMCADASTRO_PSPUBLICO", "membro", ""},
        {"SIS_FRMCADASTRO_SINDICATO", "membro", ""}, {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "membro", ""},
        {"SIS_FRMCADASTRO_SEGURADORA", "membro", ""}, {"SIS_FRMCADASTRO_BANCO", "77", "99"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "membro", ""}, {"SIS_FRMCADASTRO_TRANSPORTADORA", "membro", ""},
        {"SIS_FRMCADASTRO_CONVIDADO", "membro", ""}, {"SIS_FRMCADASTRO_SOCIO", "membro", "99"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "membro", ""}, {"SIS_FRMCADASTRO_CONDOMINIO", "membro", ""},
        {"SIS_FRMCADASTRO_CONTADOR", "membro", ""}, {"SIS_FRMCADASTRO_ARMAZEM", "", ""},
        // The service provider's display reads the type through its table; its
        // contact list, loaded right after, writes its own type.
        {"SIS_FRMCADASTRO_PSSERVICO", "membro", ""}, {"SIS_FRMCADASTRO_RENDA_GANHO", "", ""},
        {"SIS_FRMCADASTRO_FORDIADIA", "77", "99"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravar(p, QStringLiteral("TIPO ORFAO LTDA"));
        sql(QStringLiteral("UPDATE %1 SET IDtRS = 77, IDcRS = 99 WHERE CRS = ?").arg(p.tabela), {crs});
        mostrar(t, crs);
        ASSERT_EQ(t.LBLCRS, QString::number(crs));
        const QString tipo = qstrcmp(c.tipo, "membro") == 0 ? QString::number(p.idtRS) : QString::fromLatin1(c.tipo);
        EXPECT_EQ(t.LBLIDtRS, tipo);
        EXPECT_EQ(t.LBLIDcRS, QString::fromLatin1(c.kind));
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// A stored record of the register kind "FILIAL" (4), with a branch name of
// its own: 'f' the name box shows the branch name NOME_FILIAL, 'r' the
// record's name RAZAO_SOCIAL, as each member's display gives it (the
// insurer's leaves it open: the family's RAZAO_SOCIAL).
TEST_P(ExibicaoDosMembros, NomeDeUmaFilialGravada) {
    const struct {
        const char *classe, *nome;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "f"},       {"SIS_FRMCADASTRO_FORNECEDOR", "f"},
        {"SIS_FRMCADASTRO_EMPRESA", "f"},       {"SIS_FRMCADASTRO_FUNCIONARIO", "r"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "f"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "r"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "r"},  {"SIS_FRMCADASTRO_FUNDACAO", "r"},
        {"SIS_FRMCADASTRO_CARTORIO", "r"},      {"SIS_FRMCADASTRO_ONG", "r"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "r"},     {"SIS_FRMCADASTRO_SINDICATO", "r"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "r"}, {"SIS_FRMCADASTRO_SEGURADORA", "r"},
        {"SIS_FRMCADASTRO_BANCO", "r"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "r"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "r"}, {"SIS_FRMCADASTRO_CONVIDADO", "r"},
        {"SIS_FRMCADASTRO_SOCIO", "r"},         {"SIS_FRMCADASTRO_RAZAOAUTO", "r"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "r"},    {"SIS_FRMCADASTRO_CONTADOR", "r"},
        {"SIS_FRMCADASTRO_ARMAZEM", "f"},       {"SIS_FRMCADASTRO_PSSERVICO", "r"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "r"},   {"SIS_FRMCADASTRO_FORDIADIA", "r"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravar(p, QStringLiteral("MATRIZ DO RAMO LTDA"));
        sql(QStringLiteral("UPDATE %1 SET IDcRS = 4, NOME_FILIAL = 'RAMO NORTE' WHERE CRS = ?").arg(p.tabela), {crs});
        mostrar(t, crs);
        ASSERT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), qstrcmp(c.nome, "f") == 0 ? "RAMO NORTE" : "MATRIZ DO RAMO LTDA");
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// The captions of the two document labels when the screen opens, before a
// class or a record writes them: 'p' a person's "CPF" and "RG", 'e' a
// company's "CNPJ" and "IE", as each member's design gives them (where its
// Parts are silent, the family's "CPF" and "RG").
TEST_P(ExibicaoDosMembros, RotulosDosDocumentosAoAbrir) {
    const struct {
        const char *classe, *rotulos;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "p"},       {"SIS_FRMCADASTRO_FORNECEDOR", "p"},
        {"SIS_FRMCADASTRO_EMPRESA", "p"},       {"SIS_FRMCADASTRO_FUNCIONARIO", "p"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "p"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "p"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "p"},  {"SIS_FRMCADASTRO_FUNDACAO", "p"},
        {"SIS_FRMCADASTRO_CARTORIO", "p"},      {"SIS_FRMCADASTRO_ONG", "p"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "e"},     {"SIS_FRMCADASTRO_SINDICATO", "e"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "e"}, {"SIS_FRMCADASTRO_SEGURADORA", "e"},
        {"SIS_FRMCADASTRO_BANCO", "e"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "e"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "p"}, {"SIS_FRMCADASTRO_CONVIDADO", "p"},
        {"SIS_FRMCADASTRO_SOCIO", "p"},         {"SIS_FRMCADASTRO_RAZAOAUTO", "p"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "p"},    {"SIS_FRMCADASTRO_CONTADOR", "p"},
        {"SIS_FRMCADASTRO_ARMAZEM", "p"},       {"SIS_FRMCADASTRO_PSSERVICO", "p"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "p"},   {"SIS_FRMCADASTRO_FORDIADIA", "p"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const bool empresa = qstrcmp(c.rotulos, "e") == 0;
        EXPECT_EQ(t.LBLMCPFCNPJ->text(), empresa ? "CNPJ" : "CPF");
        EXPECT_EQ(t.LBLMRGIE->text(), empresa ? "IE" : "RG");
    }
}

// A species its list no longer offers (taken out of use): every member
// that keeps a species writes the species' name as its combo's text, the
// list holding it or not ('x'); null: the member shows no species.
TEST_P(ExibicaoDosMembros, EspecieQueAListaNaoOferece) {
    const struct {
        const char *classe, *mostra;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "x"},       {"SIS_FRMCADASTRO_FORNECEDOR", "x"},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr},   {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "x"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "x"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "x"},  {"SIS_FRMCADASTRO_FUNDACAO", "x"},
        {"SIS_FRMCADASTRO_CARTORIO", "x"},      {"SIS_FRMCADASTRO_ONG", "x"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "x"},     {"SIS_FRMCADASTRO_SINDICATO", "x"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "x"}, {"SIS_FRMCADASTRO_SEGURADORA", "x"},
        {"SIS_FRMCADASTRO_BANCO", "x"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr},     {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr}, {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", nullptr},   {"SIS_FRMCADASTRO_PSSERVICO", nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "x"},   {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.mostra == nullptr, p.tabelaEspecie.isEmpty());
        if (!c.mostra) continue;
        sql(QStringLiteral("DELETE FROM %1 WHERE IDeRS = 78").arg(p.tabelaEspecie));
        sql(QStringLiteral("INSERT INTO %1 (IDeRS, ESPECIE_RS, SIT_REG) VALUES (78, 'ESPECIE APAGADA', 'X')")
                .arg(p.tabelaEspecie));
        const qint64 crs = gravar(p, QStringLiteral("ESPECIE APAGADA LTDA"));
        sql(QStringLiteral("UPDATE %1 SET IDeRS = 78 WHERE CRS = ?").arg(p.tabela), {crs});
        mostrar(t, crs);
        QComboBox *especie = p.especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE;
        EXPECT_EQ(especie->currentText(), *c.mostra == 'x' ? QStringLiteral("ESPECIE APAGADA") : QString());
        // Saved again with nothing changed, the row keeps its species.
        t.LBLPROCESSO = QStringLiteral("ALTERAR");
        RegistroEntidade de = t.paraRegistro();
        EXPECT_TRUE(de.gravar(p, p.operacoes.reparar).isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE CRS = ?").arg(p.tabela), {crs}).toInt(), 78);
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// The main address's complement box as a stored complement is shown: the
// first letter for a box hidden before the display and a stored kind 2 with
// its text, the second for a box shown before and the kind "S/COMPLEMENTO"
// (1) with a text ('x' shown after the display, '-' hidden); null: the
// member's address is typed, with no postal code.
TEST_P(ExibicaoDosMembros, CaixaDoComplementoGuardado) {
    const struct {
        const char *classe, *caixa;
    } casos[] = {
        // The client's and the supplier's displays show or hide the box of
        // the delivery address only.
        {"SIS_FRMCADASTRO_CLIENTE", "-x"},      {"SIS_FRMCADASTRO_FORNECEDOR", "-x"},
        {"SIS_FRMCADASTRO_EMPRESA", "-x"},      {"SIS_FRMCADASTRO_FUNCIONARIO", "-x"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "-x"},
        // The foundation, as the bank, shows it for a kind other than "S/COMPLEMENTO" only.
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "-x"}, {"SIS_FRMCADASTRO_FUNDACAO", "x-"},
        {"SIS_FRMCADASTRO_CARTORIO", "-x"},     {"SIS_FRMCADASTRO_ONG", "-x"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "-x"},    {"SIS_FRMCADASTRO_SINDICATO", "-x"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "-x"},
        // The insurer leaves it open: a stored complement shows with its box.
        {"SIS_FRMCADASTRO_SEGURADORA", "xx"},
        // The bank shows the box for a kind other than "S/COMPLEMENTO" only.
        {"SIS_FRMCADASTRO_BANCO", "x-"},        {"SIS_FRMCADASTRO_ADMINISTRADORA", "-x"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "-x"}, {"SIS_FRMCADASTRO_CONVIDADO", "-x"},
        {"SIS_FRMCADASTRO_SOCIO", "-x"},        {"SIS_FRMCADASTRO_RAZAOAUTO", "-x"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "-x"},   {"SIS_FRMCADASTRO_CONTADOR", "-x"},
        {"SIS_FRMCADASTRO_ARMAZEM", "-x"},      {"SIS_FRMCADASTRO_PSSERVICO", "-x"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", "-x"},  {"SIS_FRMCADASTRO_FORDIADIA", "-x"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.caixa == nullptr, p.enderecos == ModeloEndereco::TextoLivreComPais && p.enderecoDigitado);
        if (!c.caixa) continue;
        const qint64 crs = gravar(p, QStringLiteral("COMPLEMENTO LTDA"));
        const struct {
            int cce;
            bool antes;
        } passos[] = {{2, false}, {1, true}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            sql(QStringLiteral("UPDATE %1 SET CCE = ?, COMPLEMENTO = 'BLOCO 9' WHERE CRS = ?").arg(p.tabela),
                {passos[i].cce, crs});
            t.endPrincipal->TXTCOMPLEMENTO->setVisible(passos[i].antes);
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(crs);
            t.MOSTRAR_DADOS();
            EXPECT_EQ(t.endPrincipal->TXTCOMPLEMENTO->text(), "BLOCO 9");
            EXPECT_EQ(!t.endPrincipal->TXTCOMPLEMENTO->isHidden(), c.caixa[i] == 'x');
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// The codes of the field of activity and of the activity a stored row
// shows in LBLcATUA and LBLcATCOM: for a field of activity the table lacks
// (with a known activity 10), then for an activity the table lacks (with the
// known field 1); "99" a code kept from the row, "10" the activity's table's
// own, "" empty. Saved again with nothing changed, the row keeps them. Null:
// the member keeps no field of activity.
TEST_P(ExibicaoDosMembros, CodigosDaAtividade) {
    const struct {
        const char *classe;
        const char *atuaOrfa, *atcomComAtuaOrfa, *atcomOrfa;
    } casos[] = {
        // The client reads the field from its table: one it lacks empties both codes.
        {"SIS_FRMCADASTRO_CLIENTE", "", "", "99"},
        // The supplier reads both codes through the joins.
        {"SIS_FRMCADASTRO_FORNECEDOR", "", "", ""},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr, nullptr, nullptr},
        // The foreign supplier keeps the row's field but reads the activity's code from its table.
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "99", "10", ""},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FUNDACAO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ONG", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_SINDICATO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_SEGURADORA", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_BANCO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONVIDADO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_CONTADOR", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_PSSERVICO", "99", "10", "99"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr, nullptr, nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", nullptr, nullptr, nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        if (!c.atuaOrfa) continue;
        const qint64 crs = gravar(p, QStringLiteral("ATIVIDADE ORFA LTDA"));
        // The client keeps them in its marketing row.
        const QString tabela = p.aliasAtividade == QLatin1String("A") ? p.tabela : QStringLiteral("sis_rs_cliente_MARKETING");
        if (!contar(tabela, QStringLiteral("CRS = %1").arg(crs)))
            sql(QStringLiteral("INSERT INTO %1 (CRS) VALUES (?)").arg(tabela), {crs});
        const struct {
            int atua, atcom;
            const char *cAtua, *cAtcom;
        } passos[] = {{99, 10, c.atuaOrfa, c.atcomComAtuaOrfa}, {1, 99, "1", c.atcomOrfa}};
        for (const auto &s : passos) {
            SCOPED_TRACE(s.atua * 1000 + s.atcom);
            sql(QStringLiteral("UPDATE %1 SET cATUA = ?, cATCOM = ? WHERE CRS = ?").arg(tabela), {s.atua, s.atcom, crs});
            mostrar(t, crs);
            EXPECT_EQ(t.LBLcATUA, QString::fromLatin1(s.cAtua));
            EXPECT_EQ(t.LBLcATCOM, QString::fromLatin1(s.cAtcom));
            t.LBLPROCESSO = QStringLiteral("ALTERAR");
            RegistroEntidade de = t.paraRegistro();
            EXPECT_TRUE(de.gravar(p, p.operacoes.reparar).isEmpty());
            EXPECT_EQ(valor(QStringLiteral("SELECT cATUA FROM %1 WHERE CRS = ?").arg(tabela), {crs}).toInt(), s.atua);
            EXPECT_EQ(valor(QStringLiteral("SELECT cATCOM FROM %1 WHERE CRS = ?").arg(tabela), {crs}).toInt(), s.atcom);
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// A company stored as exempt ("ISENTO"): the IE box shows the word and the
// exempt option is chosen; the first letter says whether the box is locked
// by the exempt option's own action ('L') or keeps the state it had ('o');
// the second whether the display shows the option pair hidden before it
// ('x') or leaves it as it was ('-'). Null: the member keeps no company IE.
TEST_P(ExibicaoDosMembros, InscricaoIsentaGuardada) {
    const struct {
        const char *classe, *ie;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "Lx"},
        // The supplier's options have no action of their own to run.
        {"SIS_FRMCADASTRO_FORNECEDOR", "ox"},
        {"SIS_FRMCADASTRO_EMPRESA", "Lx"},      {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "Lx"}, {"SIS_FRMCADASTRO_IGREJA_GERAL", "Lx"},
        {"SIS_FRMCADASTRO_FUNDACAO", "Lx"},     {"SIS_FRMCADASTRO_CARTORIO", "Lx"},
        {"SIS_FRMCADASTRO_ONG", "Lx"},          {"SIS_FRMCADASTRO_PSPUBLICO", "Lx"},
        {"SIS_FRMCADASTRO_SINDICATO", "Lx"},    {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "Lx"},
        // The insurer writes the word alone: only an indicator pick locks its box.
        {"SIS_FRMCADASTRO_SEGURADORA", "ox"},   {"SIS_FRMCADASTRO_BANCO", "Lx"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "Lx"}, {"SIS_FRMCADASTRO_TRANSPORTADORA", "Lx"},
        {"SIS_FRMCADASTRO_CONVIDADO", nullptr}, {"SIS_FRMCADASTRO_SOCIO", "Lx"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "ox"},
        // The condominium writes the word and marks the option, nothing more.
        {"SIS_FRMCADASTRO_CONDOMINIO", "o-"},   {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        // So do the warehouse and the service provider (which shows no option pair).
        {"SIS_FRMCADASTRO_ARMAZEM", "ox"},      {"SIS_FRMCADASTRO_PSSERVICO", "o-"},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr}, {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.ie == nullptr, p.semDocumentos() || p.documentos == ModeloDocumento::Pessoa);
        if (!c.ie) continue;
        const qint64 crs = gravar(p, QStringLiteral("ISENTA LTDA"));
        sql(QStringLiteral("UPDATE %1 SET IE = 'ISENTO' WHERE CRS = ?").arg(p.tabela), {crs});
        t.TXTIE->setEnabled(true);
        t.OPTISENTO->hide();
        t.OPTIE->hide();
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(crs);
        t.MOSTRAR_DADOS();
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        EXPECT_TRUE(t.OPTISENTO->isChecked());
        EXPECT_EQ(t.TXTIE->testAttribute(Qt::WA_ForceDisabled), c.ie[0] == 'L');
        EXPECT_EQ(!t.OPTISENTO->isHidden(), c.ie[1] == 'x');
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// A company stored with an IE number, or none: the IE option is chosen and
// the box shows what is stored; 'c' the display runs the option's own click,
// so the box also goes first in the tab order, '-' it only marks the option
// (or the member's option has no action, or it shows no option pair). Null:
// the member keeps no company IE.
TEST_P(ExibicaoDosMembros, InscricaoPelaOpcaoNaExibicao) {
    const struct {
        const char *classe, *clique;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "-"},       {"SIS_FRMCADASTRO_FORNECEDOR", "-"},
        {"SIS_FRMCADASTRO_EMPRESA", "c"},       {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr},
        {"SIS_FRMCADASTRO_ORGAOPUBLICO", "-"},  {"SIS_FRMCADASTRO_IGREJA_GERAL", "-"},
        {"SIS_FRMCADASTRO_FUNDACAO", "-"},      {"SIS_FRMCADASTRO_CARTORIO", "-"},
        {"SIS_FRMCADASTRO_ONG", "-"},           {"SIS_FRMCADASTRO_PSPUBLICO", "c"},
        {"SIS_FRMCADASTRO_SINDICATO", "c"},     {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "c"},
        {"SIS_FRMCADASTRO_SEGURADORA", "-"},    {"SIS_FRMCADASTRO_BANCO", "-"},
        {"SIS_FRMCADASTRO_ADMINISTRADORA", "c"}, {"SIS_FRMCADASTRO_TRANSPORTADORA", "c"},
        {"SIS_FRMCADASTRO_CONVIDADO", nullptr}, {"SIS_FRMCADASTRO_SOCIO", "-"},
        {"SIS_FRMCADASTRO_RAZAOAUTO", "-"},     {"SIS_FRMCADASTRO_CONDOMINIO", "-"},
        {"SIS_FRMCADASTRO_CONTADOR", nullptr},  {"SIS_FRMCADASTRO_ARMAZEM", "-"},
        {"SIS_FRMCADASTRO_PSSERVICO", "-"},     {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr},
        {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.clique == nullptr, p.semDocumentos() || p.documentos == ModeloDocumento::Pessoa);
        if (!c.clique) continue;
        const qint64 crs = gravar(p, QStringLiteral("INSCRITA LTDA"));
        for (const QVariant &ie : {QVariant(u"110042490114"_s), QVariant(QMetaType(QMetaType::QString))}) {
            SCOPED_TRACE(ie.toString().toStdString());
            sql(QStringLiteral("UPDATE %1 SET IE = ? WHERE CRS = ?").arg(p.tabela), {ie, crs});
            primeiroNaOrdem(t.TXTNOMECLIENTE);
            t.LBLPROCESSO = QStringLiteral("SEL");
            t.LBLCRS = QString::number(crs);
            t.MOSTRAR_DADOS();
            EXPECT_TRUE(t.OPTIE->isChecked());
            EXPECT_EQ(t.TXTIE->text(), ie.toString());
            EXPECT_EQ(t.nextInFocusChain() == t.TXTIE, c.clique[0] == 'c');
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// The street label of a stored address whose street has no street kind:
// 'k' it keeps what it showed before the display, 'v' it is emptied. Null:
// the member's address is typed in boxes of its own.
TEST_P(ExibicaoDosMembros, RuaSemTipoDeLogradouro) {
    const struct {
        const char *classe, *rua;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", "k"},       {"SIS_FRMCADASTRO_FORNECEDOR", "k"},
        {"SIS_FRMCADASTRO_EMPRESA", "k"},       {"SIS_FRMCADASTRO_FUNCIONARIO", "k"},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", nullptr}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", "k"},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", "k"},  {"SIS_FRMCADASTRO_FUNDACAO", "k"},
        {"SIS_FRMCADASTRO_CARTORIO", "k"},      {"SIS_FRMCADASTRO_ONG", "k"},
        {"SIS_FRMCADASTRO_PSPUBLICO", "k"},     {"SIS_FRMCADASTRO_SINDICATO", "k"},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "k"}, {"SIS_FRMCADASTRO_SEGURADORA", "k"},
        // The bank's label is emptied when the street kind or the street is
        // missing (the display's clearing has emptied it already).
        {"SIS_FRMCADASTRO_BANCO", "v"},         {"SIS_FRMCADASTRO_ADMINISTRADORA", "k"},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", "k"}, {"SIS_FRMCADASTRO_CONVIDADO", "k"},
        {"SIS_FRMCADASTRO_SOCIO", "k"},         {"SIS_FRMCADASTRO_RAZAOAUTO", "k"},
        {"SIS_FRMCADASTRO_CONDOMINIO", "k"},    {"SIS_FRMCADASTRO_CONTADOR", "k"},
        {"SIS_FRMCADASTRO_ARMAZEM", "k"},       {"SIS_FRMCADASTRO_PSSERVICO", "k"},
        // The everyday supplier keeps its street in its row, with the street kind's code.
        {"SIS_FRMCADASTRO_RENDA_GANHO", "k"},   {"SIS_FRMCADASTRO_FORDIADIA", "k"},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    sql("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) "
        "VALUES (9004, '04000-000', 1, NULL, 'SEM TIPO', 90501, 'E')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(c.rua == nullptr, p.enderecoDigitado);
        if (!c.rua) continue;
        const qint64 crs = gravar(p, QStringLiteral("SEM TIPO LTDA"));
        if (p.enderecoLivre())
            sql(QStringLiteral("UPDATE %1 SET CLG = NULL, ENDERECO = 'SEM TIPO' WHERE CRS = ?").arg(p.tabela), {crs});
        else
            sql(QStringLiteral("UPDATE %1 SET IDcep = 9004 WHERE CRS = ?").arg(p.tabela), {crs});
        // What the label showed before: the clearing's empty text, or,
        // where the display does not clear the screen first, a text of before.
        t.endPrincipal->LBLENDERECO->setText(QStringLiteral("RUA DE ANTES"));
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(crs);
        t.MOSTRAR_DADOS();
        const QString antes = p.limparAntesDeExibir ? QString() : QStringLiteral("RUA DE ANTES");
        EXPECT_EQ(t.endPrincipal->LBLENDERECO->text(), *c.rua == 'k' ? antes : QString());
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// A stored status 840 ("CADASTRO ATIVO") in the status panel of the supplier
// registers, whose status codes 833 to 843 the panel reads: the colours of
// its six boxes, 'g' green, 'r' red. All six are green, as the status
// routine itself gives 840 (the relationship box included). Null: the
// member's screen shows none of the supplier's status codes.
TEST_P(ExibicaoDosMembros, Status840DosFornecedores) {
    const struct {
        const char *classe, *cores;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", nullptr},   {"SIS_FRMCADASTRO_FORNECEDOR", "gggggg"},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr},   {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", "gggggg"}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr}, {"SIS_FRMCADASTRO_FUNDACAO", nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr},  {"SIS_FRMCADASTRO_ONG", nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr}, {"SIS_FRMCADASTRO_SINDICATO", nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", nullptr}, {"SIS_FRMCADASTRO_SEGURADORA", nullptr},
        {"SIS_FRMCADASTRO_BANCO", nullptr},     {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr},     {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr}, {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", "gggggg"},  {"SIS_FRMCADASTRO_PSSERVICO", nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr}, {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    const int verde = 49152, vermelho = 255;
    for (const auto &c : casos) {
        if (!c.cores) continue;
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravar(p, QStringLiteral("ATIVO LTDA"));
        sql(QStringLiteral("UPDATE %1 SET SPS = 840 WHERE CRS = ?").arg(p.tabela), {crs});
        mostrar(t, crs);
        QVector<int> cores, esperadas;
        for (QLabel *b : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(b);
        for (const char *l = c.cores; *l; ++l) esperadas << (*l == 'g' ? verde : vermelho);
        EXPECT_EQ(cores, esperadas);
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

// A stored status code: every member keeps it in LBLSPS; 't' the screen
// shows its text from the status dictionary in the status panel, null the
// member shows the code only (no panel, no text).
TEST_P(ExibicaoDosMembros, TextoDoStatus) {
    const char *const T = "t";
    const struct {
        const char *classe, *texto;
    } casos[] = {
        {"SIS_FRMCADASTRO_CLIENTE", T},        {"SIS_FRMCADASTRO_FORNECEDOR", T},
        {"SIS_FRMCADASTRO_EMPRESA", nullptr},  {"SIS_FRMCADASTRO_FUNCIONARIO", nullptr},
        {"SIS_FRMCADASTRO_FORESTRANGEIRO", T}, {"SIS_FRMCADASTRO_ORGAOPUBLICO", nullptr},
        {"SIS_FRMCADASTRO_IGREJA_GERAL", nullptr}, {"SIS_FRMCADASTRO_FUNDACAO", nullptr},
        {"SIS_FRMCADASTRO_CARTORIO", nullptr}, {"SIS_FRMCADASTRO_ONG", nullptr},
        {"SIS_FRMCADASTRO_PSPUBLICO", nullptr}, {"SIS_FRMCADASTRO_SINDICATO", nullptr},
        {"SIS_FRMCADASTRO_AGENTEIMOBILIARIO", nullptr}, {"SIS_FRMCADASTRO_SEGURADORA", nullptr},
        {"SIS_FRMCADASTRO_BANCO", nullptr},    {"SIS_FRMCADASTRO_ADMINISTRADORA", nullptr},
        {"SIS_FRMCADASTRO_TRANSPORTADORA", nullptr}, {"SIS_FRMCADASTRO_CONVIDADO", nullptr},
        {"SIS_FRMCADASTRO_SOCIO", nullptr},    {"SIS_FRMCADASTRO_RAZAOAUTO", nullptr},
        {"SIS_FRMCADASTRO_CONDOMINIO", nullptr}, {"SIS_FRMCADASTRO_CONTADOR", nullptr},
        {"SIS_FRMCADASTRO_ARMAZEM", T},        {"SIS_FRMCADASTRO_PSSERVICO", nullptr},
        {"SIS_FRMCADASTRO_RENDA_GANHO", nullptr}, {"SIS_FRMCADASTRO_FORDIADIA", nullptr},
    };
    ASSERT_EQ(std::size(casos), std::size(MEMBROS));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TelaEntidade &t = abrir(c.classe);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravar(p, QStringLiteral("STATUS LTDA"));
        sql(QStringLiteral("UPDATE %1 SET SPS = 860 WHERE CRS = ?").arg(p.tabela), {crs});
        mostrar(t, crs);
        EXPECT_EQ(t.LBLSPS, QStringLiteral("860"));
        EXPECT_EQ(!t.FRAMOSTRA->isHidden(), c.texto != nullptr);
        EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(), c.texto ? u"FUNCIONARIO ATIVO"_s : QString());
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(p.tabela), {crs});
    }
}

KORV_NOS_DOIS_MOTORES(ExibicaoDosMembros);

}  // namespace
