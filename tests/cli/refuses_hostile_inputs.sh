#!/usr/bin/env bash
# velund-render given hostile inputs: damaged or huge pictures, named pipes,
# folders, devices and absurd lengths. Each must end with exit status 2, one
# line on stderr, no output file, and promptly (a pipe must not block).
# Usage: refuses_hostile_inputs.sh PROGRAM PICTURE_CORPUS
set -u
program=$1
corpus=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-cli-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkfifo "$work/pipe"
mkdir "$work/folder"
failures=0

expect_refused() {
  local what=$1
  shift
  local err status
  err=$(timeout 60 "$program" -q -o "$work/out.png" "$@" 2>&1 >/dev/null)
  status=$?
  if [[ $status -ne 2 ]]; then
    echo "FAIL $what: exit status $status, expected 2 ($err)"
    failures=$((failures + 1))
  elif [[ $(printf '%s\n' "$err" | wc -l) -ne 1 || $err != "velund-render: "* ]]; then
    echo "FAIL $what: expected one line on stderr, got: $err"
    failures=$((failures + 1))
  else
    echo "ok   $what: $err"
  fi
  if [[ -e $work/out.png ]]; then
    echo "FAIL $what: an output file was written"
    failures=$((failures + 1))
    rm -f "$work/out.png"
  fi
}

for name in jpeg-claims-20000x20000.jpg png-20000x20000-blank.png \
  png-header-claims-20000x20000.png png-header-claims-8000x8000.png \
  jpeg-progressive-claims-8000x8000.jpg png-ends-early.png png-without-end.png \
  jpeg-ends-early.jpg jpeg-data-segment-cut.jpg bmp-claims-20000x20000.bmp; do
  expect_refused "picture $name" --picture "$corpus/$name"
done
expect_refused "frame picture" --frame-pictures "40,1.5,$corpus/jpeg-data-segment-cut.jpg"
expect_refused "picture from a pipe" --picture "$work/pipe"
expect_refused "frame picture from a pipe" --frame-pictures "40,1.5,$work/pipe"
expect_refused "rows from a pipe" --rtf-lower "$work/pipe"
expect_refused "rows from a folder" --rtf-upper "$work/folder"
expect_refused "picture from a device" --picture /dev/zero
expect_refused "huge circle" --shape circle:1e308
expect_refused "large circle" --shape circle:1e6
expect_refused "huge ellipse" --shape ellipse:1e6,1e6
expect_refused "huge rectangle" --shape rect:1e6,10
expect_refused "huge polygon" --shape polygon:5,1e6
expect_refused "far polyline" --shape "polyline:0,0;1e9,0;0,5"
expect_refused "huge frame line" --frame 1e308,0,0
expect_refused "far picture" --picture-size 90,90,1e308,0
expect_refused "infinite radius" --shape circle:inf

leftovers=$(ls -A "$work" | grep -v -x -e pipe -e folder)
if [[ -n $leftovers ]]; then
  echo "FAIL files left behind: $leftovers"
  failures=$((failures + 1))
fi
exit $((failures > 0))
