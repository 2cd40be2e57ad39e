#!/usr/bin/env bash
# Takes a picture of the launcher's real window under Xvfb, on a small catalogue with a few
# games and plays, after one click on a game: docs/screenshot.png. Then one of the play-time
# window on the same catalogue, opened on the game with most plays: docs/play_charts.png.
#   scripts/screenshot.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshot.png
charts_out=docs/play_charts.png

need=()
command -v xvfb-run >/dev/null || need+=(xvfb)
command -v xauth >/dev/null || need+=(xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
fc-list | grep -q IPAGothic || need+=(fonts-ipafont-gothic)
if ((${#need[@]})); then
    apt-get update -qq && apt-get install -y -qq "${need[@]}"
fi

cmake --build "$build" --target tovi charts_shot >/dev/null
program=$(mktemp -d /tmp/tovi-shot-XXXXXX)
trap 'rm -rf "$program"' EXIT
cp "$build/program/tovi" "$program/"

# A 32 x 32 icon: a tile of one colour with a lighter disc.
icon() {  # file colour light
    awk -v c="$2" -v l="$3" 'BEGIN {
        print "/* XPM */"; print "static char *icon[] = {"; print "\"32 32 3 1\",";
        print "\"  c None\","; print "\"x c " c "\","; print "\"o c " l "\",";
        for (y = 0; y < 32; y++) { row = "";
            for (x = 0; x < 32; x++) {
                d = (x - 15.5) ^ 2 + (y - 15.5) ^ 2;
                row = row (x < 2 || y < 2 || x > 29 || y > 29 ? " " : (d < 70 ? "o" : "x")) }
            print "\"" row "\"" (y < 31 ? "," : "") }
        print "};" }' >"$1"
}
icon "$program/red.xpm" "#C0392B" "#F5B7B1"
icon "$program/green.xpm" "#1E8449" "#ABEBC6"
icon "$program/blue.xpm" "#1F4E99" "#AED6F1"
printf '#!/bin/sh\nexit 0\n' >"$program/game.sh"
chmod +x "$program/game.sh"

groups=("ＲＰＧ" "アクション" "パズル" "ＳＴＧ" "無題05" "無題06" "無題07" "無題08")
# Slots of the first group: title|icon
games=("ドラゴンの塔|red.xpm" "星の海の物語|blue.xpm" "森の迷宮|green.xpm" "" "時計塔の謎|game.sh")
{
    for g in "${!groups[@]}"; do
        echo "@${groups[g]}"
        for s in $(seq 0 14); do
            printf '[%02d]----------------------\n' "$s"
            entry=""
            ((g == 0 && s < ${#games[@]})) && entry=${games[s]}
            if [[ -n $entry ]]; then
                printf '%s\n%s\n%s\nR\n1\n' "${entry%%|*}" "$program/game.sh" "$program/${entry##*|}"
            else
                printf '\n\n\n\n\n'
            fi
            printf ';\n;\n;\n;\n;\n'
        done
    done
} | iconv -f UTF-8 -t CP932 >"$program/Tovi.ini"
for name in "${groups[@]}"; do mkdir -p "$program/$name"; done
# Three plays of the first game, a year of plays of the second; the others have empty logs.
printf '%s\n' 2026-10-31,019:02:11 2026-10-31,020:32:41 001:30:30 001:30:30 001 \
    2026-11-01,021:10:05 2026-11-01,023:55:09 002:45:04 004:15:34 002 \
    2026-11-03,008:00:00 2026-11-03,008:47:30 000:47:30 005:03:04 003 \
    >"$program/ＲＰＧ/ドラゴンの塔.Log"
hms() { printf '%03d:%02d:%02d' $(($1 / 3600)) $(($1 % 3600 / 60)) $(($1 % 60)); }
plays() {  # "YYYY-MM-DD hh:mm:ss seconds" a line: the log's five lines a play
    local day time secs start total=0 n=0
    while read -r day time secs; do
        start=$(date -u -d "$day $time" +%s)
        total=$((total + secs))
        n=$((n + 1))
        date -u -d "@$start" +%Y-%m-%d,0%H:%M:%S
        date -u -d "@$((start + secs))" +%Y-%m-%d,0%H:%M:%S
        printf '%s\n%s\n%03d\n' "$(hms "$secs")" "$(hms "$total")" "$n"
    done
}
plays >"$program/ＲＰＧ/星の海の物語.Log" <<'PLAYS'
2026-01-04 20:00:00 4800
2026-01-11 21:00:00 7530
2026-01-25 19:30:00 2710
2026-02-08 22:00:00 4200
2026-04-29 13:00:00 12600
2026-05-03 14:00:00 15020
2026-05-05 10:00:00 9600
2026-07-20 21:00:00 3300
2026-08-12 15:00:00 19200
2026-08-13 23:10:00 9000
2026-08-15 16:00:00 11140
2026-09-21 20:00:00 4500
2026-10-31 23:00:00 6300
2026-11-02 13:00:00 1500
2026-11-23 20:30:00 7800
PLAYS
: >"$program/ＲＰＧ/森の迷宮.Log"
: >"$program/ＲＰＧ/時計塔の謎.Log"

export PROGRAM="$program" OUT="$PWD/$out"
xvfb-run -a -s "-screen 0 800x500x24 -dpi 96" bash -c '
    "$PROGRAM/tovi" &
    pid=$!
    window=
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name "The Game Launcher" 2>/dev/null | head -1)
        [[ -n $window ]] && break
        sleep 0.2
    done
    [[ -n $window ]] || { echo "the launcher window did not appear" >&2; kill "$pid"; exit 1; }
    sleep 1
    # One click on the first game button selects it and shows its statistics and history.
    xdotool mousemove --window "$window" 55 80 click 1
    sleep 1
    import -window "$window" "$OUT"
    # Ends the launcher the way the session does; it saves its catalogue on the way out.
    kill -TERM "$pid"
    wait "$pid"
'
# The play-time window on the second game, the clock on 20 December 2026.
xvfb-run -a -s "-screen 0 800x700x24 -dpi 96" \
    "$build/tests/support/charts_shot" "$program" 0 1 2026-12-20 "$PWD/$charts_out"
echo "wrote $out and $charts_out"
