#!/usr/bin/env bash
# Tests of the programs as a shell sees them, from a working folder that holds nothing of theirs.
#   tests/programs.sh BUILD_FOLDER CASE
set -euo pipefail
polvera=$1/polvera
playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command exits 1 and prints nothing but one line with the text on standard error.
refuses() {
    local text=$1 status=0
    shift
    "$@" >out 2>err </dev/null || status=$?
    [[ $status == 1 && ! -s out && $(wc -l <err) == 1 ]] && grep -qF -- "$text" err ||
        fail "$*: expected one line with '$text', got exit $status and: $(cat out err)"
}

bad_input() {
    echo '{ broken' >broken.json
    refuses --bogus "$polvera" --bogus
    refuses --bogus "$playtest" --bogus
    refuses 12x0 "$polvera" --size 12x0
    refuses --scene "$polvera" --data-dir data --scene Nowhere
    refuses absent.json "$polvera" --data-dir data --config absent.json
    refuses broken.json "$playtest" --config broken.json -
    refuses --fps "$playtest" --fps 0 -
    refuses yesterday "$playtest" --clock yesterday -
    refuses absent.play "$playtest" absent.play
    refuses "no display" env SDL_VIDEODRIVER=x11 "$polvera" --data-dir data
}

failed_script() {
    printf '# comment\n\nuntil 0.1 scene Nowhere\n' >late.play
    refuses "late.play, line 3: waited 0.1 s in vain for scene Nowhere" "$playtest" late.play
    printf 'print stats\nfly\n' >unknown.play
    refuses 'line 2: unknown command "fly"' "$playtest" unknown.play
}

fresh_and_kept_data() {
    mkdir temporary
    printf 'set Marker 1\nwait 0.5\nprint stats\n' >script.play
    TMPDIR=$scratch/temporary "$playtest" --fps 30 - <script.play >out
    grep -q '^{"frames":15,' out || fail "unexpected output: $(cat out)"
    [[ -z $(ls temporary) ]] || fail "the temporary data folder was left behind"
    "$playtest" --data-dir kept script.play
    [[ -n $(ls kept) ]] || fail "nothing was saved in the chosen folder"
}

printed_data() {
    printf 'until 10 scene MainMenu\ngrant Money 500\ngrant Money -200\ngrant Ticket -2\n' | "$playtest" --data-dir kept -
    printf 'until 10 scene MainMenu\nprint tables\nprint save\nprint ui\n' | "$playtest" --data-dir kept - >out
    local track='\{"id":[0-9]+,"layout":"\w+","raceType":"\w+",'
    for pattern in '^\{"cars":\[\{"index":0,"id":[0-9]+,"name":"[^"]+","class":"E"\}' \
        '"tracks":\['"$track"'"laps":[0-9]+,"km":[0-9.]+\}' '"multiplayerTracks":\['"$track" \
        '"seasons":\[\['"$track"'"class":"E"\}' '^\{"main":\{.*"Money":300,.*"Ticket":3\}.*"career":\{"GeneralInfo"' \
        '"missingKeys":\[\]'; do
        grep -qE -- "$pattern" out || fail "nothing like $pattern in: $(cat out)"
    done
    echo 'grant Money 1' >early.play
    refuses "has not loaded yet" "$playtest" early.play
}

broken_table() {
    cp -rL "$playtest" "${playtest%/*}"/{assets,fonts} .
    echo '{"quickPlay": [{"id": 0}]}' >assets/tables/tracks.json
    echo 'until 10 scene MainMenu' >script.play
    refuses "assets/tables/tracks.json: quickPlay[0].id: must be above 0" ./playtest script.play
}

missing_texts() {
    cp -rL "$playtest" "${playtest%/*}"/{assets,fonts} .
    echo '{"name": "English", "code": "en", "texts": {}}' >assets/languages/en.json
    printf 'until 10 scene MainMenu\nprint ui\n' | ./playtest - >out
    grep -q '"missingKeys":\["' out || fail "no key is reported as missing: $(cat out)"
}

recorded_sound() {
    printf 'wait 0.1\nrecord mix.wav 0.25\n' | "$playtest" - 2>err
    [[ ! -s err ]] || fail "unexpected output: $(cat err)"
    [[ $(head -c 4 mix.wav) == RIFF && $(wc -c <mix.wav) == $((44 + 44100)) ]] || fail "not a quarter second of stereo"
    echo 'record absent/mix.wav 0.1' >unwritable.play
    refuses "absent/mix.wav: cannot be written" "$playtest" unwritable.play
}

window_closes_on_signal() {
    SDL_VIDEODRIVER=offscreen "$polvera" --data-dir data &
    local game=$!
    # Until SDL has put its handler in place (bit 14 of the caught signals), the signal would simply kill.
    until [[ -d data ]] && ((0x$(awk '/^SigCgt/ { print $2 }' "/proc/$game/status") >> 14 & 1)); do
        kill -0 "$game"
        sleep 0.05
    done
    kill -TERM "$game"
    wait "$game"
}

"$2"
