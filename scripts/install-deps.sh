#!/usr/bin/env bash
# Installs the Debian packages Tarnwell needs to build, test and run, and any
# further packages named on the command line. Only packages that are not
# installed yet are requested; apt's lists are refreshed first when something
# is missing. The test suite also runs under de_DE.UTF-8, so that locale is
# generated when the system lacks it.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libbenchmark-dev
  libzip-dev
  libhunspell-dev hunspell-en-us hunspell-de-de hunspell-fr hunspell-es
  qt6-charts-dev libqt6opengl6-dev
  poppler-utils
  librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian
  fonts-liberation fonts-urw-base35 fontconfig
  locales
  syncthing
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A German locale for the suite's second run (decimal comma, day-first dates).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  if grep -qs '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -qs '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi
