// The members of the legal-entity template driven offscreen: the steps they
// share, as one table over the members on both engines, then each member's
// own difference.
#include "../common/apoio_teste.h"
#include "../common/regras_caixas_teste.h"
#include "address/receptor_cep.h"
#include "core/entidades.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/membro_juridico_teste.h"
#include "membros_juridicos_teste.h"
#include "registers/cartorio/cartorio.h"
#include "registers/fundacao/fundacao.h"
#include "registers/igreja_geral/igreja_geral.h"
#include "registers/ong/ong.h"
#include "registers/orgaopublico/orgaopublico.h"
#include "ui/painel_pesquisa.h"
#include "ui/tela.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member of the template: how the test opens and unloads its screen.
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
};

#define MEMBRO(nome, dados, perfil) Membro{nome, dados, abrirMembroJuridico<perfil>, fecharMembroJuridico<perfil>}

// Every member of the template, in one table.
const QList<Membro> &membros() {
    static const QList<Membro> m{
        MEMBRO("orgao publico", membroOrgaoPublico, perfilOrgaoPublico),
        MEMBRO("igreja", membroIgreja, perfilIgreja),
        MEMBRO("cartorio", membroCartorio, perfilCartorio),
        MEMBRO("fundacao", membroFundacao, perfilFundacao),
        MEMBRO("ong", membroOng, perfilOng),
    };
    return m;
}

// One member of the table by its name.
const Membro &membro(const char *nome) {
    for (const Membro &m : membros())
        if (qstrcmp(m.nome, nome) == 0) return m;
    throw std::invalid_argument(nome);
}

class Juridica : public JuridicaTeste {
protected:
    void ligar() override { ligarMembrosJuridicos(); }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    using JuridicaTeste::texto;
    static QString texto(const Membro &m, qint32 pse) { return texto(m.dados(), pse); }
    // A new record with every value the checks ask for; returns its key (0: not saved).
    qint64 incluir(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia, const QString &cnpj) {
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        escolher(t.CMBCADASTRO, m.dados().especies.value(1));
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        t.MSKCNPJ->setMaskText(cnpj);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.GOV"));
        t.TXTREFERENCIALOCALEND->setText(QStringLiteral("AO LADO DA PRACA"));
        const qint64 antes = contar(p.tabela);
        t.BtSalvar->click();
        if (contar(p.tabela) == antes) return 0;
        return valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
    }
};

TEST_P(Juridica, InclusaoComEspecieEClasseIsenta) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.LBLFORMULARIO, p.nomeTela);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar);
        // The postal-code screen hands its code back only where it serves the
        // member's request name.
        const auto pedido = pedidoCep(p.chamadorCep);
        ASSERT_EQ(pedido.has_value(), p.cepDevolvido);
        if (pedido) EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
        const qint64 crs = incluir(m, t, QStringLiteral("PREFEITURA D'ALVA"), QStringLiteral("ALVA"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "IDtRS", crs).toInt(), p.idtRS);
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 1);
        EXPECT_EQ(coluna(t, "IDeRS", crs).toInt(),
                  valor(QStringLiteral("SELECT IDeRS FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie),
                        {m.dados().especies.value(1)})
                      .toInt());
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "PREFEITURA D'ALVA");
        EXPECT_EQ(coluna(t, "CLASSE", crs).toString(), "J");
        EXPECT_EQ(coluna(t, "IE", crs).toString(), "ISENTO");
        EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 2);
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
        EXPECT_EQ(coluna(t, "IDcep", crs).toInt(), 9001);
        EXPECT_EQ(coluna(t, "SITE", crs).toString(), "WWW.EXEMPLO.GOV");
        EXPECT_EQ(coluna(t, "LOCAL_REFERENCIA", crs).toString(), "AO LADO DA PRACA");
        EXPECT_TRUE(coluna(t, "ETIQUETA", crs).isNull());
        EXPECT_EQ(coluna(t, "FAX", crs).toString(), "____-____");
        EXPECT_EQ(coluna(t, "SIT_REG", crs).toString(), "E");

        // The same CNPJ again is refused, naming the record that has it.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), CNPJ_A), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(dlg->textos(), QStringList{entidade(p.idtRS)->mensagemDuplicado + QString::number(crs) +
                                             QStringLiteral("-PREFEITURA D'ALVA")});
        t.BTCancel->click();
        m.fechar();
    }
}

// The foundation, the notary office and the NGO show the last-contact date
// on their data page: a new record shows the session's date there, as it
// does the entry and change dates, and the insert stamps no last contact. A
// record shown does not fill the label: the display reads no last contact.
TEST_P(Juridica, UltimoContatoNaInclusaoSemGravar) {
    for (const char *nome : {"cartorio", "fundacao", "ong"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        EXPECT_FALSE(t.LBLDTULTIMOCONTATO->isHidden());
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), DATA_SISTEMA);
        EXPECT_EQ(t.LblDtCadastro->text(), DATA_SISTEMA);
        EXPECT_EQ(t.LblDtAtualizacao->text(), DATA_SISTEMA);
        t.BTCancel->click();
        const qint64 crs = incluir(m, t, QStringLiteral("NOVA"), QStringLiteral("NOVA"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(coluna(t, "DT_UCTO", crs).isNull());
        sql(QStringLiteral("UPDATE %1 SET DT_UCTO = '2020-01-02' WHERE CRS = ?").arg(t.perfil().tabela), {crs});
        mostrar(t, texto(m, t.perfil().operacoes.consultar), QStringLiteral("NOVA"));
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "");
        m.fechar();
    }
}

// The foundation's and the notary office's saves stamp the computer's date,
// not the date of a session that started another day.
TEST_P(Juridica, DatasDoRelogioNaGravacao) {
    for (const char *nome : {"cartorio", "fundacao"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        DATA_SISTEMA_SQL = QStringLiteral("2001-01-02");
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("NOVA"), QStringLiteral("RELOGIO"), CNPJ_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "DT_EM", crs).toDate(), QDate::currentDate());
        EXPECT_EQ(coluna(t, "DT_ATUA", crs).toDate(), QDate::currentDate());
        sql(QStringLiteral("UPDATE %1 SET DT_ATUA = '2000-05-06' WHERE CRS = ?").arg(t.perfil().tabela), {crs});
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("RELOGIO"));
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("NOVA 2"));
        t.BtSalvar->click();
        ASSERT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "NOVA 2") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "DT_ATUA", crs).toDate(), QDate::currentDate());
        m.fechar();
    }
}

// The public body's postal-code button names it to the postal-code screen
// by its caller text, which that screen does not serve: the address stays as
// it was when the screen closes.
TEST_P(Juridica, BotaoDoCepComOChamadorDoOrgaoPublico) {
    const Membro &m = membro("orgao publico");
    TelaJuridica &t = m.abrir();
    QString chamador;
    registrarTela(QStringLiteral("SIS_FRMCEP"), [&] {
        chamador = CHAMADOR_CEP;
        EXPECT_FALSE(pedidoCep(CHAMADOR_CEP).has_value());
    });
    escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    const QString id = t.endPrincipal->LBLIDcep;
    t.endPrincipal->BTCEP->click();
    EXPECT_EQ(chamador, "CADASTRO ORGAOPUBLICO");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, id);
    registrarTela(QStringLiteral("SIS_FRMCEP"), [] {});
    m.fechar();
}

