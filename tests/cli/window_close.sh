#!/usr/bin/env bash
# window_close.sh WHERE STUNTLINE CLOSE_WINDOW DATA: the panel flow in a window on a virtual display, played
# with clicks to WHERE (consent, menu or ride), then the window's close button. The game must end at once
# with exit code 0, its report written and the preferences on disk holding what was set before the close.
set -u
where=$1 game=$2 closer=$3 data=$4
source "$(dirname "$0")/window.sh"
start_display
start_game --flow panel --seed 3
case "$where" in
  consent) press TickBox ;;
  menu) accept_consent && reach StartButton ;;
  ride) accept_consent && menus_to_first_level panel && reach Pause ;;
  *) fail "WHERE is consent, menu or ride, not $where" ;;
esac
close_window
grep -q '"prefs"' "$data/report.json" 2>/dev/null || fail "no report after closing the window"
# The consent screen sets the game's id; accepting it sets the answer.
[ "$(pref GameId)" = stuntline ] || fail "the preferences on disk lost the game id"
[ "$where" = consent ] || [ "$(pref ConsentAd)" = 1 ] || fail "the preferences on disk lost the consent answer"
echo "window_close $where: exit 0, $(sqlite3 "$data/data/prefs.db" 'select count(*) from prefs') preferences on disk"
