// The person members of the legal-entity template, the guest and the
// partner-shareholder, driven offscreen: the steps they share as one table
// over both on both engines, then each one's own difference.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/common/receptores.h"
#include "registers/convidado/ligar.h"
#include "registers/convidado/sis_frmcadastro_convidado.h"
#include "registers/socio/ligar.h"
#include "registers/socio/sis_frmcadastro_socio.h"
#include "ui/registro_telas.h"

#include <QMenu>
#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: its screen, its operations' option texts and what it alone asks for on include.
struct Membro {
    const char *nome;
    TelaJuridica &(*abrir)();
    void (*fechar)();
    const char *incluir, *consultar, *reparar;
    void (*proprios)(TelaJuridica &);
};

void nadaProprio(TelaJuridica &) {}
void cotasDoSocio(TelaJuridica &t) {
    auto &s = static_cast<SIS_FRMCADASTRO_SOCIO &>(t);
    s.TXTPERCENTUAL->setText(QStringLiteral("12,5"));
    s.TXTvCAPSOCIAL->setText(QStringLiteral("1.234,56"));
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"convidado", abrirTela<SIS_FRMCADASTRO_CONVIDADO>, fecharTela<SIS_FRMCADASTRO_CONVIDADO>,
         "IRS10-CADASTRAR CONVIDADO", "CRS10-CONSULTAR CONVIDADO", "ERS10-MANUTENÇÃO CONVIDADO", nadaProprio},
        {"socio", abrirTela<SIS_FRMCADASTRO_SOCIO>, fecharTela<SIS_FRMCADASTRO_SOCIO>, "IRS06-CADASTRAR SOCIO",
         "CRS06-CONSULTAR SOCIO", "ERS06-MANUTENÇÃO SOCIO", cotasDoSocio},
    };
    return m;
}

class Pessoas : public JuridicaTeste {
protected:
    void ligar() override {
        ligarConvidado();
        ligarSocio();
    }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    static void escolherOperacao(TelaJuridica &t, const char *texto) { escolher(t.CMBSEL, QString::fromUtf8(texto)); }
    // A new person with every value the checks ask for; returns its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cpf) {
        escolherOperacao(t, m.incluir);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCPF->setMaskText(cpf);
        t.TXTRG->setText(QStringLiteral("123456"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        m.proprios(t);
        return salvar(t);
    }
    // The record shown from the direct search by name, under an operation.
    void mostrar(TelaJuridica &t, const char *operacao, const QString &nome) {
        selecionar(t, QString::fromUtf8(operacao), nome);
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
};

// ---- The steps both members share --------------------------------------

TEST_P(Pessoas, InclusaoComCpfEDuplicadoRecusado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        // The postal-code screen hands its code back to the main address.
        const auto pedido = pedidoCep(p.chamadorCep);
        ASSERT_TRUE(pedido.has_value());
        EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
        // A person: no register kind, the CPF and RG shown, no CNPJ.
        escolherOperacao(t, m.incluir);
        EXPECT_TRUE(t.CMBCADASTRO->isHidden());
        EXPECT_FALSE(t.MSKCPF->isHidden());
        EXPECT_FALSE(t.TXTRG->isHidden());
        EXPECT_TRUE(t.MSKCNPJ->isHidden());
        EXPECT_FALSE(t.MSKNIVER->isHidden());
        EXPECT_EQ(t.LblDtCadastro->text(), "17/12/2026");
        t.BTCancel->click();

        const qint64 crs = incluir(m, t, QStringLiteral("ANA D'AVILA"), QStringLiteral("ANA"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "ANA D'AVILA");
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "F");
        EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_A);
        EXPECT_EQ(coluna(t, "RG", crs).toString(), "123456");
        EXPECT_TRUE(coluna(t, "CNPJ", crs).isNull());
        EXPECT_EQ(coluna(t, "IDcep", crs).toInt(), 9001);
        EXPECT_EQ(coluna(t, "TELEFONE", crs).toString(), "3333-4444");
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 7);

        // The same CPF again is refused, naming the record that has it; nothing saved.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CPF_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                             QStringLiteral("-ANA D'AVILA")});
        t.BTCancel->click();
        // A CPF with wrong check digits is refused too; a person without a CPF is not.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), QStringLiteral("111.444.777-36")), 0);
        t.BTCancel->click();
        const qint64 sem = incluir(m, t, QStringLiteral("SEM DOCUMENTO"), QStringLiteral("SEMDOC"), QString());
        ASSERT_GT(sem, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(coluna(t, "CPF", sem).isNull());
        // A second one without a CPF is no duplicate of the first.
        EXPECT_GT(incluir(m, t, QStringLiteral("SEM DOCUMENTO 2"), QStringLiteral("SEMDOC2"), QString()), 0);
        m.fechar();
    }
}

