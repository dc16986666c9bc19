/*
 * Supplies the tab captions and page tables of the stock and service report layouts, and fills the
 * service details frame. The functions keep no state and return fresh lists. The captions at
 * indexes 1 to 3 of a caption list are repeated in the same order in the matching page table, so a
 * page renamed or moved in one has to follow in the other.
 */
#include "reports/common/layouts_produto.h"

#include "ui/kit.h"

#include <QGridLayout>
#include <QGroupBox>

namespace korv {

QStringList abasEstoque() {
    return {QStringLiteral("Pesquisa Relestq"), QStringLiteral("Busca e Pesquisa"), QStringLiteral("Fiscal"),
            QStringLiteral("Informacoes"),      QString::fromUtf8("Relatorio Sintético"),
            QStringLiteral("Resultado Pesquisa")};
}

QStringList abasServico() {
    return {QStringLiteral("Pesquisar"),   QStringLiteral("Filtrar Detalhes"),        QStringLiteral("Fiscal"),
            QStringLiteral("Informacoes"), QString::fromUtf8("Relatorio Sintético"), QStringLiteral("Resultado")};
}

// A page names either one frame or an inner tab set with its caption and frame pairs; the field of
// the other form stays empty.
QVector<PaginaRelatorio> paginasEstoque() {
    return {
        {QStringLiteral("Busca e Pesquisa"), QStringLiteral("FRACADASTRO"), QString(), {}, QString()},
        {QStringLiteral("Fiscal"),
         QString(),
         QStringLiteral("TABFISCAL"),
         {{QStringLiteral("DADOS DO PRODUTO"), QStringLiteral("FRAFISCAL")},
          {QStringLiteral("STATUS DO PRODUTO"), QStringLiteral("FRAFISCAL_STATUS")},
          {QStringLiteral("SPED"), QStringLiteral("FRASPED")}},
         QString()},
        {QStringLiteral("Informacoes"),
         QString(),
         QStringLiteral("TABPRODUTO"),
         {{QStringLiteral("CONTROLE DO PRODUTO"), QStringLiteral("FRACTRLPROD")},
          {QStringLiteral("DADOS DO PRODUTO"), QStringLiteral("FRADADOSPROD")}},
         QString()},
    };
}

// Each page is a single frame here. Only the last two carry pseListagem; the details page has no
// process of its own.
QVector<PaginaRelatorio> paginasServico(const QString &pseListagem) {
    return {
        {QStringLiteral("Filtrar Detalhes"), QStringLiteral("FRAFILTRAR_DETALHES"), QString(), {}, QString()},
        {QStringLiteral("Fiscal"), QStringLiteral("FRAFISCAL"), QString(), {}, pseListagem},
        {QStringLiteral("Informacoes"), QStringLiteral("FRADETALHE"), QString(), {}, pseListagem},
    };
}

void montarDetalhesServico(QGroupBox *d, bool emTwips) {
    d->setTitle(QString::fromUtf8("DETALHES DO SERVIÇO"));
    // This branch returns before a grid is made, because a layout on the frame would move the
    // controls off their fixed places.
    if (emTwips) {
        // Each caption on its list's row, left of it.
        kit::colocar(kit::rotulo(d, "LBLSERVICO", QString::fromUtf8("SERVIÇO")), 120, 480, 1335, 315);
        kit::colocar(kit::combo(d, "Combo1", {.editavel = true}), 1560, 480, 2655, 315);
        // The second row ends at 1080 + 315 = 1395 twips, so the minimum height of 1515 leaves 120
        // below it.
        kit::colocar(kit::rotulo(d, "LBLCCSP", QStringLiteral("CCSP")), 120, 1080, 1335, 315);
        kit::colocar(kit::combo(d, "Combo2", {.editavel = true}), 1560, 1080, 6735, 315);
        // The frame at least as tall as its two rows.
        d->setMinimumHeight(kit::px(1515));
        return;
    }
    auto *g = new QGridLayout(d);
    g->addWidget(kit::rotulo(d, "LBLSERVICO", QString::fromUtf8("SERVIÇO")), 0, 0);
    g->addWidget(kit::combo(d, "Combo1", {.editavel = true, .minLargura = 180}), 0, 1);
    g->addWidget(kit::rotulo(d, "LBLCCSP", QStringLiteral("CCSP")), 1, 0);
    g->addWidget(kit::combo(d, "Combo2", {.editavel = true, .minLargura = 450}), 1, 1, 1, 2);
    // The empty third row and the last column take the spare room, which keeps both rows at the
    // top left.
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
}

}  // namespace korv
