#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests, started and stopped by CTest
# (the fixture `postgres_server`).
#
#   test_server.sh start STATE   initdb and pg_ctl start into a new temporary
#                                folder; writes the connection string to STATE
#   test_server.sh stop STATE    stops that cluster and removes its folder
#
# The server listens on a Unix socket in its folder only, never on a network
# address, trusts local connections as the role `materials`, and runs without
# fsync: it holds test data only. Run as root, it runs as the unprivileged
# user `nobody`, since the server refuses to run as root.
set -euo pipefail

action=$1
state=$2

bindir() {
  local initdb
  initdb=$(ls /usr/lib/postgresql/*/bin/initdb 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$initdb" ]; then
    initdb=$(command -v initdb || true)
  fi
  if [ -z "$initdb" ]; then
    echo "no PostgreSQL server found: install the Debian package postgresql (scripts/setup.sh lists it)" >&2
    exit 1
  fi
  dirname "$initdb"
}

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

start() {
  local bin dir
  bin=$(bindir)
  stop_if_running
  dir=$(mktemp -d /tmp/materials-pg-XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
  as_server_user "$bin/initdb" -D "$dir/data" -U materials --auth=trust -E UTF8 --locale=C.UTF-8 --lc-collate=C \
    >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  as_server_user "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
    -o "-c listen_addresses='' -k $dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
    >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  mkdir -p "$(dirname "$state")"
  echo "$dir" >"$state.dir"
  echo "host=$dir user=materials" >"$state"
  echo "PostgreSQL test server in $dir"
}

stop_if_running() {
  [ -f "$state.dir" ] || return 0
  local dir
  dir=$(cat "$state.dir")
  if [ -d "$dir/data" ]; then
    as_server_user "$(bindir)/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  rm -f "$state" "$state.dir"
}

case $action in
  start) start ;;
  stop) stop_if_running; echo "PostgreSQL test server stopped" ;;
  *) echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac
