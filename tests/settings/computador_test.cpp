// The computer register: include, display, alteration, block, release,
// removal, the list and its search, and what the login makes of them.
#include "configuracoes_fixture.h"
#include "core/alteracao.h"
#include "core/impressao.h"
#include "core/transacao_repetida.h"
#include "platform/flexgrid.h"
#include "platform/tabstrip.h"
#include "session/senha_cadastro.h"
#include "settings/computador_tela.h"
#include "support/impasse.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace korv;
using korv::teste::ConfiguracoesTeste;

namespace {

const QString INCLUIR = u"IRS95-CADASTRAR COMPUTADOR"_s;
const QString ALTERAR = u"ERS95-MANUTENÇÃO COMPUTADOR"_s;
const QString CONSULTAR = u"CRS95-CONSULTAR COMPUTADOR"_s;
const QString BLOQUEAR = u"ERS95-BLOQUEAR COMPUTADOR"_s;
const QString LIBERAR = u"ERS95-LIBERAR COMPUTADOR"_s;

class CadastroComputador : public ConfiguracoesTeste {
protected:
    void SetUp() override {
        ConfiguracoesTeste::SetUp();
        if (IsSkipped()) return;
        sql("INSERT INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (11, 'COMPRAS', 'E')");
        sql("INSERT INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (12, 'VENDAS', 'E')");
        sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
            "VALUES (7, 'BALCAO', 12, 'E')");
        sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
            "VALUES (8, 'COTACAO', 11, 'E')");
    }
    SIS_FRMCADASTRO_COMPUTADOR &abrir() {
        EXPECT_TRUE(abrirTela("SIS_FRMCADASTRO_COMPUTADOR"));
        SIS_FRMCADASTRO_COMPUTADOR &t = tela<SIS_FRMCADASTRO_COMPUTADOR>();
        t.show();
        return t;
    }
    void escolher(SIS_FRMCADASTRO_COMPUTADOR &t, const QString &sel) {
        ASSERT_TRUE(escolherItem(t.CMBSEL, sel)) << sel.toStdString();
        t.CMBSEL_Click();
    }
    void tipo(SIS_FRMCADASTRO_COMPUTADOR &t, const QString &texto) {
        ASSERT_TRUE(escolherItem(t.CMBTIPOUSOPC, texto)) << texto.toStdString();
        t.CMBTIPOUSOPC_Click();
    }
    // A new computer's include begun on an emptied register, its two
    // descriptions typed.
    SIS_FRMCADASTRO_COMPUTADOR &comecarInclusao() {
        sql("DELETE FROM KORVANDE_COMPUTADOR");
        SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
        escolher(t, INCLUIR);
        t.TXTDESCRICAO_LOCAL->setText("SALA 1");
        t.TXTDESCRICAO_TECNICA->setText("I5");
        return t;
    }
    // Saves, expects no message, and gives the newest computer's code.
    qint64 salvarSemMensagem(SIS_FRMCADASTRO_COMPUTADOR &t) {
        dlg->limpar();
        t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
        return valor("SELECT MAX(cCUDRU) FROM KORVANDE_COMPUTADOR").toLongLong();
    }
    // The computer's rows of the table whose column holds the value (null:
    // the column empty).
    qint64 comValor(const char *tabela, const char *coluna, qint64 pc, const QVariant &esperado) {
        const QString t = QLatin1String(tabela), c = QLatin1String(coluna);
        return esperado.isNull() ? contar(t, QStringLiteral("cCUDRU = ? AND %1 IS NULL").arg(c), {pc})
                                 : contar(t, QStringLiteral("cCUDRU = ? AND %1 = ?").arg(c), {pc, esperado});
    }
    // Searches the list of the chosen operation and opens the computer.
    bool abrirComputador(SIS_FRMCADASTRO_COMPUTADOR &t, const QString &sel, const QString &busca, qint64 codigo) {
        escolher(t, sel);
        t.TXTPESQUISA->setText(busca);
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 0) == QString::number(codigo)) {
                t.GRIDDADOS->setRow(r);
                t.GRIDDADOS_Click();
                return true;
            }
        return false;
    }
    // Registers this workstation through the screen with the given use kind.
    qint64 incluir(SIS_FRMCADASTRO_COMPUTADOR &t, const QString &local = "SALA 1") {
        escolher(t, INCLUIR);
        t.TXTDESCRICAO_LOCAL->setText(local);
        t.TXTDESCRICAO_TECNICA->setText("I5 8GB");
        dlg->limpar();
        t.BtSalvar_Click();
        return valor("SELECT MAX(cCUDRU) FROM KORVANDE_COMPUTADOR").toLongLong();
    }
};

