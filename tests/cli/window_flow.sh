#!/usr/bin/env bash
# window_flow.sh FLOW STUNTLINE CLOSE_WINDOW DATA: a player's run of FLOW in a window on a virtual display,
# with clicks and keys alone: consent, the splash, the menus to the first level, the level ridden on the
# throttle to its result, back to the main menu, then the window's close button. The report must show the
# screens in that order and the finished ride, and the preferences on disk the ride's coins.
set -u
flow=$1 game=$2 closer=$3 data=$4
source "$(dirname "$0")/window.sh"
start_display
start_game --flow "$flow" --seed 3
accept_consent
menus_to_first_level "$flow"
if [ "$flow" = panel ]; then
  level=scene1 result=Home home=StartButton coins=TotalCoins
else
  level=AirportLevel_1 result=MainMenu home=Play coins=TotalCurrency
fi
ride "$result"
press "$result"
reach "$home"
close_window

report=$(tr -d '\n' <"$data/report.json")
order="\"name\": \"Consent\".*\"name\": \"Startup\".*\"name\": \"MainMenu\".*\"name\": \"$level\".*\"name\": \"MainMenu\""
grep -Eq "\"scenes\": \[.*$order" <<<"$report" || fail "the screens were not consent, splash, menu, $level, menu"
grep -Eq "\"outcome\": \"complete\", *\"race_score\": [0-9.]+, *\"race_time\": [0-9.]+, *\"respawns\": [0-9]+, *\"scene\": \"$level\"" <<<"$report" ||
  fail "no finished ride in $level"
[ "$(pref "$coins")" -gt 0 ] 2>/dev/null || fail "the preferences on disk hold no $coins after the ride"
echo "window_flow $flow: $(grep -o '[0-9]* frames, [0-9.]* s of game time' "$data/game.out")"
