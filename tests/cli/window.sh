# window.sh, sourced by the windowed tests: a virtual display of their own, the game in a window on it and
# a player's hands on it. Taps go where the game's --buttons map says each button is, so a moved layout
# moves the taps; keys go to the window; closing is the window's close button (WM_DELETE_WINDOW).
# The sourcing script sets game, closer and data, and calls start_display before anything else.

fail() {
  printf '%s\n' "$1"
  [ -f "$data/map" ] && { echo "--- buttons on the screen:"; cat "$data/map"; }
  [ -f "$data/game.out" ] && { echo "--- the game's last lines:"; tail -n 30 "$data/game.out"; }
  exit 1
}

for tool in Xvfb xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/bootstrap.sh installs it)"; exit 1; }
done

xvfb="" pid="" window=""
stop_all() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
}
trap stop_all EXIT

start_display() {
  rm -rf "$data" && mkdir -p "$data"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$data/display" 2>"$data/xvfb.log" &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$data/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$data/display" ] || { cat "$data/xvfb.log"; fail "the virtual display did not start"; }
  export DISPLAY=":$(head -n 1 "$data/display")"
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  # Under the sanitizers: the system's D-Bus library, which a window opens, is not ours to free.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/window.supp"
}

# start_game ARGS...: the game in its window, on a data folder of its own, keeping the button map; the whole
# log is kept for a failure to show.
start_game() {
  "$game" "$@" --log-level info --data-dir "$data/data" --buttons "$data/map" --report "$data/report.json" \
    >"$data/game.out" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Stuntline$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window titled Stuntline"
}

# map: the button map once it has held still for half a second, so buttons that slide in are tapped where
# they stop.
settled_map() {
  local last="" same=0 now
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window was closed"
    now=$(cat "$data/map" 2>/dev/null)
    if [ -n "$now" ] && [ "$now" = "$last" ]; then
      same=$((same + 1))
      if [ "$same" -ge 5 ]; then
        map=$now
        return
      fi
    else
      same=0 last=$now
    fi
    sleep 0.1
  done
  fail "the button map never held still"
}

showing() { grep -q "^$1 " <<<"$map"; }

# tap NAME: a click at the middle of NAME on the settled map; the screen must answer (the map changes).
tap() {
  local x y w h before
  read -r _ x y w h _ < <(grep -m 1 "^$1 " <<<"$map")
  [ -n "$h" ] || fail "no $1 on the screen to tap"
  before=$map
  xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
  for _ in $(seq 200); do
    [ "$(cat "$data/map")" != "$before" ] && return
    sleep 0.1
  done
  fail "tapping $1 at $((x + w / 2)),$((y + h / 2)) changed nothing on the screen"
}

# What a player closes on the way: ads, the first-run welcome, the rate prompt, the daily reward.
answer_prompt() {
  local prompt
  for prompt in Close WelcomeOk RateMeLater RateLater DailyClaim DailyOk; do
    if showing "$prompt"; then
      tap "$prompt"
      return 0
    fi
  done
  return 1
}

# reach NAME: answers prompts until NAME is on the screen (at most two minutes).
reach() {
  local started=$SECONDS
  while [ $((SECONDS - started)) -lt 120 ]; do
    settled_map
    showing "$1" && return
    answer_prompt || sleep 0.2
  done
  fail "never reached $1"
}

# press NAME: reaches NAME and taps it. An ad that opens on its own just before the tap takes the tap; once
# the prompts are answered and NAME shows again where it was, the player taps it again.
press() {
  local line
  for _ in 1 2 3; do
    reach "$1"
    line=$(grep -m 1 "^$1 " <<<"$map")
    tap "$1"
    settled_map
    while answer_prompt; do settled_map; done
    grep -qxF "$line" <<<"$map" || return
  done
  fail "$1 took no tap in three tries"
}

# ride RESULT: taps through a tap-to-start gate (the ride shows its Pause button once under way), then holds
# the throttle (Up, pressed once the ride runs: a key already down when the level opens is no press) until
# the result's RESULT button shows, closing the ads on the way.
ride() {
  local started=$SECONDS throttle=""
  while [ $((SECONDS - started)) -lt 180 ]; do
    map=$(cat "$data/map")
    if showing "$1"; then
      xdotool keyup Up
      return
    fi
    if showing Close; then
      settled_map
      showing Close && tap Close
    elif showing Pause; then
      [ -z "$throttle" ] && xdotool windowfocus "$window" keydown Up && throttle=down
    elif ! grep -q '^scene MainMenu$' <<<"$map"; then
      xdotool mousemove --window "$window" 640 360 click 1
    fi
    sleep 0.2
  done
  fail "the ride never showed $1"
}

# close_window: the window's close button; the game must end at once with exit code 0.
close_window() {
  "$closer" "$window" || fail "cannot ask the window to close"
  local code
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end within 30 s of closing its window"
  wait "$pid"
  code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after closing the window"
}

# pref KEY: the value the preferences database holds on disk.
pref() { sqlite3 "$data/data/prefs.db" "select value from prefs where key = '$1'"; }

# The first screens as a new player takes them: consent ticked and accepted, then each flow's menus to its
# first level.
accept_consent() {
  press TickBox
  press AcceptButton
}
menus_to_first_level() {
  local button
  if [ "$1" = panel ]; then
    for button in StartButton BikePlay Mode1 M1Level_1; do press "$button"; done
  else
    for button in Play Select Airport AirportLevel_1 TouchMode; do press "$button"; done
  fi
}
