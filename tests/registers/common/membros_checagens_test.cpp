// The checks a member's save runs before it writes, as tables over the
// members of the family: each row is what the member's own screen does
// with one record that fails one check (or that another row's document
// meets), on both engines.
#include "membro_valido_teste.h"

#include "core/entidades.h"
#include "registers/common/tela_entidade.h"

#include <optional>

using namespace korv;
using namespace korv::teste;

namespace {

class ChecagensDosMembros : public MembroValidoTeste {};

// The message the duplicate-document lookup shows, naming the row that holds the document.
QString duplicado(const PerfilCadastro &p, qint64 crs, const QString &nome) {
    const EntidadeTipo *e = entidade(p.idtRS);
    return (e ? e->mensagemDuplicado : QString()) + QString::number(crs) + QLatin1Char('-') + nome;
}

// A record whose document another row of the member's table holds, saved
// as an include (and, the same rule, as an alteration under the
// maintenance, also where the member's Part checks no document there):
// refused or let through. `empresa`: the record is a company
// (its CNPJ), else a person (its CPF); a member with no documents has no row
// (nullopt). `vivo`: the other row is live, and the include was chosen while
// that very row was shown, so the screen still holds its key; `apagado`: the
// other row is deleted.
struct Duplicado {
    const char *membro;
    std::optional<bool> empresa;
    bool vivo, apagado;
};

const Duplicado DUPLICADOS[] = {
    {"CLIENTE", true, true, true},
    {"CLIENTE", false, true, true},
    {"FORNECEDOR", true, true, true},
    {"FORNECEDOR", false, true, true},
    {"EMPRESA", true, true, true},
    {"FUNCIONARIO", false, true, true},
    {"FORESTRANGEIRO", std::nullopt, false, false},
    {"ORGAOPUBLICO", true, true, true},
    {"IGREJA_GERAL", true, true, true},
    {"FUNDACAO", true, true, true},
    {"CARTORIO", true, true, true},
    {"ONG", true, true, true},
    {"PSPUBLICO", true, true, true},
    {"SINDICATO", true, true, true},
    {"AGENTEIMOBILIARIO", true, true, true},
    {"SEGURADORA", true, true, true},
    // Two banks, or two administrators, may share a CNPJ: nothing looks it up.
    {"BANCO", true, false, false},
    {"ADMINISTRADORA", true, false, false},
    {"TRANSPORTADORA", true, true, true},
    {"CONVIDADO", false, true, true},
    {"SOCIO", false, true, true},
    // A company partner is not looked up: the lookup compares the person's CPF box alone.
    {"SOCIO", true, false, false},
    {"RAZAOAUTO", true, true, true},
    {"CONDOMINIO", true, true, true},
    {"CONTADOR", true, true, true},
    {"ARMAZEM", true, true, true},
    {"PSSERVICO", true, true, true},
    // A person provider is not looked up: the lookup keeps no person's table for its type.
    {"PSSERVICO", false, false, false},
    {"RENDA_GANHO", std::nullopt, false, false},
    {"FORDIADIA", std::nullopt, false, false},
};

TEST_P(ChecagensDosMembros, DocumentoDeOutraLinha) {
    for (const Duplicado &d : DUPLICADOS) {
        SCOPED_TRACE(d.membro);
        if (!d.empresa) continue;
        TelaEntidade &t = abrirDoMembro(d.membro);
        const PerfilCadastro &p = t.perfil();
        const QString doc = *d.empresa ? CNPJ_A : CPF_A, outro = *d.empresa ? CNPJ_B : CPF_B;
        const char *colunaDoc = *d.empresa ? "CNPJ" : "CPF";
        const qint64 crs = gravarValido(p, {*d.empresa, doc});
        auto trocarDocumento = [&](const QString &novo) {
            sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE CRS = ?").arg(p.tabela, QLatin1String(colunaDoc)), {novo, crs});
        };

        // No other row holds it: the record shown is included again as a new one.
        mostrarParaAlterar(t, crs);
        trocarDocumento(outro);
        incluirComoEsta(t, false);
        EXPECT_EQ(salvarContando(t), 1) << dlg->textos().join(u'|').toStdString();
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS <> ?").arg(p.tabela), {crs});
        trocarDocumento(doc);

        // The row shown holds it, and the include chosen while it is shown
        // keeps its key: its own row still counts as another's.
        mostrarParaAlterar(t, crs);
        incluirComoEsta(t, false);
        EXPECT_EQ(salvarContando(t), d.vivo ? 0 : 1) << dlg->textos().join(u'|').toStdString();
        if (d.vivo) {
            EXPECT_EQ(dlg->textos(), QStringList{duplicado(p, crs, QStringLiteral("VALIDO LTDA"))});
            EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
            // A company's CNPJ is brought in front; a person's refusal moves nothing.
            if (*d.empresa) {
                EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
                EXPECT_EQ(t.focusWidget(), t.MSKCNPJ);
            }
        }
        sql(QStringLiteral("DELETE FROM %1 WHERE CRS <> ?").arg(p.tabela), {crs});

        // A deleted row holds it.
        mostrarParaAlterar(t, crs);
        sql(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE CRS = ?").arg(p.tabela), {crs});
        incluirComoEsta(t, true);
        EXPECT_EQ(salvarContando(t), d.apagado ? 0 : 1) << dlg->textos().join(u'|').toStdString();
        if (d.apagado) EXPECT_EQ(dlg->textos(), QStringList{duplicado(p, crs, QStringLiteral("VALIDO LTDA"))});
        apagarTudo(p);

        // Under the maintenance, as the include: the record altered keeping
        // its own document is saved, and one given another row's document is
        // refused wherever the member looks documents up.
        const qint64 outraLinha = gravarValido(p, {*d.empresa, outro}, QStringLiteral("OUTRA LTDA"));
        const qint64 proprio = gravarValido(p, {*d.empresa, doc});
        mostrarParaAlterar(t, proprio);
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-5555"));
        salvarContando(t);
        EXPECT_EQ(coluna(t, "TELEFONE", proprio).toString(), "3333-5555") << dlg->textos().join(u'|').toStdString();
        mostrarParaAlterar(t, proprio);
        (*d.empresa ? t.MSKCNPJ : t.MSKCPF)->setMaskText(outro);
        salvarContando(t);
        EXPECT_EQ(coluna(t, colunaDoc, proprio).toString(), d.vivo ? doc : outro) << dlg->textos().join(u'|').toStdString();
        if (d.vivo) EXPECT_EQ(dlg->textos(), QStringList{duplicado(p, outraLinha, QStringLiteral("OUTRA LTDA"))});
        apagarTudo(p);
    }
}

// A company's state registration that its state's rule refuses (a person
// has none): refused by the include and by an alteration of something else
// under the maintenance, or let through where the member's chain has no such
// step (nullopt: the member keeps no IE). Where the alteration keeps the IE
// box locked at "ISENTO" (`travada`), the alteration saves and leaves the IE
// as stored: the user could not change it.
struct Inscricao {
    const char *membro;
    std::optional<bool> recusada;
    bool travada = false;
};

const Inscricao INSCRICOES[] = {
    {"CLIENTE", true},
    {"FORNECEDOR", true},
    {"EMPRESA", true},
    {"FUNCIONARIO", std::nullopt},
    {"FORESTRANGEIRO", std::nullopt},
    {"ORGAOPUBLICO", true, true},
    {"IGREJA_GERAL", true, true},
    {"FUNDACAO", true, true},
    {"CARTORIO", true, true},
    {"ONG", true, true},
    {"PSPUBLICO", true},
    {"SINDICATO", true},
    {"AGENTEIMOBILIARIO", true},
    {"SEGURADORA", true},
    {"BANCO", false},
    {"ADMINISTRADORA", true},
    {"TRANSPORTADORA", true},
    {"CONVIDADO", std::nullopt},
    {"SOCIO", false},
    {"RAZAOAUTO", true},
    {"CONDOMINIO", true},
    {"CONTADOR", std::nullopt},
    {"ARMAZEM", true},
    {"PSSERVICO", true},
    {"RENDA_GANHO", std::nullopt},
    {"FORDIADIA", std::nullopt},
};

TEST_P(ChecagensDosMembros, InscricaoQueOEstadoRecusa) {
    for (const Inscricao &c : INSCRICOES) {
        SCOPED_TRACE(c.membro);
        if (!c.recusada) continue;
        TelaEntidade &t = abrirDoMembro(c.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, {true, CNPJ_A});
        sql(QStringLiteral("UPDATE %1 SET IE = ? WHERE CRS = ?").arg(p.tabela), {IE_RECUSADA, crs});
        // An alteration of the phone alone, the documents and the name as stored.
        mostrarParaAlterar(t, crs);
        ASSERT_EQ(t.TXTIE->text(), IE_RECUSADA);
        EXPECT_EQ(t.TXTIE->isEnabled(), !c.travada);
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-5555"));
        salvarContando(t);
        const bool alteracaoRecusada = *c.recusada && !c.travada;
        EXPECT_EQ(coluna(t, "TELEFONE", crs).toString(), alteracaoRecusada ? "3333-4444" : "3333-5555")
            << dlg->textos().join(u'|').toStdString();
        if (c.travada) EXPECT_EQ(coluna(t, "IE", crs).toString(), IE_RECUSADA);
        if (alteracaoRecusada) {
            EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
            EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
            // (A locked exempt box takes no focus.)
            if (t.TXTIE->isEnabled()) EXPECT_EQ(t.focusWidget(), t.TXTIE);
        }
        // The same record included under another CNPJ.
        mostrarParaAlterar(t, crs);
        incluirComoEsta(t, true);
        t.MSKCNPJ->setMaskText(CNPJ_B);
        EXPECT_EQ(salvarContando(t), *c.recusada ? 0 : 1) << dlg->textos().join(u'|').toStdString();
        apagarTudo(p);
    }
}

// A CNPJ or CPF whose check digits fail, typed and saved without leaving
// its box: refused, or let through where the member's screen checks that
// document nowhere. One row per member and class it stores.
struct Digitos {
    const char *membro;
    bool empresa, recusado;
};

const Digitos DIGITOS[] = {
    {"CLIENTE", true, true},        {"CLIENTE", false, true},
    {"FORNECEDOR", true, true},     {"FORNECEDOR", false, true},
    {"EMPRESA", true, true},        {"FUNCIONARIO", false, true},
    {"ORGAOPUBLICO", true, true},   {"IGREJA_GERAL", true, true},
    {"FUNDACAO", true, true},       {"CARTORIO", true, true},
    {"ONG", true, true},            {"PSPUBLICO", true, true},
    {"SINDICATO", true, true},      {"AGENTEIMOBILIARIO", true, true},
    {"SEGURADORA", true, true},     {"BANCO", true, true},
    {"ADMINISTRADORA", true, true}, {"TRANSPORTADORA", true, true},
    {"CONVIDADO", false, true},     {"SOCIO", false, true},
    // A company partner's CNPJ is checked nowhere on the partner's screen.
    {"SOCIO", true, false},         {"RAZAOAUTO", true, true},
    {"CONDOMINIO", true, true},     {"CONTADOR", true, true},
    {"ARMAZEM", true, true},        {"PSSERVICO", true, true},
    {"PSSERVICO", false, true},
    // The foreign supplier, the income source and the everyday supplier keep no document.
};

TEST_P(ChecagensDosMembros, DocumentoComDigitosErrados) {
    for (const Digitos &d : DIGITOS) {
        SCOPED_TRACE(d.membro);
        SCOPED_TRACE(d.empresa ? "CNPJ" : "CPF");
        TelaEntidade &t = abrirDoMembro(d.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, {d.empresa, d.empresa ? CNPJ_A : CPF_A});
        mostrarParaAlterar(t, crs);
        incluirComoEsta(t, true);
        MaskEdBox *caixa = d.empresa ? t.MSKCNPJ : t.MSKCPF;
        ASSERT_FALSE(caixa->isHidden());
        caixa->setMaskText(d.empresa ? QStringLiteral("11.444.777/0001-62") : QStringLiteral("529.982.247-26"));
        EXPECT_EQ(salvarContando(t), d.recusado ? 0 : 1) << dlg->textos().join(u'|').toStdString();
        if (d.recusado) EXPECT_EQ(t.focusWidget(), caixa);
        apagarTudo(p);
    }
}

// A record whose IE indicator was never picked: refused with its message,
// or saved with none where the member's chain asks for none (nullopt: the
// member keeps no indicator, or its exempt IE fixes it).
struct Indicador {
    const char *membro;
    std::optional<bool> recusado;
};

const Indicador INDICADORES[] = {
    {"CLIENTE", true},
    {"FORNECEDOR", true},
    {"EMPRESA", true},
    {"FUNCIONARIO", std::nullopt},
    {"FORESTRANGEIRO", std::nullopt},
    {"ORGAOPUBLICO", std::nullopt},
    {"IGREJA_GERAL", std::nullopt},
    {"FUNDACAO", std::nullopt},
    {"CARTORIO", std::nullopt},
    {"ONG", std::nullopt},
    {"PSPUBLICO", std::nullopt},
    {"SINDICATO", std::nullopt},
    {"AGENTEIMOBILIARIO", false},
    // The insurer's chain has no indicator step: an empty one is stored as null.
    {"SEGURADORA", false},
    {"BANCO", std::nullopt},
    {"ADMINISTRADORA", std::nullopt},
    {"TRANSPORTADORA", false},
    {"CONVIDADO", std::nullopt},
    {"SOCIO", false},
    {"RAZAOAUTO", std::nullopt},
    {"CONDOMINIO", std::nullopt},
    {"CONTADOR", std::nullopt},
    {"ARMAZEM", true},
    {"PSSERVICO", true},
    {"RENDA_GANHO", std::nullopt},
    {"FORDIADIA", std::nullopt},
};

TEST_P(ChecagensDosMembros, IndicadorNuncaEscolhido) {
    for (const Indicador &c : INDICADORES) {
        SCOPED_TRACE(c.membro);
        if (!c.recusado) continue;
        TelaEntidade &t = abrirDoMembro(c.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, {true, CNPJ_A});
        mostrarParaAlterar(t, crs);
        incluirComoEsta(t, true);
        t.MSKCNPJ->setMaskText(CNPJ_B);
        t.CMBINDICADORIE->setCurrentIndex(-1);
        t.LBLCODIDIE.clear();
        EXPECT_EQ(salvarContando(t), *c.recusado ? 0 : 1) << dlg->textos().join(u'|').toStdString();
        // (A warning of the name already used, on leaving its box, may come with it.)
        if (*c.recusado) EXPECT_TRUE(dlg->textos().contains("POR FAVOR INFORMAR O INDICADOR DE IE"));
        else EXPECT_TRUE(valor(QStringLiteral("SELECT indIEDest FROM %1 WHERE CRS <> ?").arg(p.tabela), {crs}).isNull());
        apagarTudo(p);
    }
}

// The key label after the checks of an include that passed them: "0" where
// the member's chain keys a record without one before its document checks,
// empty where the chain never writes it.
struct Chave {
    const char *membro;
    bool zero;
};

const Chave CHAVES[] = {
    {"CLIENTE", true},       {"FORNECEDOR", true},   {"EMPRESA", true},        {"FUNCIONARIO", true},
    {"FORESTRANGEIRO", false}, {"ORGAOPUBLICO", true}, {"IGREJA_GERAL", true},  {"FUNDACAO", true},
    {"CARTORIO", true},      {"ONG", true},          {"PSPUBLICO", false},     {"SINDICATO", true},
    {"AGENTEIMOBILIARIO", true}, {"SEGURADORA", true}, {"BANCO", false},       {"ADMINISTRADORA", false},
    {"TRANSPORTADORA", true}, {"CONVIDADO", false},  {"SOCIO", true},          {"RAZAOAUTO", true},
    {"CONDOMINIO", true},    {"CONTADOR", false},    {"ARMAZEM", true},        {"PSSERVICO", true},
    {"RENDA_GANHO", false},  {"FORDIADIA", false},
};

TEST_P(ChecagensDosMembros, ChaveDepoisDasChecagens) {
    for (const Chave &c : CHAVES) {
        SCOPED_TRACE(c.membro);
        TelaEntidade &t = abrirDoMembro(c.membro);
        const PerfilCadastro &p = t.perfil();
        const bool pessoa = p.classeFixa() == QLatin1String("F") || c.membro == QLatin1String("SOCIO");
        const qint64 crs = gravarValido(p, {!pessoa, pessoa ? CPF_A : CNPJ_A});
        mostrarParaAlterar(t, crs);
        apagarTudo(p);
        incluirComoEsta(t, true);
        FLAG_CONSISTE.clear();
        t.CONSISTE();
        esquecerDocumentoVerificado();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.LBLCRS, c.zero ? "0" : "");
    }
}

// The kind combo left empty while the kind's code is still held: refused
// with the member's message and the combo in front, where the member's
// chain reads the combo (nullopt: it reads the code alone, or the member
// has no kind combo).
struct Cadastro {
    const char *membro;
    std::optional<const char *> mensagem;
};

const char *const TIPO_CADASTRO = "É OBRIGARIO INFORMAR O TIPO DE CADASTRO !";
const char *const TIPO_RAZAO = "É OBRIGARIO INFORMAR O TIPO DE RAZÃO !";

const Cadastro CADASTROS[] = {
    {"CLIENTE", TIPO_CADASTRO},
    {"FORNECEDOR", TIPO_CADASTRO},
    {"EMPRESA", TIPO_CADASTRO},
    {"FUNCIONARIO", std::nullopt},
    {"FORESTRANGEIRO", TIPO_CADASTRO},
    {"ORGAOPUBLICO", TIPO_CADASTRO},
    {"IGREJA_GERAL", TIPO_CADASTRO},
    {"FUNDACAO", TIPO_CADASTRO},
    {"CARTORIO", TIPO_CADASTRO},
    {"ONG", TIPO_CADASTRO},
    {"PSPUBLICO", TIPO_CADASTRO},
    {"SINDICATO", TIPO_CADASTRO},
    {"AGENTEIMOBILIARIO", TIPO_CADASTRO},
    {"SEGURADORA", TIPO_CADASTRO},
    // The bank's kind combo lists its types: the type's own check refuses it.
    {"BANCO", TIPO_RAZAO},
    {"ADMINISTRADORA", "É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !"},
    {"TRANSPORTADORA", TIPO_CADASTRO},
    {"CONVIDADO", std::nullopt},
    {"SOCIO", std::nullopt},
    {"RAZAOAUTO", "É Obrigatório Informar o TIPO DE AUTORIZAÇÃO !"},
    {"CONDOMINIO", "É OBRIGARIO INFORMAR O TIPO DE CONDOMINIO !"},
    {"CONTADOR", std::nullopt},
    {"ARMAZEM", TIPO_CADASTRO},
    {"PSSERVICO", TIPO_CADASTRO},
    {"RENDA_GANHO", TIPO_CADASTRO},
    {"FORDIADIA", std::nullopt},
};

TEST_P(ChecagensDosMembros, CadastroEmBranco) {
    for (const Cadastro &c : CADASTROS) {
        SCOPED_TRACE(c.membro);
        if (!c.mensagem) continue;
        TelaEntidade &t = abrirDoMembro(c.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, {true, CNPJ_A});
        mostrarParaAlterar(t, crs);
        apagarTudo(p);
        incluirComoEsta(t, true);
        const QString kind = t.LBLIDcRS;
        t.CMBCADASTRO->setCurrentIndex(-1);
        ASSERT_EQ(t.CMBCADASTRO->currentText(), "");
        EXPECT_EQ(salvarContando(t), 0);
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(*c.mensagem)});
        EXPECT_EQ(t.TABGERAL->currentIndex(), 0);
        EXPECT_EQ(t.LBLIDcRS, kind);
    }
}