TEST_P(CadastroComputador, IncluiEstaEstacaoComModulosUsuarioImpressorasELoginConfere) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.BTAJUDA->isVisible());
    EXPECT_TRUE(t.GRIDDADOS->isVisible());
    escolher(t, INCLUIR);
    // The include: this workstation, free use, everything allowed but finance.
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCOMPUTADOR->text(), "PC-TESTE");
    EXPECT_EQ(t.CMBTIPOUSOPC->currentText(), "4-LIVRE");
    EXPECT_FALSE(t.FRALIVRE->isHidden());
    // It opens with the permissions page in front.
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_TRUE(t.BtSalvar->isVisible() && t.BTCANCELAR->isVisible() && t.BTSAIR->isVisible());
    EXPECT_FALSE(t.BtExcluir->isVisible() || t.BTALTERAR->isVisible());
    EXPECT_FALSE(t.FRAFIN_ACESSO->isVisible());
    EXPECT_EQ(t.CMBIMPR_RELATORIO->count(), 2);

    // Validation: the location first, then the technical description; a
    // refused box comes to the front with its page, whichever page was shown.
    t.TABGERAL->setTab(2);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR DESCRIÇÃO DO LOCAL DO COMPUTADOR !"_s});
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.focusWidget(), t.TXTDESCRICAO_LOCAL);
    EXPECT_TRUE(t.TXTDESCRICAO_LOCAL->isVisible());
    t.TXTDESCRICAO_LOCAL->setText(QString(300, 'L'));
    t.TABGERAL->setTab(3);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"FAVOR INFORMAR A DESCRIÇÃO TECNICA DO COMPUTADOR !"_s});
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.focusWidget(), t.TXTDESCRICAO_TECNICA);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR"), 0);

    t.TXTDESCRICAO_TECNICA->setText("I7 16GB SSD");
    tipo(t, "1-USUARIO");
    EXPECT_FALSE(t.FRAUSUARIO->isHidden());
    ASSERT_TRUE(escolherItem(t.CMBUSUARIO, "ANA"));
    t.CMBUSUARIO_Click();
    EXPECT_EQ(t.LBLCUS, QString::number(ana));
    for (QCheckBox *c : t.CHKCMS) c->setChecked(false);
    t.CHKCMS[1]->setChecked(true);
    t.CHKCMS[16]->setCheckState(Qt::PartiallyChecked);
    t.TABGERAL->setTab(2);
    t.CHKFIN->setChecked(true);
    EXPECT_TRUE(t.FRAFIN_ACESSO->isVisible());
    t.CHKFIN_OP->setChecked(true);
    t.CHKFISCAL->setChecked(false);
    ASSERT_TRUE(escolherItem(t.CMBIMPR_RELATORIO, "HP LASER"));
    ASSERT_TRUE(escolherItem(t.CMBIMPR_ETIQUETA, "ZEBRA ETQ"));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_TRUE(t.TXTDESCRICAO_LOCAL->text().isEmpty());

    const qint64 pc = valor("SELECT cCUDRU FROM KORVANDE_COMPUTADOR WHERE COMPUTADOR = 'PC-TESTE'").toLongLong();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND SPS = 862 AND SIT_REG = 'E' AND IDtCUDRU = 1 AND CUS = ? "
                                            "AND DESCRICAO_TECNICA = 'I7 16GB SSD'",
                     {pc, supervisor}),
              1);
    EXPECT_EQ(valor("SELECT DESCRICAO_LOCAL FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?", {pc}).toString().size(), 255);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO", "cCUDRU = ? AND CMS01 = 'N' AND CMS02 = 'S' AND CMS17 = 'N' AND "
                                                   "CMS18 = 'N' AND SIT_REG = 'E'",
                     {pc}),
              1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO", "cCUDRU = ? AND INCLUIR = 'S' AND FIN = 'S' AND FIN_OP = 'S' AND "
                                                      "FIN_CST = 'N' AND FIN_AT = 'N' AND FISCAL = 'N'",
                     {pc}),
              1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "cCUDRU = ? AND CUS = ? AND SPS = 862 AND SIT_REG = 'E'",
                     {pc, ana}),
              1);
    EXPECT_EQ(contar("korvande_computador_printer", "cCUDRU = ? AND DEVICE_RELATORIO = 'HP LASER' AND "
                                                    "DEVICE_ETIQUETA = 'ZEBRA ETQ' AND DEVICE_CUPOM IS NULL",
                     {pc}),
              1);
    // The printing helpers take the printer chosen for each kind of output.
    EXPECT_EQ(BUSCAR_IMPRESSORA("RELATORIO", qint16(pc)), "HP LASER");
    EXPECT_EQ(BUSCAR_IMPRESSORA("CUPOM", qint16(pc)), "INDISPONIVEL");

    // The same workstation cannot be included twice.
    escolher(t, INCLUIR);
    t.TXTDESCRICAO_LOCAL->setText("OUTRA");
    t.TXTDESCRICAO_TECNICA->setText("OUTRA");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE COMPUTADOR JA ESTA CADASTRO ,DESEJANDO FAZER ALTERAÇOES UTILIZE O "
                                         u"PROCESSO DE MANUTENÇÃO"_s});
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR"), 1);
    t.BtSair_Click();

    // The login with the computer check on: this computer lets Ana in and
    // nobody else; another computer is refused.
    seguranca("S", "N", 0);
    usuario("bia", "abc123", "BIA");
    EXPECT_TRUE(entrar("ana", "abc123"));
    EXPECT_FALSE(entrar("bia", "abc123"));
    EXPECT_TRUE(dlg->textos().value(0).contains("-USUARIO-"));
    setNomeComputador("PC-OUTRO");
    EXPECT_FALSE(entrar("ana", "abc123"));
    EXPECT_TRUE(dlg->textos().value(0).startsWith(u"Este Computador Não Foi Localizado"_s));
}

