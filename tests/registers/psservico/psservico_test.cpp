// The service provider register driven offscreen: include as a company and
// as a person (participant row, entity type), the duplicate refusal of each
// class, the "INFORMAR" list mode with its searches, alteration, delete and
// the phone, channel and contact lists.
#include "registers/common/fixture_entidade.h"
#include "registers/common/contato_teste.h"
#include "registers/common/listas_teste.h"
#include "registers/common/regras_caixas_teste.h"
#include "registers/psservico/ligar.h"
#include "registers/psservico/psservico.h"
#include "address/receptor_cep.h"
#include "support/ordem_tab.h"

#include "ui/kit.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

const QString INCLUIR = u"IRS02-CADASTRAR PSSERVICO"_s;
const QString CONSULTAR = u"CRS02-CONSULTAR PSSERVICO"_s;
const QString MANUTENCAO = u"ERS02-MANUTENÇÃO PSSERVICO"_s;

class Prestador : public MembroTeste<SIS_FRMCADASTRO_PSSERVICO> {
protected:
    Prestador() : MembroTeste(ligarPsServico, "SIS_RS_PSSERVICO") {}
    // A new provider with every field the checks ask for, of the class given.
    void preencher(Tela &t, const QString &nome, const QString &classe, const QString &documento) {
        operacao(t, INCLUIR);
        if (classe != t.CMBCLASSE->currentText()) escolher(t.CMBCLASSE, classe);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(nome.left(12));
        t.TXTETIQUETA->setText(nome.left(6));
        if (classe == QLatin1String("PESSOA JURIDICA")) {
            t.MSKCNPJ->setMaskText(documento);
            // The indicator's pick empties the IE box: it comes first.
            escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
            t.TXTIE->setText(QStringLiteral("110042490114"));
        } else {
            t.MSKCPF->setMaskText(documento);
            t.TXTRG->setText(QStringLiteral("123456"));
        }
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOAO"));
        escolher(t.CMBATUACAO, QStringLiteral("INDUSTRIA"));
        escolher(t.CMBATIVIDADE, QStringLiteral("METALURGICA"));
        t.MSKNIVER->setMaskText(QStringLiteral("05/03/1980"));
    }
    qint64 participantes(qint64 crs) {
        return valor("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 26 AND CRS = ?", {crs}).toLongLong();
    }
};

TEST_P(Prestador, AberturaEInclusaoDeEmpresa) {
    TELA_PRONTA = QStringLiteral("SIM");
    auto &t = abrir();
    EXPECT_EQ(TELA_PRONTA, "NAO");
    EXPECT_EQ(t.windowTitle(), u"CADASTRO DE PRESTADOR DE SERVIÇO"_s);
    EXPECT_EQ(t.LBLFORMULARIO, u"CADASTRO PSSERVIÇO"_s);
    EXPECT_EQ(t.LBLCFS, "525");
    EXPECT_EQ(kit::legendaDe(t.TXTFANTASIA)->text(), "NOME FANTASIA - 40 caracteres");
    EXPECT_EQ(kit::legendaDe(t.TXTETIQUETA)->text(), "ETIQUETA 10 caracteres");
    EXPECT_EQ(t.TABINFO->tabText(0), "CONTATOS");
    EXPECT_EQ(t.TABINFO->tabText(1), "RELACIONAMENTOS");
    EXPECT_EQ(t.CMBSEL->count(), 3);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(u"CADASTRO DO PSSERVICO - SELECIONE OPÇÃO DESEJADA"_s));
    operacao(t, INCLUIR);
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.CMBCADASTRO->currentText(), "RAZAO");
    EXPECT_EQ(t.LBLIDtRS, "26");
    EXPECT_EQ(t.CMBCLASSE->count(), 3);
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    // A company's IE follows its indicator: no option pair beside the box.
    EXPECT_TRUE(t.OPTIE->isHidden());
    EXPECT_TRUE(t.OPTISENTO->isHidden());
    EXPECT_EQ(t.LBLDTULTIMOCONTATO->text(), "17/12/2026");
    EXPECT_FALSE(t.FRAMOSTRA->isVisible());
    preencher(t, QStringLiteral("SERVICOS GERAIS LTDA"), u"PESSOA JURIDICA"_s, CNPJ_A);
    CADASTRO_FORNECEDOR_ATUAL.clear();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CADASTRO_FORNECEDOR_ATUAL, "CADASTRO PSSERVICO");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferirLinha(crs, {{"IDtRS", 26}, {"IDcRS", 1}, {"CLASSE", "J"}, {"CNPJ", CNPJ_A}, {"IE", "110042490114"},
                        {"CPF", QVariant()}, {"RG", QVariant()}, {"indIEDest", 1}, {"IDcep", 9001}, {"NUMERO", "500"},
                        {"cATUA", 1}, {"cATCOM", 10}, {"TELEFONE", "3333-4444"}, {"FAX", "____-____"},
                        {"DT_NIVER", "1980-03-05"}, {"SPS", QVariant()}, {"SIT_REG", "E"}, {"CUS", 7},
                        {"CMZ", QVariant()}});
    EXPECT_EQ(coluna("DT_UCTO", crs).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(participantes(crs), 1);
    // The participant row holds the provider's entity type and key alone.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 26 AND CRS = ? AND SIT_REG = 'E' AND NOME "
                    "IS NULL AND CNPJ IS NULL AND CPF IS NULL AND IE IS NULL AND COD_MUN IS NULL AND `END` IS NULL AND "
                    "NUM IS NULL AND BAIRRO IS NULL AND UF IS NULL",
                    {crs})
                  .toInt(),
              1);
}

