#!/usr/bin/env bash
# whole_game.sh STUNTLINE DATA FLOW: the autopilot plays FLOW from build index 0 as a new player would:
# consent, the splash, the main menu, one level to a finished ride. The report must show the scenes in order,
# the ride's coins in the balance, the level's progress kept, an interstitial and a banner from the sandbox
# networks, the analytics events written; a second run with the same seed must give the same report.
set -u
. "$(dirname "$0")/runs.sh"
game=$1 data=$2 flow=$3
rm -rf "$data" && mkdir -p "$data"
case $flow in
  panel) ride=scene1 balance=TotalCoins progress='"unlockstatus": [1-9]' ;;
  framework) ride='[A-Za-z]+Level_[0-9]+' balance=TotalCurrency progress='"Level_[1-9][0-9]*": [1-9]' ;;
  *) echo "unknown flow $flow"; exit 2 ;;
esac
play first --flow "$flow" --autoplay --seed 3
play second --flow "$flow" --autoplay --seed 3
report=$(tr -d '\n' <"$data/first.json")
fail() { echo "$flow: $1"; cat "$data/first.json"; exit 1; }
has() { grep -Eq -- "$1" <<<"$report"; }
scene() { printf '"index": %s, *"name": "%s"' "$1" "$2"; }
has "$(scene 0 Consent).*$(scene 1 Startup).*$(scene 4 MainMenu).*\"index\": [5-9][0-9]*, *\"name\": \"$ride\"" ||
  fail "the scenes are not consent, splash, main menu, a level in that order"
has '"rides": \[ *\{[^}]*"outcome": "complete"' || fail "the first ride did not finish"
earned=$(grep -Eo '"earned_currency": [0-9]+' <<<"$report" | head -1 | grep -Eo '[0-9]+$')
coins=$(grep -Eo "\"$balance\": [0-9]+" <<<"$report" | grep -Eo '[0-9]+$')
[ "${earned:-0}" -gt 0 ] && [ "${coins:-0}" -ge "$earned" ] || fail "the ride paid $earned coins, the balance is ${coins:-none}"
has "$progress" || fail "the finished level raised no progress"
for format in interstitial banner; do
  has "\"format\": \"$format\", *\"id\": \"[^\"]+\", *\"network\": \"[a-z]+\"" || fail "no $format shown"
done
events="$data/first/analytics.jsonl"
grep -q '"name":"Consent Check"' "$events" || fail "analytics.jsonl lacks the consent event"
[ "$(grep -c . "$events")" -eq "$(grep -c '"flurry": ' "$data/first.json")" ] ||
  fail "analytics.jsonl holds other events than the report's $(grep -c '"flurry": ' "$data/first.json")"
same_report "$data/first.json" "$data/second.json" || { echo "$flow: the second run's report differs"; exit 1; }
echo "$flow: $(grep -c . "$events") analytics events, $earned coins; the second run gave the same report"
