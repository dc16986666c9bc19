#pragma once
// The names of a legal-entity type as a combo's list, read from the
// register table when they are shown or searched instead of all at once:
// the count and the first page when the list is filled, then pages of
// names as the list scrolls to them. The rows, their order and the texts
// are the ones the whole list would hold (ordered by legal name, then key);
// each item's data (Qt::UserRole) is its row's key CRS;
// a search by text (QComboBox::findText, the list's keyboard search, the
// editable box's inline completion) asks the table for the first name that
// matches and compares it as Qt compares the items. Each row keeps its key
// as its item's code (what QComboBox::itemData reads). Items a caller adds
// after the list are kept after it, with their codes, and emptying the
// combo drops the list.
#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QComboBox;

namespace korv {

class NomesRazaoModelo : public QAbstractListModel {
    Q_OBJECT
public:
    // Where the names come from: `mostrada` the shown column, `filtro` the
    // list's condition (with one value, `valor`), the list ordered by
    // RAZAO_SOCIAL and then CRS.
    struct Fonte {
        QString tabela, mostrada, filtro;
        QVariant valor;
    };

    explicit NomesRazaoModelo(QObject *pai = nullptr);

    // Points the list at `f`: counts its names and reads its first page
    // (`antesDasLinhas` told the count before the rows appear). Returns
    // false (the list left empty) when the table holds no row of the
    // condition at all, a row with an empty name included.
    bool abrir(const Fonte &f, const std::function<void(qint64)> &antesDasLinhas = {});

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &i, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &i, const QVariant &v, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    bool insertRows(int linha, int quantas, const QModelIndex &pai = QModelIndex()) override;
    bool removeRows(int linha, int quantas, const QModelIndex &pai = QModelIndex()) override;
    QModelIndexList match(const QModelIndex &inicio, int papel, const QVariant &valor, int quantos = 1,
                          Qt::MatchFlags modo = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    // The first item, in list order, whose text begins with `prefixo`
    // (letter case ignored as Qt ignores it); empty when none.
    QString primeiroQueComeca(const QString &prefixo) const;

private:
    struct Pagina {
        QStringList nomes;
        QStringList razoes;  // RAZAO_SOCIAL of each row (the order)
        QList<qint64> chaves;
    };
    struct Achado {
        qint64 linha = -1;
        QString nome;
    };
    const Pagina *pagina(qint64 p) const;
    // The first row of the list from row `de` to before row `ate` whose
    // text meets `condicao` (on the shown column, one value) and `casa`:
    // its text, and its row number when `comLinha`. `aPartirDe`: a text
    // every such name sorts at or after (none when empty).
    template <class F>
    Achado procurar(const QString &condicao, const QVariant &valor, const QString &aPartirDe, qint64 de, qint64 ate,
                    bool comLinha, F casa) const;
    qint64 linhasAntes(const QString &razao, qint64 chave) const;

    Fonte m_fonte;
    bool m_ligado = false;
    qint64 m_total = 0;
    QStringList m_extras;
    QVariantList m_codigosExtras;  // the code each of those items keeps
    mutable QHash<qint64, Pagina> m_paginas;
};

// Fills `combo` with the names of `f` through a NomesRazaoModelo (the same
// model kept when the combo is filled again), the list's view and the
// editable box's completion made to ask it for what they show.
bool encherComNomesRazao(QComboBox *combo, const NomesRazaoModelo::Fonte &f);

}  // namespace korv
