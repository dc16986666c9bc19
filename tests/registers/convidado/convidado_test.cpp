// The person members of the legal-entity template, the guest and the
// partner-shareholder, driven offscreen: the steps they share as one table
// over both on both engines, then the guest's own difference. The
// partner-shareholder's own tests are in its folder.
#include "registers/convidado/convidado_socio_teste.h"
#include "../common/listas_teste.h"
#include "support/ordem_tab.h"
#include "registers/common/operacao_numero_teste.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// ---- The steps both members share --------------------------------------

TEST_P(Pessoas, InclusaoComCpfEDuplicadoRecusado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        EXPECT_EQ(t.windowTitle(), p.tituloDesenho);
        EXPECT_EQ(t.CMBSEL->count(), 3);
        // The postal-code screen hands its code back to the guest's main
        // address; the partner's request name it does not serve.
        const auto pedido = pedidoCep(p.chamadorCep);
        const bool convidado = p.classeTela == QLatin1String("SIS_FRMCADASTRO_CONVIDADO");
        ASSERT_EQ(pedido.has_value(), convidado);
        if (pedido) EXPECT_EQ(Receptores<ReceptorCep>::buscar(pedido->receptor), static_cast<ReceptorCep *>(&t));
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
        // A CPF with wrong check digits is refused too, with the CPF's message;
        // a person without a CPF is not.
        dlg->limpar();
        EXPECT_EQ(incluir(m, t, QStringLiteral("OUTRA"), QStringLiteral("OUTRA"), QStringLiteral("111.444.777-36")), 0);
        EXPECT_EQ(dlg->textos(), QStringList{u"O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - "
                                             u"POR FAVOR VERIFIQUE O NUMERO INFORMADO"_s});
        EXPECT_EQ(t.focusWidget(), t.MSKCPF);
        t.BTCancel->click();
        const qint64 sem = incluir(m, t, QStringLiteral("SEM DOCUMENTO"), QStringLiteral("SEMDOC"), QString());
        ASSERT_GT(sem, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(coluna(t, "CPF", sem).isNull());
        // A second one without a CPF is no duplicate of the first.
        EXPECT_GT(incluir(m, t, QStringLiteral("SEM DOCUMENTO 2"), QStringLiteral("SEMDOC2"), QString()), 0);
        m.fechar();
    }
}

// Both members switch their mode on the process number of the chosen
// operation, whatever its option text reads in the catalogue.
TEST_P(Pessoas, OperacaoReconhecidaPeloNumero) {
    auto trocar = [this](qint32 pse) {
        sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?"),
            {valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString() +
                 QStringLiteral(" (NOVO)"),
             pse});
    };
    auto opcao = [this](qint32 pse) {
        return valor(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?"), {pse}).toString();
    };
    auto escolher = [](TelaEntidade &t, const QString &texto) { escolherTexto(t.CMBSEL, texto); };
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        conferirModoPeloNumero(m.abrir(), trocar, opcao, escolher);
        m.fechar();
    }
}

// The guest's save inserts only while the operation list shows the
// include's option text and updates the guest shown under any other: an
// include the catalogue words otherwise inserts nothing, and the include's
// text chosen during an alteration (under a process number the screen does
// not switch on, so the guest stays on it) stores a new guest, leaving the
// one shown as it was.
TEST_P(Pessoas, ConvidadoGravaPeloTextoDaOperacao) {
    const Membro &m = membros()[0];
    TelaJuridica &t0 = m.abrir();
    const qint64 primeiro = incluir(m, t0, QStringLiteral("PRIMEIRO"), QStringLiteral("PRI"), CPF_A);
    ASSERT_GT(primeiro, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    m.fechar();

    const QString incluirTexto = QString::fromUtf8(m.incluir);
    const QVariant prc = valor(QStringLiteral("SELECT PRC FROM korvande_doc_pse_processo WHERE PSE = 28"));
    sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET SEL = 'IRS10-NOVO CONVIDADO' WHERE PSE = 28"));
    sql(QStringLiteral("INSERT INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9928, ?, ?, 'E')"),
        {prc, incluirTexto});
    TelaJuridica &t = m.abrir();
    // The include under another text: no check runs and the save finds no
    // guest to update.
    escolher(t.CMBSEL, QStringLiteral("IRS10-NOVO CONVIDADO"));
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    t.TXTNOMECLIENTE->setText(QStringLiteral("SEGUNDO"));
    t.TXTFANTASIA->setText(QStringLiteral("SEG"));
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("10"));
    EXPECT_EQ(salvar(t), 0);
    EXPECT_EQ(contar(QStringLiteral("SIS_RS_CONVIDADO")), 1);
    t.BTCancel->click();

    // The include's text picked while the first guest is altered.
    mostrar(t, m.reparar, QStringLiteral("PRIMEIRO"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    escolher(t.CMBSEL, incluirTexto);
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    ASSERT_EQ(t.LBLPSE, "9928");
    t.TXTNOMECLIENTE->setText(QStringLiteral("TERCEIRO"));
    t.MSKCPF->setMaskText(QString());
    dlg->limpar();
    const qint64 novo = salvar(t);
    ASSERT_GT(novo, primeiro) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", novo).toString(), "TERCEIRO");
    EXPECT_EQ(coluna(t, "SIT_REG", novo).toString(), "E");
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL", primeiro).toString(), "PRIMEIRO");
}

// The guest's and the partner's complement kind takes a typed name; the save
// takes it as picked, so the code stored is the kind the box shows (a pick
// empties the complement, so the save asks for it once more).
TEST_P(Pessoas, ComplementoDigitadoEOGravado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.show();
        escolherOperacao(t, m.incluir);
        t.TXTNOMECLIENTE->setText(QStringLiteral("LUIZA"));
        t.TXTFANTASIA->setText(QStringLiteral("LU"));
        m.proprios(t);
        BlocoEndereco *e = t.endPrincipal;
        cep(e, QStringLiteral("01310-100"));
        e->TXTNUMERO->setText(QStringLiteral("5"));
        ASSERT_EQ(e->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
        e->CMBCOMPLEMENTO->setFocus();
        ASSERT_NE(e->CMBCOMPLEMENTO->lineEdit(), nullptr);
        e->CMBCOMPLEMENTO->lineEdit()->selectAll();
        QTest::keyClicks(e->CMBCOMPLEMENTO, QStringLiteral("APTO"));
        ASSERT_EQ(e->CMBCOMPLEMENTO->currentText(), "APTO");
        dlg->limpar();
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(dlg->textos(), QStringList{u"É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!"_s});
        e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        const qint64 crs = salvar(t);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(coluna(t, "CCE", crs).toString(),
                  valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'APTO'")).toString());
        EXPECT_EQ(coluna(t, "COMPLEMENTO", crs).toString(), "12");
        m.fechar();
    }
}

// A complement kind typed that no kind of the list carries has no code: the
// save refuses it as a kind not given, and stores no row under a code that
// names no kind.
TEST_P(Pessoas, ComplementoDigitadoDesconhecidoRecusado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.show();
        escolherOperacao(t, m.incluir);
        t.TXTNOMECLIENTE->setText(QStringLiteral("LUIZA"));
        t.TXTFANTASIA->setText(QStringLiteral("LU"));
        BlocoEndereco *e = t.endPrincipal;
        cep(e, QStringLiteral("01310-100"));
        e->TXTNUMERO->setText(QStringLiteral("5"));
        m.proprios(t);
        e->CMBCOMPLEMENTO->setFocus();
        e->CMBCOMPLEMENTO->lineEdit()->selectAll();
        QTest::keyClicks(e->CMBCOMPLEMENTO, QStringLiteral("XYZ"));
        ASSERT_EQ(e->CMBCOMPLEMENTO->currentText(), "XYZ");
        e->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        const QVariant antes = valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.perfil().tabela));
        dlg->limpar();
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(dlg->textos(), QStringList{u"É Obrigatório Informar O TIPO DE COMPLEMENTO DO ENDEREÇO !"_s});
        EXPECT_EQ(t.focusWidget(), e->CMBCOMPLEMENTO);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.perfil().tabela)), antes);
        t.BTCancel->click();
        m.fechar();
    }
}

