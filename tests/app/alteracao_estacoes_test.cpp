// Two stations open one stored row and save it, each the way its screen
// does (everything as it loaded it, with its own change): in every register
// family, a member's own block, the child registers, the postal-code and
// district registers and the single-column actions. Different columns: both
// changes stay. The same column: the later save is refused with the one
// message, and nothing of it is written.
#include "address/cep_registro_dados.h"
#include "address/geo_bairro_dados.h"
#include "app/inicio.h"
#include "core/alteracao.h"
#include "core/entidades.h"
#include "core/globais.h"
#include "messaging/correio_dados.h"
#include "registers/cliente/cliente.h"
#include "servicedesk/dsic_dados.h"
#include "servicedesk/gerserv_dados.h"
#include "registers/common/contato_cadastro_dados.h"
#include "registers/common/registro_entidade.h"
#include "registers/common/subcadastro_filho_dados.h"
#include "registers/funcionario/funcionario.h"
#include "session/senha_atualiza_dados.h"
#include "session/senha_cadastro_dados.h"
#include "subrazao/cadastro_parceiro_dados.h"
#include "subrazao/papeis.h"
#include "subrazao/sis_frmcadastro_subrazao_dados.h"
#include "support/banco_teste.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <memory>

using namespace korv;
using korv::teste::BancoTeste;

namespace {

using Mudancas = QMap<QString, QVariant>;
// A station that loaded the row: saves it with `mudancas` over what it
// loaded; "" when saved, else the message the screen shows.
using Estacao = std::function<QString(const Mudancas &mudancas)>;

// Runs one save and turns a refusal into the message the screen would show; an empty text means it
// went through. Only AlteracaoRecusada is caught, so any other exception, a database error for
// instance, leaves the helper and fails the test. When a save opens its transaction inside the
// callable, a refusal jumps over the confirmation.
QString recusa(const std::function<void()> &gravar) {
    try {
        gravar();
    } catch (const AlteracaoRecusada &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// The partner register's table, as its profile names it.
const PerfilCadastroSimples &parceiro() {
    // Built on first use and kept for the whole run, so the returned reference stays valid in the
    // stations that use it later. Fields not set here keep their default.
    static const PerfilCadastroSimples p = [] {
        PerfilCadastroSimples p{};
        p.tabela = "SIS_SRS_PARCEIRO";
        p.chave = "cPARCER";
        p.colunaNome = "NOME_PARCEIRO";
        p.entidade = false;
        return p;
    }();
    return p;
}

// What a station loaded, with its changes over it.
QVariant campo(const LinhaCarregada &l, const Mudancas &m, const char *coluna) {
    // A change wins by being present, even when its value is null or empty. Over a phone loaded
    // with DDD 11, a change of DDD to 21 gives 21, while OBSERVACAO, not among the changes, gives
    // back what was loaded.
    const QString c = QString::fromLatin1(coluna);
    return m.contains(c) ? m.value(c) : l.lido(c);
}

// Holds the table of register families and the helpers that seed and read rows. A station is
// modelled as a function: opening loads the row once, and saving later sends that loaded state
// along. Opening two stations before either saves is therefore what creates the conflict these
// tests need.
class AlteracaoEstacoes : public BancoTeste {
protected:
    void SetUp() override {
        ligarAreas();
        BancoTeste::SetUp();
        // These are globals that outlive a single case, so date and user are set anew for each
        // one.
        DATA_SISTEMA_SQL = QStringLiteral("2026-11-01");
        USUARIO_ATUAL = 7;
    }
    // Inserts one row and returns its key. Names go into the SQL text and values are bound; a map
    // gives its keys and its values in the same order, so each mark meets its own column. Two
    // columns A and B give (A, B) VALUES (?, ?).
    qint64 inserir(const QString &tabela, const QString &chave, const Mudancas &linha) {
        QStringList marcas;
        for (int i = 0; i < linha.size(); ++i) marcas << QStringLiteral("?");
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, linha.keys().join(u", "), marcas.join(u", ")),
            linha.values());
        // The highest key is taken as the new row's, which holds only while keys grow and nothing
        // else inserts into the table in between.
        return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(chave, tabela)).toLongLong();
    }

