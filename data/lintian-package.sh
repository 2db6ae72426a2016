#!/usr/bin/env bash
# Builds the Debian package from a build folder and runs lintian on it. Any
# error (E:) or warning (W:) fails; information (I:) and notes (N:) are shown
# but pass, except the hardening and the stripping the build sees to.
set -euo pipefail
lintian=$1
build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/tarnwell_*.deb)
status=0
report=$("$lintian" --display-info --fail-on none "$deb") || status=$?
[ -z "$report" ] || printf '%s\n' "$report"
if [ $status -ne 0 ]; then
  echo "lintian could not check the package (exit status $status)"
  exit 1
fi
if grep -q '^[EW]: ' <<<"$report"; then
  echo "lintian reports errors or warnings"
  status=1
fi
for tag in hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro binary-has-unneeded-section; do
  if grep -q "^I: tarnwell: $tag" <<<"$report"; then
    echo "the program is built without what $tag asks for"
    status=1
  fi
done
exit $status