// Every register kind but "RAZAO" makes a company with the class locked, and
// no more: the branch kind starts no branch's include, opens no branch
// selector and shows no head-office frame. Saved, the row keeps the kind's
// code; only a head office (kind 3) takes its own key as head office.
TEST_P(Prestador, FilialEhUmaEmpresaComoAsOutrasEspecies) {
    auto &t = abrir();
    preencher(t, QStringLiteral("FILIAL SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_A);
    dlg->limpar();
    escolher(t.CMBCADASTRO, QStringLiteral("FILIAL"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLIDcRS, "4");
    EXPECT_EQ(t.LBLIDtRS, "26");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_FALSE(t.CMBCLASSE->isEnabled());
    EXPECT_TRUE(t.FRAMATRIZ->isHidden());
    EXPECT_TRUE(t.TXTNOMECLIENTE->isEnabled());
    EXPECT_TRUE(dlg->registros.isEmpty()) << dlg->registros.first().tipo.toStdString();
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.TXTIE->setText(QStringLiteral("110042490114"));
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"IDcRS", 4}, {"IDtRS", 26}, {"CMZ", QVariant()}, {"NOME_FILIAL", QVariant()}});
    // A branch's name another program stored is neither shown nor written:
    // the name box shows the row's name and saves it.
    sql("UPDATE SIS_RS_PSSERVICO SET NOME_FILIAL = 'OUTRO NOME' WHERE CRS = ?", {crs});
    selecionar(t, MANUTENCAO, "FILIAL SERV");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "FILIAL SERVICOS");
    t.BTALTERAR->click();
    t.TXTNOMECLIENTE->setText(QStringLiteral("FILIAL SERVICOS GERAIS"));
    t.BtSalvar->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR") << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"RAZAO_SOCIAL", "FILIAL SERVICOS GERAIS"}, {"NOME_FILIAL", "OUTRO NOME"}});
    preencher(t, QStringLiteral("MATRIZ SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_B);
    escolher(t.CMBCADASTRO, QStringLiteral("MATRIZ"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.TXTIE->setText(QStringLiteral("110042490114"));
    const qint64 matriz = salvar(t);
    ASSERT_GT(matriz, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(matriz, {{"IDcRS", 3}, {"CMZ", matriz}});
}

// No screen calls this register back: a phone or channel saved in its
// sub-screen shows once the record is shown again, while the contact list
// is read again as the contact register closes, whatever was done there. The
// postal-code screen hands it no code either: the address is typed.
TEST_P(Prestador, ListasLidasNaExibicaoEContatosAoFecharORegistro) {
    auto &t = abrir();
    const auto pedido = pedidoCep(t.perfil().chamadorCep);
    EXPECT_TRUE(!pedido || !Receptores<ReceptorCep>::buscar(pedido->receptor));
    preencher(t, QStringLiteral("ALFA SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_A);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, MANUTENCAO, "ALFA");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    aoAbrir<SIS_SUBFRMCADASTRO_IDFONE>(*dlg, "SIS_SUBFRMCADASTRO_IDFONE", [&](SIS_SUBFRMCADASTRO_IDFONE &s) {
        s.BTINCLUIR_Click();
        escolherNaSubtela(s.CMBTIPO, QStringLiteral("COMERCIAL"));
        s.CMBTIPO_Click();
        escolherNaSubtela(s.CMBOPERADORA, QStringLiteral("VIVO"));
        s.CMBOPERADORA_Click();
        s.MSKFONE->setMaskText(QStringLiteral("3333.4444"));
        s.BtSalvar_Click();
    });
    t.listas->BTTELEFONE->click();
    descarregarPendentes();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIS_RS_IDFONE WHERE IDtRS = 26 AND CRS = ?", {crs}).toInt(), 1);
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 1);
    // The contact register saves a contact and closes; one another station
    // attached meanwhile is listed too.
    contatoPelaTela(*dlg, QString::number(crs), QStringLiteral("26"), QString(), QStringLiteral("BRUNO"),
                    [&](SIS_FRMCADASTRO_CONTATO &) {
                        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('CARLA', ?, 26, 'E')",
                            {crs});
                    });
    t.listas->BTCONTATO->click();
    descarregarPendentes();
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 3);
    EXPECT_EQ(QSet<QString>({t.listas->GRIDCONTATO->TextMatrix(1, 1), t.listas->GRIDCONTATO->TextMatrix(2, 1)}),
              QSet<QString>({u"BRUNO"_s, u"CARLA"_s}));
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, "ALFA");
    EXPECT_EQ(t.listas->GRIDFONE->Rows(), 2);
}

// Another field of activity lets go of the activity picked in the field
// before: the new field's list no longer shows it, and the save would store
// it with the new field, unseen. The record keeps no activity until one of
// the new field is picked.
TEST_P(Prestador, OutraAreaLargaAAtividadeAnterior) {
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'SERVICOS', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (20, 2, 'LIMPEZA', 'E')");
    auto &t = abrir();
    preencher(t, QStringLiteral("AREA TROCADA LTDA"), u"PESSOA JURIDICA"_s, CNPJ_A);
    escolher(t.CMBATUACAO, QStringLiteral("INDUSTRIA"));
    escolher(t.CMBATIVIDADE, QStringLiteral("METALURGICA"));
    ASSERT_EQ(t.LBLcATCOM, "10");
    escolher(t.CMBATUACAO, QStringLiteral("SERVICOS"));
    EXPECT_EQ(t.LBLcATUA, "2");
    EXPECT_EQ(t.LBLcATCOM, "");
    EXPECT_EQ(t.CMBATIVIDADE->currentText(), "");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"cATUA", 2}, {"cATCOM", {}}});
}

