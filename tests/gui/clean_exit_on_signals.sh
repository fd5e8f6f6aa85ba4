#!/usr/bin/env bash
# The designer stopped by SIGINT, SIGTERM, SIGHUP or SIGQUIT removes its
# private folder (with the template "velundnew" in it) and exits; at start-up
# it removes the private folders of designers that were killed outright. A
# temporary folder it cannot use gives a message box and a clean exit.
# Usage: clean_exit_on_signals.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-gui-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Qt's own runtime folder goes elsewhere, not into the temporary folder watched.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir "$work/tmp"
failures=0

# Waits until the designer's private folder holds its template.
started() {
  for _ in $(seq 400); do
    compgen -G "$work/tmp/velund-*/velundnew" >/dev/null && return 0
    sleep 0.05
  done
  return 1
}

for signal in INT TERM HUP QUIT; do
  TMPDIR="$work/tmp" "$program" 2>/dev/null &
  pid=$!
  if ! started; then
    echo "FAIL $signal: the designer did not start"
    failures=$((failures + 1))
  fi
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  if [[ -n $(ls -A "$work/tmp") ]]; then
    echo "FAIL $signal: left in the temporary folder: $(ls -A "$work/tmp")"
    failures=$((failures + 1))
    rm -rf "$work/tmp"/*
  else
    echo "ok   $signal: exit status $status, nothing left"
  fi
done

# A designer killed outright leaves its folder; the next start removes it.
TMPDIR="$work/tmp" "$program" 2>/dev/null &
pid=$!
started || echo "note: the designer did not start"
kill -s KILL "$pid"
wait "$pid" 2>/dev/null
stale=$(ls -A "$work/tmp")
TMPDIR="$work/tmp" "$program" 2>/dev/null &
pid=$!
for _ in $(seq 400); do
  [[ -e $work/tmp/$stale ]] || break
  sleep 0.05
done
if [[ -z $stale || -e $work/tmp/$stale ]]; then
  echo "FAIL the stale folder '$stale' was not removed at start-up"
  failures=$((failures + 1))
else
  echo "ok   the stale folder was removed at start-up"
fi
kill -s TERM "$pid"
wait "$pid"

# An unusable temporary folder: a message box (the program waits on it)
# instead of an abort; a signal then ends it with exit status 1.
TMPDIR=/proc "$program" 2>/dev/null &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "FAIL TMPDIR=/proc: ended at once with status $? (no message box)"
  failures=$((failures + 1))
else
  kill -s TERM "$pid"
  wait "$pid"
  status=$?
  if [[ $status -ne 1 ]]; then
    echo "FAIL TMPDIR=/proc: exit status $status, expected 1"
    failures=$((failures + 1))
  else
    echo "ok   TMPDIR=/proc: a message box, then exit status 1"
  fi
fi
exit $((failures > 0))
