#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
set -euo pipefail
pacotes=(cmake ninja-build g++ pkg-config ccache
         qt6-base-dev libqt6sql6-sqlite libqt6sql6-mysql libgl-dev
         libxlsxwriter-dev libsodium-dev libsqlite3-dev libmariadb-dev qt6-translations-l10n
         libgtest-dev libgmock-dev libcurl4-openssl-dev
         mariadb-server mariadb-client galera-4 rsync iproute2
         xdg-utils fonts-dejavu-core)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