// Two fields of activity may each have an activity of one name: the one
// saved is that of the field chosen, not the first row of that name.
TEST_P(Prestador, AtividadeDeNomeRepetidoEhADaAreaEscolhida) {
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (11, 1, 'OUTROS', 'E')");
    sql("INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (2, 'SERVICOS', 'E')");
    sql("INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES (20, 2, 'OUTROS', 'E')");
    auto &t = abrir();
    preencher(t, QStringLiteral("SERVICOS OUTROS LTDA"), u"PESSOA JURIDICA"_s, CNPJ_A);
    escolher(t.CMBATUACAO, QStringLiteral("SERVICOS"));
    escolher(t.CMBATIVIDADE, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.LBLcATCOM, "20");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"cATUA", 2}, {"cATCOM", 20}});
    // Shown and altered, the activity picked again in its list stays the field's.
    selecionar(t, MANUTENCAO, "SERVICOS OUTROS");
    t.BTALTERAR->click();
    escolher(t.CMBATIVIDADE, QStringLiteral("OUTROS"));
    EXPECT_EQ(t.LBLcATCOM, "20");
}

// Typing starts in the first field once the include starts (a space on the
// button the locked operation combo would hand the focus to cancels it).
// Enter in the state registration stays there, the data page in front. A
// street's postal code found under the include leads on to the number;
// under the alteration it only puts the number first in the tab order.
TEST_P(Prestador, InclusaoComeçaNoPrimeiroCampoECepLevaAoNumeroSoNaInclusao) {
    auto &t = abrir();
    t.activateWindow();
    operacao(t, INCLUIR);
    ASSERT_EQ(t.focusWidget(), t.TXTNOMECLIENTE);
    QTest::keyClicks(t.focusWidget(), QStringLiteral("ALFA SERVICOS"));
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ALFA SERVICOS");
    t.TXTIE->setFocus();
    QTest::keyClick(t.TXTIE, Qt::Key_Return);
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.focusWidget(), t.TXTIE);
    t.TABGERAL->setTab(1);
    t.endPrincipal->MSKCEP->setFocus();
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_EQ(t.focusWidget(), t.endPrincipal->TXTNUMERO);

    preencher(t, QStringLiteral("ALFA SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_A);
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, MANUTENCAO, "ALFA");
    t.BTALTERAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    t.TABGERAL->setTab(1);
    t.endPrincipal->TXTNUMERO->clear();
    t.endPrincipal->MSKCEP->setFocus();
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    EXPECT_EQ(t.focusWidget(), t.endPrincipal->MSKCEP);
    EXPECT_TRUE(primeiroNaOrdemDaJanela(t.endPrincipal->TXTNUMERO));
}

// The window keeps the 800 by 600 it loads with in every mode, so "AJUDA"
// and "Sair" stay where they were: the button row holds only the buttons
// this screen has.
TEST_P(Prestador, JanelaDeOitocentosPorSeiscentosEmCadaModo) {
    auto &t = abrir();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.frameGeometry().size(), QSize(800, 600));
    const int ajuda = t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), sair = t.BTSAIR->mapTo(&t, QPoint(0, 0)).x();
    auto conferir = [&](const char *modo) {
        SCOPED_TRACE(modo);
        QCoreApplication::processEvents();
        EXPECT_EQ(t.frameGeometry().size(), QSize(800, 600));
        EXPECT_EQ(t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), ajuda);
        EXPECT_EQ(t.BTSAIR->mapTo(&t, QPoint(0, 0)).x(), sair);
    };
    preencher(t, QStringLiteral("LARGURA SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_A);
    conferir("incluir");
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    operacao(t, CONSULTAR);
    conferir("informar");
    escolher(t.pesquisa->CMBOPCAO, QStringLiteral("OUTROS"));
    conferir("outros");
    selecionar(t, MANUTENCAO, "LARGURA");
    conferir("sel");
    t.BTALTERAR->click();
    conferir("alterar");
}

TEST_P(Prestador, InclusaoDePessoa) {
    auto &t = abrir();
    preencher(t, QStringLiteral("MARIA ELETRICISTA"), u"PESSOA FISICA"_s, CPF_A);
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_EQ(t.TXTCONTATOPRINCIPAL->text(), "JOAO");
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"IDtRS", 26}, {"CLASSE", "F"}, {"CPF", CPF_A}, {"RG", "123456"}, {"CNPJ", QVariant()},
                        {"IE", QVariant()}, {"indIEDest", 2}});
    EXPECT_EQ(participantes(crs), 1);
}

// A foreign provider is stored in the company's document columns: its CNPJ
// box as it reads and its state registration; no CPF nor RG.
TEST_P(Prestador, InclusaoDeEstrangeiro) {
    auto &t = abrir();
    preencher(t, QStringLiteral("FOREIGN SERVICES"), u"PESSOA JURIDICA"_s, CNPJ_B);
    escolher(t.CMBCLASSE, u"ESTRANGEIRO"_s);
    ASSERT_FALSE(t.MSKCNPJ->isVisible());
    const QString cnpj = t.MSKCNPJ->Text(), ie = t.TXTIE->text();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"CLASSE", "E"}, {"CNPJ", cnpj}, {"IE", ie.isEmpty() ? QVariant() : QVariant(ie)},
                        {"CPF", QVariant()}, {"RG", QVariant()}});
}

