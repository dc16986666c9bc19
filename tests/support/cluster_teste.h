#pragma once
// The test Galera cluster of three nodes (scripts/cluster_galera.sh, started
// by scripts/testar.sh, which names its folder in KORVANDE_TEST_GALERA):
// its nodes, statements as their administrator, databases made on it by the
// administrator's command, and stations, processes of the running test
// program, each on a node of its own, that meet at a barrier so that their
// saves start at the same moment.
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace korv::teste {

// The cluster's folder; empty without the cluster.
QString pastaCluster();
QString socketNo(int n);
// The client port of node `n` on 127.0.0.1.
int portaNo(int n);

// Statements as the administrator of node `n`; the rows of the first
// column of the last one.
QStringList comoRoot(int n, const QStringList &comandos);

// Node `n` leaves the others (it answers and refuses its data) or joins them
// again, and the call waits until it is so.
void separar(int n, bool separado);

// The databases `nome` and `nome`_cep made new on node 1, empty.
void criarBancoVazioCluster(const QString &nome);
// The same, then the schema, its seed rows and its stamp applied by the
// administrator's command on node 1: empty when it ended well, else its
// report.
QString criarBancoCluster(const QString &nome);
void apagarBancoCluster(const QString &nome);

// Writes into `pasta` the settings files of a station of database `banco`
// on node `no` by its socket (0: a port of 127.0.0.1 where nothing
// listens), then the nodes of `outros`.
void configurarEstacaoCluster(const QString &pasta, const QString &banco, int no, const QStringList &outros = {});

// The rows of `select` (a count) on every node, each read once the node has
// applied what the others committed.
QList<int> contarEmCadaNo(const QString &select);

// Starts a station for each node of `nos` (station i on node nos[i]), each
// running the disabled case `caso` with `env` plus KORV_CLUSTER_BASE (their
// shared folder, also KORV_BARREIRA), KORV_CLUSTER_BANCO (`banco`) and
// KORV_FILHOS; returns what each wrote with resultadoDaEstacao, in order.
QStringList rodarNosNos(const QString &caso, const QString &banco, const QList<int> &nos,
                        QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

// In a station: whether this process is one; its number; its settings
// folder put in use (KORVANDE_DIR, connections started anew); the barrier
// `etapa`, which every station reaches before any goes on; its result.
bool ehEstacaoCluster();
QString numeroDaEstacao();
void usarConfiguracaoDaEstacao();
void barreiraEstacoes(const QString &etapa);
// The barrier `etapa` met at the start of the first transaction that this
// station begins after it takes a named lock (a guarded save: its turn on
// its own node, then the transaction whose guard holds across the nodes),
// so that the guarded transactions of the stations run at the same moment.
void barreiraNaTransacaoGuardada(const QString &etapa);
void resultadoDaEstacao(const QString &texto);

}  // namespace korv::teste
