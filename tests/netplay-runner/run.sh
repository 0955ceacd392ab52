#!/usr/bin/env bash
# The runner notices a server that exits with an error: stop_server fails.
#   run.sh WORK
set -u
here=$(dirname "$0")
source "$here/../NetplayProcesses.sh"
netplay_init true "$here/failing-server.sh" /nonexistent "$1"
start_server server
if stop_server; then
  echo "runner test: a server exiting with code 3 passed"
  exit 1
fi
echo "runner test: the failing server was noticed"
