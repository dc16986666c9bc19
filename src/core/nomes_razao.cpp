#include "core/nomes_razao.h"

#include "core/banco.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QtGlobal>
#include <exception>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");
constexpr qint64 PAGINA = 256;
// Pages kept at most; a list scrolled through end to end keeps no more.
constexpr int PAGINAS_GUARDADAS = 512;

// A read made while the list is shown or searched leaves the shared
// connection as the screen had it.
struct GuardaConexao {
    Conexao *c = CONEXAO_BANCO;
    bool aberta = CONEXAO_ABERTA;
    ~GuardaConexao() {
        CONEXAO_BANCO = c;
        CONEXAO_ABERTA = aberta;
    }
};

// A LIKE pattern for a text that begins with `p` (its own wildcards taken
// as letters), for a condition LIKE_COMECO that states its escape
// character: the data layer drops every control character from a pattern,
// CHAR(1) among them.
const QString LIKE_COMECO = QStringLiteral("%1 LIKE ? ESCAPE '!'");
QString comecaCom(const QString &p) {
    QString r;
    r.reserve(p.size() + 1);
    for (QChar ch : p) {
        if (ch == u'%' || ch == u'_' || ch == u'!') r += u'!';
        r += ch;
    }
    return r + u'%';
}

// The condition of the rows from a row's key on (`aPartir`) or before it,
// in the list's order (RAZAO_SOCIAL, then CRS; a null legal name first).
QString condicaoChave(const QString &razao, qint64 chave, bool aPartir, QVariantList &v) {
    if (razao.isNull()) {
        v << chave;
        return aPartir ? QStringLiteral("((RAZAO_SOCIAL IS NULL AND CRS >= ?) OR RAZAO_SOCIAL IS NOT NULL)")
                       : QStringLiteral("(RAZAO_SOCIAL IS NULL AND CRS < ?)");
    }
    v << razao << razao << chave;
    return aPartir ? QStringLiteral("(RAZAO_SOCIAL >= ? AND (RAZAO_SOCIAL > ? OR CRS >= ?))")
                   : QStringLiteral("(RAZAO_SOCIAL IS NULL OR RAZAO_SOCIAL < ? OR (RAZAO_SOCIAL = ? AND CRS < ?))");
}

}  // namespace

NomesRazaoModelo::NomesRazaoModelo(QObject *pai) : QAbstractListModel(pai) {}

bool NomesRazaoModelo::abrir(const Fonte &f, const std::function<void(qint64)> &antesDasLinhas) {
    if (rowCount() > 0) removeRows(0, rowCount());
    Conexao &c = banco(KORVANDE);
    const QString onde = f.filtro + QStringLiteral(" AND LENGTH(%1) > 0").arg(f.mostrada);
    const qint64 total = c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(f.tabela, onde), {f.valor})
                             .toLongLong();
    if (total == 0) {
        // Rows whose names are all empty add nothing, and are no "no row".
        Recordset rs(&c, QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(f.tabela, f.filtro), {f.valor});
        const bool alguma = !rs.EOF_();
        rs.Close();
        return alguma;
    }
    if (antesDasLinhas) antesDasLinhas(total);
    beginInsertRows(QModelIndex(), 0, int(qMin<qint64>(total, INT_MAX) - 1));
    m_fonte = f;
    m_ligado = true;
    m_total = qMin<qint64>(total, INT_MAX);
    m_paginas.clear();
    endInsertRows();
    pagina(0);
    return true;
}

int NomesRazaoModelo::rowCount(const QModelIndex &pai) const {
    return pai.isValid() ? 0 : int(m_total + m_extras.size());
}