TEST_P(CadastroComputador, AlteracaoMostraOGuardadoETrocaParaSetor) {
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    escolher(t, INCLUIR);
    t.TXTDESCRICAO_LOCAL->setText("SALA 2");
    t.TXTDESCRICAO_TECNICA->setText("I3");
    tipo(t, "2-DEPARTAMENTO");
    EXPECT_FALSE(t.FRADEPTO_SETOR->isHidden());
    EXPECT_TRUE(t.CMBSETOR->isHidden());
    ASSERT_TRUE(escolherItem(t.CMBDEPTO, "COMPRAS"));
    t.CMBDEPTO_Click();
    EXPECT_TRUE(t.CMBSETOR->isHidden()) << "no sector list for a department computer";
    EXPECT_EQ(t.LBLDOE, "11");
    t.CHKFIN->setChecked(true);
    t.CHKFIN_CST->setChecked(true);
    t.CHKCMS[17]->setChecked(false);
    t.BtSalvar_Click();
    const qint64 pc = valor("SELECT MAX(cCUDRU) FROM KORVANDE_COMPUTADOR").toLongLong();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", "cCUDRU = ? AND DOE = 11 AND CUS = ?", {pc, supervisor}), 1);

    // The display of the alter operation: every stored value in its place.
    t.CHKCMS[17]->setChecked(true);
    t.CHKFIN->setChecked(false);
    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC", pc));
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTDESCRICAO_LOCAL->text(), "SALA 2");
    EXPECT_EQ(t.CMBDEPTO->currentText(), "COMPRAS");
    EXPECT_EQ(t.LBLIDtCUDRU, "2");
    EXPECT_FALSE(t.CHKCMS[17]->isChecked());
    EXPECT_TRUE(t.CHKFIN->isChecked());
    EXPECT_TRUE(t.CHKFIN_CST->isChecked()) << "the sub-boxes are shown after the financial box";
    EXPECT_FALSE(t.FRAPC_COMPUTADOR->isEnabled());
    EXPECT_TRUE(t.BTALTERAR->isVisible() && t.BtExcluir->isVisible());
    EXPECT_FALSE(t.BtSalvar->isVisible());

    t.BtAlterar_Click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_TRUE(t.FRAPC_COMPUTADOR->isEnabled() && t.BtSalvar->isVisible());
    tipo(t, "3-SETOR");
    ASSERT_TRUE(escolherItem(t.CMBDEPTO, "VENDAS"));
    t.CMBDEPTO_Click();
    EXPECT_FALSE(t.CMBSETOR->isHidden());
    EXPECT_EQ(t.CMBSETOR->count(), 1) << "only the sectors of the chosen department";
    ASSERT_TRUE(escolherItem(t.CMBSETOR, "BALCAO"));
    t.CMBSETOR_Click();
    t.TXTDESCRICAO_LOCAL->setText("SALA 3");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND IDtCUDRU = 3 AND DESCRICAO_LOCAL = 'SALA 3' AND SPS = 862",
                     {pc}),
              1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", "cCUDRU = ? AND SETOR = 7", {pc}), 1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", "cCUDRU = ? AND DOE = 11", {pc}), 1)
        << "the former kind's row stays";
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO", "cCUDRU = ? AND CMS18 = 'N'", {pc}), 1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO"), 1);

    // Kind 3 shows the sector's department and the sector.
    ASSERT_TRUE(abrirComputador(t, CONSULTAR, "PC", pc));
    EXPECT_EQ(t.CMBDEPTO->currentText(), "VENDAS");
    EXPECT_EQ(t.CMBSETOR->currentText(), "BALCAO");
    EXPECT_EQ(t.LBLDOE, "12");
    EXPECT_FALSE(t.CMBSETOR->isHidden());
    EXPECT_FALSE(t.BTALTERAR->isVisible() || t.BTBLOQUEAR->isVisible());

    // An include keeps the finance frame hidden until the box is clicked,
    // even with the box left ticked by the view.
    ASSERT_TRUE(t.CHKFIN->isChecked());
    t.BTCANCELAR_Click();
    escolher(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_TRUE(t.CHKFIN->isChecked());
    EXPECT_TRUE(t.FRAFIN_ACESSO->isHidden());
}

