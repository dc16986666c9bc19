// The supplier register's own search panel, status frame and NF-e road:
// where the supplier differs from the client register it was built like.
#include "fixture_fornecedor.h"
#include "registers/common/apoio_teste.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/cadastro_status.h"
#include "ui/painel_pesquisa.h"
#include "ui/tela.h"

#include <QFileInfo>

using namespace korv;
using namespace korv::teste;

namespace {

// Drives the real supplier window in each test: abrirFornecedor opens it, operacao picks a mode by
// its caption, and the checks then read widgets, grid rows, captured messages and database rows.
// State carries from step to step inside a test, so the order of the clicks matters: a search
// clicked, a status shown or a record saved is what the next check starts from. The dialog
// recorder dlg gathers messages until it is cleared, and the error routine leaves its result in
// two globals, so both are emptied before the step they are to judge. Captions, help texts and
// recorded names are compared letter for letter, odd spellings and spaces included.
const QString MANUTENCAO = u"ERS02-MANUTENÇÃO FORNECEDOR"_s;
const QString CONSULTAR = u"CRS02-CONSULTAR FORNECEDOR"_s;
const QString IMPORTAR = u"IRS02-CADASTRAR FORNECEDOR XML NFE"_s;
// The sample folder is worked out from the path this source had when it was compiled, so "nfe"
// must stay beside it and the source tree must be reachable when the tests run.
const QString PASTA = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/nfe");
const QString ARQUIVO = QStringLiteral("NFe35261245723174000110550010000007771987654325.xml");

class FornecedorPainel : public FornecedorTeste {
protected:
    // Gathers the text of the labels at any depth under the frame, in the order Qt lists the
    // children. A comparison with a fixed list therefore also fails on an extra label, an empty
    // one or a changed order.
    static QStringList legendas(QWidget *quadro) {
        QStringList l;
        for (QLabel *r : quadro->findChildren<QLabel *>()) l << r->text();
        return l;
    }
};

// The name search runs by Enter, a match option or the live switch only:
// picking a name column offers no search button. The place panel's city
// caption and the live switch's label are the supplier's own.
TEST_P(FornecedorPainel, PesquisaPorNomeSemBotaoEPainelDeLugar) {
    auto &t = abrirFornecedor();
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    // These two conditions are the starting point: with the button already hidden in this mode,
    // the check after choosing FANTASIA shows that the choice did not bring it out.
    ASSERT_EQ(p->CMBOPCAO->currentText(), "DIRETO GRID");
    ASSERT_TRUE(t.BTPESQUISAR->isHidden());
    escolher(p->CMBPESQUISARPOR, "FANTASIA");
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());