// A second provider with a company's document already registered is
// refused by its CNPJ; the register keeps no person's document to compare,
// so a person with another provider's CPF is saved.
TEST_P(Prestador, DocumentoDuplicadoRecusadoSoParaEmpresa) {
    const struct {
        const char *classe;
        QString documento;
        bool recusado;
    } casos[] = {{"PESSOA JURIDICA", CNPJ_B, true}, {"PESSOA FISICA", CPF_B, false}};
    auto &t = abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        const QString classe = QString::fromUtf8(c.classe);
        preencher(t, QStringLiteral("PRIMEIRO ") + classe.left(6), classe, c.documento);
        const qint64 primeiro = salvar(t);
        ASSERT_GT(primeiro, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
        dlg->limpar();
        preencher(t, QStringLiteral("SEGUNDO ") + classe.left(6), classe, c.documento);
        if (!c.recusado) {
            EXPECT_GT(salvar(t), primeiro) << dlg->textos().join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_EQ(salvar(t), 0);
        EXPECT_EQ(FLAG_CONSISTE, "VER");
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        ASSERT_FALSE(dlg->textos().isEmpty());
        EXPECT_EQ(dlg->textos().last(), u"ESTE PRESTADOR DE SERVIÇO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O "
                                        "CADASTRO >> CRS "_s + QString::number(primeiro) + QStringLiteral("-PRIMEIRO ") +
                                            classe.left(6));
        t.BTCancel->click();
    }
}

TEST_P(Prestador, InformarPesquisaAlteracaoEExclusao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALFA MANUTENCAO"), u"PESSOA JURIDICA"_s, CNPJ_A);
    const qint64 a = salvar(t);
    preencher(t, QStringLiteral("BETA REFORMAS"), u"PESSOA FISICA"_s, CPF_A);
    const qint64 b = salvar(t);
    ASSERT_GT(b, a);
    // Saved with the phone box left blank, as the screen stores it.
    sql("UPDATE SIS_RS_PSSERVICO SET cATCOM = NULL, TELEFONE = '____-____' WHERE CRS = ?", {b});
    // Every operation but the include lists the records.
    operacao(t, CONSULTAR);
    EXPECT_EQ(t.LBLPROCESSO, "INFORMAR");
    EXPECT_EQ(t.pesquisa->CMBOPCAO->count(), 2);
    EXPECT_EQ(t.pesquisa->CMBOPCAO->currentText(), "DIRETO GRID");
    EXPECT_TRUE(t.BTSAIR->isVisible());
    EXPECT_TRUE(t.BTCancel->isVisible());
    criterioOutros(t, QStringLiteral("CODIGO"));
    // The supplier's 25 criteria, in their order; those of the delivery and
    // billing addresses a provider has not compare nothing.
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->count(), 25);
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->itemText(3), "CEP-END.ENTREGA");
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->itemText(4), "CEP-END.FATURA");
    EXPECT_EQ(t.pesquisa->CMBSELPESQUISA->itemText(24), "RG");
    const QString sa = QString::number(a), sb = QString::number(b);
    conferirPesquisas(t, {
        {"codigo", [&] { t.pesquisa->TXTOPCAO->setText(sb); t.BTPESQUISAR_Click(); }, {sb}},
        {"cnpj", [&] { criterioOutros(t, "CNPJ"); t.pesquisa->MSKCNPJ_PESQUISA->setMaskText(CNPJ_A); t.BTPESQUISAR_Click(); }, {sa}},
        {"cpf", [&] { criterioOutros(t, "CPF"); t.pesquisa->MSKCPF_PESQUISA->setMaskText(CPF_A); t.BTPESQUISAR_Click(); }, {sb}},
        {"atividade", [&] { criterioOutros(t, "ATIVIDADE"); escolher(t.pesquisa->CMBPESQUISA, "METALURGICA"); t.BTPESQUISAR_Click(); }, {sa}},
        {"cep da entrega sem condicao", [&] { criterioOutros(t, "CEP-END.ENTREGA"); t.pesquisa->MSKCEP_PESQUISA->setMaskText("01310-100");
                                               QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return); t.BTPESQUISAR_Click(); }, {sa, sb}},
        // The postal code's key found before is no activity: with none picked the list compares nothing.
        {"atividade sem escolha apos um cep", [&] { criterioOutros(t, "CEP"); t.pesquisa->MSKCEP_PESQUISA->setMaskText("01310-100");
                                                     QTest::keyClick(t.pesquisa->MSKCEP_PESQUISA, Qt::Key_Return);
                                                     escolher(t.pesquisa->CMBSELPESQUISA, "ATIVIDADE"); t.BTPESQUISAR_Click(); }, {sa, sb}},
        {"atuacao sem condicao", [&] { criterioOutros(t, u"ATUAÇÃO"_s); escolher(t.pesquisa->CMBPESQUISA, "INDUSTRIA"); t.BTPESQUISAR_Click(); }, {sa, sb}},
        {"direto", [&] { escolher(t.pesquisa->CMBOPCAO, "DIRETO GRID"); t.pesquisa->TXTPESQUISA->setText("REFORM");
                         QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); }, {sb}},
    });
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "PRESTADOR SERVICO");
    // The blank phone is listed as stored.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), u"____-____"_s);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "CIDADE ALFA");
    // Consulted: no alteration or delete.
    t.GRIDDADOS->setRow(1);
    t.GRIDDADOS_Click();
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_FALSE(t.BTALTERAR->isVisible());

    // The lists of a provider, refreshed when it is shown.
    sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (26, ?, 1, '11', '5555-0001', 'E')", {a});
    sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (26, ?, 'alfa@servicos.com', 'E')", {a});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('ANA', ?, 26, 'E')", {a});
    sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES ('OUTRO', ?, 4, 'E')", {a});
    // A status another program stored: the register keeps none, so a save empties it.
    sql("UPDATE SIS_RS_PSSERVICO SET SPS = 856 WHERE CRS = ?", {a});
    t.BTCancel->click();
    selecionar(t, MANUTENCAO, "ALFA");
    ASSERT_EQ(t.LBLCRS, QString::number(a));
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "ALFA MANUTENCAO");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    // The display ends in the class switch, whose caption stays.
    EXPECT_EQ(t.LBLMRGIE->text(), "I.E:");
    EXPECT_EQ(t.MSKCNPJ->Text(), CNPJ_A);
    EXPECT_EQ(t.CMBATIVIDADE->currentText(), "METALURGICA");
    EXPECT_EQ(t.MSKNIVER->Text(), "05/03/1980");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "CIDADE ALFA");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0001");
    ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
    // The channels list ends in a fifth column with no title and nothing in it.
    ASSERT_EQ(t.listas->GRIDCOM->Cols(), 5);
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(0, 4), "");
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 4), "");
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "ANA");

    // Alteration: the trade name whole, the entry stamps kept, still no status.
    ASSERT_TRUE(t.BTALTERAR->isVisible());
    t.BTALTERAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "ALTERAR");
    EXPECT_FALSE(t.BTSAIR->isVisible());
    t.TXTFANTASIA->setText(QStringLiteral("ALFA MANUTENCAO INDUSTRIAL"));
    t.BtSalvar->click();
    EXPECT_EQ(FLAG_CONSISTE, "") << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    conferirLinha(a, {{"FANTASIA", "ALFA MANUTENCAO INDUSTRIAL"}, {"CNPJ", CNPJ_A}, {"cATCOM", 10}, {"SPS", QVariant()},
                      {"CUS", 7}, {"IDtRS", 26}});
    EXPECT_EQ(participantes(a), 1);

    // Delete: declined, then confirmed; the lists stay.
    selecionar(t, MANUTENCAO, "ALFA");
    dlg->responder(Resposta::Nao);
    t.BtExcluir->click();
    EXPECT_EQ(t.LBLPROCESSO, "EXCLUIR");
    EXPECT_EQ(dlg->ultima()->texto, "DESEJA REALMENTE EXCLUIR ESTE PSSERVICO DO CADASTRO ?");
    EXPECT_EQ(coluna("SIT_REG", a).toString(), "E");
    dlg->responder(Resposta::Sim);
    t.BtExcluir->click();
    EXPECT_EQ(coluna("SIT_REG", a).toString(), "X");
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
    EXPECT_EQ(contar("SIS_RS_IDFONE"), 1);
}