TEST_P(Juridica, ChecagensDaInclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        // Class fixed to a company, exempt, with indicator 2.
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
        EXPECT_FALSE(t.CMBCLASSE->isEnabled());
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        EXPECT_FALSE(t.TXTIE->isEnabled());
        EXPECT_EQ(t.CMBINDICADORIE->currentText(), "2-CONTRIBUINTE ISENTO DO ICMS");
        EXPECT_TRUE(t.OPTISENTO->isHidden());
        EXPECT_EQ(t.CMBCADASTRO->currentText(), "");
        EXPECT_EQ(t.CMBCADASTRO->count(), m.dados().especies.size());
        // The species still to be chosen has the focus, not the first button.
        EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
        // Enter in the CNPJ (the IE is locked) goes on to the postal code.
        t.MSKCNPJ->setFocus();
        QTest::keyClick(t.MSKCNPJ, Qt::Key_Return);
        EXPECT_EQ(t.TABGERAL->Tab(), 1);
        EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP);
        t.TABGERAL->setTab(0);
        // With nothing typed, the species is asked for first.
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"_s});
        EXPECT_EQ(t.focusWidget(), t.CMBCADASTRO);
        // The label name is not required; an empty complement kind of code 1 needs no text.
        escolher(t.CMBCADASTRO, m.dados().especies.value(0));
        t.TXTNOMECLIENTE->setText(QStringLiteral("X"));
        t.TXTFANTASIA->setText(QStringLiteral("X"));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"POR FAVOR INFORMAR O CNPJ"_s});
        t.MSKCNPJ->setMaskText(CNPJ_B);
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"_s});
        t.BTCancel->click();
        m.fechar();
    }
}

// The include's refusals after the first ones, for every member: the message,
// the page brought forward and the field that takes the focus; nothing written.
TEST_P(Juridica, RecusasDaInclusaoEmCadaMembro) {
    struct Caso {
        const char *nome;
        std::function<void(TelaJuridica &)> estragar;
        QString mensagem;  // "DUP": the member's duplicate-document message
        const char *foco;
        int aba;  // the page brought forward
    };
    const QList<Caso> casos{
        {"nome", [](auto &t) { t.TXTNOMECLIENTE->clear(); }, u"É Obrigatório Informar o Nome do Cliente !"_s,
         "TXTNOMECLIENTE", 0},
        {"fantasia", [](auto &t) { t.TXTFANTASIA->clear(); }, u"É Obrigatório Informar o Nome do FANTASIA !"_s,
         "TXTFANTASIA", 0},
        {"cnpj invalido", [](auto &t) { t.MSKCNPJ->setMaskText(QStringLiteral("11.444.777/0001-62")); }, QString(),
         "MSKCNPJ", 0},
        {"numero", [](auto &t) { t.endPrincipal->TXTNUMERO->clear(); },
         u"É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"_s, "TXTNUMERO", 1},
        {"complemento", [](auto &t) { escolher(t.endPrincipal->CMBCOMPLEMENTO, u"APTO"_s); t.endPrincipal->TXTCOMPLEMENTO->clear(); },
         u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s, "TXTCOMPLEMENTO", 1},
        {"duplicado", [](auto &t) { t.MSKCNPJ->setMaskText(CNPJ_C); }, u"DUP"_s, "MSKCNPJ", 0},
    };
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (?, 1, 'GUARDADA', ?, 'E')")
                .arg(p.tabela),
            {p.idtRS, CNPJ_C});
        const qint64 guardada = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        const qint64 antes = contar(p.tabela);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            escolherOperacao(t, texto(m, p.operacoes.incluir));
            escolher(t.CMBCADASTRO, m.dados().especies.value(1));
            t.TXTNOMECLIENTE->setText(QStringLiteral("RECUSADA"));
            t.TXTFANTASIA->setText(QStringLiteral("RECUSADA"));
            t.MSKCNPJ->setMaskText(CNPJ_B);
            cep(t.endPrincipal, QStringLiteral("01310-100"));
            t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
            t.TABGERAL->setTab(0);
            c.estragar(t);
            dlg->limpar();
            t.BtSalvar->click();
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            const QString esperada = c.mensagem == QLatin1String("DUP")
                                         ? m.dados().substantivo +
                                               u" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                               QString::number(guardada) + QStringLiteral("-GUARDADA")
                                         : c.mensagem;
            EXPECT_EQ(dlg->textos(), esperada.isEmpty() ? QStringList{} : QStringList{esperada});
            EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
            ASSERT_NE(t.focusWidget(), nullptr);
            EXPECT_EQ(t.focusWidget()->objectName(), QString::fromLatin1(c.foco));
            t.BTCancel->click();
        }
        EXPECT_EQ(contar(p.tabela), antes);
        m.fechar();
    }
}