// Alter and Delete are offered in "SEL" only while the operation list shows
// the maintenance's own option text: under a text the catalogue words
// otherwise (the same process number, so the same mode) neither is shown.
TEST_P(Pessoas, AlterarEExcluirSoSobOTextoDaManutencao) {
    const qint32 manutencao[] = {54, 50};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros()[i];
        SCOPED_TRACE(m.nome);
        TelaJuridica &t0 = m.abrir();
        ASSERT_GT(incluir(m, t0, QStringLiteral("TEXTO DA OPCAO"), QStringLiteral("TEXTO"), CPF_A), 0);
        m.fechar();
        const QString outro = QString::fromUtf8(m.reparar) + QStringLiteral(" (NOVO)");
        sql(QStringLiteral("UPDATE korvande_doc_pse_processo SET SEL = ? WHERE PSE = ?"), {outro, manutencao[i]});
        TelaJuridica &t = m.abrir();
        selecionar(t, outro, QStringLiteral("TEXTO"));
        ASSERT_EQ(t.LBLPROCESSO, "SEL");
        EXPECT_EQ(t.LBLPSE, QString::number(manutencao[i]));
        EXPECT_TRUE(t.BTALTERAR->isHidden());
        EXPECT_TRUE(t.BtExcluir->isHidden());
        EXPECT_FALSE(t.BTCancel->isHidden());
        m.fechar();
    }
}

// The place search's lists take a typed name, which runs no rule while it
// is typed; the search takes it as the pick, so the list follows what the
// boxes show, never an earlier pick typed over.
TEST_P(Pessoas, ConvidadoLugarDigitadoContaComoEscolhido) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    t.show();
    ASSERT_GT(incluir(m, t, QStringLiteral("KARINA"), QStringLiteral("KA"), CPF_A), 0);
    PesquisaCadastro *p = t.pesquisa;
    escolherOperacao(t, m.consultar);
    escolher(p->CMBOPCAO, QStringLiteral("CIDADE/BAIRRO"));
    auto digitar = [](QComboBox *c, const QString &texto) {
        ASSERT_NE(c->lineEdit(), nullptr) << c->objectName().toStdString();
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c, texto);
    };
    // Typed, a state runs no rule: no city list, no codes.
    const QString uf = *p->LBLCUF;
    digitar(p->CMBESTADO_CST, QStringLiteral("E"));
    EXPECT_EQ(p->CMBESTADO_CST->currentText(), "E");
    EXPECT_FALSE(p->CMBCIDADE_CST->isEnabled());
    EXPECT_EQ(p->CMBCIDADE_CST->count(), 0);
    EXPECT_EQ(*p->LBLCUF, uf);
    escolher(p->CMBESTADO_CST, QStringLiteral("ESTADO ALFA"));
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE ALFA"));
    escolher(p->CMBLOGRADOURO_CST, QStringLiteral("RUA"));
    t.BTPESQUISAR->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // the guest lives on an avenue
    // The street kind typed over the pick: the search takes the kind shown.
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE ALFA"));
    digitar(p->CMBLOGRADOURO_CST, QStringLiteral("AVENIDA"));
    EXPECT_EQ(*p->LBLCLG, "1");
    t.BTPESQUISAR->click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "KARINA");
    EXPECT_EQ(*p->LBLCLG, "2");
    // A neighbourhood typed over the pick that the city lacks finds nobody.
    escolher(p->CMBBAIRRO_CST, QStringLiteral("BELA VISTA"));
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE ALFA"));
    escolher(p->CMBBAIRRO_CST, QStringLiteral("BELA VISTA"));
    digitar(p->CMBBAIRRO_CST, QStringLiteral("CENTRO"));
    dlg->limpar();
    t.BTPESQUISAR->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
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

// A save that finds the number empty, or the partner's share or capital,
// says so, shows the address page and puts that box first in the tab order.
TEST_P(Pessoas, CampoVazioNaGravacaoVaiAFrenteDaOrdem) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.incluir);
        t.TXTNOMECLIENTE->setText(QStringLiteral("NORA"));
        t.TXTFANTASIA->setText(QStringLiteral("NORA"));
        t.MSKCPF->setMaskText(CPF_A);
        t.TXTRG->setText(QStringLiteral("123456"));
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        m.proprios(t);
        QList<QPair<QLineEdit *, QString>> casos{{t.endPrincipal->TXTNUMERO, t.perfil().textos.numero}};
        if (auto *s = dynamic_cast<SIS_FRMCADASTRO_SOCIO *>(&t)) {
            casos.append({s->TXTPERCENTUAL, u"É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"_s});
            casos.append({s->TXTvCAPSOCIAL, u"É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"_s});
        }
        for (const auto &[caixa, mensagem] : casos) {
            SCOPED_TRACE(caixa->objectName().toStdString());
            const QString antes = caixa->text();
            caixa->clear();
            t.TABGERAL->setTab(0);
            t.TXTNOMECLIENTE->setFocus();
            dlg->limpar();
            t.BtSalvar->click();
            EXPECT_EQ(dlg->textos(), QStringList{mensagem});
            EXPECT_EQ(FLAG_CONSISTE, "VER");
            EXPECT_TRUE(primeiroNaOrdemDaJanela(caixa));
            // Each shows the address page; the box that had the focus, on the
            // data page, hands it on as the page goes behind.
            EXPECT_EQ(t.TABGERAL->Tab(), 1);
            caixa->setText(antes.isEmpty() ? QStringLiteral("5") : antes);
        }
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

        // Search by the CPF and by the code, which is the key of the postal
        // code (both live at one); a code that is not a whole number finds
        // nothing and runs nothing.
        escolherOperacao(t, m.consultar);
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CPF"));
        t.pesquisa->MSKCPF_PESQUISA->setMaskText(CPF_B);
        t.BTPESQUISAR_Click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), QString::number(sul));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        const qint64 idCep = valor(QStringLiteral("SELECT IDcep FROM %1 WHERE CRS = ?").arg(p.tabela), {crs}).toLongLong();
        ASSERT_EQ(valor(QStringLiteral("SELECT IDcep FROM %1 WHERE CRS = ?").arg(p.tabela), {sul}).toLongLong(), idCep);
        t.pesquisa->TXTOPCAO->setText(QString::number(idCep));
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 3);
        t.pesquisa->TXTOPCAO->setText(QString::number(crs));
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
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

// ---- The guest's own ------------------------------------------------------