TEST_P(Pessoas, NomeObrigatorio) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.incluir);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{t.perfil().textos.nome});
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
        EXPECT_EQ(contar(t.perfil().tabela), 0);
        m.fechar();
    }
}

// A birthday that is no calendar date was saved as none without a word: it
// is refused with its box in front, and a real one is stored.
TEST_P(Pessoas, AniversarioImpossivelRecusado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.incluir);
        t.TXTNOMECLIENTE->setText(QStringLiteral("ANA D'AVILA"));
        t.TXTFANTASIA->setText(QStringLiteral("ANA"));
        t.MSKCPF->setMaskText(CPF_A);
        t.TXTRG->setText(QStringLiteral("123456"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        m.proprios(t);
        t.TABGERAL->setTab(0);
        for (const char *data : {"31/02/1980", "12/1_/____"}) {
            SCOPED_TRACE(data);
            t.MSKNIVER->setMaskText(QString::fromLatin1(data));
            dlg->limpar();
            EXPECT_EQ(salvar(t), 0);
            EXPECT_EQ(dlg->textos(), QStringList{QStringLiteral("DATA DE NASCIMENTO INVALIDA !")});
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
            EXPECT_EQ(t.focusWidget(), t.MSKNIVER);
            EXPECT_TRUE(t.MSKNIVER->isVisible());
        }
        t.MSKNIVER->setMaskText(QStringLiteral("25/12/1980"));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "DT_NIVER", crs).toDate(), QDate(1980, 12, 25));
        m.fechar();
    }
}

TEST_P(Pessoas, PesquisaListasAlteracaoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = incluir(m, t, QStringLiteral("BRUNO NORTE"), QStringLiteral("NORTE"), CPF_A);
        ASSERT_GT(crs, 0);
        const qint64 sul = incluir(m, t, QStringLiteral("CARLA SUL"), QStringLiteral("SUL"), CPF_B);
        ASSERT_GT(sul, 0);
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'bruno@norte.br', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('DORA', ?, ?, 'E')", {crs, p.idtRS});
        // Another type's rows under the same key stay out.
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

        // Search by the CPF and by the key; a key that is not a whole number finds nothing and runs nothing.
        escolherOperacao(t, m.consultar);
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CPF"));
        t.pesquisa->MSKCPF_PESQUISA->setMaskText(CPF_B);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(sul));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        t.pesquisa->TXTOPCAO->setText(QString::number(crs));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "BRUNO NORTE");
        t.pesquisa->TXTOPCAO->setText(QStringLiteral("1 OR 1=1"));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(dlg->textos().size(), 1);
        t.BTCancel->click();

        // Consult: shown read-only with its three lists.
        mostrar(t, m.consultar, QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "BRUNO NORTE");
        EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "DORA");
        t.BTCancel->click();

        // Repair: another person's CPF is refused under the maintenance too.
        mostrar(t, m.reparar, QStringLiteral("NORTE"));
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.MSKCPF->setMaskText(CPF_B);
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(dlg->textos().at(0).startsWith(entidade(p.idtRS)->mensagemDuplicado));
        EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_A);
        t.MSKCPF->setMaskText(CPF_A);

        // A contact attached from the alteration lists at once; so do a
        // phone and a channel handed back by their sub-screens.
        anexarContato(t, crs, QStringLiteral("EDU"));
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 3);
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0002', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'b2@norte.br', 'E')", {p.idtRS, crs});
        ASSERT_NE(Receptores<ListaFones>::buscar(p.nomeTela), nullptr);
        Receptores<ListaFones>::buscar(p.nomeTela)->CARREGAR_GRIDFONE();
        Receptores<ListaComunicacoes>::buscar(p.nomeTela)->CARREGAR_GRIDCOM();
        EXPECT_EQ(t.listas->GRIDFONE->Rows(), 3);
        EXPECT_EQ(t.listas->GRIDCOM->Rows(), 3);

        // The alteration saves and keeps what it did not show; the delete marks the row only.
        t.TXTNOMECLIENTE->setText(QStringLiteral("BRUNO NORTE II"));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "BRUNO NORTE II");
        EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_A);
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        mostrar(t, m.reparar, QStringLiteral("NORTE"));
        excluirConfirmado(t, crs);
        m.fechar();
    }
}

// ---- The partner-shareholder's shares ------------------------------------