    // The live switch: its label, its routine and the caption it toggles.
    EXPECT_EQ(p->LBLMNOMECLIENTE->objectName(), "LBLMNOMEPRODUTO");
    EXPECT_EQ(p->LBLMNOMECLIENTE->text(), u"RAZÃO SOCIAL"_s);
    // The routine's name is read from what the click signal is bound to, then used to look up its
    // location. It follows the object name LBLMNOMEPRODUTO, not the member's name LBLMNOMECLIENTE.
    const QString rotina = rotinaDoSinal(p->LBLMNOMECLIENTE, QMetaMethod::fromSignal(&RotuloClicavel::clicado));
    EXPECT_EQ(rotina, "LBLMNOMEPRODUTO_Click");
    EXPECT_EQ(t.localDaRotina(rotina), "S-0093-00042");
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    // Called twice on purpose: the first call must change the title and the second must bring the
    // first title back, which a one-way switch would fail.
    p->LBLMNOMECLIENTE_Click();
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    p->LBLMNOMECLIENTE_Click();
    EXPECT_EQ(p->FRAGRID->title(), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");

    escolher(p->CMBOPCAO, "CIDADE/BAIRRO");
    EXPECT_EQ(legendas(p->FRACIDADEBAIRRO),
              (QStringList{"ESTADO.:", "CIDADADE.:", "BAIRRO.:", "LOGRADOURO.:"}));
}

// The criterion inputs: a postal code the table lacks is refused with its
// message, the search button follows Enter and its own click, and only the
// CPF's Enter empties the list.
TEST_P(FornecedorPainel, EntradasDosCriterios) {
    auto &t = abrirFornecedor();
    // This is the one supplier the postal code searches below can find; without it the row counts
    // of 2 would not hold.
    preencherEmpresa(t, QStringLiteral("CRITERIO PECAS LTDA"), CNPJ_A, false, false);
    ASSERT_GT(salvar(t), 0);
    operacao(t, CONSULTAR);
    auto *p = t.pesquisa;
    escolher(p->CMBOPCAO, "OUTROS");
    ASSERT_EQ(p->CMBSELPESQUISA->currentText(), "CEP");
    // An untouched mask box reads as its placeholders, not as an empty string, so a test for
    // "nothing typed" has to compare with this form.
    EXPECT_EQ(p->MSKCEP_PESQUISA->Text(), "_____-___");
    EXPECT_EQ(p->CMBORDENAR->currentText(), "NOME");

    dlg->limpar();
    p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("99999-999"));
    QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(dlg->textos(), QStringList{u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !"_s});
    // The refused code leaves no search code behind and the button stays hidden; the known code
    // 01310-100 below resolves to 9001 and brings the button out.
    EXPECT_TRUE(p->LBLCODPESQUISA.isEmpty());
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
    QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
    EXPECT_EQ(p->LBLCODPESQUISA, "9001");
    ASSERT_FALSE(t.BTPESQUISAR->isHidden());
    t.BTPESQUISAR->click();
    EXPECT_TRUE(t.BTPESQUISAR->isHidden());
    // Rows() counts the heading, so 2 means one supplier found and 1 means an empty list.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);

    // Each case holds a criterion, the mask box that belongs to it and whether Enter in that box
    // empties the list. From the two rows set by hand, CPF must end at 1 and CNPJ and FONE must
    // stay at 2.
    const struct {
        const char *criterio;
        MaskEdBox *caixa;
        bool esvazia;
    } casos[] = {{"CNPJ", p->MSKCNPJ_PESQUISA, false}, {"FONE", p->MSKFONE_PESQUISA, false}, {"CPF", p->MSKCPF_PESQUISA, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.criterio);
        // Every pass goes back to CEP and searches again, because the previous pass left another
        // criterion chosen. The list must really hold a row here, or the drop to 1 on choosing the
        // next criterion would prove nothing.
        escolher(p->CMBSELPESQUISA, "CEP");
        p->MSKCEP_PESQUISA->setMaskText(QStringLiteral("01310-100"));
        QTest::keyClick(p->MSKCEP_PESQUISA, Qt::Key_Return);
        t.BTPESQUISAR->click();
        ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
        // Choosing the criterion empties the list: fill it again by hand.
        escolher(p->CMBSELPESQUISA, QString::fromLatin1(c.criterio));
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        t.GRIDDADOS->setRows(2);
        // Nothing has been typed in the box, so what is seen is the effect of the key alone: the
        // button appears, and the rows stay or go.
        QTest::keyClick(c.caixa, Qt::Key_Return);
        EXPECT_FALSE(t.BTPESQUISAR->isHidden());
        EXPECT_EQ(t.GRIDDADOS->Rows(), c.esvazia ? 1 : 2);
    }
}

// The status frame: the header captions' help texts, the name's font that
// only ever shrinks, the dictionary text's font by its length, and an empty
// code that leaves the relationship box as it was.
TEST_P(FornecedorPainel, QuadroDeStatus) {
    auto &t = abrirFornecedor();
    PainelStatus *f = t.FRAMOSTRA;
    EXPECT_EQ(f->title(), "STATUS DO FORNECEDOR");
    // Kept in one constant because two captions, COMPRAS and RELACIONAMENTO, must show this same
    // text. The double and trailing spaces are part of the comparison.
    const QString relacionamento = QStringLiteral(
        "STATUS DE RELACIONAMENTO -MOSTRA A SITUAÇÃO DO RELACIONAMENTO DO CLIENTE -TIPO DE 1 A 5 ESTRELAS  -ATIVO ULTIMOS 30 "
        "DIAS =5 VERDES,ATIVO ULTIMOS 30 -90 4 ESTRELAS ATIVO NOS ULTIMOS 90-120 TRES ESTRELAS ATIVO 120 -180 -DUAS "
        "ESTRELAS ATIVO -180 A 360 DIAS 1 ESTRELA  ");
    // Pairs of caption and help text. The caption is also the search key for the label, so the
    // leading space in " FISCAL" and " FINANCEIRO" must stay, or no label would match.
    const QList<QPair<QString, QString>> dicas{
        {u"RESTRIÇOES"_s, u"STATUS DO SERVIÇO -  DEFINE SE O CADASTRO DE INFORMAÇOES DE SERVIÇO -TIPO SUPERVISOR DA "
                          "EMPRESA NA AREA SERVIÇO  ESTA CADASTRADO"_s},
        {"CADASTRO BASICO", "STATUS DO CADASTRO BASICO -VERDE INFORMA QUE O CADASTRO BASICO JA FOI EFETIVADO"},
        {" FISCAL", u"STATUS FISCAL -DEFINE O STATUS FISCAL -VERDE NO PRIMEIRO QUADRO DEFINE O CADASTRO COMO EFETIVADO E "
                    "NO SEGUNDO QUADRO VERDE -ATIVO VERMELHO -COM RESTRIÇÃO FISCAL - NESTA SITUAÇÃO O SISTEMA NÃO GERA "
                    "DOCUMENTO FISCAL PARA ESTE CLIENTE"_s},
        {" FINANCEIRO", u"STATUS FINANCEIRO - 1QUADRO DEFINE SE O CADASTRO JA FOI EFETIVADO 2 QUADRO  DEFINE SE O CADASTRO "
                        "ESTA EM ANALISE OU NAO -3 QUADRO DEFINE A POSIÇÃO SE E APROVADO OU NAO "_s},
        {"COMPRAS", relacionamento},
        {"RELACIONAMENTO", relacionamento}};
    for (const auto &d : dicas) {
        SCOPED_TRACE(d.first.toStdString());
        QLabel *legenda = nullptr;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->text() == d.first) legenda = l;
        // Stops the test when no label has the caption, before the pointer is used on the next
        // line.
        ASSERT_NE(legenda, nullptr);
        EXPECT_EQ(legenda->toolTip(), d.second);
    }
    // The help belongs to the captions only; the status boxes themselves must carry none.
    for (QLabel *caixa : f->caixas) EXPECT_TRUE(caixa->toolTip().isEmpty()) << caixa->objectName().toStdString();

    // The size is read before any status is shown. Code 833 must leave it alone, 834 brings it
    // down to 8, and 833 shown again must stay at 8. The first 833 check has to come before 834,
    // since the size does not grow back.
    const int tamanho = f->LBLSTATUSPARADO->font().pointSize();
    f->mostrar(QStringLiteral("833"));
    EXPECT_EQ(f->LBLSTATUSPARADO->font().pointSize(), tamanho);
    f->mostrar(QStringLiteral("834"));
    EXPECT_EQ(f->LBLSTATUSPARADO->text(), "CADASTRO FINANCEIRO");
    EXPECT_EQ(f->LBLSTATUSPARADO->font().pointSize(), 8);
    f->mostrar(QStringLiteral("833"));
    EXPECT_EQ(f->LBLSTATUSPARADO->font().pointSize(), 8);

    // Two texts on either side of the length limit: 54 characters keep the font at 10, 55 bring it
    // down to 8.
    sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (9054, ?, 'E')", {QString(54, QLatin1Char('S'))});
    sql("INSERT INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (9055, ?, 'E')", {QString(55, QLatin1Char('S'))});
    f->mostrar(QStringLiteral("9054"));
    EXPECT_EQ(f->LBLSTATUSKORVANDE->font().pointSize(), 10);
    EXPECT_TRUE(f->LBLSTATUSPARADO->text().isEmpty());
    for (QLabel *caixa : f->caixas) EXPECT_EQ(PainelStatus::corDe(caixa), 255);
    f->mostrar(QStringLiteral("9055"));
    EXPECT_EQ(f->LBLSTATUSKORVANDE->font().pointSize(), 8);

    f->mostrar(QStringLiteral("833"));
    // Read right before the empty code is shown, so the last check compares the box with its own
    // earlier colour, while boxes 0 to 4 must go to 255.
    const int relacao = PainelStatus::corDe(f->caixas[5]);
    f->mostrar(QString());
    EXPECT_TRUE(f->LBLSTATUSKORVANDE->text().isEmpty());
    EXPECT_TRUE(f->LBLSTATUSPARADO->text().isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PainelStatus::corDe(f->caixas[i]), 255);
    EXPECT_EQ(PainelStatus::corDe(f->caixas[5]), relacao);
}

// An issuer that is already a client (a deleted branch, found all the
// same) is offered for registration under its branch name; the supplier
// saved from it is a new row, whatever key the client's row has: the
// supplier of that same key is left as it was.
TEST_P(FornecedorPainel, EmitenteJaClienteViraFornecedorNovo) {
    auto &t = abrirFornecedor();
    preencherEmpresa(t, QStringLiteral("VIZINHO DE CHAVE LTDA"), CNPJ_A, false, false);
    const qint64 vizinho = salvar(t);
    ASSERT_GT(vizinho, 0);
    // The client row is given the neighbouring supplier's key on purpose, so that a save that
    // reused the client's key would hit that supplier. Its two names differ to show which one the
    // window offers, and CNPJ_C is the issuer's number in the sample file.
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) "
        "VALUES (?, 40, 4, 1, 'GUANABARA MATRIZ', 'GUANABARA FILIAL RIO', ?, 'X')",
        {vizinho, CNPJ_C});
    const qint64 fornecedores = contar(QStringLiteral("SIS_RS_FORNECEDOR"));

    operacao(t, IMPORTAR);
    ASSERT_EQ(t.LBLPROCESSO, "VISUALIZAR");
    dlg->arquivo(PASTA + QLatin1Char('/') + ARQUIVO);
    t.DIRARQUIVONFE->click();
    t.File1_Click(ARQUIVO);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "GUANABARA FILIAL RIO");
    // The lookup leaves the client's key and its 40 in the window. Those values must be gone once
    // registration starts, which the contact window's key and the later "0" check.
    EXPECT_EQ(t.LBLCRS, QString::number(vizinho));
    EXPECT_EQ(t.LBLCMZ, "40");
    t.BTVER->click();
    // From here the name comes from the file, not from the client row, and it is the one expected
    // in the saved supplier.
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "DISTRIBUIDORA DE PARAFUSOS GUANABARA LTDA");
    ASSERT_FALSE(t.BTCADASTRAR->isHidden());
    t.BTCADASTRAR->click();
    ASSERT_EQ(t.LBLPROCESSO, "INCLUIR");
    // The new supplier has no key yet: the contacts typed for it are not
    // handed the key of the client the lookup found.
    QString chaveDoDono = QStringLiteral("nao aberto");
    // Registered before the click that opens the contact window. The starting text "nao aberto"
    // differs from the expected empty key, so the check also fails if the window never opens.
    aoAbrir<SIS_FRMCADASTRO_CONTATO>(*dlg, "SIS_FRMCADASTRO_CONTATO",
                                     [&](SIS_FRMCADASTRO_CONTATO &c) { chaveDoDono = c.LBLCRS; });
    t.listas->BTCONTATO->click();
    descarregarPendentes();
    EXPECT_EQ(chaveDoDono, "");
    EXPECT_EQ(t.LBLCMZ, "0");
    t.TXTETIQUETA->setText("GUANAB");
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_RETIGUAL->setChecked(true);
    dlg->limpar();
    t.BtSalvar->click();
    // On failure this prints the messages gathered since dlg was cleared just before saving, which
    // tell why the save was refused.
    ASSERT_EQ(contar(QStringLiteral("SIS_RS_FORNECEDOR")), fornecedores + 1) << dlg->textos().join(QLatin1Char('|')).toStdString();
    const qint64 novo = valor(QStringLiteral("SELECT CRS FROM SIS_RS_FORNECEDOR WHERE CNPJ = ?"), {CNPJ_C}).toLongLong();
    EXPECT_NE(novo, vizinho);
    EXPECT_EQ(coluna("RAZAO_SOCIAL", novo).toString(), "DISTRIBUIDORA DE PARAFUSOS GUANABARA LTDA");
    EXPECT_EQ(coluna("SPS", novo).toInt(), 833);
    // Name and CNPJ of the neighbour are both checked, since an update made under the shared key
    // would have replaced them.
    EXPECT_EQ(coluna("RAZAO_SOCIAL", vizinho).toString(), "VIZINHO DE CHAVE LTDA");
    EXPECT_EQ(coluna("CNPJ", vizinho).toString(), CNPJ_A);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "IDtRS = 4 AND CRS = ?", {novo}), 1);
}

