#!/usr/bin/env bash
# Takes the README's screenshots from the real program on a virtual screen:
#   scripts/screenshots.sh            (writes docs/screenshots/*.png)
#   scripts/screenshots.sh de|fr|es   (the program in that language, written to
#                                      build/screenshots/<language>/ for checking)
#   scripts/screenshots.sh dark       (under a dark palette; the Member Data
#                                      window also goes to the README)
#   scripts/screenshots.sh scale1.5|scale2|font150
#                                     (scaled, or with a 50% larger font, to
#                                      build/screenshots/<name>/ for checking)
# It installs Xvfb, xdotool and ImageMagick when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh xvfb xdotool imagemagick x11-utils
make build >/dev/null

language=${1:-en}
titles=() options=()
case "$language" in
  en) lang=en_US.UTF-8 out=docs/screenshots ;;
  # The ends of the window titles (xdotool matches bytes, not letters).
  de) lang=de_DE.UTF-8 titles=("Mitglieder" "Mitgliedsdaten" "Gewichtstabelle" "Gewichtsdiagramm") ;;
  fr) lang=fr_FR.UTF-8 titles=("Membres" "du membre" "Table taille/poids" "Graphique du poids") ;;
  es) lang=es_ES.UTF-8 titles=("Miembros" "Datos del miembro" "Tabla de altura/peso" "fico de peso") ;;
  dark) lang=en_US.UTF-8 options=(-style Fusion --palette docs/dark-palette.ini) ;;
  scale1.5|scale2) lang=en_US.UTF-8; export QT_SCALE_FACTOR=${language#scale} ;;
  # Fonts given in points half as large again, as a desktop's font setting does.
  font150) lang=en_US.UTF-8; export QT_FONT_DPI=144 ;;
  *) echo "usage: $0 [en|de|fr|es|dark|scale1.5|scale2|font150]" >&2; exit 2 ;;
esac
[ ${#titles[@]} -gt 0 ] || titles=("Members" "Member Data" "Height/Weight Table" "Weight Chart")
out=${out:-build/screenshots/$language}
mkdir -p "$out"
prefs=$(mktemp -d)
display=:${SCREENSHOT_DISPLAY:-97}
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$prefs"
}
trap cleanup EXIT

# A household of three, and six weeks of Bob's readings.
printf 'Ann\tLee\tF\t5\t4.5\t1979-03-09\tFalse\t130\t90807\n' >"$prefs/tarnwell-accounts.txt"
printf 'Bob\tLee\tM\t5\t11\t1976-11-30\tFalse\t175\t90807\n' >>"$prefs/tarnwell-accounts.txt"
printf 'Cy\tLee\tM\t4\t6\t2014-07-20\tTrue\t80\t90807\n' >>"$prefs/tarnwell-accounts.txt"
python3 - "$prefs/.tarnwell-Bob Lee.txt" <<'PY'
import sys, datetime
comments = {0: "new year, new start", 3: "ran 3 miles", 7: "body fat 24%", 12: "birthday dinner",
            18: "walked to work all week", 25: "body fat 23%", 31: "swim 40 min", 38: "holiday weekend"}
start = datetime.date(2026, 10, 20)
w = 192.0
with open(sys.argv[1], "w") as f:
    for i in range(42):
        d = start + datetime.timedelta(days=i)
        w += -0.45 + (1.1 if i % 7 == 5 else 0) + (0.6 if i in (12, 13, 38) else 0)
        f.write("%d-%d-%02d\t%d\t%s\n" % (d.month, d.day, d.year % 100, round(w), comments.get(i, "")))
PY

# Pixels on the screen for a point of the layout.
scale=${QT_SCALE_FACTOR:-1}
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
Xvfb "$display" -screen 0 "$(px 1280)x$(px 900)x24" >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The dates above are in the American short form; other languages read them
# as they can (the chart shows the readings it could date).
DISPLAY=$display LANG=$lang XDG_CONFIG_HOME=$prefs XDG_DATA_HOME=$prefs/data \
  ./build/src/app/tarnwell "${options[@]}" >/dev/null 2>&1 &
app=$!
export DISPLAY=$display

window() { xdotool search --sync --onlyvisible --name "$1\$" | head -1; }
shot() { import -window "$(window "$1")" "$out/$2"; }

members=$(window "${titles[0]}")
sleep 1
shot "${titles[0]}" members.png

# Bob's row, then "Member Data" (the content area lies under the menu bar).
eval "$(xdotool getwindowgeometry --shell "$members")"
bar=$((HEIGHT - $(px 296)))
xdotool mousemove --window "$members" "$(px 100)" $((bar + $(px 67))) click 1
xdotool mousemove --window "$members" "$(px 70)" $((bar + $(px 153))) click 1
sleep 1
shot "${titles[1]}" member-data.png

# The adult weight table, from the Tables menu, for Bob.
xdotool key --window "$(window "${titles[1]}")" F10 Right Right Return
sleep 1
shot "${titles[2]}" weight-table.png

# The Weight Chart of Bob's readings (Ctrl+G in the Member Data window).
xdotool windowfocus --sync "$(window "${titles[1]}")"
xdotool key --window "$(window "${titles[1]}")" ctrl+g
sleep 2
shot "${titles[3]}" weight-chart.png
if [ "$language" = dark ]; then
  cp "$out/member-data.png" docs/screenshots/member-data-dark.png
fi
echo "Screenshots written to $out"