// The referrer is kept in its own column; the fax typed is looked up in the
// older client table, not in the client register's; the popup menu offers
// three items.
TEST_P(Pessoas, ConvidadoReferenciaFaxEMenu) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONVIDADO &>(m.abrir());
    sql("INSERT INTO CLIENTE (CRS, FONE, FAX, SIT_REG) VALUES (900, NULL, '1111-2222', 'X')");
    sql("INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, FAX, SIT_REG) VALUES ('CLIENTE Y', '1111-3333', 'E')");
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

// The buttons and frames each mode offers, as one table over both members:
// the guest's searches offer only the cancel, the include keeps
// the other contacts for later, the alteration opens the three sub-lists.
TEST_P(Pessoas, BotoesEQuadrosDeCadaModo) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        ASSERT_GT(incluir(m, t, QStringLiteral("ELISA"), QStringLiteral("ELI"), CPF_A), 0);
        // The partner also offers the exit while searching and altering.
        const bool sairNaPesquisa = QLatin1String(m.nome) == QLatin1String("socio");
        auto visiveis = [&t] {
            QStringList v;
            for (QPushButton *b : {t.BTAJUDA, t.BTCancel, t.BtExcluir, t.BTALTERAR, t.BtSalvar, t.BTSAIR})
                if (b->isVisible()) v << b->text();
            for (QPushButton *b : {t.listas->BTCONTATO, t.listas->BTTELEFONE, t.listas->BTCOMUNICACAO})
                if (!b->isHidden() && !t.FRACONTATOS_OUTROS->isHidden()) v << b->objectName();
            return v;
        };
        t.BTCancel->click();
        EXPECT_EQ(visiveis(), (QStringList{"AJUDA", "&Sair"}));
        EXPECT_TRUE(t.CMBSEL->isEnabled());
        escolherOperacao(t, m.incluir);
        EXPECT_EQ(visiveis(), (QStringList{"AJUDA", "&Cancelar", "&Salvar", "&Sair"}));
        EXPECT_FALSE(t.CMBSEL->isEnabled());
        EXPECT_FALSE(t.FRACONTATOS_MSGCAD->isHidden());
        EXPECT_TRUE(t.FRACONTATOS_OUTROS->isHidden());
        EXPECT_FALSE(t.endPrincipal->FRA_AJUDA->isHidden());
        EXPECT_TRUE(t.endPrincipal->FRA_CAD->isHidden());
        t.BTCancel->click();
        for (const char *op : {m.consultar, m.reparar}) {
            escolherOperacao(t, op);
            const QStringList pesquisa =
                sairNaPesquisa ? QStringList{"AJUDA", "&Cancelar", "&Sair"} : QStringList{"AJUDA", "&Cancelar"};
            EXPECT_EQ(visiveis(), pesquisa) << op;
            t.BTCancel->click();
        }
        mostrar(t, m.consultar, QStringLiteral("ELISA"));
        EXPECT_EQ(visiveis(), (QStringList{"AJUDA", "&Cancelar", "&Sair"}));
        EXPECT_TRUE(t.FRACONTATOS_MSGCAD->isHidden());
        EXPECT_FALSE(t.FRACONTATOS_OUTROS->isHidden());
        t.BTCancel->click();
        mostrar(t, m.reparar, QStringLiteral("ELISA"));
        EXPECT_EQ(visiveis(), (QStringList{"AJUDA", "&Cancelar", "&Excluir", "&Alterar", "&Sair"}));
        EXPECT_FALSE(t.CMBSEL->isEnabled());
        t.BTALTERAR->click();
        QStringList alterar{"AJUDA", "&Cancelar", "&Salvar", "BTCONTATO", "BTTELEFONE", u"BTCOMUNICAÇÃO"_s};
        if (sairNaPesquisa) alterar.insert(3, QStringLiteral("&Sair"));
        EXPECT_EQ(visiveis(), alterar);
        EXPECT_TRUE(t.CMBSEL->isEnabled());
        t.BTCancel->click();
        m.fechar();
    }
}

// The search list's six columns: the guest fills all of them, the partner
// reads neither the entity type's name nor the main contact, so those two
// cells stay empty on every row. The list loads on Enter, never as the
// name is typed.
TEST_P(Pessoas, ColunasDaListaDePesquisa) {
    const bool preenche[] = {true, false};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros()[i];
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("FABIO"), QStringLiteral("FAB"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        sql(QStringLiteral("UPDATE %1 SET CONTATO_PRINCIPAL = 'DORA' WHERE CRS = ?").arg(t.perfil().tabela), {crs});
        escolherOperacao(t, m.consultar);
        FlexGrid *g = t.GRIDDADOS;
        // Typing loads nothing, whatever the frame's caption: only Enter does.
        t.pesquisa->LBLMNOMECLIENTE_Click();
        QTest::keyClicks(t.pesquisa->TXTPESQUISA, QStringLiteral("FABIO"));
        EXPECT_EQ(g->Rows(), 1);
        QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return);
        ASSERT_EQ(g->Rows(), 2);
        QStringList titulos;
        for (int c = 0; c < g->Cols(); ++c) titulos << g->TextMatrix(0, c);
        EXPECT_EQ(titulos, (QStringList{"CODIGO", "RAZÃO SOCIAL", "TIPO RAZÃO", "TELEFONE", "CONTATO PRINCIPAL", "CIDADE"}));
        EXPECT_EQ(g->TextMatrix(1, 1), "FABIO");
        EXPECT_EQ(g->TextMatrix(1, 3), "3333-4444");
        EXPECT_FALSE(g->TextMatrix(1, 5).isEmpty());
        EXPECT_EQ(g->TextMatrix(1, 2).isEmpty(), !preenche[i]);
        EXPECT_EQ(g->TextMatrix(1, 4), preenche[i] ? QStringLiteral("DORA") : QString());
        t.BTCancel->click();
        m.fechar();
    }
}

// The name, trade-name and number boxes: which of the comma and the full
// stop each one drops, and where Enter sends the focus.
TEST_P(Pessoas, TeclasDoNomeFantasiaENumero) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.incluir);
        t.TABGERAL->setTab(0);
        t.TXTNOMECLIENTE->setFocus();
        QTest::keyClicks(t.TXTNOMECLIENTE, QStringLiteral("a.b,c"));
        EXPECT_EQ(t.TXTNOMECLIENTE->text(), "AB,C");
        QTest::keyClick(t.TXTNOMECLIENTE, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.TXTFANTASIA);
        QTest::keyClicks(t.TXTFANTASIA, QStringLiteral("a.b,c"));
        EXPECT_EQ(t.TXTFANTASIA->text(), "ABC");
        QTest::keyClick(t.TXTFANTASIA, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.MSKCPF);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.TABGERAL->setTab(1);
        QLineEdit *numero = t.endPrincipal->TXTNUMERO;
        numero->setFocus();
        QTest::keyClicks(numero, QStringLiteral("1,2.3"));
        EXPECT_EQ(numero->text(), "123");
        QTest::keyClick(numero, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.endPrincipal->CMBCOMPLEMENTO);
        t.BTCancel->click();
        m.fechar();
    }
}

