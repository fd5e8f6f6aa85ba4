#!/usr/bin/env bash
# Installs the build into a private DESTDIR and runs what was installed as a
# user would, from a folder of its own:
#  - every file a desktop needs is there and passes its validator;
#  - velund-render renders and answers --version; its start-up picture comes
#    from the installed data folder, never from the working folder;
#  - the .q80 file type is known once the prefix is in XDG_DATA_DIRS;
#  - the manual pages and the completion say what the programs say;
#  - the installed designer starts with a design as its argument and opens
#    it, on Qt's offscreen platform and on an Xvfb of its own.
#   installed_programs.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1
source=$2
version=$3

root=$(mktemp -d)
xvfb_pid=
velund_pid=
cleanup() {
  [[ -n $velund_pid ]] && kill "$velund_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$root/dest cmake --install "$build" --prefix /usr >"$root/install.log"
prefix=$root/dest/usr
share=$prefix/share

for f in bin/velund bin/velund-render \
  share/velund/documentation.htm \
  share/applications/velund.desktop \
  share/icons/hicolor/scalable/apps/velund.svg \
  share/icons/hicolor/48x48/apps/velund.png \
  share/icons/hicolor/256x256/apps/velund.png \
  share/mime/packages/velund.xml \
  share/man/man1/velund.1.gz share/man/man1/velund-render.1.gz \
  share/bash-completion/completions/velund-render \
  share/doc/velund/copyright; do
  [[ -s $prefix/$f ]] || fail "not installed: $f"
done
ls "$share"/metainfo/*.metainfo.xml >/dev/null || fail "no AppStream metainfo"
cmake -DFOLDER="$share/velund" -P "$source/tests/gui/help_beside_program.cmake"

desktop-file-validate "$share/applications/velund.desktop" || fail "desktop entry"
grep -q '^Exec=velund %f$' "$share/applications/velund.desktop" || fail "Exec takes no file"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "AppStream metainfo"

# The programs from another folder.
work=$root/work
mkdir -p "$work"
cd "$work"
render=$prefix/bin/velund-render
"$render" -q --seed 3 --size 250 -o plain.png || fail "velund-render did not render"
[[ -s plain.png ]] || fail "no plain.png"
[[ $("$render" --version) == *"$version"* ]] || fail "velund-render --version: $("$render" --version)"
[[ $("$prefix/bin/velund" --version) == "velund $version" ]] ||
  fail "velund --version: $("$prefix/bin/velund" --version)"

# A picture of solid ink, made by the renderer itself.
"$render" -q --size 250 --no-picture --negative -o ink.bmp
cp ink.bmp rusgerb.bmp
"$render" -q --seed 3 --size 250 -o beside.png
cmp -s plain.png beside.png || fail "velund-render read rusgerb.bmp from the working folder"
rm rusgerb.bmp
cp ink.bmp "$share/velund/rusgerb.bmp"
"$render" -q --seed 3 --size 250 -o data.png
cmp -s plain.png data.png && fail "velund-render did not read rusgerb.bmp from its data folder"
rm "$share/velund/rusgerb.bmp"

# The PDF libraries (qpdf, poppler and what they bring) are modules in the
# private library folder, loaded only to stamp or show a PDF: neither
# program links them, and stamping from the install finds its module.
modules=$(find "$prefix" -type d -path '*/lib*/velund' | head -n 1)
[[ -n $modules ]] || fail "no private library folder"
[[ -s $modules/pdfstamp.so && -s $modules/pdfview.so ]] || fail "modules not installed in $modules"
# (ldd's output is read whole: grep -q stopping early would end ldd with
# SIGPIPE, a failure under pipefail.)
[[ $(ldd "$modules/pdfstamp.so") == *libqpdf* ]] || fail "pdfstamp.so does not link qpdf"
[[ $(ldd "$modules/pdfview.so") == *libpoppler-qt6* ]] || fail "pdfview.so does not link poppler"
for program in "$render" "$prefix/bin/velund"; do
  linked=$(ldd "$program")
  [[ $linked != *libqpdf* && $linked != *libpoppler* && $linked != *libnss3* ]] ||
    fail "$program links a PDF library"
done
"$render" -q --size 250 -o page.pdf
"$render" -q --size 250 --stamp-onto page.pdf --at 20,20 -o stamped.pdf || fail "stamping from the install"
[[ -s stamped.pdf ]] || fail "no stamped.pdf"
# Without its module, stamping a PDF says what is missing (status 1) and
# writes nothing; a seal is still rendered.
mv "$modules/pdfstamp.so" "$root/pdfstamp.so"
set +e
message=$("$render" -q --size 250 --stamp-onto page.pdf --at 20,20 -o missing.pdf 2>&1)
status=$?
set -e
[[ $status == 1 ]] || fail "stamping without the module: status $status ($message)"
[[ $message == *pdfstamp.so* && $(wc -l <<<"$message") == 1 ]] ||
  fail "stamping without the module said: $message"
[[ ! -e missing.pdf ]] || fail "stamping without the module wrote missing.pdf"
"$render" -q --size 250 -o without-module.png || fail "no seal rendered without the PDF module"
mv "$root/pdfstamp.so" "$modules/pdfstamp.so"

# The manual pages are the programs' --help.
zcat "$share/man/man1/velund-render.1.gz" | grep -q -- 'save\\-design' || fail "velund-render(1)"
zcat "$share/man/man1/velund.1.gz" | grep -q 'demo' || fail "velund(1)"

"$render" -q --shape rect:18,12 --save-design seal.q80

# Bash completion as bash runs it, the installed velund-render on PATH:
# each case is the words typed and the completions expected.
[[ -r /usr/share/bash-completion/bash_completion ]] || fail "bash-completion is not installed"
complete_cases=(
  "velund-render --sav|--save-design"
  "velund-render --blur bottom-|bottom-left bottom-right"
  "velund-render --bmp-bits |16 24"
  "velund-render -o pl|plain.png"
  "velund-render se|seal.q80"
  "velund-render --size |"
  "velund-render --sample ov|oval"
)
for c in "${complete_cases[@]}"; do
  line=${c%%|*}
  expected=${c#*|}
  got=$(PATH="$prefix/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$2
    COMP_POINT=${#COMP_LINE}
    _velund_render velund-render "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " " | sed "s/ *$//"
  ' completion "$share/bash-completion/completions/velund-render" "$line")
  [[ $got == "$expected" ]] || fail "completing '$line' gave '$got', not '$expected'"
done

# The design file type, as a desktop finds it.
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$root/data-home XDG_CONFIG_HOME=$root/config
update-mime-database "$share/mime"
type=$(xdg-mime query filetype seal.q80)
[[ $type == application/x-velund-seal ]] || fail "xdg-mime says $type for seal.q80"

# The designer with the design as its argument on Qt's offscreen platform:
# once it has opened the design, the design is its most recent file, kept
# in the user's XDG config folder.
conf=$XDG_CONFIG_HOME/velund/velund.conf
QT_QPA_PLATFORM=offscreen "$prefix/bin/velund" seal.q80 >"$root/offscreen.log" 2>&1 &
velund_pid=$!
for _ in $(seq 1 240); do
  grep -q "seal.q80" "$conf" 2>/dev/null && break
  kill -0 "$velund_pid" 2>/dev/null || fail "velund ended: $(cat "$root/offscreen.log")"
  sleep 0.5
done
grep -q "seal.q80" "$conf" 2>/dev/null || fail "the installed velund did not open seal.q80 offscreen"
kill "$velund_pid"
wait "$velund_pid" 2>/dev/null || true
rm -r "$XDG_CONFIG_HOME"

# The same on an X server of its own, where the window title shows the
# design's name;
# its window title names the design once it has opened it.
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || fail "Xvfb and x11-utils are needed"
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$root/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 600); do
  [[ -s $root/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.05
done
display=$(tr -dc '0-9' <"$root/display")
[[ -n $display ]] || fail "Xvfb gave no display"
export DISPLAY=:$display
unset QT_QPA_PLATFORM
"$prefix/bin/velund" seal.q80 >"$root/velund.log" 2>&1 &
velund_pid=$!
title=
for _ in $(seq 1 240); do
  title=$(xwininfo -root -tree 2>/dev/null | grep -o '"Velund 0.84[^"]*"' | head -n 1 || true)
  [[ $title == *seal.q80* ]] && break
  kill -0 "$velund_pid" 2>/dev/null || fail "velund ended: $(cat "$root/velund.log")"
  sleep 0.5
done
[[ $title == *seal.q80* ]] || fail "the installed velund did not open seal.q80 (title: $title)"
grep -q "seal.q80" "$conf" || fail "no recent file in $conf"
echo "installed programs work"
