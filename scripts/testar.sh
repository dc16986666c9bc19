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
parar() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap parar EXIT

mariadb-install-db --no-defaults --datadir="$tmp/data" --auth-root-authentication-method=normal \
  --skip-test-db --user="$(id -un)" >"$tmp/install.log" 2>&1
mariadbd --no-defaults --datadir="$tmp/data" --socket="$tmp/sock" --skip-networking \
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
