#!/usr/bin/env bash
# velund-render --stamp-onto with documents that cannot be stamped: each one
# gives exit status 2 and one line on stderr, writes no output file and
# leaves its input byte for byte as it was. A good document is stamped and
# passes qpdf --check with its pages and text kept.
# The documents are made by MAKE_DOCUMENTS (make-test-documents), or taken
# from the folder VELUND_DOCUMENTS names.
#   stamp_refuses_bad_documents.sh PROGRAM MAKE_DOCUMENTS
set -u
program=$1
make_documents=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
docs=${VELUND_DOCUMENTS:-}
if [[ -z $docs ]]; then
  docs=$work/made
  "$make_documents" "$docs" || { echo "cannot make the test documents"; exit 1; }
fi
cp "$docs"/*.pdf "$docs"/*.png "$work"/
rm -rf "$work/made"
printf 'Dear sir,\nthis is not a PDF.\n' > "$work/letter.pdf"
chmod u+w "$work"/*
failures=0

# name | input | output | extra arguments
refuse() {
  local name=$1 in=$2 out=$3
  shift 3
  local before after
  before=$(sha256sum "$work/$in" 2>/dev/null)
  "$program" -q --size 300 --stamp-onto "$work/$in" -o "$work/$out" "$@" 2>"$work/err" >/dev/null
  local status=$?
  after=$(sha256sum "$work/$in" 2>/dev/null)
  local lines
  lines=$(wc -l <"$work/err")
  if [[ $status -ne 2 ]]; then echo "$name: exit status $status, expected 2"; failures=$((failures + 1)); fi
  if [[ $lines -ne 1 ]] || ! grep -q '^velund-render: ' "$work/err"; then
    echo "$name: expected one line on stderr, got:"; cat "$work/err"; failures=$((failures + 1))
  fi
  if [[ -e $work/$out && ! $work/$out -ef $work/$in ]]; then echo "$name: wrote $out"; failures=$((failures + 1)); fi
  if [[ $before != "$after" ]]; then echo "$name: the input changed"; failures=$((failures + 1)); fi
  if compgen -G "$work/.*.??????" >/dev/null; then echo "$name: left a temporary file"; failures=$((failures + 1)); fi
  echo "$name: $(cat "$work/err")"
}

refuse not_a_pdf letter.pdf out.pdf --at 100,100
refuse damaged damaged.pdf out.pdf --at 100,100
refuse encrypted encrypted.pdf out.pdf --at 100,100
refuse page_out_of_range contract.pdf out.pdf --page 3 --at 100,100
refuse off_the_page contract.pdf out.pdf --page all --at 400,100
refuse output_is_input contract.pdf contract.pdf --at 100,100
refuse output_through_another_name contract.pdf ./../"$(basename "$work")"/contract.pdf --at 100,100
refuse signed signed.pdf out.pdf --at 100,100
refuse scan_without_resolution scan-nodensity.png out.png --at 100,100
refuse missing_input nothing.pdf out.pdf --at 100,100

# A good document: stamped, checked, the same pages and text.
if ! "$program" -q --size 300 --stamp-onto "$work/contract.pdf" --page all --at 150,240 \
    --opacity 0.8 --rotate 15 -o "$work/good.pdf"; then
  echo "good: not stamped"; failures=$((failures + 1))
elif command -v qpdf >/dev/null && command -v pdftotext >/dev/null; then
  qpdf --check "$work/good.pdf" >/dev/null || { echo "good: qpdf --check fails"; failures=$((failures + 1)); }
  [[ $(qpdf --show-npages "$work/good.pdf") == $(qpdf --show-npages "$work/contract.pdf") ]] ||
    { echo "good: page count changed"; failures=$((failures + 1)); }
  cmp -s <(pdftotext "$work/good.pdf" -) <(pdftotext "$work/contract.pdf" -) ||
    { echo "good: text changed"; failures=$((failures + 1)); }
fi
# A signed document when the user accepts breaking its signatures.
"$program" -q --size 300 --stamp-onto "$work/signed.pdf" --at 100,100 --allow-breaking-signatures \
  -o "$work/signed-stamped.pdf" || { echo "signed, allowed: not stamped"; failures=$((failures + 1)); }
# A scan without a resolution, given one: stamped, and the program says so.
"$program" -q --size 300 --stamp-onto "$work/scan-nodensity.png" --dpi 150 --at 100,100 \
  -o "$work/scan.png" 2>"$work/err" || { echo "scan with --dpi: not stamped"; failures=$((failures + 1)); }
grep -q "declares no resolution" "$work/err" || { echo "scan with --dpi: no note"; failures=$((failures + 1)); }

exit $((failures > 0))
