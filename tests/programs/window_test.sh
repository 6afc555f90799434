#!/usr/bin/env bash
# The real game in a real window: its refusals to start, real clicks, and SIGTERM.
[[ ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 800x720x24" "$0" "$@"
source "$(dirname "$0")/common.sh"

# What the display and sound libraries leak is not ours to mend.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY

# refuses REASON COMMAND...
refuses() {
    local reason=$1
    shift
    expect_exit 1 "$@"
    [[ $(wc -l <err) == 1 ]] && grep -q -- "$reason" err || fail "'$*' did not say '$reason' in one line: $(cat err)"
}

echo '{"save": {"key": "short"}}' >short_key.json
touch file
refuses "unknown option --fast" "$build/cloudwand" --data new --fast
refuses "unexpected argument new" "$build/cloudwand" new
refuses "save.key must be exactly 8" "$build/cloudwand" --data new --settings short_key.json
refuses "no display" env -u DISPLAY "$build/cloudwand" --data new
refuses "can't write to the data folder" "$build/cloudwand" --data file/below
[[ ! -e new ]] || fail "a refused start made its data folder"
expect_exit 0 env -u DISPLAY "$build/cloudwand" --help

# A returning player waits at the save chooser, which only clicks get past.
echo start | "$build/playtest" --data saves >/dev/null 2>&1
printf 'start chooser\npress 내 폰\nwait 0.1\ntexts\n' | "$build/playtest" --data saves >chooser 2>/dev/null
rm saves/preferences.json saves/FeverData*

"$build/cloudwand" --data saves &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game)
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH * 16 == HEIGHT * 9 && HEIGHT <= 720)) || fail "the window is $WIDTH x $HEIGHT"
refuses "another copy" "$build/cloudwand" --data saves

click() {
    read -r x y w h _ < <(grep -F $'\t'"$1" chooser | grep -- "$1\$" | tail -n 1)
    xdotool mousemove --window "$window" $(((x + w / 2) * WIDTH / 640)) $(((y + h / 2) * HEIGHT / 1136)) click 1
    sleep 0.2
}

# The game scene writes this preference when it loads.
until grep -qs SkinRod saves/preferences.json; do
    ((SECONDS < 200)) || fail "the clicks did not get past the chooser"
    click "내 폰"
    click "확인"
done

kill -TERM $game
wait $game || fail "SIGTERM did not end the game cleanly"
compgen -G "saves/FeverData*" >/dev/null || fail "the game did not save when it was ended"

# Ctrl+C and closing its terminal take the same way out. A script starts a background job with both ignored.
for signal in INT HUP; do
    env --default-signal=$signal "$build/cloudwand" --data saves &
    game=$!
    timeout 60 xdotool search --sync --onlyvisible --pid $game >/dev/null
    kill -$signal $game
    wait $game || fail "SIG$signal did not end the game cleanly"
done