// The guest's display writes the date of last contact as day, month and
// year, and a null one as nothing; the partner's reads none. The guest's fax
// box shows the stored fax.
TEST_P(Pessoas, DataDoUltimoContatoEFaxNaExibicao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("GUIDO"), QStringLiteral("GUI"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        const QString tabela = t.perfil().tabela;
        sql(QStringLiteral("UPDATE %1 SET DT_UCTO = ?, FAX = '8888-1111' WHERE CRS = ?").arg(tabela),
            {QDate(2024, 3, 5), crs});
        mostrar(t, m.consultar, QStringLiteral("GUIDO"));
        const bool convidado = QLatin1String(m.nome) == QLatin1String("convidado");
        EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), convidado ? QStringLiteral("05/03/2024") : QString());
        if (convidado) {
            EXPECT_EQ(t.MSKFAX->Text(), "8888-1111");
            EXPECT_EQ(t.MSKTELEFONE->Text(), "3333-4444");
        }
        t.BTCancel->click();
        sql(QStringLiteral("UPDATE %1 SET DT_UCTO = NULL, FAX = NULL WHERE CRS = ?").arg(tabela), {crs});
        mostrar(t, m.consultar, QStringLiteral("GUIDO"));
        EXPECT_TRUE(t.LBLDTULTIMOCONTATO->text().isEmpty());
        if (QLatin1String(m.nome) == QLatin1String("convidado")) EXPECT_EQ(t.MSKFAX->Text(), "____-____");
        t.BTCancel->click();
        m.fechar();
    }
}

// The fax check while altering leaves out the client whose key is the
// guest's own; in any other mode that client counts like any other.
TEST_P(Pessoas, ConvidadoFaxNaAlteracaoIgnoraAMesmaChave) {
    const Membro &m = membros().at(0);
    auto &t = static_cast<SIS_FRMCADASTRO_CONVIDADO &>(m.abrir());
    const qint64 crs = incluir(m, t, QStringLiteral("BEATRIZ"), QStringLiteral("BIA"), CPF_A);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    sql("INSERT INTO CLIENTE (CRS, FONE, FAX, SIT_REG) VALUES (?, '7777-0000', '7777-8888', 'E')", {crs});
    auto enterNoFax = [&] {
        t.TABGERAL->setTab(2);
        t.MSKFAX->setFocus();
        t.MSKFAX->setMaskText(QStringLiteral("7777-8888"));
        dlg->limpar();
        QTest::keyClick(t.MSKFAX, Qt::Key_Return);
        return dlg->textos();
    };
    const QStringList aviso{u"O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"_s};
    mostrar(t, "ERS10-MANUTENÇÃO CONVIDADO", QStringLiteral("BEATRIZ"));
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(enterNoFax().isEmpty());
    // Another client with the number is still reported while altering.
    sql("INSERT INTO CLIENTE (CRS, FONE, FAX, SIT_REG) VALUES (?, NULL, '7777-8888', 'E')", {crs + 100});
    EXPECT_EQ(enterNoFax(), aviso);
    sql("DELETE FROM CLIENTE WHERE CRS = ?", {crs + 100});
    t.BTCancel->click();
    // Including, the client of the same key counts.
    escolherOperacao(t, m.incluir);
    EXPECT_EQ(enterNoFax(), aviso);
    t.BTCancel->click();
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

// The include writes the member's own columns only: neither member gives a
// new person a head-office key, the guest's row keeps no class nor IE
// indicator, and the partner's screen has no fax.
TEST_P(Pessoas, InclusaoEscreveSoAsSuasColunas) {
    // Each member's class and IE indicator after the include ("": left null).
    const char *classes[] = {"", "F"}, *indicadores[] = {"", "2"}, *faxes[] = {"____-____", ""};
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros().at(i);
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const qint64 crs = incluir(m, t, QStringLiteral("ANA D'AVILA"), QStringLiteral("ANA"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(coluna(t, "CMZ", crs).isNull());
        const QVariant classe = coluna(t, "CLASSE", crs);
        EXPECT_EQ(classe.isNull() ? QStringLiteral("") : classe.toString(), QString::fromLatin1(classes[i]));
        const QVariant indicador = coluna(t, "indIEDest", crs);
        EXPECT_EQ(indicador.isNull() ? QStringLiteral("") : indicador.toString(), QString::fromLatin1(indicadores[i]));
        const QVariant fax = coluna(t, "FAX", crs);
        EXPECT_EQ(fax.isNull() ? QStringLiteral("") : fax.toString(), QString::fromLatin1(faxes[i]));
        m.fechar();
    }
}

// The pop-up menu, the contact pages' captions, the channels list (with its
// untitled fifth column) and the help button's location code of each member.
// The partner-shareholder has no menu.
TEST_P(Pessoas, MenuLegendasEAjuda) {
    const QList<AparenciaMembro> casos{
        {"convidado", abrirTela<SIS_FRMCADASTRO_CONVIDADO>, fecharTela<SIS_FRMCADASTRO_CONVIDADO>,
         {QStringLiteral("CADASTRO CEP"), QStringLiteral("CADASTRO CONTATO"), QStringLiteral("CADASTRO CONDOMINIO")},
         QStringLiteral("Contatos"), abasMaiusculas(), 5, "S187007"},
        {"socio", abrirTela<SIS_FRMCADASTRO_SOCIO>, fecharTela<SIS_FRMCADASTRO_SOCIO>, {}, QStringLiteral("Contatos"),
         abasMaiusculas(), 5, "S190007"},
    };
    for (const AparenciaMembro &c : casos) conferirAparencia(c);
}

// Enter on a postal code the table lacks: the guest imports it from the
// national database and opens the city's pick list for a city-wide code; the
// partner-shareholder only reports the code missing and opens no pick list.
// A street code then shows no complement, with the code of "S/COMPLEMENTO".
TEST_P(Pessoas, CepAusenteECepDeCidade) {
    const bool importa[] = {true, false};
    for (int i = 0; i < membros().size(); ++i) {
        TelaJuridica &t = membros()[i].abrir();
        escolherOperacao(t, membros()[i].incluir);
        conferirCepBaseNacional(t, *dlg, importa[i], membros()[i].nome);
        conferirCepSemComplemento(t, membros()[i].nome);
        membros()[i].fechar();
    }
}

// The field of the direct search takes a typed text, which picks nothing
// and shows no search button (Enter neither).
TEST_P(Pessoas, CampoDaPesquisaDiretaAceitaTexto) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.consultar);
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        QComboBox *por = t.pesquisa->CMBPESQUISARPOR;
        ASSERT_EQ(por->currentText(), "RAZAO SOCIAL");
        ASSERT_NE(por->lineEdit(), nullptr);
        QSignalSpy botao(t.pesquisa, &PesquisaCadastro::botaoPesquisar);
        por->lineEdit()->selectAll();
        QTest::keyClicks(por, QStringLiteral("FANTASIA"));
        QTest::keyClick(por, Qt::Key_Return);
        EXPECT_EQ(por->currentText(), "FANTASIA");
        EXPECT_EQ(por->count(), 3);
        EXPECT_EQ(botao.count(), 0);
        m.fechar();
    }
}

// The help opens on the client register's help: its context, not the
// screen's own name, goes to the help hub.
TEST_P(Pessoas, AjudaDoCadastroDeCliente) {
    QString atual, origem;
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [&] {
        atual = TELA_ATUAL;
        origem = TELA_ORIGEM;
    });
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        atual.clear();
        origem.clear();
        t.BTAJUDA->click();
        EXPECT_EQ(atual, "CADASTRO CLIENTE");
        EXPECT_EQ(origem, "CADASTRO CLIENTE");
        EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
        m.fechar();
    }
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
}

