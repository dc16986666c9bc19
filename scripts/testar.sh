#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB server on a
# socket in a temporary folder and a Galera cluster of three nodes
# (scripts/cluster_galera.sh, for the cases of the cluster), and runs every
# test on SQLite and MariaDB.
set -euo pipefail
# A step that fails says which one it was.
trap 'echo "scripts/testar.sh: o passo da linha $LINENO falhou" >&2' ERR
cd "$(dirname "$0")/.."
scripts/dependencias.sh
scripts/compilar.sh

tmp=$(mktemp -d /tmp/korv-mariadb.XXXXXX)
pid=""
pid_caixa=""
pid_galera=""
# The test servers keep nothing worth a clean shutdown (their folder goes
# next): they are ended at once.
parar() {
  if [ -n "$pid_galera" ]; then kill "$pid_galera" 2>/dev/null || true; wait "$pid_galera" 2>/dev/null || true; fi
  for f in "$tmp"/galera/n*.proc; do
    [ -f "$f" ] && kill -9 "$(cat "$f")" 2>/dev/null || true
  done
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$pid_caixa" ]; then kill -9 "$pid_caixa" 2>/dev/null || true; wait "$pid_caixa" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap parar EXIT

# The main test server: its data folder made new, started, and the run's
# ready databases made in it by the administrator's command before any test;
# every test program's database is a copy of their tables
# (tests/support/banco_teste.cpp).
servidor_principal() {
  rm -rf "$tmp/data" "$tmp/tmp" "$tmp/t" "$tmp/modelo"
  mkdir -p "$tmp/tmp" "$tmp/t" "$tmp/modelo"
  cp -r "$tmp/data_novo" "$tmp/data"
  mariadbd --no-defaults --datadir="$tmp/data" --socket="$tmp/sock" --skip-networking --tmpdir="$tmp/tmp" \
    --lower-case-table-names=1 --user="$(id -un)" --innodb-flush-log-at-trx-commit=0 \
    --innodb-buffer-pool-size=256M --max-connections=500 \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci >>"$tmp/server.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 60); do
    [ -S "$tmp/sock" ] && mariadb --no-defaults -S "$tmp/sock" -uroot -e 'SELECT 1' >/dev/null 2>&1 && break
    sleep 0.5
  done
  if ! mariadb --no-defaults -S "$tmp/sock" -uroot -e 'SELECT 1' >/dev/null 2>&1; then
    echo "o servidor MariaDB de teste não iniciou:"; cat "$tmp/server.log"; exit 1
  fi
  for f in KORVANDE18 KORVANDE18_LOG KORVANDE18_IMPR KORVANDE18_DOC KORVANDE18_CONFDRU KORVANDE18_SPED \
           KORVANDE18_ZTR FINANCEIRO KORVANDE18_CEP; do
    b=korv_modelo; [ "$f" = KORVANDE18_CEP ] && b=korv_modelo_cep
    printf '[KORVANDE]\r\nServidor = localhost\r\nBanco = %s\r\nusuario=root\r\nSenha = \r\nOpcoes = UNIX_SOCKET=%s\r\n' \
      "$b" "$tmp/sock" >"$tmp/modelo/$f.INI"
    chmod 600 "$tmp/modelo/$f.INI"
  done
  mariadb --no-defaults -S "$tmp/sock" -uroot -e 'CREATE DATABASE korv_modelo CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
    CREATE DATABASE korv_modelo_cep CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci'
  inicio=$SECONDS
  if ! KORVANDE_DIR="$tmp/modelo" build/src/app/korvande --atualizar-banco >"$tmp/modelo.log" 2>&1; then
    echo "os bancos prontos do teste não foram criados:"; cat "$tmp/modelo.log"; exit 1
  fi
  echo "bancos prontos do MariaDB de teste: $((SECONDS - inicio)) s"
}

# The cluster starts meanwhile (its nodes keep nothing either).
scripts/cluster_galera.sh iniciar "$tmp/galera" >"$tmp/galera.log" 2>&1 &
pid_galera=$!
# The bootstrap server too keeps its temporary tables in this run's folder:
# in the machine's /tmp, where other runs start and stop servers, its
# "tmp_user_sys" table was lost under load ("Unknown table").
mkdir -p "$tmp/tmp_novo"
if ! mariadb-install-db --no-defaults --datadir="$tmp/data_novo" --auth-root-authentication-method=normal \
  --skip-test-db --user="$(id -un)" --tmpdir="$tmp/tmp_novo" >"$tmp/install.log" 2>&1; then
  echo "a pasta de dados do servidor MariaDB de teste não foi criada:"; cat "$tmp/install.log"; exit 1
fi
# A second, small server that keeps table names' letter case apart (the
# Linux default), which the program must refuse.
cp -r "$tmp/data_novo" "$tmp/data_caixa"
# Each server keeps its temporary tables in this run's folder, where
# nothing else on the machine clears them from under it.
mkdir -p "$tmp/tmp_caixa"
mariadbd --no-defaults --datadir="$tmp/data_caixa" --socket="$tmp/sock_caixa" --skip-networking \
  --tmpdir="$tmp/tmp_caixa" \
  --lower-case-table-names=0 --user="$(id -un)" --innodb-buffer-pool-size=16M \
  --pid-file="$tmp/caixa.pid" >"$tmp/server_caixa.log" 2>&1 &
pid_caixa=$!
servidor_principal
export KORVANDE_TEST_MYSQL_SOCKET="$tmp/sock"
for _ in $(seq 1 60); do
  [ -S "$tmp/sock_caixa" ] && mariadb --no-defaults -S "$tmp/sock_caixa" -uroot -e 'SELECT 1' >/dev/null 2>&1 && break
  sleep 0.5
done
export KORVANDE_TEST_MYSQL_SOCKET_CAIXA="$tmp/sock_caixa"
inicio=$SECONDS
if ! wait "$pid_galera"; then
  pid_galera=""
  echo "o cluster Galera de teste não iniciou:"; cat "$tmp/galera.log"; exit 1
fi
pid_galera=""
echo "cluster Galera de teste pronto: $((SECONDS - inicio)) s de espera"
export KORVANDE_TEST_GALERA="$tmp/galera"
# The tests' ready databases and marks live in this run's folder and go with it.
export TMPDIR="$tmp/t"
export QT_QPA_PLATFORM=offscreen
rc=0
# A test program's first MariaDB case may wait for the copies of the
# programs before it (one at a time): the time-out leaves room for them.
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@") || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "--- fim do registro do servidor MariaDB de teste ---"; tail -n 40 "$tmp/server.log" || true
fi
exit "$rc"
