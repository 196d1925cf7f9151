#!/usr/bin/env bash
# Plays the real game against the real local server, each a process of its own, in a stretched window under
# Xvfb: launch, lobby, one hand to its end, quit. The client's debug log says how far it has come.
#
# usage: window.sh FOLDER_WITH_THE_PROGRAMS
set -euo pipefail

programs=$(readlink -f "$1")
work=$(mktemp -d)
log=$work/client.log
readonly window_width=1200 window_height=720
readonly patience=300 # seconds for any one step; computer players take their time over a hand

clean_up() {
    jobs -p | xargs -r kill 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 40 "$log" >&2
    exit 1
}

start_display() {
    local number output
    exec {output}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -fbdir "$work" -nolisten tcp -noreset 2>/dev/null)
    display=$!
    trap 'kill $display; clean_up' EXIT
    read -r -u "$output" number
    export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
}

start_server() {
    local port
    for _ in {1..10}; do
        port=$((20000 + RANDOM % 10000))
        cat >"$work/settings.toml" <<END
[servers]
master_port = $port
game_port = $((port + 1))
web_port = $((port + 2))
photo_port = $((port + 3))
update_url = "http://127.0.0.1:$((port + 2))"
END
        "$programs/jinhua-server" --config "$work/settings.toml" --data-dir "$work/server" >"$work/server.out" &
        server=$!
        while kill -0 $server 2>/dev/null; do
            [[ -s $work/server.out ]] && return
            sleep 0.1
        done
    done
    fail "the server did not start"
}

start_client() {
    : >"$log"
    # From another folder: the game finds its assets beside itself.
    (cd / && exec "$programs/jinhua" --config "$work/settings.toml" --data-dir "$work/client" --verbose 2>>"$log") &
    client=$!
}

# tap X Y, in the game's design points
tap() {
    xdotool mousemove $(($1 * window_width / 960)) $(((640 - $2) * window_height / 640)) click 1
    sleep 0.4
}

running() {
    kill -0 $client 2>/dev/null
}

# until_logged PATTERN [COMMAND...]: repeats the command until a line of the log is the pattern
until_logged() {
    local pattern=$1 deadline=$((SECONDS + patience))
    shift
    until grep -qxE "$pattern" "$log"; do
        running || fail "the game ended before it logged: $pattern"
        ((SECONDS < deadline)) || fail "never logged: $pattern"
        "$@"
        sleep 0.1
    done
}

received() {
    echo "received message ($1)"
}

passed() {
    echo "ok: $1 (${SECONDS} s)"
}

# A tap on the novice room closes the notices; the free coins come up behind them, and are closed in turn.
enter_novice_room() {
    tap 836 468
    grep -qx "switching to scene 8" "$log" || tap 884 590
}

follow_or_fold() {
    if grep -qx "received message 21" "$log"; then tap 60 50; else tap 710 50; fi
}

quit_by_the_back_key() {
    for _ in {1..20}; do
        running || return 0
        xdotool key Escape
        tap 480 170
        sleep 1
    done
    fail "the exit dialog did not end the game"
}

touch "$log"
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" \
    timeout 20 "$programs/jinhua" --data-dir "$work/client" 2>"$log"; then
    fail "the game succeeded without a display"
fi
grep -q "no display" "$log" || fail "the game did not say that it has no display"
passed "without a display it says so"

start_display
start_server
start_client
until_logged "$(received 62)" # the online count, which the lobby asks for once it stands
window=$(xdotool search --pid $client | tail -n 1)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" $window_width $window_height windowfocus "$window"
sleep 1
(($(gzip -1c "$work/Xvfb_screen0" | wc -c) > 200000)) || fail "the window is blank"
passed "launch to the lobby"

until_logged "$(received 85)" tap 480 140 # the daily reward
until_logged "switching to scene 8" enter_novice_room
until_logged "switching to scene 7"
until_logged "$(received 17)" tap 480 300 # ready
until_logged "$(received 20)"
passed "dealt in"
until_logged "$(received '23|59')" follow_or_fold
passed "a hand played to its end"

until_logged "switching to scene 3" tap 48 592
: >"$log"
until_logged "switching to scene 4" tap 50 590
quit_by_the_back_key
wait $client || fail "quitting gave status $?"
passed "quit"

start_client
until_logged "$(received 33)"
for process in $client $server; do
    kill -TERM "$process"
    wait "$process" || fail "SIGTERM gave status $?"
done
passed "both programs end cleanly on SIGTERM"
