#!/usr/bin/env bash
# A write that runs out of room leaves the previous output file byte for byte
# and no partial file. The room is a file size limit of 8 KiB (as a full disk
# would stop the write, without needing one); SIGXFSZ is ignored, so the
# write fails with an error instead of killing the program.
# Usage: keeps_file_on_failed_write.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-cli-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
head -c 5000 /dev/urandom >"$work/seal.png"
cp "$work/seal.png" "$work/previous"

(
  ulimit -f 8
  trap '' XFSZ
  exec "$program" -q --size 1000 -o "$work/seal.png"
) 2>"$work/stderr"
status=$?
failures=0
if [[ $status -ne 1 ]]; then
  echo "FAIL exit status $status, expected 1"
  failures=$((failures + 1))
fi
# The first line: sanitizer builds may add their own report after it.
expected="velund-render: cannot write $work/seal.png: file too large"
if [[ $(head -n 1 "$work/stderr") != "$expected" ]]; then
  echo "FAIL message: $(cat "$work/stderr")"
  failures=$((failures + 1))
fi
if ! cmp -s "$work/seal.png" "$work/previous"; then
  echo "FAIL the previous file changed"
  failures=$((failures + 1))
fi
leftovers=$(ls -A "$work" | grep -v -x -e seal.png -e previous -e stderr)
if [[ -n $leftovers ]]; then
  echo "FAIL files left behind: $leftovers"
  failures=$((failures + 1))
fi
# Without the limit the same command replaces the file.
"$program" -q --size 1000 -o "$work/seal.png" || failures=$((failures + 1))
if cmp -s "$work/seal.png" "$work/previous"; then
  echo "FAIL the file was not replaced"
  failures=$((failures + 1))
fi
exit $((failures > 0))