// The entity type label left empty: refused with the member's message
// (nullopt: the member's chain has no such step).
struct TipoRazao {
    const char *membro;
    std::optional<const char *> mensagem;
};

const TipoRazao TIPOS_RAZAO[] = {
    {"CLIENTE", TIPO_RAZAO},      {"FORNECEDOR", TIPO_RAZAO},   {"EMPRESA", TIPO_RAZAO},
    {"FUNCIONARIO", std::nullopt}, {"FORESTRANGEIRO", TIPO_RAZAO}, {"ORGAOPUBLICO", TIPO_RAZAO},
    {"IGREJA_GERAL", TIPO_RAZAO}, {"FUNDACAO", TIPO_RAZAO},     {"CARTORIO", TIPO_RAZAO},
    {"ONG", TIPO_RAZAO},          {"PSPUBLICO", TIPO_RAZAO},    {"SINDICATO", TIPO_RAZAO},
    {"AGENTEIMOBILIARIO", TIPO_RAZAO}, {"SEGURADORA", TIPO_RAZAO}, {"BANCO", std::nullopt},
    {"ADMINISTRADORA", "É OBRIGARIO INFORMAR O TIPO DE ADMINISTRADORA !"},
    {"TRANSPORTADORA", TIPO_RAZAO}, {"CONVIDADO", std::nullopt}, {"SOCIO", std::nullopt},
    {"RAZAOAUTO", std::nullopt},  {"CONDOMINIO", std::nullopt}, {"CONTADOR", std::nullopt},
    {"ARMAZEM", TIPO_RAZAO},      {"PSSERVICO", TIPO_RAZAO},    {"RENDA_GANHO", TIPO_RAZAO},
    {"FORDIADIA", TIPO_RAZAO},
};

TEST_P(ChecagensDosMembros, TipoDeRazaoEmBranco) {
    for (const TipoRazao &c : TIPOS_RAZAO) {
        SCOPED_TRACE(c.membro);
        if (!c.mensagem) continue;
        TelaEntidade &t = abrirDoMembro(c.membro);
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = gravarValido(p, {true, CNPJ_A});
        mostrarParaAlterar(t, crs);
        apagarTudo(p);
        incluirComoEsta(t, true);
        t.LBLIDtRS.clear();
        EXPECT_EQ(salvarContando(t), 0);
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(*c.mensagem)});
    }
}

}  // namespace

KORV_NOS_DOIS_MOTORES(ChecagensDosMembros);