// The installation's catalogue words the operations as it likes: the search
// narrows by the option texts it knows, while a record found under the
// maintenance's process number can be altered and deleted.
TEST_P(Prestador, ManutencaoPeloNumeroDoProcesso) {
    sql("UPDATE korvande_doc_pse_processo SET SEL = 'ERS02-MANUT. PRESTADOR' WHERE PSE = 953");
    auto &t = abrir();
    preencher(t, QStringLiteral("ALFA MANUTENCAO"), u"PESSOA JURIDICA"_s, CNPJ_A);
    ASSERT_GT(salvar(t), 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    selecionar(t, u"ERS02-MANUT. PRESTADOR"_s, "ALFA");
    EXPECT_EQ(t.LBLPSE, "953");
    EXPECT_EQ(t.LBLPROCESSO, "SEL");
    EXPECT_TRUE(t.BTALTERAR->isVisible());
    EXPECT_TRUE(t.BtExcluir->isVisible());
}

// Rows stored by another program, shown as they stand: a person without an
// indicator shows neither code nor text; a company with an empty CNPJ its
// blank mask and its "ISENTO"; a row without postal code the blank mask and
// no address; the place reference as stored; a second row of another class leaves nothing of the first.
TEST_P(Prestador, ExibicaoDeLinhasGravadasPorOutroPrograma) {
    sql("INSERT INTO SIS_RS_PSSERVICO (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, CPF, RG, TELEFONE, LOCAL_REFERENCIA, SIT_REG) "
        "VALUES (1, 26, 'PESSOA SEM INDICADOR', 'F', '', '99', '1111-2222', 'PORTAO 2', 'E')");
    const qint64 pessoa = valor("SELECT MAX(CRS) FROM SIS_RS_PSSERVICO").toLongLong();
    sql("INSERT INTO SIS_RS_PSSERVICO (IDcRS, IDtRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, indIEDest, SIT_REG) "
        "VALUES (1, 26, 'EMPRESA ISENTA', 'J', '', 'ISENTO', 9, 'E')");
    auto &t = abrir();
    selecionar(t, CONSULTAR, "PESSOA SEM");
    ASSERT_EQ(t.LBLCRS, QString::number(pessoa));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA FISICA");
    EXPECT_EQ(t.LBLCODIDIE, "");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "");
    EXPECT_EQ(t.MSKCPF->Text(), "___.___.___-__");
    EXPECT_EQ(t.TXTRG->text(), "99");
    EXPECT_EQ(t.MSKFAX->Text(), "____-____");
    EXPECT_EQ(t.MSKNIVER->Text(), "__/__/____");
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "_____-___");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "");
    EXPECT_EQ(t.endPrincipal->LBLCIDADE->text(), "");
    // The place reference is shown as the row holds it.
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "PORTAO 2");
    t.BTCancel->click();
    selecionar(t, CONSULTAR, "EMPRESA ISENTA");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.LBLCODIDIE, "9");
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), u"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"_s);
    EXPECT_EQ(t.MSKCNPJ->Text(), "__.___.___/____-__");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_EQ(t.TXTREFERENCIALOCALEND->text(), "");
    EXPECT_TRUE(t.OPTIE->isHidden());
    EXPECT_TRUE(t.OPTISENTO->isHidden());
    EXPECT_TRUE(t.MSKCNPJ->isVisible());
    EXPECT_FALSE(t.MSKCPF->isVisible());
    EXPECT_FALSE(t.TXTRG->isVisible());
    EXPECT_EQ(t.LBLMCPFCNPJ->text(), "CNPJ:");
}

