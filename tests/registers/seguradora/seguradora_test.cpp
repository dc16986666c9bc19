// The insurer and the bank driven offscreen: the steps they share as one
// table over both members on both engines, then each one's own difference
// (the insurer's state registration driven by the NF-e indicator and its
// "INFORMAR" list; the bank's own block, its checks and its entity type).
#include "../common/apoio_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/banco/banco.h"
#include "registers/banco/ligar.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/seguradora/ligar.h"
#include "registers/seguradora/seguradora.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString IE_SP = QStringLiteral("110042490114");

// One member: how the test opens and unloads its screen and fills what only it asks for.
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
    void (*preencher)(TelaJuridica &);
};

template <class T>
TelaJuridica &abrirTela() {
    auto &t = tela<T>();
    t.show();
    return t;
}

template <class T>
void fecharTela() {
    if (Global<T>::existe()) Global<T>::descarregar();
    descarregarPendentes();
}

void escolherItem(QComboBox *c, const QString &texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The insurer: its species, and a contributor's registration.
void preencherSeguradora(TelaJuridica &t) {
    escolherItem(t.CMBCADASTRO, QStringLiteral("RESSEGURADORA"));
    escolherItem(t.CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    t.TXTIE->setText(IE_SP);
}

// The bank: species, institution type, the bank of the central bank's list and the agency.
void preencherBanco(TelaJuridica &tj) {
    auto &t = static_cast<SIS_FRMCADASTRO_BANCO &>(tj);
    escolherItem(t.CMBESPECIE_RS, QStringLiteral("BANCO PRIVADO"));
    escolherItem(t.CMBTIPO_RS, QStringLiteral("BANCO MULTIPLO"));
    escolherItem(t.CMBBANCO, QStringLiteral("ITAU UNIBANCO"));
    t.TXTAGENCIA->setText(QStringLiteral("0910"));
    t.TXTDV_AGENCIA->setText(QStringLiteral("7"));
    t.TXTGERENTE->setText(QStringLiteral("MARIA"));
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"seguradora", membroSeguradora, abrirTela<SIS_FRMCADASTRO_SEGURADORA>, fecharTela<SIS_FRMCADASTRO_SEGURADORA>,
         preencherSeguradora},
        {"banco", membroBanco, abrirTela<SIS_FRMCADASTRO_BANCO>, fecharTela<SIS_FRMCADASTRO_BANCO>, preencherBanco},
    };
    return m;
}

class SeguradoraBanco : public EntidadeTeste {
protected:
    void SetUp() override {
        ligarSeguradora();
        ligarBanco();
        BancoTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearReferencias();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << dlg->textos().join(QLatin1Char('|')).toStdString() << "\n";
        for (const Membro &m : membros()) m.fechar();
        BancoTeste::TearDown();
    }
    static QString texto(const Membro &m, qint32 pse) {
        for (const auto &p : m.dados().processos)
            if (p.first == pse) return p.second;
        return {};
    }
    static void escolherOperacao(TelaJuridica &t, const QString &texto) { escolherItem(t.CMBSEL, texto); }
    // A new record with every value the checks ask for; its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj) {
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        m.preencher(t);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(cnpj);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.COM"));
        const qint64 antes = contar(p.tabela);
        t.BtSalvar->click();
        if (contar(p.tabela) == antes) return 0;
        return valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
    }
    // The record shown from the direct search by trade name, under an operation.
    void mostrar(TelaJuridica &t, const QString &operacao, const QString &fantasia) {
        escolherOperacao(t, operacao);
        escolherItem(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(fantasia);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
    QVariant coluna(const TelaJuridica &t, const char *col, qint64 crs) {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(col), t.perfil().tabela), {crs});
    }
};

TEST_P(SeguradoraBanco, InclusaoEDuplicado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.LBLFORMULARIO, p.nomeTela);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
        // The postal-code screen hands its code back to the main address.
        const auto pedido = pedidoCep(p.chamadorCep);
        ASSERT_TRUE(pedido.has_value());
        EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
        const QString fantasia = QStringLiteral("ALVA SEGUROS E INVESTIMENTOS LTDA");
        const qint64 crs = incluir(m, t, QStringLiteral("ALVA D'OESTE S.A"), fantasia, CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "ALVA D'OESTE S.A");
        EXPECT_EQ(coluna(t, "FANTASIA", crs).toString(), fantasia);
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IDcep", crs).toInt(), 9001);
        EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.EXEMPLO.COM");
        EXPECT_EQ(coluna(t, "FAX", crs).toString(), "____-____");
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 7);
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");
        EXPECT_EQ(coluna(t, "IDeRS", crs).toInt(),
                  valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie),
                        {m.dados().especies.value(1)})
                      .toInt());

        // The same CNPJ again is refused, naming the record that has it.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                             QStringLiteral("-ALVA D'OESTE S.A")});
        t.BTCancel->click();
        m.fechar();
    }
}

TEST_P(SeguradoraBanco, PesquisaListasAlteracaoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = incluir(m, t, QStringLiteral("NORTE S.A"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        ASSERT_GT(incluir(m, t, QStringLiteral("SUL S.A"), QStringLiteral("SUL"), CNPJ_B), 0);
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'norte@exemplo.com', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, ?, 'E')", {crs, p.idtRS});
        // Another type's rows under the same key stay out.
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

        // Consult: found by trade name, shown read-only with its three lists, no alter or delete.
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "NORTE S.A");
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.TXTSITE->text(), "WWW.EXEMPLO.COM");
        EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        EXPECT_TRUE(t.BtExcluir->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");
        t.BTCancel->click();

        // Maintenance: a change that empties the legal name is refused.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->clear();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do Cliente !"_s});
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NORTE S.A");
        // So is one that takes the other record's CNPJ.
        t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE S.A"));
        t.MSKCNPJ->setMaskText(CNPJ_B);
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(dlg->textos().at(0).startsWith(entidade(p.idtRS)->mensagemDuplicado));
        t.MSKCNPJ->setMaskText(CNPJ_A);

        // A contact attached from the alteration is listed at once.
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &c) {
            EXPECT_EQ(c.LBLCRS, QString::number(crs));
            EXPECT_EQ(c.LBLIDtRS, QString::number(p.idtRS));
            c.CMBSEL->setCurrentIndex(c.CMBSEL->findText(u"IRS98-CADASTRAR CONTATO"_s));
            c.CMBSEL_Click();
            c.CMBCONTATO->setCurrentIndex(c.CMBCONTATO->findText("COMERCIAL"));
            c.CMBCONTATO_Click();
            c.CMBCARGO->setCurrentIndex(c.CMBCARGO->findText("GERENTE"));
            c.CMBCARGO_Click();
            c.TXTCONTATO->setText("BRUNO");
            c.MSKTELEFONE->setMaskText("3333.4444");
            c.BtSalvar_Click();
            c.BTSAIR_Click();
        });
        t.listas->BTCONTATO->click();
        descarregarPendentes();
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 3);

        // The alteration saves; the delete marks the row only.
        t.TXTNOMECLIENTE->setText(QStringLiteral("NORTE II S.A"));
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NORTE II S.A");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        dlg->limpar();
        dlg->responder(Resposta::Sim);
        t.BtExcluir->click();
        EXPECT_EQ(dlg->textos(), QStringList{p.textos.perguntaExcluir});
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "X");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(SeguradoraBanco);

}  // namespace