// The "OUTROS" search of each member: its own columns in order, the postal
// code's box first and the order by name; what each column's box takes
// (letters refused but for the code and the address, the comma and the full
// stop everywhere, the address parts cut to their length); Enter on a postal
// code the table lacks only reports it, on a known one offers the search,
// which hides the button again once run.
TEST_P(Pessoas, CriteriosDaPesquisaOutros) {
    struct Tecla {
        const char *coluna, *digitado, *esperado;
    };
    const QList<Tecla> comuns{{"CEP", "1a,.2", "12___-___"},         {"CPF", "1a,.2", "12_.___.___-__"},
                              {"FONE", "1a,.2", "12__-____"},        {"CODIGO", "1a,.b", "1AB"},
                              {"RG", "1a,.-2", "12"},                {"ENDEREÇO_RUA", "a-b,.c", "A-BC"},
                              {"ENDEREÇO_NR", "1234567", "123456"}, {"ENDEREÇO_COMPL", "a234567890", "A23456789"}};
    struct Caso {
        QStringList opcoes, colunas;
        QList<Tecla> teclas;
    };
    const Caso casos[] = {
        {{"DIRETO GRID", "OUTROS", "CIDADE/BAIRRO"},
         {"CEP", "CPF", "CODIGO", "ENDEREÇO_RUA", "ENDEREÇO_NR", "ENDEREÇO_COMPL", "FONE", "NOME-RAZAO SOCIAL",
          "NOME-FANTASIA", "NOME-ETIQUETA", "PROPAGANDA", "RG"},
         comuns},
        {{"DIRETO GRID", "OUTROS"},
         {"CEP", "CNPJ", "CPF", "CODIGO", "ENDEREÇO_RUA", "ENDEREÇO_NR", "ENDEREÇO_COMPL", "FONE", "INSCR.ESTADUAL", "RG"},
         // The CNPJ box takes the letters of an alphanumeric CNPJ.
         comuns + QList<Tecla>{{"CNPJ", "1a,.2", "1A.2__.___/____-__"}, {"INSCR.ESTADUAL", "1a,.2", "12"}}},
    };
    auto itens = [](QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    };
    for (int i = 0; i < membros().size(); ++i) {
        const Membro &m = membros()[i];
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        PesquisaCadastro *p = t.pesquisa;
        escolherOperacao(t, m.consultar);
        EXPECT_EQ(itens(p->CMBOPCAO), casos[i].opcoes);
        escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
        EXPECT_EQ(itens(p->CMBSELPESQUISA), casos[i].colunas);
        EXPECT_EQ(p->CMBSELPESQUISA->currentText(), "CEP");
        EXPECT_FALSE(p->MSKCEP_PESQUISA->isHidden());
        EXPECT_EQ(p->MSKCEP_PESQUISA->Text(), "_____-___");
        EXPECT_EQ(itens(p->CMBORDENAR), (QStringList{"NOME", "CODIGO"}));
        EXPECT_EQ(p->CMBORDENAR->currentText(), "NOME");
        EXPECT_FALSE(p->FRAORDEN->isHidden());
        EXPECT_TRUE(p->FRAGRID->isHidden());
        EXPECT_TRUE(p->FRACIDADEBAIRRO->isHidden());
        EXPECT_TRUE(p->CMBPESQUISA->isHidden());
        for (const Tecla &k : casos[i].teclas) {
            SCOPED_TRACE(k.coluna);
            escolher(p->CMBSELPESQUISA, QString::fromUtf8(k.coluna));
            QWidget *caixa = nullptr;
            for (QWidget *w : std::initializer_list<QWidget *>{p->TXTOPCAO, p->MSKCEP_PESQUISA, p->MSKCPF_PESQUISA,
                                                               p->MSKCNPJ_PESQUISA, p->MSKFONE_PESQUISA, p->CMBPESQUISA})
                if (!w->isHidden()) {
                    EXPECT_EQ(caixa, nullptr) << w->objectName().toStdString();
                    caixa = w;
                }
            ASSERT_NE(caixa, nullptr);
            caixa->setFocus();
            auto *mascara = qobject_cast<MaskEdBox *>(caixa);
            if (mascara) mascara->setCursorPosition(0);
            QTest::keyClicks(caixa, QString::fromUtf8(k.digitado));
            EXPECT_EQ(mascara ? mascara->Text() : p->TXTOPCAO->text(), QString::fromUtf8(k.esperado));
        }
        // Each text criterion's box width (twips, 15 to a pixel); the
        // partner's state registration keeps the width of the one before.
        QList<QPair<const char *, int>> larguras{
            {"CODIGO", 900}, {"RG", 2500}, {"ENDEREÇO_RUA", 4000}, {"ENDEREÇO_NR", 750}, {"ENDEREÇO_COMPL", 1000}};
        if (casos[i].colunas.contains(QStringLiteral("INSCR.ESTADUAL"))) larguras.append({"INSCR.ESTADUAL", 1000});
        for (const auto &[coluna, twips] : larguras) {
            escolher(p->CMBSELPESQUISA, QString::fromUtf8(coluna));
            EXPECT_EQ(p->TXTOPCAO->maximumWidth(), twips / 15) << coluna;
            EXPECT_EQ(p->TXTOPCAO->minimumWidth(), twips / 15) << coluna;
        }
        // The name columns show no box at all.
        if (casos[i].colunas.contains(QStringLiteral("NOME-FANTASIA"))) {
            escolher(p->CMBSELPESQUISA, QStringLiteral("NOME-FANTASIA"));
            for (QWidget *w : std::initializer_list<QWidget *>{p->TXTOPCAO, p->MSKCEP_PESQUISA, p->MSKCPF_PESQUISA,
                                                               p->MSKCNPJ_PESQUISA, p->MSKFONE_PESQUISA, p->CMBPESQUISA})
                EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        }
        // Enter on a postal code: unknown, then known, then the search.
        escolher(p->CMBSELPESQUISA, QStringLiteral("CEP"));
        ASSERT_TRUE(t.BTPESQUISAR->isHidden());
        p->MSKCEP_PESQUISA->setFocus();
        p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("99999-999"));
        dlg->limpar();
        QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
        EXPECT_EQ(dlg->textos(), QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !"_s});
        EXPECT_TRUE(p->LBLCODPESQUISA.isEmpty());
        EXPECT_TRUE(t.BTPESQUISAR->isHidden());
        p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        dlg->limpar();
        QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
        EXPECT_TRUE(dlg->textos().isEmpty());
        EXPECT_EQ(p->LBLCODPESQUISA, "9001");
        EXPECT_FALSE(t.BTPESQUISAR->isHidden());
        // A change of column keeps the key found and the button.
        escolher(p->CMBSELPESQUISA, QStringLiteral("CPF"));
        EXPECT_EQ(p->LBLCODPESQUISA, "9001");
        EXPECT_FALSE(t.BTPESQUISAR->isHidden());
        escolher(p->CMBSELPESQUISA, QStringLiteral("CEP"));
        p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        t.BTPESQUISAR->click();
        EXPECT_TRUE(t.BTPESQUISAR->isHidden());
        t.BTCancel->click();
        m.fechar();
    }
}

