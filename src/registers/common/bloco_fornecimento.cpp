/*
 * Fills the profile of the supplier registers in layers and adds the supply classification to
 * their data page. perfilDeFornecedor runs perfilDaFamiliaFornecedor, which runs
 * perfilComumDeFornecedor, so a register enters at the layer that fits it and changes single
 * fields afterwards. The status flags, the texts and the buttons have functions of their own.
 * BlocoFornecimento is built on a screen that already exists: it places that screen's combos and
 * activity frame in new rows, adds three boxes of its own and carries them to and from the record
 * as S or N.
 */
#include "registers/common/bloco_fornecimento.h"

#include "core/globais.h"
#include "core/status_cadastro.h"
#include "core/texto.h"
#include "ui/kit.h"

#include <QHBoxLayout>

namespace korv {

// Assigns its fields and leaves the others of the profile as they came. Whatever a register wants
// different must be set after this call, or it is overwritten.
void perfilComumDeFornecedor(PerfilCadastro &p) {
    p.quadroDadosNome = QStringLiteral("FRADADOS");
    p.status.novo = 833;
    TextosCadastro &t = p.textos;
    t.quadroDados = QStringLiteral("DADOS DO FORNECEDOR");
    t.quadroOutros = QStringLiteral("OUTROS");
    t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DO FORNECEDOR 60 caracteres");
    // A delete starts the screen again, a save does not close it, a new
    // record shows today as its last contact and an update keeps DT_ATUA.
    t.excluirReinicia = true;
    t.fechaAposSalvarChamado = false;
    t.dataUltimoContatoNova = true;
    t.dataAtualizadaNaAlteracao = false;
    t.dupFantasia = QStringLiteral("O NOME FANTASIA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
}

// The common part runs first, so a value set here wins over one set there.
void perfilDaFamiliaFornecedor(PerfilCadastro &p) {
    perfilComumDeFornecedor(p);
    p.filtroCadastro = QStringLiteral("CAD_FOR");
    // The class routine hides the IE indicator first: a foreign class shows none.
    p.indicadorOcultoNaClasse = true;
    TextosCadastro &t = p.textos;
    t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO FORNECEDOR");
    t.dupEtiqueta = QStringLiteral("A ETIQUETA DIGITADO , INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    t.dupEmail = QStringLiteral("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE");
    p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")};
}

void statusDeFornecedor(PerfilCadastro &p) {
    // Each pair holds the name of a status label and the caption of its area.
    p.status.areas = {{QStringLiteral("LBLMS_RESTRICAO"), QStringLiteral("RESTRIÇOES")},
                      {QStringLiteral("LBLMS_BASICO"), QStringLiteral("CADASTRO BASICO")},
                      {QStringLiteral("LBLMS_FISCAL"), QStringLiteral(" FISCAL")},
                      {QStringLiteral("LBLMS_FIN"), QStringLiteral(" FINANCEIRO")},
                      {QStringLiteral("LBLMS_COMPRA"), QStringLiteral("COMPRAS")},
                      {QStringLiteral("LBLMS_RELACIONAMENTO"), QStringLiteral("RELACIONAMENTO")}};
    p.status.palavra = [](qint16 s) { return BUSCAR_STATUS_CADASTRO_FORNECEDOR(s); };
    p.status.caixaPreservada = 5;
    p.textos.quadroStatus = QStringLiteral("STATUS DO FORNECEDOR");
}

// The status step also comes with this profile, so a register calling this one need not call
// statusDeFornecedor itself.
void perfilDeFornecedor(PerfilCadastro &p, const QString &colunaCidade) {
    perfilDaFamiliaFornecedor(p);
    // A branch shows its branch name in the name box.
    p.nomeFilialNaExibicao = true;
    p.tabelaEspecie = QStringLiteral("SIS_RS_FORNECEDOR_ESPECIE");
    statusDeFornecedor(p);
    p.grade = gradePadrao(colunaCidade);
}

void textosDeFornecedor(TextosCadastro &t, const QString &nome, bool documentos) {
    // arg replaces each occurrence of %1, so the name given once lands in all four places of this
    // text.
    t.ajudaIniciar = QStringLiteral("CADASTRO DO %1 - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO %1 ,<< "
                                    "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO %1 OU EXCLUIR OS MESMOS,    << CADASTRO >> "
                                    "PERMITE INCLUIR UM NOVO %1 NO CADASTRO ")
                         .arg(nome);
    t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE %1 DO CADASTRO ?").arg(nome);
    t.nome = QStringLiteral("É Obrigatório Informar o Nome do %1 !").arg(nome);
    t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO %1 !").arg(nome);
    // Without documentos the label, class and postal code texts stay as the profile already had
    // them.
    if (!documentos) return;
    t.etiqueta = QStringLiteral("É Obrigatório Informar A ETIQUETA DO %1 !").arg(nome);
    t.classe = QStringLiteral("FAVOR INFORMAR A CLASSE DO %1 !").arg(nome);
    t.cep = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO %1 !").arg(nome);
}

void botoesDeFornecedor(PerfilCadastro &p, const QStringList &consulta, bool sairAoAlterar) {
    const QString sair = QStringLiteral("BTSAIR"), cancelar = QStringLiteral("BTCancel"), salvar = QStringLiteral("BtSalvar");
    // Every button named in the modes below is in this list too. BTPESQUISAR, BTVER and
    // BTCADASTRAR are hidden here and no mode below shows them again.
    p.botoesOcultos = {QStringLiteral("BTALTERAR"), cancelar, QStringLiteral("BtExcluir"), QStringLiteral("BTPESQUISAR"),
                       salvar, sair, QStringLiteral("BTVER"), QStringLiteral("BTCADASTRAR")};
    // Each entry holds its mode names, the buttons those modes show and the buttons shown only
    // under maintenance.
    p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                {{QStringLiteral("INCLUIR")}, {cancelar, sair, salvar}, {}},
                {{QStringLiteral("ALTERAR")}, sairAoAlterar ? QStringList{salvar, cancelar, sair} : QStringList{salvar, cancelar}, {}},
                {consulta, {sair, cancelar}, {}},
                {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
}

// The block is a child of the screen and keeps a reference to it, so it lives no longer than the
// screen does. The screen's combos, its FRAATIVIDADE and its data grid must exist before this
// runs.
BlocoFornecimento::BlocoFornecimento(TelaEntidade &t, const ArranjoFornecimento &a) : QObject(&t), m_tela(t) {
    // Field of activity, activity, species and kinds of supply on the data page.
    QGridLayout *g = t.gradeDados;
    // The block starts below the rows the grid already has, and r moves on with each row placed.
    int r = g->rowCount();
    // The two combos trade places: one stands on the grid with a caption, the other goes inside
    // the kinds' frame. With atuacaoNoQuadro and especieNoQuadro both false, the species is placed
    // by neither step.
    if (a.atuacaoNoQuadro) {
        g->addWidget(new QLabel(QStringLiteral("ESPECIE RAZÃO"), t.FRACLIENTE), r, 0);
        g->addWidget(t.CMBESPECIE, r++, 1);
    } else {
        g->addWidget(new QLabel(QStringLiteral("ATUAÇÃO.:"), t.FRACLIENTE), r, 0);
        g->addWidget(t.CMBATUACAO, r++, 1);
    }
    g->addWidget(t.FRAATIVIDADE, r++, 0, 1, 4);
    FRAATUA = new QGroupBox(a.tituloQuadro, t.FRACLIENTE);
    FRAATUA->setObjectName(QStringLiteral("FRAATUA"));
    auto *h = new QHBoxLayout(FRAATUA);
    if (a.atuacaoNoQuadro) {
        h->addWidget(t.CMBATUACAO);
        // As a child of the frame the combo is shown, hidden and disabled together with it.
        t.CMBATUACAO->setParent(FRAATUA);
    } else if (a.especieNoQuadro) {
        h->addWidget(new QLabel(QStringLiteral("ESPECIE RAZÃO"), FRAATUA));
        h->addWidget(t.CMBESPECIE);
        t.CMBESPECIE->setParent(FRAATUA);
    }
    CHKCONSUMO = kit::marca(FRAATUA, "CHKCONSUMO", QStringLiteral("CONSUMO"), {.em = h});
    CHKSERVICO = kit::marca(FRAATUA, "CHKSERVICO", QStringLiteral("SERVIÇO"), {.em = h});
    CHKPRODUTO = kit::marca(FRAATUA, "CHKPRODUTO", QStringLiteral("PRODUTO"), {.em = h});
    if (a.caixasAEsquerda) h->addStretch();
    g->addWidget(FRAATUA, r++, 0, 1, 4);
    // r is now the row after the last one used. Giving it the stretch sends spare height below the
    // block and keeps its rows together at the top.
    g->setRowStretch(r, 1);
    // The name is fixed when the block is built, and a later change of the profile's nomeTela does
    // not reach the lambda.
    const QString nome = a.cadastroAtual.isEmpty() ? t.perfil().nomeTela : a.cadastroAtual;
    // A button emits pressed before clicked, so a handler of the click already finds the
    // register's name set.
    QObject::connect(t.BtSalvar, &QPushButton::pressed, this, [nome] { CADASTRO_FORNECEDOR_ATUAL = nome; });
}

// Each box is cleared only if the screen's clearing rules name it, and otherwise keeps its mark.
void BlocoFornecimento::blocoLimpar() {
    for (QCheckBox *c : {CHKCONSUMO, CHKSERVICO, CHKPRODUTO})
        if (m_tela.limpeza().limpa(c->objectName())) c->setChecked(false);
}

void BlocoFornecimento::blocoDoRegistro(const RegistroEntidade &r) {
    // A null flag leaves its box as it was.
    const struct {
        const char *coluna;
        QCheckBox *caixa;
    } tipos[] = {{"TF_S", CHKSERVICO}, {"TF_C", CHKCONSUMO}, {"TF_P", CHKPRODUTO}};
    for (const auto &t : tipos) {
        const QVariant v = r.valor(QString::fromLatin1(t.coluna));
        // "S" marks the box, and any other stored value, "N" or an empty text included, unmarks
        // it.
        if (!v.isNull()) t.caixa->setChecked(v.toString() == QLatin1String("S"));
    }
}

// The flags are written as S or N, never as null. A record read with a null TF_S and a box left
// unmarked is therefore written back with N.
void BlocoFornecimento::blocoParaRegistro(RegistroEntidade &r) {
    auto sn = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    r.definir(QStringLiteral("TF_S"), sn(CHKSERVICO));
    r.definir(QStringLiteral("TF_P"), sn(CHKPRODUTO));
    r.definir(QStringLiteral("TF_C"), sn(CHKCONSUMO));
    r.definir(QStringLiteral("cATUA"), m_tela.codigoDaAtuacao());
    r.definir(QStringLiteral("cATCOM"), m_tela.codigoDaAtividade());
}

}  // namespace korv
