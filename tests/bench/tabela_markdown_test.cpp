// The benchmarks' tables as Markdown: each benchmark program, run small on
// the embedded engine with "--markdown", writes its block with the columns
// of its table, a bound and its verdict on every row that has one; a
// second run replaces its block where it stands.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Bloco {
    bool achado = false;
    QString cabeca;  // the lines before the table
    QStringList colunas;
    QList<QStringList> linhas;
};

QStringList celulas(const QString &linha) {
    QString l = linha.trimmed();
    l = l.mid(1, l.size() - 2);  // the outer bars
    QStringList c;
    QString atual;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (l[i] == u'\\' && i + 1 < l.size() && l[i + 1] == u'|') {
            atual += u'|';
            ++i;
        } else if (l[i] == u'|') {
            c << atual.trimmed();
            atual.clear();
        } else {
            atual += l[i];
        }
    }
    c << atual.trimmed();
    return c;
}

// The block of `chave` in `texto`.
Bloco bloco(const QString &arquivo, const QString &chave) {
    Bloco b;
    const QString texto = u'\n' + arquivo;  // a block at the top starts a line too
    const QString abre = QStringLiteral("\n<!-- %1 -->\n").arg(chave), fecha = QStringLiteral("\n<!-- fim %1 -->").arg(chave);
    const qsizetype i = texto.indexOf(abre), f = i < 0 ? -1 : texto.indexOf(fecha, i);
    if (i < 0 || f < i) return b;
    b.achado = true;
    const QStringList linhas = texto.mid(i + abre.size(), f - i - abre.size()).split(u'\n');
    int k = 0;
    while (k < linhas.size() && !linhas[k].startsWith(u'|')) b.cabeca += linhas[k++] + u'\n';
    if (k + 1 >= linhas.size()) return b;
    b.colunas = celulas(linhas[k]);
    EXPECT_TRUE(linhas[k + 1].startsWith(QStringLiteral("|---|"))) << qPrintable(linhas[k + 1]);
    for (k += 2; k < linhas.size() && linhas[k].startsWith(u'|'); ++k) b.linhas << celulas(linhas[k]);
    return b;
}

QString lido(const QString &arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs a benchmark program of the build with its Markdown written to `md`.
void rodar(const QString &programa, QStringList args, const QString &md) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(KORV_BENCH) + u'/' + programa, args << QStringLiteral("--markdown") << md);
    ASSERT_TRUE(p.waitForFinished(300000)) << qPrintable(programa);
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << qPrintable(programa);
    ASSERT_EQ(p.exitCode(), 0) << qPrintable(programa) << "\n" << p.readAll().right(3000).constData();
}

struct Caso {
    const char *programa;
    QStringList args;
    const char *chave;
    QStringList colunas;  // the table's columns before "limite" and "atende"
    // Rows whose first two cells hold these texts, each with a bound that
    // holds this text.
    QList<std::tuple<QString, QString, QString>> limites;
};

