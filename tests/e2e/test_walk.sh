# New game, a click on a free cell: the hero walks there and stands in the cell's centre. Then
# a click on the portal of map 01, Space, and the screen shows map 02. Every press here is a tap
# (xdotool sends the press and the release at once, so both reach one frame's events), as a
# touchpad, an on-screen keyboard or a remote desktop gives them; the other runs hold theirs.
source "$(dirname "$0")/lib.sh"

# hero_at X Y FILE: whether the hero's idle picture stands with its top-left corner at (X, Y),
# judged by its opaque pixels: most of them must show on the screenshot as they are drawn.
# tap_at X Y: the pointer to (X, Y), then the left button pressed and let go at once.
tap_at() { move_to "$1" "$2"; let_game_run; xdotool click 1; }

hero_at() {
  /usr/bin/python3 - "$E2E_SOURCE/data/img/player_anim/down/player_down_1.png" "$3" "$1" "$2" <<'EOF'
import sys
from PIL import Image
hero = Image.open(sys.argv[1]).convert("RGBA")
screen = Image.open(sys.argv[2]).convert("RGB")
left, top = int(sys.argv[3]), int(sys.argv[4])
opaque = matching = 0
for y in range(hero.height):
    for x in range(hero.width):
        r, g, b, a = hero.getpixel((x, y))
        if a < 255:
            continue
        opaque += 1
        sr, sg, sb = screen.getpixel((left + x, top + y))
        if abs(sr - r) <= 8 and abs(sg - g) <= 8 and abs(sb - b) <= 8:
            matching += 1
sys.exit(0 if opaque and matching >= 0.9 * opaque else 1)
EOF
}

# The hero is 32 x 48; standing in the centre of cell (c, r) of 32-pixel cells, its picture's
# corner is at (c * 32, r * 32 - 8).
start_game
tap_at 400 300  # New game
close_intro_card
wait_for started hero_at 284 276
note "the game shows the hero at its start"

tap_at $((13 * 32 + 16)) $((9 * 32 + 16))
wait_for arrived hero_at $((13 * 32)) $((9 * 32 - 8))
hero_at 284 276 "$E2E_SHOTS/arrived.png" && fail "the hero still shows at its start"
note "the hero walked to cell (13, 9)"

# The portal of map 01 at cell (21, 9) leads to map 02.
tap_at $((21 * 32 + 16)) $((9 * 32 + 16))
wait_for on_portal hero_at $((21 * 32)) $((9 * 32 - 8))
before=$(shot before_warp)
press_key space
# Map 01 has floor in row 1 from column 2 to 5; map 02 has wall there.
changed() { region_differs "$before" "$1" 64 32 128 32; }
wait_for after_warp changed
# The new map comes up out of black in a third of a second: the hero shows again where it stood.
wait_for veil_lifted hero_at $((21 * 32)) $((9 * 32 - 8))
note "Space tapped on the portal showed map 02, the hero in the same place"

close_window
wait_for_exit
[ "$E2E_STATUS" = 0 ] || fail "exit status $E2E_STATUS"