// Leaving the phone or the fax warns of a number another row of the member's
// table holds, a deleted one too, and never of the record's own under alteration.
TEST_P(Juridica, FoneEFaxRepetidosAoSair) {
    const QMap<QString, QString> fax{
        {u"orgao publico"_s, u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO"_s},
        {u"igreja"_s, u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA IGREJA"_s},
        {u"cartorio"_s, u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO"_s},
        {u"fundacao"_s, u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO"_s},
        {u"ong"_s, u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ORGANIZAÇÃO"_s},
    };
    const QString fone = u"O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s;
    auto sairDe = [](QWidget *w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, RAZAO_SOCIAL, TELEFONE, FAX, SIT_REG) VALUES (?, 'APAGADA', '1111-2222', "
                           "'3333-4444', 'X')")
                .arg(p.tabela),
            {p.idtRS});
        const qint64 proprio = incluir(m, t, QStringLiteral("PROPRIA"), QStringLiteral("PROPRIA"), CNPJ_A);
        ASSERT_GT(proprio, 0) << dlg->textos().join(u'|').toStdString();
        sql(QStringLiteral("UPDATE %1 SET FAX = '5555-6666' WHERE CRS = ?").arg(p.tabela), {proprio});
        struct Caso {
            const char *nome;
            MaskEdBox *caixa;
            const char *numero;
            QStringList aviso;
        };
        // Under the include every row counts; an empty box looks nothing up.
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        for (const Caso &c : {Caso{"fone apagado", t.MSKTELEFONE, "1111-2222", {fone}},
                              Caso{"fax apagado", t.MSKFAX, "3333-4444", {fax.value(QString::fromLatin1(m.nome))}},
                              Caso{"fone do proprio", t.MSKTELEFONE, "3333-4444", {fone}},
                              Caso{"fone novo", t.MSKTELEFONE, "7777-8888", {}},
                              Caso{"fax vazio", t.MSKFAX, "____-____", {}}}) {
            SCOPED_TRACE(c.nome);
            c.caixa->setMaskText(QString::fromLatin1(c.numero));
            dlg->limpar();
            sairDe(c.caixa);
            EXPECT_EQ(dlg->textos(), c.aviso);
            EXPECT_EQ(c.caixa->Text(), QString::fromLatin1(c.numero));
        }
        t.BTCancel->click();
        // Under the alteration the record's own numbers are no repeat.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("PROPRIA"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        dlg->limpar();
        sairDe(t.MSKTELEFONE);
        sairDe(t.MSKFAX);
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
        t.BTCancel->click();
        m.fechar();
    }
}

// The help line of the opening stays shown, with its text, while a record is
// included, shown or altered.
TEST_P(Juridica, AjudaFicaNaInclusaoExibicaoEAlteracao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const auto ajudaMostrada = [&](const char *modo) {
            EXPECT_EQ(t.LBLPROCESSO, modo);
            EXPECT_FALSE(t.LBLAJUDA->isHidden()) << modo;
            EXPECT_EQ(t.LBLAJUDA->text(), p.textos.ajudaIniciar) << modo;
        };
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        ajudaMostrada("INCLUIR");
        t.BTCancel->click();
        ASSERT_GT(incluir(m, t, QStringLiteral("SECRETARIA NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        ajudaMostrada("SEL");
        t.BTALTERAR->click();
        ajudaMostrada("ALTERAR");
        t.BTCancel->click();
    }
}

TEST_P(Juridica, ManutencaoPesquisaListasAlteracaoEExclusao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = incluir(m, t, QStringLiteral("SECRETARIA NORTE"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0);
        ASSERT_GT(incluir(m, t, QStringLiteral("SECRETARIA SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'norte@gov.br', 'E')", {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, ?, 'E')", {crs, p.idtRS});
        // Another type's rows under the same key stay out.
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 1, 'E')", {crs});

        // Consult: search by trade name, shown read-only with its three lists, no alter or delete.
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("NORTE"));
        EXPECT_EQ(t.LBLCRS, QString::number(crs));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "SECRETARIA NORTE");
        EXPECT_EQ(t.CMBCADASTRO->currentText(), m.dados().especies.value(1));
        EXPECT_EQ(t.TXTSITE->text(), "WWW.EXEMPLO.GOV");
        EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "AO LADO DA PRACA");
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        EXPECT_FALSE(t.FRACLIENTE->isEnabled());
        EXPECT_FALSE(t.FRACONTATOS_PRINCIPAL->isEnabled());
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "norte@gov.br");
        ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");
        t.BTCancel->click();

        // Repair: a change that empties the legal name is refused.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->clear();
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do Cliente !"_s});
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "SECRETARIA NORTE");
        // So is one that takes another record's CNPJ.
        t.TXTNOMECLIENTE->setText(QStringLiteral("SECRETARIA NORTE"));
        t.MSKCNPJ->setMaskText(CNPJ_B);
        dlg->limpar();
        t.BtSalvar->click();
        ASSERT_EQ(dlg->textos().size(), 1);
        EXPECT_TRUE(dlg->textos().at(0).startsWith(entidade(p.idtRS)->mensagemDuplicado));
        EXPECT_EQ(coluna(t, "CNPJ", crs).toString(), CNPJ_A);
        t.MSKCNPJ->setMaskText(CNPJ_A);

        // A contact attached from the alteration lists at once.
        // The NGO register keeps the contact register's own caption.
        anexarContato(t, crs, QStringLiteral("BRUNO"),
                      p.nomeTela == QLatin1String("CADASTRO ONG") ? u"CADASTRO DE CONTATOS "_s : QString());
        // Where the contact register does not reload the member's list, it
        // shows the contact once the list loads again.
        if (!p.listasAposGravar.contatos) {
            EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
            t.listas->CARREGAR_GRIDCONTATO();
        }
        EXPECT_EQ(t.listas->GRIDCONTATO->Rows(), 3);

        // The alteration saves; the delete marks the row only.
        t.TXTNOMECLIENTE->setText(QStringLiteral("SECRETARIA NORTE II"));
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "SECRETARIA NORTE II");
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        excluirConfirmado(t, crs);
        m.fechar();
    }
}

// A row another program stored with its optional columns and its entity
// type empty and keys that name no species and no postal code: the masked boxes show their bare
// masks, the labels and the species name are empty; a row with its documents,
// dates and a fax apart from its phone shows each as stored. A species
// pick sets the entity keys and puts the cursor in the name; a species
// gone from its table since the list was filled gives the key 0.
TEST_P(Juridica, ExibicaoDoGuardadoEEscolhaDaEspecie) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, IDcep, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, SIT_REG) "
                           "VALUES (NULL, 1, 9999, 99999, 'ORGAO VAZIO', 'VAZIO', 'J', '', 'E')")
                .arg(p.tabela));
        const qint64 especie = valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1").arg(p.tabelaEspecie)).toLongLong();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, IDeRS, IDcep, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, TELEFONE, "
                           "FAX, DT_EM, HR_EM, CUS, SPS, CCE, COMPLEMENTO, SIT_REG) VALUES (?, 1, ?, 9001, 'ORGAO CHEIO', "
                           "'CHEIO', 'J', ?, 'ISENTO', '3333-4444', '8888-1111', '2024-03-05', '08:09:10', 77, 856, 3, "
                           "'12 B', 'E')")
                .arg(p.tabela),
            {p.idtRS, especie, CNPJ_A});
        // The full row first, so the empty one shows over a filled screen.
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("CHEIO"));
        EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
        EXPECT_EQ(t.TXTIE->text(), "ISENTO");
        // The key shows beside its caption.
        EXPECT_FALSE(t.LBLCRSVISIVEL->text().isEmpty());
        QStringList legendas;
        for (QLabel *l : t.FRACLIENTE->findChildren<QLabel *>()) legendas << l->text();
        EXPECT_TRUE(legendas.contains(QStringLiteral("CODIGO "))) << legendas.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
        EXPECT_EQ(t.MSKFAX->Text(), "8888-1111");
        EXPECT_EQ(t.LblDtCadastro->text(), "05/03/2024");
        EXPECT_EQ(t.LBLSPS, "856");
        EXPECT_EQ(t.LBLIDeRS, QString::number(especie));
        EXPECT_FALSE(t.CMBCADASTRO->currentText().isEmpty());
        EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
        EXPECT_FALSE(t.endPrincipal->LBLCIDADE->text().isEmpty());
        // The stored complement shows beside its kind; the display leaves
        // the box as the layout left it, hidden under "S/COMPLEMENTO", but on
        // the foundation, which shows it for a kind of another name.
        EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "SALA");
        EXPECT_EQ(t.endPrincipal->TXTCOMPLEMENTO->text(), "12 B");
        EXPECT_EQ(t.endPrincipal->TXTCOMPLEMENTO->isVisibleTo(t.endPrincipal->FRA_CAD), qstrcmp(m.nome, "fundacao") == 0);
        // The public body, the church and the NGO show the city's and the
        // country's codes beside their names.
        if (QByteArrayList{"orgao publico", "igreja", "ong"}.contains(m.nome))
            EXPECT_TRUE(codigosDaCidadeEDoPaisAVista(*t.endPrincipal));
        t.BTCancel->click();
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("VAZIO"));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ORGAO VAZIO");
        // A row stored without its entity type: the lists still read under the member's.
        EXPECT_EQ(t.LBLIDtRS, QString::number(p.idtRS));
        EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
        EXPECT_EQ(t.MSKTELEFONE->Text(), "____-____");
        EXPECT_EQ(t.MSKFAX->Text(), "____-____");
        for (QLineEdit *e : {t.TXTFANTASIA, t.TXTETIQUETA, t.TXTEMAIL, t.TXTSITE, t.TXTCONTATOPRINCIPAL})
            if (e->objectName() != QLatin1String("TXTFANTASIA")) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_TRUE(t.LblDtCadastro->text().isEmpty());
        EXPECT_TRUE(t.LblDtAtualizacao->text().isEmpty());
        EXPECT_TRUE(t.LBLSPS.isEmpty());
        // A stored species key the table lacks shows as none (the row keeps it).
        EXPECT_TRUE(t.LBLIDeRS.isEmpty());
        EXPECT_TRUE(t.CMBCADASTRO->currentText().isEmpty());
        EXPECT_TRUE(t.endPrincipal->LBLIDcep.isEmpty());
        EXPECT_TRUE(t.endPrincipal->LBLCIDADE->text().isEmpty());
        EXPECT_TRUE(t.endPrincipal->LBLUF->text().isEmpty());
        t.BTCancel->click();
        // An alteration of it asks for a species first and writes nothing.
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("VAZIO"));
        t.BTALTERAR->click();
        t.TXTNOMECLIENTE->setText(QStringLiteral("ORGAO VAZIO II"));
        dlg->limpar();
        t.BtSalvar->click();
        EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"_s});
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FANTASIA = 'VAZIO' AND IDeRS = 9999 AND "
                                       "RAZAO_SOCIAL = 'ORGAO VAZIO'")
                            .arg(p.tabela))
                      .toInt(),
                  1);
        t.BTCancel->click();

        // The species pick.
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        t.LBLIDtRS.clear();
        t.LBLIDcRS.clear();
        const QString nome = valor(QStringLiteral("SELECT ESPECIE_RS FROM %1 WHERE IDeRS = ?").arg(p.tabelaEspecie),
                                   {especie}).toString();
        escolher(t.CMBCADASTRO, nome);
        EXPECT_EQ(t.LBLIDtRS, QString::number(p.idtRS));
        EXPECT_EQ(t.LBLIDcRS, "1");
        EXPECT_EQ(t.LBLIDeRS, QString::number(especie));
        EXPECT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
        sql(QStringLiteral("UPDATE %1 SET ESPECIE_RS = 'OUTRA' WHERE IDeRS = ?").arg(p.tabelaEspecie), {especie});
        escolher(t.CMBCADASTRO, nome);
        EXPECT_EQ(t.LBLIDeRS, "0");
        sql(QStringLiteral("UPDATE %1 SET ESPECIE_RS = ? WHERE IDeRS = ?").arg(p.tabelaEspecie), {nome, especie});
        t.BTCancel->click();
        m.fechar();
        sql(QStringLiteral("DELETE FROM %1").arg(p.tabela));
    }
}