// Another station saves the computer while this one alters it: its changes
// to other columns stand beside this one's; the same column refuses this
// save whole, with its message, and the computer is shown as it now stands.
TEST_P(CadastroComputador, AlteracaoDeOutraEstacao) {
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    const qint64 pc = incluir(t, "SALA 1");
    ASSERT_GT(pc, 0);
    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC", pc));
    t.BtAlterar_Click();
    sql("UPDATE KORVANDE_COMPUTADOR SET DESCRICAO_TECNICA = 'I7 32GB' WHERE cCUDRU = ?", {pc});
    sql("UPDATE KORVANDE_COMPUTADOR_MODULO SET CMS03 = 'N' WHERE cCUDRU = ?", {pc});
    t.TXTDESCRICAO_LOCAL->setText("SALA 9");
    t.CHKCMS[4]->setChecked(false);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND DESCRICAO_LOCAL = 'SALA 9' AND DESCRICAO_TECNICA = 'I7 32GB'",
                     {pc}),
              1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO", "cCUDRU = ? AND CMS03 = 'N' AND CMS05 = 'N'", {pc}), 1);

    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC", pc));
    t.BtAlterar_Click();
    sql("UPDATE KORVANDE_COMPUTADOR SET DESCRICAO_LOCAL = 'SALA DA OUTRA' WHERE cCUDRU = ?", {pc});
    t.TXTDESCRICAO_LOCAL->setText("SALA DESTA");
    t.CHKCMS[5]->setChecked(false);
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND DESCRICAO_LOCAL = 'SALA DA OUTRA'", {pc}), 1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO", "cCUDRU = ? AND CMS06 = 'S'", {pc}), 1);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_EQ(t.TXTDESCRICAO_LOCAL->text(), "SALA DA OUTRA");
    EXPECT_TRUE(t.CHKCMS[5]->isChecked());

    // Both stations give the free computer to a user: the other station's
    // row, added since this one showed the computer with nobody, stands.
    const qint32 ana = usuario("ana", "abc123", "ANA");
    const qint32 bia = usuario("bia", "abc123", "BIA");
    t.BTCANCELAR_Click();
    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC", pc));
    t.BtAlterar_Click();
    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = 1 WHERE cCUDRU = ?", {pc});
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO (cCUDRU, CUS, SPS, SIT_REG) VALUES (?, ?, 862, 'E')",
        {pc, ana});
    tipo(t, "1-USUARIO");
    ASSERT_TRUE(escolherItem(t.CMBUSUARIO, "BIA"));
    t.CMBUSUARIO_Click();
    ASSERT_EQ(t.LBLCUS, QString::number(bia));
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{MENSAGEM_REGISTRO_ALTERADO});
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "cCUDRU = ? AND CUS = ?", {pc, ana}), 1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "cCUDRU = ?", {pc}), 1);
    EXPECT_EQ(t.CMBUSUARIO->currentText(), "ANA");

    // The other station removes the computer meanwhile: an alteration (of
    // its own row or only of a child row) and a block are refused with the
    // message, and nothing is written to the removed computer's rows.
    for (const char *caso : {"LOCAL", "MODULO", "BLOQUEIO"}) {
        sql("UPDATE KORVANDE_COMPUTADOR SET SIT_REG = 'X'");  // this workstation may be included again
        const qint64 outro = incluir(t, u"SALA %1"_s.arg(QLatin1String(caso)));
        const bool bloqueio = QLatin1String(caso) == QLatin1String("BLOQUEIO");
        ASSERT_TRUE(abrirComputador(t, bloqueio ? BLOQUEAR : ALTERAR, "PC", outro)) << caso;
        if (!bloqueio) t.BtAlterar_Click();
        sql("UPDATE KORVANDE_COMPUTADOR SET SIT_REG = 'X' WHERE cCUDRU = ?", {outro});
        if (QLatin1String(caso) == QLatin1String("LOCAL")) t.TXTDESCRICAO_LOCAL->setText("SALA REMOVIDA");
        t.CHKCMS[7]->setChecked(false);
        dlg->limpar();
        dlg->responder(Resposta::Sim);
        if (bloqueio)
            t.BTBLOQUEAR_Click();
        else
            t.BtSalvar_Click();
        EXPECT_TRUE(dlg->textos().endsWith(MENSAGEM_REGISTRO_ALTERADO))
            << caso << ": " << dlg->textos().join('\n').toStdString();
        EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND DESCRICAO_LOCAL = ? AND SPS = 862",
                         {outro, u"SALA %1"_s.arg(QLatin1String(caso))}),
                  1)
            << caso;
        EXPECT_EQ(contar("KORVANDE_COMPUTADOR_MODULO", "cCUDRU = ? AND CMS08 = 'S'", {outro}), 1) << caso;
        t.BTCANCELAR_Click();
        t.CHKCMS[7]->setChecked(true);
    }
}

TEST_P(CadastroComputador, BloqueioLiberacaoERemocao) {
    usuario("ana", "abc123", "ANA");
    seguranca("S", "N", 0);
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    const qint64 pc = incluir(t);
    ASSERT_GT(pc, 0);

    // Block: No changes nothing; Yes blocks and the screen starts again.
    ASSERT_TRUE(abrirComputador(t, BLOQUEAR, "TESTE", pc));
    EXPECT_TRUE(t.BTBLOQUEAR->isVisible());
    dlg->responder(Resposta::Nao);
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?", {pc}).toInt(), 862);
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    dlg->limpar();
    t.BTBLOQUEAR_Click();
    EXPECT_EQ(dlg->registros.value(0).mensagem.texto, "Deseja Realmente BLOQUEAR ESTE COMPUTADOR  ?");
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?", {pc}).toInt(), 863);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");

    // A blocked computer: listed for the release only, refused at login,
    // and named as blocked when included again.
    escolher(t, CONSULTAR);
    t.TXTPESQUISA->setText("TESTE");
    dlg->limpar();
    QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    escolher(t, INCLUIR);
    t.TXTDESCRICAO_LOCAL->setText("X");
    t.TXTDESCRICAO_TECNICA->setText("X");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_EQ(dlg->textos(), QStringList{u"ESTE COMPUTADOR JA ESTA CADASTRO ,ENCONTRA SE BLOQUEADO ,DESEJANDO UTILIZAR O "
                                         u"MESMO ,LIBERE O ACESSO"_s});
    ASSERT_TRUE(abrirComputador(t, LIBERAR, "TESTE", pc));
    EXPECT_TRUE(t.BTLIBERAR->isVisible());
    t.BtSair_Click();
    EXPECT_FALSE(entrar("ana", "abc123"));

    SIS_FRMCADASTRO_COMPUTADOR &u = abrir();
    ASSERT_TRUE(abrirComputador(u, LIBERAR, "TESTE", pc));
    u.BTLIBERAR_Click();
    EXPECT_EQ(valor("SELECT SPS FROM KORVANDE_COMPUTADOR WHERE cCUDRU = ?", {pc}).toInt(), 862);

    // Removal: the screen keeps showing it; the list no longer has it; the
    // workstation is included again under a new code, which the login finds.
    ASSERT_TRUE(abrirComputador(u, ALTERAR, "TESTE", pc));
    dlg->responder(Resposta::Nao);
    u.BtExcluir_Click();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "SIT_REG = 'E'"), 1);
    u.BtExcluir_Click();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND SIT_REG = 'X'", {pc}), 1);
    EXPECT_EQ(u.LBLPROCESSO, "SEL");
    EXPECT_EQ(u.LBLCOMPUTADOR->text(), "PC-TESTE");
    EXPECT_EQ(contar("korvande_computador_printer", "cCUDRU = ?", {pc}), 1);
    const qint64 novo = incluir(u, "SALA NOVA");
    EXPECT_GT(novo, pc);
    EXPECT_EQ(contar("korvande_computador_printer"), 2);
    u.BtSair_Click();
    EXPECT_TRUE(entrar("ana", "abc123"));
}