    // One family: its row, how a station opens and saves it, and three of
    // its columns with a value for each (the first with a second value).
    struct Familia {
        const char *nome;
        // Returns the key by which both the opening and the checks find the row, so it must be a
        // value of the column named in chave.
        std::function<qint64()> semear;
        // Loads at once and returns the save. The connection is kept by address and must outlive
        // the station.
        std::function<Estacao(qint64, Conexao &)> abrir;
        QString tabela, chave;
        // The tests use the columns by role: a is what the first station changes, b what the
        // second changes without conflict, and c what it changes along with a in a save that must
        // be refused.
        const char *a, *b, *c;
        // outroA is the second station's rival value for column a. It must differ from valorA, or
        // there would be no conflict to refuse.
        QVariant valorA, valorB, valorC, outroA;
    };
    // Reads the stored value as text, so that numbers, texts and nulls compare the same way in all
    // families. It goes through the fixture's own connection, also when the other connection did
    // the saving.
    QString ler(const Familia &f, qint64 k, const QString &coluna) {
        return textoValor(valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(coluna, f.tabela, f.chave), {k}));
    }

    // Builds a new list on each call. The seeding functions hold the fixture's address, so the
    // list must not outlive the running case. A new family needs seeded values that differ from
    // those in its a, b and c slots, otherwise the checks would pass without anything having been
    // written.
    QVector<Familia> familias() {
        // Positional values. The flag after the value column is what sends the save down the phone
        // branch with its four phone columns.
        const TabelaFilho fones{u"SIS_RS_IDFONE"_s, u"IDfone"_s, u"cIDFONE"_s, u"ZTR_IDFONE"_s, u"NOME_IDFONE"_s, u"FONE"_s,
                                true, false};
        const TabelaFilho canais{u"SIS_RS_IDCOM"_s, u"IDCOM"_s, u"cIDCOM"_s, u"ZTR_IDCOM"_s, u"NOME_IDCOM"_s,
                                 u"COMUNICACAO"_s, false, false};
        // Phones and channels differ only in their table description, so one factory serves both:
        // it takes the description and returns the opening function, which in turn returns the
        // save. The description is copied at each level, because the returned functions live
        // longer than the argument.
        auto filho = [](const TabelaFilho &t) {
            return [t](qint64 k, Conexao &c) -> Estacao {
                // Dereferenced without a check: the loader must return the row even when it is
                // already marked deleted, since one test opens such a row.
                const LinhaCarregada lida = lerFilho(c, t, QString::number(k), {})->lida;
                return [cx = &c, t, lida](const Mudancas &m) {
                    // Names and values are paired by position: kind and note first, then either
                    // the four phone columns or the single channel text. The station sends all of
                    // them, changed or not, so telling a change from an old value is left to the
                    // comparison with the loaded row.
                    QStringList colunas{t.colunaTipo, u"OBSERVACAO"_s};
                    colunas << (t.telefone ? QStringList{u"cIDFoneop"_s, u"DDD"_s, u"FONE"_s, u"TDIGIT"_s}
                                           : QStringList{u"COMUNICACAO"_s});
                    QVariantList valores;
                    for (const QString &c : colunas) valores << campo(lida, m, c.toLatin1().constData());
                    // A refusal is thrown before the expectation sees a result; the expectation
                    // itself covers a save that ends without writing and without an exception.
                    return recusa([&] { EXPECT_TRUE(alterarFilho(*cx, t, lida, colunas, valores)); });
                };
            };
        };
        // The order matters for the first entry, which one test picks by position.
        return {
            // The client's marketing record beside its main row: the origin
            // set by one station, the trade name by the other.
            {"bloco de marketing do cliente",
             [this] {
                 // Two rows share one key: the main row created here and the marketing row below.
                 // The family is checked on the marketing table, while the trade name lives in the
                 // main one.
                 const qint64 crs = inserir(u"SIS_RS_CLIENTE"_s, u"CRS"_s,
                                            {{u"RAZAO_SOCIAL"_s, u"MARKETING LTDA"_s}, {u"FANTASIA"_s, u"MKT"_s},
                                             {u"IDtRS"_s, 1}, {u"IDcRS"_s, 1}, {u"CLASSE"_s, u"J"_s}, {u"SIT_REG"_s, u"E"_s}});
                 sql(u"INSERT INTO sis_rs_cliente_MARKETING (CRS, MEP, cINDICADOR, cATUA, cATCOM) VALUES (?, 'N', 1, 1, 1)"_s,
                     {crs});
                 return crs;
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 // The register object is shared because the station is a copyable function and
                 // the save changes the object's state.
                 auto r = std::make_shared<RegistroEntidade>();
                 EXPECT_TRUE(r->carregar(perfilCliente(), k));
                 return [r, cx = &c](const Mudancas &m) {
                     for (auto it = m.cbegin(); it != m.cend(); ++it) {
                         // The trade name belongs to the main row and is set through the register;
                         // every other change goes into the member's own block, the part stored in
                         // the marketing table.
                         if (it.key() == QLatin1String("FANTASIA")) r->definir(it.key(), it.value());
                         else r->proprios.insert(it.key(), it.value());
                     }
                     const qint32 pse = perfilCliente().operacoes.reparar;
                     // The register's own save on the program's connection; on another, its writer.
                     if (cx == &banco(u"KORVANDE"_s)) return r->gravar(perfilCliente(), pse);
                     // The writer opens no transaction of its own here, so one is placed around it
                     // to keep the main row and the own block together.
                     return recusa([&] {
                         Transacao t(*cx);
                         r->escrever(*cx, perfilCliente(), pse);
                         t.confirmar();
                     });
                 };
             },
             u"sis_rs_cliente_MARKETING"_s, u"CRS"_s, "cINDICADOR", "cATUA", "MEP", 4, 2, u"S"_s, 3},
            {"contato",
             [this] {
                 return inserir(u"SIS_RS_CONTATO"_s, u"CTATO"_s,
                                {{u"NOME_CONTATO"_s, u"ANA"_s}, {u"CRS"_s, 1}, {u"IDtRS"_s, 1}, {u"IDtipoctato"_s, 1},
                                 {u"FONE"_s, u"33334444"_s}, {u"EMAIL"_s, u"ana@acme.com"_s}, {u"SIT_REG"_s, u"E"_s}});
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 const LinhaCarregada lida = lerContatoDaEntidade(c, QString::number(k))->lida;
                 return [cx = &c, lida](const Mudancas &m) {
                     // The order is that of the struct. The position, mobile number and birthday
                     // are not seeded; they pass through as loaded, so they do not count as
                     // changes.
                     const ValoresContato v{campo(lida, m, "NOME_CONTATO"), campo(lida, m, "IDtipoctato"),
                                            campo(lida, m, "cCARGO"),       campo(lida, m, "FONE"),
                                            campo(lida, m, "CELULAR"),      campo(lida, m, "EMAIL"),
                                            campo(lida, m, "DT_NIVER")};
                     return recusa([&] { EXPECT_TRUE(alterarContatoDaEntidade(*cx, v, lida)); });
                 };
             },
             u"SIS_RS_CONTATO"_s, u"CTATO"_s, "NOME_CONTATO", "EMAIL", "FONE", u"ANA MARIA"_s, u"ana@beta.com"_s,
             u"55556666"_s, u"ANA PAULA"_s},
            {"telefone",
             [this] {
                 return inserir(u"SIS_RS_IDFONE"_s, u"IDfone"_s,
                                {{u"IDtRS"_s, 1}, {u"CRS"_s, 1}, {u"cIDFONE"_s, 1}, {u"cIDFoneop"_s, 1}, {u"DDD"_s, u"11"_s},
                                 {u"FONE"_s, u"3333.4444"_s}, {u"TDIGIT"_s, u"8"_s}, {u"OBSERVACAO"_s, u"RECEPCAO"_s},
                                 {u"SIT_REG"_s, u"E"_s}});
             },
             filho(fones), u"SIS_RS_IDFONE"_s, u"IDfone"_s, "DDD", "OBSERVACAO", "FONE", u"21"_s, u"PORTARIA"_s,
             u"5555.6666"_s, u"31"_s},
            {"outro meio de comunicação",
             [this] {
                 return inserir(u"SIS_RS_IDCOM"_s, u"IDCOM"_s,
                                {{u"IDtRS"_s, 1}, {u"CRS"_s, 1}, {u"cIDCOM"_s, 1}, {u"COMUNICACAO"_s, u"www.acme.com"_s},
                                 {u"OBSERVACAO"_s, u"SITE"_s}, {u"SIT_REG"_s, u"E"_s}});
             },
             filho(canais), u"SIS_RS_IDCOM"_s, u"IDCOM"_s, "COMUNICACAO", "OBSERVACAO", "cIDCOM", u"www.beta.com"_s,
             u"SITE NOVO"_s, 2, u"www.gama.com"_s},
            // A code of the number-range kind: its main row and its range row.
            {"cep e a sua faixa de números",
             [this] {
                 // Type 6 is the number-range kind, so the code needs a row in both tables before
                 // it can be loaded and saved as a pair.
                 const qint64 id = inserir(u"ZTR_CEP"_s, u"IDcep"_s,
                                           {{u"IDtCEP"_s, 6}, {u"CEP"_s, u"01001-000"_s}, {u"cBAIRRO"_s, 1}, {u"CLG"_s, 1},
                                            {u"ENDERECO"_s, u"DA SE"_s}, {u"SIT_REG"_s, u"E"_s}});
                 sql(u"INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQMENORQ, NR_MAIORQ, NR_MENORQ, SIT_REG) "
                     "VALUES (?, 1, 1, 99, 'E')"_s,
                     {id});
                 return id;
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 // Carries both loaded rows, because the save compares the code and its range
                 // separately.
                 const CepCarregado lido = carregarCepRegistro(c, k);
                 return [cx = &c, lido](const Mudancas &m) {
                     // The row to read from is passed in, as the two rows have different columns.
                     // The changes are looked up by column name alone, so a changed column that
                     // exists in both rows would apply to both.
                     auto t = [&](const LinhaCarregada &l, const char *c) { return textoValor(campo(l, m, c)); };
                     // The code itself is written out as a constant equal to the seeded one, so it
                     // never counts as a change.
                     const CepRegistro r{t(lido.cep, "IDtCEP"), u"01001-000"_s, t(lido.cep, "cBAIRRO"), t(lido.cep, "CLG"),
                                         t(lido.cep, "ENDERECO"), t(lido.cep, "SIT_REG")};
                     // The range takes its status from the code's row, which keeps the two rows on
                     // the same status.
                     const Mudancas detalhe =
                         colunasCepFaixa(t(lido.faixa, "NR_MAIORQ"), t(lido.faixa, "NR_MENORQ"), t(lido.cep, "SIT_REG"));
                     return recusa([&] {
                         // One transaction covers both rows: if either is refused, the
                         // confirmation is not reached.
                         Transacao tr(*cx);
                         alterarCep(*cx, lido, r, detalhe);
                         tr.confirmar();
                     });
                 };
             },
             u"ZTR_CEP"_s, u"IDcep"_s, "ENDERECO", "cBAIRRO", "CLG", u"PRACA DA SE"_s, 2, 3, u"DA SE LADO PAR"_s},
            {"faixa de números do cep",
             [this] {
                 // The same save as the previous family, now watched on the range row, which is
                 // found by the code's key and not by one of its own. Roles b and c share
                 // NR_MAIORQ here. From a seeded 1 and 99, the first station saves NR_MENORQ 199;
                 // the second asks for 299 and NR_MAIORQ 7, is refused, and 199 and 1 remain.
                 const qint64 id = inserir(u"ZTR_CEP"_s, u"IDcep"_s,
                                           {{u"IDtCEP"_s, 6}, {u"CEP"_s, u"01310-100"_s}, {u"cBAIRRO"_s, 1}, {u"CLG"_s, 1},
                                            {u"ENDERECO"_s, u"PAULISTA"_s}, {u"SIT_REG"_s, u"E"_s}});
                 sql(u"INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQMENORQ, NR_MAIORQ, NR_MENORQ, SIT_REG) "
                     "VALUES (?, 1, 1, 99, 'E')"_s,
                     {id});
                 return id;
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 const CepCarregado lido = carregarCepRegistro(c, k);
                 return [cx = &c, lido](const Mudancas &m) {
                     auto t = [&](const LinhaCarregada &l, const char *c) { return textoValor(campo(l, m, c)); };
                     // This constant has to follow the seeded code above; a different one would
                     // turn every save of the family into a change of the code.
                     const CepRegistro r{t(lido.cep, "IDtCEP"), u"01310-100"_s, t(lido.cep, "cBAIRRO"), t(lido.cep, "CLG"),
                                         t(lido.cep, "ENDERECO"), t(lido.cep, "SIT_REG")};
                     Mudancas detalhe =
                         colunasCepFaixa(t(lido.faixa, "NR_MAIORQ"), t(lido.faixa, "NR_MENORQ"), t(lido.cep, "SIT_REG"));
                     return recusa([&] {
                         Transacao tr(*cx);
                         alterarCep(*cx, lido, r, detalhe);
                         tr.confirmar();
                     });
                 };
             },
             u"ZTR_CEP_FAIXANR"_s, u"IDCEP"_s, "NR_MENORQ", "NR_MAIORQ", "NR_MAIORQ", 199, 5, 7, 299},
            {"bairro",
             [this] {
                 return inserir(u"ZTR_BAIRRO"_s, u"cBAIRRO"_s,
                                {{u"BAIRRO"_s, u"CENTRO VELHO"_s}, {u"cMun"_s, 3550308}, {u"cREGIAO"_s, 1}, {u"RHS"_s, u"N"_s},
                                 {u"SIT_REG"_s, u"E"_s}});
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 const LinhaCarregada lida = lerBairro(c, k)->lida;
                 return [cx = &c, lida](const Mudancas &m) {
                     return recusa([&] {
                         // The loaded row comes before the new columns here, while the
                         // sub-register's save further down takes them the other way round.
                         alterarBairro(*cx, lida,
                                       colunasBairro(campo(lida, m, "BAIRRO"), campo(lida, m, "cMun"),
                                                     campo(lida, m, "cREGIAO"), textoValor(campo(lida, m, "RHS"))));
                     });
                 };
             },
             u"ZTR_BAIRRO"_s, u"cBAIRRO"_s, "BAIRRO", "cREGIAO", "RHS", u"CENTRO HISTORICO"_s, 2, u"U"_s, u"SE"_s},
            {"parceiro",
             [this] {
                 return inserir(u"SIS_SRS_PARCEIRO"_s, u"cPARCER"_s,
                                {{u"NOME_PARCEIRO"_s, u"PARCEIRO UM"_s}, {u"FONE"_s, u"33334444"_s}, {u"SITE"_s, u"um.com"_s},
                                 {u"EMAIL"_s, u"um@um.com"_s}, {u"CONTATO"_s, u"RITA"_s}, {u"SPS"_s, 864}, {u"SIT_REG"_s, u"E"_s}});
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 const LinhaCarregada lida = lerCadastroSimples(c, parceiro(), QString::number(k))->lida;
                 return [cx = &c, lida](const Mudancas &m) {
                     auto t = [&](const char *c) { return textoValor(campo(lida, m, c)); };
                     // Positional as well; the three empty places are fields that this family
                     // neither seeds nor changes.
                     const CadastroSimplesValores v{t("NOME_PARCEIRO"), {}, {}, t("FONE"), t("SITE"), t("EMAIL"), t("CONTATO"), {}};
                     return recusa([&] { alterarCadastroSimples(*cx, parceiro(), v, lida); });
                 };
             },
             u"SIS_SRS_PARCEIRO"_s, u"cPARCER"_s, "SITE", "EMAIL", "CONTATO", u"dois.com"_s, u"dois@dois.com"_s, u"LIA"_s,
             u"tres.com"_s},
            {"subrazão (caixa)",
             [this] {
                 return inserir(u"sis_srs_caixa"_s, u"cCXA"_s,
                                {{u"IDtRS"_s, 3}, {u"cRS"_s, 1}, {u"NOME"_s, u"CAIXA UM"_s}, {u"SPS"_s, 868}, {u"SIT_REG"_s, u"E"_s}});
             },
             [](qint64 k, Conexao &c) -> Estacao {
                 // The role is looked up by its code and dereferenced unchecked, so the code has
                 // to exist in the role table. The same role reads the row that is later saved.
                 const subrazao::Papel *p = subrazao::papelDoCodigo(u"2201"_s);
                 const LinhaCarregada lida = subrazao::lerSubrazao(c, *p, k)->lida;
                 return [cx = &c, lida](const Mudancas &m) {
                     return recusa([&] {
                         subrazao::alterarSubrazao(*cx,
                                                   subrazao::colunasSubrazao(campo(lida, m, "IDtRS"), campo(lida, m, "cRS"),
                                                                             textoValor(campo(lida, m, "NOME"))),
                                                   lida);
                     });
                 };
             },
             u"sis_srs_caixa"_s, u"cCXA"_s, "NOME", "cRS", "IDtRS", u"CAIXA CENTRAL"_s, 2, 4, u"CAIXA DOIS"_s},
        };
    }
};