// The live switch of the direct search is the label LBLMNOMEPRODUTO,
// "RAZÃO SOCIAL": its click records the member's own location code, and
// two clicks bring the frame back to its caption of the load.
TEST_P(Juridica, RotuloDaPesquisaViva) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        auto *p = t.pesquisa;
        EXPECT_EQ(p->LBLMNOMECLIENTE->objectName(), "LBLMNOMEPRODUTO");
        EXPECT_EQ(p->LBLMNOMECLIENTE->text(), u"RAZÃO SOCIAL"_s);
        const QString rotina = rotinaDoSinal(p->LBLMNOMECLIENTE, QMetaMethod::fromSignal(&RotuloClicavel::clicado));
        EXPECT_EQ(rotina, "LBLMNOMEPRODUTO_Click");
        EXPECT_EQ(t.localDaRotina(rotina), t.perfil().local(QStringLiteral("LBLMNOMEPRODUTO_Click")));
        EXPECT_NE(t.localDaRotina(rotina), t.perfil().localErro(0));
        EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
        p->LBLMNOMECLIENTE_Click();
        EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
        p->LBLMNOMECLIENTE_Click();
        EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
        m.fechar();
    }
}

// The public body's and the church's channel list lays out five columns: the
// four of its headers and a fifth, captionless and empty.
TEST_P(Juridica, ListaDeComunicacaoComQuintaColunaVazia) {
    for (const char *nome : {"orgao publico", "igreja"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("SECRETARIA OESTE"), QStringLiteral("OESTE"), CNPJ_A);
        ASSERT_GT(crs, 0);
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, 'oeste@gov.br', 'E')",
            {t.perfil().idtRS, crs});
        mostrar(t, texto(m, t.perfil().operacoes.consultar), QStringLiteral("OESTE"));
        FlexGrid *g = t.listas->GRIDCOM;
        ASSERT_EQ(g->Cols(), 5);
        ASSERT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(0, 3), u"OBSERVAÇÃO"_s);
        EXPECT_EQ(g->TextMatrix(0, 4), QString());
        EXPECT_EQ(g->TextMatrix(1, 2), "oeste@gov.br");
        EXPECT_EQ(g->TextMatrix(1, 4), QString());
        const QString tabela = t.perfil().tabela;
        m.fechar();
        // The next member may take the same CNPJ.
        sql(QStringLiteral("DELETE FROM %1").arg(tabela));
    }
}

// The register never writes SPS: a status another program stored survives an
// alteration, and a new row leaves it to the column's default. Nor does an
// alteration write the columns only the include sets.
TEST_P(Juridica, AlteracaoMantemOStatusGravadoPorOutroPrograma) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const QString tabela = t.perfil().tabela;
        const qint64 crs = incluir(m, t, QStringLiteral("SECRETARIA CENTRO"), QStringLiteral("CENTRO"), CNPJ_A);
        ASSERT_GT(crs, 0);
        EXPECT_TRUE(valor(QStringLiteral("SELECT SPS FROM %1 WHERE CRS = ?").arg(tabela), {crs}).isNull());
        // And the columns the update never lists keep what another program stored.
        sql(QStringLiteral("UPDATE %1 SET SPS = 856, indIEDest = 9, CUS = 99, DT_EM = '2020-01-02', "
                           "HR_EM = '08:09:10', IDcRS = 3, DT_ATUA = '2020-01-02' WHERE CRS = ?")
                .arg(tabela),
            {crs});
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("CENTRO"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.TXTNOMECLIENTE->setText(QStringLiteral("SECRETARIA CENTRO II"));
        t.BtSalvar->click();
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", crs).toString(), "SECRETARIA CENTRO II");
        EXPECT_EQ(coluna(t, "SPS", crs).toInt(), 856);
        // Every member keeps the stored IE indicator: only the include writes it.
        EXPECT_EQ(coluna(t, "indIEDest", crs).toInt(), 9);
        EXPECT_EQ(coluna(t, "CUS", crs).toInt(), 99);
        EXPECT_EQ(coluna(t, "DT_EM", crs).toDate(), QDate(2020, 1, 2));
        EXPECT_EQ(coluna(t, "HR_EM", crs).toString().left(8), "08:09:10");
        EXPECT_EQ(coluna(t, "IDcRS", crs).toInt(), 3);
        // The date of the last change is the day of the save.
        EXPECT_NE(coluna(t, "DT_ATUA", crs).toDate(), QDate(2020, 1, 2));
        m.fechar();
        sql(QStringLiteral("DELETE FROM %1").arg(tabela));
    }
}

// The address page's own key rules: the number takes letters but neither the
// comma nor the point and leads on to the complement kind; the complement
// text refuses both too.
TEST_P(Juridica, TeclasDoNumeroEDoComplemento) {
    for (const char *nome : {"orgao publico", "igreja"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        BlocoEndereco *e = t.endPrincipal;
        cep(e, QStringLiteral("01310-100"));
        t.TABGERAL->setCurrentIndex(1);
        escolher(e->CMBCOMPLEMENTO, "APTO");
        QTest::keyClicks(e->TXTNUMERO, QStringLiteral("1a,.2"));
        EXPECT_EQ(e->TXTNUMERO->text(), "1A2");
        e->TXTNUMERO->setFocus();
        ASSERT_EQ(t.focusWidget(), e->TXTNUMERO);
        ASSERT_TRUE(e->CMBCOMPLEMENTO->isVisible() && e->CMBCOMPLEMENTO->isEnabled());
        QTest::keyClick(e->TXTNUMERO, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), e->CMBCOMPLEMENTO);
        QTest::keyClicks(e->TXTCOMPLEMENTO, QStringLiteral("1a,.2"));
        EXPECT_EQ(e->TXTCOMPLEMENTO->text(), "1A2");
        m.fechar();
    }
}

// The species comes only from a pick: a letter typed into the species combo,
// the first of a listed species, changes nothing; a pick still chooses. The
// search's kind list takes no typed key either.
TEST_P(Juridica, EspecieSoPelaLista) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        if (!t.CMBCADASTRO->isVisibleTo(&t)) {
            m.fechar();
            continue;
        }
        t.TABGERAL->setCurrentIndex(0);
        t.CMBCADASTRO->setCurrentIndex(-1);
        t.CMBCADASTRO->setFocus();
        const QString especie = m.dados().especies.value(1);
        ASSERT_FALSE(especie.isEmpty());
        QTest::keyClicks(t.CMBCADASTRO, especie.left(1) + QStringLiteral("1 "));
        EXPECT_EQ(t.CMBCADASTRO->currentIndex(), -1) << t.CMBCADASTRO->currentText().toStdString();
        escolher(t.CMBCADASTRO, especie);
        EXPECT_EQ(t.CMBCADASTRO->currentText(), especie);
        // Nor do the search's kind list and value list take a typed key.
        t.BTCancel->click();
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        ASSERT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
        t.pesquisa->CMBSELPESQUISA->setFocus();
        QTest::keyClicks(t.pesquisa->CMBSELPESQUISA, QStringLiteral("RF"));
        EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->currentText(), "CEP");
        EXPECT_TRUE(t.pesquisa->MSKCEP_PESQUISA->isVisibleTo(&t));
        m.fechar();
    }
}

// ---- Each member's own difference -----------------------------------------