TEST_P(CadastroComputador, PesquisaPorNomeModoEOrdem) {
    for (const char *nome : {"CAIXA-01", "ESTOQUE-CAIXA", "GERENCIA"}) {
        sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, IDtCUDRU, SPS, SIT_REG) VALUES (?, 4, 862, 'E')", {nome});
    }
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, SPS, SIT_REG) VALUES ('CAIXA-VELHO', 862, 'X')");
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    escolher(t, CONSULTAR);
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(t.CMBORDENAR->currentText(), "NOME");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1) << "headers until the first search";
    // A click on the headers opens nothing.
    t.GRIDDADOS->setRow(0);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");

    auto buscar = [&](QRadioButton *modo, const QString &texto) {
        modo->setChecked(true);
        t.TXTPESQUISA->setText(texto);
        dlg->limpar();
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        QStringList nomes;
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) nomes << t.GRIDDADOS->TextMatrix(r, 1);
        return nomes;
    };
    EXPECT_EQ(buscar(t.OPTQQPARTE, "CAIXA"), (QStringList{"CAIXA-01", "ESTOQUE-CAIXA"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "4-LIVRE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "COMPUTADOR EM USO");
    EXPECT_EQ(buscar(t.OPTCOMECA, "CAIXA"), QStringList{"CAIXA-01"});
    EXPECT_EQ(buscar(t.OPTFIM, "CAIXA"), QStringList{"ESTOQUE-CAIXA"});
    EXPECT_EQ(buscar(t.OPTCOMECA, "XYZ"), QStringList{});
    EXPECT_EQ(dlg->textos(), QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
    t.CMBORDENAR->setCurrentText("CODIGO");
    EXPECT_EQ(buscar(t.OPTQQPARTE, "E"), (QStringList{"ESTOQUE-CAIXA", "GERENCIA"}));

    // Typed as it is, the comma refused; Enter searches, or every change
    // after a click on "COMPUTADOR".
    t.TXTPESQUISA->clear();
    QTest::keyClicks(t.TXTPESQUISA, "ge,r");
    EXPECT_EQ(t.TXTPESQUISA->text(), "ger");
    t.CMBORDENAR->setCurrentText("NOME");
    t.LBLMNOMECLIENTE_Click();
    EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    QTest::keyClicks(t.TXTPESQUISA, "E");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
    t.LBLMNOMECLIENTE_Click();
    EXPECT_EQ(t.FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
}

TEST_P(CadastroComputador, SoSupervisorAbreEGrava) {
    const qint32 comum = usuario("comum", "abc123", "COMUM", 1);
    USUARIO_ATUAL = comum;
    dlg->limpar();
    EXPECT_TRUE(abrirTela("SIS_FRMCADASTRO_COMPUTADOR"));
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    EXPECT_FALSE(Global<SIS_FRMCADASTRO_COMPUTADOR>::existe());

    // The password register's menu item opens it.
    USUARIO_ATUAL = supervisor;
    QAction *cadpc = tela<SIS_FRMCADASTRO_SENHA>().findChild<QAction *>("MNU_CADPC");
    ASSERT_NE(cadpc, nullptr);
    cadpc->trigger();
    EXPECT_TRUE(Global<SIS_FRMCADASTRO_COMPUTADOR>::existe());

    // A session that lost its level after opening writes nothing.
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    escolher(t, INCLUIR);
    t.TXTDESCRICAO_LOCAL->setText("SALA");
    t.TXTDESCRICAO_TECNICA->setText("I5");
    USUARIO_ATUAL = comum;
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().value(0).startsWith("ACESSO PERMITIDO SOMENTE AO SUPERVISOR"));
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR"), 0);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
}

// Typing into a pick list and pressing Enter neither adds the text to the
// list nor runs the list's handler, whether the text names an item or not.
TEST_P(CadastroComputador, EnterNasListasNaoEscolheNemAcrescenta) {
    usuario("ana", "abc123", "ANA");
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    escolher(t, INCLUIR);
    auto digitar = [&](QComboBox *c, const QString &texto) {
        const int itens = c->count();
        c->setFocus();
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), texto);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c->count(), itens) << texto.toStdString();
    };
    digitar(t.CMBORDENAR, "XYZ");
    for (const QString &texto : {u"XYZ"_s, u"1-USUARIO"_s}) {
        digitar(t.CMBTIPOUSOPC, texto);
        EXPECT_EQ(t.LBLIDtCUDRU, "4") << texto.toStdString();
    }
    tipo(t, "1-USUARIO");
    const QString cus = t.LBLCUS;
    for (const QString &texto : {u"XYZ"_s, u"ANA"_s}) {
        digitar(t.CMBUSUARIO, texto);
        EXPECT_EQ(t.LBLCUS, cus) << texto.toStdString();
    }
    tipo(t, "3-SETOR");
    const QString doe = t.LBLDOE;
    for (const QString &texto : {u"XYZ"_s, u"VENDAS"_s}) {
        digitar(t.CMBDEPTO, texto);
        EXPECT_EQ(t.LBLDOE, doe) << texto.toStdString();
        EXPECT_TRUE(t.CMBSETOR->isHidden()) << texto.toStdString();
    }
    t.TABGERAL->setTab(1);
    for (QComboBox *c : {t.CMBIMPR_DANFE, t.CMBIMPR_CUPOM, t.CMBIMPR_ETIQUETA, t.CMBIMPR_RELATORIO}) digitar(c, "XYZ");
}

