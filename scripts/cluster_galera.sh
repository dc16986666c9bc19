#!/usr/bin/env bash
# A MariaDB Galera cluster of three nodes on this machine, for the tests
# and for trying the program on a cluster by hand:
#
#   scripts/cluster_galera.sh iniciar PASTA   starts it (PASTA made new)
#   scripts/cluster_galera.sh parar PASTA     stops it (PASTA kept)
#   scripts/cluster_galera.sh isolar PASTA N  cuts node N off the others
#   scripts/cluster_galera.sh religar PASTA N joins node N to them again
#
# Each node has its own data folder (PASTA/nN), socket (PASTA/nN.sock) and
# client port on 127.0.0.1 (written in PASTA/portas, one a line): nothing
# listens on any other address. The nodes run as the test server does
# (lower_case_table_names=1, utf8mb4 with utf8mb4_general_ci), with the
# settings docs/administracao.md asks of every node of a cluster. Node 1
# starts the cluster once and stops; its data folder, copied, is then the
# same state on all three, so that 2 and 3 join node 1 started again with
# no copy of data between them (a state transfer).
set -euo pipefail
acao=${1:-}
pasta=${2:-}
[ -n "$acao" ] && [ -n "$pasta" ] || { echo "uso: $0 iniciar|parar|isolar|religar PASTA [NÓ]" >&2; exit 2; }
galera=${KORV_GALERA_LIB:-/usr/lib/galera/libgalera_smm.so}

# Four free ports of 127.0.0.1 for each node: client, group, incremental
# transfer, whole copy.
portas_livres() {
  local usadas p n=0 achadas=()
  usadas=$(ss -Htan | awk '{print $4}' | sed 's/.*://' | sort -u)
  p=$(( 20000 + (RANDOM % 2000) * 10 ))
  while [ "$n" -lt 12 ]; do
    if ! grep -qx "$p" <<<"$usadas"; then achadas+=("$p"); n=$((n + 1)); fi
    p=$((p + 1))
  done
  echo "${achadas[@]}"
}

pronto() {  # node N answers and is a synced member of the primary component
  local r
  r=$(mariadb --no-defaults -S "$pasta/n$1.sock" -uroot -N -e "SHOW STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | awk '{print $2}') || true
  [ "$r" = Synced ]
}

esperar() {  # up to $2 seconds for node N
  local i
  for i in $(seq 1 $(( $2 * 2 ))); do pronto "$1" && return 0; sleep 0.5; done
  echo "o nó $1 do cluster não ficou pronto:" >&2; tail -n 40 "$pasta/n$1.log" >&2; return 1
}

iniciar_no() {  # N [extra options]
  local n=$1; shift
  local i=$(( (n - 1) * 4 ))
  read -r -a P <"$pasta/portas_todas"
  local lista="gcomm://127.0.0.1:${P[1]},127.0.0.1:${P[5]},127.0.0.1:${P[9]}"
  mariadbd --no-defaults --datadir="$pasta/n$n" --socket="$pasta/n$n.sock" --bind-address=127.0.0.1 \
    --port="${P[$i]}" --tmpdir="$pasta/tmp$n" --pid-file="$pasta/n$n.pid" --user="$(id -un)" \
    --lower-case-table-names=1 --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    --innodb-buffer-pool-size=64M --innodb-flush-log-at-trx-commit=0 --innodb-log-file-size=16M \
    --max-connections=200 --log-bin-trust-function-creators=1 \
    --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider="$galera" --wsrep-cluster-name=korv_teste --wsrep-cluster-address="$lista" \
    --wsrep-node-name="n$n" --wsrep-node-address="127.0.0.1:${P[$((i + 1))]}" \
    --wsrep-node-incoming-address="127.0.0.1:${P[$i]}" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:${P[$((i + 1))]};ist.recv_addr=127.0.0.1:${P[$((i + 2))]};gcache.size=16M;evs.suspect_timeout=PT3S;evs.inactive_timeout=PT6S;evs.install_timeout=PT6S" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:${P[$((i + 3))]}" \
    "$@" >>"$pasta/n$n.log" 2>&1 &
  echo $! >"$pasta/n$n.proc"
}

parar_no() {  # N: ended cleanly, or at once after 30 s
  local p
  [ -f "$pasta/n$1.proc" ] || return 0
  p=$(cat "$pasta/n$1.proc")
  kill "$p" 2>/dev/null || true
  for _ in $(seq 1 60); do kill -0 "$p" 2>/dev/null || break; sleep 0.5; done
  kill -9 "$p" 2>/dev/null || true
  rm -f "$pasta/n$1.proc"
}

case "$acao" in
iniciar)
  rm -rf "$pasta"
  mkdir -p "$pasta"
  portas_livres >"$pasta/portas_todas"
  read -r -a P <"$pasta/portas_todas"
  printf '%s\n' "${P[0]}" "${P[4]}" "${P[8]}" >"$pasta/portas"
  for n in 1 2 3; do mkdir -p "$pasta/tmp$n"; done
  mariadb-install-db --no-defaults --datadir="$pasta/n1" --auth-root-authentication-method=normal \
    --skip-test-db --user="$(id -un)" --tmpdir="$pasta/tmp1" >"$pasta/install.log" 2>&1
  iniciar_no 1 --wsrep-new-cluster
  esperar 1 60
  # The test account reaches every node by TCP as by the socket.
  mariadb --no-defaults -S "$pasta/n1.sock" -uroot -e \
    "CREATE USER IF NOT EXISTS 'root'@'127.0.0.1'; GRANT ALL ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION"
  parar_no 1
  cp -a "$pasta/n1" "$pasta/n2"
  cp -a "$pasta/n1" "$pasta/n3"
  # The joiner's receiver of the transfer (an rsync daemon) runs as nobody
  # when the node runs as root: it must reach the data folders.
  [ "$(id -u)" -ne 0 ] || chmod -R a+rwX "$pasta"
  iniciar_no 1 --wsrep-new-cluster
  esperar 1 60
  iniciar_no 2
  iniciar_no 3
  esperar 2 60
  esperar 3 60
  ;;
parar)
  for n in 3 2 1; do
    [ -f "$pasta/n$n.proc" ] && kill "$(cat "$pasta/n$n.proc")" 2>/dev/null || true
  done
  for n in 3 2 1; do parar_no "$n"; done
  ;;
isolar)
  # The node stays up but leaves the primary component: it answers and
  # refuses its data (error 1047) until it is joined again.
  mariadb --no-defaults -S "$pasta/n$3.sock" -uroot -e "SET GLOBAL wsrep_provider_options = 'gmcast.isolate=1'"
  for _ in $(seq 1 40); do
    r=$(mariadb --no-defaults -S "$pasta/n$3.sock" -uroot -N -e "SHOW STATUS LIKE 'wsrep_ready'" | awk '{print $2}')
    [ "$r" = OFF ] && exit 0
    sleep 0.5
  done
  echo "o nó $3 não se separou do cluster" >&2; exit 1
  ;;
religar)
  mariadb --no-defaults -S "$pasta/n$3.sock" -uroot -e "SET GLOBAL wsrep_provider_options = 'gmcast.isolate=0'"
  esperar "$3" 60
  ;;
*)
  echo "ação desconhecida: $acao" >&2; exit 2 ;;
esac
