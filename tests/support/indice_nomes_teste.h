#pragma once
// What a register's name index holds against what it must hold for the
// names the register's rows store: on SQLite a row of the trigram table a
// record, its names folded; on MariaDB a row of the side table for every
// third character of each name, the name from there on cut to 24
// characters. Empty when they agree; otherwise the rows that differ, each
// with "falta" (missing) or "sobra" (left over).
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/sqlite_funcoes.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace korv::teste {

inline QString diferencaDoIndiceNomes(Conexao &c, const QString &tabela) {
    QStringList colunas;
    {
        QSqlQuery q = c.executar(c.motor() == Motor::SQLite ? QStringLiteral("PRAGMA table_info(%1)").arg(tabela)
                                                            : QStringLiteral("SHOW COLUMNS FROM %1").arg(tabela));
        QStringList existentes;
        while (q.next()) existentes << q.value(c.motor() == Motor::SQLite ? 1 : 0).toString().toUpper();
        for (const QString &col : colunasPesquisaNome())
            if (existentes.contains(col)) colunas << col;
    }
    QSet<QString> esperado, achado;
    QSqlQuery q = c.executar(QStringLiteral("SELECT CRS, %1 FROM %2").arg(colunas.join(u','), tabela));
    while (q.next()) {
        const QString crs = q.value(0).toString();
        if (c.motor() == Motor::SQLite) {
            QStringList l{crs};
            for (int i = 0; i < colunas.size(); ++i)
                l << (q.value(i + 1).isNull() ? QStringLiteral("<nulo>") : dobrar(q.value(i + 1).toString()));
            esperado.insert(l.join(u'|'));
            continue;
        }
        for (int i = 0; i < colunas.size(); ++i) {
            if (q.value(i + 1).isNull()) continue;
            const std::u32string nome = q.value(i + 1).toString().toStdU32String();
            const int numero = int(colunasPesquisaNome().indexOf(colunas[i])) + 1;
            for (size_t p = 0; p < nome.size(); p += 3)
                esperado.insert(QStringLiteral("%1|%2|%3|").arg(numero).arg(crs).arg(p) +
                                QString::fromStdU32String(nome.substr(p, 24)));
        }
    }
    if (c.motor() == Motor::SQLite) {
        QSqlQuery i = c.executar(
            QStringLiteral("SELECT rowid, %1 FROM %2_TRIGRAMA").arg(colunas.join(u','), tabela.toUpper()));
        while (i.next()) {
            QStringList l{i.value(0).toString()};
            for (int k = 0; k < colunas.size(); ++k)
                l << (i.value(k + 1).isNull() ? QStringLiteral("<nulo>") : i.value(k + 1).toString());
            achado.insert(l.join(u'|'));
        }
    } else {
        QSqlQuery i = c.executar(QStringLiteral("SELECT COLUNA, CRS, POSICAO, TRECHO FROM %1_NOMES").arg(tabela.toUpper()));
        while (i.next())
            achado.insert(QStringLiteral("%1|%2|%3|").arg(i.value(0).toInt()).arg(i.value(1).toString()).arg(i.value(2).toInt()) +
                          i.value(3).toString());
    }
    QStringList r;
    for (const QString &e : esperado)
        if (!achado.contains(e)) r << QStringLiteral("falta ") + e;
    for (const QString &a : achado)
        if (!esperado.contains(a)) r << QStringLiteral("sobra ") + a;
    r.sort();
    return r.join(u'\n');
}

// The rows of a register's name index under a key the register does not
// hold (what a save undone after its statements ran would leave in a side
// table that keeps no transaction).
inline qint64 linhasDoIndiceSemRegistro(Conexao &c, const QString &tabela) {
    return c.motor() == Motor::SQLite
               ? c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1_TRIGRAMA WHERE rowid NOT IN (SELECT CRS FROM %1)")
                               .arg(tabela.toUpper()))
                     .toLongLong()
               : c.escalar(QStringLiteral("SELECT COUNT(*) FROM %1_NOMES WHERE CRS NOT IN (SELECT CRS FROM %1)")
                               .arg(tabela.toUpper()))
                     .toLongLong();
}

}  // namespace korv::teste