// A computer whose module, permission and printer rows are missing shows
// their boxes cleared, and an alteration writes none of them; the financial
// box is shown before its three sub-boxes, which keep their stored values;
// a sector gone from its table leaves its code with empty names, and a
// computer with no use kind shows no use-kind frame.
TEST_P(CadastroComputador, DisplayOfMissingChildRowsAndUseKinds) {
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    const qint64 pc = incluir(t, "SALA 1");
    ASSERT_GT(pc, 0);
    for (const char *tabela : {"KORVANDE_COMPUTADOR_MODULO", "KORVANDE_COMPUTADOR_PERMISSAO", "korvande_computador_printer"})
        sql(QStringLiteral("DELETE FROM %1 WHERE cCUDRU = ?").arg(QLatin1String(tabela)), {pc});
    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC", pc));
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(t.CHKCMS[i]->isChecked()) << i;
    EXPECT_FALSE(t.CHKINCLUIR->isChecked() || t.CHKFIN->isChecked() || t.CHKFISCAL->isChecked());
    EXPECT_TRUE(t.CMBIMPR_DANFE->currentText().isEmpty());
    t.BtAlterar_Click();
    t.CHKCMS[2]->setChecked(true);
    t.CHKINCLUIR->setChecked(true);
    t.CMBIMPR_DANFE->setCurrentText("HP LASER");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    for (const char *tabela : {"KORVANDE_COMPUTADOR_MODULO", "KORVANDE_COMPUTADOR_PERMISSAO", "korvande_computador_printer"})
        EXPECT_EQ(contar(QLatin1String(tabela), "cCUDRU = ?", {pc}), 0) << tabela;

    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO (cCUDRU, INCLUIR, EDITAR, EXCLUIR, CONSULTAR, ESTORNAR, FIN, "
        "FIN_OP, FIN_CST, FIN_AT, FISCAL, SIT_REG) VALUES (?, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'N', 'S', 'S', 'E')",
        {pc});
    ASSERT_TRUE(abrirComputador(t, CONSULTAR, "PC", pc));
    EXPECT_TRUE(t.CHKFIN->isChecked() && t.CHKFIN_OP->isChecked() && t.CHKFIN_AT->isChecked());
    EXPECT_FALSE(t.CHKFIN_CST->isChecked());
    EXPECT_FALSE(t.FRAFIN_ACESSO->isHidden());

    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = 3 WHERE cCUDRU = ?", {pc});
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUDRU, SETOR, SIT_REG) VALUES (?, 99, 'E')", {pc});
    ASSERT_TRUE(abrirComputador(t, CONSULTAR, "PC", pc));
    EXPECT_EQ(t.LBLSETOR, "99");
    EXPECT_TRUE(t.CMBSETOR->currentText().isEmpty() && t.CMBDEPTO->currentText().isEmpty());
    EXPECT_FALSE(t.FRADEPTO_SETOR->isHidden());

    sql("UPDATE KORVANDE_COMPUTADOR SET IDtCUDRU = NULL WHERE cCUDRU = ?", {pc});
    ASSERT_TRUE(abrirComputador(t, CONSULTAR, "PC", pc));
    EXPECT_TRUE(t.CMBTIPOUSOPC->currentText().isEmpty() && t.LBLIDtCUDRU.isEmpty());
    EXPECT_TRUE(t.FRALIVRE->isHidden() && t.FRAUSUARIO->isHidden() && t.FRADEPTO_SETOR->isHidden());
}

// The permitted user, department or sector of a computer shown before is
// not carried into the next computer: a use kind saved with nobody picked
// stores nobody.
TEST_P(CadastroComputador, PermittedPartyOfAComputerShownBeforeIsNotSavedWithTheNext) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    struct Caso {
        int tipo;
        const char *texto, *tabela, *coluna;
    };
    for (const Caso &k : {Caso{1, "1-USUARIO", "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS"},
                          Caso{3, "3-SETOR", "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", "SETOR"}}) {
        SCOPED_TRACE(k.texto);
        sql("DELETE FROM KORVANDE_COMPUTADOR");
        sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, DESCRICAO_LOCAL, IDtCUDRU, DESCRICAO_TECNICA, SPS, SIT_REG) "
            "VALUES ('PC-OUTRO', 'SALA 5', ?, 'I3', 862, 'E')",
            {k.tipo});
        const qint64 outro = valor("SELECT MAX(cCUDRU) FROM KORVANDE_COMPUTADOR").toLongLong();
        sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO (cCUDRU, CUS, SPS, SIT_REG) VALUES (?, ?, 862, 'E')",
            {outro, ana});
        sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUDRU, SETOR, SIT_REG) VALUES (?, 7, 'E')", {outro});
        SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
        ASSERT_TRUE(abrirComputador(t, CONSULTAR, "PC-OUTRO", outro));
        ASSERT_TRUE(t.LBLCUS == QString::number(ana) || t.LBLSETOR == "7");
        // Straight from the shown computer to an include, and after a cancel.
        escolher(t, INCLUIR);
        t.TXTDESCRICAO_LOCAL->setText("SALA 1");
        t.TXTDESCRICAO_TECNICA->setText("I5");
        tipo(t, QString::fromLatin1(k.texto));
        const qint64 pc = salvarSemMensagem(t);
        ASSERT_NE(pc, outro);
        EXPECT_EQ(comValor(k.tabela, k.coluna, pc, QVariant()), 1);
        t.BtSair_Click();
    }
}

