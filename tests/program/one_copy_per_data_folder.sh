#!/usr/bin/env bash
# Two copies on one data folder: the second says so in one line and leaves, the first plays on; once the first has
# been killed outright, the folder is free for the next start.
set -euo pipefail
program=$1
data=$(mktemp -d)
cd "$data"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
start() {
    exec "$program" --data-dir "$data" --size 1280x720 --seed 1
}
games=()
trap 'kill -KILL "${games[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT

# Waits until the game has reported the text as often as asked, repeating a command meanwhile.
until_reported() {
    local game=$1 text=$2 times=$3
    shift 3
    reported() { (($(cat Analytics.jsonl 2>/dev/null | grep -c "$text") >= times)); }
    until reported; do
        kill -0 "$game"
        "$@"
        sleep 0.3
    done
}

start &
first=$!
games+=($first)
until_reported $first GameLoaded 1 true
window=$(xdotool search --sync --name '^Fallowmere$')
preferences=$(sha256sum Preferences.json)

status=0
output=$(timeout 60 "$program" --data-dir "$data" --size 1280x720 --seed 2 2>&1) || status=$?
if ((status == 0 || status >= 124)) || [[ $output == *$'\n'* || $output != *"data folder"* ]]; then
    echo "the second copy should have left with one line about the data folder, but gave status $status and: $output"
    exit 1
fi
kill -0 $first
[[ $(sha256sum Preferences.json) == "$preferences" ]]
(($(grep -c GameLoaded Analytics.jsonl) == 1))

# The first still answers: the same clicks as a player's lead it into the town.
click_new_game_and_play() {
    xdotool mousemove --window "$window" 338 416 click 1 sleep 0.3 mousemove --window "$window" 920 620 click 1
}
until_reported $first PlayButtonClick_Map 1 click_new_game_and_play
until_reported $first 'SceneLoaded.*Fallowmere_Buildings' 1 true

kill -KILL $first
wait $first || true
start &
next=$!
games+=($next)
until_reported $next GameLoaded 2 true
kill -TERM $next
wait $next
