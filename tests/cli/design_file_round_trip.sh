#!/usr/bin/env bash
# A design made on the command line and saved with --save-design renders, when
# given back as DESIGN, exactly as the options themselves render; options after
# DESIGN change it; a damaged design file is refused with exit status 2.
# Usage: design_file_round_trip.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-cli-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

design=(--shape rect:18,12 --frame 0.6,0.3,0.2 --upper "ООО «РОМАШКА»" --lower "* ТВЕРЬ *"
  --center "ИНН 6901000000" --ink 1F3FA0 --split-sides)
"$program" -q "${design[@]}" --save-design "$work/seal.q80" || fail "saving the design"
[[ -s $work/seal.q80 ]] || fail "no design file"
"$program" -q "${design[@]}" --size 600 -o "$work/direct.png" || fail "rendering from options"
"$program" -q "$work/seal.q80" --size 600 -o "$work/from-file.png" || fail "rendering the file"
cmp -s "$work/direct.png" "$work/from-file.png" || fail "the design file renders differently"

"$program" -q "$work/seal.q80" --ink 000000 --size 600 -o "$work/changed.png" || fail "changing it"
cmp -s "$work/changed.png" "$work/from-file.png" && fail "an option after DESIGN changed nothing"

head -c 5000 "$work/seal.q80" >"$work/cut.q80"
"$program" -q "$work/cut.q80" -o "$work/cut.png" 2>"$work/stderr"
[[ $? -eq 2 ]] || fail "a cut design file is not refused with status 2"
[[ -e $work/cut.png ]] && fail "a picture was written from a cut design file"
grep -q "^velund-render: cannot read $work/cut.q80: " "$work/stderr" || fail "message: $(cat "$work/stderr")"

# Only the options given change a design: one saved at 1200 px with 500 lines
# and tolerance 5 renders at 1200 px and is saved back byte for byte.
"$program" -q "${design[@]}" --size 1200 --lines 500 --tolerance 5 --save-design "$work/big.q80" ||
  fail "saving the 1200 px design"
"$program" -q "$work/big.q80" --save-design "$work/again.q80" || fail "saving it again"
cmp -s "$work/big.q80" "$work/again.q80" || fail "loading and saving with no options changed the file"
"$program" -q "$work/big.q80" -o "$work/big.png" || fail "rendering the 1200 px design"
width=$(od -An -tu1 -j16 -N4 "$work/big.png" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}')
[[ $width == 1200 ]] || fail "the 1200 px design rendered at $width px"
"$program" -q "$work/big.q80" --dpi 300 -o "$work/dpi.png" || fail "rendering at 300 dpi"
width=$(od -An -tu1 -j16 -N4 "$work/dpi.png" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}')
[[ $width == 472 ]] || fail "40 mm at 300 dpi rendered at $width px, not 472"

# A file of another kind is refused, saying so.
printf 'GIF89a' >"$work/picture.q80"
head -c 6000 /dev/zero | tr '\0' 'x' >>"$work/picture.q80"
"$program" -q "$work/picture.q80" -o "$work/other.png" 2>"$work/stderr"
[[ $? -eq 2 ]] || fail "a file that is not a design is not refused with status 2"
grep -q "^velund-render: cannot read $work/picture.q80: not a Velund design file (" "$work/stderr" ||
  fail "message: $(cat "$work/stderr")"
exit $((failures > 0))
