#!/usr/bin/env bash
# Writes one station's nine settings files for a shared MariaDB (or MySQL)
# server. Asks for the server, the port or socket, the two databases, the
# program's account and its password (without echo, twice), and the wait
# for a record in use at another station (whole seconds from 1 to 50;
# empty: the program's own; anything else is refused), and
# writes the files with the program's own writer: the password scrambled as
# the program reads it back, each file readable by its owner only.
#
#   scripts/configurar_estacao.sh [settings folder]
#
# The folder defaults to $KORVANDE_DIR, or ~/.local/share/korvande.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
ferramenta="${KORVANDE_ESTACAO:-$raiz/build/src/core/korvande_estacao}"
if [ ! -x "$ferramenta" ]; then
  "$raiz/scripts/compilar.sh" korvande_estacao >&2
fi
pasta="${1:-${KORVANDE_DIR:-$HOME/.local/share/korvande}}"

perguntar() {  # text, default
  local v=""
  IFS= read -r -p "$1 [$2]: " v || true
  printf '%s' "${v:-$2}"
}

servidor=$(perguntar "Servidor (nome ou endereço; localhost com soquete)" "127.0.0.1")
soquete=$(perguntar "Soquete do servidor (vazio: TCP)" "")
porta=""
if [ -z "$soquete" ]; then porta=$(perguntar "Porta TCP" "3306"); fi
banco=$(perguntar "Banco principal" "korvande")
banco_cep=$(perguntar "Banco do CEP" "korvande18_cep")
usuario=$(perguntar "Usuário do programa no servidor" "korvande")
IFS= read -r -s -p "Senha desse usuário: " senha || true
echo >&2
IFS= read -r -s -p "Repita a senha: " senha2 || true
echo >&2
if [ "$senha" != "$senha2" ]; then
  echo "as duas senhas não conferem; nada foi gravado" >&2
  exit 1
fi

espera=$(perguntar "Espera por um registro em uso em outro computador, em segundos de 1 a 50 (vazio: a do programa)" "")
# Whole seconds from 1 to 50, as the program takes them; anything else
# would be read as another wait than the one typed.
if [ -n "$espera" ] && { ! [[ "$espera" =~ ^[0-9]+$ ]] || [ $((10#$espera)) -lt 1 ] || [ $((10#$espera)) -gt 50 ]; }; then
  echo "a espera deve ser um número inteiro de segundos de 1 a 50 (ou vazia); \"$espera\" não é; nada foi gravado" >&2
  exit 1
fi
if [ -n "$espera" ]; then espera=$((10#$espera)); fi

opcoes=""
if [ -n "$soquete" ]; then opcoes="UNIX_SOCKET=$soquete"; fi
printf 'servidor=%s\nporta=%s\nopcoes=%s\nusuario=%s\nsenha=%s\nbanco=%s\nbanco_cep=%s\nespera_travas=%s\n' \
  "$servidor" "$porta" "$opcoes" "$usuario" "$senha" "$banco" "$banco_cep" "$espera" |
  "$ferramenta" "$pasta"
echo "arquivos gravados em $pasta (somente o dono lê)" >&2