// The fault as found: station A sets the client's origin, station B, which
// changed only the trade name, saves after it; the origin stays.
TEST_P(AlteracaoEstacoes, AOrigemDoClienteFicaQuandoOutraEstacaoMudaOFantasia) {
    // Depends on the marketing family staying first in the list.
    const Familia f = familias().value(0);
    const qint64 crs = f.semear();
    // Both stations load the origin as 1. If the second wrote back everything it had loaded, the 4
    // saved by the first would return to 1, which is what the check below would show.
    const Estacao a = f.abrir(crs, db()), b = f.abrir(crs, db());
    ASSERT_EQ(a({{u"cINDICADOR"_s, 4}}), "");
    ASSERT_EQ(b({{u"FANTASIA"_s, u"MKT NOVO"_s}}), "");
    EXPECT_EQ(ler(f, crs, u"cINDICADOR"_s), "4");
    EXPECT_EQ(textoValor(valor(u"SELECT FANTASIA FROM SIS_RS_CLIENTE WHERE CRS = ?"_s, {crs})), "MKT NOVO");
}

TEST_P(AlteracaoEstacoes, ColunasDiferentesAsDuasFicam) {
    for (const Familia &f : familias()) {
        SCOPED_TRACE(f.nome);
        // A fresh row for each family, so that no result depends on what an earlier one left
        // behind.
        const qint64 k = f.semear();
        const Estacao a = f.abrir(k, db()), b = f.abrir(k, db());
        EXPECT_EQ(a({{QString::fromLatin1(f.a), f.valorA}}), "");
        EXPECT_EQ(b({{QString::fromLatin1(f.b), f.valorB}}), "");
        // For the phone, DDD goes from 11 to 21 by the first station and the note from RECEPCAO to
        // PORTARIA by the second, and both must be stored at the end.
        EXPECT_EQ(ler(f, k, QString::fromLatin1(f.a)), textoValor(f.valorA));
        EXPECT_EQ(ler(f, k, QString::fromLatin1(f.b)), textoValor(f.valorB));
    }
}

