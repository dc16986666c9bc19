#include "devtools/pagina_reparos.h"

#include "devtools/repair/executor.h"
#include "devtools/repair/registro.h"
#include "ui/kit.h"
#include "ui/tela.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace korv::devtools {

using namespace kit;

namespace {

// The description column: its text wrapped on as many lines as it needs.
class DescricaoQuebrada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        o->features |= QStyleOptionViewItem::WrapText;
        o->textElideMode = Qt::ElideNone;
        o->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
};

}  // namespace

PaginaReparos::PaginaReparos(QWidget *aba, std::function<std::pair<QString, QString>()> rotulos)
    : QObject(aba), m_rotulos(std::move(rotulos)) {
    FRAREPARO = quadro(aba, "FRAREPARO", QStringLiteral("ROTINAS DE REPARO"), 120, 120, 11300, 5100);
    GRIDREPARO = grade(FRAREPARO, "GRIDREPARO", 120, 300, 11040, 3600);
    LBLDESCRICAO = rotulo(FRAREPARO, "LBLDESCRICAO", QString(), 120, 3960, 9300, 1000);
    LBLDESCRICAO->setWordWrap(true);
    LBLDESCRICAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BTEXECUTAR = botao(FRAREPARO, "BTEXECUTAR", QStringLiteral("E&XECUTAR"), 9600, 3960, 1560, 600);
    ligar(aba, GRIDREPARO, &FlexGrid::Click, this, [this] { GRIDREPARO_Click(); });
    // The keyboard moves the current row without a click: the choice and its
    // description follow it, so the button runs the routine in view.
    ligar(aba, GRIDREPARO->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { GRIDREPARO_Click(); });
    ligar(aba, BTEXECUTAR, &QPushButton::clicked, this, [this] { BTEXECUTAR_Click(); });
}

void PaginaReparos::CARREGAR_GRIDREPARO() {
    GRIDREPARO->definirColunas({{"ROTINA", 4200, Alinhamento::Esquerda}, {u"DESCRIÇÃO", 14000, Alinhamento::Esquerda}});
    QVector<QVector<QString>> linhas;
    // The system update is not listed: only the console's update button runs
    // it, after its own question and with its own closing message.
    for (const repair::Rotina *r : repair::rotinas())
        if (r->nome != QLatin1String(repair::ROTINA_ATUALIZACAO_SISTEMA)) linhas.append({r->nome, r->descricao});
    GRIDREPARO->setLinhas(std::move(linhas));
    // The name keeps its one line; the description takes the rest of the
    // width and wraps, each row as tall as its description needs.
    if (!GRIDREPARO->itemDelegateForColumn(1)) {
        GRIDREPARO->setItemDelegateForColumn(1, new DescricaoQuebrada(GRIDREPARO));
        GRIDREPARO->setWordWrap(true);
        GRIDREPARO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        GRIDREPARO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    const int util = GRIDREPARO->width() - 2 * GRIDREPARO->frameWidth() -
                     GRIDREPARO->verticalScrollBar()->sizeHint().width() - GRIDREPARO->columnWidth(0);
    GRIDREPARO->setColumnWidth(1, std::max(util, 200));
    GRIDREPARO->resizeRowsToContents();
    LBLDESCRICAO->clear();
    m_escolhida.clear();
}

void PaginaReparos::GRIDREPARO_Click() {
    const int r = GRIDREPARO->Row();
    const bool valida = r >= GRIDREPARO->FixedRows() && r < GRIDREPARO->Rows();
    m_escolhida = valida ? GRIDREPARO->TextMatrix(r, 0) : QString();
    const repair::Rotina *rotina = repair::rotina(m_escolhida);
    LBLDESCRICAO->setText(rotina ? rotina->descricao : QString());
}

void PaginaReparos::BTEXECUTAR_Click() {
    const QString nome = escolhida();
    if (nome.isEmpty()) return;
    const auto [pse, prc] = m_rotulos();
    repair::executarRotina(nome, {pse, prc, &QTDE_ATUALIZADOS, &CONTADOR_REGISTROS});
}

}  // namespace korv::devtools
