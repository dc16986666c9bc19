#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB server on a
# socket in a temporary folder (with the Mroonga engine that the name
# searches' index uses) and runs every test on SQLite and MariaDB.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
scripts/compilar.sh

tmp=$(mktemp -d /tmp/korv-mariadb.XXXXXX)
pid=""
pid_caixa=""
# The test servers keep nothing worth a clean shutdown (their folder goes
# next): they are ended at once, which spares the minute and the memory the
# Mroonga server's shutdown takes.
parar() {
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$pid_caixa" ]; then kill -9 "$pid_caixa" 2>/dev/null || true; wait "$pid_caixa" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap parar EXIT

mariadb-install-db --no-defaults --datadir="$tmp/data" --auth-root-authentication-method=normal \
  --skip-test-db --user="$(id -un)" >"$tmp/install.log" 2>&1
# A second, small server that keeps table names' letter case apart (the
# Linux default), which the program must refuse.
cp -r "$tmp/data" "$tmp/data_caixa"
# Each server keeps its temporary tables in this run's folder, where
# nothing else on the machine clears them from under it.
mkdir -p "$tmp/tmp" "$tmp/tmp_caixa"
mariadbd --no-defaults --datadir="$tmp/data_caixa" --socket="$tmp/sock_caixa" --skip-networking \
  --tmpdir="$tmp/tmp_caixa" \
  --lower-case-table-names=0 --user="$(id -un)" --innodb-buffer-pool-size=16M \
  --pid-file="$tmp/caixa.pid" >"$tmp/server_caixa.log" 2>&1 &
pid_caixa=$!
mariadbd --no-defaults --datadir="$tmp/data" --socket="$tmp/sock" --skip-networking --tmpdir="$tmp/tmp" \
  --lower-case-table-names=1 --user="$(id -un)" --innodb-flush-log-at-trx-commit=0 \
  --innodb-buffer-pool-size=256M --max-connections=500 --plugin-load-add=ha_mroonga \
  --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci >"$tmp/server.log" 2>&1 &
pid=$!
for _ in $(seq 1 60); do
  [ -S "$tmp/sock" ] && mariadb --no-defaults -S "$tmp/sock" -uroot -e 'SELECT 1' >/dev/null 2>&1 && break
  sleep 0.5
done
if ! mariadb --no-defaults -S "$tmp/sock" -uroot -e 'SELECT 1' >/dev/null 2>&1; then
  echo "o servidor MariaDB de teste não iniciou:"; cat "$tmp/server.log"; exit 1
fi
export KORVANDE_TEST_MYSQL_SOCKET="$tmp/sock"
for _ in $(seq 1 60); do
  [ -S "$tmp/sock_caixa" ] && mariadb --no-defaults -S "$tmp/sock_caixa" -uroot -e 'SELECT 1' >/dev/null 2>&1 && break
  sleep 0.5
done
export KORVANDE_TEST_MYSQL_SOCKET_CAIXA="$tmp/sock_caixa"
# The tests' ready databases and marks live in this run's folder and go with it.
mkdir -p "$tmp/t"
export TMPDIR="$tmp/t"
export QT_QPA_PLATFORM=offscreen
cd build
rc=0
ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "--- fim do registro do servidor MariaDB de teste ---"; tail -n 40 "$tmp/server.log" || true
fi
exit "$rc"
