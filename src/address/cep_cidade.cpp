/*
 * Lists the addresses that share one postal code and hands the id of the one picked back to the
 * customer or supplier screen that opened it. Form_Load, run at the end of construction, notes the
 * opener and starts the INICIAR mode, whose list CARREGAR_GRIDCEP fills from the code that
 * lerOpener read. A click on a row keeps its id in LBLIDcep and moves LBLPROCESSO to SEL, where
 * confirming writes that id to the opener and cancelling returns to the list. LBLPROCESSO decides
 * what is visible, so it is set before each call to INICIAR_TELA.
 */
#include "address/cep_cidade.h"

#include "address/cep_campos.h"
#include "address/componentes_endereco.h"
#include "address/endereco_cep.h"
#include "address/receptor_cep.h"
#include "core/banco.h"
#include "core/combos.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/kit.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace korv {

namespace {

// A column's position here is its number elsewhere: CARREGAR_GRIDCEP fills cells 0 to 9 by index
// and GRIDDADOS_Click takes the id from column 8, IDCEP. Moving, adding or removing a column means
// changing both.
const QVector<ColunaGrade> &colunas() {
    static const QVector<ColunaGrade> c{
        {"CEP", 900, Alinhamento::Esquerda},          {"LOGRADOURO", 1400, Alinhamento::Esquerda},
        {"ENDEREÇO", 3500, Alinhamento::Esquerda},     {"NUMERO", 1500, Alinhamento::Esquerda},
        {"COMPLEMENTO", 3500, Alinhamento::Esquerda},  {"BAIRRO", 3000, Alinhamento::Esquerda},
        {"PAIS", 2000, Alinhamento::Esquerda},         {"TIPO CEP", 3500, Alinhamento::Esquerda},
        {"IDCEP", 1000, Alinhamento::Esquerda},        {"SITUAÇÃO DO CADASTRO", 3500, Alinhamento::Esquerda}};
    return c;
}

// The text of a code field with nothing typed, five and three placeholders around the hyphen as in
// the mask #####-###. It is not an empty string, so the list routines test for it separately.
const char *const VAZIO = "_____-___";

// For an origin other than these two, opener() gives null, and the screen neither reads an address
// from another screen nor writes one back.
bool servido(const QString &origem) {
    return origem == QLatin1String("CADASTRO CLIENTE") || origem == QLatin1String("CADASTRO FORNECEDOR");
}

}  // namespace

