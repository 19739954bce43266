#!/usr/bin/env bash
# Plays the real program in a virtual X display, as a player would with a mouse and keyboard: from a fresh data
# folder through the privacy panel, the first-launch graphics test and the menu into the city, walks the hero,
# leaves by the pause panel and the menu's Exit, and finds the progress saved.
# Usage: splash_to_city.sh PROGRAM [SHOTS_FOLDER]
set -euo pipefail

program=$1
shots=${2:-${HARBORLIGHT_SHOTS:-}}
for tool in Xvfb xdotool convert sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done

work=$(mktemp -d)
game=
display_pid=
finish() {
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A free display, chosen by the server itself.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
display_pid=$!
read -r -t 20 -u "$display_fd" number || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$number

mkdir "$work/data"
# Under the sanitizers, the display's drivers and the desktop bus leave allocations behind at exit that are not ours;
# leaks of our own are found by the tests that play in-process.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$program" --size 1280x720 --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!

fail() {
    echo "FAILED: $*"
    # The last picture stays in the working folder (the build folder under CTest) to be looked at.
    import -window root window-failed.png 2>/dev/null && echo "the screen is in $PWD/window-failed.png"
    echo "--- game log (last lines)"
    tail -n 30 "$work/game.log"
    exit 1
}

# The screen is read at a few points whose colours tell the panels apart.
screen=$work/screen.ppm
look() { import -window root "$screen" 2>/dev/null; }
colour() { convert "$screen" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:; }
is_orange() { read -r r g b <<<"$(colour "$1" "$2")" && ((r > 230 && g > 140 && g < 190 && b < 60)); }
is_white() { read -r r g b <<<"$(colour "$1" "$2")" && ((r > 240 && g > 240 && b > 240)); }
is_dark() { read -r r g b <<<"$(colour "$1" "$2")" && ((r < 60 && g < 60 && b < 80)); }
is_red() { read -r r g b <<<"$(colour "$1" "$2")" && ((r > 200 && g < 120 && b < 120)); }

advert_card() { is_white 1221 58 && is_dark 640 700 && is_dark 100 300; }
privacy_panel() { is_orange 700 440 && is_orange 850 430 && is_white 420 430; }
confirmation() { is_orange 700 440 && is_orange 850 430 && is_dark 420 430; }
main_menu() { is_orange 470 335 && ! confirmation; }
daily_gift() { is_orange 330 560; }
city() { is_red 360 95 && ! advert_card; }
# A busy machine can seem too slow to the first-launch test, which then asks before playing on.
slow_device() { is_orange 680 470 && is_orange 880 470; }
pause_panel() { is_orange 520 300 && ! advert_card; }

click() { xdotool mousemove "$1" "$2" click 1; }
shot() { [[ -z $shots ]] || { mkdir -p "$shots" && convert "$screen" "$shots/window-$1.png"; }; }

# Waits for a panel, closing any full-screen advert that comes first and playing on on a slow machine.
wait_for() {
    local state=$1 seconds=${2:-120}
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for: $state"
        look
        if "$state"; then
            shot "$state"
            return
        fi
        if advert_card; then click 1221 58; elif slow_device; then click 776 457; fi
        sleep 0.5
    done
    fail "no $state after $seconds s"
}

wait_for privacy_panel
click 790 434
wait_for main_menu 180
click 280 300
wait_for daily_gift 180
click 415 547
wait_for city

# The hero walks ahead: the camera follows him and the picture changes.
cp "$screen" "$work/before.ppm"
xdotool keydown w
sleep 2.5
xdotool keyup w
sleep 0.5
look
shot walked
changed=$(compare -metric AE -fuzz 8% "$work/before.ppm" "$screen" null: 2>&1 || true)
((${changed%%.*} > 1280 * 720 / 5)) || fail "the picture hardly changed while walking ($changed pixels)"

# Out by the pause panel, back to the menu and Exit.
xdotool key Escape
wait_for pause_panel 60
click 640 492
wait_for confirmation 30
click 763 415
wait_for main_menu 120
click 449 650
wait_for confirmation 30
click 763 415

for _ in $(seq 60); do kill -0 "$game" 2>/dev/null || break; sleep 0.5; done
kill -0 "$game" 2>/dev/null && fail "the game is still running after Exit"
wait "$game" || fail "the game ended with status $?"
game=

money=$(sqlite3 "$work/data/progress.sqlite" "select value from entries where key = 'Money'")
[[ $money == 250 ]] || fail "the saved money is '$money', not the day's gift of 250"
grep -iE '^(error|fatal)' "$work/game.log" && fail "the game logged errors"
echo "From the splash to the city and out again; the day's gift is saved."
