/*
 * Adds the service filters to a report screen: frames are built first, then the fields that sit in
 * them, then handlers that run after a choice. Each cascade handler looks the typed name up,
 * stores its code in a label, empties the levels below and, where there is a next level, refills
 * and shows it. The code labels are the shared state: a lower level reads its parent's label to
 * narrow its own lookup, so the handlers rely on the choices being made from the top down.
 * Manufacturer leads to brand, equipment kind, class and model; department leads to sector.
 */
#include "reports/common/filtros_servico.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "reports/common/produto_filtros_dados.h"
#include "reports/common/tela_relatorio.h"
#include "ui/kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace korv {

namespace {

// For literals with accents, which fromLatin1 would garble. A frame named through here, such as
// FRADEVOLUÇÃO, must be fetched through here too or the names won't match.
QString u(const char *t) { return QString::fromUtf8(t); }

using T = CampoFiltro::Tipo;
using L = CampoFiltro::Lista;

// Starts a list field with the defaults of this panel: the handlers below do the code lookup and
// decide when the search is refreshed. Fields without such a handler switch these flags back after
// they are added.
CampoFiltro campo(const char *combo, const char *legenda, const char *quadro, const char *tabela, const char *nome,
                  const char *codigo = "", const char *rotulo = "", bool visivel = false) {
    CampoFiltro f = campoLista(combo, legenda, quadro, tabela, nome, codigo, rotulo, visivel);
    f.atualiza = false;
    f.buscaPropria = true;
    return f;
}

// Each c.back() line adjusts the field appended just before it, so a new field must not be slipped
// between an entry and its adjustments.
QVector<CampoFiltro> camposServico() {
    QVector<CampoFiltro> c;
    c << campo("CMBNOME_DEPTO", "Departamento", "FRADEPTO_SETOR", "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "cDepto",
               "LBLcDepto");
    // No automatic list: CARREGAR_COMBOS_TELA fills the departments with a filter of its own, and
    // CMBNOME_DEPTO_Click fills the sectors of the one chosen.
    c.back().lista = L::Nenhuma;
    c << campo("CMBNOME_SETOR", "Setor", "FRADEPTO_SETOR", "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor",
               "LBLcSetor");
    c.back().lista = L::Nenhuma;
    // The manufacturer and the equipment kind are read row by row: a name
    // not found empties their labels; the other lookups give "0".
    c << campo("CMBFABRICANTE", "FABRICANTE", "FRAFORMA_PRODUTO", "SIS_PRODUTO_FABR", "FABRICANTE", "cFABR", "LBLcFABR", true);
    c.back().naoAchadoVazio = true;
    c << campo("CMBMARCA", "MARCA .:", "FRAFORMA_PRODUTO", "SIS_PRODUTO_FABR_MARCA", "MARCA", "cMAR", "LBLcMAR", true);
    c.back().lista = L::Nenhuma;
    c << campo("CMBEQUIPAMENTO", "TIPO EQUIPAMENTO-COMODITES", "FRAFORMA_PRODUTO", "sis_produto_servico_eqp", "NOME_EQP",
               "EQP", "LBLEQP", true);
    c.back().naoAchadoVazio = true;
    c.back().nomeLegenda = QStringLiteral("LBLMEQP");
    c << campo("CMBCLASSE", "CLASSE PRODUTO-SUBCOMODITES", "FRAFORMA_PRODUTO", "sis_produto_servico_eqp_classeprod",
               "CLASSE_PRODUTO", "CLPROD", "LBLCLPROD", true);
    c.back().lista = L::Nenhuma;
    // Unlike brand and class, this level keeps an automatic list, which CMBCLASSE_Click later
    // replaces with the models of the chosen brand.
    c << campo("CMBMODELO", "MODELO", "FRAFORMA_PRODUTO", "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "cMODE", "LBLcMODE",
               true);
    c << campo("CMBPARTN", "PARTN", "FRAFORMACODIGO", "SIS_PRODUTO_PARTN", "PARTN", "cPARTN", "LBLcPARTN");
    // No handler in aposEscolha serves this field, so the base panel does both the lookup and the
    // refresh.
    c.back().buscaPropria = false;
    c.back().atualiza = true;
    // Fiscal page.
    c << campo("CMBORIGEMPRODUTO", "ORIGEM", "FRAFISCAL", "FISCALZTR_ORIGEM", "ORIGEM_MERCADORIA", "ORIG", "LBLORIG", true);
    c.back().buscaPropria = false;
    c << campo("CMBUNIDADE_TRIB", "UN.TRIB", "FRAFISCAL", "fiscalztr_unidade_tributaria", "NOME_uTRIBUTARIA");
    c.back().textoInicial = QStringLiteral("PECA/PRODUTO");
    c << campo("CMBTIPOITEM", "TIPO DE ITEM", "FRASPED", "FISCALZTR_SPED_TIPOITEM", "TIPO_ITEM");
    c.back().textoInicial = u("09 – Serviços");
    c << campo("CMBCODPOSE", "", "FRAPOSSE", "FISCALZTR_SPED_CODPOSSE", "NOME_POSSE", "CPOSSE", "LBLCODPOSSE");
    // CMBCODPOSE_Click reads LBLCODPOSSE without looking anything up, so the code has to be in the
    // label before that handler runs.
    c.back().buscaPropria = false;
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"}) {
        CampoFiltro f;
        f.tipo = T::Caixa;
        f.combo = QString::fromLatin1(n);
        // The two letters after "TXT" pick the caption: TXTCNPJ_POSSE gives "CN" and so CNPJ,
        // TXTIE_POSSE gives "IE", and TXTUF_POSSE falls through to UF.
        f.legenda = QString::fromLatin1(n).mid(3, 2) == QLatin1String("CN") ? QStringLiteral("CNPJ")
                    : QString::fromLatin1(n).mid(3, 2) == QLatin1String("IE") ? QStringLiteral("IE")
                                                                             : QStringLiteral("UF");
        f.quadro = QStringLiteral("FRAPOSSE");
        c << f;
    }
    // Information page.
    c << campo("CMBCAIXA", "CODIGO CAIXA ", "FRAEMBALAGEM", "derec_embalagem_produto", "NOME_EMBALAGEM");
    c << campo("CMBCOR", "COR", "FRAEMBALAGEM", "ZTR_COR", "NOME_COR");
    c << campo("CMBUNIDADE", "UN", "FRADETALHE", "fiscalztr_unidade_comercial", "NOME_uCOMERCIAL");
    c.back().textoInicial = QStringLiteral("PECA/PRODUTO");
    c << campo("CMBDEVOLUCAOMATERIAL", "DM", "FRADEVOLUÇÃO", "", "");
    c.back().lista = L::Itens;
    c.back().itens = {QStringLiteral("NORMAL"), QStringLiteral("RESTRITO")};
    c.back().textoInicial = QStringLiteral("RESTRITO");
    c << campo("CMBFOTO", "FOTO DISPONIVEL", "FRADETALHE", "", "");
    c.back().lista = L::SimNao;
    // The status list holds no entries.
    c << campo("CMBSTATUS", "STATUS", "FRADETALHE", "", "");
    c.back().lista = L::Nenhuma;
    return c;
}

