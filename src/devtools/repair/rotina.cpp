/*
 * Turns query results into detached rows and gives a running routine its database access and
 * stamps. Execucao::ler goes through lerTudo, which copies the result into Linha objects, while
 * executar hands back the live query. Both record the statement in the global TEXTO_SQL first.
 * Linha's readers all go through valor, so an absent column throws in each.
 */
#include "devtools/repair/rotina.h"

#include "core/contexto.h"
#include "core/globais.h"

#include <QSqlRecord>
#include <QTime>

namespace korv::devtools::repair {

Linha::Linha(std::shared_ptr<const QStringList> nomes, QVariantList valores)
    : m_nomes(std::move(nomes)), m_valores(std::move(valores)) {}

QVariant Linha::valor(const QString &coluna) const {
    // The first match wins when two columns share a name; a default-built Linha has no names, so
    // asking it for a column throws.
    if (m_nomes)
        for (int i = 0; i < m_nomes->size(); ++i)
            if (m_nomes->at(i).compare(coluna, Qt::CaseInsensitive) == 0) return m_valores.value(i);
    throw ErroBanco(QStringLiteral("coluna inexistente: ") + coluna);
}

bool Linha::vazio(const QString &coluna) const { return texto(coluna).isEmpty(); }

QString Linha::texto(const QString &coluna) const { return textoValor(valor(coluna)); }

qint64 Linha::inteiro(const QString &coluna) const {
    const QVariant v = valor(coluna);
    // Checked first because toLongLong would turn a null into 0.
    if (v.isNull()) throw ErroBanco(QStringLiteral("uso inválido de nulo: ") + coluna);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok) return n;
    // Text with decimals lands here: "12,7" is read as 12.7 and cut to 12, while "1.234,5" becomes
    // "1.234.5" and throws.
    const double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw ErroBanco(QStringLiteral("tipos incompatíveis: ") + coluna);
    return qint64(d);
}

QList<Linha> lerTudo(Conexao &c, const QString &sql, const QVariantList &valores) {
    TEXTO_SQL = sql;
    QSqlQuery q = c.executar(sql, valores);
    const QSqlRecord r = q.record();
    // One list of names is shared by the rows of a reading; each row holds only its values.
    auto nomes = std::make_shared<QStringList>();
    for (int i = 0; i < r.count(); ++i) *nomes << r.fieldName(i);
    QList<Linha> linhas;
    while (q.next()) {
        QVariantList v;
        v.reserve(r.count());
        for (int i = 0; i < r.count(); ++i) v << q.value(i);
        linhas << Linha(nomes, std::move(v));
    }
    return linhas;
}

QString textoContagem(Contagem forma, qint64 contagem) {
    const QString n = QString::number(contagem);
    switch (forma) {
    case Contagem::ForamTraco: return QStringLiteral("FORAM ATUALIZADOS - ") + n;
    case Contagem::Foram: return QStringLiteral("FORAM ATUALIZADOS ") + n;
    case Contagem::Forma: return QStringLiteral("FORMA ATUALIZADOS ") + n;
    case Contagem::FormaRegistros: return QStringLiteral("forma atualizados ") + n + QStringLiteral("registro(s)");
    case Contagem::Nenhuma: break;
    }
    return QString();
}

Execucao::Execucao(Conexao &c, const QHash<QString, QVariant> &entradas) : m_c(c), m_entradas(entradas) {}

QSqlQuery Execucao::executar(const QString &sql, const QVariantList &valores) {
    TEXTO_SQL = sql;
    return m_c.executar(sql, valores);
}

QList<Linha> Execucao::ler(const QString &sql, const QVariantList &valores) { return lerTudo(m_c, sql, valores); }

std::optional<Linha> Execucao::primeira(const QString &sql, const QVariantList &valores) {
    // Fetches every row before keeping one, so the statement should be narrow.
    const QList<Linha> l = ler(sql, valores);
    if (l.isEmpty()) return std::nullopt;
    return l.first();
}

QVariant Execucao::cus() const {
    const auto ctx = contextoPainel();
    const QString c = ctx ? ctx->LBLCUS : QString();
    // The code goes out as text, not as a number; no panel or an empty label gives null.
    return c.isEmpty() ? QVariant() : QVariant(c);
}

QString Execucao::dataSistemaSql() const { return DATA_SISTEMA_SQL; }

QString Execucao::dataSistema() const { return DATA_SISTEMA; }

// Takes the station's clock at each call, so two stamps of one run can differ.
QString Execucao::hora() const { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

void Execucao::retomarCompartilhada() { CONECTAR_BANCO(QStringLiteral("KORVANDE")); }

}  // namespace korv::devtools::repair