// The guest's place search: state, city, neighbourhood and street kind, each
// choice keeping its code; the city offers the search, the street kind
// narrows it; a new state empties the codes below it but leaves the
// neighbourhood and street-kind boxes as they stand; clearing blanks the
// boxes, disables the city and neighbourhood and hides the button.
TEST_P(Pessoas, ConvidadoPesquisaPorLugar) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    ASSERT_GT(incluir(m, t, QStringLiteral("KARINA"), QStringLiteral("KA"), CPF_A), 0);
    PesquisaCadastro *p = t.pesquisa;
    escolherOperacao(t, m.consultar);
    escolher(p->CMBOPCAO, QStringLiteral("CIDADE/BAIRRO"));
    EXPECT_FALSE(p->FRACIDADEBAIRRO->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{p->FRAORDEN, p->FRAGRID, p->FRAPESQUISAR})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (QComboBox *c : {p->CMBCIDADE_CST, p->CMBBAIRRO_CST}) {
        EXPECT_FALSE(c->isHidden());
        EXPECT_FALSE(c->isEnabled());
    }
    EXPECT_EQ(p->CMBLOGRADOURO_CST->currentText(), "TODOS");
    EXPECT_TRUE(p->CMBLOGRADOURO_CST->isEnabled());
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());

    escolher(p->CMBESTADO_CST, QStringLiteral("ESTADO ALFA"));
    EXPECT_EQ(*p->LBLCUF, "91");
    EXPECT_EQ(*p->LBLUF, "SP");
    EXPECT_TRUE(p->CMBCIDADE_CST->isEnabled());
    EXPECT_EQ(p->CMBCIDADE_CST->count(), 1);
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE ALFA"));
    EXPECT_EQ(*p->LBLCMUN, "9100001");
    EXPECT_TRUE(p->CMBBAIRRO_CST->isEnabled());
    EXPECT_FALSE(t.BTPESQUISAR->isHidden());
    escolher(p->CMBBAIRRO_CST, QStringLiteral("BELA VISTA"));
    EXPECT_EQ(*p->LBLcBAIRRO, "90501");
    escolher(p->CMBLOGRADOURO_CST, QStringLiteral("RUA"));
    EXPECT_EQ(*p->LBLCLG, "1");
    t.BTPESQUISAR->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // the guest lives on an avenue
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    escolher(p->CMBBAIRRO_CST, QStringLiteral("BELA VISTA"));
    escolher(p->CMBLOGRADOURO_CST, QStringLiteral("AVENIDA"));
    t.BTPESQUISAR->click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "KARINA");

    const int bairros = p->CMBBAIRRO_CST->count();
    ASSERT_GT(bairros, 0);
    escolher(p->CMBESTADO_CST, QStringLiteral("ESTADO BETA"));
    EXPECT_EQ(*p->LBLCUF, "92");
    EXPECT_EQ(*p->LBLUF, "RJ");
    for (const QString *c : {p->LBLCMUN, p->LBLcBAIRRO, p->LBLCLG}) EXPECT_TRUE(c->isEmpty());
    // The neighbourhood and the street kind keep their lists, texts and state.
    EXPECT_EQ(p->CMBBAIRRO_CST->count(), bairros);
    EXPECT_EQ(p->CMBBAIRRO_CST->currentText(), "BELA VISTA");
    EXPECT_TRUE(p->CMBBAIRRO_CST->isEnabled());
    EXPECT_EQ(p->CMBLOGRADOURO_CST->currentText(), "AVENIDA");
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE BETA"));
    p->BTLIMPARPESQUISA->click();
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    for (QComboBox *c : {p->CMBESTADO_CST, p->CMBCIDADE_CST, p->CMBBAIRRO_CST}) EXPECT_TRUE(c->currentText().isEmpty());
    EXPECT_FALSE(p->CMBCIDADE_CST->isEnabled());
    EXPECT_FALSE(p->CMBBAIRRO_CST->isEnabled());
    EXPECT_EQ(p->CMBLOGRADOURO_CST->currentText(), "TODOS");
    EXPECT_TRUE(p->LBLCUF->isEmpty());
    EXPECT_TRUE(p->LBLCMUN->isEmpty());
    EXPECT_EQ(*p->LBLUF, "RJ");
    // Coming back to the place search after another search, whose button
    // stays offered: the state list is read again, the city and the
    // neighbourhood boxes stand locked with the place chosen before, and
    // their codes still narrow the list.
    escolher(p->CMBESTADO_CST, QStringLiteral("ESTADO ALFA"));
    escolher(p->CMBCIDADE_CST, QStringLiteral("CIDADE ALFA"));
    t.BTPESQUISAR->click();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
    p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
    ASSERT_FALSE(t.BTPESQUISAR->isHidden());
    escolher(p->CMBOPCAO, QStringLiteral("CIDADE/BAIRRO"));
    EXPECT_TRUE(p->CMBESTADO_CST->currentText().isEmpty());
    EXPECT_EQ(p->CMBCIDADE_CST->currentText(), "CIDADE ALFA");
    EXPECT_FALSE(p->CMBCIDADE_CST->isEnabled());
    EXPECT_EQ(*p->LBLCMUN, "9100001");
    EXPECT_EQ(*p->LBLCUF, "91");
    EXPECT_EQ(p->CMBLOGRADOURO_CST->currentText(), "TODOS");
    dlg->limpar();
    t.BTPESQUISAR->click();
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "KARINA");
    t.BTCancel->click();
}

// The postal-code search compares the code its box shows: one typed over
// the code found before, or one the postal codes lack, finds no guest
// elsewhere, nor every guest.
TEST_P(Pessoas, PesquisaPorCepDaCaixa) {
    const Membro &m = membros().at(0);
    TelaJuridica &t = m.abrir();
    ASSERT_GT(incluir(m, t, QStringLiteral("LUANA"), QStringLiteral("LU"), CPF_A), 0);
    PesquisaCadastro *p = t.pesquisa;
    escolherOperacao(t, m.consultar);
    escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
    const struct {
        const char *depois;  // typed after the code found, with or without Enter
        bool enter;
        int linhas;
    } casos[] = {{"01310-100", false, 2}, {"20040-002", false, 1}, {"01999-999", true, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.depois);
        p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
        ASSERT_FALSE(t.BTPESQUISAR->isHidden());
        p->MSKCEP_PESQUISA->setMaskText(QString::fromLatin1(c.depois));
        if (c.enter) QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
        ASSERT_FALSE(t.BTPESQUISAR->isHidden());
        dlg->limpar();
        t.BTPESQUISAR->click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.linhas);
    }
    t.BTCancel->click();
}

