#!/usr/bin/env bash
# What the program says when it cannot start: one line that names the cause, and a status that is no crash.
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

expect_failure() {
    local cause=$1 status=0 output
    shift
    output=$("$@" 2>&1) || status=$?
    if ((status < 1 || status > 2)) || [[ $output == *$'\n'* || $output != *"$cause"* ]]; then
        echo "$*: expected one line about $cause, got status $status and: $output"
        exit 1
    fi
}

[[ $("$program" --help) == *--developer-keys* && $("$program" --version) == Fallowmere* ]]
expect_failure --bogus "$program" --bogus
expect_failure --size "$program" --size 1280
expect_failure --size "$program" --size 0x0
expect_failure --ads "$program" --ads some
expect_failure --seed "$program" --seed many
expect_failure "data folder" "$program" --data-dir /dev/null/saves
expect_failure display env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$program"

cp "$program" "$folder/game"
cp -rL "$(dirname "$program")/content" "$folder/content"
echo '{"children": ' >"$folder/content/Scenes/Menu.scene.json"
expect_failure Menu.scene.json "$folder/game"
