// What the trade union's and the estate agent's screens do otherwise than
// the family's defaults, as one table over the two on both engines.
#include "registers/sindicato/sindicato_agenteimobiliario_teste.h"

#include "ui/kit.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

class RegrasProprias : public Sindicato {};

// The sort combo is offered and read by no routine: the list keeps the
// order the search gives it, whichever sort is chosen.
TEST_P(RegrasProprias, OrdenarNaoMudaALista) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        for (const char *nome : {"ZETA", "ALFA", "MEIO"})
            sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES (?, 1, ?, ?, 'E')")
                    .arg(p.tabela),
                {p.idtRS, QString::fromLatin1(nome), QString::fromLatin1(nome)});
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t.pesquisa->CMBSELPESQUISA, QStringLiteral("NOME-RAZAO SOCIAL"));
        auto lista = [&](const QString &ordem) {
            escolher(t.pesquisa->CMBORDENAR, ordem);
            t.BTPESQUISAR_Click();
            QStringList nomes;
            for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) nomes << t.GRIDDADOS->TextMatrix(r, 1);
            return nomes;
        };
        const QStringList porNome = lista(QStringLiteral("NOME"));
        EXPECT_EQ(porNome.size(), 3);
        EXPECT_EQ(lista(QStringLiteral("CODIGO")), porNome);
        m.fechar();
    }
}

// The display leaves the entity type the screen holds: a row another
// program stored with none (or another) is shown, and its lists are read,
// under the member's own type.
TEST_P(RegrasProprias, ExibicaoMantemOTipoDoMembro) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        sql(QStringLiteral("INSERT INTO %1 (IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES (NULL, 1, 'SEM TIPO', "
                           "'SEMTIPO', 'E')")
                .arg(p.tabela));
        const qint64 crs = valor(QStringLiteral("SELECT MAX(CRS) FROM %1").arg(p.tabela)).toLongLong();
        // A phone of the member's type and one of another type under the same key.
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', '5555-0001', 'E')",
            {p.idtRS, crs});
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (1, ?, 1, '11', '5555-0002', 'E')",
            {crs});
        mostrar(t, texto(m, p.operacoes.consultar), QStringLiteral("SEMTIPO"));
        EXPECT_EQ(t.LBLIDtRS, QString::number(p.idtRS));
        ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
        EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
        m.fechar();
    }
}

// The window keeps the size its load gives it, 12000 by 9000 twips, in every
// mode: no page of the record widens it, nor moves "AJUDA" and "Sair".
TEST_P(RegrasProprias, JanelaNaoCresceComOModo) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        const QSize carga(kit::px(12000), kit::px(9000));
        const int sair = t.BTSAIR->x();
        auto conferir = [&](const char *modo) {
            SCOPED_TRACE(modo);
            EXPECT_EQ(t.frameGeometry().size(), carga);
            EXPECT_EQ(t.BTSAIR->x(), sair);
        };
        conferir("INICIAR");
        escolherOperacao(t, texto(m, p.operacoes.incluir));
        for (int aba = 0; aba < 3; ++aba) {
            t.TABGERAL->setTab(aba);
            conferir("INCLUIR");
        }
        if (m.pessoaOuEmpresa) {
            t.TABGERAL->setTab(0);
            especie(t, QStringLiteral("CORRETOR DE IMOVEIS"));
            conferir("INCLUIR, pessoa");
        }
        t.BTCancel->click();
        const qint64 crs = incluirEmpresa(m, t, QStringLiteral("UNIAO ABC"), QStringLiteral("ABC"), CNPJ_A);
        ASSERT_GT(crs, 0);
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        conferir("pesquisa");
        t.BTCancel->click();
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("ABC"));
        conferir("SEL");
        t.BTALTERAR->click();
        conferir("ALTERAR");
        m.fechar();
    }
}

// The contact button hands the contact register its display name, type
// and start mode, and writes no mode of its own into MODO_TELA_SALVO: the
// saved mode stays what the last opener left there.
TEST_P(RegrasProprias, ContatosSemOModoDaTela) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO ABC"), QStringLiteral("ABC"), CNPJ_A), 0);
        mostrar(t, texto(m, p.operacoes.reparar), QStringLiteral("ABC"));
        t.BTALTERAR->click();
        MODO_TELA_SALVO = QStringLiteral("DO ULTIMO");
        QString lido;
        aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO", [&](SIS_FRMCADASTRO_CONTATO &c) {
            lido = c.LBLOUTROFORM;
        });
        t.listas->BTCONTATO->click();
        descarregarPendentes();
        EXPECT_EQ(lido, p.nomeTela);
        EXPECT_EQ(MODO_TELA_SALVO, "DO ULTIMO");
        m.fechar();
    }
}

// The "CEP" field compares the postal code that Enter in its box found: a
// code typed and not confirmed adds no condition, so every row is listed.
TEST_P(RegrasProprias, CepDaPesquisaSoComEnter) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        ASSERT_GT(incluirEmpresa(m, t, QStringLiteral("UNIAO ABC"), QStringLiteral("ABC"), CNPJ_A), 0);
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
        auto *s = t.pesquisa;
        // Another street's code, typed and not confirmed.
        s->MSKCEP_PESQUISA->setMaskText(QStringLiteral("20040-002"));
        dlg->limpar();
        t.BTPESQUISAR_Click();
        EXPECT_EQ(dlg->textos(), QStringList());
        EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
        // Confirmed with Enter, it compares: no row lies there.
        s->MSKCEP_PESQUISA->setFocus();
        QTest::keyClick(s->MSKCEP_PESQUISA, Qt::Key_Return);
        EXPECT_EQ(s->LBLCODPESQUISA, "9002");
        t.BTPESQUISAR_Click();
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        m.fechar();
    }
}

// The estate agent's list mode offers the contact button under the
// maintenance operation only; the trade union's search modes never do.
TEST_P(RegrasProprias, BotaoContatoNaListaDaManutencao) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        const PerfilCadastro &p = t.perfil();
        escolherOperacao(t, texto(m, p.operacoes.reparar));
        EXPECT_EQ(t.listas->BTCONTATO->isHidden(), !m.pessoaOuEmpresa);
        t.BTCancel->click();
        escolherOperacao(t, texto(m, p.operacoes.consultar));
        EXPECT_TRUE(t.listas->BTCONTATO->isHidden());
        m.fechar();
    }
}

// The record's key shows under its caption "CODIGO ", with its blank.
TEST_P(RegrasProprias, LegendaDoCodigo) {
    for (const Membro &m : membros()) {
        SCOPED_TRACE(m.nome);
        TelaJuridica &t = m.abrir();
        QStringList legendas;
        for (QLabel *l : t.FRACLIENTE->findChildren<QLabel *>()) legendas << l->text();
        EXPECT_TRUE(legendas.contains(QStringLiteral("CODIGO "))) << legendas.join(u'|').toStdString();
        m.fechar();
    }
}

KORV_NOS_DOIS_MOTORES(RegrasProprias);

}  // namespace
