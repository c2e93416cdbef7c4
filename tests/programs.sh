#!/usr/bin/env bash
# Tests of the programs as a shell sees them, from a working folder that holds nothing of theirs.
#   tests/programs.sh BUILD_FOLDER CASE
set -euo pipefail
polvera=$1/polvera
playtest=$1/playtest
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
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

# serve PROGRAM ARGUMENT...: starts a service in the background and sets `port` to the one it listens on.
serve() {
    "$@" >served 2>&1 &
    server=$!
    for _ in $(seq 100); do
        port=$(grep -oE 'listening on [^ ]*:?[0-9]+$' served | grep -oE '[0-9]+$' || true)
        [[ -n $port ]] && return
        sleep 0.05
    done
    fail "$*: never listened: $(cat served)"
}

# The opening of a fresh install that goes straight to the home screen.
fresh_start='set TutorialFinished 1
until 20 scene MainMenu
until 3 visible "Daily Reward Panel"
back
wait 1'

# The daily-reward calendar, open while a day is due at the first visit of the home screen, closed.
reward_closed='wait 1
tap-if-shown "Daily Reward Panel/Back Button"
wait 0.5'

# A short race on the first quick-play track, left for the home screen.
short_race='race 1 0 Control
until 20 scene "Sponsored Track"
until 30 event RaceStarted
drive 5
tap "Pause Button"
until 1 visible "Pause Panel"
tap-text Home
until 20 scene MainMenu
wait 1'

# The first quick-play track, driven to its end for a best score.
whole_race='race 1 0 Control
until 20 scene "Sponsored Track"
until 30 event RaceStarted
drive 58
until 0.1 event GameOver
until 20 visible "Reward Claim Panel/Full Panel/Claim Button"
tap "Reward Claim Panel/Full Panel/Claim Button"
until 5 visible "Buttons Panel/Row/Home Button"
tap "Buttons Panel/Row/Home Button"
until 20 scene MainMenu
wait 1'

