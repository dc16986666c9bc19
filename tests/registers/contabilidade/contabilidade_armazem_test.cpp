// The accounting firm and the warehouse driven offscreen on both engines:
// the steps they share as one table over the two members (include,
// duplicate refused, search, alteration, a contact attached and listed,
// delete declined and confirmed), then each member's own difference: the
// accountant block and the contacts' owner named by it; the warehouse's
// head office and branch, its classes and its status flags.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/listas_teste.h"
#include "../common/carimbos_teste.h"
#include "core/entidades.h"
#include "registers/armazem/ligar.h"
#include "registers/armazem/sis_frmcadastro_armazem.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/fixture_entidade.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/contabilidade/ligar.h"
#include "registers/contabilidade/sis_frmcadastro_contador.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: its screen, its operations and how a new record is filled.
struct Membro {
    const char *nome;
    TelaEntidade &(*abrir)();
    void (*fechar)();
    QString incluir, consultar, manutencao;
    void (*preencher)(TelaEntidade &t, const QString &nome, const QString &cnpj);
    // The owner's name the contact register shows for the record on screen.
    QString (*dono)(TelaEntidade &t);
};

void cepPrincipal(TelaEntidade &t) {
    t.endPrincipal->MSKCEP->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(t.endPrincipal->MSKCEP, Qt::Key_Return);
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
    t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
    t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
}

void preencherContador(TelaEntidade &te, const QString &nome, const QString &cnpj) {
    auto &t = static_cast<SIS_FRMCADASTRO_CONTADOR &>(te);
    t.TXTNOMECLIENTE->setText(nome);
    t.TXTCONTADOR->setText(QStringLiteral("CARLOS ") + nome.left(4));
    t.MSKCNPJ->setMaskText(cnpj);
    t.MSKCPF->setMaskText(CPF_A);
    t.TXTCRC->setText(QStringLiteral("123456"));
    t.TXTSITE->setText(QStringLiteral("WWW.CONTABIL.COM"));
    cepPrincipal(t);
}

void preencherArmazem(TelaEntidade &t, const QString &nome, const QString &cnpj) {
    t.TXTNOMECLIENTE->setText(nome);
    t.TXTFANTASIA->setText(nome.left(12));
    t.TXTETIQUETA->setText(nome.left(6));
    t.MSKCNPJ->setMaskText(cnpj);
    t.TXTIE->setText(QStringLiteral("110042490114"));
    const int i = t.CMBINDICADORIE->findText(QStringLiteral("1-CONTRIBUINTE DO ICMS"));
    t.CMBINDICADORIE->setCurrentIndex(i);
    emit t.CMBINDICADORIE->activated(i);
    cepPrincipal(t);
}

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"contador", abrirTela<SIS_FRMCADASTRO_CONTADOR, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_CONTADOR>,
         u"IRS11-CADASTRAR CONTABILIDADE"_s, u"CRS11-CONSULTAR CONTABILIDADE"_s, u"ERS11-MANUTENÇÃO CONTABILIDADE"_s,
         preencherContador, [](TelaEntidade &t) { return static_cast<SIS_FRMCADASTRO_CONTADOR &>(t).TXTCONTADOR->text(); }},
        {"armazem", abrirTela<SIS_FRMCADASTRO_ARMAZEM, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_ARMAZEM>, u"IRS02-CADASTRAR ARMAZEM"_s,
         u"CRS02-CONSULTAR ARMAZEM"_s, u"ERS02-MANUTENÇÃO ARMAZEM"_s, preencherArmazem,
         [](TelaEntidade &t) { return t.TXTNOMECLIENTE->text(); }},
    };
    return m;
}

class ContabilidadeArmazem : public JuridicaTeste {
protected:
    void ligar() override {
        ligarContabilidade();
        ligarArmazem();
    }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    qint64 incluir(const Membro &m, TelaEntidade &t, const QString &nome, const QString &cnpj) {
        escolherOperacao(t, m.incluir);
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        m.preencher(t, nome, cnpj);
        return salvar(t);
    }
    // The keys the result grid lists, in order.
    static QStringList chaves(TelaEntidade &t) {
        QStringList r;
        for (int i = 1; i < t.GRIDDADOS->Rows(); ++i) r << t.GRIDDADOS->TextMatrix(i, 0);
        r.sort();
        return r;
    }
    void pesquisarNome(TelaEntidade &t, const QString &operacao, const QString &nome) {
        escolherOperacao(t, operacao);
        t.pesquisa->TXTPESQUISA->setText(nome);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    }
    void mostrar(TelaEntidade &t, const QString &operacao, const QString &nome) {
        pesquisarNome(t, operacao, nome);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
    }
};