// Where the search's handlers and the lists' routines record a failure:
// location code and recorded name, member by member.
TEST_P(Pessoas, LocaisDaPesquisaEDasListas) {
    struct Local {
        const char *rotina, *codigo, *nome;
    };
    const QList<QPair<const PerfilCadastro *, QList<Local>>> casos{
        {&perfilConvidado(),
         {{"CMBLOGRADOURO_CST_Click", "S187010", "CMBLOGRADOURO_CST_Click"},
          {"CMBBAIRRO_CST_Click", "S187011", "CMBBAIRRO_CST_Click"},
          {"CMBOPCAO_KeyPress", "S187012", "CMBOPCAO_KeyPress"},
          {"CMBCIDADE_CST_Click", "S187018", "CMBCIDADE_CST_Click"},
          {"CmbOpcao_Click", "S187025", "CmbOpcao_Click"},
          {"MSKCEP_PESQUISA_KeyPress", "S187027", "MSKCEP_PESQUISA_KeyPress"},
          {"AJUSTAR_GRIDCONTATO", "S187050", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S187051", "CARREGA_GRIDCONTATO"},
          {"AJUSTAR_GRIDFONE", "S187060", "AJUSTAR_GRIDFONE"},
          {"CARREGAR_GRIDFONE", "S187061", "CARREGAR_GRIDFONE"},
          {"AJUSTAR_GRIDCOM", "S187062", "AJUSTAR_GRIDCOM"},
          {"CARREGAR_GRIDCOM", "S187063", "CARREGAR_GRIDCOM"},
          {"BTCOMUNICAÇÃO_Click", "S187064", "BTCOMUNICAÇÃO_Click"},
          {"BTTELEFONE_Click", "S187065", "BTTELEFONE_Click"},
          {"CMBPESQUISA_Click", "S187066", "CMBPESQUISA_Click"},
          {"CMBSELPESQUISA_Click", "S187067", "CMBSELPESQUISA_Click"},
          {"MSKFONE_PESQUISA_KeyPress", "S187069", "MSKFONE_PESQUISA_KeyPress"},
          {"MSKCNPJ_PESQUISA_KeyPress", "S187070", "MSKCNPJ_PESQUISA_KeyPress "},
          {"MSKCPF_PESQUISA_KeyPress", "S187071", "MSKCPF_PESQUISA_KeyPress"},
          {"TXTOPCAO_KeyPress", "S187072", "TXTOPCAO_KeyPress"},
          {"BTLIMPARPESQUISA_Click", "S187073", "BTLIMPARPESQUISA_Click"},
          {"BTPESQUISAR_Click", "S187074", "BTPESQUISAR_Click"}}},
        {&perfilSocio(),
         {{"CmbOpcao_Click", "S190020", "CmbOpcao_Click"},
          {"CMBOPCAO_KeyPress", "S190024", "CMBOPCAO_KeyPress"},
          {"AJUSTAR_GRIDCONTATO", "S190044", "AJUSTAR_GRIDCONTATO"},
          {"CARREGAR_GRIDCONTATO", "S190045", "CARREGA_GRIDCONTATO"},
          {"AJUSTAR_GRIDFONE", "S190055", "AJUSTAR_GRIDFONE"},
          {"CARREGAR_GRIDFONE", "S190056", "CARREGAR_GRIDFONE"},
          {"AJUSTAR_GRIDCOM", "S190057", "AJUSTAR_GRIDCOM"},
          {"CARREGAR_GRIDCOM", "S190058", "CARREGAR_GRIDCOM"},
          {"BTCOMUNICAÇÃO_Click", "S190059", "BTCOMUNICAÇÃO_Click"},
          {"BTTELEFONE_Click", "S190060", "BTTELEFONE_Click"},
          {"CMBSELPESQUISA_Click", "S190062", "CMBSELPESQUISA_Click"},
          {"MSKFONE_PESQUISA_KeyPress", "S190064", "MSKFONE_PESQUISA_KeyPress"},
          {"MSKCNPJ_PESQUISA_KeyPress", "S190065", "MSKCNPJ_PESQUISA_KeyPress "},
          {"MSKCPF_PESQUISA_KeyPress", "S190066", "MSKCPF_PESQUISA_KeyPress"},
          {"TXTOPCAO_KeyPress", "S190067", "TXTOPCAO_KeyPress"},
          {"MSKCEP_PESQUISA_KeyPress", "S190068", "MSKCEP_PESQUISA_KeyPress"},
          {"BTPESQUISAR_Click", "S190069", "BTPESQUISAR_Click"}}},
    };
    for (const auto &[perfil, locais] : casos)
        for (const Local &l : locais) {
            const QString r = QString::fromUtf8(l.rotina);
            EXPECT_EQ(perfil->local(r), QString::fromLatin1(l.codigo)) << l.rotina;
            EXPECT_EQ(perfil->nomeRecordado(r), QString::fromUtf8(l.nome)) << l.rotina;
        }
}

// Where a street's postal code found with Enter leaves the focus: the guest
// never moves it (its display only opens the number and puts it first in the
// tab order); the partner sends it to the number under the include, typed or
// not, and leaves it in the postal-code box under an alteration.
TEST_P(Pessoas, FocoAposOCep) {
    const struct {
        int membro;
        bool incluir;
        const char *numero;
        bool vaiAoNumero;
    } casos[] = {{0, true, "", false}, {0, true, "12", false}, {0, false, "", false},
                 {1, true, "", true},  {1, true, "12", true},  {1, false, "", false}};
    for (const auto &c : casos) {
        const Membro &m = membros().at(c.membro);
        SCOPED_TRACE(std::string(m.nome) + (c.incluir ? " incluir " : " alterar ") + c.numero);
        TelaJuridica &t = m.abrir();
        if (c.incluir) {
            escolherOperacao(t, m.incluir);
            ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
        } else {
            const qint64 crs = incluir(m, t, QStringLiteral("FOCO DO CEP"), QStringLiteral("FOCO"), CPF_A);
            ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
            mostrar(t, m.reparar, QStringLiteral("FOCO DO CEP"));
            t.BTALTERAR->click();
            ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        }
        QWidget *foco = focoAposCepComEnter(t, QString::fromLatin1(c.numero));
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->objectName(), c.vaiAoNumero ? "TXTNUMERO" : "MSKCEP");
        m.fechar();
    }
}

// Picking a search option moves no focus: it stays on the option list;
// only the "OUTROS" column's box takes it.
TEST_P(Pessoas, OpcaoDePesquisaNaoMoveOFoco) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        escolherOperacao(t, m.consultar);
        PesquisaCadastro *p = t.pesquisa;
        QStringList opcoes{QStringLiteral("DIRETO GRID")};
        if (QLatin1String(m.nome) == QLatin1String("convidado")) opcoes << QStringLiteral("CIDADE/BAIRRO");
        for (const QString &o : opcoes) {
            SCOPED_TRACE(o.toStdString());
            p->CMBOPCAO->setFocus();
            escolher(p->CMBOPCAO, o);
            EXPECT_EQ(t.focusWidget(), p->CMBOPCAO);
        }
        escolher(p->CMBOPCAO, QStringLiteral("OUTROS"));
        EXPECT_EQ(t.focusWidget(), p->MSKCEP_PESQUISA);
        t.BTCancel->click();
        m.fechar();
    }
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
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        escolherOperacao(t, m.incluir);
        // Leaving the e-mail empty is refused too, with its message.
        liberar(t.TXTEMAIL, &t);
        t.TXTEMAIL->clear();
        dlg->limpar();
        sairDaCaixa(t.TXTEMAIL);
        EXPECT_EQ(dlg->textos(), QStringList{u"O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!"_s});
        t.BTCancel->click();
    }
    // The partner's CNPJ is not checked on leaving its box: a wrong one stays for the save.
    TelaJuridica &s = membros()[1].abrir();
    escolherOperacao(s, membros()[1].incluir);
    escolher(s.CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
    liberar(s.MSKCNPJ, &s);
    s.MSKCNPJ->setMaskText(QStringLiteral("11.444.777/0001-00"));
    dlg->limpar();
    sairDaCaixa(s.MSKCNPJ);
    EXPECT_EQ(dlg->textos(), QStringList{});
    EXPECT_EQ(s.MSKCNPJ->Text(), "11.444.777/0001-00");
    s.BTCancel->click();
    // The guest's reference box goes by its own name; the partner's keeps the shared one.
    EXPECT_EQ(membros()[0].abrir().TXTREFERENCIALOCALEND->objectName(), "TXTREFERENCIA");
    EXPECT_EQ(membros()[1].abrir().TXTREFERENCIALOCALEND->objectName(), "TXTREFERENCIALOCALEND");
}