TEST_P(Pessoas, SocioCotasComVirgulaDecimal) {
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(membros().at(1).abrir());
    const qint64 crs = incluir(membros().at(1), t, QStringLiteral("FABIO"), QStringLiteral("FABIO"), CPF_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 1234.56);
    EXPECT_EQ(coluna(t, "OC_EP", crs).toString(), "N");
    EXPECT_EQ(coluna(t, "CELULAR", crs).toString(), "____-____");
    EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 2);

    // Shown back with the decimal comma; the alteration keeps them and stores the post.
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    EXPECT_EQ(t.TXTPERCENTUAL->text(), "12,5");
    EXPECT_EQ(t.TXTvCAPSOCIAL->text(), "1.234,56");
    EXPECT_FALSE(t.CHKSOCIO->isChecked());
    t.BTALTERAR->click();
    t.CHKSOCIO->setChecked(true);
    t.MSKCELULAR->setMaskText(QStringLiteral("9999-8888"));
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "OC_EP", crs).toString(), "S");
    EXPECT_EQ(coluna(t, "CELULAR", crs).toString(), "9999-8888");
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 1234.56);

    // Every decimal stored is shown, so an alteration writes the same number back.
    sql("UPDATE SIS_RS_SOCIO SET PartSoc = 33.3333 WHERE CRS = ?", {crs});
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    EXPECT_EQ(t.TXTPERCENTUAL->text(), "33,3333");
    t.BTALTERAR->click();
    t.BtSalvar->click();
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 33.3333);

    // A share or a capital that is not a number is refused with a message; nothing is written.
    struct Caso {
        const char *percentual, *capital, *mensagem;
    };
    const Caso casos[] = {
        {"DOZE", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"12,5,1", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "1.2.3", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"", "100", "É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"},
        {"10", "", "É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"},
        // Numbers beyond the columns (DECIMAL(9,4), DECIMAL(15,2)), the database refusing them then.
        {"100000", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"99.999,99995", "100", "O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "10.000.000.000.000", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
        {"10", "9999999999999,999", "O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.percentual);
        mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("FABIO NOVO"));
        t.TXTPERCENTUAL->setText(QString::fromUtf8(c.percentual));
        t.TXTvCAPSOCIAL->setText(QString::fromUtf8(c.capital));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "FABIO");
        t.BTCancel->click();
    }
    // The largest numbers the columns hold are saved.
    mostrar(t, "ERS06-MANUTENÇÃO SOCIO", QStringLiteral("FABIO"));
    t.BTALTERAR->click();
    t.TXTPERCENTUAL->setText(QStringLiteral("99.999,9999"));
    t.TXTvCAPSOCIAL->setText(QStringLiteral("9.999.999.999.999,99"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_DOUBLE_EQ(coluna(t, "PartSoc", crs).toDouble(), 99999.9999);
    EXPECT_DOUBLE_EQ(coluna(t, "vCAPSOCIAL", crs).toDouble(), 9999999999999.99);
    // The capital box takes digits and the comma only.
    escolherOperacao(t, "IRS06-CADASTRAR SOCIO");
    t.TXTvCAPSOCIAL->clear();
    QTest::keyClicks(t.TXTvCAPSOCIAL, QStringLiteral("1.5a0,25"));
    EXPECT_EQ(t.TXTvCAPSOCIAL->text(), "150,25");
}

// A partner may be a company: its CNPJ and IE are kept, its CPF and RG not,
// the indicator starts as a contributor, and a CNPJ another partner has is refused.
TEST_P(Pessoas, SocioEmpresa) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    auto empresa = [&](const QString &nome) {
        escolherOperacao(t, m.incluir);
        EXPECT_FALSE(t.CMBCLASSE->isHidden());
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
        escolher(t.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), "1-CONTRIBUINTE DO ICMS");
        EXPECT_EQ(t.LBLCODIDIE, "1");
        EXPECT_FALSE(t.MSKCNPJ->isHidden());
        t.TXTNOMECLIENTE->setText(nome);
        t.MSKCPF->setMaskText(CPF_A);  // hidden: not kept for a company
        t.MSKCNPJ->setMaskText(CNPJ_A);
        t.OPTISENTO->click();
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
        cotasDoSocio(t);
        const qint64 antes = contar("SIS_RS_SOCIO");
        t.BtSalvar->click();
        return contar("SIS_RS_SOCIO") > antes ? valor("SELECT MAX(CRS) FROM SIS_RS_SOCIO").toLongLong() : 0;
    };
    const qint64 crs = empresa(QStringLiteral("HOLDING ALFA"));
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
    EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
    EXPECT_EQ(coluna(t, "IE", crs).toString(), "ISENTO");
    EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 1);
    EXPECT_TRUE(coluna(t, "CPF", crs).isNull());
    EXPECT_TRUE(coluna(t, "FANTASIA", crs).isNull());  // a trade name is not asked for
    dlg->limpar();
    EXPECT_EQ(empresa(QStringLiteral("HOLDING BETA")), 0);
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                         QString::number(crs) + QStringLiteral("-HOLDING ALFA")});
}

