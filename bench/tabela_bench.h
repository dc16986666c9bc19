#pragma once
// The table a benchmark prints, a row at a time as it measures: its columns,
// and for each row the bound its figures are held to and whether they meet
// it. With "--markdown FILE" on the command line the run also writes its
// table to FILE as Markdown once it ends: a block of its own, headed by the
// command and the machine, between two comment lines that name the
// benchmark, the engine and the size. A later run of the same benchmark,
// engine and size replaces that block where it stands and keeps the rest of
// the file; a run of another engine or size adds its block at the end.
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace korv::bench {

struct Limite {
    QString texto;  // "≤ 1.3 × comandos ou ≤ +5 ms"; empty: the row has no bound
    bool atendido = true;
};

// Both bounds, met when both are.
inline Limite e(const Limite &a, const Limite &b) {
    if (a.texto.isEmpty()) return b;
    if (b.texto.isEmpty()) return a;
    return {a.texto + QStringLiteral("; ") + b.texto, a.atendido && b.atendido};
}

// A screen within `fator` times its statements, or within 5 ms of them.
inline Limite perto(double tela, double comandos, double fator) {
    return {QStringLiteral("≤ %1 × comandos ou ≤ +5 ms").arg(fator, 0, 'f', 1),
            tela <= fator * comandos || tela - comandos <= 5.0};
}

// A figure at most `maximo` (its unit in the text).
inline Limite ate(const QString &oque, double valor, double maximo, const QString &unidade) {
    return {(QStringLiteral("%1 ≤ %2 ").arg(oque, QString::number(maximo)) + unidade).trimmed(), valor <= maximo};
}

// A figure under `maximo`.
inline Limite abaixo(const QString &oque, double valor, double maximo, const QString &unidade) {
    return {(QStringLiteral("%1 < %2 ").arg(oque, QString::number(maximo)) + unidade).trimmed(), valor < maximo};
}

// A text of a number with `casas` decimals.
inline QString num(double v, int casas = 1) { return QString::number(v, 'f', casas); }

// What a figure of the table is: the median of `vezes` repetitions, each
// after one unreported run of the same, and the spread of `oque` over them.
inline QString notaMedianas(int vezes, const QString &oque) {
    return (vezes == 1 ? QStringLiteral("One repetition after an unreported one")
                       : QStringLiteral("Medians of %1 repetitions, each after an unreported one").arg(vezes)) +
           QStringLiteral("; «mín–máx» is the spread of %1 over them.").arg(oque);
}

// "mín–máx" of a list of times.
inline QString faixa(const std::vector<double> &v, int casas = 1) {
    if (v.empty()) return QString();
    const auto [a, b] = std::minmax_element(v.begin(), v.end());
    return num(*a, casas) + QStringLiteral("–") + num(*b, casas);
}

class TabelaBench {
public:
    // The columns of the figures; "limite" and "atende" follow them.
    void iniciar(const QStringList &colunas) {
        m_colunas = colunas;
        m_colunas << QStringLiteral("limite") << QStringLiteral("atende");
        std::printf("\n%s\n", qPrintable(cabecalho()));
        std::fflush(stdout);
    }
    bool iniciada() const { return !m_colunas.isEmpty(); }
    void linha(QStringList celulas, const Limite &l) {
        while (celulas.size() < m_colunas.size() - 2) celulas << QString();
        celulas << l.texto << (l.texto.isEmpty() ? QString() : l.atendido ? QStringLiteral("sim") : QStringLiteral("não"));
        for (QString &c : celulas) c.replace(QLatin1Char('|'), QStringLiteral("\\|"));
        m_linhas << celulas;
        std::printf("%s\n", qPrintable(QStringLiteral("| ") + celulas.join(QStringLiteral(" | ")) + QStringLiteral(" |")));
        std::fflush(stdout);
    }
    QString cabecalho() const {
        QString s = QStringLiteral("| ") + m_colunas.join(QStringLiteral(" | ")) + QStringLiteral(" |\n|");
        for (int i = 0; i < m_colunas.size(); ++i) s += QStringLiteral("---|");
        return s;
    }
    QString markdown() const {
        QString s = cabecalho() + QLatin1Char('\n');
        for (const QStringList &l : m_linhas)
            s += QStringLiteral("| ") + l.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
        return s;
    }

private:
    QStringList m_colunas;
    QList<QStringList> m_linhas;
};

// The run's one table.
inline TabelaBench &tabela() {
    static TabelaBench t;
    return t;
}

// The machine, as the block's heading names it: the processor, its cores
// and the memory.
inline QString maquina() {
    QString modelo, memoria;
    QFile cpu(QStringLiteral("/proc/cpuinfo"));
    if (cpu.open(QIODevice::ReadOnly))
        for (const QByteArray &l : cpu.readAll().split('\n'))
            if (l.startsWith("model name")) {
                modelo = QString::fromUtf8(l.mid(l.indexOf(':') + 1).trimmed());
                break;
            }
    QFile mem(QStringLiteral("/proc/meminfo"));
    if (mem.open(QIODevice::ReadOnly))
        for (const QByteArray &l : mem.readAll().split('\n'))
            if (l.startsWith("MemTotal:")) {
                memoria = QStringLiteral("%1 GB").arg(l.mid(9).trimmed().split(' ').value(0).toDouble() / (1024 * 1024), 0,
                                                      'f', 0);
                break;
            }
    return QStringLiteral("%1, %2 cores, %3 of memory, %4")
        .arg(modelo.isEmpty() ? QSysInfo::currentCpuArchitecture() : modelo)
        .arg(QThread::idealThreadCount())
        .arg(memoria, QSysInfo::prettyProductName());
}

// "--markdown FILE" taken out of the arguments, which close up behind it;
// the file, or empty without the option.
inline QString opcaoMarkdown(int &argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--markdown") == 0) {
            const QString arquivo = QString::fromLocal8Bit(argv[i + 1]);
            for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            return arquivo;
        }
    return QString();
}