// What a save stores for the permitted user, department or sector is what
// the lists show: a sector is looked up among the sectors of the department
// chosen (two departments may each have one of the same name), and a list
// refilled by a new choice above it drops the code picked from it before.
TEST_P(CadastroComputador, PermittedPartyStoredIsTheOneTheListsShow) {
    usuario("ana", "abc123", "ANA");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
        "VALUES (9, 'BALCAO', 11, 'E')");
    struct Caso {
        const char *nome;
        QVector<QPair<char, const char *>> passos;  // T kind, U user, D department, S sector
        const char *tabela, *coluna;
        QVariant esperado;  // null: the column stored empty
    };
    const QVector<Caso> casos{
        {"sector of the department chosen", {{'T', "3-SETOR"}, {'D', "COMPRAS"}, {'S', "BALCAO"}},
         "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", "SETOR", 9},
        {"another department after a sector", {{'T', "3-SETOR"}, {'D', "VENDAS"}, {'S', "BALCAO"}, {'D', "COMPRAS"}},
         "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", "SETOR", QVariant()},
        {"department kind again after a department", {{'T', "2-DEPARTAMENTO"}, {'D', "VENDAS"}, {'T', "3-SETOR"}, {'T', "2-DEPARTAMENTO"}},
         "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", "DOE", QVariant()},
        {"user kind again after a user", {{'T', "1-USUARIO"}, {'U', "ANA"}, {'T', "2-DEPARTAMENTO"}, {'T', "1-USUARIO"}},
         "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", QVariant()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        SIS_FRMCADASTRO_COMPUTADOR &t = comecarInclusao();
        for (const auto &[o, texto] : k.passos) {
            const QString s = QString::fromLatin1(texto);
            if (o == 'T') {
                tipo(t, s);
            } else {
                QComboBox *c = o == 'U' ? t.CMBUSUARIO : o == 'D' ? t.CMBDEPTO : t.CMBSETOR;
                ASSERT_TRUE(escolherItem(c, s)) << texto;
                if (o == 'U') t.CMBUSUARIO_Click();
                else if (o == 'D') t.CMBDEPTO_Click();
                else t.CMBSETOR_Click();
            }
        }
        const qint64 pc = salvarSemMensagem(t);
        EXPECT_EQ(contar(QLatin1String(k.tabela), QStringLiteral("cCUDRU = ?"), {pc}), 1);
        EXPECT_EQ(comValor(k.tabela, k.coluna, pc, k.esperado), 1);
        t.BtSair_Click();
    }
}