// The search panel's, the lists', the status frame's and the NF-e road's
// routines: a failure in each records its own location and name.
TEST_P(FornecedorPainel, FalhaDeCadaRotinaComSeuLocal) {
    auto &t = abrirFornecedor();
    // Each row holds the routine's lookup name, its location and the name it records. The last can
    // differ from the first: BTVER_Click records "BTVER", BTCONSULTA_Click keeps a trailing space,
    // and ATUALIZAR_STATUS_KORVANDE records MOSTRAR_STATUS_CLIENTE. These are expected values, not
    // to be tidied.
    const struct {
        const char *rotina, *local, *nome;
    } rotinas[] = {
        {"BTCONSULTA_Click", "S-0093-00007", "BTCONSULTA_Click "},
        {"BTPESQUISAR_Click", "S-0093-00010", "BTPESQUISAR_Click"},
        {"CMBOPCAO_KeyPress", "S-0093-00036", "CMBOPCAO_KeyPress"},
        {"CMBPESQUISA_Click", "S-0093-00037", "CMBPESQUISA_Click"},
        {"CMBSELPESQUISA_Click", "S-0093-00040", "CMBSELPESQUISA_Click"},
        {"CmbOpcao_Click", "S-0093-00051", "CmbOpcao_Click"},
        {"OPTFIM_Click", "S-0093-00052", "OPTFIM_Click"},
        {"OPTQQPARTE_Click", "S-0093-00053", "OPTQQPARTE_Click"},
        {"OPTCOMECA_Click", "S-0093-00054", "OPTCOMECA_Click"},
        {"LBLLIMPARPESQUISA_Click", "S-0093-00055", "LBLLIMPARPESQUISA_Click"},
        {"LBLMNOMEPRODUTO_Click", "S-0093-00042", "LBLMNOMEPRODUTO_Click"},
        {"TXTPESQUISA_Change", "S-0093-00071", "TXTPESQUISA_Change"},
        {"TXTPESQUISA_KeyPress", "S-0093-00072", "TXTPESQUISA_KeyPress"},
        {"MSKFONE_PESQUISA_KeyPress", "S-0093-00088", "MSKFONE_PESQUISA_KeyPress"},
        {"MSKCNPJ_PESQUISA_KeyPress", "S-0093-00089", "MSKCNPJ_PESQUISA_KeyPress "},
        {"MSKCPF_PESQUISA_KeyPress", "S-0093-00090", "MSKCPF_PESQUISA_KeyPress"},
        {"TXTOPCAO_KeyPress", "S-0093-00091", "TXTOPCAO_KeyPress"},
        {"BTLIMPARPESQUISA_Click", "S-0093-00092", "BTLIMPARPESQUISA_Click"},
        {"MSKCEP_PESQUISA_KeyPress", "S-0093-00093", "MSKCEP_PESQUISA_KeyPress"},
        {"BTCOMUNICAÇÃO_Click", "S-0093-00006", "BTCOMUNICAÇÃO_Click"},
        {"BTCONTATO_Click", "S-0093-00008", "BTCONTATO_Click "},
        {"BTTELEFONE_Click", "S-0093-00011", "BTTELEFONE_Click"},
        {"AJUSTAR_GRIDFONE", "S-0093-00077", "AJUSTAR_GRIDFONE"},
        {"CARREGAR_GRIDFONE", "S-0093-00078", "CARREGAR_GRIDFONE"},
        {"AJUSTAR_GRIDCOM", "S-0093-00079", "AJUSTAR_GRIDCOM"},
        {"CARREGAR_GRIDCOM", "S-0093-00080", "CARREGAR_GRIDCOM"},
        {"AJUSTAR_GRIDCONTATO", "S-0093-00082", "AJUSTAR_GRIDCONTATO"},
        {"CARREGAR_GRIDCONTATO", "S-0093-00083", "CARREGA_GRIDCONTATO"},
        {"MOSTRAR_STATUS_CLIENTE", "S-0093-00109", "MOSTRAR_STATUS_CLIENTE"},
        {"ATUALIZAR_STATUS_KORVANDE", "S-0093-00110", "MOSTRAR_STATUS_CLIENTE"},
        {"BTVER_Click", "S-0093-00095", "BTVER"},
        {"DIRARQUIVONFE_Change", "S-0093-00096", "DIRARQUIVONFE_Change"},
        {"DIRARQUIVONFE_Click", "S-0093-00097", "DIRARQUIVONFE_Click"},
        {"DIRARQUIVONFE_DragDrop", "S-0093-00098", "DIRARQUIVONFE_DragDrop"},
        {"DIRARQUIVONFE_KeyDown", "S-0093-00099", "DIRARQUIVONFE_KeyDown"},
        {"DIRARQUIVONFE_KeyPress", "S-0093-00100", "DIRARQUIVONFE_KeyPress"},
        {"Drive1_Change", "S-0093-00101", "Drive1_Change"},
        {"File1_Click", "S-0093-00102", "File1_Click"},
        {"VERIFICAR_RAZAO", "S-0093-00103", "VERIFICAR_RAZAO"},
        {"LERARQUIVOXML", "S-0093-00104", "LERARQUIVOXML"},
        {"DisplayNode", "S-0093-00106", "DisplayNode"},
        {"GRAVAR_XMLCADASTRO", "S-0093-00107", "GRAVAR_XMLCADASTRO"},
        {"BTCADASTRAR_Click", "S-0093-00108", "GRAVAR_XMLCADASTRO"},
    };
    for (const auto &r : rotinas) {
        SCOPED_TRACE(r.rotina);
        // Without clearing, a routine that recorded nothing could pass on the previous row's
        // values; two neighbouring rows, for instance, expect the same name
        // MOSTRAR_STATUS_CLIENTE.
        LOCAL_ERRO.clear();
        ROTINA_ERRO.clear();
        // The routine's real body is not run: a failing function is run under its name, and the
        // std::runtime_error must come out as ProgramaEncerrado after the location and name are
        // recorded.
        EXPECT_THROW(t.rotina(r.rotina, [] { throw std::runtime_error("falha"); }), ProgramaEncerrado);
        EXPECT_EQ(LOCAL_ERRO, QString::fromUtf8(r.local));
        EXPECT_EQ(ROTINA_ERRO, QString::fromUtf8(r.nome));
    }
}