// The command as the block shows it: the program under build/bench and the
// arguments of the run (the option itself left out).
inline QString comando(int argc, char **argv) {
    QStringList a{QStringLiteral("build/bench/") + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()};
    for (int i = 1; i < argc; ++i) a << QString::fromLocal8Bit(argv[i]);
    return a.join(QLatin1Char(' '));
}

// Where the line `linha` stands alone in `texto`, from `de` on; -1 when it
// does not. A text that quotes it inside a sentence is not that line.
inline qsizetype linhaInteira(const QString &texto, const QString &linha, qsizetype de = 0) {
    for (qsizetype i = texto.indexOf(linha, de); i >= 0; i = texto.indexOf(linha, i + 1)) {
        const qsizetype fim = i + linha.size();
        if ((i == 0 || texto[i - 1] == QLatin1Char('\n')) && (fim == texto.size() || texto[fim] == QLatin1Char('\n')))
            return i;
    }
    return -1;
}

// The block of `chave` in `texto` replaced by `bloco`, or `bloco` added at
// the end when `texto` has none.
inline QString comBloco(const QString &texto, const QString &chave, const QString &bloco) {
    const QString abre = QStringLiteral("<!-- %1 -->").arg(chave), fecha = QStringLiteral("<!-- fim %1 -->").arg(chave);
    const QString inteiro = abre + QLatin1Char('\n') + bloco + fecha;
    const qsizetype i = linhaInteira(texto, abre);
    const qsizetype f = i < 0 ? -1 : linhaInteira(texto, fecha, i);
    if (i >= 0 && f >= 0) return texto.left(i) + inteiro + texto.mid(f + fecha.size());
    QString r = texto;
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('\n'))) r += QLatin1Char('\n');
    if (!r.isEmpty()) r += QLatin1Char('\n');
    return r + inteiro + QLatin1Char('\n');
}

// Writes the run's table into `arquivo` as the block of `chave` (the
// benchmark, the engine and the size), headed by the command, the machine
// and what a figure is.
inline bool gravarMarkdown(const QString &arquivo, const QString &chave, const QString &comandoDaExecucao,
                           const QString &nota) {
    if (arquivo.isEmpty()) return true;
    QString texto;
    {
        QFile f(arquivo);
        if (f.exists() && f.open(QIODevice::ReadOnly)) texto = QString::fromUtf8(f.readAll());
    }
    const QString bloco =
        QStringLiteral("`%1`\n\n%2. %3\n\n%4").arg(comandoDaExecucao, maquina(), nota, tabela().markdown());
    QSaveFile s(arquivo);
    if (!s.open(QIODevice::WriteOnly)) return false;
    s.write(comBloco(texto, chave, bloco).toUtf8());
    const bool ok = s.commit();
    if (ok) std::printf("tabela gravada em %s\n", qPrintable(arquivo));
    else std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
    return ok;
}

}  // namespace korv::bench
