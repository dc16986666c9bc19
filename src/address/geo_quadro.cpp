/*
 * Builds the frame shared by the geography screens and supplies the steps they have in common:
 * sizing the window, filling the grid, reading the selected key, switching frames and buttons, and
 * copying the grid for printing. A derived screen fills FRADADOS, adds its help texts and decides
 * what is visible in each mode. A search calls ajustarGrid and then encherGrid, which share the
 * count QTDE_ITENS; a click then takes its key through chaveDaLinha. Window measuring happens
 * once, at the first show, so sizes and help texts must be set before it.
 */
#include "address/geo_quadro.h"

#include "address/componentes_endereco.h"
#include "address/geo_quadro_dados.h"
#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "ui/kit.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace korv {

// Creates the widgets first and joins them in layouts at the end. FRADADOS is left without a
// layout for the derived class to set its own.
QuadroGeografia::QuadroGeografia(int cfs, const QHash<QString, CodigoRotina> &codigos, const QString &rotuloPesquisa)
    : m_cfs(cfs), m_codigos(codigos) {
    // Closing deletes the object, so a screen has to be created with new and not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    guardaDoCiclo(Guarda::Ciclo);

    FRAOPCAO = kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAO_ROTULO = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {}, {.quebrar = true});
    // CMBSEL exists before this body runs; it only moves into the operation frame.
    CMBSEL->setParent(FRAOPCAO);
    // The procedure's name beside the operation combo, the help line under
    // them: the window's fixed size leaves the frames below the room.
    auto *lo = new QVBoxLayout(FRAOPCAO);
    m_linhaOperacao = new QHBoxLayout;
    m_linhaOperacao->addWidget(LBLSELECAO_ROTULO);
    m_linhaOperacao->addWidget(CMBSEL, 1);
    lo->addLayout(m_linhaOperacao);
    lo->addWidget(LBLAJUDA);

    FRAINFO = kit::quadro(this, "FRAINFO", {});
    LBLMSGINFO = kit::rotulo(FRAINFO, "LBLMSGINFO");
    QFont f = LBLMSGINFO->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    LBLMSGINFO->setFont(f);
    LBLNOTAINFO = kit::rotulo(FRAINFO, nullptr, {}, {.quebrar = true});
    auto *li = new QVBoxLayout(FRAINFO);
    li->addWidget(LBLMSGINFO);
    li->addWidget(LBLNOTAINFO);

    FRACONSULTAR = kit::quadro(this, "FRACONSULTAR", {});
    FRAGRID = new PainelPesquisa(rotuloPesquisa, true, FRACONSULTAR);
    FRAGRID->setPesquisarAoMudarOpcao(false);
    // The order is chosen from its list only: a text set or typed there picks
    // nothing when the focus leaves it.
    escolhaSoPelaLista(FRAGRID->CMBORDENAR);
    // The count stands in the match options' row, so that the search keeps
    // its room in the window's fixed size.
    if (auto *g = qobject_cast<QGridLayout *>(FRAGRID->layout())) {
        g->removeWidget(FRAGRID->LBLITG);
        // Position and types are checked before use: if the panel's first cell holds no horizontal
        // layout, the count is not inserted anywhere.
        if (QLayoutItem *linha = g->itemAtPosition(0, 0))
            if (auto *opcoes = qobject_cast<QHBoxLayout *>(linha->layout())) opcoes->insertWidget(3, FRAGRID->LBLITG);
    }
    // Not a second label: the panel's own label gets this name, so changes through either pointer
    // show on the same widget.
    LBLMNOMEPRODUTO = FRAGRID->LBLMOSTRAR;
    LBLMNOMEPRODUTO->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    GRIDDADOS = kit::grade(FRACONSULTAR, "GRIDDADOS");
    auto *lc = new QVBoxLayout(FRACONSULTAR);
    lc->addWidget(FRAGRID);
    lc->addWidget(GRIDDADOS, 1);

    FRADADOS = kit::quadro(this, "FRADADOS", {});

    const kit::OpBotao comoQt{.autoDefault = std::nullopt};
    BTPESQUISAR = kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"), comoQt);
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"), comoQt);
    BTCancel = kit::botao(this, "BTCancel", QStringLiteral("&Cancelar"), comoQt);
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"), comoQt);
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"),
                         {.dica = QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA"), .autoDefault = std::nullopt});
    // The geography screens' help button does nothing: the neighbourhood
    // register keeps its opener's context (TELA_ORIGEM), which the help
    // screen would overwrite.
    BTAJUDA->setProperty("semAjuda", true);
    // Stays hidden until a screen passes it to mostrarSo.
    BtImp->hide();
    // encherGrid puts this text in the help line, so its height must be counted with the others.
    textosAjuda << QString::fromUtf8(GEO_AJUDA_GRID);

    m_corpo = new QVBoxLayout;
    m_corpo->addWidget(FRAOPCAO);
    m_corpo->addWidget(FRAINFO);
    // The search and record frames take the spare height, while the operation and information
    // frames do not stretch.
    m_corpo->addWidget(FRACONSULTAR, 1);
    m_corpo->addWidget(FRADADOS, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BTAJUDA);
    botoes->addStretch();
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTCancel, BTSAIR}) botoes->addWidget(b);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(m_corpo, 1);
    raiz->addLayout(botoes);
}

