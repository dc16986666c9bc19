/*
 * Builds three tab pages, each a grid with a count label and a button, and fills the grids from
 * the database for the entity whose key the screen supplies through crs. Each loader stops without
 * a key, then lays out its columns, then runs its SELECT through carregar, which binds the key and
 * the optional entity type, fills the grid and updates the label. The SELECT's fields stand in the
 * order of the column titles, so the two change together. QTDE_ITENS is one counter shared by all
 * three lists.
 */
#include "registers/common/cadastro_listas.h"

#include "core/banco.h"
#include "core/data_br.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace korv {

// Static, so every instance and all three lists write it: it holds the row count of the list
// loaded last, and goes back to 0 whenever a grid's columns are laid out.
int ListasContato::QTDE_ITENS = 0;

namespace {

void ajustar(FlexGrid *g, std::initializer_list<ColunaGrade> cols) {
    ListasContato::QTDE_ITENS = 0;
    g->definirColunas(QVector<ColunaGrade>(cols));
}

// Makes one page and hands its grid, label and button back through the reference parameters, which
// the constructor passes as the class's own members. The widgets belong to the page, so they are
// destroyed with it.
QWidget *aba(FlexGrid *&g, QLabel *&l, QPushButton *&b, const QString &nomeGrid, const QString &nomeLbl,
             const QString &nomeBt, const QString &capt, const QString &dica, QWidget *pai) {
    auto *w = new QWidget(pai);
    auto *v = new QVBoxLayout(w);
    // The tab's own frame borders the list.
    v->setContentsMargins(0, 0, 0, 0);
    g = new FlexGrid(w);
    g->setObjectName(nomeGrid);
    // The title row and the key column stay fixed, as the grid control's own.
    g->setFixedCols(1);
    // Four rows under the title, whatever the page above it takes: the
    // screen grows instead of squeezing the list to its title.
    g->setMinimumHeight(2 * g->frameWidth() + g->horizontalHeader()->sizeHint().height() +
                        4 * g->verticalHeader()->defaultSectionSize() + g->horizontalScrollBar()->sizeHint().height());
    // Design caption, shown until carregar finds rows and writes the number, or finds none and
    // hides the label.
    l = new QLabel(QStringLiteral("QTDE DE ITENS SELECIONADOS"), w);
    l->setObjectName(nomeLbl);
    b = new QPushButton(capt, w);
    b->setObjectName(nomeBt);
    b->setToolTip(dica);
    v->addWidget(g);
    auto *h = new QHBoxLayout;
    h->addWidget(l);
    h->addStretch();
    h->addWidget(b);
    v->addLayout(h);
    return w;
}

}  // namespace

