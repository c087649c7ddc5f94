#!/usr/bin/env bash
# Records the replay fixture of tests/replay/ anew: the whole game on Normal from New game to the
# ending, as tests/play/whole_game_test.cpp plays it (a table of timed inputs through SDL's event
# queue, on the dummy drivers), recorded by the game's own recorder. Run it whenever the maps,
# the rules or that script change; the tests that play the fixture refuse a replay of other maps
# or another version and say to come here.
#
#   tools/record_whole_game.sh     builds the tests in build/ and writes
#                                  tests/replay/whole_game_normal.qreplay (the input) and
#                                  tests/replay/whole_game_normal.state (the state it ends in)
#
# It then plays the new replay with the real program, headless, and checks that it ends in the
# state the recording saw.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
fixture=$root/tests/replay
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quendrath/ccache}
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -DQUENDRATH_TESTS=ON "${launcher[@]}" >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}" --target quendrath_tests quendrath >/dev/null

rm -f "$fixture/whole_game_normal.qreplay" "$fixture/whole_game_normal.state"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUENDRATH_RECORD_WHOLE_GAME=$fixture \
  build/tests/quendrath_tests --gtest_filter=WholeGame.NormalIsWonWithThePotionOfTheWood >"$root/build/record_whole_game.log" 2>&1 ||
  { tail -n 30 "$root/build/record_whole_game.log" >&2; echo "the scripted whole game failed: nothing recorded" >&2; exit 1; }
[ -s "$fixture/whole_game_normal.state" ] ||
  { echo "the scripted game did not play to its end: no final state (build/record_whole_game.log)" >&2; exit 1; }
played=$(build/quendrath --replay "$fixture/whole_game_normal.qreplay" --headless --check)
[ "$played" = "$(cat "$fixture/whole_game_normal.state")" ] ||
  { printf 'played back, the new replay ends elsewhere:\n%s\n' "$played" >&2; exit 1; }
grep -qx 'mode ending' "$fixture/whole_game_normal.state" ||
  { echo "the recorded game does not end at the ending:" >&2; cat "$fixture/whole_game_normal.state" >&2; exit 1; }
echo "tests/replay/whole_game_normal.qreplay: $(wc -c <"$fixture/whole_game_normal.qreplay") bytes," \
  "$(grep '^frames ' "$fixture/whole_game_normal.state" | cut -d ' ' -f 2) frames; it ends:"
cat "$fixture/whole_game_normal.state"