// Returns the screen it was given so that the constructor can call it inside the base class
// initialiser: the frames must exist before PainelCampos receives the fields that name them.
TelaRelatorio &criarQuadros(TelaRelatorio &t) {
    // A parent must come before its children: FRAPOSSE sits in FRASPED, which the loop creates one
    // step earlier. FRAFISCAL and FRADETALHE are not made here and must already be on the screen.
    const struct {
        const char *nome, *legenda, *pai;
    } quadros[] = {
        {"FRADEPTO_SETOR", "Depto/Setor", nullptr},
        {"FRAFORMA_PRODUTO", "FORMAÇÃO DO PRODUTO", nullptr},
        {"FRAFORMACODIGO", "", nullptr},
        {"FRASPED", "SPED", "FRAFISCAL"},
        {"FRAPOSSE", "CODIGO DE POSSE", "FRASPED"},
        {"FRAEMBALAGEM", "EMBALAGEM", "FRADETALHE"},
        {"FRADEVOLUÇÃO", "DEVOLUÇÃO MATERIAL", "FRADETALHE"},
    };
    for (const auto &q : quadros) {
        // A null parent name means the screen itself. When a named parent isn't found, the frame
        // is skipped.
        QWidget *pai = q.pai ? static_cast<QWidget *>(t.quadroDaTela(QString::fromLatin1(q.pai))) : &t;
        if (!pai) continue;
        auto *g = kit::quadro(pai, u(q.nome), u(q.legenda));
        if (q.pai) {
            auto *l = qobject_cast<QGridLayout *>(pai->layout());
            if (!l) l = new QGridLayout(pai);
            // Goes in a new row below what the parent already holds, one row high and three
            // columns wide, so existing controls keep their cells.
            l->addWidget(g, l->rowCount(), 0, 1, 3);
        }
    }
    return t;
}