// ---- The steps the two members share ----------------------------------------

TEST_P(ContabilidadeArmazem, InclusaoDuplicadoPesquisaAlteracaoContatoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaEntidade &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_TRUE(t.BTSAIR->isVisible());
        EXPECT_FALSE(t.BtSalvar->isVisible());

        const qint64 a = incluir(m, t, QStringLiteral("ALFA D'OESTE"), CNPJ_A);
        ASSERT_GT(a, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", a).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", a).toString(), u"ALFA D'OESTE"_s);
        EXPECT_EQ(coluna(t, "CNPJ", a).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IDcep", a).toInt(), 9001);
        EXPECT_EQ(coluna(t, "CUS", a).toInt(), 7);
        EXPECT_EQ(coluna(t, "SIT_REG", a).toString(), "E");

        // A second record with that CNPJ is refused with the type's message.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("GAMA"), CNPJ_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        ASSERT_FALSE(dlg->textos().isEmpty());
        EXPECT_EQ(dlg->textos().last(), entidade(p.idtRS)->mensagemDuplicado + QString::number(a) + u"-ALFA D'OESTE"_s);
        t.BTCancel->click();
        const qint64 b = incluir(m, t, QStringLiteral("BETA NORTE"), CNPJ_B);
        ASSERT_GT(b, a) << dlg->textos().join(QLatin1Char('|')).toStdString();

        // Searches: by name, by CNPJ, by key; the consultation offers neither alteration nor delete.
        const QString sa = QString::number(a), sb = QString::number(b);
        pesquisarNome(t, m.consultar, QStringLiteral("NORTE"));
        EXPECT_EQ(chaves(t), QStringList{sb});
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A);
        t.BTPESQUISAR_Click();
        EXPECT_EQ(chaves(t), QStringList{sa});
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        t.pesquisa->TXTOPCAO->setText(sb);
        t.BTPESQUISAR_Click();
        EXPECT_EQ(chaves(t), QStringList{sb});
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE ALFA");
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        EXPECT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_FALSE(t.BTALTERAR->isVisible());
        EXPECT_FALSE(t.BtExcluir->isVisible());
        t.BTCancel->click();

        // Alteration under maintenance: the name changes, the document and the stamps stay.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), u"ALFA D'OESTE"_s);
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
        ASSERT_TRUE(t.BTALTERAR->isVisible());
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("ALFA SUL"));
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", a).toString(), "ALFA SUL");
        EXPECT_EQ(coluna(t, "CNPJ", a).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "CUS", a).toInt(), 7);

        // A contact attached from the alteration, under the owner's name, lists at once.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 1);
        t.BTALTERAR->click();
        const QString dono = m.dono(t);
        anexarContato(t, a, QStringLiteral("BRUNO"), {},
                      [dono](SIS_FRMCADASTRO_CONTATO &c) { EXPECT_EQ(c.LBLRAZAOSOCIAL, dono); });
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "BRUNO");
        // So do a phone and a channel saved by their sub-screens.
        telefoneECanalPelasSubtelas(*dlg, t, QStringLiteral("55550003"), QStringLiteral("alfa@oeste.com"));
        EXPECT_EQ(contar("SIS_RS_IDCOM", QStringLiteral("CRS = %1 AND IDtRS = %2").arg(a).arg(p.idtRS)), 1);
        t.BTCancel->click();

        // Delete: No returns to the record on show; Yes marks the row, which the search no longer lists.
        mostrar(t, m.manutencao, QStringLiteral("ALFA"));
        excluirRecusado(t, a);
        excluirConfirmado(t, a);
        pesquisarNome(t, m.consultar, QStringLiteral("A"));
        EXPECT_EQ(chaves(t), QStringList{sb});
        m.fechar();
    }
}

