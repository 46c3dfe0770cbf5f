#!/usr/bin/env bash
# Starts the real program on the current display, clicks from the menu into the town and ends it with SIGTERM.
set -euo pipefail
program=$1
data=$(mktemp -d)
cd "$data"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$program" --data-dir "$data" --size 1280x720 --seed 1 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$data"' EXIT

# Repeats a command until the game has reported the text. It takes as long as the machine needs.
until_reported() {
    local text=$1
    shift
    until grep -qs "$text" Analytics.jsonl; do
        kill -0 $game
        "$@"
        sleep 0.3
    done
}

# On the play screen, the first click falls into the gap between the tiles.
click_new_game_and_play() {
    xdotool mousemove --window "$window" 338 416 click 1 sleep 0.3 mousemove --window "$window" 920 620 click 1
}

until_reported GameLoaded true
window=$(xdotool search --sync --name '^Fallowmere$')
until_reported PlayButtonClick_Map click_new_game_and_play
until_reported 'SceneLoaded.*Fallowmere_Buildings' true

kill -TERM $game
wait $game