// A mobile another partner has (a deleted one too) is warned of on Enter,
// not the partner's own under the alteration; an e-mail that is not one is
// emptied with a message, an empty one passes in silence.
TEST_P(Pessoas, SocioCelularEEmail) {
    const Membro &m = membros().at(1);
    auto &t = static_cast<SIS_FRMCADASTRO_SOCIO &>(m.abrir());
    sql("INSERT INTO SIS_RS_SOCIO (RAZAO_SOCIAL, CELULAR, SIT_REG) VALUES ('ANTIGO', '9999-0000', 'X')");
    const qint64 crs = incluir(m, t, QStringLiteral("GIL"), QStringLiteral("GIL"), CPF_A);
    ASSERT_GT(crs, 0);
    sql("UPDATE SIS_RS_SOCIO SET CELULAR = '9999-1111' WHERE CRS = ?", {crs});
    mostrar(t, m.reparar, QStringLiteral("GIL"));
    t.BTALTERAR->click();
    t.TABGERAL->setTab(2);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.MSKCELULAR->setFocus();
    dlg->limpar();
    QTest::keyClick(t.MSKCELULAR, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.MSKCELULAR->setMaskText(QStringLiteral("9999-0000"));
    t.MSKCELULAR->setFocus();
    QTest::keyClick(t.MSKCELULAR, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"_s});
    EXPECT_EQ(t.MSKCELULAR->Text(), "9999-0000");
    EXPECT_EQ(t.focusWidget(), t.TXTEMAIL);
    dlg->limpar();
    t.MSKCELULAR->setFocus();
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.TXTEMAIL->setFocus();
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("SEM-ARROBA"));
    t.MSKCELULAR->setFocus();
    EXPECT_EQ(dlg->textos(), QStringList{u"O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!"_s});
    EXPECT_EQ(t.TXTEMAIL->text(), "");
}

// ---- The guest's own ------------------------------------------------------

// The referrer is kept in its own column; the fax typed is looked up in the
// client register's table; the popup menu offers three items.
TEST_P(Pessoas, ConvidadoReferenciaFaxEMenu) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONVIDADO &>(m.abrir());
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, FAX, SIT_REG) VALUES ('CLIENTE X', '1111-2222', 'E')");
    escolherOperacao(t, m.incluir);
    t.TXTREFERENCIALOCALEND->setText(QStringLiteral("CONVIDADO PELO JOAO"));
    t.TXTSITE->setText(QStringLiteral("WWW.ANA.COM"));
    t.TABGERAL->setTab(2);
    t.MSKFAX->setFocus();
    t.MSKFAX->setMaskText(QStringLiteral("1111-2222"));
    dlg->limpar();
    QTest::keyClick(t.MSKFAX, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s});
    EXPECT_EQ(t.MSKFAX->Text(), "1111-2222");
    t.MSKFAX->setMaskText(QStringLiteral("1111-3333"));
    dlg->limpar();
    QTest::keyClick(t.MSKFAX, Qt::Key_Return);
    EXPECT_TRUE(dlg->textos().isEmpty());
    t.MSKFAX->setMaskText(QStringLiteral("1111-2222"));
    t.BTCancel->click();
    // The include's own fields survive the cancel only where the screen keeps them: start again.
    t.MSKFAX->setMaskText(QStringLiteral("1111-2222"));
    const qint64 crs = [&] {
        escolherOperacao(t, m.incluir);
        t.TXTNOMECLIENTE->setText(QStringLiteral("ANA"));
        t.TXTFANTASIA->setText(QStringLiteral("ANA"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("CONVIDADO PELO JOAO"));
        t.TXTSITE->setText(QStringLiteral("WWW.ANA.COM"));
        t.MSKFAX->setMaskText(QStringLiteral("1111-2222"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("5"));
        t.BtSalvar->click();
        return valor("SELECT MAX(CRS) FROM SIS_RS_CONVIDADO").toLongLong();
    }();
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "REFERENCIA_CONVIDADO", crs).toString(), "CONVIDADO PELO JOAO");
    EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.ANA.COM");
    EXPECT_EQ(coluna(t, "FAX", crs).toString(), "1111-2222");
    mostrar(t, "CRS10-CONSULTAR CONVIDADO", QStringLiteral("ANA"));
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "CONVIDADO PELO JOAO");
    EXPECT_EQ(t.MSKFAX->Text(), "1111-2222");
    t.BTCancel->click();
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->text();
    EXPECT_EQ(itens, (QStringList{"CADASTRO CEP", "CADASTRO CONTATO", "CADASTRO CONDOMINIO"}));
    // The search offers the place cascade.
    escolherOperacao(t, m.consultar);
    QStringList modos;
    for (int i = 0; i < t.pesquisa->CMBOPCAO->count(); ++i) modos << t.pesquisa->CMBOPCAO->itemText(i);
    EXPECT_EQ(modos, (QStringList{"DIRETO GRID", "OUTROS", "CIDADE/BAIRRO"}));
    // The panel's entries open both screens by their class names.
    EXPECT_TRUE(telaRegistrada(QStringLiteral("SIS_FRMCADASTRO_CONVIDADO")));
    EXPECT_TRUE(telaRegistrada(QStringLiteral("SIS_FRMCADASTRO_SOCIO")));
}

