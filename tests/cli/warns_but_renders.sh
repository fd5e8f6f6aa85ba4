#!/usr/bin/env bash
# velund-render as a user meets it: output that differs from what was asked
# for is made with a warning on stderr and exit status 0 (-q silences it);
# empty file names are refused with status 2; --version names the program.
# Usage: warns_but_renders.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-cli-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# WHAT EXPECTED-STATUS EXPECTED-STDERR (a glob; "" for nothing) ARGS...
expect() {
  local what=$1 status=$2 pattern=$3
  shift 3
  rm -f "$work/out.png"
  local err
  err=$("$program" "$@" 2>&1 >/dev/null </dev/null)
  local got=$?
  if [[ $got -ne $status ]]; then
    fail "$what: exit status $got, expected $status ($err)"
  elif [[ -z $pattern && -n $err ]]; then
    fail "$what: expected nothing on stderr, got: $err"
  elif [[ -n $pattern && $err != $pattern ]]; then
    fail "$what: stderr: $err"
  elif [[ $status -eq 0 && ! -s $work/out.png ]]; then
    fail "$what: no picture written"
  else
    echo "ok   $what: ${err:-(nothing)}"
  fi
}

out=(-o "$work/out.png" --size 250)
expect "a font that is not installed" 0 \
  'velund-render: warning: font "No Such Font Velund" is not installed; "?*" is used instead' \
  "${out[@]}" --upper "ВЕЛУНД" --font "No Such Font Velund"
expect "the same, quiet" 0 "" -q "${out[@]}" --upper "ВЕЛУНД" --font "No Such Font Velund"
expect "a metric twin is no substitute" 0 "" "${out[@]}" --upper "ВЕЛУНД" --font "Times New Roman"
expect "an oval wider than the area" 0 \
  'velund-render: warning: the outline reaches 22 mm from the centre, beyond the 40 mm drawing area (20 mm): the seal is cut off; --area 44 or a smaller outline holds it' \
  "${out[@]}" --shape ellipse:22,15
expect "the same, quiet" 0 "" "${out[@]}" --shape ellipse:22,15 -q
expect "the oval in a larger area" 0 "" "${out[@]}" --shape ellipse:22,15 --area 44
expect "an empty design name" 2 "velund-render: empty file name for the design file" "" "${out[@]}"
expect "an empty RTF name" 2 "velund-render: empty file name for --rtf-upper" --rtf-upper "" "${out[@]}"
expect "an empty output name" 2 "velund-render: empty file name for --output" -o ""

version=$("$program" --version)
[[ $? -eq 0 && $version =~ ^velund-render\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $version"
exit $((failures > 0))