// The main panel's "CADASTRO CONTABILIDADE" (MNU_RAZAO_CONTABILIDADE), the
// supervisor panel's "CONTADOR" (BTCONTADOR) and the main panel's "CADASTRO
// ARMAZEM" (MNU_CADARMAZEM) name these classes: each opens the member's screen.
TEST_P(ContabilidadeArmazem, EntradasDosPaineisAbremAsTelas) {
    conferirEntradaDoPainel<SIS_FRMCADASTRO_CONTADOR>(*dlg, "SIS_FRMCADASTRO_CONTADOR");
    conferirEntradaDoPainel<SIS_FRMCADASTRO_ARMAZEM>(*dlg, "SIS_FRMCADASTRO_ARMAZEM");
}

// ---- The accounting firm ------------------------------------------------------

// The accountant block: name, CPF and CRC beside the firm's CNPJ, required
// in that order before the address, stored and shown again.
TEST_P(ContabilidadeArmazem, ContadorComSeuResponsavel) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONTADOR &>(m.abrir());
    EXPECT_EQ(t.LBLCFS, "91");
    escolherOperacao(t, m.incluir);
    EXPECT_TRUE(t.TXTCONTADOR->isVisible());
    EXPECT_TRUE(t.TXTCRC->isVisible());
    EXPECT_TRUE(t.MSKCNPJ->isVisible());
    EXPECT_TRUE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.CMBCLASSE->isVisible());
    EXPECT_FALSE(t.TXTFANTASIA->isVisible());
    EXPECT_FALSE(t.TXTIE->isVisible());
    EXPECT_FALSE(t.CMBCADASTRO->isVisible());
    // Enter leads through the office's name, the accountant, the CPF, the CNPJ and the CRC.
    t.activateWindow();
    const QList<QWidget *> cadeia{t.TXTNOMECLIENTE, t.TXTCONTADOR, t.MSKCPF, t.MSKCNPJ, t.TXTCRC};
    for (int i = 0; i + 1 < cadeia.size(); ++i) {
        QTest::keyClick(cadeia[i], Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), cadeia[i + 1]) << cadeia[i + 1]->objectName().toStdString();
    }
    QTest::keyClicks(t.TXTCRC, QStringLiteral("12a.3"));
    EXPECT_EQ(t.TXTCRC->text(), "123");
    // The checks stop at the first missing value, the accountant's before the address's.
    const struct {
        const char *caso;
        std::function<void()> apagar;
        QString mensagem;
        QWidget *foco;
    } casos[] = {
        {"contador", [&] { t.TXTCONTADOR->clear(); }, u"É Obrigatório Informar o Nome do CONTADOR !"_s, t.TXTCONTADOR},
        {"cpf", [&] { t.MSKCPF->setMaskText(t.MSKCPF->textoVazio()); }, u"POR FAVOR INFORMAR O CPF"_s, t.MSKCPF},
        {"crc", [&] { t.TXTCRC->clear(); t.endPrincipal->TXTNUMERO->clear(); },
         u"POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL"_s, t.TXTCRC},
        {"cnpj", [&] { t.MSKCNPJ->setMaskText(t.MSKCNPJ->textoVazio()); }, u"POR FAVOR INFORMAR O CNPJ"_s, t.MSKCNPJ},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        preencherContador(t, QStringLiteral("ESCRITORIO UM"), CNPJ_C);
        c.apagar();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{c.mensagem});
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_EQ(contar("SIS_RS_CONTABILIDADE"), 0);
    }
    preencherContador(t, QStringLiteral("ESCRITORIO UM"), CNPJ_C);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "NOME_CONTADOR", crs).toString(), "CARLOS ESCR");
    EXPECT_EQ(coluna(t, "CPF", crs).toString(), CPF_A);
    EXPECT_EQ(coluna(t, "CRC", crs).toString(), "123456");
    EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.CONTABIL.COM");
    EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
    EXPECT_TRUE(coluna(t, "SPS", crs).isNull());
    // Shown again: the accountant's values in their boxes, the lists empty.
    pesquisarNome(t, m.consultar, QStringLiteral("UM"));
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.TXTCONTADOR->text(), "CARLOS ESCR");
    EXPECT_EQ(t.MSKCPF->Text(), CPF_A);
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_C);
    EXPECT_EQ(t.TXTCRC->text(), "123456");
    EXPECT_FALSE(t.TXTCONTADOR->isEnabled());
}

