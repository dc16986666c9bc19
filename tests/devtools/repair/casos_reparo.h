#pragma once
// Cases of the repair routines as tables: the rows before, the routine run
// through the runner (its inputs typed, its question answered "Sim"), the
// rows after as text, and the message it ends with. Each case runs inside a
// transaction of its own that is rolled back at its end, so the cases of a
// table do not see each other's rows (the run's own transaction is then a
// savepoint, as it is on MariaDB in every test).
#include "core/globais.h"
#include "devtools/repair/reparo_fixture.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace korv::teste {

struct Depois {
    QString sql;       // a SELECT over what the routine wrote
    QString esperado;  // its rows, values joined by "|", rows by ";", null as "-"
};

struct CasoReparo {
    const char *caso;
    const char *rotina;
    QStringList antes;    // statements that make the rows before
    QList<Depois> depois;
    QString mensagem;     // the message after the question; empty: none
    QStringList entradas = {};  // the inputs typed, in order
};

class RotinasReparo : public ReparoTeste {
protected:
    void SetUp() override {
        ReparoTeste::SetUp();
        if (IsSkipped()) return;
        cus = entrar(5);
        DATA_SISTEMA_SQL = QStringLiteral("2026-12-18");
    }
    void TearDown() override {
        DATA_SISTEMA_SQL.clear();
        ReparoTeste::TearDown();
    }

    // A value as the cases write it: numbers without trailing zeros (the
    // engines give decimals in different forms), dates and times as stored.
    static QString texto(const QVariant &v) {
        if (v.isNull()) return QStringLiteral("-");
        static const QRegularExpression numero(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        const QString t = textoValor(v);
        if (numero.match(t).hasMatch()) return QString::number(t.toDouble(), 'g', 15);
        return t;
    }

    QString linhas(const QString &consulta) {
        QSqlQuery q = sql(consulta);
        QStringList r;
        while (q.next()) {
            QStringList vs;
            for (int i = 0; i < q.record().count(); ++i) vs << texto(q.value(i));
            r << vs.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char(';'));
    }

    void rodarCasos(const QList<CasoReparo> &casos) {
        for (const CasoReparo &c : casos) {
            SCOPED_TRACE(c.caso);
            Transacao caso(db());
            for (const QString &s : c.antes) sql(s);
            dlg->limpar();
            for (const QString &e : c.entradas) dlg->digitar(e);
            EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), devtools::repair::Resultado::Feito);
            for (const Depois &d : c.depois) EXPECT_EQ(linhas(d.sql), d.esperado) << d.sql.toStdString();
            const QStringList textos = dlg->textos();
            // The question, then the count message where the routine has one.
            EXPECT_EQ(textos.size(), c.mensagem.isEmpty() ? 1 : 2) << textos.join(QLatin1Char('\n')).toStdString();
            if (!c.mensagem.isEmpty() && textos.size() == 2) EXPECT_EQ(textos.last(), c.mensagem);
        }
    }

    // Each routine run over rows that reach its readings and look-ups: the
    // statements it runs that ask the server for an order are exactly those
    // listed; at least as many selections run as the case names.
    struct OrdensPedidas {
        const char *rotina;
        QStringList antes;
        QStringList ordens;  // the ordering statements, as run
        int consultas;       // the fewest selections that reach every look-up
        QStringList entradas = {};
    };
    void conferirOrdens(const QList<OrdensPedidas> &casos) {
        for (const OrdensPedidas &c : casos) {
            SCOPED_TRACE(c.rotina);
            Transacao caso(db());
            for (const QString &s : c.antes) sql(s);
            dlg->limpar();
            for (const QString &e : c.entradas) dlg->digitar(e);
            QStringList ordenados;
            int consultas = 0;
            capturarComandos([&](Conexao &, const QString &texto, const QVariantList &) {
                if (texto.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)) ++consultas;
                if (texto.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) ordenados << texto;
            });
            EXPECT_EQ(rodar(QString::fromLatin1(c.rotina)), devtools::repair::Resultado::Feito);
            capturarComandos({});
            EXPECT_GE(consultas, c.consultas);
            EXPECT_EQ(ordenados, c.ordens) << ordenados.join(QLatin1Char('\n')).toStdString();
        }
    }

    qint32 cus = 0;
};

}  // namespace korv::teste