// The public body knows its operations by their option texts: a catalogue
// text changed under the include's number no longer includes.
// "1A,.2" typed into the label and the main contact: every member's label
// takes every key, its main contact refuses only the comma; the load makes
// the screen the current one.
TEST_P(Juridica, TeclasDaEtiquetaEDoContatoPorMembro) {
    using R = RegrasCaixas;
    for (const Membro &m : membros()) {
        TELA_ATUAL.clear();
        TelaJuridica &t = m.abrir();
        // The load names the screen the current one.
        EXPECT_EQ(TELA_ATUAL, t.perfil().nomeTela) << m.nome;
        verificarRegrasCaixas(t, *dlg, R{nullptr, nullptr, "1A,.2", "1A.2", std::nullopt, std::nullopt, std::nullopt},
                              m.nome);
    }
}

// Enter in the phone box of the "OUTROS" search shows the search button and
// keeps the list; Enter in the CPF box empties it first.
TEST_P(Juridica, EnterNoFoneDaPesquisaMantemALista) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("FONE"));
        auto listaAnterior = [&] {
            t.GRIDDADOS->setRows(3);
            t.GRIDDADOS->setTextMatrix(1, 0, QStringLiteral("7"));
            t.BTPESQUISAR->hide();
        };
        listaAnterior();
        auto *fone = t.pesquisa->MSKFONE_PESQUISA;
        fone->setFocus();
        QTest::keyClicks(fone, QStringLiteral("55550001"));
        QTest::keyClick(fone, Qt::Key_Return);
        EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "7");
        EXPECT_FALSE(t.BTPESQUISAR->isHidden());
        m.fechar();
    }
}

// The public body takes the mode from the process number of the option
// chosen; its buttons, search and drop warning compare the option texts.
TEST_P(Juridica, OrgaoPublicoModoPeloNumeroDaOperacao) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'IRS08-CADASTRAR ORGAO' WHERE PSE = 26");
    auto &t = tela<SIS_FRMCADASTRO_ORGAOPUBLICO>();
    t.show();
    // The mode follows the process of the option chosen, whatever its text.
    escolherOperacao(t, QStringLiteral("IRS08-CADASTRAR ORGAO"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_FALSE(t.BtSalvar->isHidden());
    t.BTCancel->click();
    escolherOperacao(t, u"CRS08-CONSULTAR ORGÃO PUBLICO"_s);
    EXPECT_EQ(t.LBLPROCESSO, "CONSULTAR");
    EXPECT_EQ(t.pesquisa->CMBOPCAO->count(), 2);
    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 13);
}