// Two users, departments or sectors may share a name: each item picked in
// the list is stored with its own code; a name typed with no pick is looked
// up by name.
TEST_P(CadastroComputador, PermittedPartyPickedAmongNamesakesKeepsItsOwnCode) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    const qint32 ana2 = usuario("ana2", "abc123", "ANA");
    ASSERT_NE(ana, ana2);
    sql("INSERT INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (13, 'COMPRAS', 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
        "VALUES (9, 'COTACAO', 11, 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
        "VALUES (10, 'COTACAO', 13, 'E')");
    sql("INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) "
        "VALUES (14, 'COTACAO', 13, 'E')");
    // The n-th item of that text.
    auto pegar = [](QComboBox *c, const QString &texto, int qual) {
        for (int i = 0, achados = 0; i < c->count(); ++i)
            if (c->itemText(i) == texto && achados++ == qual) {
                c->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    struct Caso {
        const char *nome, *tipo, *tabela, *coluna;
        QSet<qint64> esperados;  // the codes the two items of the name give
    };
    const Caso casos[] = {
        {"users", "1-USUARIO", "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", {ana, ana2}},
        {"departments", "2-DEPARTAMENTO", "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO", "DOE", {11, 13}},
        {"sectors", "3-SETOR", "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO_SETOR", "SETOR", {8, 9, 10, 14}},
    };
    for (const Caso &k : casos) {
        QSet<qint64> guardados;
        // Items 0 and 1 of the name picked, then (users) the name typed.
        for (int qual = 0; qual < (k.tabela == casos[0].tabela ? 3 : 2); ++qual) {
            SCOPED_TRACE(std::string(k.nome) + " " + std::to_string(qual));
            SIS_FRMCADASTRO_COMPUTADOR &t = comecarInclusao();
            tipo(t, QString::fromLatin1(k.tipo));
            if (k.tabela == casos[0].tabela) {
                if (qual == 2)
                    t.CMBUSUARIO->setEditText("ANA");
                else
                    ASSERT_TRUE(pegar(t.CMBUSUARIO, "ANA", qual));
                t.CMBUSUARIO_Click();
            } else {
                ASSERT_TRUE(pegar(t.CMBDEPTO, "COMPRAS", k.tabela == casos[1].tabela ? qual : 0));
                t.CMBDEPTO_Click();
                if (k.tabela == casos[2].tabela) {
                    ASSERT_EQ(t.CMBSETOR->count(), 2);
                    ASSERT_TRUE(pegar(t.CMBSETOR, "COTACAO", qual));
                    t.CMBSETOR_Click();
                }
            }
            const qint64 pc = salvarSemMensagem(t);
            const qint64 guardado =
                valor(QStringLiteral("SELECT %1 FROM %2 WHERE cCUDRU = ?").arg(QLatin1String(k.coluna), QLatin1String(k.tabela)),
                      {pc})
                    .toLongLong();
            if (qual == 2) {
                // Typed: a user of that name, as the lookup by name gives.
                EXPECT_TRUE(guardado == ana || guardado == ana2) << guardado;
            } else {
                EXPECT_TRUE(k.esperados.contains(guardado)) << guardado;
                guardados.insert(guardado);
            }
            t.BtSair_Click();
        }
        EXPECT_EQ(guardados.size(), 2) << k.nome;
    }
}

// The permitted party saved is the one whose name the list shows: a name
// typed over the one picked is looked up as a pick would be, an emptied list
// names nobody, and a party shown and left alone keeps its own code even
// when another bears the same name.
TEST_P(CadastroComputador, PermittedPartyFollowsTheNameTheListShows) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    const qint32 bia = usuario("bia", "abc123", "BIA");
    struct Caso {
        const char *nome, *tipo, *pega, *digita, *tabela, *coluna;
        QVariant esperado;  // null: stored empty
    };
    const Caso casos[] = {
        {"user typed over the pick", "1-USUARIO", "ANA", "BIA", "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", bia},
        {"user of no name", "1-USUARIO", "ANA", "XYZ", "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", 0},
        {"user list emptied", "1-USUARIO", "ANA", "", "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", QVariant()},
        {"user picked, untouched", "1-USUARIO", "ANA", nullptr, "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", ana},
        {"department typed over the pick", "2-DEPARTAMENTO", "COMPRAS", "VENDAS", "KORVANDE_COMPUTADOR_PERMISSAO_DEPTO",
         "DOE", 12},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        SIS_FRMCADASTRO_COMPUTADOR &t = comecarInclusao();
        tipo(t, QString::fromLatin1(k.tipo));
        const bool usuarioLista = QLatin1String(k.tipo) == QLatin1String("1-USUARIO");
        QComboBox *lista = usuarioLista ? t.CMBUSUARIO : t.CMBDEPTO;
        ASSERT_TRUE(escolherItem(lista, QString::fromLatin1(k.pega)));
        if (usuarioLista) t.CMBUSUARIO_Click();
        else t.CMBDEPTO_Click();
        if (k.digita) {
            lista->lineEdit()->clear();
            QTest::keyClicks(lista->lineEdit(), QString::fromLatin1(k.digita));
        }
        const qint64 pc = salvarSemMensagem(t);
        EXPECT_EQ(comValor(k.tabela, k.coluna, pc, k.esperado), 1);
        t.BtSair_Click();
    }

    // A computer given to the second of two users named alike, altered
    // without touching the list, stays with that user.
    const qint32 ana2 = usuario("ana2", "abc123", "ANA");
    sql("DELETE FROM KORVANDE_COMPUTADOR");
    sql("INSERT INTO KORVANDE_COMPUTADOR (COMPUTADOR, DESCRICAO_LOCAL, IDtCUDRU, DESCRICAO_TECNICA, SPS, SIT_REG) "
        "VALUES ('PC-OUTRO', 'SALA 5', 1, 'I3', 862, 'E')");
    const qint64 outro = valor("SELECT MAX(cCUDRU) FROM KORVANDE_COMPUTADOR").toLongLong();
    sql("INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO (cCUDRU, CUS, SPS, SIT_REG) VALUES (?, ?, 862, 'E')",
        {outro, ana2});
    SIS_FRMCADASTRO_COMPUTADOR &t = abrir();
    ASSERT_TRUE(abrirComputador(t, ALTERAR, "PC-OUTRO", outro));
    EXPECT_EQ(t.CMBUSUARIO->currentText(), "ANA");
    t.BtAlterar_Click();
    t.TXTDESCRICAO_LOCAL->setText("SALA 6");
    dlg->limpar();
    t.BtSalvar_Click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join('\n').toStdString();
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR", "cCUDRU = ? AND DESCRICAO_LOCAL = 'SALA 6'", {outro}), 1);
    EXPECT_EQ(contar("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "cCUDRU = ? AND CUS = ?", {outro, ana2}), 1);
    t.BtSair_Click();
}

KORV_NOS_DOIS_MOTORES(CadastroComputador);

// A deadlock at the last step of an include (the server undid this
// station's transaction to let another go on; made here at the computer's
// user, after the computer and its other rows): the whole include runs
// again at once, and stores one computer, each of its rows under the key of
// the run that stood, with no box.
class CadastroComputadorImpasse : public CadastroComputador {
protected:
    bool bancoProprio() const override { return true; }
};

TEST_P(CadastroComputadorImpasse, ImpasseNaInclusaoRodaDeNovoEGravaTudoUmaVez) {
    const qint32 ana = usuario("ana", "abc123", "ANA");
    SIS_FRMCADASTRO_COMPUTADOR &t = comecarInclusao();
    tipo(t, "1-USUARIO");
    ASSERT_TRUE(escolherItem(t.CMBUSUARIO, "ANA"));
    t.CMBUSUARIO_Click();
    ASSERT_TRUE(escolherItem(t.CMBIMPR_RELATORIO, "HP LASER"));
    const quint64 antes = transacoesRepetidas();
    {
        teste::ImpasseUmaVez impasse({u"INSERT INTO KORVANDE_COMPUTADOR_PERMISSAO_USUARIO"_s});
        salvarSemMensagem(t);
        EXPECT_EQ(impasse.feitos(), 1);
    }
    EXPECT_EQ(transacoesRepetidas() - antes, 1u);
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    ASSERT_EQ(contar("KORVANDE_COMPUTADOR"), 1);
    const qint64 pc = valor("SELECT cCUDRU FROM KORVANDE_COMPUTADOR").toLongLong();
    for (const char *tabela : {"KORVANDE_COMPUTADOR_MODULO", "KORVANDE_COMPUTADOR_PERMISSAO",
                               "KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "korvande_computador_printer"}) {
        EXPECT_EQ(contar(QLatin1String(tabela)), 1) << tabela;
        EXPECT_EQ(contar(QLatin1String(tabela), "cCUDRU = ?", {pc}), 1) << tabela;
    }
    EXPECT_EQ(comValor("KORVANDE_COMPUTADOR_PERMISSAO_USUARIO", "CUS", pc, ana), 1);
    EXPECT_EQ(comValor("korvande_computador_printer", "DEVICE_RELATORIO", pc, u"HP LASER"_s), 1);
}

KORV_NOS_DOIS_MOTORES(CadastroComputadorImpasse);

}  // namespace