// A right click on the screen's surface pops up its menu "CADASTRO" with
// its one item, the postal-code register.
TEST_P(Prestador, MenuDoCliqueDireitoSoComOCep) {
    auto &t = abrir();
    EXPECT_EQ(t.menu->objectName(), "MNU_FRMCADFOR");
    EXPECT_EQ(t.menu->title(), "CADASTRO");
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(itens, QStringList{u"MNU_FRMCADCEP=CADASTRO CEP"_s});
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(t.menu->isVisible());
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(t.menu->isVisible());
    t.menu->hide();
}

// The pop-up's postal-code item opens the postal-code register and writes
// no context of its own: the caller's name it finds is the one the
// postal-code button left, and the panel's ready flag stays as it was.
TEST_P(Prestador, CepDoMenuSemContextoProprio) {
    auto &t = abrir();
    QString chamador;
    int aberturas = 0;
    registrarTela(QStringLiteral("SIS_FRMCEP"), [&] {
        ++aberturas;
        chamador = CHAMADOR_CEP;
    });
    t.endPrincipal->BTCEP->click();
    EXPECT_EQ(chamador, "CADASTRO PSSERVICO");
    chamador.clear();
    TELA_PRONTA = QStringLiteral("SIM");
    ASSERT_EQ(t.menu->actions().size(), 1);
    t.menu->actions().first()->trigger();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(chamador, "CADASTRO PSSERVICO");
    EXPECT_EQ(TELA_PRONTA, "SIM");
    registrarTela(QStringLiteral("SIS_FRMCEP"), [] {});
}

// The IE indicator decides the IE box: every pick empties and opens it, the
// exempt one puts "ISENTO" in it and locks it; a person starts exempt, and
// a company saved under the exempt indicator stores "ISENTO".
TEST_P(Prestador, IndicadorDecideAInscricao) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ISENTA SERVICOS"), u"PESSOA JURIDICA"_s, CNPJ_A);
    const struct {
        const char *indicador, *codigo, *ie;
    } casos[] = {{"2-CONTRIBUINTE ISENTO DO ICMS", "2", "ISENTO"},
                 {"1-CONTRIBUINTE DO ICMS", "1", ""},
                 {"9-NÃO CONTRIBUINTE - PODE OU NAO TER IE", "9", ""},
                 {"2-CONTRIBUINTE ISENTO DO ICMS", "2", "ISENTO"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indicador);
        t.TXTIE->setText(QStringLiteral("110042490114"));
        escolher(t.CMBINDICADORIE, QString::fromUtf8(c.indicador));
        EXPECT_EQ(t.LBLCODIDIE, c.codigo);
        EXPECT_EQ(t.TXTIE->text(), c.ie);
        EXPECT_EQ(t.TXTIE->isEnabled(), !*c.ie);
    }
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    conferirLinha(crs, {{"IE", "ISENTO"}, {"indIEDest", 2}});
    operacao(t, INCLUIR);
    escolher(t.CMBCLASSE, u"PESSOA FISICA"_s);
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    // Back to a company: no indicator chosen, still exempt until one is.
    escolher(t.CMBCLASSE, u"PESSOA JURIDICA"_s);
    EXPECT_EQ(t.CMBINDICADORIE->currentText(), "");
    EXPECT_EQ(t.LBLCODIDIE, "2");
    EXPECT_EQ(t.TXTIE->text(), "ISENTO");
    EXPECT_FALSE(t.TXTIE->isEnabled());
}

// The RG and IE boxes have no key rule of their own and keep whatever is
// typed; the label refuses only the point. Leaving the IE box checks
// nothing (the save checks it).
TEST_P(Prestador, TeclasDosDocumentosEDaEtiqueta) {
    auto &t = abrir();
    operacao(t, INCLUIR);
    verificarRegrasCaixas(t, *dlg, RegrasCaixas{"1A,.2", "1A,.2", "1A,2", "1A,.2", false}, "psservico");
}