// ---- The warehouse ----------------------------------------------------------

// A head office points to itself and starts at status 833, whose flags the
// display paints; a branch keeps its own name; a repair keeps the stored status.
TEST_P(ContabilidadeArmazem, ArmazemMatrizFilialEStatus) {
    const Membro &m = membros().at(1);
    TelaEntidade &t = m.abrir();
    EXPECT_EQ(t.LBLCFS, "478");
    escolherOperacao(t, m.incluir);
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_EQ(t.LBLSPS, "833");
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSKORVANDE->text(), "CADASTRO FISCAL");
    // The supplier's own rows are not there.
    EXPECT_EQ(t.findChild<QWidget *>("FRAATUA"), nullptr);
    EXPECT_EQ(t.CHKEND_ENTREGAIGUAL, nullptr);
    EXPECT_EQ(t.endEntrega, nullptr);
    EXPECT_FALSE(t.CMBATUACAO->isVisible());
    QStringList kinds;
    for (int i = 0; i < t.CMBCADASTRO->count(); ++i) kinds << t.CMBCADASTRO->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"FILIAL", "MATRIZ", "RAZAO"}));

    escolher(t.CMBCADASTRO, QStringLiteral("MATRIZ"));
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    preencherArmazem(t, QStringLiteral("DEPOSITO CENTRAL"), CNPJ_A);
    CADASTRO_FORNECEDOR_ATUAL.clear();
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO ARMAZEM");
    EXPECT_EQ(coluna(t, "IDcRS", matriz).toInt(), 3);
    EXPECT_EQ(coluna(t, "CMZ", matriz).toLongLong(), matriz);
    EXPECT_EQ(coluna(t, "SPS", matriz).toInt(), 833);
    EXPECT_EQ(coluna(t, "CLASSE", matriz).toString(), "J");
    EXPECT_EQ(coluna(t, "indIEDest", matriz).toInt(), 1);
    EXPECT_TRUE(coluna(t, "NOME_FILIAL", matriz).isNull());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 16").toInt(), 0);

    // A branch: its caption and mode, no selector; its name stored as the branch's too.
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR_FILIAL");
    EXPECT_EQ(t.LBLMRAZAO->text(), "INFORME O NOME DA FILIAL");
    EXPECT_TRUE(t.FRAMATRIZ->isVisible());
    preencherArmazem(t, QStringLiteral("DEPOSITO LESTE"), CNPJ_B);
    const qint64 filial = salvar(t);
    ASSERT_GT(filial, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "IDcRS", filial).toInt(), 4);
    EXPECT_EQ(coluna(t, "NOME_FILIAL", filial).toString(), "DEPOSITO LESTE");
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", filial).toString(), "DEPOSITO LESTE");

    // A person: CPF and RG, exempt indicator.
    escolherOperacao(t, m.incluir);
    escolher(t.CMBCADASTRO, QStringLiteral("RAZAO"));
    escolher(t.CMBCLASSE, QStringLiteral("PESSOA FISICA"));
    EXPECT_EQ(t.LBLCODIDIE, "2");
    t.TXTNOMECLIENTE->setText(QStringLiteral("JOSE GUARDA"));
    t.TXTFANTASIA->setText(QStringLiteral("JOSE"));
    t.TXTETIQUETA->setText(QStringLiteral("JOSE"));
    t.MSKCPF->setMaskText(CPF_B);
    t.TXTRG->setText(QStringLiteral("998877"));
    cepPrincipal(t);
    const qint64 pessoa = salvar(t);
    ASSERT_GT(pessoa, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "CLASSE", pessoa).toString(), "F");
    EXPECT_EQ(coluna(t, "CPF", pessoa).toString(), CPF_B);
    EXPECT_TRUE(coluna(t, "CNPJ", pessoa).isNull());
    EXPECT_EQ(coluna(t, "indIEDest", pessoa).toInt(), 2);

    // The head office shown: status 833's flags, the kind and its own key as head office.
    mostrar(t, m.manutencao, QStringLiteral("CENTRAL"));
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "MATRIZ");
    EXPECT_EQ(t.LBLCMZ, QString::number(matriz));
    const int verde = 49152, laranja = 33023, vermelho = 255;
    QVector<int> cores;
    for (QLabel *c : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(c);
    EXPECT_EQ(cores, (QVector<int>{verde, verde, laranja, vermelho, vermelho, vermelho}));
    EXPECT_EQ(t.FRAMOSTRA->LBLSTATUSPARADO->text(), "CADASTRO FISCAL");
    // A repair keeps the status stored, whatever it is (840: every area active).
    sql("UPDATE SIS_RS_ARMAZEM SET SPS = 840 WHERE CRS = ?", {matriz});
    mostrar(t, m.manutencao, QStringLiteral("CENTRAL"));
    cores.clear();
    for (QLabel *c : t.FRAMOSTRA->caixas) cores << PainelStatus::corDe(c);
    EXPECT_EQ(cores, QVector<int>(6, verde));
    t.BTALTERAR->click();
    EXPECT_FALSE(t.BTSAIR->isVisible());
    t.TXTFANTASIA->setText(QStringLiteral("CENTRAL DE DEPOSITOS DO NORTE"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "SPS", matriz).toInt(), 840);
    EXPECT_EQ(coluna(t, "FANTASIA", matriz).toString(), "CENTRAL DE DEPOSITOS DO NORTE");
    EXPECT_EQ(coluna(t, "CMZ", matriz).toLongLong(), matriz);
}