QVariant NomesRazaoModelo::data(const QModelIndex &i, int papel) const {
    // The item's code (Qt::UserRole, what QComboBox::itemData reads) is its
    // row's key, so that a pick among names that repeat knows its own row.
    const bool codigo = papel == Qt::UserRole;
    if (!i.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole && !codigo)) return QVariant();
    const qint64 r = i.row();
    if (r >= m_total) return codigo ? m_codigosExtras.value(r - m_total) : QVariant(m_extras.value(r - m_total));
    const Pagina *p = pagina(r / PAGINA);
    if (codigo) return p && r % PAGINA < p->chaves.size() ? QVariant(p->chaves.at(r % PAGINA)) : QVariant();
    return p ? p->nomes.value(r % PAGINA) : QString();
}

bool NomesRazaoModelo::setData(const QModelIndex &i, const QVariant &v, int papel) {
    if (!i.isValid() || i.row() < m_total) return false;
    if (papel == Qt::UserRole) {
        m_codigosExtras[i.row() - m_total] = v;
        emit dataChanged(i, i, {Qt::UserRole});
        return true;
    }
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return false;
    m_extras[i.row() - m_total] = v.toString();
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags NomesRazaoModelo::flags(const QModelIndex &i) const {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool NomesRazaoModelo::insertRows(int linha, int quantas, const QModelIndex &pai) {
    // A caller's own items go after the list.
    if (pai.isValid() || quantas < 1 || linha != rowCount()) return false;
    beginInsertRows(QModelIndex(), linha, linha + quantas - 1);
    for (int k = 0; k < quantas; ++k) {
        m_extras << QString();
        m_codigosExtras << QVariant();
    }
    endInsertRows();
    return true;
}

bool NomesRazaoModelo::removeRows(int linha, int quantas, const QModelIndex &pai) {
    if (pai.isValid() || quantas < 1 || linha < 0 || linha + quantas > rowCount()) return false;
    // The list goes whole (the combo emptied), or a caller's items.
    if (linha < m_total && !(linha == 0 && quantas == rowCount())) return false;
    beginRemoveRows(QModelIndex(), linha, linha + quantas - 1);
    if (linha == 0 && quantas == rowCount()) {
        m_ligado = false;
        m_total = 0;
        m_paginas.clear();
        m_extras.clear();
        m_codigosExtras.clear();
    } else {
        m_extras.remove(linha - m_total, quantas);
        m_codigosExtras.remove(linha - m_total, quantas);
    }
    endRemoveRows();
    return true;
}

const NomesRazaoModelo::Pagina *NomesRazaoModelo::pagina(qint64 p) const {
    if (!m_ligado) return nullptr;
    auto achada = m_paginas.constFind(p);
    if (achada != m_paginas.cend()) return &*achada;
    if (m_paginas.size() >= PAGINAS_GUARDADAS) m_paginas.clear();
    const bool outra = m_fonte.mostrada != QLatin1String("RAZAO_SOCIAL");
    QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, CRS%1 FROM %2 WHERE %3 AND LENGTH(%4) > 0")
                      .arg(outra ? QStringLiteral(", ") + m_fonte.mostrada : QString(), m_fonte.tabela, m_fonte.filtro,
                           m_fonte.mostrada);
    QVariantList v{m_fonte.valor};
    // After the page before it when that one is at hand (the engine starts
    // at its last key), else by position.
    auto anterior = m_paginas.constFind(p - 1);
    const bool seguida = p > 0 && anterior != m_paginas.cend() && !anterior->chaves.isEmpty() &&
                         !anterior->razoes.constLast().isNull();
    if (seguida) {
        v << anterior->razoes.constLast() << anterior->razoes.constLast() << anterior->chaves.constLast();
        sql += QStringLiteral(" AND RAZAO_SOCIAL >= ? AND (RAZAO_SOCIAL > ? OR CRS > ?)");
    }
    sql += QStringLiteral(" ORDER BY RAZAO_SOCIAL, CRS LIMIT %1").arg(PAGINA);
    if (!seguida && p > 0) sql += QStringLiteral(" OFFSET %1").arg(p * PAGINA);
    Pagina nova;
    try {
        GuardaConexao guarda;
        Conexao &c = banco(KORVANDE);
        Recordset rs(&c, sql, v, Leitura::Fluxo);
        for (; !rs.EOF_(); rs.MoveNext()) {
            const ValorCampo razao = rs.valor(0);
            nova.razoes << (razao.isNull() ? QString() : razao.toString());
            nova.chaves << rs.valor(1).toLongLong();
            nova.nomes << (outra ? rs.valor(2).toString() : nova.razoes.constLast());
        }
        rs.Close();
    } catch (const std::exception &e) {
        // Shown while painting or searching, where no screen's handler
        // runs: the page shows empty and is read again when next asked.
        qWarning("lista de nomes: %s", e.what());
        return nullptr;
    }
    return &*m_paginas.insert(p, std::move(nova));
}

qint64 NomesRazaoModelo::linhasAntes(const QString &razao, qint64 chave) const {
    QVariantList v{m_fonte.valor};
    const QString antes = condicaoChave(razao, chave, false, v);
    GuardaConexao guarda;
    Conexao &c = banco(KORVANDE);
    return c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND LENGTH(%3) > 0 AND %4")
                         .arg(m_fonte.tabela, m_fonte.filtro, m_fonte.mostrada, antes),
                     v)
        .toLongLong();
}

template <class F>
NomesRazaoModelo::Achado NomesRazaoModelo::procurar(const QString &condicao, const QVariant &valor,
                                                    const QString &aPartirDe, qint64 de, qint64 ate, bool comLinha,
                                                    F casa) const {
    Achado r;
    if (!m_ligado || de >= ate || de >= m_total) return r;
    ate = qMin(ate, m_total);
    const bool outra = m_fonte.mostrada != QLatin1String("RAZAO_SOCIAL");
    QVariantList v{m_fonte.valor, valor};
    QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, CRS%1 FROM %2 WHERE %3 AND LENGTH(%4) > 0 AND %5")
                      .arg(outra ? QStringLiteral(", ") + m_fonte.mostrada : QString(), m_fonte.tabela, m_fonte.filtro,
                           m_fonte.mostrada, condicao.arg(m_fonte.mostrada));
    // A name that begins with a text sorts at or after it: the engine
    // starts there in the name's index.
    if (!outra && !aPartirDe.isEmpty()) {
        sql += QStringLiteral(" AND RAZAO_SOCIAL >= ?");
        v << aPartirDe;
    }
    // The rows between the keys of the first row and of the one after the last.
    for (const auto &[linha, aPartir] : {std::pair{de, true}, std::pair{ate, false}}) {
        if ((aPartir && linha == 0) || (!aPartir && linha >= m_total)) continue;
        const Pagina *p = pagina(linha / PAGINA);
        if (!p || linha % PAGINA >= p->chaves.size()) return r;
        sql += QStringLiteral(" AND ") + condicaoChave(p->razoes[linha % PAGINA], p->chaves[linha % PAGINA], aPartir, v);
    }
    sql += QStringLiteral(" ORDER BY RAZAO_SOCIAL, CRS");
    try {
        QString razao;
        qint64 chave = 0;
        {
            GuardaConexao guarda;
            Conexao &c = banco(KORVANDE);
            Recordset rs(&c, sql, v, Leitura::Fluxo);
            for (; !rs.EOF_(); rs.MoveNext()) {
                const QString nome = rs.valor(outra ? 2 : 0).toString();
                if (!casa(nome)) continue;
                r.nome = nome;
                const ValorCampo rz = rs.valor(0);
                razao = rz.isNull() ? QString() : rz.toString();
                chave = rs.valor(1).toLongLong();
                r.linha = 0;
                break;
            }
            rs.Close();
        }
        if (r.linha == 0 && comLinha) r.linha = linhasAntes(razao, chave);
    } catch (const std::exception &e) {
        qWarning("lista de nomes: %s", e.what());
        r = Achado();
    }
    return r;
}

QModelIndexList NomesRazaoModelo::match(const QModelIndex &inicio, int papel, const QVariant &valor, int quantos,
                                        Qt::MatchFlags modo) const {
    const Qt::MatchFlags tipo = modo & Qt::MatchTypeMask;
    const bool texto = papel == Qt::DisplayRole || papel == Qt::EditRole;
    if (!texto || quantos != 1 || inicio.parent().isValid() || (modo & Qt::MatchRecursive) ||
        (tipo != Qt::MatchExactly && tipo != Qt::MatchFixedString && tipo != Qt::MatchStartsWith))
        return QAbstractListModel::match(inicio, papel, valor, quantos, modo);
    // The engine's comparison ignores letter case and accents: it brings
    // every row that Qt's comparison may take, and Qt's decides.
    const Qt::CaseSensitivity cs = (modo & Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString procurado = valor.toString();
    const bool comeco = tipo == Qt::MatchStartsWith;
    auto casa = [&](const QString &nome) {
        if (tipo == Qt::MatchExactly) return QVariant(nome) == valor;
        return comeco ? nome.startsWith(procurado, cs) : nome.compare(procurado, cs) == 0;
    };
    const QString condicao = comeco ? LIKE_COMECO : QStringLiteral("%1 = ?");
    const QVariant padrao = comeco ? QVariant(comecaCom(procurado)) : QVariant(procurado);
    const qint64 fim = rowCount(), de = qBound(qint64(0), qint64(inicio.row()), fim);
    // From the first row on to the end, then (wrapping) from the top.
    auto trecho = [&](qint64 a, qint64 b) -> qint64 {
        const Achado d = procurar(condicao, padrao, procurado, a, b, true, casa);
        if (d.linha >= 0) return d.linha;
        for (qint64 k = qMax(a, m_total); k < b; ++k)
            if (casa(m_extras[k - m_total])) return k;
        return -1;
    };
    qint64 achada = trecho(de, fim);
    if (achada < 0 && (modo & Qt::MatchWrap)) achada = trecho(0, de);
    if (achada < 0) return {};
    return {index(int(achada))};
}

QString NomesRazaoModelo::primeiroQueComeca(const QString &prefixo) const {
    if (prefixo.isEmpty()) return QString();
    auto casa = [&](const QString &nome) { return nome.startsWith(prefixo, Qt::CaseInsensitive); };
    const Achado d = procurar(LIKE_COMECO, comecaCom(prefixo), prefixo, 0, m_total, false, casa);
    if (d.linha >= 0) return d.nome;
    for (const QString &e : m_extras)
        if (casa(e)) return e;
    return QString();
}

bool encherComNomesRazao(QComboBox *combo, const NomesRazaoModelo::Fonte &f) {
    auto *modelo = dynamic_cast<NomesRazaoModelo *>(combo->model());
    if (!modelo) {
        modelo = new NomesRazaoModelo(combo);
        combo->setModel(modelo);
        // Every row is one line of text: the list lays them out without
        // asking each one its size.
        if (auto *lista = qobject_cast<QListView *>(combo->view())) lista->setUniformItemSizes(true);
        if (QLineEdit *le = combo->lineEdit()) {
            // The inline completion of the editable box: what is typed is
            // completed with the first name that begins with it, which the
            // table is asked for as each letter is typed (before the
            // completer looks).
            auto *achado = new QStringListModel(combo);
            auto *completa = new QCompleter(achado, combo);
            completa->setCaseSensitivity(Qt::CaseInsensitive);
            completa->setCompletionMode(QCompleter::InlineCompletion);
            combo->setCompleter(completa);
            QObject::connect(le, &QLineEdit::textEdited, achado, [modelo, achado](const QString &t) {
                const QString nome = modelo->primeiroQueComeca(t);
                achado->setStringList(nome.isEmpty() ? QStringList() : QStringList{nome});
            });
        }
    }
    return modelo->abrir(f, [combo](qint64 total) {
        // A list longer than a page is not measured name by name for the
        // combo's width: it takes the width it is given.
        const auto ajuste = combo->sizeAdjustPolicy();
        if (total > PAGINA && (ajuste == QComboBox::AdjustToContents || ajuste == QComboBox::AdjustToContentsOnFirstShow))
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    });
}

}  // namespace korv