SIS_SUBFRMCEP::SIS_SUBFRMCEP(QWidget *parent) : TelaCiclo(parent) {
    guardaDoCiclo(Guarda::Ciclo);
    setObjectName(QStringLiteral("SIS_SUBFRMCEP"));
    setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE"));
    CMBSEL->hide();
    auto *raiz = new QVBoxLayout(this);

    FRAAPRESENTA = new QGroupBox(QString(), this);
    FRAAPRESENTA->setObjectName(QStringLiteral("FRAAPRESENTA"));
    LBLCEP = new QLabel(FRAAPRESENTA);
    LBLCEP->setObjectName(QStringLiteral("LBLCEP"));
    LBLCIDADE_ESTADO = new QLabel(FRAAPRESENTA);
    LBLCIDADE_ESTADO->setObjectName(QStringLiteral("LBLCIDADE_ESTADO"));
    // This label carries the object name LBLSELECAO, while the member LBLSELECAO is a text that
    // Form_Load looks up and then shows here.
    LBLSELECAO_ROTULO = new QLabel(FRAAPRESENTA);
    LBLSELECAO_ROTULO->setObjectName(QStringLiteral("LBLSELECAO"));
    LBLSEL = new QLabel(QStringLiteral("CONSULTA AO CEP CIDADE SELECIONADO"), FRAAPRESENTA);
    LBLSEL->setObjectName(QStringLiteral("LBLSEL"));
    FRAGRID = new PainelPesquisa(QStringLiteral("INFORME O NOME DO LOGRADOURO"), false, FRAAPRESENTA);
    FRAGRID->setPesquisarAoMudarOpcao(false);
    FRAGRID->LBLITG->setText(QStringLiteral("QTDE DE ITENS SELECIONADOS"));
    manterComoDigitado(FRAGRID->TXTPESQUISA);
    GRIDDADOS = new FlexGrid(FRAAPRESENTA);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    {
        auto *l = new QGridLayout(FRAAPRESENTA);
        l->addWidget(new QLabel(QStringLiteral("CEP -CIDADE"), FRAAPRESENTA), 0, 0);
        l->addWidget(LBLCEP, 0, 1);
        l->addWidget(LBLCIDADE_ESTADO, 0, 2);
        l->addWidget(LBLSELECAO_ROTULO, 1, 0);
        l->addWidget(LBLSEL, 1, 1, 1, 2);
        l->addWidget(FRAGRID, 2, 0, 1, 3);
        l->addWidget(GRIDDADOS, 3, 0, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONAR."), FRAAPRESENTA), 4,
                     0, 1, 3);
    }
    raiz->addWidget(FRAAPRESENTA);

    FRADADOS = new QGroupBox(QString(), this);
    FRADADOS->setObjectName(QStringLiteral("FRADADOS"));
    MSKCEP = new MaskEdBox(FRADADOS);
    MSKCEP->setObjectName(QStringLiteral("MSKCEP"));
    MSKCEP->setMask(QStringLiteral("#####-###"));
    LBLIDcep = new QLabel(FRADADOS);
    LBLIDcep->setObjectName(QStringLiteral("LBLIDcep"));
    CMBTIPOCEP = kit::combo(FRADADOS, "CMBTIPOCEP", {.editavel = true, .guardarDigitado = true});
    CHKHOMOLOGADO = new QCheckBox(QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO"), FRADADOS);
    CHKHOMOLOGADO->setObjectName(QStringLiteral("CHKHOMOLOGADO"));
    CMBLOGRADOURO = kit::combo(FRADADOS, "CMBLOGRADOURO", {.editavel = true, .guardarDigitado = true});
    TXTENDERECO = new QLineEdit(FRADADOS);
    TXTENDERECO->setObjectName(QStringLiteral("TXTENDERECO"));
    CMBBAIRRO = kit::combo(FRADADOS, "CMBBAIRRO", {.editavel = true, .guardarDigitado = true});
    BTBAIRRO = new QPushButton(QStringLiteral("BAIRRO"), FRADADOS);
    BTBAIRRO->setObjectName(QStringLiteral("BTBAIRRO"));
    LBLREGIAOCID = new QLabel(FRADADOS);
    LBLREGIAOCID->setObjectName(QStringLiteral("LBLREGIAOCID"));
    CMBCIDADE = kit::combo(FRADADOS, "CMBCIDADE", {.editavel = true, .guardarDigitado = true});
    CMBESTADO = kit::combo(FRADADOS, "CMBESTADO", {.editavel = true, .guardarDigitado = true});
    LBLUF = new QLabel(FRADADOS);
    LBLUF->setObjectName(QStringLiteral("LBLUF"));
    LBLPAIS = new QLabel(FRADADOS);
    LBLPAIS->setObjectName(QStringLiteral("LBLPAIS"));
    {
        auto *g = new QGridLayout(FRADADOS);
        auto *tipo = new QGroupBox(QStringLiteral("TIPO DE CEP"), FRADADOS);
        tipo->setObjectName(QStringLiteral("FRATIPO"));
        (new QVBoxLayout(tipo))->addWidget(CMBTIPOCEP);
        g->addWidget(new QLabel(QStringLiteral("CEP:"), FRADADOS), 0, 0);
        g->addWidget(MSKCEP, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("ID CEP:"), FRADADOS), 0, 2);
        g->addWidget(LBLIDcep, 0, 3);
        g->addWidget(tipo, 1, 0, 1, 4);
        g->addWidget(CHKHOMOLOGADO, 2, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("LOGRADOURO .:"), FRADADOS), 3, 0);
        g->addWidget(CMBLOGRADOURO, 3, 1);
        g->addWidget(new QLabel(QStringLiteral("ENDEREÇO .:"), FRADADOS), 3, 2);
        g->addWidget(TXTENDERECO, 3, 3);
        g->addWidget(BTBAIRRO, 4, 0);
        g->addWidget(CMBBAIRRO, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("REGIÃO BAIRRO.:"), FRADADOS), 4, 2);
        g->addWidget(LBLREGIAOCID, 4, 3);
        g->addWidget(new QLabel(QStringLiteral("CIDADE/MUNICIPIO.:"), FRADADOS), 5, 0);
        g->addWidget(CMBCIDADE, 5, 1);
        g->addWidget(new QLabel(QStringLiteral("UF/ESTADO.:"), FRADADOS), 5, 2);
        g->addWidget(CMBESTADO, 5, 3);
        g->addWidget(LBLUF, 5, 4);
        g->addWidget(new QLabel(QStringLiteral("PAÍS.:"), FRADADOS), 6, 0);
        g->addWidget(LBLPAIS, 6, 1);
    }
    raiz->addWidget(FRADADOS);

    auto *botoes = new QHBoxLayout;
    BTCONFIRMAR = new QPushButton(this);
    BTCONFIRMAR->setObjectName(QStringLiteral("BTCONFIRMAR"));
    BTCONFIRMAR->setToolTip(QStringLiteral("CONFIRMAR"));
    BTCANCELAR = new QPushButton(this);
    BTCANCELAR->setObjectName(QStringLiteral("BTCANCELAR"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELAR"));
    BTSAIR = new QPushButton(this);
    BTSAIR->setObjectName(QStringLiteral("BTSAIR"));
    BTSAIR->setToolTip(QStringLiteral("SAIR"));
    // Paired by position with the button list of the loop below: apply for confirm, cancel for
    // cancel, close for exit. A button added to one needs its entry in the other.
    const QStyle::StandardPixmap icones[] = {QStyle::SP_DialogApplyButton, QStyle::SP_DialogCancelButton,
                                            QStyle::SP_DialogCloseButton};
    int i = 0;
    for (QPushButton *b : {BTCONFIRMAR, BTCANCELAR, BTSAIR}) {
        b->setIcon(style()->standardIcon(icones[i++]));
        // In a dialog, Qt lets Enter press an auto-default button; here Enter in the search text
        // has to run the search instead.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    // Enter (in either mode) or a change in the live mode: each its own routine.
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] {
        // The panel names the routine that caused the search, and localDe turns the name into its
        // code: TXTPESQUISA_KeyPress gives S456014, TXTPESQUISA_Change gives S456013.
        const QString rotina = QString::fromLatin1(FRAGRID->origem());
        tratar(localDe(rotina), rotina, [this] {
            CARREGAR_GRIDCEP();
            // Confirm and cancel belong to the SEL mode, and a search concerns the list, where no
            // address has been picked yet.
            BTCANCELAR->hide();
            BTCONFIRMAR->hide();
        });
    });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] { BTCONFIRMAR_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });
    // Comes last because loading fills labels and starts the first mode, which needs the widgets
    // and connections made above.
    Form_Load();
}

