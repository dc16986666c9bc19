// The pending items of the financial register's reports (report 47, 28
// columns): the detailed list and the grouped view by entity, each the real
// screen's search, and the work-table fill alone (µs a group).
//
// Rows: `linhas` pending items, two to a service order and two to a client
// (the clients' two items far apart, so each group takes its rows from
// across the table), over 5 000 products in 20 sectors; a tenth of them
// above report 47's status ceiling; a tenth with a control document, a
// fifth with an entry record, a quarter with an invoice of the firm.
//
// "firma": the same items beside a firm's catalogue (200 000 products with
// their part numbers, 1 000 000 clients), a tenth of `linhas` and then
// `linhas` of them: the grouped view and the fill at each, and the fill's
// growth from the one to the other.
#include "relatorios.h"

#include "core/busca_nomes.h"
#include "reports/common/pendencias.h"
#include "reports/relatorio_fin.h"
#include "ui/tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace korv::bench {

namespace {

// A day of 2024 and 2025 for row $I (`passo` apart), in the engine's own words.
QString dia(int passo) {
    return mariadb ? QStringLiteral("DATE_ADD('2024-01-01', INTERVAL (seq * %1) MOD 700 DAY)").arg(passo)
                   : QStringLiteral("date('2024-01-01', '+' || ((I * %1) % 700) || ' days')").arg(passo);
}

// What the pending items stand beside: the products (each with a part
// number, and with `segundas` > 0 every `segundas`-th one with a second, at
// a higher key with a lower text) and the clients, each group's entity.
struct Catalogo {
    qint64 produtos = 0;
    qint64 segundas = 0;
    qint64 clientes = 0;
};

// Today's proportions: 5 000 products, and two items to each of `n` ÷ 2
// clients. A firm's: 200 000 products with their part numbers and
// 1 000 000 clients, of which the items take `n` ÷ 2 spread over the whole
// register, their products taken in turn from the whole catalogue.
Catalogo deHoje(qint64 n) { return {5000, 0, std::max<qint64>(1, n / 2)}; }
const Catalogo FIRMA{200000, 4, 1000000};

qint64 partes(const Catalogo &k) { return k.produtos + (k.segundas ? k.produtos / k.segundas : 0); }

// The products, their part numbers, the sectors and the clients (loaded
// without their name index's triggers; the index is made again from the
// table after, as a first start makes it).
void carregarCatalogo(const Catalogo &k) {
    if (contar(QStringLiteral("SIS_RS_CLIENTE")) == k.clientes &&
        contar(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("IDcRS = 1 AND SPS IS NULL")) == k.clientes &&
        contar(QStringLiteral("SIS_PRODUTO")) == k.produtos &&
        contar(QStringLiteral("SIS_PRODUTO"), QStringLiteral("cFABR IS NULL")) == k.produtos &&
        contar(QStringLiteral("SIS_PRODUTO_PNCLIENTE")) == partes(k) &&
        contar(QStringLiteral("sis_rs_empresa_diretoria_depto_setor")) == 20)
        return;
    for (const char *g : {"_AI", "_AD"})
        direto(QStringLiteral("DROP TRIGGER IF EXISTS %1%2")
                   .arg(mariadb ? QStringLiteral("sis_rs_cliente_nomes") : QStringLiteral("SIS_RS_CLIENTE_TRIGRAMA"),
                        mariadb ? QString::fromLatin1(g).toLower() : QString::fromLatin1(g)));
    for (const char *t : {"SIS_RS_CLIENTE", "SIS_PRODUTO", "SIS_PRODUTO_PNCLIENTE", "sis_rs_empresa_diretoria_depto_setor"})
        esvaziar(QLatin1String(t));
    encherTabela(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG"),
                 QStringLiteral("$I, 1, 1, CONCAT($R, ' ', $S1, ' ', $S2, ' LTDA ', $I7), CONCAT($S1, ' ', $I7), 'E'"),
                 k.clientes);
    garantirIndicesNomes(banco(QStringLiteral("KORVANDE")));
    encherTabela(QStringLiteral("SIS_PRODUTO"), QStringLiteral("CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG"),
                 QStringLiteral("$I, 10000 + $I, CONCAT('PECA ', $R, ' ', $I7), 1 + $I % 20, 'E'"), k.produtos);
    encherTabela(QStringLiteral("SIS_PRODUTO_PNCLIENTE"), QStringLiteral("cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG"),
                 QStringLiteral("$I, $I, CONCAT('PN-', $I7), 'E'"), k.produtos);
    if (k.segundas)
        encherTabela(QStringLiteral("SIS_PRODUTO_PNCLIENTE"), QStringLiteral("cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG"),
                     QStringLiteral("%1 + $I, $I * %2, CONCAT('PN+', $I7), 'E'").arg(k.produtos).arg(k.segundas),
                     k.produtos / k.segundas);
    encherTabela(QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
                 QStringLiteral("cSetor, SETOR_SERVICO, NOME_SETOR, SIT_REG"),
                 QStringLiteral("$I, CONCAT('BANCADA ', $I), CONCAT('SETOR ', $I), 'E'"), 20);
    direto(mariadb ? QStringLiteral("ANALYZE TABLE SIS_RS_CLIENTE, SIS_PRODUTO, SIS_PRODUTO_PNCLIENTE, "
                                    "sis_rs_empresa_diretoria_depto_setor")
                   : QStringLiteral("ANALYZE"));
}

// `n` pending items, two to each of `n` ÷ 2 clients spread over the
// catalogue's clients, their products taken in turn from its products.
void carregarItens(qint64 n, const Catalogo &k) {
    const qint64 grupos = std::max<qint64>(1, n / 2), ordens = std::max<qint64>(1, n / 2);
    const qint64 passo = std::max<qint64>(1, k.clientes / grupos);
    const QString cliente = QStringLiteral("1 + ($I % %1) * %2").arg(grupos).arg(passo);
    const QString produto = QStringLiteral("1 + $I % %1").arg(k.produtos);
    auto valor = [](QString e, qint64 i) {
        e.replace(QStringLiteral("$I"), QString::number(i));
        return e;
    };
    if (contar(QStringLiteral("fiscal_lfrelretorno")) == n && contar(QStringLiteral("derec_ctrls_arqpedido")) == n / 10 &&
        contar(QStringLiteral("fiscal_lfrelretorno"),
               QStringLiteral("IDRNF = %1 AND CRS = %2 AND CODPROD = %3")
                   .arg(std::min<qint64>(n, 3))
                   .arg(valor(cliente, std::min<qint64>(n, 3)), valor(produto, std::min<qint64>(n, 3)))) == 1)
        return;
    for (const char *t : {"fiscal_lfrelretorno", "OS", "os_arquivo_posicao", "derec_rmx_reldados",
                          "derec_rme_reldados", "derec_ctrls_idtipo", "derec_ctrls", "derec_ctrls_arqpedido",
                          "derec_ctrls_protocolo", "FISCAL_ARQLF_NFe_PROPRIO", "FISCAL_ARQLF_ARQENTRADA", "zxtemp_relderec"})
        esvaziar(QLatin1String(t));
    encherTabela(QStringLiteral("OS"), QStringLiteral("NR_OS, DT_EM, CRS, SIT_REG"),
                 QStringLiteral("$I, %1, $I, 'E'").arg(dia(7)), ordens);
    encherTabela(QStringLiteral("os_arquivo_posicao"), QStringLiteral("NR_OS, SPS, SIT_REG"),
                 QStringLiteral("$I, 200 + 100 * ($I % 3), 'E'"), ordens);
    encherTabela(QStringLiteral("derec_rmx_reldados"), QStringLiteral("OS_UTIL, RMX, SIT_REG"),
                 QStringLiteral("$I * 3, $I, 'E'"), ordens / 3);
    encherTabela(QStringLiteral("derec_rme_reldados"), QStringLiteral("OS_UTIL, RME, SIT_REG"),
                 QStringLiteral("$I * 3 + 1, $I, 'E'"), ordens / 3);
    // Control documents of a tenth of the items, each with its kind and protocol.
    encherTabela(QStringLiteral("derec_ctrls_idtipo"), QStringLiteral("IDtCTRLS, TIPO_CTRLS, SIT_REG"),
                 QStringLiteral("$I, CONCAT('TIPO ', $I), 'E'"), 3);
    encherTabela(QStringLiteral("derec_ctrls_protocolo"), QStringLiteral("NR_ERM, DT_FIN, SIT_REG"),
                 QStringLiteral("$I, %1, 'E'").arg(dia(5)), n / 10);
    encherTabela(QStringLiteral("derec_ctrls"), QStringLiteral("NR_CTRLS, IDtCTRLS, NR_ERM, SIT_REG"),
                 QStringLiteral("$I, 1 + $I % 3, $I, 'E'"), n / 10);
    encherTabela(QStringLiteral("derec_ctrls_arqpedido"), QStringLiteral("NR_FISCAL, NR_CTRLS, SIT_REG"),
                 QStringLiteral("$I * 10, $I, 'E'"), n / 10);
    encherTabela(QStringLiteral("FISCAL_ARQLF_NFe_PROPRIO"), QStringLiteral("NR_FISCAL, NR_DF, DT_EM, SIT_REG"),
                 QStringLiteral("$I * 4, 500000 + $I, %1, 'E'").arg(dia(3)), n / 4);
    encherTabela(QStringLiteral("FISCAL_ARQLF_ARQENTRADA"), QStringLiteral("RMR, NR_FISCAL, SIT_REG"),
                 QStringLiteral("$I * 5, 700000 + $I, 'E'"), n / 5);
    encherTabela(QStringLiteral("fiscal_lfrelretorno"),
                 QStringLiteral("IDRNF, RMR, NR_OS, IDtRS, CRS, NR_NFE, DT_NFE, CCSP, CODPROD, CTRL_INTERNO, SERIE_PECA, "
                                "DM, SIT_ITEM, SPS, NR_FISCAL, DT_EM, SIT_REG"),
                 QStringLiteral("$I, $I, %4, 1, %1, 100000 + $I, %2, 1 + $I % 7, %5, "
                                "CONCAT('CI', $I7), CONCAT('SN-', $S1, '-', $I7), 'DM', "
                                "CASE $I % 3 WHEN 0 THEN 'NOVO' WHEN 1 THEN 'USADO' ELSE NULL END, "
                                "CASE $I % 10 WHEN 0 THEN 600 WHEN 1 THEN 550 ELSE 500 END, "
                                "CASE $I % 2 WHEN 0 THEN $I ELSE NULL END, %3, 'E'")
                     .arg(cliente)
                     .arg(dia(11), dia(13), mariadb ? QStringLiteral("($I + 1) DIV 2") : QStringLiteral("($I + 1) / 2"),
                          produto),
                 n);
    direto(mariadb ? QStringLiteral("ANALYZE TABLE fiscal_lfrelretorno, OS, os_arquivo_posicao, derec_ctrls, "
                                    "derec_ctrls_arqpedido, derec_ctrls_protocolo, FISCAL_ARQLF_NFe_PROPRIO, "
                                    "FISCAL_ARQLF_ARQENTRADA, derec_rmx_reldados, derec_rme_reldados")
                   : QStringLiteral("ANALYZE"));
}

void carregar(qint64 n) {
    // Its clients and products too: the listings' and the query's cases
    // keep rows of their own in those tables.
    carregarCatalogo(deHoje(n));
    carregarItens(n, deHoje(n));
}

SIS_FRMRELATORIO_CADASTRO_FIN &relatorio47() {
    Global<SIS_FRMRELATORIO_CADASTRO_FIN>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto &t = tela<SIS_FRMRELATORIO_CADASTRO_FIN>();
    t.show();
    auto escolher = [](QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        if (i < 0) falhar(QStringLiteral("sem a opção ") + texto);
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    escolher(t.CMBSEL, QStringLiteral("PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO"));
    escolher(t.CMBOPCAO, QStringLiteral("47-PENDENCIAS ATE A EXPEDIÇÃO"));
    return t;
}

// The grouped view by entity, the real screen's search, as the row `acao`
// (its order's word after it) of the screen `nomeTela`.
void medirAgrupado(const char *nomeTela, const QString &acao, int vezes) {
    SIS_FRMRELATORIO_CADASTRO_FIN *t = nullptr;
    const Medida m = medir(
        vezes,
        [&] {
            t = &relatorio47();
            QTest::mouseClick(t->OPTSINTETICO, Qt::LeftButton);
            t->CHKAGRP_RAZAO->setChecked(true);
        },
        [&] { t->BTPESQUISAR_Click(); }, [&] { return t->GRIDDADOS->Rows() - 1; });
    linha(nomeTela, QStringLiteral("%1, %2").arg(acao, t->CMBORDENAR->currentText()), m);
}

// The fills measured of one database: their times (the first, unreported,
// left out), their removals', the waits for the server at rest, the groups.
struct Preenchimentos {
    std::vector<double> enche, tira, repousos, purgas;
    qint32 grupos = 0;
    int feitos = 0;
};

// One work-table fill, grouped by entity under report 47, and the removal of
// its rows, on the database the settings name now; kept in `p` unless it is
// the first. `aposPurga` (on MariaDB): the fill starts once the server has
// purged the rows removed before it, as a user's next search comes after
// the grid of the former is read (at a million items the purge of a run's
// removal lasts one or two seconds; a fill that follows at once shares the
// server with it).
void preencher(Preenchimentos &p, bool aposPurga = false) {
    const qint32 cus = qint32(USUARIO_ATUAL);
    // KORVANDE_BENCH_SO_PREENCHIMENTO: its statement's text on the error
    // output, to time it in the engine's own client.
    const bool soPreenchimento = !qEnvironmentVariableIsEmpty("KORVANDE_BENCH_SO_PREENCHIMENTO");
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    FiltroPendencias f;
    f.relatorio = QStringLiteral("47");
    f.ordem = QStringLiteral("TEMPO");
    // KORVANDE_BENCH_REPOUSO (on MariaDB): each fill starts on a server at
    // rest, once it has purged the former run's removed rows and written
    // out the pages they changed: its history of transactions empty and
    // its dirty pages under 1 % of its buffer pool or no fewer than a
    // second before (the page cleaner leaves some at rest), polled every
    // fifth of a second for at most a minute. Without it the fills follow
    // one another as a user's runs can, and at a million items the
    // server's background work on the former removal shares its cores with
    // the next fill.
    const bool repouso = mariadb && !qEnvironmentVariableIsEmpty("KORVANDE_BENCH_REPOUSO");
    auto repousar = [&c](bool soPurga) {
        QElapsedTimer espera;
        espera.start();
        std::vector<qint64> sujas;
        for (;;) {
            QSqlQuery q = c.executar(QStringLiteral(
                "SELECT (SELECT `COUNT` FROM information_schema.INNODB_METRICS WHERE NAME = 'trx_rseg_history_len'), "
                "(SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = "
                "'INNODB_BUFFER_POOL_PAGES_DIRTY'), (SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                "WHERE VARIABLE_NAME = 'INNODB_BUFFER_POOL_PAGES_TOTAL')"));
            if (!q.next()) falhar(QStringLiteral("sem o estado do servidor"));
            const qint64 historia = q.value(0).toLongLong(), paginas = q.value(2).toLongLong();
            sujas.push_back(q.value(1).toLongLong());
            const bool assentadas = sujas.size() > 5 && sujas.back() >= sujas[sujas.size() - 6];
            if ((historia == 0 && (soPurga || sujas.back() * 100 < paginas || assentadas)) || espera.elapsed() > 60000)
                break;
            QThread::msleep(200);
        }
        return espera.elapsed() / 1000.0;
    };
    const double espera = repouso ? repousar(false) : (mariadb && aposPurga ? repousar(true) : 0.0);
    // The run's key as the screen makes it (a new one a search).
    const QString execucao = novaExecucao(c, cus);
    QElapsedTimer r;
    r.start();
    p.grupos = agruparPendencias(c, f, {true, false}, cus, execucao);
    const double t = r.nsecsElapsed() / 1e6;
    if (soPreenchimento && p.feitos == 0) std::fprintf(stderr, "%s\n", qPrintable(TEXTO_SQL));
    r.restart();
    descartarGrupos(c, cus, execucao);
    const double d = r.nsecsElapsed() / 1e6;
    if (p.feitos++ == 0) return;
    p.enche.push_back(t);
    p.tira.push_back(d);
    if (repouso) p.repousos.push_back(espera);
    else if (mariadb && aposPurga) p.purgas.push_back(espera);
}

// The row `acao` of `nomeTela` for the fills `p`: their median in ms.
double linhaPreenchimento(const char *nomeTela, const QString &acao, const Preenchimentos &p) {
    // A group costs at most 5 µs on SQLite and 20 µs on the server.
    const double porGrupo = p.grupos ? mediana(p.enche) * 1000.0 / p.grupos : 0.0;
    QString aParte =
        QStringLiteral("%1 µs por grupo; remoção %2 ms").arg(num(porGrupo, 2), num(mediana(p.tira)));
    if (!p.repousos.empty())
        aParte += QStringLiteral("; repouso %1 s (máximo %2 s)")
                      .arg(num(mediana(p.repousos)), num(*std::max_element(p.repousos.begin(), p.repousos.end())));
    if (!p.purgas.empty())
        aParte += QStringLiteral("; purga da anterior %1 s (máximo %2 s)")
                      .arg(num(mediana(p.purgas)), num(*std::max_element(p.purgas.begin(), p.purgas.end())));
    if (!tabela().iniciada()) iniciarTabelaTelas();
    tabela().linha({QString::fromUtf8(nomeTela), acao, QStringLiteral("%1 grupos").arg(p.grupos), num(mediana(p.enche)),
                    faixa(p.enche), QString(), QString(), QString(), QString(), QString(), QString(), QString(), aParte},
                   ate(QStringLiteral("por grupo"), porGrupo, mariadb ? 20 : 5, QStringLiteral("µs")));
    std::fflush(stdout);
    return mediana(p.enche);
}

// The work-table fill alone, grouped by entity under report 47, and the
// removal of its rows, as the row `acao` of `nomeTela`: its median in ms.
double medirPreenchimento(const char *nomeTela, const QString &acao, int vezes) {
    Global<SIS_FRMRELATORIO_CADASTRO_FIN>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preenchimentos p;
    for (int i = 0; i <= vezes; ++i) preencher(p);
    return linhaPreenchimento(nomeTela, acao, p);
}

void medirPendencias(qint64, int vezes) {
    // KORVANDE_BENCH_SO_PREENCHIMENTO: only the work-table fill.
    if (qEnvironmentVariableIsEmpty("KORVANDE_BENCH_SO_PREENCHIMENTO")) {
        SIS_FRMRELATORIO_CADASTRO_FIN *t = nullptr;
        const Medida m = medir(
            vezes, [&] { t = &relatorio47(); }, [&] { t->BTPESQUISAR_Click(); },
            [&] { return t->GRIDDADOS->Rows() - 1; });
        linha("pendências (47)", QStringLiteral("lista detalhada, %1").arg(t->CMBORDENAR->currentText()), m);
        medirAgrupado("pendências (47)", QStringLiteral("agrupado por entidade"), vezes);
    }
    medirPreenchimento("pendências (47)", QStringLiteral("preenchimento da tabela de trabalho, por entidade"), vezes);
}

// A second firm beside the run's, with databases of its own (on SQLite in a
// folder of its own: a folder of the kept one, or a temporary one; on the
// server the run's database's name with "_menor", kept with the folder),
// for its fills to alternate with the run's: `usar` puts the program on the
// one or the other. At the end the program is back on the run's and the
// second's databases are dropped unless the folder is kept.
struct OutraFirma {
    OutraFirma()
        : guardada(!qEnvironmentVariableIsEmpty("KORVANDE_BENCH_PASTA")),
          daExecucao(qEnvironmentVariable("KORVANDE_DIR")),
          pasta(guardada ? QDir(daExecucao).filePath(QStringLiteral("menor")) : temporaria.path()) {
        nome = QStringLiteral("korv_bench_menor");
        if (mariadb) {
            QSqlQuery q = banco(QStringLiteral("KORVANDE")).executar(QStringLiteral("SELECT DATABASE()"));
            if (q.next()) nome = q.value(0).toString() + QStringLiteral("_menor");
        }
        QDir().mkpath(pasta);
        prepararAmbiente(pasta, guardada, mariadb, nome);
        usar(pasta);
        prepararEsquema(mariadb);
    }
    ~OutraFirma() {
        usar(daExecucao);
        encerrarAmbiente(guardada, mariadb, nome);
    }
    static void usar(const QString &p) {
        qputenv("KORVANDE_DIR", p.toLocal8Bit());
        reiniciarConexoes();
    }
    QTemporaryDir temporaria;
    const bool guardada;
    const QString daExecucao, pasta;
    QString nome;
};

// A firm's proportions: the grouped view over a tenth of the items asked
// for and then over all of them, beside the firm's catalogue; then the fill
// at both sizes, each of the one's right after one of the other's (the
// smaller size in a second firm's databases), and its growth from the one
// to the other. Measured one size after the other, a change in what the
// machine does between them (minutes apart, the larger load between)
// moves their ratio by more than the growth it measures.
void medirFirma(qint64 n, int vezes) {
    const qint64 tamanhos[] = {std::max<qint64>(1, n / 10), n};
    const bool soPreenchimento = !qEnvironmentVariableIsEmpty("KORVANDE_BENCH_SO_PREENCHIMENTO");
    const char *nomeTela = "pendências (47), firma";
    auto itens = [&](int i) { return QStringLiteral("%1 itens").arg(tamanhos[i]); };
    for (int i = 0; i < 2; ++i) {
        carregarItens(tamanhos[i], FIRMA);
        malloc_trim(0);
        if (!soPreenchimento) medirAgrupado(nomeTela, QStringLiteral("agrupado por entidade, ") + itens(i), vezes);
    }
    Global<SIS_FRMRELATORIO_CADASTRO_FIN>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preenchimentos p[2];
    {
        OutraFirma outra;
        carregarCatalogo(FIRMA);
        carregarItens(tamanhos[0], FIRMA);
        malloc_trim(0);
        for (int r = 0; r <= vezes; ++r) {
            OutraFirma::usar(outra.pasta);
            preencher(p[0], true);
            OutraFirma::usar(outra.daExecucao);
            preencher(p[1], true);
        }
    }
    double tempos[2];
    for (int i = 0; i < 2; ++i)
        tempos[i] = linhaPreenchimento(nomeTela, QStringLiteral("preenchimento, por entidade, ") + itens(i), p[i]);
    const double razao = tempos[0] > 0 ? tempos[1] / tempos[0] : 0;
    const QString oque = QStringLiteral("%1 ÷ %2").arg(tamanhos[1]).arg(tamanhos[0]);
    tabela().linha({QString::fromUtf8(nomeTela), QStringLiteral("preenchimento, ") + oque + QStringLiteral(" itens"),
                    QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                    QString(), QStringLiteral("%1: %2").arg(oque, num(razao, 2))},
                   ate(oque, razao, 11, QString()));
    std::fflush(stdout);
}

const RegistroCaso registro{{QStringLiteral("pendencias"), carregar, medirPendencias}};
const RegistroCaso firma{{QStringLiteral("firma"), [](qint64) { carregarCatalogo(FIRMA); }, medirFirma, true}};

}  // namespace

}  // namespace korv::bench