ListasContato::ListasContato(QWidget *parent) : TabStrip(parent) {
    setObjectName(QStringLiteral("TABCONTATO"));
    addTab(aba(GRIDCONTATO, LBLITGCONTATO, BTCONTATO, QStringLiteral("GRIDCONTATO"), QStringLiteral("LBLITGCONTATO"),
               QStringLiteral("BTCONTATO"), QStringLiteral(" CONTATOS"),
               QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS"), this),
           QStringLiteral("CONTATOS"));
    addTab(aba(GRIDFONE, LBLITGFONE, BTTELEFONE, QStringLiteral("GRIDFONE"), QStringLiteral("LBLITGFONE"),
               QStringLiteral("BTTELEFONE"), QStringLiteral("TELEFONE"),
               QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL"), this),
           QStringLiteral("TELEFONE"));
    addTab(aba(GRIDCOM, LBLITGMEIOS, BTCOMUNICACAO, QStringLiteral("GRIDCOM"), QStringLiteral("LBLITGMEIOS"),
               QStringLiteral("BTCOMUNICAÇÃO"), QStringLiteral("MEIOS CONUNICAÇÃO"),
               QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL"), this),
           QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO"));
}

void ListasContato::AJUSTAR_GRIDCONTATO() {
    GRIDCONTATO->setEnabled(true);
    ajustar(GRIDCONTATO, {{"CTATO", 1000, Alinhamento::Centro},
                          {"NOME DO CONTATO", 5000, Alinhamento::Esquerda},
                          {"TELEFONE", 1000, Alinhamento::Centro},
                          {"CELULAR", 1000, Alinhamento::Centro},
                          {"EMAIL", 3000, Alinhamento::Esquerda},
                          {"TIPO DE CONTATO", 2000, Alinhamento::Esquerda},
                          {"CARGO", 2500, Alinhamento::Esquerda},
                          {"ANIVERSARIO", 1500, Alinhamento::Centro},
                          {"ATUALIZADA", 1500, Alinhamento::Centro},
                          {"CADASTRO", 1500, Alinhamento::Centro}});
}

void ListasContato::AJUSTAR_GRIDFONE() {
    ajustar(GRIDFONE, {{"IDFONE", 900, Alinhamento::Centro},
                       {"TIPO DE FONE", 2000, Alinhamento::Esquerda},
                       {"OPERADORA", 2000, Alinhamento::Centro},
                       {"DDD", 700, Alinhamento::Centro},
                       {"NUMERO", 1500, Alinhamento::Centro},
                       {"OBSERVAÇÃO", 8000, Alinhamento::Esquerda}});
}

// Sets the columns and the counter itself instead of calling ajustar, because the list may grow by
// one column at run time. colunaVaziaCom is read at each call, so a change takes effect at the
// next load.
void ListasContato::AJUSTAR_GRIDCOM() {
    QVector<ColunaGrade> cols{{"IDCOM", 900, Alinhamento::Centro},
                              {"TIPO DE COM", 2000, Alinhamento::Esquerda},
                              {"COMUNICAÇÃO", 3500, Alinhamento::Centro},
                              {"OBSERVAÇÃO", 8000, Alinhamento::Esquerda}};
    // The grid's own width and alignment.
    if (colunaVaziaCom) cols.append(ColunaGrade(QString(), -1, Alinhamento::Geral));
    QTDE_ITENS = 0;
    GRIDCOM->definirColunas(cols);
}

// Returns true only when rows were found. The type condition replaces %TIPO%, which must stay
// after "T.CRS = ?" since the values are bound by position. With key 120 and type 3, the text
// gains " AND T.IDtRS = ?" and binds 120, 3; with an empty type and tipoVazioComparado off, the
// marker vanishes and only 120 is bound.
bool ListasContato::carregar(FlexGrid *g, QLabel *contagem, const QString &sql) {
    const QString chave = crs ? crs() : QString();
    const QString tipo = idtrs ? idtrs() : QString();
    QString s = sql;
    QVariantList v{chave.toLongLong()};
    const bool comTipo = !tipo.isEmpty() || tipoVazioComparado;
    s.replace(QStringLiteral("%TIPO%"), comTipo ? QStringLiteral(" AND T.IDtRS = ?") : QString());
    // An empty type is bound as a typed null: in SQL a comparison with null is never true, so the
    // list comes back empty.
    if (comTipo) v << (tipo.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(tipo.toLongLong()));
    QSqlQuery q = banco(QStringLiteral("KORVANDE")).executar(s, v);
    g->carregar(q);
    // Title rows are not counted: 5 grid rows with 1 fixed give 4 items.
    const int n = g->Rows() - g->FixedRows();
    QTDE_ITENS = n;
    if (n == 0) {
        contagem->hide();
        return false;
    }
    // Makes the last record the current row. The exit for an empty list comes first, so this never
    // lands on the title row.
    g->setRow(g->Rows() - 1);
    g->show();
    contagem->setText(QString::number(n) + QStringLiteral(" ITENS SELECIONADOS"));
    contagem->show();
    return true;
}

// "CODIGO" is the caption of the key, not a key; toLongLong would turn it into 0 and query for
// that.
static bool semChave(const QString &c) { return c.isEmpty() || c == QLatin1String("CODIGO"); }

void ListasContato::CARREGAR_GRIDCONTATO() {
    // Leaving here, before the columns are laid out, keeps the grid, its label and QTDE_ITENS as
    // they were.
    if (!crs || semChave(crs())) return;
    AJUSTAR_GRIDCONTATO();
    carregar(GRIDCONTATO, LBLITGCONTATO,
             QStringLiteral("SELECT T.CTATO, T.NOME_CONTATO, T.FONE, T.CELULAR, T.EMAIL, P.TIPO_CONTATO, C.NOME_CARGO, "
                            "T.DT_NIVER, T.DT_UCTO, T.DT_EM FROM SIS_RS_CONTATO T "
                            "LEFT JOIN SIS_RS_CONTATO_TIPO P ON P.IDtipoctato = T.IDtipoctato "
                            "LEFT JOIN ZTR_CARGO C ON C.cCARGO = T.cCARGO "
                            "WHERE T.CRS = ?%TIPO% AND T.SIT_REG = 'E'"));
    // The embedded engine hands its dates over as "yyyy-MM-dd" texts: the
    // birthday, last-contact and entry days show as the server's do.
    for (int r = GRIDCONTATO->FixedRows(); r < GRIDCONTATO->Rows(); ++r)
        for (int c = 7; c <= 9; ++c) {
            // Columns 7 to 9, counting CTATO as 0, are ANIVERSARIO, ATUALIZADA and CADASTRO. A
            // column added before them in AJUSTAR_GRIDCONTATO and the SELECT shifts this range
            // too.
            const QString t = GRIDCONTATO->TextMatrix(r, c);
            if (!t.isEmpty()) GRIDCONTATO->setTextMatrix(r, c, dataIsoParaBr(t, t));
        }
}

void ListasContato::CARREGAR_GRIDFONE() {
    if (!crs || semChave(crs())) return;
    AJUSTAR_GRIDFONE();
    // The grid is enabled only when rows arrive; an empty result leaves its enabled state alone,
    // unlike the contacts grid, which is enabled before its load.
    if (carregar(GRIDFONE, LBLITGFONE,
                 QStringLiteral("SELECT T.IDfone, F.NOME_IDFONE, O.NOME_OPERADORA, T.DDD, T.FONE, T.OBSERVACAO "
                                "FROM SIS_RS_IDFONE T LEFT JOIN ZTR_IDFONE F ON F.cIDFONE = T.cIDFONE "
                                "LEFT JOIN ZTR_IDFONE_operadora O ON O.cIDFoneop = T.cIDFoneop "
                                "WHERE T.CRS = ?%TIPO% AND T.SIT_REG = 'E' ORDER BY T.FONE")))
        GRIDFONE->setEnabled(true);
}

void ListasContato::CARREGAR_GRIDCOM() {
    if (!crs || semChave(crs())) return;
    AJUSTAR_GRIDCOM();
    if (carregar(GRIDCOM, LBLITGMEIOS,
                 QStringLiteral("SELECT T.IDCOM, C.NOME_IDCOM, T.COMUNICACAO, T.OBSERVACAO FROM SIS_RS_IDCOM T "
                                "LEFT JOIN ZTR_IDCOM C ON C.cIDCOM = T.cIDCOM "
                                "WHERE T.CRS = ?%TIPO% AND T.SIT_REG = 'E' ORDER BY T.COMUNICACAO")))
        GRIDCOM->setEnabled(true);
}

}  // namespace korv