two_players_one_server() {
    sed 's/"rechargeSeconds": [0-9]*/"rechargeSeconds": 2/' "${playtest%/*}/assets/services.json" >services.json
    serve "$build/polvera-server" --data-dir service --port 0 --settings services.json
    echo "{\"services\": {\"url\": \"http://127.0.0.1:$port\"}}" >online.json
    printf '%s\n%s\n' "$fresh_start" "$whole_race" >race.play
    "$playtest" --config online.json --data-dir alice --seed 1 race.play >/dev/null 2>alice.err &
    local alice=$!
    "$playtest" --config online.json --data-dir bob --seed 2 --fps 30 race.play >/dev/null 2>bob.err ||
        fail "bob's race: $(tail -n 1 bob.err)"
    wait "$alice" || fail "alice's race: $(tail -n 1 alice.err)"

    # Each sees both pilots on the board, under the names the service gave them.
    printf '%s\n' 'until 20 scene MainMenu' 'wait 1' "$reward_closed" 'tap "Leaderboard Button"' 'until 2 visible "Leaderboard Panel"' \
        'until 3 visible "Top/Entries/Entry 02"' 'print ui' >board.play
    for player in alice bob; do
        "$playtest" --config online.json --data-dir $player board.play >board.out 2>board.err ||
            fail "$player's board: $(tail -n 1 board.err)"
        [[ $(grep -oE '"text":"Pilot_[0-9A-F]+"' board.out | sort -u | wc -l) == 2 ]] ||
            fail "$player does not see both pilots: $(grep -oE '"text":"[^"]*"' board.out | tr '\n' ' ')"
    done

    # Three tickets spent come back, one every two seconds, up to the limit of five.
    printf '%s\n' 'until 20 scene MainMenu' 'wait 1' "$reward_closed" 'grant Ticket -3' 'wait 0.5' 'tap "Pilot Button"' \
        'until 2 visible "Pilot Panel"' 'until 2 text 2/5' 'until 15 text 5/5' >tickets.play
    "$playtest" --realtime --config online.json --data-dir alice tickets.play >/dev/null 2>tickets.err ||
        fail "alice's tickets: $(tail -n 1 tickets.err)"

    # With the service killed the game still plays; started again on its data, it has lost nothing.
    kill -KILL "$server"
    wait "$server" || true
    printf '%s\n%s\n%s\n' 'until 20 scene MainMenu' 'wait 1' "$reward_closed" "$short_race" >offline.play
    "$playtest" --config online.json --data-dir bob offline.play >/dev/null 2>offline.err ||
        fail "bob without the service: $(tail -n 1 offline.err)"
    serve "$build/polvera-server" --data-dir service --port "$port" --settings services.json
    "$playtest" --config online.json --data-dir bob board.play >board.out 2>board.err ||
        fail "bob's board after the restart: $(tail -n 1 board.err)"
    [[ $(grep -oE '"text":"Pilot_[0-9A-F]+"' board.out | sort -u | wc -l) == 2 ]] ||
        fail "the restarted service lost a pilot: $(grep -oE '"text":"[^"]*"' board.out | tr '\n' ' ')"
    kill "$server"
}

# online_service: starts polvera-server with its real-time service on a free port and writes online.json for it.
online_service() {
    for _ in 1 2 3 4 5; do
        local realtime=$((20000 + RANDOM % 40000))
        "$build/polvera-server" --data-dir service --port 0 --realtime-port $realtime >served 2>&1 &
        server=$!
        for _ in $(seq 100); do
            grep -q '^realtime listening' served && break
            kill -0 $server 2>/dev/null || break
            sleep 0.05
        done
        if grep -q '^realtime listening' served; then
            local http
            http=$(grep -oE 'http://[0-9.]+:[0-9]+' served)
            echo "{\"services\": {\"url\": \"$http\"}, \"realtime\": {\"endpoint\": \"127.0.0.1:$realtime\"}}" >online.json
            return
        fi
        kill $server 2>/dev/null || true
    done
    fail "the real-time service never listened: $(cat served)"
}

# field JSON_LINE PATH: a member of a line that `print online` wrote, such as "local.outcome".
field() {
    jq -r ".$2" <<<"$1"
}

# Two players meet online by taps: a CLASSIC race, then a rematch from the result screen into a RACE. Both start
# together, see each other's car as the other has painted it, agree on each winner, and end with the tickets, wins,
# losses and weekly rating that the two races give them.
two_players_race_online() {
    online_service
    local search='tap "Play Button"
until 2 visible "Play Panel/Buttons Panel/Multiplayer Button"
wait 0.5
tap "Multiplayer Button"
until 10 visible "Multiplayer Panel/Select Race Mode/Race Types/RACE_TYPE Button"
tap "Multiplayer Panel/Select Race Mode/Race Types/RACE_TYPE Button"
until 2 visible "Multiplayer Panel/Search Button"
tap "Multiplayer Panel/Search Button"
until 30 text "Starting in"
shot found.png
until 60 event RaceStarted
print online
drive 240
until 120 visible "Buttons Panel/Row/Rematch Button"
print online
wait 10
tap-if-shown "Reward Claim Panel/Full Panel/Claim Button"
wait 1'
    for player in alice bob; do
        {
            echo "$fresh_start"
            [[ $player == bob ]] && echo 'fit 0 Color 21'
            echo "${search//RACE_TYPE/CLASSIC}"
            # Two who search at the same moment both end in rooms of their own, so bob gives alice time to open one.
            [[ $player == bob ]] && echo 'wait 8'
            echo 'tap "Buttons Panel/Row/Rematch Button"'
            echo "${search//RACE_TYPE/RACE}" | sed '/^tap "Play Button"$/,/^tap "Multiplayer Button"$/d'
            # The weekly board, read again, brings the rating of the last race.
            printf '%s\n' 'tap "Buttons Panel/Row/Home Button"' 'until 30 scene MainMenu' 'wait 1' "$reward_closed" \
                'tap "Leaderboard Button"' 'until 2 visible "Leaderboard Panel"' 'tap "Online Tab"' \
                'until 3 visible "Online Board/Standing"' 'wait 2' 'back' 'wait 1' 'print online'
        } >$player.play
    done
    "$playtest" --realtime --config online.json --data-dir alice --seed 1 alice.play >alice.out 2>alice.err &
    local alice=$!
    sleep 1
    "$playtest" --realtime --config online.json --data-dir bob --seed 2 bob.play >bob.out 2>bob.err ||
        fail "bob: $(grep '^playtest:' bob.err)"
    wait "$alice" || fail "alice: $(grep '^playtest:' alice.err)"
    kill "$server"

    local -a a b
    mapfile -t a <alice.out
    mapfile -t b <bob.out
    ((${#a[@]} == 5 && ${#b[@]} == 5)) || fail "unexpected reports: $(cat alice.out bob.out)"
    local race start
    for race in 0 2; do
        start=$(jq -n "(${a[race]} | .raceStartedAt) - (${b[race]} | .raceStartedAt) | fabs")
        jq -e -n "$start < 0.1" >/dev/null || fail "race $race: the two started $start s apart"
        [[ $(field "${a[race]}" rival.name) == $(field "${b[race]}" local.name) ]] || fail "alice sees another rival"
        [[ $(field "${a[race]}" rivalCar.paint) == $(field "${b[race]}" playerCar.paint) ]] ||
            fail "alice sees bob's car painted otherwise: ${a[race]} ${b[race]}"
        [[ $(field "${b[race]}" rivalCar.paint) == $(field "${a[race]}" playerCar.paint) ]] ||
            fail "bob sees alice's car painted otherwise"
    done
    [[ $(field "${a[0]}" playerCar.paint) != $(field "${b[0]}" playerCar.paint) ]] || fail "bob's paint was not fitted"

    local wins=0 rating=0 outcome other
    for race in 1 3; do
        outcome=$(field "${a[race]}" local.outcome)
        other=$(field "${b[race]}" local.outcome)
        case $outcome/$other in
            WINNER/LOSER) wins=$((wins + 1)) ;;
            LOSER/WINNER | TIE/TIE) ;;
            *) fail "race $race: alice $outcome, bob $other" ;;
        esac
        [[ $(field "${a[race]}" rival.outcome) == "$other" ]] || fail "race $race: alice thinks bob's outcome otherwise"
    done
    # Each race costs a ticket; a win gives 5 to the weekly rating and anything else takes 2, never below 0.
    local expected
    for player in alice bob; do
        local -n lines=${player:0:1}
        [[ $(field "${lines[4]}" tickets) == 3 ]] || fail "$player: $(field "${lines[4]}" tickets) tickets left, not 3"
        local won=0 lost=0 score=0
        for race in 1 3; do
            if [[ $(field "${lines[race]}" local.outcome) == WINNER ]]; then
                won=$((won + 1)) score=$((score + 5))
            else
                lost=$((lost + 1)) score=$((score > 2 ? score - 2 : 0))
            fi
        done
        expected="$won $lost $score"
        [[ $(field "${lines[4]}" 'pilot | "\(.win) \(.lose) \(.weeklyRating)"') == "$expected" ]] ||
            fail "$player: wins, losses and rating $(field "${lines[4]}" pilot), expected $expected"
    done
}

# Online races that go wrong, each pair of players on a service of its own, all at once: one player quits from the
# pause menu, one is killed in the race, one is killed on the grid before the start, one service is killed under
# both, and one pair plays through a network of 150 ms round trip that loses 5 % of its packets each way.
online_race_endings() {
    local search='tap "Play Button"
until 2 visible "Play Panel/Buttons Panel/Multiplayer Button"
wait 0.5
tap "Multiplayer Button"
until 10 visible "Multiplayer Panel/Select Race Mode/Race Types/CLASSIC Button"
tap "Multiplayer Panel/Select Race Mode/Race Types/CLASSIC Button"
until 2 visible "Multiplayer Panel/Search Button"
tap "Multiplayer Panel/Search Button"
until 60 event RaceStarted
print online'
    local leaving='drive 5
tap "Race Buttons/Pause Button"
until 2 visible "Pause Panel"
tap "Pause Panel/Window/Home Button"
until 30 scene MainMenu
wait 2
print online'
    local staying='drive 40
until 20 visible "Buttons Panel/Row/Rematch Button"
print online'
    # Under a loaded machine the slow network's result may take a while to be settled.
    local finishing='drive 150
until 120 visible "Buttons Panel/Row/Rematch Button"
print online'
    local stranded='drive 10
until 20 text "The connection failed"
tap-text OK
until 30 scene MainMenu
wait 1
print online'
    local pair pairs=()
    for pair in quit killed early lost slow; do
        mkdir $pair
        (
            trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
            cd $pair
            online_service
            if [[ $pair == slow ]]; then
                "$build/netrelay" --listen 0 --to "$(jq -r .realtime.endpoint online.json)" --rtt 150 --loss 5 >relayed &
                local relay=$!
                until grep -qs listening relayed; do sleep 0.05; done
                jq --arg to "$(grep -oE '[0-9.]+:[0-9]+$' relayed)" '.realtime.endpoint = $to' online.json >relayed.json
                mv relayed.json online.json
            fi
            printf '%s\n%s\n%s\n' "$fresh_start" "$search" "$([[ $pair == lost ]] && echo "$stranded" || echo "$staying")" \
                >alice.play
            case $pair in
                quit) printf '%s\n%s\n%s\n' "$fresh_start" "$search" "$leaving" >bob.play ;;
                killed) printf '%s\n%s\n%s\n' "$fresh_start" "$search" 'drive 60' >bob.play ;;
                lost) cp alice.play bob.play ;;
                early)
                    printf '%s\n' "$fresh_start" "$(sed '/RaceStarted/,$d' <<<"$search")" 'until 60 event CarLoaded' \
                        'print online' 'wait 60' >bob.play
                    printf '%s\n' "$fresh_start" "$(sed '/RaceStarted/,$d' <<<"$search")" \
                        'until 60 text "we have given your ticket back"' 'tap-text OK' 'until 30 scene MainMenu' \
                        'wait 2' 'print online' >alice.play
                    ;;
                slow) printf '%s\n%s\n%s\n' "$fresh_start" "$search" "$finishing" | tee alice.play >bob.play ;;
            esac
            "$playtest" --realtime --config online.json --data-dir alice --seed 1 alice.play >alice.out 2>alice.err &
            local alice=$!
            sleep 1
            "$playtest" --realtime --config online.json --data-dir bob --seed 2 bob.play >bob.out 2>bob.err &
            local bob=$!
            if [[ $pair == early ]]; then
                # As soon as bob's car stands on the grid, bob's game is gone.
                until [[ -s bob.out ]]; do
                    kill -0 $bob || fail "early: bob stopped before his car was placed"
                    sleep 0.1
                done
                kill -KILL $bob
            elif [[ $pair == killed || $pair == lost ]]; then
                # Once both have started, and a few seconds into the race, the player or the service goes.
                until [[ -s alice.out && -s bob.out ]]; do
                    kill -0 $alice && kill -0 $bob || fail "$pair: a player stopped before the start"
                    sleep 0.2
                done
                sleep 4
                if [[ $pair == killed ]]; then kill -KILL $bob; else kill -KILL $server; fi
            fi
            wait $alice || fail "$pair, alice: $(grep '^playtest:' alice.err)"
            if [[ $pair == killed || $pair == early ]]; then
                wait $bob || true
                # The race that the killed game left unfinished counts as lost at its next start.
                printf '%s\n' 'until 20 scene MainMenu' 'wait 2' 'print online' >again.play
                "$playtest" --realtime --config online.json --data-dir bob again.play >bob.out 2>bob.err ||
                    fail "killed, bob again: $(grep '^playtest:' bob.err)"
            else
                wait $bob || fail "$pair, bob: $(grep '^playtest:' bob.err)"
            fi
            [[ $pair == lost ]] || kill $server
            [[ $pair != slow ]] || kill -INT $relay
        ) &
        pairs+=($!)
    done
    for pair in "${pairs[@]}"; do wait "$pair" || exit 1; done

    local result
    for pair in quit killed; do
        result=$(tail -n 1 $pair/alice.out)
        [[ $(field "$result" local.outcome)/$(field "$result" rival.quit) == WINNER/true ]] ||
            fail "$pair: alice should win as her rival left: $result"
        [[ $(field "$result" pilot.win) == 1 ]] || fail "$pair: alice's win is not counted: $result"
        [[ $(field "$(tail -n 1 $pair/bob.out)" 'pilot | "\(.win) \(.lose)"') == "0 1" ]] ||
            fail "$pair: bob's loss is not counted: $(tail -n 1 $pair/bob.out)"
    done
    # The ticket that the rival's car cost comes back when the rival leaves before the start, and nobody has a result.
    result=$(tail -n 1 early/alice.out)
    [[ "$(field "$result" tickets) $(field "$result" 'pilot | "\(.win) \(.lose)"')" == "5 0 0" ]] ||
        fail "early: alice should have her ticket back and no result: $result"
    local outcomes
    outcomes=$(field "$(tail -n 1 slow/alice.out)" local.outcome)/$(field "$(tail -n 1 slow/bob.out)" local.outcome)
    [[ $outcomes =~ ^(WINNER/LOSER|LOSER/WINNER|TIE/TIE)$ ]] || fail "slow: the race ended $outcomes"
    for player in alice bob; do
        result=$(tail -n 1 lost/$player.out)
        [[ $(field "$result" 'pilot | "\(.win) \(.lose)"') == "0 0" ]] ||
            fail "lost: $player has a result for a race that nobody finished: $result"
    done
}

# A service that cannot be reached, holds every request for a minute or answers rubbish: the game reaches its home
# screen and plays a race at its own pace, all in well under the minute that any wait for an answer would cost.
unhelpful_servers() {
    printf '%s\n%s\n' "$fresh_start" "$short_race" >race.play
    for kind in down slow rubbish; do
        port=1
        [[ $kind == down ]] || serve "$build/stand-in-server" $kind
        echo "{\"services\": {\"url\": \"http://127.0.0.1:$port\"}}" >unhelpful.json
        local started=$SECONDS
        "$playtest" --realtime --config unhelpful.json race.play >/dev/null 2>$kind.err ||
            fail "against a $kind service: $(tail -n 1 $kind.err)"
        ((SECONDS - started < 50)) || fail "against a $kind service the game took $((SECONDS - started)) s"
        [[ $kind == down ]] || kill "$server"
    done
}

"$2"