// The church knows its operations by their process numbers: whatever the
// catalogue's texts, 170 includes and 171 offers alter and delete. It has no
// popup menu.
TEST_P(Juridica, IgrejaReconheceONumeroDaOperacao) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'NOVA IGREJA' WHERE PSE = 170");
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'CUIDAR DA IGREJA' WHERE PSE = 171");
    auto &t = tela<SIS_FRMCADASTRO_IGREJA_GERAL>();
    t.show();
    EXPECT_EQ(t.perfil().local(QStringLiteral("GRAVAR")), "S497076");
    escolherOperacao(t, QStringLiteral("NOVA IGREJA"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    escolher(t.CMBCADASTRO, QStringLiteral("CATOLICA"));
    EXPECT_EQ(t.LBLIDtRS, "19");
    t.TXTNOMECLIENTE->setText(QStringLiteral("PAROQUIA SAO JOSE"));
    t.TXTFANTASIA->setText(QStringLiteral("SAO JOSE"));
    t.MSKCNPJ->setMaskText(CNPJ_C);
    cep(t.endPrincipal, QStringLiteral("20040-002"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("1"));
    t.BtSalvar->click();
    ASSERT_EQ(contar("SIS_RS_IGREJA"), 1);
    mostrar(t, QStringLiteral("CUIDAR DA IGREJA"), QStringLiteral("SAO JOSE"));
    EXPECT_FALSE(t.BTALTERAR->isHidden());
    EXPECT_FALSE(t.BtExcluir->isHidden());
    t.BTCancel->click();
    mostrar(t, u"CRS19-CONSULTAR IGREJA"_s, QStringLiteral("SAO JOSE"));
    EXPECT_TRUE(t.BTALTERAR->isHidden());
    t.BTCancel->click();
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(t.menu->isVisible());
}

// The notary office has no live search: with the live caption, typing
// loads nothing until Enter. Its cancel button is BTCANCELAR.
TEST_P(Juridica, CartorioSemPesquisaViva) {
    const Membro &m = membros().at(2);
    auto &t = static_cast<SIS_FRMCADASTRO_CARTORIO &>(m.abrir());
    ASSERT_GT(incluir(m, t, QStringLiteral("PRIMEIRO OFICIO"), QStringLiteral("OFICIO"), CNPJ_A), 0);
    EXPECT_EQ(t.BTCancel->objectName(), "BTCANCELAR");
    escolherOperacao(t, texto(m, 169));
    EXPECT_FALSE(t.BTCancel->isHidden());
    t.pesquisa->LBLMNOMECLIENTE_Click();
    EXPECT_EQ(t.pesquisa->FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    dlg->limpar();
    QTest::keyClicks(t.pesquisa->TXTPESQUISA, QStringLiteral("PRIM"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    // The public body searches on every change under the same caption.
    auto &o = tela<SIS_FRMCADASTRO_ORGAOPUBLICO>();
    o.show();
    escolherOperacao(o, u"CRS08-CONSULTAR ORGÃO PUBLICO"_s);
    o.pesquisa->LBLMNOMECLIENTE_Click();
    dlg->limpar();
    QTest::keyClicks(o.pesquisa->TXTPESQUISA, QStringLiteral("Q"));
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
}

// The foundation and the NGO know their operations by their process
// numbers: with every option text changed in the catalogue, the include,
// the maintenance search and its alter and delete buttons still follow.
TEST_P(Juridica, FundacaoEOngReconhecemONumeroDaOperacao) {
    for (const Membro &m : membros()) {
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        if (!p.operacoes.textoManutencao.isEmpty()) {
            m.fechar();
            continue;
        }
        SCOPED_TRACE(m.nome);
        const qint64 norte = incluir(m, t, QStringLiteral("INSTITUTO NORTE"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(norte, 0);
        ASSERT_GT(incluir(m, t, QStringLiteral("INSTITUTO SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
        for (const auto &op : m.dados().processos)
            sql("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?", {op.second + QStringLiteral(" (NOVO)"), op.first});
        t.BTCancel->click();
        escolherOperacao(t, texto(m, p.operacoes.incluir) + QStringLiteral(" (NOVO)"));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        t.BTCancel->click();
        escolherOperacao(t, texto(m, p.operacoes.reparar) + QStringLiteral(" (NOVO)"));
        EXPECT_EQ(t.LBLPROCESSO, "REPARAR");
        // The name search applies under the maintenance: one of the two rows.
        escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        t.pesquisa->TXTPESQUISA->setText(QStringLiteral("NORTE"));
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        t.GRIDDADOS->setRow(1);
        t.GRIDDADOS_Click();
        EXPECT_EQ(t.LBLCRS, QString::number(norte));
        EXPECT_FALSE(t.BTALTERAR->isHidden());
        EXPECT_FALSE(t.BtExcluir->isHidden());
        m.fechar();
    }
}

// A foundation changed under maintenance passes the include's checks: a
// CNPJ another foundation holds, a CNPJ with wrong check digits and an empty
// trade name are refused; its own CNPJ passes.
TEST_P(Juridica, FundacaoValidaAAlteracao) {
    const Membro &m = membro("fundacao");
    TelaJuridica &t = m.abrir();
    const qint64 norte = incluir(m, t, QStringLiteral("FUNDACAO NORTE"), QStringLiteral("NORTE"), CNPJ_A);
    const qint64 sul = incluir(m, t, QStringLiteral("FUNDACAO SUL"), QStringLiteral("SUL"), CNPJ_B);
    ASSERT_GT(sul, norte);
    mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("SUL"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.MSKCNPJ->setMaskText(CNPJ_A);
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTA FUNDAÇÃO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "_s +
                                         QString::number(norte) + QStringLiteral("-FUNDACAO NORTE")});
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.MSKCNPJ->setMaskText(QStringLiteral("11.444.777/0001-62"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(FLAG_CONSISTE, "VER");
    EXPECT_EQ(t.focusWidget(), t.MSKCNPJ);
    t.MSKCNPJ->setMaskText(CNPJ_B);
    t.TXTFANTASIA->clear();
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar o Nome do FANTASIA !"_s});
    EXPECT_EQ(coluna(t, "CNPJ", sul).toString(), CNPJ_B);
    t.TXTFANTASIA->setText(QStringLiteral("SUL NOVA"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_TRUE(dlg->textos().isEmpty());
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(coluna(t, "FANTASIA", sul).toString(), "SUL NOVA");
    EXPECT_EQ(coluna(t, "IDtRS", sul).toInt(), 21);
}

// The public body and the church show no status: neither an include nor
// the display of a record whose status another program stored looks the
// status's name up (a failure there would record another routine's code).
TEST_P(Juridica, SemConsultaDeStatusNaInclusaoNemNaExibicao) {
    for (const char *nome : {"orgao publico", "igreja"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("CAPELA NORTE"), QStringLiteral("NORTE"), CNPJ_A);
        ASSERT_GT(crs, 0);
        sql(QStringLiteral("UPDATE %1 SET SPS = 824 WHERE CRS = ?").arg(t.perfil().tabela), {crs});
        QStringList lidos;
        capturarComandos([&](Conexao &, const QString &s, const QVariantList &) {
            if (s.startsWith(QLatin1String("SELECT STATUS FROM"))) lidos << s;
        });
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        t.BTCancel->click();
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("NORTE"));
        capturarComandos({});
        EXPECT_EQ(t.LBLSPS, "824");
        EXPECT_EQ(lidos, QStringList{});
        m.fechar();
    }
}

// Choosing a search operation on the notary office moves no focus: the
// operation combo keeps it, enabled and shown, so what is typed next reaches
// no button (a space on the first one, "Cancelar", cancelled the search)
// and the search goes on.
TEST_P(Juridica, PesquisaDeixaOFocoNaOperacao) {
    const Membro &m = membro("cartorio");
    TelaJuridica &t = m.abrir();
    t.activateWindow();
    const PerfilCadastro &p = t.perfil();
    for (qint32 op : {p.operacoes.consultar, p.operacoes.reparar}) {
        escolherOperacao(t, texto(m, op));
        const QString modo = t.LBLPROCESSO;
        ASSERT_EQ(t.focusWidget(), t.CMBSEL) << modo.toStdString();
        EXPECT_TRUE(t.CMBSEL->isEnabled());
        EXPECT_TRUE(t.CMBSEL->isVisible());
        QTest::keyClicks(t.focusWidget(), QStringLiteral("NORTE "));
        EXPECT_EQ(t.LBLPROCESSO, modo);
        EXPECT_TRUE(t.pesquisa->TXTPESQUISA->isVisible());
        t.BTCancel->click();
    }
}

// Showing a record again and again under maintenance leaves the window's
// height as it was.
TEST_P(Juridica, AlturaDaJanelaNaoCresceAoMostrar) {
    const Membro &m = membro("cartorio");
    TelaJuridica &t = m.abrir();
    ASSERT_GT(incluir(m, t, QStringLiteral("CARTORIO NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
    QList<int> alturas;
    for (int i = 0; i < 3; ++i) {
        mostrar(t, texto(m, t.perfil().operacoes.reparar), QStringLiteral("NORTE"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        QCoreApplication::processEvents();
        alturas << t.height();
        t.BTCancel->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(alturas, QList<int>(3, alturas.first()));
}

// The NGO's search offers no referrer and no RG (its rows keep neither),
// and its fax warning names an organisation.
TEST_P(Juridica, OngPesquisaEFax) {
    const Membro &m = membro("ong");
    TelaJuridica &t = m.abrir();
    const qint64 norte = incluir(m, t, QStringLiteral("ONG NORTE"), QStringLiteral("NORTE"), CNPJ_A);
    ASSERT_GT(incluir(m, t, QStringLiteral("ONG SUL"), QStringLiteral("SUL"), CNPJ_B), 0);
    sql("UPDATE SIS_RS_ONG SET FAX = '1111-2222' WHERE CRS = ?", {norte});
    escolherOperacao(t, texto(m, t.perfil().operacoes.consultar));
    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    QStringList tipos;
    for (int i = 0; i < t.pesquisa->CMBSELPESQUISA->count(); ++i) tipos << t.pesquisa->CMBSELPESQUISA->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"CEP", "CNPJ", "CODIGO", u"ENDEREÇO_RUA"_s, u"ENDEREÇO_NR"_s, u"ENDEREÇO_COMPL"_s,
                                  "FONE", "INSCR.ESTADUAL", "NOME-RAZAO SOCIAL", "NOME-FANTASIA", "NOME-ETIQUETA"}));
    // The code is the record's key.
    escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
    t.pesquisa->TXTOPCAO->setText(QString::number(norte));
    t.BTPESQUISAR_Click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(norte));
    t.BTCancel->click();

    escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
    t.TABGERAL->setTab(2);
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.MSKFAX->setFocus();
    t.MSKFAX->setMaskText(QStringLiteral("1111-2222"));
    dlg->limpar();
    t.TXTEMAIL->setFocus();
    EXPECT_EQ(dlg->textos(), QStringList{u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ORGANIZAÇÃO"_s});
    EXPECT_EQ(t.MSKFAX->Text(), "1111-2222");
    // The e-mail is typed in upper case like every other field.
    QTest::keyClicks(t.TXTEMAIL, QStringLiteral("ong@alfa.org"));
    EXPECT_EQ(t.TXTEMAIL->text(), "ONG@ALFA.ORG");
}

// The NGO opens the help of its own screen (the foundation opens the
// client register's: see the members' help table).
TEST_P(Juridica, FundacaoEOngAbremASuaAjuda) {
    for (const char *nome : {"ong"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.BTAJUDA->click();
        EXPECT_EQ(TELA_ATUAL, t.perfil().nomeTela);
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
}

// The search way's routine of the foundation and of the notary office
// records the name "CmbOpcao_Click" with each screen's own code.
TEST_P(Juridica, RotinaDoModoDePesquisaComONomeDaFundacao) {
    const QList<QPair<const char *, const char *>> casos{{"fundacao", "S498024"}, {"cartorio", "S499013"}};
    for (const auto &[nome, local] : casos) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina("CmbOpcao_Click", [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(local));
        EXPECT_EQ(ROTINA_ERRO, "CmbOpcao_Click");
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(Juridica);

// A failed routine of the foundation or the NGO reports its own location
// code, "S498" or "S496" and three digits.
class JuridicaConexaoCaida : public Juridica {};

TEST_P(JuridicaConexaoCaida, CodigoCompactoNoRelatorioDeErro) {
    const QList<QPair<const char *, QString>> casos{{"fundacao", QStringLiteral("S498023")}, {"ong", QStringLiteral("S496023")}};
    for (const auto &caso : casos) {
        const Membro &m = membro(caso.first);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        const QByteArray ini = derrubarBancoPrincipal();
        dlg->limpar();
        EXPECT_THROW(escolher(t.endPrincipal->CMBCOMPLEMENTO, "APTO"), ProgramaEncerrado);
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO ") + caso.second + QStringLiteral(" -CMBCOMPLEMENTO_Click#")))
            << dlg->textos()[0].toStdString();
        religarBancoPrincipal(ini);
        m.fechar();
    }
}

// The public body's and the church's contact list record their own location
// code and the name as the screens spell it when its statement fails.
TEST_P(JuridicaConexaoCaida, ListaDeContatosComSeuCodigo) {
    const QList<QPair<const char *, QString>> casos{{"orgao publico", QStringLiteral("S-0188-00059")},
                                                    {"igreja", QStringLiteral("S497059")}};
    for (const auto &caso : casos) {
        const Membro &m = membro(caso.first);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        ASSERT_GT(incluir(m, t, QStringLiteral("SECRETARIA LESTE"), QStringLiteral("LESTE"), CNPJ_A), 0);
        sql("ALTER TABLE SIS_RS_CONTATO RENAME TO SIS_RS_CONTATO_FORA");
        dlg->limpar();
        EXPECT_THROW(mostrar(t, texto(m, t.perfil().operacoes.consultar), QStringLiteral("LESTE")), ProgramaEncerrado);
        sql("ALTER TABLE SIS_RS_CONTATO_FORA RENAME TO SIS_RS_CONTATO");
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO ") + caso.second + QStringLiteral(" -CARREGA_GRIDCONTATO#")))
            << dlg->textos()[0].toStdString();
        m.fechar();
    }
}

// The catalogue routine's location code: the NGO and the church record the
// code of another form, the public body its own.
TEST_P(JuridicaConexaoCaida, IdentificacaoComSeuCodigo) {
    const QList<QPair<const char *, QString>> casos{{"ong", QStringLiteral("S093001")},
                                                    {"igreja", QStringLiteral("S093001")},
                                                    {"orgao publico", QStringLiteral("S-0188-00001")}};
    for (const auto &caso : casos) {
        const Membro &m = membro(caso.first);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        sql("ALTER TABLE korvande_doc_pse_processo RENAME TO korvande_doc_pse_processo_fora");
        dlg->limpar();
        EXPECT_THROW(t.BTCancel_Click(), ProgramaEncerrado);
        sql("ALTER TABLE korvande_doc_pse_processo_fora RENAME TO korvande_doc_pse_processo");
        ASSERT_EQ(dlg->textos().size(), 2);
        EXPECT_TRUE(dlg->textos()[0].contains(QStringLiteral(" CODIGO ") + caso.second +
                                               QStringLiteral(" -IDENTIFICAR_FORMULARIO#")))
            << dlg->textos()[0].toStdString();
        m.fechar();
    }
}

// Closing the file database stands for the dropped connection.
INSTANTIATE_TEST_SUITE_P(Motores, JuridicaConexaoCaida, ::testing::Values(korv::Motor::SQLite), korv::teste::nomeMotor);

}  // namespace

// A body deleted by another station between the search and the click shows
// no record, and its lists show none of the body shown before it.
TEST_P(Juridica, ApagadoAntesDoCliqueNaoHerdaAsListas) {
    const Membro &m = membro("orgao publico");
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
                       "(501, 5, 1, 'ORGAO A', 'AAA', 'E'), (502, 5, 1, 'ORGAO B', 'BBB', 'E')")
            .arg(p.tabela));
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('JOAO', 501, 5, 'E')");
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, FONE, SIT_REG) VALUES (5, 501, '5555-0001', 'E')");
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (5, 501, 'A@ORGAO.GOV', 'E')");
    mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("AAA"));
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    t.BTCancel->click();
    escolherOperacao(t, texto(m, p.operacoes.consultar));
    escolher(t.pesquisa->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
    t.pesquisa->TXTPESQUISA->setText(QStringLiteral("BBB"));
    QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    sql(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE CRS = 502").arg(p.tabela));
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
    for (FlexGrid *g : {t.listas->GRIDCONTATO, t.listas->GRIDFONE, t.listas->GRIDCOM})
        EXPECT_EQ(g->Rows(), 1) << g->objectName().toStdString();
    for (QLabel *l : {t.listas->LBLITGCONTATO, t.listas->LBLITGFONE, t.listas->LBLITGMEIOS})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    m.fechar();
}

// The contact list of a body: its columns, each contact's kind and job title
// by outer join (a code with no row leaves its cell empty), the dates as
// DD/MM/YYYY, deleted contacts and other bodies' left out; one contact reads
// "1 ITENS SELECIONADOS" and none hides the count.
TEST_P(Juridica, ListaDeContatosDoOrgao) {
    const Membro &m = membro("orgao publico");
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
                       "(601, 5, 1, 'ORGAO C', 'CCC', 'E'), (602, 5, 1, 'ORGAO D', 'DDD', 'E')")
            .arg(p.tabela));
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, CELULAR, EMAIL, DT_NIVER, "
        "DT_UCTO, DT_EM, SIT_REG) VALUES ('MARIA', 601, 5, 99, 9999, '3333-0000', '9999-0000', 'M@ORGAO.GOV', "
        "'1980-02-03', '2026-01-05', '2025-11-30', 'E')");
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('APAGADO', 601, 5, 'X'), "
        "('DE OUTRO', 602, 5, 'E'), ('SEM NADA', 603, 5, 'E')");
    mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("CCC"));
    FlexGrid *g = t.listas->GRIDCONTATO;
    ASSERT_EQ(g->Rows(), 2);
    ASSERT_EQ(g->Cols(), 10);
    const QStringList cabecalhos{"CTATO",  "NOME DO CONTATO", "TELEFONE",    "CELULAR",    "EMAIL",
                                 "TIPO DE CONTATO", "CARGO", "ANIVERSARIO", "ATUALIZADA", "CADASTRO"};
    const QStringList linha{"MARIA", "3333-0000", "9999-0000", "M@ORGAO.GOV", "", "", "03/02/1980", "05/01/2026", "30/11/2025"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g->TextMatrix(0, c), cabecalhos.at(c)) << c;
    EXPECT_FALSE(g->TextMatrix(1, 0).isEmpty());
    for (int c = 1; c < 10; ++c) EXPECT_EQ(g->TextMatrix(1, c), linha.at(c - 1)) << c;
    EXPECT_EQ(t.listas->LBLITGCONTATO->text(), "1 ITENS SELECIONADOS");
    EXPECT_FALSE(t.listas->LBLITGCONTATO->isHidden());
    t.BTCancel->click();
    sql("UPDATE SIS_RS_CONTATO SET SIT_REG = 'X' WHERE CRS = 602");
    mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("DDD"));
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_TRUE(t.listas->LBLITGCONTATO->isHidden());
    m.fechar();
}

// The key a postal-code look-up or a list pick resolved belongs to that
// criterion and that text: a postal code typed afterwards without Enter,
// with the search button still shown, does not search by the indicator's
// code nor by the code of the postal code typed before it.
TEST_P(Juridica, CodigoDaPesquisaSoDoCriterioQueOResolveu) {
    const Membro &m = membro("orgao publico");
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, IDcep, SIT_REG) VALUES "
                       "(701, 5, 1, 'ORGAO PAULISTA', 'PPP', 9001, 'E'), (702, 5, 1, 'ORGAO CARIOCA', 'CCC', 9002, 'E')")
            .arg(p.tabela));
    PesquisaCadastro *s = t.pesquisa;
    const struct {
        const char *nome;
        std::function<void()> antes;
    } casos[] = {
        {"indicador escolhido antes", [&] {
             escolher(s->CMBSELPESQUISA, u"INDICAÇÃO"_s);
             escolher(s->CMBPESQUISA, u"INTERNET"_s);
         }},
        {"outro cep confirmado antes", [&] {
             s->MSKCEP_PESQUISA->setMaskText(QStringLiteral("20040-002"));
             QTest::keyClick(s->MSKCEP_PESQUISA, Qt::Key_Return);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(s->CMBOPCAO, QStringLiteral("OUTROS"));
        c.antes();
        ASSERT_FALSE(t.BTPESQUISAR->isHidden());
        escolher(s->CMBSELPESQUISA, QStringLiteral("CEP"));
        s->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        dlg->limpar();
        t.BTPESQUISAR->click();
        // The code the box shows, never the key another criterion or
        // another postal code left.
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2) << dlg->textos().join(u'|').toStdString();
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "701");
        QTest::keyClick(s->MSKCEP_PESQUISA, Qt::Key_Return);
        t.BTPESQUISAR->click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "701");
        t.BTCancel->click();
    }
    m.fechar();
}

// Two species, or two complement kinds, of one name: the pick of the second
// complement kind keeps that row's key, not the key of the first row of the
// name; a species picked takes the key of the first row of its name.
TEST_P(Juridica, EscolhaEntreNomesIguaisGuardaAChaveDaLinha) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const QString especie = m.dados().especies.value(1);
        sql(QStringLiteral("INSERT INTO %1 (IDeRS, ESPECIE_RS, SIT_REG) VALUES (7001, ?, 'E')").arg(p.tabelaEspecie),
            {especie});
        sql("INSERT INTO ZTR_COMPLEMENTO (CCE, NOME_CCE, SIT_REG) VALUES (7002, 'APTO', 'E')");
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        // Every member looks its species up by the name shown: of two rows of
        // one name, the first. The foundation and the NGO look their
        // complement kind up by name too; the other members' rows stand as
        // their readers left them.
        const bool peloNome = qstrcmp(m.nome, "fundacao") == 0 || qstrcmp(m.nome, "ong") == 0;
        const QString primeiraEspecie =
            valor(QStringLiteral("SELECT MIN(IDeRS) FROM %1 WHERE ESPECIE_RS = ?").arg(p.tabelaEspecie), {especie})
                .toString();
        const struct {
            QComboBox *caixa;
            QString nome;
            const QString *rotulo;
            std::function<void()> clique;
            QString primeira, chave;
        } casos[] = {
            {t.CMBCADASTRO, especie, &t.LBLIDeRS, [&] { t.CMBCADASTRO_Click(); }, primeiraEspecie, primeiraEspecie},
            {t.endPrincipal->CMBCOMPLEMENTO, QStringLiteral("APTO"), &t.endPrincipal->LBLCCE,
             [&] { t.endPrincipal->CMBCOMPLEMENTO_Click(); }, QStringLiteral("2"),
             peloNome ? QStringLiteral("2") : QStringLiteral("7002")},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome.toStdString());
            const int primeiro = c.caixa->findText(c.nome);
            ASSERT_GE(primeiro, 0);
            ASSERT_EQ(c.caixa->itemText(primeiro + 1), c.nome);
            c.caixa->setCurrentIndex(primeiro + 1);
            c.clique();
            EXPECT_EQ(*c.rotulo, c.chave);
            c.caixa->setCurrentIndex(primeiro);
            c.clique();
            EXPECT_EQ(*c.rotulo, c.primeira);
        }
        t.BTCancel->click();
        m.fechar();
        sql(QStringLiteral("DELETE FROM %1 WHERE IDeRS = 7001").arg(p.tabelaEspecie));
        sql("DELETE FROM ZTR_COMPLEMENTO WHERE CCE = 7002");
    }
}

// Each mode lays the address and information pages out as its own table
// says, whatever the mode before it left: an include after a shown record,
// or after a postal code typed and cancelled, starts on the address hint and
// the note, with the number frame and the lists hidden.
TEST_P(Juridica, QuadrosDeCadaModoQualquerQueSejaOAnterior) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        ASSERT_GT(incluir(m, t, QStringLiteral("SECRETARIA NORTE"), QStringLiteral("NORTE"), CNPJ_A), 0);
        struct Quadros {
            bool ajuda, cad, nota, listas;
        };
        auto conferir = [&](const char *passo, Quadros q) {
            SCOPED_TRACE(passo);
            EXPECT_EQ(!t.endPrincipal->FRA_AJUDA->isHidden(), q.ajuda);
            EXPECT_EQ(!t.endPrincipal->FRA_CAD->isHidden(), q.cad);
            EXPECT_EQ(!t.FRACONTATOS_MSGCAD->isHidden(), q.nota);
            EXPECT_EQ(!t.FRACONTATOS_OUTROS->isHidden(), q.listas);
        };
        const Quadros inclusao{true, false, true, false}, exibicao{false, true, false, true};
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        conferir("inclusao", inclusao);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.BTCancel->click();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        conferir("inclusao depois do cep cancelado", inclusao);
        t.BTCancel->click();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("NORTE"));
        conferir("exibicao", exibicao);
        t.BTALTERAR->click();
        conferir("alteracao", exibicao);
        t.BTCancel->click();
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        conferir("inclusao depois da alteracao", inclusao);
        m.fechar();
    }
}

// A row another program stored with values the boxes cannot show whole (a
// trade name past the box's length, a phone past its mask, a CNPJ without
// its punctuation): an alteration of the name alone writes none of them back.
TEST_P(Juridica, AlteracaoNaoReescreveOQueACaixaNaoMostraInteiro) {
    const Membro &m = membro("orgao publico");
    TelaJuridica &t = m.abrir();
    const PerfilCadastro &p = t.perfil();
    const QString fantasia = QStringLiteral("FFF") + QString(47, u'X');
    sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, TELEFONE, CNPJ, IE, IDcep, "
                       "NUMERO, CCE, SIT_REG) VALUES (801, 5, 1, 1, 'ORGAO LONGO', ?, '3333-44445', '11222333000181', "
                       "'ISENTO', 9001, '10', 1, 'E')")
            .arg(p.tabela),
        {fantasia});
    mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("FFF"));
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("ORGAO CURTO"));
    dlg->limpar();
    t.BtSalvar->click();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", 801).toString(), "ORGAO CURTO") << dlg->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(t, "FANTASIA", 801).toString(), fantasia);
    EXPECT_EQ(coluna(t, "TELEFONE", 801).toString(), "3333-44445");
    EXPECT_EQ(coluna(t, "CNPJ", 801).toString(), "11222333000181");
    m.fechar();
}

