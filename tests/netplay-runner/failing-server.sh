#!/usr/bin/env bash
# A stand-in room server for the runner's own test: it listens as the real one reports it,
# logs its shutdown on SIGTERM, and exits 3 as a server that failed on its way out.
#   failing-server.sh --bind ADDRESS --port N --log FILE
log=$6
trap 'echo "server: shut down" >>"$log"; exit 3' TERM
echo "server: listening on 127.0.0.1:5999" >"$log"
while :; do sleep 0.05; done