// The opener is looked up by name at each use and no pointer is kept, so callers must check for
// null every time.
ReceptorCep *SIS_SUBFRMCEP::opener() const {
    if (!servido(TELA_ORIGEM)) return nullptr;
    return Receptores<ReceptorCep>::buscar(TELA_ORIGEM);
}

void SIS_SUBFRMCEP::Form_Load() {
    tratar("S456000", "Form_Load", [this] {
        LBLCFS = QStringLiteral("456");
        // The lookups form a chain: the number 456 gives the procedure's name, the name gives its
        // PRC code, and that code gives the SEL text shown in LBLSEL. Each step needs the result
        // of the one before.
        LBLSELECAO = BUSCAR_CAMPO_TEXTO(LBLCFS, QStringLiteral("korvande_doc_ast_procedimento"), QStringLiteral("CFS"),
                                        QStringLiteral("NOME_PROCEDIMENTO"));
        LBLSELECAO_ROTULO->setText(LBLSELECAO);
        LBLTPPAST = QString::number(BUSCAR_CODIGO(LBLSELECAO, QStringLiteral("korvande_doc_ast_procedimento"),
                                                  QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("PRC")));
        if (!LBLTPPAST.isEmpty())
            LBLSEL->setText(BUSCAR_CAMPO_TEXTO(LBLTPPAST, QStringLiteral("korvande_doc_pse_processo"),
                                               QStringLiteral("PRC"), QStringLiteral("SEL")));
        // Must be set before INICIAR_TELA, since the window title and opener() both depend on
        // TELA_ORIGEM.
        TELA_ORIGEM = TELA_CHAMADORA;
        TELA_ATUAL = QStringLiteral("CSTA CEP CIDADE");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// What the list reads of its opener on entering the list mode: the code
// and id of the address being looked up (main, delivery or billing).
void SIS_SUBFRMCEP::lerOpener() {
    if (TELA_ORIGEM == QLatin1String("CADASTRO CLIENTE"))
        setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE - CADASTRO DE CLIENTE "));
    else if (TELA_ORIGEM == QLatin1String("CADASTRO FORNECEDOR"))
        setWindowTitle(QStringLiteral("CONSULTA CEP CIDADE - CADASTRO DE FORNECEDOR "));
    ReceptorCep *r = opener();
    // Without an opener LBLCEP stays as it was, empty on a first load, and CARREGAR_GRIDCEP then
    // runs no query.
    if (!r) return;
    // When the opener's search names no particular address, the main one is read.
    // BTCONFIRMAR_Click has no such fallback and writes nothing in that case.
    const EnderecoCep e = enderecoDaBusca(r->buscaCep()).value_or(EnderecoCep::Principal);
    LBLCEP->setText(r->cepDigitado());
    LBLIDcep->setText(r->idCep(e));
}

// A routine not listed here gets an empty code.
QString SIS_SUBFRMCEP::localDe(const QString &rotina) const {
    if (rotina == QLatin1String("INICIAR_TELA")) return QStringLiteral("S456003");
    if (rotina == QLatin1String("TXTPESQUISA_Change")) return QStringLiteral("S456013");
    if (rotina == QLatin1String("TXTPESQUISA_KeyPress")) return QStringLiteral("S456014");
    return QString();
}

// Only the list mode reads the opener. Doing it in SEL as well would replace the id of the clicked
// row in LBLIDcep with the opener's old one, and confirming would hand that back. lerOpener goes
// first because MOSTRAR_DADOS looks the address up by the id it sets.
void SIS_SUBFRMCEP::iniciarModo() {
    if (LBLPROCESSO != QLatin1String("INICIAR")) return;
    lerOpener();
    MOSTRAR_DADOS();
    LIMPAR_CAMPOS();
}

void SIS_SUBFRMCEP::MOSTRAR_OBJETOS() {
    tratar("S456004", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Both frames are hidden first, so a change of mode never leaves the previous one showing;
        // a mode other than INICIAR and SEL shows neither.
        FRAAPRESENTA->hide();
        FRADADOS->hide();
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            FRAAPRESENTA->show();
            FRAGRID->show();
            GRIDDADOS->show();
            // This title lasts only while the code is blank (the empty mask), because
            // AJUSTAR_GRIDCEP otherwise replaces it with the detailed one.
            FRAGRID->setTitle(PainelPesquisa::legendaEnter());
            CARREGAR_GRIDCEP();
        } else if (LBLPROCESSO == QLatin1String("SEL")) {
            FRADADOS->show();
            // The picked address is shown for reading only. The confirm and cancel buttons are
            // children of the screen, not of this frame, so they still respond.
            FRADADOS->setEnabled(false);
        }
    });
}

void SIS_SUBFRMCEP::MOSTRAR_BOTOES() {
    tratar("S456005", "MOSTRAR_BOTOES", [this] {
        BTCANCELAR->hide();
        BTCONFIRMAR->hide();
        BTSAIR->show();
        if (LBLPROCESSO == QLatin1String("SEL")) {
            BTCANCELAR->show();
            BTCONFIRMAR->show();
        }
    });
}

void SIS_SUBFRMCEP::CARREGAR_COMBO() {
    tratar("S456006", "CARREGAR_COMBO", [this] {
        // These texts must match the ones ordemDaListaCep compares with; a different one would
        // give a listing without ORDER BY.
        FRAGRID->definirOrdens({QStringLiteral("CEP"), QStringLiteral("ENDERECO")}, QStringLiteral("ENDERECO"));
    });
}

void SIS_SUBFRMCEP::LIMPAR_CAMPOS() {
    tratar("S456017", "LIMPAR_CAMPOS", [this] {
        // Emptying the text runs no search (live mode runs only on a
        // non-empty text).
        FRAGRID->TXTPESQUISA->clear();
    });
}

void SIS_SUBFRMCEP::MOSTRAR_DADOS() {
    tratar("S456011", "MOSTRAR_DADOS", [this] {
        // With no id, or an id that finds no address, the fields keep what they showed before.
        if (LBLIDcep->text().isEmpty()) return;
        const auto lido = lerEnderecoCep(LBLIDcep->text());
        if (!lido) return;
        const EnderecoCepLido &e = *lido;
        // The initialisers follow the order of the members of CamposEnderecoCep. The two hidden
        // codes are passed by address, so the helper writes straight into this screen's members.
        mostrarEnderecoCep({MSKCEP, LBLPAIS, LBLUF, CMBESTADO, CMBCIDADE, CMBBAIRRO, &LBLCODBAIRRO, LBLREGIAOCID,
                            &LBLCLG, CMBLOGRADOURO, TXTENDERECO},
                           e);
        if (!e.IDtCEP.isEmpty()) {
            LBLIDtCEP = e.IDtCEP;
            CMBTIPOCEP->setEditText(e.TIPO_CEP);
        }
        // The record holds SIT_REG as plain text, so an empty one is taken as null and shown
        // unchecked.
        mostrarHomologacao(CHKHOMOLOGADO, e.SIT_REG, e.SIT_REG.isEmpty());
        // City SANTOS and state SAO PAULO give "SANTOS-SAO PAULO".
        LBLCIDADE_ESTADO->setText(e.CIDADE + QLatin1Char('-') + e.ESTADO);
    });
}

void SIS_SUBFRMCEP::AJUSTAR_GRIDCEP() {
    tratar("S456015", "AJUSTAR_GRIDCEP", [this] {
        if (LBLCEP->text() == QLatin1String(VAZIO)) return;
        // The counter restarts here, and CARREGAR_GRIDCEP adds one per row read; without this, a
        // second search would add to the first one's count.
        QTDE_ITENS = 0;
        FRAGRID->setTitle(PainelPesquisa::legendaDetalhada());
        ajustarGradeCep(GRIDDADOS, FRAGRID, colunas());
    });
}

void SIS_SUBFRMCEP::CARREGAR_GRIDCEP() {
    tratar("S456016", "CARREGAR_GRIDCEP", [this] {
        AJUSTAR_GRIDCEP();
        const QString codigo = LBLCEP->text();
        // A blank code would match no real address, so no query runs. For empty text the grid has
        // just been cut to its header; for the empty mask AJUSTAR_GRIDCEP left it alone.
        if (codigo.isEmpty() || codigo == QLatin1String(VAZIO)) return;
        QString sql = consultaEnderecoCep() + QStringLiteral(" WHERE C.CEP = ?");
        QVariantList v{codigo};
        if (!FRAGRID->TXTPESQUISA->text().isEmpty()) {
            sql += QStringLiteral(" AND C.ENDERECO LIKE ?");
            // Values are bound by position: the code fills the first mark and the search pattern
            // the second, so each condition and its value are added together.
            v << FRAGRID->padrao();
        }
        sql += ordemDaListaCep(FRAGRID->CMBORDENAR->currentText());
        QSqlQuery q = banco(QStringLiteral("KORVANDE")).executar(sql, v);
        const QSqlRecord r = q.record();
        // Positions are found by name once, before the loop, so the order of the query's columns
        // does not matter. A name absent from the result gives -1.
        auto col = [&](const char *nome) { return r.indexOf(QLatin1String(nome)); };
        const int iCep = col("CEP"), iLogr = col("LOGRADOURO"), iEnd = col("ENDERECO"), iNum = col("NUMERO"),
                  iNomeCce = col("NOME_CCE"), iCompl = col("COMPLEMENTO"), iBairro = col("BAIRRO"), iPais = col("PAIS"),
                  iTipo = col("IDtCEP"), iTipoNome = col("TIPO_CEP"), iId = col("IDcep"), iSit = col("SIT_REG");
        QVector<QVector<QString>> linhas;
        while (q.next()) {
            auto t = [&](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
            QVector<QString> l(int(colunas().size()));
            l[0] = t(iCep);
            l[1] = t(iLogr);
            l[2] = t(iEnd);
            l[3] = t(iNum);
            // Name and complement share a cell: APTO and 12 give "APTO 12". A null complement
            // leaves it empty, even when there is a name.
            if (!q.value(iCompl).isNull()) l[4] = t(iNomeCce) + QLatin1Char(' ') + t(iCompl);
            l[5] = t(iBairro);
            l[6] = t(iPais);
            if (!q.value(iTipo).isNull()) l[7] = t(iTipo) + QLatin1Char('-') + t(iTipoNome);
            l[8] = t(iId);
            l[9] = textoHomologacao(t(iSit), q.value(iSit).isNull());
            linhas.append(std::move(l));
            ++QTDE_ITENS;
        }
        q.finish();
        if (linhas.isEmpty()) {
            FRAGRID->esconderQuantidade();
            return;
        }
        // Taken before the move, after which the size of linhas can no longer be relied on.
        const int n = linhas.size();
        GRIDDADOS->setLinhas(std::move(linhas));
        // Row 0 holds the titles, so with 3 addresses listed the current row becomes 3, the last.
        GRIDDADOS->setRow(n);
        GRIDDADOS->show();
        FRAGRID->mostrarQuantidade(QTDE_ITENS);
        GRIDDADOS->setEnabled(true);
    });
}

void SIS_SUBFRMCEP::GRIDDADOS_Click() {
    tratar("S456010", "GRIDDADOS_Click", [this] {
        // Ignores a click when there is only the header row or when the current row is the header,
        // as neither has an id to take.
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->Row() < 1) return;
        LBLIDcep->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 8));
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void SIS_SUBFRMCEP::BTCONFIRMAR_Click() {
    tratar("S456008", "BTCONFIRMAR_Click", [this] {
        // Only the id goes back, into the address (main, delivery or billing) the opener is
        // searching for. If the opener is not found or names no address, the screen closes without
        // writing.
        if (ReceptorCep *r = opener())
            if (const auto e = enderecoDaBusca(r->buscaCep())) r->definirIdCep(*e, LBLIDcep->text());
        descarregar();
    });
}

void SIS_SUBFRMCEP::BTCANCELAR_Click() {
    tratar("S456007", "BTCANCELAR_Click", [this] {
        // Returning to INICIAR makes iniciarModo read the opener again, so the id of the rejected
        // row gives way to the opener's own when it is found.
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_SUBFRMCEP::BTSAIR_Click() {
    // Leaves without calling definirIdCep, so the opener keeps the id it had, even when a row was
    // picked.
    tratar("S456002", "BTSAIR_Click", [this] { descarregar(); });
}

}  // namespace korv