// A guest saved by another program carries no class: it is shown as the
// person it is, with its CPF, and altered without asking for a class, which
// stays as stored, as do the status and the company's documents.
TEST_P(Pessoas, ConvidadoSemClasseDeOutroPrograma) {
    TelaJuridica &t = membros().at(0).abrir();
    sql("INSERT INTO SIS_RS_CONVIDADO (IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, CCE, CPF, RG, CNPJ, indIEDest, "
        "TELEFONE, FAX, SPS, SIT_REG) VALUES (1, 13, 'BRUNO SEM CLASSE', 'BRUNO', 9001, '12', 1, ?, '998877', ?, 2, "
        "'3333-4444', '____-____', 5, 'E')",
        {CPF_B, CNPJ_C});
    const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM SIS_RS_CONVIDADO")).toLongLong();
    mostrar(t, "ERS10-MANUTENÇÃO CONVIDADO", QStringLiteral("BRUNO"));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_FALSE(t.MSKCPF->isHidden());
    EXPECT_EQ(t.MSKCPF->Text(), CPF_B);
    EXPECT_EQ(t.TXTRG->text(), "998877");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("BRUNO ALTERADO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList());
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "BRUNO ALTERADO");
    EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_B);
    EXPECT_EQ(coluna(t, "RG", crs).toString(), "998877");
    EXPECT_TRUE(coluna(t, "CLASSE", crs).isNull());
    EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_C);
    EXPECT_EQ(coluna(t, "SPS", crs).toInt(), 5);
}

// The include stamps its time and user only: no date, no status.
TEST_P(Pessoas, CarimbosDaGravacao) {
    for (const PerfilCadastro *p : {&perfilConvidado(), &perfilSocio()})
        conferirCarimbos(*p, registroEmpresa(*p, QStringLiteral("ANA ALFA"), CNPJ_A),
                         {p->nomeTela.toUtf8().constData(), false, false, false, false, false, false});
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
// The partner-shareholder has no menu.
TEST_P(Pessoas, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"convidado", abrirTela<SIS_FRMCADASTRO_CONVIDADO>, fecharTela<SIS_FRMCADASTRO_CONVIDADO>,
         {QStringLiteral("CADASTRO CEP"), QStringLiteral("CADASTRO CONTATO"), QStringLiteral("CADASTRO CONDOMINIO")},
         QStringLiteral("Contatos"), abasMaiusculas(), 4, "S187007"},
        {"socio", abrirTela<SIS_FRMCADASTRO_SOCIO>, fecharTela<SIS_FRMCADASTRO_SOCIO>, {}, QStringLiteral("Contatos"),
         abasMaiusculas(), 4, "S190007"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

KORV_NOS_DOIS_MOTORES(Pessoas);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(Pessoas, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    const R regras[] = {
        {"12", nullptr, nullptr, "1A,.2", std::nullopt, true, true},  // guest
        {"12", "1A,.2", "1A.2", "1A,.2", false, true, true},          // partner
    };
    for (int i = 0; i < membros().size(); ++i) verificarRegrasCaixas(membros()[i].abrir(), *dlg, regras[i], membros()[i].nome);
    // The guest's reference box goes by its own name; the partner's keeps the shared one.
    EXPECT_EQ(membros()[0].abrir().TXTREFERENCIALOCALEND->objectName(), "TXTREFERENCIA");
    EXPECT_EQ(membros()[1].abrir().TXTREFERENCIALOCALEND->objectName(), "TXTREFERENCIALOCALEND");
}