// The accounting firm stamps its time and user only; the warehouse the
// session's date on entry, last contact and change, and an update no date.
TEST_P(ContabilidadeArmazem, CarimbosDaGravacao) {
    conferirCarimbos(perfilContador(), registroEmpresa(perfilContador(), QStringLiteral("CONTABIL ALFA"), CNPJ_A),
                     {"contador", false, false, false, false, false, false});
    conferirCarimbos(perfilArmazem(), registroEmpresa(perfilArmazem(), QStringLiteral("ARMAZEM ALFA"), CNPJ_B),
                     {"armazem", false, true, true, true, false, true});
}

// The pop-up menu, the contact pages' captions, the channels list and the
// help button's location code of each member.
// Neither has a menu.
TEST_P(ContabilidadeArmazem, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"contador", abrirTela<SIS_FRMCADASTRO_CONTADOR, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_CONTADOR>, {},
         QStringLiteral("Contatos"), abasMistas(), 4, "S-0091-00100"},
        {"armazem", abrirTela<SIS_FRMCADASTRO_ARMAZEM, TelaEntidade>, fecharTela<SIS_FRMCADASTRO_ARMAZEM>, {},
         QStringLiteral("CONTATOS"), abasMaiusculas(), 4, "S478075"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

KORV_NOS_DOIS_MOTORES(ContabilidadeArmazem);

}  // namespace

// The key rules of the RG, IE, label and main-contact boxes and the checks on
// leaving the IE, the CPF and the e-mail, member by member.
TEST_P(ContabilidadeArmazem, RegrasDasCaixasESaidas) {
    using R = RegrasCaixas;
    const R regras[] = {
        {nullptr, nullptr, nullptr, "1A,.2", std::nullopt, true, false},  // accounting firm
        {"1A,.2", "1A,.2", "1A,2", "1A,.2", false, true, true},           // warehouse
    };
    for (int i = 0; i < membros().size(); ++i) verificarRegrasCaixas(membros()[i].abrir(), *dlg, regras[i], membros()[i].nome);
    // The accountant's name takes every key.
    auto &c = static_cast<SIS_FRMCADASTRO_CONTADOR &>(membros()[0].abrir());
    liberar(c.TXTCONTADOR, &c);
    c.TXTCONTADOR->setFocus();
    QTest::keyClicks(c.TXTCONTADOR, QStringLiteral("J.A, SILVA"));
    EXPECT_EQ(c.TXTCONTADOR->text(), "J.A, SILVA");
}