namespace {

// The contacts, phones and channels lists of the record shown, as one table
// over both members: each list keeps its title row and its key column fixed,
// lists the owner's live rows only (no deleted row, no row of another
// register under the same key), phones by number and channels by their
// text, with the count beside it; a record without rows hides the counts.
TEST_P(Pessoas, ListasDoRegistroMostrado) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const int tipo = t.perfil().idtRS;
        const qint64 crs = incluir(m, t, QStringLiteral("HELENA"), QStringLiteral("HEL"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        ASSERT_GT(incluir(m, t, QStringLiteral("IVO"), QStringLiteral("IVO"), CPF_B), 0);
        const char *fone = "INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, OBSERVACAO, SIT_REG) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)";
        sql(fone, {tipo, crs, 1, QStringLiteral("11"), QStringLiteral("5555-0009"), QStringLiteral("RECADO"), QStringLiteral("E")});
        // A kind the reference table lacks, no area code: still listed, those cells empty.
        sql(fone, {tipo, crs, 99, QVariant(), QStringLiteral("5555-0001"), QVariant(), QStringLiteral("E")});
        sql(fone, {tipo, crs, 1, QStringLiteral("11"), QStringLiteral("5555-0000"), QVariant(), QStringLiteral("X")});
        sql(fone, {1, crs, 1, QStringLiteral("11"), QStringLiteral("5555-0002"), QVariant(), QStringLiteral("E")});
        const char *canal = "INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, ?, ?)";
        sql(canal, {tipo, crs, QStringLiteral("zeca@x.br"), QStringLiteral("E")});
        sql(canal, {tipo, crs, QStringLiteral("ana@x.br"), QStringLiteral("E")});
        sql(canal, {tipo, crs, QStringLiteral("apagado@x.br"), QStringLiteral("X")});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) "
            "VALUES ('JOANA', ?, ?, 999, 999, 'E')",
            {crs, tipo});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('APAGADA', ?, ?, 'X')", {crs, tipo});

        mostrar(t, m.consultar, QStringLiteral("HELENA"));
        ListasContato *l = t.listas;
        for (FlexGrid *g : {l->GRIDCONTATO, l->GRIDFONE, l->GRIDCOM}) {
            SCOPED_TRACE(g->objectName().toStdString());
            EXPECT_EQ(g->FixedRows(), 1);
            EXPECT_EQ(g->FixedCols(), 1);
        }
        QStringList titulos;
        for (int c = 0; c < l->GRIDFONE->Cols(); ++c) titulos << l->GRIDFONE->TextMatrix(0, c);
        EXPECT_EQ(titulos, (QStringList{"IDFONE", "TIPO DE FONE", "OPERADORA", "DDD", "NUMERO", "OBSERVAÇÃO"}));
        EXPECT_EQ(colunaDaLista(l->GRIDFONE, 4), (QStringList{"5555-0001", "5555-0009"}));
        EXPECT_EQ(colunaDaLista(l->GRIDFONE, 1).at(0), QString());
        EXPECT_EQ(colunaDaLista(l->GRIDFONE, 3).at(0), QString());
        EXPECT_EQ(colunaDaLista(l->GRIDFONE, 5), (QStringList{QString(), "RECADO"}));
        EXPECT_EQ(l->LBLITGFONE->text(), "2 ITENS SELECIONADOS");
        EXPECT_FALSE(l->LBLITGFONE->isHidden());
        ASSERT_EQ(l->GRIDCOM->Cols(), 5);
        EXPECT_EQ(l->GRIDCOM->TextMatrix(0, 4), QString());
        EXPECT_EQ(colunaDaLista(l->GRIDCOM, 2), (QStringList{"ana@x.br", "zeca@x.br"}));
        EXPECT_EQ(colunaDaLista(l->GRIDCOM, 4), (QStringList{QString(), QString()}));
        EXPECT_EQ(l->LBLITGMEIOS->text(), "2 ITENS SELECIONADOS");
        ASSERT_EQ(l->GRIDCONTATO->Cols(), 10);
        EXPECT_EQ(colunaDaLista(l->GRIDCONTATO, 1), QStringList{"JOANA"});
        EXPECT_FALSE(l->GRIDCONTATO->TextMatrix(1, 0).isEmpty());
        EXPECT_EQ(l->GRIDCONTATO->TextMatrix(1, 5), QString());
        EXPECT_EQ(l->GRIDCONTATO->TextMatrix(1, 6), QString());
        EXPECT_EQ(l->LBLITGCONTATO->text(), "1 ITENS SELECIONADOS");
        t.BTCancel->click();

        // A record without any row: the titles only and no counts.
        mostrar(t, m.consultar, QStringLiteral("IVO"));
        for (FlexGrid *g : {l->GRIDCONTATO, l->GRIDFONE, l->GRIDCOM}) EXPECT_EQ(g->Rows(), 1) << g->objectName().toStdString();
        for (QLabel *c : {l->LBLITGCONTATO, l->LBLITGFONE, l->LBLITGMEIOS}) EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
        t.BTCancel->click();
        m.fechar();
    }
}

// The phone and channel buttons of an alteration open their sub-screens on
// the owner's list: mode "INICIAR", the screen's name, type, key and name
// handed over and no operation written; the caller's name stays behind.
TEST_P(Pessoas, SubtelasAbertasNoInicioComODono) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const qint64 crs = incluir(m, t, QStringLiteral("JULIO"), QStringLiteral("JU"), CPF_A);
        ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        mostrar(t, m.reparar, QStringLiteral("JULIO"));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
        int abertas = 0;
        auto confere = [&](SubcadastroFilho &s) {
            ++abertas;
            EXPECT_EQ(s.LBLPROCESSO, "INICIAR");
            EXPECT_FALSE(s.LBLSELECAO.startsWith(QLatin1String("ERS9"))) << s.LBLSELECAO.toStdString();
            EXPECT_FALSE(s.LBLSELECAO.contains(QLatin1String("CADASTRAR"))) << s.LBLSELECAO.toStdString();
            EXPECT_EQ(s.LBLOUTROFORM, p.nomeTela);
            EXPECT_EQ(s.LBLIDtRS, QString::number(p.idtRS));
            EXPECT_EQ(s.LBLCRS, QString::number(crs));
            EXPECT_EQ(s.LBLRAZAOSOCIAL, "JULIO");
            EXPECT_FALSE(s.FRAGRID->isHidden());
        };
        aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", confere);
        TELA_CHAMADORA.clear();
        t.listas->BTTELEFONE->click();
        descarregarPendentes();
        EXPECT_EQ(TELA_CHAMADORA, p.nomeTela);
        aoAbrir<SIS_SUBFRMCADASTRO_IDCOM>(*dlg, "SIS_SUBFRMCADASTRO_IDCOM", confere);
        TELA_CHAMADORA.clear();
        t.listas->BTCOMUNICACAO->click();
        descarregarPendentes();
        EXPECT_EQ(TELA_CHAMADORA, p.nomeTela);
        EXPECT_EQ(abertas, 2);
        EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
        t.BTCancel->click();
        m.fechar();
    }
}

}  // namespace