// A row another program stored without an IE, or with one the state's rule
// refuses: the alteration keeps the IE box locked, so a change of the name
// is saved, the IE left as stored, where the checks asked for an IE that
// no box could take.
TEST_P(Juridica, AlteracaoComInscricaoTravadaGuardada) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        for (const QVariant &ie : {QVariant(QMetaType(QMetaType::QString)), QVariant(u"12345"_s)}) {
            SCOPED_TRACE(ie.isNull() ? "sem IE" : "IE recusada");
            sql(QStringLiteral("DELETE FROM %1").arg(p.tabela));
            sql(QStringLiteral("INSERT INTO %1 (CRS, IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, "
                               "IDcep, NUMERO, CCE, SIT_REG) VALUES (802, ?, 1, 1, 'VELHA', 'TRAVADA', 'J', ?, ?, 9001, "
                               "'10', 1, 'E')")
                    .arg(p.tabela),
                {p.idtRS, CNPJ_A, ie});
            mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("TRAVADA"));
            t.BTALTERAR->click();
            ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
            EXPECT_FALSE(t.TXTIE->isEnabled());
            t.TXTNOMECLIENTE->setText(QStringLiteral("NOVA"));
            dlg->limpar();
            t.BtSalvar->click();
            EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
            EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
            EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", 802).toString(), "NOVA");
            EXPECT_EQ(coluna(t, "IE", 802), ie);
        }
        m.fechar();
    }
}

// The public body's and the church's postal-code criterion compares the key
// of the record's postal-code row: a code the postal codes lack finds
// nothing, not the rows stored with a key that names no postal code.
TEST_P(Juridica, CepDaPesquisaPelaLinhaDoCep) {
    for (const char *nome : {"orgao publico", "igreja"}) {
        const Membro &m = membro(nome);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, IDcep, SIT_REG) VALUES (?, 1, 'COM CEP', 9001, 'E'), "
                           "(?, 1, 'CEP ZERO', 0, 'E'), (?, 1, 'CEP SUMIDO', 8888, 'E')")
                .arg(p.tabela),
            {p.idtRS, p.idtRS, p.idtRS});
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CEP"));
        t.pesquisa->MSKCEP_PESQUISA->setMaskText(QStringLiteral("99999-999"));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
        t.pesquisa->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "COM CEP");
        m.fechar();
    }
}
