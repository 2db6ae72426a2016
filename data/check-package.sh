#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it holds and
# what it asks for.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/tarnwell_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
status=0
for want in ./usr/bin/tarnwell \
            ./usr/lib/tarnwell/plugins/tarnwell_fetch.so \
            ./usr/lib/tarnwell/plugins/tarnwell_chart.so \
            ./usr/lib/tarnwell/plugins/tarnwell_print.so \
            ./usr/share/applications/org.tarnwell.Tarnwell.desktop \
            ./usr/share/metainfo/org.tarnwell.Tarnwell.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.tarnwell.Tarnwell.svg \
            ./usr/share/icons/hicolor/48x48/apps/org.tarnwell.Tarnwell.png \
            ./usr/share/icons/hicolor/256x256/apps/org.tarnwell.Tarnwell.png \
            ./usr/share/doc/tarnwell/copyright \
            ./usr/share/doc/tarnwell/changelog.gz \
            ./usr/share/man/man1/tarnwell.1.gz; do
  grep -qx "$want" <<<"$files" || { echo "missing from the package: $want"; status=1; }
done
if grep -E '/(tst_|savecrash|tarnwell_bench|fuzz_)' <<<"$files"; then
  echo "test or benchmark programs in the package"; status=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for want in libqt6widgets6 libqt6network6 libqt6printsupport6 libqt6charts6 libhunspell libzip qt6-qpa-plugins fonts-liberation; do
  grep -q "$want" <<<"$depends" || { echo "not among the dependencies: $want ($depends)"; status=1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for want in xdg-utils qt6-translations-l10n hunspell-en-us hunspell-de-de hunspell-fr hunspell-es; do
  grep -q "$want" <<<"$recommends" || { echo "not recommended: $want ($recommends)"; status=1; }
done
dpkg-deb -x "$deb" "$out/root"
for binary in usr/bin/tarnwell usr/lib/tarnwell/plugins/tarnwell_fetch.so usr/lib/tarnwell/plugins/tarnwell_chart.so \
              usr/lib/tarnwell/plugins/tarnwell_print.so; do
  if file "$out/root/$binary" | grep -q "not stripped"; then
    echo "$binary in the package is not stripped"; status=1
  fi
done
# Opened when first needed, so that a start does not load them.
needed=$(readelf -d "$out/root/usr/bin/tarnwell" | grep NEEDED || true)
for lazy in libzip libhunspell libQt6Network libQt6Charts libQt6PrintSupport; do
  if grep -q "$lazy" <<<"$needed"; then
    echo "linked to the program, not loaded when first needed: $lazy"; status=1
  fi
done
grep -q "GPL-3.0-or-later" "$out/root/usr/share/doc/tarnwell/copyright" || { echo "no licence in the copyright file"; status=1; }
[ "$(dpkg-deb -f "$deb" Package)" = tarnwell ] || { echo "wrong package name"; status=1; }
[ "$(dpkg-deb -f "$deb" Version)" = 1.1.0 ] || { echo "wrong version"; status=1; }
exit $status