// The levels below the manufacturer, all emptied and hidden when the manufacturer changes.
const QStringList FORMACAO = {QStringLiteral("CMBMARCA"), QStringLiteral("CMBEQUIPAMENTO"), QStringLiteral("CMBCLASSE"),
                              QStringLiteral("CMBMODELO")};

}  // namespace

FiltrosServico::FiltrosServico(TelaRelatorio &tela) : PainelCampos(criarQuadros(tela), camposServico()) {
    // Refilling the lists must not wipe the code labels; CARREGAR_COMBOS_TELA depends on this to
    // keep an earlier choice filtering.
    encherLimpaCodigos = false;
    FRADEPTO_SETOR = tela.quadroDaTela(QStringLiteral("FRADEPTO_SETOR"));
    FRAFORMA_PRODUTO = tela.quadroDaTela(QStringLiteral("FRAFORMA_PRODUTO"));
    FRAFORMACODIGO = tela.quadroDaTela(QStringLiteral("FRAFORMACODIGO"));
    if (QGroupBox *dev = tela.quadroDaTela(u("FRADEVOLUÇÃO"))) {
        auto *l = kit::rotulo(dev, "Label1", u("PERMITE CONTROLAR A DEVOLUÇÃO DA MESMA PEÇA"));
        if (QGridLayout *g = grade(u("FRADEVOLUÇÃO"))) g->addWidget(l, 0, 3);
    }
    // Runs the handler that belongs to the combo just chosen. A combo not named here has no
    // further step, so a new cascade level needs a branch of its own.
    aposEscolha = [this](const QString &c) {
        if (c == QLatin1String("CMBFABRICANTE")) CMBFABRICANTE_Click();
        else if (c == QLatin1String("CMBMARCA")) CMBMARCA_Click();
        else if (c == QLatin1String("CMBEQUIPAMENTO")) CMBEQUIPAMENTO_Click();
        else if (c == QLatin1String("CMBCLASSE")) CMBCLASSE_Click();
        else if (c == QLatin1String("CMBMODELO")) CMBMODELO_Click();
        else if (c == QLatin1String("CMBNOME_DEPTO")) CMBNOME_DEPTO_Click();
        else if (c == QLatin1String("CMBNOME_SETOR")) CMBNOME_SETOR_Click();
        else if (c == QLatin1String("CMBCODPOSE")) CMBCODPOSE_Click();
    };
    // The possession boxes start hidden, level and edit box alike, until CMBCODPOSE_Click finds
    // the code that calls for them.
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"}) {
        mostrarNivel(QString::fromLatin1(n), false);
        controle<QLineEdit>(QString::fromLatin1(n))->setVisible(false);
    }
    esconderCodigoDaMarca();
}

// The brand's list stands empty until a manufacturer fills it; its code
// label shows with the level a manufacturer shows.
void FiltrosServico::esconderCodigoDaMarca() {
    if (QLabel *l = rotuloVisivel(QStringLiteral("LBLcMAR"))) l->hide();
}

// Blanks the text and the code label of each named level, and hides the level if asked. The list
// entries stay: a handler that refills a level clears them itself. Blanking the code matters as
// much as the text, since a code left behind would still narrow lookups and filter the search.
void FiltrosServico::esvaziar(const QStringList &niveis, bool esconder) {
    for (const QString &n : niveis) {
        if (esconder) mostrarNivel(n, false);
        QComboBox *c = combo(n);
        c->setEditText(QString());
        for (const CampoFiltro &f : campos())
            if (f.combo == n && !f.rotulo.isEmpty()) setCodigo(f.rotulo, QString());
    }
}

// Turns the text of a combo into its code, using the table and columns of the field declared in
// camposServico. For CMBMARCA with parent column cFABR, it seeks the text in MARCA of
// SIS_PRODUTO_FABR_MARCA among the rows of that manufacturer and gives cMAR. An empty parent
// column means no narrowing. An unknown combo or an empty text gives nullopt without opening the
// database.
std::optional<QString> FiltrosServico::buscar(const QString &n, const QString &colunaPai, const QString &pai,
                                              bool soAtivos) {
    for (const CampoFiltro &f : campos()) {
        if (f.combo != n) continue;
        const QString nome = combo(n)->currentText();
        if (nome.isEmpty()) return std::nullopt;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const auto r = codigoDoNome(c, {f.tabela, f.colunaNome, f.colunaCodigo, colunaPai, numeroOuNulo(pai), soAtivos}, nome);
        FECHAR_CONEXAO();
        return r;
    }
    return std::nullopt;
}