// On the first show, reserves the help line's height and settles the window size. Later shows skip
// the measuring, so the size does not jump when the mode changes.
void QuadroGeografia::showEvent(QShowEvent *e) {
    if (!m_medida) {
        m_medida = true;
        // The label's width is needed below, and it is right only once the layout has run.
        layout()->activate();
        int ajuda = 0;
        for (const QString &t : std::as_const(textosAjuda) + QStringList{LBLAJUDA->text()}) {
            QLabel medida(t);
            medida.setFont(LBLAJUDA->font());
            medida.setWordWrap(true);
            ajuda = std::max(ajuda, medida.heightForWidth(LBLAJUDA->width()));
        }
        // With texts that need 15, 30 and 45 pixels the line gets 45, so a change of help text
        // does not push the frames down.
        LBLAJUDA->setMinimumHeight(ajuda);
        if (tamanhoFixo.isValid()) {
            setFixedSize(tamanhoFixo);
            // Stops the layout from imposing its own size limits on the window.
            layout()->setSizeConstraint(QLayout::SetNoConstraint);
            Tela::showEvent(e);
            return;
        }
        // Each frame that an operation shows below the operation frame, one
        // at a time, measured with the window's layout; the window keeps the
        // largest of those sizes from then on.
        const QList<QWidget *> quadros{FRAINFO, FRACONSULTAR, FRADADOS};
        const QList<QWidget *> todos{FRAINFO, FRACONSULTAR, FRADADOS, FRAGRID};
        QList<bool> escondido;
        for (QWidget *q : todos) escondido << q->isHidden();
        // The panel is hidden apart from its frame; without this the search frame would be
        // measured without it.
        FRAGRID->show();
        QSize maior = size();
        QList<bool> pesquisaEscondida;
        for (QWidget *w : std::as_const(vistosNaPesquisa)) pesquisaEscondida << w->isHidden();
        for (QWidget *q : quadros) {
            // One frame at a time, since together their heights would add up.
            for (QWidget *o : quadros) o->setHidden(o != q);
            for (QWidget *w : std::as_const(vistosNaPesquisa)) w->setHidden(q != FRACONSULTAR);
            layout()->activate();
            maior = maior.expandedTo(minimumSize());
            // Wrapped labels grow taller as the width shrinks, so the height is asked for at the
            // width reached so far. From 600 x 400, frames needing 620 x 380 and 580 x 450 give
            // 620 x 450.
            maior.setHeight(std::max(maior.height(), layout()->totalMinimumHeightForWidth(maior.width())));
        }
        // The measuring changed what is visible; the states saved before it are put back.
        for (int i = 0; i < todos.size(); ++i) todos[i]->setHidden(escondido[i]);
        for (int i = 0; i < vistosNaPesquisa.size(); ++i) vistosNaPesquisa[i]->setHidden(pesquisaEscondida[i]);
        layout()->activate();
        resize(maior);
        // From now on the frames share that room; the layout no longer
        // grows the window on its own.
        setMinimumSize(maior);
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    }
    Tela::showEvent(e);
}

// The city screen's Form_Load gives S363000; a routine absent from the profile's table gives
// S-GEO.
QString QuadroGeografia::localDe(const QString &nome) const {
    const auto it = m_codigos.constFind(nome);
    return QString::fromUtf8(it == m_codigos.constEnd() ? "S-GEO" : it.value().local);
}

QString QuadroGeografia::nomeRecordado(const QString &nome) const {
    const auto it = m_codigos.constFind(nome);
    return QString::fromUtf8(it == m_codigos.constEnd() ? "?" : it.value().nome);
}

void QuadroGeografia::identificar() {
    rotina("IDENTIFICAR_FORMULARIO", [&] {
        IDENTIFICAR_FORMULARIO(numeroFormulario());
        LBLSELECAO_ROTULO->setText(LBLSELECAO);
        CMBSEL->setCurrentIndex(-1);  // no operation chosen yet
    });
}

