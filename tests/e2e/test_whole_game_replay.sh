# The replay fixture of a whole game on Normal (tests/replay/, recorded by
# tools/record_whole_game.sh) played by the real program: headless on the dummy drivers, then in
# its window under Xvfb as fast as it goes. Both end at the ending, in the very state the
# recording ended in, to the digest.
source "$(dirname "$0")/lib.sh"

fixture=$E2E_SOURCE/tests/replay
expected=$(cat "$fixture/whole_game_normal.state")
root=$(make_data_tree)
headless=$(cd "$root" && "$E2E_BINARY" --replay "$fixture/whole_game_normal.qreplay" --headless --check) ||
  fail "the headless check failed"
[ "$headless" = "$expected" ] || fail "headless, the whole game ended elsewhere: $headless"
grep -qx 'mode ending' <<<"$headless" && grep -q '^quest blows 10 drunk 1 played .* door open$' <<<"$headless" ||
  fail "the whole game did not end at the ending: $headless"
note "headless: at the ending, $(grep digest <<<"$headless")"

start_xvfb
windowed=$(cd "$root" && SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$E2E_BINARY" --replay "$fixture/whole_game_normal.qreplay" --replay-speed max --check) ||
  fail "the check in the window failed"
[ "$windowed" = "$expected" ] || fail "in the window the whole game ended elsewhere: $windowed"
note "in the window under Xvfb: the same state"