// Only when the report mode is entered under the listing's process: the
// department list and the lists of the table filled again, their texts
// emptied. The brand, class and sector lists, which their cascades fill,
// keep their entries; the code labels and the levels' visibility stay as
// they were, so a code chosen before still filters.
void FiltrosServico::CARREGAR_COMBOS_TELA() {
    QComboBox *depto = combo(QStringLiteral("CMBNOME_DEPTO"));
    // Only departments with SEL_SERV equal to "S" are listed.
    CARREGAR_COMBO_FILTRO_TEXTO(depto, QStringLiteral("sis_rs_empresa_diretoria_depto"), QStringLiteral("NOME_DEPTO"),
                                QStringLiteral("SEL_SERV"), QStringLiteral("S"));
    depto->setEditText(QString());
    encherListas();
}

void FiltrosServico::CMBFABRICANTE_Click() {
    // Comes before the lookup and the refresh, so that the search never combines the new
    // manufacturer with the brand or model code of the old one.
    esvaziar(FORMACAO, true);
    const auto c = buscar(QStringLiteral("CMBFABRICANTE"), QString(), QString(), true);
    setCodigo(QStringLiteral("LBLcFABR"), codigoAchado(QStringLiteral("CMBFABRICANTE"), c));
    m_tela.ATUALIZAR_PESQUISA();
    // The search has been refreshed by now even when the name wasn't found; the lower levels
    // simply stay hidden.
    if (!c) return;
    Conexao &con = banco(QStringLiteral("KORVANDE"));
    const QStringList marcas = nomesDosFilhos(
        con, {QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("MARCA"), QStringLiteral("cFABR"),
              QStringLiteral("cMAR"), c->toLongLong(), true, true});
    // The names are already held in the list, so the connection is closed before a message box can
    // keep it waiting on the user.
    FECHAR_CONEXAO();
    QComboBox *m = combo(QStringLiteral("CMBMARCA"));
    m->clear();
    // A manufacturer without brands leaves the brand list empty and its level hidden, which ends
    // the cascade here.
    if (marcas.isEmpty()) {
        MsgBox(QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"));
        return;
    }
    m->addItems(marcas);
    // Adding entries to an empty combo makes the first one current; blanking the text keeps it
    // from looking like a choice, and buscar reads that text.
    m->setEditText(QString());
    mostrarNivel(QStringLiteral("CMBMARCA"), true);
}

// A brand is looked up within its manufacturer.
void FiltrosServico::CMBMARCA_Click() {
    const auto c = buscar(QStringLiteral("CMBMARCA"), QStringLiteral("cFABR"), codigo(QStringLiteral("LBLcFABR")));
    setCodigo(QStringLiteral("LBLcMAR"), codigoAchado(QStringLiteral("CMBMARCA"), c));
    m_tela.ATUALIZAR_PESQUISA();
    esvaziar({QStringLiteral("CMBEQUIPAMENTO"), QStringLiteral("CMBCLASSE"), QStringLiteral("CMBMODELO")}, true);
    // Stays empty when the brand wasn't found, so an unknown brand and a brand without equipment
    // kinds end the same way: message shown, equipment level hidden.
    QStringList eqp;
    if (c) {
        Conexao &con = banco(QStringLiteral("KORVANDE"));
        eqp = equipamentosDaMarca(con, c->toLongLong());
        FECHAR_CONEXAO();
    }
    QComboBox *e = combo(QStringLiteral("CMBEQUIPAMENTO"));
    e->clear();
    if (eqp.isEmpty()) {
        MsgBox(u("POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA "));
        return;
    }
    e->addItems(eqp);
    e->setEditText(QString());
    mostrarNivel(QStringLiteral("CMBEQUIPAMENTO"), true);
}

void FiltrosServico::CMBEQUIPAMENTO_Click() {
    esvaziar({QStringLiteral("CMBCLASSE"), QStringLiteral("CMBMODELO")}, true);
    // Looked up by name over the whole equipment table, not within the brand, although the list
    // offers only the kinds of that brand.
    const auto c = buscar(QStringLiteral("CMBEQUIPAMENTO"), QString(), QString(), true);
    setCodigo(QStringLiteral("LBLEQP"), codigoAchado(QStringLiteral("CMBEQUIPAMENTO"), c));
    // Tests the lookup result, not the label, because a label may hold text even when nothing was
    // found.
    if (!c) return;
    Conexao &con = banco(QStringLiteral("KORVANDE"));
    const QStringList classes = nomesDosFilhos(
        con, {QStringLiteral("sis_produto_servico_eqp_classeprod"), QStringLiteral("CLASSE_PRODUTO"), QStringLiteral("EQP"),
              QStringLiteral("CLPROD"), c->toLongLong(), true, true});
    FECHAR_CONEXAO();
    QComboBox *k = combo(QStringLiteral("CMBCLASSE"));
    k->clear();
    if (classes.isEmpty()) {
        MsgBox(QStringLiteral("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO"));
        return;
    }
    k->addItems(classes);
    k->setEditText(QString());
    mostrarNivel(QStringLiteral("CMBCLASSE"), true);
}

// A class is looked up within its equipment kind; the models are the
// brand's (none without a brand).
void FiltrosServico::CMBCLASSE_Click() {
    const auto c = buscar(QStringLiteral("CMBCLASSE"), QStringLiteral("EQP"), codigo(QStringLiteral("LBLEQP")));
    setCodigo(QStringLiteral("LBLCLPROD"), codigoAchado(QStringLiteral("CMBCLASSE"), c));
    // The level is shown again below; what lasts from this call is the blank model text and the
    // empty LBLcMODE, so no model of an earlier choice remains.
    esvaziar({QStringLiteral("CMBMODELO")}, true);
    QComboBox *m = combo(QStringLiteral("CMBMODELO"));
    const QString cmar = codigo(QStringLiteral("LBLcMAR"));
    // Unlike the levels above, this one goes on even when the class wasn't found, because the
    // models depend on the brand alone.
    if (cmar.isEmpty()) m->clear();
    else
        CARREGAR_COMBO_FILTRO(m, QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("NOME_MODELO"),
                              QStringLiteral("cMAR"), cmar);
    m->setEditText(QString());
    mostrarNivel(QStringLiteral("CMBMODELO"), true);
}

// A model is looked up within the brand chosen (by name when none is).
void FiltrosServico::CMBMODELO_Click() {
    const QString cmar = codigo(QStringLiteral("LBLcMAR"));
    const auto c = cmar.isEmpty() ? buscar(QStringLiteral("CMBMODELO"))
                                  : buscar(QStringLiteral("CMBMODELO"), QStringLiteral("cMAR"), cmar);
    setCodigo(QStringLiteral("LBLcMODE"), codigoAchado(QStringLiteral("CMBMODELO"), c));
}

void FiltrosServico::CMBNOME_DEPTO_Click() {
    // Cleared first, so a sector of the previous department is never paired with the new one.
    setCodigo(QStringLiteral("LBLcSetor"), QString());
    const auto c = buscar(QStringLiteral("CMBNOME_DEPTO"));
    setCodigo(QStringLiteral("LBLcDepto"), codigoAchado(QStringLiteral("CMBNOME_DEPTO"), c));
    QComboBox *s = combo(QStringLiteral("CMBNOME_SETOR"));
    if (c)
        CARREGAR_COMBO_FILTRO(s, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"), QStringLiteral("NOME_SETOR"),
                              QStringLiteral("cDepto"), *c);
    else s->clear();
    s->setEditText(QString());
    // Comes last, once both the department code and the cleared sector code are in their labels.
    m_tela.ATUALIZAR_PESQUISA();
}

// A sector is looked up within its department.
void FiltrosServico::CMBNOME_SETOR_Click() {
    const auto c = buscar(QStringLiteral("CMBNOME_SETOR"), QStringLiteral("cDepto"), codigo(QStringLiteral("LBLcDepto")));
    setCodigo(QStringLiteral("LBLcSetor"), codigoAchado(QStringLiteral("CMBNOME_SETOR"), c));
}

void FiltrosServico::CMBCODPOSE_Click() {
    // The comparison is on text: "3" shows the three boxes, any other code or an empty label hides
    // them. Hiding leaves what was typed in them untouched.
    const bool mostrar = codigo(QStringLiteral("LBLCODPOSSE")) == QLatin1String("3");
    for (const char *n : {"TXTCNPJ_POSSE", "TXTIE_POSSE", "TXTUF_POSSE"}) {
        mostrarNivel(QString::fromLatin1(n), mostrar);
        controle<QLineEdit>(QString::fromLatin1(n))->setVisible(mostrar);
    }
    // Only after the box has been made visible, since a hidden widget can't take the focus.
    if (mostrar) controle<QLineEdit>(QStringLiteral("TXTCNPJ_POSSE"))->setFocus();
}

}  // namespace korv