// The class is chosen from its list only: every key is dropped, Enter too,
// so the focus stays on the class.
TEST_P(Prestador, ClasseSemTeclas) {
    auto &t = abrir();
    t.activateWindow();
    operacao(t, INCLUIR);
    t.TABGERAL->setTab(0);
    t.CMBCLASSE->setFocus();
    ASSERT_EQ(t.focusWidget(), t.CMBCLASSE);
    for (const char *k : {"E", "P", " "}) QTest::keyClicks(t.CMBCLASSE, QString::fromLatin1(k));
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    QTest::keyClick(t.CMBCLASSE, Qt::Key_Return);
    EXPECT_EQ(t.focusWidget(), t.CMBCLASSE);
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
}

// A failing label lookup on leaving its box only stores its location code
// and name: no report, and the screen goes on; the trade name's, beside it,
// is reported and ends the program.
TEST_P(Prestador, FalhaDaEtiquetaAoSairSoFicaRegistrada) {
    if (motor() != Motor::SQLite) GTEST_SKIP() << "the connection is dropped by closing the database file";
    auto &t = abrir();
    operacao(t, INCLUIR);
    t.TXTETIQUETA->setText(QStringLiteral("ALFA"));
    t.TXTFANTASIA->setText(QStringLiteral("ALFA"));
    derrubarBancoPrincipal();
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    dlg->limpar();
    EXPECT_NO_THROW(sairDaCaixa(t.TXTETIQUETA));
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(LOCAL_ERRO, "S525059");
    EXPECT_EQ(ROTINA_ERRO, "TXTETIQUETA_LostFocus");
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_THROW(sairDaCaixa(t.TXTFANTASIA), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, "S525061");
}

TEST_P(Prestador, AjudaComOContextoDaCarga) { conferirAjudaComContextoDaCarga("S525111"); }

// Each routine of the screen, failing by itself, goes to the error report
// under its own location code and recorded name (blanks included).
const struct {
    const char *rotina, *local, *nome;
} ROTINAS[] = {
    {"Form_Load", "S525000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "S525001", "IDENTIFICAR_FORMULARIO"},
    {"LIMPAR_CAMPOS", "S525002", "LIMPAR_CAMPOS"},
    {"BtAlterar_Click", "S525003", "BtAlterar_Click"},
    {"BTCancel_Click", "S525004", "BTCancel_Click"},
    {"BTCEP_Click", "S525005", "BTCEP_Click"},
    {"BTCOMUNICAÇÃO_Click", "S525006", "BTCOMUNICAÇÃO_Click"},
    {"BTCONTATO_Click", "S525008", "BTCONTATO_Click "},
    {"btexcluir_Click", "S525009", "BtExcluir_Click"},
    {"BTPESQUISAR_Click", "S525010", "BTPESQUISAR_Click"},
    {"BTTELEFONE_Click", "S525011", "BTTELEFONE_Click"},
    {"CMBATIVIDADE_Click", "S525015", "CMBATIVIDADE_Click"},
    {"CMBATUACAO_Click", "S525016", "CMBATUACAO_Click"},
    {"CMBCADASTRO_Click", "S525018", "CMBCADASTRO_Click"},
    {"CmbClasse_Click", "S525019", "CmbClasse_Click"},
    {"BTSAIR_Click", "S525020", "BTSAIR_Click"},
    {"CONSISTE", "S525021", "CONSISTE"},
    {"BTSALVAR_Click", "S525022", "BTSALVAR_Click"},
    {"CMBCLASSE_KeyPress", "S525023", "CmbClasse_Click"},
    {"CMBCOMPLEMENTO_Click", "S525024", "CMBCOMPLEMENTO_Click"},
    {"CMBCOMPLEMENTO_KeyPress", "S525029", "CMBCOMPLEMENTO_KeyPress"},
    {"CMBINDICADORIE_Click", "S525034", "CMBINDICADORIE_Click"},
    {"CMBINDICADORIE_KeyPress", "S525035", "CMBINDICADORIE_KeyPress"},
    {"CMBOPCAO_KeyPress", "S525036", "CMBOPCAO_KeyPress"},
    {"CMBPESQUISA_Click", "S525037", "CMBPESQUISA_Click"},
    {"CMBSEL_Click", "S525038", "CMBSEL_Click"},
    {"CMBSEL_KeyPress", "S525039", "CMBSEL_KeyPress"},
    {"CMBSELPESQUISA_Click", "S525040", "CMBSELPESQUISA_Click"},
    {"GRIDDADOS_Click", "S525041", "GRIDDADOS_Click"},
    {"LBLMNOMECLIENTE_Click", "S525042", "LBLMNOMEPRODUTO_Click"},
    {"MOSTRAR_CEP", "S525045", "MOSTRAR_CEP"},
    {"MSKCEP_KeyPress", "S525047", "MSKCEP_KeyPress"},
    {"MOSTRAR_OBJETOS", "S525048", "MOSTRAR_OBJETOS"},
    {"INICIAR_TELA", "S525049", "INICIAR_TELA"},
    {"Form_Unload", "S525050", "Form_Unload"},
    {"CmbOpcao_Click", "S525051", "CmbOpcao_Click"},
    {"OPTFIM_Click", "S525052", "OPTFIM_Click"},
    {"OPTQQPARTE_Click", "S525053", "OPTQQPARTE_Click"},
    {"OPTCOMECA_Click", "S525054", "OPTCOMECA_Click"},
    {"LBLLIMPARPESQUISA_Click", "S525055", "LBLLIMPARPESQUISA_Click"},
    {"TXTEMAIL_KeyPress", "S525056", "TXTEMAIL_KeyPress"},
    {"TXTEMAIL_LostFocus", "S525057", "TXTEMAIL_LostFocus"},
    {"TXTETIQUETA_KeyPress", "S525058", "TXTETIQUETA_KeyPress"},
    {"TXTFANTASIA_KeyPress", "S525060", "TXTFANTASIA_KeyPress"},
    {"TXTFANTASIA_LostFocus", "S525061", "TXTFANTASIA_LostFocus"},
    {"MSKCPF_LostFocus", "S525062", "MSKCPF_LostFocus"},
    {"MSKCNPJ_LostFocus", "S525063", "MSKCNPJ_LostFocus"},
    {"MOSTRAR_BOTOES", "S525064", "MOSTRAR_BOTOES"},
    {"AJUSTAR_GRIDSELRAZAO", "S525068", "AJUSTAR_GRIDDADOS"},
    {"CARREGAR_GRIDSELRAZAO", "S525069", "CARREGAR_GRIDDADOS"},
    {"TXTNOMECLIENTE_KeyPress", "S525070", "TXTNOMECLIENTE_KeyPress"},
    {"TXTPESQUISA_Change", "S525071", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "S525072", "TXTPESQUISA_KeyPress"},
    {"GRAVAR_PARTICIPANTE", "S525074", "GRAVAR_SIS_RS_PSSERVICO"},
    {"CARREGAR_COMBO", "S525075", "CARREGAR_COMBO"},
    {"AJUSTAR_GRIDFONE", "S525077", "AJUSTAR_GRIDFONE"},
    {"CARREGAR_GRIDFONE", "S525078", "CARREGAR_GRIDFONE"},
    {"AJUSTAR_GRIDCOM", "S525079", "AJUSTAR_GRIDCOM"},
    {"CARREGAR_GRIDCOM", "S525080", "CARREGAR_GRIDCOM"},
    {"GRAVAR", "S525081", "GRAVAR_SIS_RS_PSSERVICO"},
    {"AJUSTAR_GRIDCONTATO", "S525082", "AJUSTAR_GRIDCONTATO"},
    {"CARREGAR_GRIDCONTATO", "S525083", "CARREGA_GRIDCONTATO"},
    {"MSKFONE_PESQUISA_KeyPress", "S525088", "MSKFONE_PESQUISA_KeyPress"},
    {"MSKCNPJ_PESQUISA_KeyPress", "S525089", "MSKCNPJ_PESQUISA_KeyPress "},
    {"MSKCPF_PESQUISA_KeyPress", "S525090", "MSKCPF_PESQUISA_KeyPress"},
    {"TXTOPCAO_KeyPress", "S525091", "TXTOPCAO_KeyPress"},
    {"MOSTRAR_DADOS", "S525094", "MOSTRAR_DADOS"},
    {"BTAJUDA_Click", "S525111", "BTAJUDA_Click"},
    {"MNU_CEP_Click", "S525112", "MNU_FRMFORMARCADISTR_Click  "},
};

TEST_P(Prestador, FalhaRegistraOLocalEONomeDeCadaRotina) {
    auto &t = abrir();
    for (const auto &r : ROTINAS) {
        SCOPED_TRACE(r.rotina);
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(r.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(r.nome));
    }
}

KORV_NOS_DOIS_MOTORES(Prestador);

}  // namespace

