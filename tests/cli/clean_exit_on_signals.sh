#!/usr/bin/env bash
# velund-render stopped by SIGINT, SIGTERM, SIGHUP or SIGQUIT while it works
# leaves nothing behind: no private folder in its temporary folder, no
# partial output file beside the output, and an existing output file as it
# was.
# Usage: clean_exit_on_signals.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-cli-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/out"
failures=0

for signal in INT TERM HUP QUIT; do
  # Each run starts over an existing output file (a run that finished before
  # its signal has replaced it).
  echo previous >"$work/out/seal.png"
  # A large seal with a frame of pictures: long enough to be stopped at work.
  TMPDIR="$work/tmp" "$program" -q --size 2800 --frame-pictures 400,1.5 \
    -o "$work/out/seal.png" 2>/dev/null &
  pid=$!
  # Until its private folder exists, then a little longer.
  for _ in $(seq 100); do
    [[ -n $(ls -A "$work/tmp") ]] && break
    sleep 0.05
  done
  sleep 0.05
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  if [[ $status -eq 0 ]]; then
    echo "note $signal: the render ended before the signal"
  fi
  if [[ -n $(ls -A "$work/tmp") ]]; then
    echo "FAIL $signal: left in the temporary folder: $(ls -A "$work/tmp")"
    failures=$((failures + 1))
    rm -rf "$work/tmp"/*
  fi
  leftovers=$(ls -A "$work/out" | grep -v -x seal.png)
  if [[ -n $leftovers ]]; then
    echo "FAIL $signal: left beside the output: $leftovers"
    failures=$((failures + 1))
  fi
  # Stopped at work, the output is the one before; a signal that comes
  # after the finished file was renamed into place leaves that whole file
  # (a PNG that ends with its IEND chunk), never a part of one.
  if [[ $status -ne 0 ]] && ! cmp -s <(echo previous) "$work/out/seal.png"; then
    if [[ $(tail -c 8 "$work/out/seal.png" | head -c 4) == IEND ]]; then
      echo "note $signal: the signal came after the finished output was in place"
    else
      echo "FAIL $signal: the output file was changed"
      failures=$((failures + 1))
    fi
  fi
  echo "ok   $signal: exit status $status"
done

exit $((failures > 0))