TEST(TabelaMarkdown, CadaBenchmarkEscreveSuaTabelaComColunasELimites) {
    const QStringList telas{u"tela"_s, u"ação"_s, u"linhas"_s, u"tela (ms)"_s, u"tela, mín–máx (ms)"_s,
                            u"seus comandos (ms) (quantos)"_s, u"comandos lidos (ms)"_s, u"tela ÷ comandos"_s,
                            u"tela ÷ lidos"_s, u"diferença (ms)"_s, u"memória do processo (MB)"_s, u"pico (MB)"_s,
                            u"à parte"_s};
    const QList<Caso> casos = {
        {"bench_partidas", {"sqlite", "2", "1", "3"}, "bench_partidas SQLite",
         {u"motor"_s, u"estações"_s, u"primeira janela (ms)"_s, u"última janela (ms)"_s, u"última, mín–máx (ms)"_s,
          u"mediana (ms)"_s, u"preparo dos bancos, mediana (ms)"_s, u"comandos por partida"_s},
         {{u"SQLite"_s, u"1"_s, u"preparo < 300 ms; comandos < 20"_s},
          {u"SQLite"_s, u"3"_s, u"última ≤ 2 × uma estação"_s}}},
        {"bench_pesquisa_cliente", {"300", "sqlite", "2"}, "bench_pesquisa_cliente SQLite 300",
         {u"busca"_s, u"modo"_s, u"motor"_s, u"linhas"_s, u"tela até as linhas (ms)"_s, u"tela, mín–máx (ms)"_s,
          u"comando sozinho (ms)"_s, u"comando sem o índice (ms)"_s, u"tela ÷ SQLite"_s},
         {{u"\"FARMACIA\""_s, u"COMEÇO"_s, u"≤ 1.2 × comandos ou ≤ +5 ms"_s},
          {u"\"SILVA SANTOS\""_s, u"Q.Q PARTE"_s, u"tela ≤ 50 ms"_s}}},
        {"bench_telas", {"300", "sqlite", "2", "cartorio", "painel", "correio", "piso"}, "bench_telas SQLite 300", telas,
         {{u"cartório"_s, u"\"SILVA SANTOS\" Q.Q PARTE"_s, u"tela ≤ 50 ms"_s},
          {u"painel do supervisor"_s, u"abrir (todos os erros)"_s, u"≤ 1.3 × comandos ou ≤ +5 ms"_s},
          {u"correio interno"_s, u"a mesma janela feita só com Qt (piso)"_s, u"caixa vazia ÷ piso ≤ 1.2"_s}}},
        {"bench_relatorios", {"300", "sqlite", "2", "pendencias"}, "bench_relatorios SQLite 300", telas,
         {{u"pendências (47)"_s, u"lista detalhada, TEMPO"_s, u"≤ 1.3 × comandos ou ≤ +5 ms"_s},
          {u"pendências (47)"_s, u"preenchimento da tabela de trabalho, por entidade"_s, u"por grupo ≤ 5 µs"_s}}},
    };
    QTemporaryDir pasta;
    const QString md = pasta.filePath(QStringLiteral("bench.md"));
    for (const Caso &c : casos) rodar(QString::fromLatin1(c.programa), c.args, md);
    const QString texto = lido(md);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        const Bloco b = bloco(texto, QString::fromUtf8(c.chave));
        ASSERT_TRUE(b.achado) << qPrintable(texto);
        // Headed by its command and the machine.
        EXPECT_TRUE(b.cabeca.startsWith(QStringLiteral("`build/bench/%1 %2`").arg(c.programa, c.args.join(u' '))))
            << qPrintable(b.cabeca);
        EXPECT_TRUE(b.cabeca.contains(QStringLiteral(" cores, "))) << qPrintable(b.cabeca);
        EXPECT_EQ(b.colunas, c.colunas + QStringList({u"limite"_s, u"atende"_s}));
        ASSERT_FALSE(b.linhas.isEmpty());
        for (const QStringList &l : b.linhas) {
            ASSERT_EQ(l.size(), b.colunas.size()) << qPrintable(l.join(u'|'));
            // A figure in the first figure column; a verdict wherever a bound is.
            const QString limite = l[l.size() - 2], atende = l.last();
            if (limite.isEmpty()) EXPECT_TRUE(atende.isEmpty()) << qPrintable(l.join(u'|'));
            else EXPECT_TRUE(atende == u"sim"_s || atende == u"não"_s) << qPrintable(l.join(u'|'));
        }
        for (const auto &[primeira, segunda, trecho] : c.limites) {
            const auto l = std::find_if(b.linhas.begin(), b.linhas.end(),
                                        [&](const QStringList &x) { return x[0] == primeira && x[1] == segunda; });
            ASSERT_NE(l, b.linhas.end()) << qPrintable(primeira + u' ' + segunda);
            EXPECT_TRUE(l->at(l->size() - 2).contains(trecho)) << qPrintable(l->join(u'|'));
        }
    }
}

// A second run of the same benchmark, engine and size replaces its block in
// its place; the text around it and another size's block stay. The block's
// comment lines count only as whole lines: a text that quotes them in a
// sentence is left as it is.
TEST(TabelaMarkdown, OutraExecucaoSubstituiOBlocoOndeEle) {
    QTemporaryDir pasta;
    const QString md = pasta.filePath(QStringLiteral("README.md"));
    const QString citacao = QStringLiteral(
        "Um bloco vai de `<!-- bench_pesquisa_cliente SQLite 200 -->` a `<!-- fim bench_pesquisa_cliente SQLite 200 -->`.\n");
    {
        QFile f(md);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# Benchmarks\n\n" + citacao.toUtf8() +
                "\nAntes da tabela.\n\n<!-- bench_pesquisa_cliente SQLite 200 -->\nvelho\n"
                "<!-- fim bench_pesquisa_cliente SQLite 200 -->\n\nDepois da tabela.\n");
    }
    rodar(QStringLiteral("bench_pesquisa_cliente"), {"200", "sqlite", "1"}, md);
    rodar(QStringLiteral("bench_pesquisa_cliente"), {"100", "sqlite", "1"}, md);
    rodar(QStringLiteral("bench_pesquisa_cliente"), {"200", "sqlite", "1"}, md);
    const QString texto = lido(md);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("# Benchmarks\n\n") + citacao +
                                 QStringLiteral("\nAntes da tabela.\n\n<!-- bench_pesquisa_cliente SQLite 200 -->\n")))
        << qPrintable(texto);
    EXPECT_FALSE(texto.contains(QStringLiteral("velho")));
    EXPECT_EQ(texto.count(QStringLiteral("\n<!-- bench_pesquisa_cliente SQLite 200 -->\n")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("\n<!-- fim bench_pesquisa_cliente SQLite 200 -->\n")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("| \"SILVA SANTOS\" |")), 2);  // one a size
    // The other size's block after the text that followed the first.
    const qsizetype depois = texto.indexOf(QStringLiteral("Depois da tabela."));
    EXPECT_GT(depois, texto.indexOf(QStringLiteral("\n<!-- fim bench_pesquisa_cliente SQLite 200 -->\n")));
    EXPECT_GT(texto.indexOf(QStringLiteral("<!-- bench_pesquisa_cliente SQLite 100 -->")), depois);
    EXPECT_EQ(bloco(texto, QStringLiteral("bench_pesquisa_cliente SQLite 200")).linhas.size(), 6);
}

}  // namespace