KORV_NOS_DOIS_MOTORES(FornecedorPainel);

}  // namespace

// The window keeps the size it took at load in every mode: a mode whose
// panels need more room does not widen it, so "AJUDA" and "Sair" stay put.
TEST_P(FornecedorPainel, JanelaDoMesmoTamanhoEmCadaModo) {
    auto &t = abrirFornecedor();
    // Lets pending layout and resize events run first, so that the size and positions taken as the
    // reference are the settled ones.
    QCoreApplication::processEvents();
    const QSize tamanho = t.frameGeometry().size();
    // Positions are mapped to the window, so they can be compared even though the buttons may sit
    // inside nested frames.
    const int ajuda = t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), sair = t.BTSAIR->mapTo(&t, QPoint(0, 0)).x();
    EXPECT_GE(tamanho.width(), 800);
    EXPECT_EQ(tamanho.height(), 600);
    // Handles events before measuring, for a late resize would otherwise be missed. It uses
    // EXPECT, so one mode that fails does not keep the others from being checked, and the trace
    // names the mode.
    auto conferir = [&](const char *modo) {
        SCOPED_TRACE(modo);
        QCoreApplication::processEvents();
        EXPECT_EQ(t.frameGeometry().size(), tamanho);
        EXPECT_EQ(t.BTAJUDA->mapTo(&t, QPoint(0, 0)).x(), ajuda);
        EXPECT_EQ(t.BTSAIR->mapTo(&t, QPoint(0, 0)).x(), sair);
    };
    operacao(t, u"IRS02-CADASTRAR FORNECEDOR"_s);
    conferir("incluir");
    t.BTCancel->click();
    operacao(t, CONSULTAR);
    conferir("consultar");
    // The place and street panels are reached inside the same consultation, without cancelling, so
    // the panels are swapped in a window already laid out.
    escolher(t.pesquisa->CMBOPCAO, "CIDADE/BAIRRO");
    conferir("consultar por lugar");
    escolher(t.pesquisa->CMBOPCAO, "OUTROS");
    escolher(t.pesquisa->CMBSELPESQUISA, u"ENDEREÇO_RUA"_s);
    conferir("consultar por rua");
    t.BTCancel->click();
    operacao(t, IMPORTAR);
    conferir("visualizar");
    t.BTCancel->click();
    // The maintenance mode needs a record to select, so one is saved first and then found by the
    // beginning of its name; the selected and the altering states are measured separately.
    preencherEmpresa(t, QStringLiteral("TAMANHO PECAS LTDA"), CNPJ_A, true, true);
    ASSERT_GT(salvar(t), 0);
    selecionar(t, MANUTENCAO, "TAMANHO");
    conferir("sel");
    t.BTALTERAR->click();
    conferir("alterar");
}