// A provider another program stored under the supplier's entity type: its
// channels are listed under that type, its contacts and phones, loaded after
// the contacts, under the provider's own, which the list buttons then hand on.
TEST_P(Prestador, ListasDeUmaLinhaDeOutroTipo) {
    auto &t = abrir();
    preencher(t, QStringLiteral("ALFA MANUTENCAO"), u"PESSOA JURIDICA"_s, CNPJ_A);
    const qint64 a = salvar(t);
    sql("UPDATE SIS_RS_PSSERVICO SET IDtRS = 4 WHERE CRS = ?", {a});
    for (int tipo : {4, 26}) {
        sql("INSERT INTO SIS_RS_IDFONE (IDtRS, CRS, cIDFONE, DDD, FONE, SIT_REG) VALUES (?, ?, 1, '11', ?, 'E')",
            {tipo, a, QStringLiteral("5555-00%1").arg(tipo)});
        sql("INSERT INTO SIS_RS_IDCOM (IDtRS, CRS, COMUNICACAO, SIT_REG) VALUES (?, ?, ?, 'E')",
            {tipo, a, QStringLiteral("tipo%1@x.com").arg(tipo)});
        sql("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES (?, ?, ?, 'E')",
            {QStringLiteral("CONTATO %1").arg(tipo), a, tipo});
    }
    selecionar(t, MANUTENCAO, "ALFA");
    ASSERT_EQ(t.LBLCRS, QString::number(a));
    ASSERT_EQ(t.listas->GRIDCOM->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(1, 2), "tipo4@x.com");
    ASSERT_EQ(t.listas->GRIDCONTATO->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDCONTATO->TextMatrix(1, 1), "CONTATO 26");
    ASSERT_EQ(t.listas->GRIDFONE->Rows(), 2);
    EXPECT_EQ(t.listas->GRIDFONE->TextMatrix(1, 4), "5555-0026");
    EXPECT_EQ(t.LBLIDtRS, "26");
}

