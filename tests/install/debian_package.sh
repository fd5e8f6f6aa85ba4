#!/usr/bin/env bash
# Builds the Debian package from the build tree into a private folder and
# checks it as a distribution would: its name, its file list (programs,
# guide, icon, file type, manual pages, menu entry), its dependencies (the
# libraries read from the binaries, the fonts named) and lintian's errors.
#   debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.log")"
deb=$out/velund_${version}_$(dpkg --print-architecture).deb
[[ -s $deb ]] || fail "no $(basename "$deb"): $(ls "$out")"

listing=$(dpkg-deb -c "$deb")
for f in ./usr/bin/velund ./usr/bin/velund-render \
  ./usr/share/velund/documentation.htm ./usr/share/velund/screenshots/page-raster.png \
  ./usr/share/icons/hicolor/scalable/apps/velund.svg \
  ./usr/share/icons/hicolor/48x48/apps/velund.png \
  ./usr/share/mime/packages/velund.xml \
  ./usr/share/applications/velund.desktop \
  ./usr/share/man/man1/velund.1.gz ./usr/share/man/man1/velund-render.1.gz \
  ./usr/share/bash-completion/completions/velund-render \
  ./usr/share/doc/velund/copyright; do
  grep -q " $f\$" <<<"$listing" || fail "the package lacks $f"
done
grep -q '/metainfo/.*\.metainfo\.xml$' <<<"$listing" || fail "the package lacks its metainfo"
# The PDF modules in the private library folder.
for m in pdfstamp.so pdfview.so; do
  grep -q "/usr/lib/\(.*/\)\?velund/$m\$" <<<"$listing" || fail "the package lacks $m"
done

depends=$(dpkg-deb -f "$deb" Depends)
# libqpdf and libpoppler-qt6 are needed by the modules alone: dpkg-shlibdeps
# must have read them too.
for d in libqt6widgets6 libfreetype6 libqpdf libpoppler-qt6 fonts-liberation2 fonts-noto-core \
  qt6-qpa-plugins; do
  [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done

lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >"$out/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$out/lintian.log")"
grep '^E:' "$out/lintian.log" && fail "lintian errors"
echo "package $(basename "$deb") is sound"