void QuadroGeografia::LBLMNOMEPRODUTO_Click() { rotina("LBLMNOMEPRODUTO_Click", [&] { FRAGRID->alternarModo(); }); }

void QuadroGeografia::LBLLIMPARPESQUISA_Click() {
    rotina("LBLLIMPARPESQUISA_Click", [&] { FRAGRID->TXTPESQUISA->clear(); });
}

// Resets the count before a search. encherGrid does not zero it when nothing is found, so this has
// to run first.
void QuadroGeografia::ajustarGrid(const QVector<ColunaGeo> &colunas) {
    QTDE_ITENS = 0;
    FRAGRID->esconderQuantidade();
    GRIDDADOS->definirColunas(colunas);
}

qint32 QuadroGeografia::encherGrid(QSqlQuery &q, bool mensagemSemLinha) {
    // One pass over the result, then one replacement of the grid's rows.
    GRIDDADOS->carregar(q);
    // Heading rows do not count: 6 rows with 1 fixed are 5 results.
    const qint32 n = GRIDDADOS->Rows() - GRIDDADOS->FixedRows();
    if (n <= 0) {
        FRAGRID->esconderQuantidade();
        if (mensagemSemLinha) MsgBox(QString::fromUtf8(GEO_SEM_RESULTADO), Botoes::Ok, Icone::Informacao);
        return 0;
    }
    QTDE_ITENS = n;
    // Selects the last result, so a valid row is current even before the user clicks.
    GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
    GRIDDADOS->setVisible(true);
    GRIDDADOS->setEnabled(true);
    LBLAJUDA->setText(QString::fromUtf8(GEO_AJUDA_GRID));
    FRAGRID->mostrarQuantidade(n);
    return n;
}

// The key is the text of column 0, which is why the searches select the code first. Without a
// valid row the answer is empty.
QString QuadroGeografia::chaveDaLinha() const {
    const int r = GRIDDADOS->Row();
    if (r <= 0 || r >= GRIDDADOS->Rows()) return QString();
    return GRIDDADOS->TextMatrix(r, 0);
}

// Hides the four before showing the wanted ones, so callers need not know what was visible.
// BTAJUDA is not in the group and stays as it is.
void QuadroGeografia::mostrarSo(std::initializer_list<QPushButton *> botoes) {
    for (QPushButton *b : {BTPESQUISAR, BTSAIR, BtImp, BTCancel}) b->hide();
    for (QPushButton *b : botoes) b->show();
}

void QuadroGeografia::esconderQuadros() {
    FRAOPCAO->show();
    CMBSEL->show();
    // FRAGRID lies inside FRACONSULTAR but is hidden by itself, so a caller that shows the search
    // must show both.
    for (QWidget *w : {static_cast<QWidget *>(FRAINFO), static_cast<QWidget *>(FRADADOS),
                       static_cast<QWidget *>(FRACONSULTAR), static_cast<QWidget *>(FRAGRID)})
        w->hide();
}

QString QuadroGeografia::codigoRegiao(const QString &nome, const QString &tabela, const QString &colunaNome,
                                      const QString &colunaCodigo) {
    if (nome.isEmpty() || nome == QLatin1String(GEO_TODOS)) return QString();
    return QString::number(BUSCAR_CODIGO(nome, tabela, colunaNome, colunaCodigo));
}

// ---- Print ----------------------------------------------------------------------

void QuadroGeografia::IMPRESSAO() {
    rotina("IMPRESSAO", [&] {
        if (MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("Atenção")) == Resposta::Sim) {
            GRAVAR_IMPRSIS();
        } else {
            MsgBox(QStringLiteral("NODULO DE RELATORIO ABORTADO"), Botoes::Ok, Icone::Informacao);
            LBLPROCESSO = QStringLiteral("INICIAR");
        }
    });
}

// Copies the grid's texts as they stand, without running the search again.
void QuadroGeografia::GRAVAR_IMPRSIS() {
    rotina("GRAVAR_IMPRSIS", [&] {
        // The buffer is kept per user: a copy replaces only the rows of the
        // user who copies, so two users printing at once keep their lists.
        QVector<QStringList> linhas;
        // Starts at 1 to leave out the headings.
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            QStringList l;
            // Each line gets exactly four cells; in a grid with three columns the fourth is an
            // empty text.
            for (int col = 0; col < 4; ++col) l << (col < GRIDDADOS->Cols() ? GRIDDADOS->TextMatrix(r, col) : QString());
            linhas << l;
        }
        gravarImprsis(banco(QStringLiteral("KORVANDE")), USUARIO_ATUAL, linhas);
    });
}

}  // namespace korv
