#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. On first start
# the embedded default (SQLite) is created in $KORVANDE_DIR or, without it,
# in ~/.local/share/korvande.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
scripts/compilar.sh korvande
exec build/src/app/korvande "$@"