// With the contact: the first station saves ANA MARIA; the second, which still holds ANA, asks for
// ANA PAULA and a new phone. The refusal must leave ANA MARIA and the old phone 33334444, so the
// refused save may not write even the column that had no conflict.
TEST_P(AlteracaoEstacoes, MesmaColunaASegundaERecusadaSemGravarNada) {
    for (const Familia &f : familias()) {
        SCOPED_TRACE(f.nome);
        const qint64 k = f.semear();
        // Read before anyone saves, as the value that column c must still have after the refusal.
        const QString c = ler(f, k, QString::fromLatin1(f.c));
        const Estacao a = f.abrir(k, db()), b = f.abrir(k, db());
        EXPECT_EQ(a({{QString::fromLatin1(f.a), f.valorA}}), "");
        // The second changes the same column and another one: neither is written.
        EXPECT_EQ(b({{QString::fromLatin1(f.a), f.outroA}, {QString::fromLatin1(f.c), f.valorC}}), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(ler(f, k, QString::fromLatin1(f.a)), textoValor(f.valorA));
        EXPECT_EQ(ler(f, k, QString::fromLatin1(f.c)), c);
        // Opened again, the row takes the change.
        EXPECT_EQ(f.abrir(k, db())({{QString::fromLatin1(f.a), f.outroA}}), "");
        EXPECT_EQ(ler(f, k, QString::fromLatin1(f.a)), textoValor(f.outroA));
    }
}

// A row another station deleted meanwhile refuses the save instead of
// being written into (or brought back); so does one it had deleted before
// this station opened it from a list it still showed.
TEST_P(AlteracaoEstacoes, FilhoExcluidoNoMeioRecusaAGravacao) {
    // The two passes differ only in when the row is deleted. In the second, the station has loaded
    // a row already marked X, so comparing loaded and stored values finds no difference and the
    // deletion mark itself has to cause the refusal.
    for (const bool antesDeAbrir : {false, true}) {
        for (const Familia &f : familias()) {
            // The prefix leaves out both postal-code families, the code and its range, and the
            // second condition the client's marketing block.
            if (f.tabela.startsWith(QLatin1String("ZTR_CEP")) || f.tabela == QLatin1String("sis_rs_cliente_MARKETING"))
                continue;
            // Opened from a list: the contacts, phones and channels.
            if (antesDeAbrir && !QStringList{u"SIS_RS_CONTATO"_s, u"SIS_RS_IDFONE"_s, u"SIS_RS_IDCOM"_s}.contains(f.tabela))
                continue;
            SCOPED_TRACE(f.nome);
            SCOPED_TRACE(antesDeAbrir ? "deleted before it was opened" : "deleted after it was opened");
            const qint64 k = f.semear();
            // Deletion here is a mark in SIT_REG; the row stays in its table. An update by key
            // alone would still find it and write into it.
            const QString excluir = QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2 = ?").arg(f.tabela, f.chave);
            if (antesDeAbrir) sql(excluir, {k});
            const Estacao b = f.abrir(k, db());
            if (!antesDeAbrir) sql(excluir, {k});
            // No column was changed by two stations here, so the message can only come from the
            // deletion.
            EXPECT_EQ(b({{QString::fromLatin1(f.b), f.valorB}}), MENSAGEM_REGISTRO_ALTERADO);
            EXPECT_NE(ler(f, k, QString::fromLatin1(f.b)), textoValor(f.valorB));
            // The save must not take the mark away either, which would bring the row back.
            EXPECT_EQ(ler(f, k, u"SIT_REG"_s), "X");
        }
    }
}

// The single-column actions, each after another station changed the row
// since this one loaded it: another column (both stay) or the action's own
// (refused, nothing of it written).
TEST_P(AlteracaoEstacoes, AcoesDeUmaColuna) {
    // The blocks of this test share this employee, the message and the access row of user 7, and
    // each leaves its changes behind. A block that needs a known starting state sets it again
    // itself, so mind those resets when moving blocks or adding one.
    const qint64 crs = inserir(tabelaDaEntidade(3), u"CRS"_s,
                               {{u"RAZAO_SOCIAL"_s, u"JOAO DA SILVA"_s}, {u"FANTASIA"_s, u"JOAO"_s}, {u"IDtRS"_s, 3},
                                {u"CLASSE"_s, u"F"_s}, {u"SPS"_s, 860}, {u"SIT_REG"_s, u"E"_s}});
    const qint64 nr = inserir(u"SIS_CORREIO"_s, u"NR_MSG"_s,
                              {{u"cUS_Dest"_s, 7}, {u"ASSUNTO"_s, u"REUNIAO"_s}, {u"SPS"_s, SPS_MSG_NOVA}, {u"SIT_REG"_s, u"E"_s}});
    sql(u"INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG) VALUES (7, 'ANA', 'HASH VELHO', 2, 'E')"_s);
    // This reader and the ones after it query the database on every call, so the checks see what
    // is stored and not what a station loaded.
    auto funcionario = [&](const char *c) {
        return textoValor(valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(c), tabelaDaEntidade(3)), {crs}));
    };
    auto mensagem = [&](const char *c) {
        return textoValor(valor(QStringLiteral("SELECT %1 FROM SIS_CORREIO WHERE NR_MSG = ?").arg(QLatin1String(c)), {nr}));
    };
    auto acesso = [&](const char *c) {
        return textoValor(valor(QStringLiteral("SELECT %1 FROM SISINI_ACESSO WHERE CUS = 7").arg(QLatin1String(c))));
    };
    // Runs the dismissal on a register loaded earlier, in a transaction that is confirmed only if
    // nothing was refused.
    auto desligar = [&](const RegistroEntidade &r, const QDate &d) {
        return recusa([&] {
            Transacao t(db());
            desligarRegistro(db(), perfilFuncionario(), r, d);
            t.confirmar();
        });
    };
    // Keeps only the status as it was read; for a message that is all the later action compares,
    // which is why a changed subject does not disturb it.
    auto statusLido = [&] { return std::optional<QVariant>(lerMensagem(qint32(nr), 7)->spsLido); };
    auto mudar = [&](AcaoMensagem a, const std::optional<QVariant> &lido) {
        return recusa([&] { EXPECT_TRUE(mudarMensagem(qint32(nr), 7, a, lido)); });
    };
    // Plays the other station: it loads the access row at the moment of the call, changes it and
    // confirms. Its own view is therefore always current, and only the renewal that loaded earlier
    // can be refused.
    auto supervisor = [&](const std::function<void(Conexao &, const LinhaCarregada &)> &f) {
        const LinhaCarregada l = carregarLinha(db(), u"SISINI_ACESSO"_s, {u"CUS"_s}, {7});
        Transacao t(db());
        f(db(), l);
        t.confirmar();
    };

    // Dismissal: a trade name changed meanwhile stays beside it ...
    {
        RegistroEntidade lido;
        ASSERT_TRUE(lido.carregar(perfilFuncionario(), crs));
        // Changed behind the loaded register. If the dismissal wrote the whole register back, the
        // old name JOAO would return.
        sql(QStringLiteral("UPDATE %1 SET FANTASIA = 'JOAOZINHO' WHERE CRS = ?").arg(tabelaDaEntidade(3)), {crs});
        EXPECT_EQ(desligar(lido, QDate(2026, 10, 31)), "");
        EXPECT_EQ(funcionario("FANTASIA"), "JOAOZINHO");
        EXPECT_EQ(funcionario("SPS"), "861");
        EXPECT_EQ(funcionario("DT_FIM"), "2026-10-31");
    }
    // ... and a dismissal saved by another station with another date refuses this one.
    {
        // Undoes the previous dismissal so that both registers load an active employee without an
        // end date.
        sql(QStringLiteral("UPDATE %1 SET SPS = 860, DT_FIM = NULL WHERE CRS = ?").arg(tabelaDaEntidade(3)), {crs});
        RegistroEntidade um, dois;
        ASSERT_TRUE(um.carregar(perfilFuncionario(), crs));
        ASSERT_TRUE(dois.carregar(perfilFuncionario(), crs));
        EXPECT_EQ(desligar(um, QDate(2026, 10, 30)), "");
        // Both dismissals would set the same status 861; the end dates differ, 30 October against
        // 1 November, and the first one saved stays.
        EXPECT_EQ(desligar(dois, QDate(2026, 11, 1)), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(funcionario("DT_FIM"), "2026-10-30");
    }
    // ... and so does an employee another station deleted meanwhile: nothing
    // is written into the removed row, and the employee's user stays.
    {
        sql(QStringLiteral("UPDATE %1 SET SPS = 860, DT_FIM = NULL WHERE CRS = ?").arg(tabelaDaEntidade(3)), {crs});
        // Linked to the employee by entity type 3 and the employee's key, so that a dismissal
        // reaching as far as the user would show in this row.
        sql(u"INSERT INTO SIS_SRS_USUARIO (NOME, IDtRS, cRS, SIT_REG) VALUES ('JOAO', 3, ?, 'E')"_s, {crs});
        RegistroEntidade lido;
        ASSERT_TRUE(lido.carregar(perfilFuncionario(), crs));
        // Comes after the loading, so the station still believes that the employee exists.
        sql(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE CRS = ?").arg(tabelaDaEntidade(3)), {crs});
        EXPECT_EQ(desligar(lido, QDate(2026, 11, 2)), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(funcionario("SPS"), "860");
        EXPECT_EQ(funcionario("DT_FIM"), "");
        // The employee's row and the user are checked separately: a refusal that came only after
        // the user had been changed would be visible here.
        EXPECT_EQ(textoValor(valor(u"SELECT SIT_REG FROM SIS_SRS_USUARIO WHERE cRS = ? AND IDtRS = 3"_s, {crs})), "E");
        sql(QStringLiteral("UPDATE %1 SET SIT_REG = 'E' WHERE CRS = ?").arg(tabelaDaEntidade(3)), {crs});
    }

    // Mail status: a subject changed meanwhile stays beside the read mark ...
    {
        const auto lido = statusLido();
        sql(u"UPDATE SIS_CORREIO SET ASSUNTO = 'REUNIAO ADIADA' WHERE NR_MSG = ?"_s, {nr});
        EXPECT_EQ(mudar(AcaoMensagem::Ler, lido), "");
        EXPECT_EQ(mensagem("SPS"), QString::number(SPS_MSG_LIDA));
        EXPECT_EQ(mensagem("ASSUNTO"), "REUNIAO ADIADA");
    }
    // ... and a message archived on another station is not read back out of the archive.
    {
        // Sets the message back to new, because the previous block left it read.
        sql(u"UPDATE SIS_CORREIO SET SPS = ? WHERE NR_MSG = ?"_s, {SPS_MSG_NOVA, nr});
        // Both stations read the status before either acts; the second therefore still expects a
        // new message when it finds an archived one.
        const auto um = statusLido(), dois = statusLido();
        EXPECT_EQ(mudar(AcaoMensagem::Arquivar, um), "");
        EXPECT_EQ(mudar(AcaoMensagem::Ler, dois), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(mensagem("SPS"), QString::number(SPS_MSG_ARQUIVADA));
    }

    // The service manager's messages, marked as the mail's are.
    {
        const qint64 g = inserir(u"SIS_GERSERV"_s, u"NR_GERSERV"_s,
                                 {{u"CF"_s, 7}, {u"TEXTO"_s, u"TROCAR O TONER"_s}, {u"SPS"_s, 850}});
        auto gerserv = [&](const char *c) {
            return textoValor(valor(QStringLiteral("SELECT %1 FROM SIS_GERSERV WHERE NR_GERSERV = ?").arg(QLatin1String(c)), {g}));
        };
        sql(u"UPDATE SIS_GERSERV SET TEXTO = 'TROCAR O TONER HOJE' WHERE NR_GERSERV = ?"_s, {g});
        // The third argument is the new status and the last one the status the station had read.
        // The text changed in between is not compared.
        EXPECT_EQ(recusa([&] { marcarMensagemGerserv(g, 7, 851, QVariant(850)); }), "");
        EXPECT_EQ(gerserv("SPS"), "851");
        EXPECT_EQ(gerserv("TEXTO"), "TROCAR O TONER HOJE");
        sql(u"UPDATE SIS_GERSERV SET SPS = 850 WHERE NR_GERSERV = ?"_s, {g});
        EXPECT_EQ(recusa([&] { marcarMensagemGerserv(g, 7, 852, QVariant(850)); }), "");
        // The station expects 850 but the row already holds 852 from the save before, so 851 is
        // refused.
        EXPECT_EQ(recusa([&] { marcarMensagemGerserv(g, 7, 851, QVariant(850)); }), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(gerserv("SPS"), "852");
    }

    // A protocol's conclusion (its detail and status): a title changed
    // meanwhile stays beside it, a detail changed meanwhile refuses it.
    {
        const qint64 d = inserir(u"KORVANDE_DSIC"_s, u"NR_DSIC"_s,
                                 {{u"TITULO_DSIC"_s, u"ERRO NA TELA"_s}, {u"DESCRICAO_DSIC"_s, u"ABRE EM BRANCO"_s},
                                  {u"SPS"_s, 946}, {u"SIT_REG"_s, u"E"_s}});
        auto dsic = [&](const char *c) {
            return textoValor(valor(QStringLiteral("SELECT %1 FROM KORVANDE_DSIC WHERE NR_DSIC = ?").arg(QLatin1String(c)), {d}));
        };
        // The loaded row is passed on by address, so it must live until the call returns, as the
        // variables below do.
        auto concluir = [&](const LinhaCarregada &lida, const QString &detalhe, const QString &posicao) {
            return recusa([&] {
                Transacao t(db());
                concluirDsic(QString::number(d), detalhe, posicao, 947, &lida);
                t.confirmar();
            });
        };
        const LinhaCarregada lida = lerProtocoloDsic(QString::number(d))->lida;
        sql(u"UPDATE KORVANDE_DSIC SET TITULO_DSIC = 'ERRO NA TELA DE CLIENTES' WHERE NR_DSIC = ?"_s, {d});
        EXPECT_EQ(concluir(lida, u"ABRE EM BRANCO DEPOIS DO LOGIN"_s, u"ADICIONAR POSIÇÃO DSIC"_s), "");
        EXPECT_EQ(dsic("DESCRICAO_DSIC"), "ABRE EM BRANCO DEPOIS DO LOGIN");
        EXPECT_EQ(dsic("TITULO_DSIC"), "ERRO NA TELA DE CLIENTES");
        EXPECT_EQ(dsic("SPS"), "947");
        // Loaded again, because the first conclusion changed the detail and the status; the
        // earlier copy would be refused for that reason and not for the one tested here.
        const LinhaCarregada outra = lerProtocoloDsic(QString::number(d))->lida;
        sql(u"UPDATE KORVANDE_DSIC SET DESCRICAO_DSIC = 'RESOLVIDO NA VERSAO 18.1' WHERE NR_DSIC = ?"_s, {d});
        EXPECT_EQ(concluir(outra, u"MAIS UM DETALHE"_s, u"ENCERRAR POSIÇÃO DSIC"_s), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(dsic("DESCRICAO_DSIC"), "RESOLVIDO NA VERSAO 18.1");
        // The status was already 947 after the first conclusion, so it is the unchanged detail
        // above that shows the refused save wrote nothing.
        EXPECT_EQ(dsic("SPS"), "947");
    }

    // A user's block in the password register: a name changed meanwhile
    // stays beside it; a status another station set meanwhile refuses it.
    {
        // A user with a key of its own, apart from user 7 of the other blocks.
        sql(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SPS, SIT_REG) VALUES (77, 'BETO', 857, 'E')"_s);
        auto usuario = [&](const char *c) {
            return textoValor(valor(QStringLiteral("SELECT %1 FROM SIS_SRS_USUARIO WHERE CUS = 77").arg(QLatin1String(c))));
        };
        auto situacao = [&](const QString &sps, const LinhaCarregada &lida) {
            return recusa([&] {
                Transacao t(db());
                gravarSituacaoUsuarioSenha(db(), 77, sps, &lida);
                t.confirmar();
            });
        };
        const LinhaCarregada lida = lerUsuarioSenha(77)->lida;
        sql(u"UPDATE SIS_SRS_USUARIO SET NOME = 'BETO SILVA' WHERE CUS = 77"_s);
        EXPECT_EQ(situacao(u"858"_s, lida), "");
        EXPECT_EQ(usuario("SPS"), "858");
        EXPECT_EQ(usuario("NOME"), "BETO SILVA");
        // Returns the status to 857, so that the two loads on the next line start from the same
        // state.
        sql(u"UPDATE SIS_SRS_USUARIO SET SPS = 857 WHERE CUS = 77"_s);
        const LinhaCarregada um = lerUsuarioSenha(77)->lida, dois = lerUsuarioSenha(77)->lida;
        EXPECT_EQ(situacao(u"856"_s, um), "");
        // The row now holds 856, while this station loaded 857 and asks for 858. Its new value
        // does not matter: the difference between loaded and stored status refuses it.
        EXPECT_EQ(situacao(u"858"_s, dois), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(usuario("SPS"), "856");
    }

    // A partner's block: a site another station saved meanwhile stays beside it.
    {
        const qint64 k = inserir(u"SIS_SRS_PARCEIRO"_s, u"cPARCER"_s,
                                 {{u"NOME_PARCEIRO"_s, u"PARCEIRO"_s}, {u"SITE"_s, u"velho.com"_s}, {u"SPS"_s, 864},
                                  {u"SIT_REG"_s, u"E"_s}});
        const LinhaCarregada lida = lerCadastroSimples(db(), parceiro(), QString::number(k))->lida;
        sql(u"UPDATE SIS_SRS_PARCEIRO SET SITE = 'novo.com' WHERE cPARCER = ?"_s, {k});
        // Takes the loaded row but writes only the status, so the old site held in that row must
        // not reach the table.
        EXPECT_EQ(recusa([&] { mudarStatusCadastroSimples(db(), parceiro(), u"865"_s, lida); }), "");
        EXPECT_EQ(textoValor(valor(u"SELECT SPS FROM SIS_SRS_PARCEIRO WHERE cPARCER = ?"_s, {k})), "865");
        EXPECT_EQ(textoValor(valor(u"SELECT SITE FROM SIS_SRS_PARCEIRO WHERE cPARCER = ?"_s, {k})), "novo.com");
        // ... and a status another program set meanwhile refuses it.
        const LinhaCarregada outra = lerCadastroSimples(db(), parceiro(), QString::number(k))->lida;
        // The row was loaded with 865 and now holds 999, so the change to 864 is refused and 999
        // stays.
        sql(u"UPDATE SIS_SRS_PARCEIRO SET SPS = 999 WHERE cPARCER = ?"_s, {k});
        EXPECT_EQ(recusa([&] { mudarStatusCadastroSimples(db(), parceiro(), u"864"_s, outra); }), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(textoValor(valor(u"SELECT SPS FROM SIS_SRS_PARCEIRO WHERE cPARCER = ?"_s, {k})), "999");
    }

    // Password renewal: the supervisor's change of level meanwhile stays ...
    {
        // Loaded before the supervisor acts. The level goes from 2 to 4 meanwhile, and a renewal
        // that wrote it back would return it to 2.
        const LinhaCarregada lida = lerAcessoParaRenovar(7);
        supervisor([](Conexao &c, const LinhaCarregada &l) { alterarDireitosSenha(c, l, {{u"NA_SHA"_s, 4}}); });
        EXPECT_EQ(recusa([&] { renovarSenhaAcesso(lida, u"HASH NOVO"_s, u"ANA"_s); }), "");
        EXPECT_EQ(acesso("ACESSO"), "HASH NOVO");
        EXPECT_EQ(acesso("NA_SHA"), "4");
    }
    // ... and a password the supervisor set meanwhile refuses the renewal.
    {
        const LinhaCarregada lida = lerAcessoParaRenovar(7);
        supervisor([](Conexao &c, const LinhaCarregada &l) { trocarSenhaAcesso(c, l, u"HASH DO SUPERVISOR"_s, u"ANA"_s); });
        // The renewal also carries a new user name. The password conflict must hold back both, so
        // the name is still ANA afterwards.
        EXPECT_EQ(recusa([&] { renovarSenhaAcesso(lida, u"HASH DA ANA"_s, u"ANA.S"_s); }), MENSAGEM_REGISTRO_ALTERADO);
        EXPECT_EQ(acesso("ACESSO"), "HASH DO SUPERVISOR");
        EXPECT_EQ(acesso("USUARIO"), "ANA");
    }
}

// The same two stations on connections of their own, as two computers are:
// each save commits, so on MariaDB the case runs on a database of its own.
class AlteracaoDuasConexoes : public AlteracaoEstacoes {
protected:
    // Prepares a second connection to the same database. It must be able to see the rows that the
    // fixture's connection seeds, which a transaction left open around the whole case would
    // prevent.
    void SetUp() override {
        AlteracaoEstacoes::SetUp();
        // The base set-up can skip or fail the case, and returning from it does not end this
        // function. Without this line a second connection would be opened on a database that is
        // not there.
        if (IsSkipped() || HasFatalFailure()) return;
        if (motor() == Motor::MySQL) {
            // Leaves the case's shared transaction before the database is changed.
            teste::sairDaTransacaoDoCaso();
            // The process id keeps test programs running at the same time from using one another's
            // database.
            nome = QStringLiteral("korv_alteracao_%1").arg(QCoreApplication::applicationPid());
            teste::criarBancoMysqlProprio(nome);
            // The configuration is rewritten to name the new database, because the second
            // connection takes its values from that file just below.
            teste::escreverConfiguracao(pasta.path(), Motor::MySQL, nome);
        }
        ValoresConexao v;
        QString motivo;
        ASSERT_TRUE(lerArquivoConfiguracao(QDir(pasta.path()).filePath(arquivoDaChave(u"KORVANDE"_s)), v, &motivo))
            << motivo.toStdString();
        // A connection name of its own, so that it does not replace the one already open.
        outra = std::make_unique<Conexao>(u"korv_outra_estacao"_s, motor());
        ASSERT_TRUE(abrirConexao(*outra, v));
    }
    void TearDown() override {
        // The second connection closes first, before the base ends its own work and before the
        // database is dropped. The name stays empty when no database was created for the case, and
        // then nothing is dropped.
        outra.reset();
        AlteracaoEstacoes::TearDown();
        if (!nome.isEmpty()) teste::apagarBancoMysqlProprio(nome);
    }
    std::unique_ptr<Conexao> outra;  // the second station's
    QString nome;                    // MariaDB database of the case
};

TEST_P(AlteracaoDuasConexoes, ColunasDiferentesFicamEAMesmaERecusada) {
    for (const Familia &f : familias()) {
        SCOPED_TRACE(f.nome);
        const QString a = QString::fromLatin1(f.a), b = QString::fromLatin1(f.b), c = QString::fromLatin1(f.c);
        {
            const qint64 k = f.semear();
            // The first station saves on the program's connection and the second on its own. For
            // the client this also exercises both ways of saving: the register's complete save and
            // its writer inside a transaction.
            const Estacao um = f.abrir(k, db()), dois = f.abrir(k, *outra);
            EXPECT_EQ(um({{a, f.valorA}}), "");
            EXPECT_EQ(dois({{b, f.valorB}}), "");
            EXPECT_EQ(ler(f, k, a), textoValor(f.valorA));
            EXPECT_EQ(ler(f, k, b), textoValor(f.valorB));
        }
        {
            // A new row, because the saves above have already changed the first one.
            const qint64 k = f.semear();
            const QString antes = ler(f, k, c);
            const Estacao um = f.abrir(k, db()), dois = f.abrir(k, *outra);
            EXPECT_EQ(um({{a, f.valorA}}), "");
            // The conflict must be found in what the other connection has stored; a comparison
            // limited to this station's own loaded copy would let the save through.
            EXPECT_EQ(dois({{a, f.outroA}, {c, f.valorC}}), MENSAGEM_REGISTRO_ALTERADO);
            EXPECT_EQ(ler(f, k, a), textoValor(f.valorA));
            EXPECT_EQ(ler(f, k, c), antes);
        }
    }
}

KORV_NOS_DOIS_MOTORES(AlteracaoEstacoes);
// A TEST_P case belongs to the fixture it names, so the inherited fixture runs only its own case
// and does not repeat those of its base.
KORV_NOS_DOIS_MOTORES(AlteracaoDuasConexoes);

}  // namespace
