#!/usr/bin/env bash
# Every velund-render command of the README runs as shown from a fresh clone:
# in a private folder holding only what the repository ships (the example
# picture), with build/cli/velund-render and velund-render on the PATH both
# being the program. Each exits 0, writes the file it names (a batch's
# names come from its table) and gives no warning.
# Usage: readme_commands.sh PROGRAM SOURCE_DIR
set -u
program=$1
source_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velund-readme-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/cli" "$work/bin" "$work/docs"
ln -s "$program" "$work/build/cli/velund-render"
ln -s "$program" "$work/bin/velund-render"
cp -r "$source_dir/docs/examples" "$work/docs/"
cd "$work" || exit 1
export PATH="$work/bin:$PATH"

failures=0
count=0
while IFS= read -r command; do
  count=$((count + 1))
  output=$(sed -n 's/.* -o \([^ ]*\).*/\1/p' <<<"$command")
  [[ -n $output ]] && rm -f "$output"
  err=$(bash -c "$command" 2>&1 >/dev/null </dev/null)
  status=$?
  if [[ $status -ne 0 ]]; then
    echo "FAIL (exit $status): $command"
    echo "     $err"
    failures=$((failures + 1))
  elif [[ $err == *warning:* ]]; then
    echo "FAIL (warning): $command"
    echo "     $err"
    failures=$((failures + 1))
  elif [[ -n $output && $output != *'{'* && ! -s $output ]]; then
    echo "FAIL (no $output): $command"
    failures=$((failures + 1))
  else
    echo "ok   ${command:0:100}"
  fi
done < <("$source_dir/scripts/readme-commands" "$source_dir/README.md")
if [[ $count -eq 0 ]]; then
  echo "FAIL no commands found in the README"
  failures=1
fi
exit $((failures > 0))
