#!/usr/bin/env python3
"""Draws the hero, the dark elf, the three mouse cursors and the window icon.

Every figure is a pixel map: rows of palette letters, one letter a pixel.
Walk frames are edits of a base map: the legs and arms of a pose are pasted
over the base, and the upper body is shifted by a one-pixel bob.

    /usr/bin/python3 tools/gen_characters.py --out data [--sheet preview.png]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import db32  # noqa: E402
import pixmaps  # noqa: E402
from pixmaps import blank, paste, save  # noqa: E402
from PIL import Image  # noqa: E402

# One letter per palette colour; '.' is transparent.
KEY = {
    'k': db32.BLACK, 'n': db32.NIGHT, 'p': db32.PLUM, 'b': db32.BARK,
    'w': db32.WOOD, 'o': db32.ORANGE, 't': db32.TAN, 's': db32.SKIN,
    'y': db32.YELLOW, 'l': db32.LIME, 'g': db32.GREEN, 'e': db32.TEAL,
    'm': db32.MOSS, 'q': db32.OLIVE, 'd': db32.SLATE, 'i': db32.INDIGO,
    'u': db32.NAVY_BLUE, 'B': db32.BLUE, 'c': db32.SKY, 'C': db32.CYAN,
    'I': db32.ICE, 'W': db32.WHITE, 'E': db32.STEEL, 'G': db32.GREY,
    'D': db32.DIM, 'N': db32.STONE, 'V': db32.VIOLET, 'R': db32.RED,
    'r': db32.ROSE, 'P': db32.PINK, 'A': db32.SAGE, 'Y': db32.BRASS,
}

FRAME_W, FRAME_H = 32, 48


# ---------------------------------------------------------------- map helpers

def pixmap(rows):
    return pixmaps.pixmap(rows, KEY)


def recolour(src, swap):
    return [[swap.get(ch, ch) for ch in row] for row in src]


def mirrored(src):
    return [list(reversed(row)) for row in src]


def copy(src):
    return [list(row) for row in src]


def to_image(m):
    return pixmaps.to_image(m, KEY)


# ------------------------------------------------------------------ the hero
#
# The hero is drawn on a 20 x 31 canvas whose soles sit on its last row; the
# canvas is then placed in the 32 x 48 frame so that the feet stand near the
# bottom (the game centres the frame on the hero's point, the middle of a
# cell). Chestnut hair, a red travelling cloak, a blue tunic, a canvas pack.

HERO_CANVAS_W, HERO_CANVAS_H = 20, 31
HERO_LEG_ROW = 22          # canvas row where leg maps start (hidden under the hem)
TOP = 1                    # spare canvas row above the head for the upward bob

# Facing the viewer. The arms and legs are separate maps.
HERO_DOWN_BODY = pixmap([
    ".......bbbbbb.......",
    ".....bbwwwwwwbb.....",
    "....bwwttwwwwwwb....",
    "...bwttwwwwwwwwwb...",
    "...bwtwwwwwwwwwwb...",
    "...bwwwwwwwwwwwbb...",
    "...bwwwwwbwwwwwbb...",
    "...bwwsswwssswwbb...",
    "...bwssssssssssbb...",
    "...bwssnssssnsswb...",
    "...bwssnssssnstwb...",
    "...bbssssssssstbb...",
    "....bssssttssstb....",
    ".....bssssssstb.....",
    "....pRRbtsstbRRp....",
    "...prRRRYyyYRRRRp...",
    "..prRRRRBBBBRRRRRp..",
    "..pRRRiYBBBBYiRRRp..",
    "..pRRRiYBBBBYiRRRp..",
    "..pRRRiYBBBBYiRRRp..",
    "..pRRRibbyybbiRRRp..",
    "..pRRRiBBBBBBiRRRp..",
    "..pRRRiBBBBBBiRRRp..",
    "..pRRpiiBBBBiipRRp..",
    "..pRp..........pRp..",
    "...p............p...",
])
# The shoulder drape is drawn again over the arms so a raised arm tucks under it.
HERO_DOWN_DRAPE = [row if 14 <= j <= 16 else ['.'] * HERO_CANVAS_W
                   for j, row in enumerate(HERO_DOWN_BODY)]

# Seen from behind: hair and the cloak; the pack is a separate map drawn over
# the arms, which hang beside it.
HERO_UP_BODY = pixmap([
    ".......bbbbbb.......",
    ".....bbwwwwwwbb.....",
    "....bwwttwwwwwwb....",
    "...bwttwwwwwwwwwb...",
    "...bwtwwwwwwwwwwb...",
    "...bwwwwwwwwwwwbb...",
    "...bwwwwwwwwwwwbb...",
    "...bwwwwbwwwwwwbb...",
    "...bwwwbwwwwbwwbb...",
    "..sbwwwwwwwbwwwbbs..",
    "..tbwwbwwwwbwwwbbt..",
    "...bbwwbwwwwwbwbb...",
    "....bbwbwwbwwbbb....",
    ".....pbbbbbbbbp.....",
    "....pRRRRRRRRRRp....",
    "...prRRRRRRRRRRRp...",
    "..prRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..pRRRRRRRRRRRRRRp..",
    "..prRRRRRRRRRRRRRp..",
    "...pRRRpRRRRpRRRp...",
    "....ppp.pppp.ppp....",
])
HERO_UP_PACK = pixmap([
    "....wwwwwwwwwwww....",
    "...wttttttttttttw...",
    "...wtwwwwwwwwwwbw...",
    "....wwqqqqqqqqww....",
    ".....qYYYYYYYYq.....",
    ".....qYtYyyYYYq.....",
    ".....qqqYyyYqqq.....",
    ".....qYYYYYYYYq.....",
    ".....qYYYYYYYYq.....",
    ".....qqqqqqqqqq.....",
])
HERO_UP_PACK_Y = 15

# Arms for the front and back views, placed at canvas row 16; a swung arm's
# hand hangs one pixel lower (forward) or higher (back).
ARM_L = {
    'mid': pixmap(["iBi", "ici", "iBi", "iBi", "iBi", "iBi", "sti", "tti"]),
    'fwd': pixmap(["iBi", "ici", "iBi", "iBi", "iBi", "iBi", "iBi", "sti", "tti"]),
    'back': pixmap(["iBi", "ici", "iBi", "iBi", "iBi", "sti", "tti"]),
}
ARM_R = {
    'mid': pixmap(["iBi", "iBi", "iBi", "iBi", "iBi", "iBi", "ist", "itt"]),
    'fwd': pixmap(["iBi", "iBi", "iBi", "iBi", "iBi", "iBi", "iBi", "ist", "itt"]),
    'back': pixmap(["iBi", "iBi", "iBi", "iBi", "iBi", "ist", "itt"]),
}
ARM_Y = 16

# Legs for the front and back views, toes turned a little outward.
LEG_FRONT_L = pixmap([
    ".nuun", ".nuun", ".nuun", ".nuun", ".nuun",
    ".nwbn", ".nbbn", "nbbbn", "nnnnn",
])
LEG_FRONT_R = pixmap([
    "nuun.", "nuun.", "nuun.", "nuun.", "nuun.",
    "nwbn.", "nbbn.", "nbbbn", "nnnnn",
])
LEG_BACK_L = pixmap([
    ".nuun", ".nuun", ".nuun", ".nuun", ".nuun",
    ".nbbn", ".nbbn", ".nbbn", ".nnnn",
])
LEG_BACK_R = mirrored(LEG_BACK_L)
LEG_L_X, LEG_R_X = 5, 10

# Facing right. The near arm, the legs and the cloak's hem are separate maps.
HERO_RIGHT_BODY = pixmap([
    ".......bbbbbb.......",
    ".....bbwwwwwwbb.....",
    "....bwwttwwwwwwb....",
    "...bwttwwwwwwwwwb...",
    "...bwtwwwwwwwwwwwb..",
    "...bwwwwwwwwwwwwwb..",
    "...bwwwwwwwwwbwwwb..",
    "...bwwwwwwwwbsswsb..",
    "...bwwwwwwwbsssssb..",
    "...bwwwbwwwbsssnsb..",
    "...bbwwtswbssssnssb.",
    "....bwwstwbsssssssb.",
    "....bbwwbbssssssttb.",
    "..wwwwbbbbssssstbb..",
    ".wttttwpRRbtssbp....",
    ".wtwwtwpRRRRRRRp....",
    ".wttttwqpRiBBBip....",
    "..wwwwqYpRiBcBBip...",
    "..qYYYYYqpiBBBBip...",
    "..qYtYYYqpiBBBBip...",
    "..qYYyYYqpibbybip...",
    "..qYYYYYqpiBBBBip...",
    "..qYYYYYqpiBBBBip...",
    "..qYYYYYqRpiiiiip...",
])
# The side of the tunic is in shade, so the near arm stands out against it.
for _row in HERO_RIGHT_BODY[16:23]:
    for _x in range(10, 17):
        _row[_x] = {'B': 'u', 'c': 'B'}.get(_row[_x], _row[_x])
# Two hems for the trailing cloak, so it sways as the hero walks.
HEM_RIGHT = [
    pixmap([
        "..pqqqqqRRRp",
        "..prRRRRRRRp",
        "...ppRRRRpp.",
        ".....pppp...",
    ]),
    pixmap([
        ".ppqqqqqRRRp",
        ".prRRRRRRRRp",
        "..pRRRRRRpp.",
        "...pppppp...",
    ]),
]
HEM_Y = 24

ARM_SIDE = {
    'mid': pixmap([
        "..icB..", "..iBi..", "..iBi..", "..iBi..",
        "..iBi..", "..iBi..", "..sst..", "..tt...",
    ]),
    'fwd': pixmap([
        "..icB..", "..iBi..", "..iBi..", "...iBi.",
        "...iBi.", "....iBi", "....sst", "....tt.",
    ]),
    'back': pixmap([
        "..icB..", "..iBi..", "..iBi..", ".iBi...",
        ".iBi...", "iBi....", "sst....", "tt.....",
    ]),
}
ARM_SIDE_X, ARM_SIDE_Y = 9, 16

# Side legs, hip at columns 4 to 7 of each map; foot points right.
LEG_SIDE = {
    'S': pixmap([
        "....nuun....", "....nuun....", "....nuun....", "....nuun....",
        "....nuun....", "....nwbn....", "....nbbn....", "....nbbbbn..",
        "....nnnnnn..",
    ]),
    'F1': pixmap([
        "....nuun....", "....nuun....", "....nuun....", ".....nuun...",
        ".....nuun...", ".....nwbn...", ".....nbbn...", ".....nbbbbn.",
        ".....nnnnnn.",
    ]),
    'F2': pixmap([
        "....nuun....", "....nuun....", ".....nuun...", ".....nuun...",
        "......nuun..", "......nwbn..", "......nbbbbn", "......nnnnnn",
        "............",
    ]),
    'B1': pixmap([
        "....nuun....", "....nuun....", "....nuun....", "...nuun.....",
        "...nuun.....", "...nwbn.....", "...nbbn.....", "...nbbbbn...",
        "...nnnnnn...",
    ]),
    'B2': pixmap([
        "....nuun....", "....nuun....", "...nuun.....", "...nuun.....",
        "..nuun......", "..nwbn......", "..nbbbbn....", "..nnnnnn....",
        "............",
    ]),
    'L': pixmap([
        "....nuun....", "....nuuun...", ".....nuun...", "....nuun....",
        "...nwbn.....", "...nbbbbn...", "...nnnnnn...", "............",
        "............",
    ]),
    'FL': pixmap([
        "....nuun....", ".....nuun...", "......nuun..", "......nuun..",
        "......nwbn..", "......nbbbbn", "......nnnnnn", "............",
        "............",
    ]),
}
LEG_SIDE_X = 7
# The far leg is the near leg in shadow.
FAR_LEG = {'u': 'i', 'w': 'b', 'b': 'p'}

# The walk cycles. Front and back: which leg is lifted and how far, with the
# body rising a pixel while a foot is in the air and the arms swinging
# against the legs. Frame 1 (both feet down, arms at rest) is also the idle pose.
WALK_FRONT = [  # (left lift, right lift, bob, left arm, right arm)
    (0, 0, 0, 'mid', 'mid'),
    (1, 0, -1, 'back', 'fwd'),
    (2, 0, -1, 'back', 'fwd'),
    (1, 0, -1, 'back', 'fwd'),
    (0, 0, 0, 'mid', 'mid'),
    (0, 1, -1, 'fwd', 'back'),
    (0, 2, -1, 'fwd', 'back'),
    (0, 1, -1, 'fwd', 'back'),
]
# Side: contact, down, passing, up, reach for each leg in turn.
WALK_SIDE = [  # (near leg, far leg, bob, near arm, hem)
    ('F2', 'B2', 0, 'back', 0),
    ('F1', 'B1', 1, 'back', 0),
    ('S', 'L', 0, 'mid', 1),
    ('B1', 'FL', 0, 'fwd', 1),
    ('B2', 'F1', 0, 'fwd', 1),
    ('B2', 'F2', 0, 'fwd', 0),
    ('B1', 'F1', 1, 'fwd', 0),
    ('L', 'S', 0, 'mid', 1),
    ('FL', 'B1', 0, 'back', 1),
    ('F1', 'B2', 0, 'back', 1),
]


def hero_front_frame(body, drape, legs, step, arm_x=(4, 13), from_behind=False):
    lift_l, lift_r, bob, arm_l, arm_r = step
    if from_behind:
        # Seen from behind, an arm swinging forward moves away from the viewer.
        swap = {'fwd': 'back', 'back': 'fwd', 'mid': 'mid'}
        arm_l, arm_r = swap[arm_l], swap[arm_r]
    c = blank(HERO_CANVAS_W, TOP + HERO_CANVAS_H)
    paste(c, legs[0], LEG_L_X, TOP + HERO_LEG_ROW - lift_l)
    paste(c, legs[1], LEG_R_X, TOP + HERO_LEG_ROW - lift_r)
    paste(c, body, 0, TOP + bob)
    paste(c, ARM_L[arm_l], arm_x[0], TOP + ARM_Y + bob)
    paste(c, ARM_R[arm_r], arm_x[1], TOP + ARM_Y + bob)
    paste(c, drape, 0, TOP + bob)
    return c


def hero_side_frame(step):
    near, far, bob, arm, hem = step
    c = blank(HERO_CANVAS_W, TOP + HERO_CANVAS_H)
    paste(c, recolour(LEG_SIDE[far], FAR_LEG), LEG_SIDE_X - 1, TOP + HERO_LEG_ROW)
    paste(c, LEG_SIDE[near], LEG_SIDE_X, TOP + HERO_LEG_ROW)
    paste(c, HEM_RIGHT[hem], 0, TOP + HEM_Y + bob)
    paste(c, HERO_RIGHT_BODY, 0, TOP + bob)
    paste(c, ARM_SIDE[arm], ARM_SIDE_X, TOP + ARM_SIDE_Y + bob)
    return c


def in_frame(canvas, x, y):
    return paste(blank(FRAME_W, FRAME_H), canvas, x, y)


HERO_X, HERO_Y = 6, FRAME_H - 2 - HERO_CANVAS_H - TOP   # soles on frame row 45
HERO_SIDE_X = 4


def hero_frames():
    """{direction: [pixel map, ...]} for down, up, left and right."""
    down = [in_frame(hero_front_frame(HERO_DOWN_BODY, HERO_DOWN_DRAPE,
                                      (LEG_FRONT_L, LEG_FRONT_R), s), HERO_X, HERO_Y)
            for s in WALK_FRONT]
    pack = paste(blank(HERO_CANVAS_W, HERO_CANVAS_H), HERO_UP_PACK, 0, HERO_UP_PACK_Y)
    up = [in_frame(hero_front_frame(HERO_UP_BODY, pack, (LEG_BACK_L, LEG_BACK_R), s,
                                    arm_x=(3, 14), from_behind=True), HERO_X, HERO_Y)
          for s in WALK_FRONT]
    right = [in_frame(hero_side_frame(s), HERO_SIDE_X, HERO_Y) for s in WALK_SIDE]
    # Facing left is facing right seen in a mirror; the pack swaps shoulders.
    left = [mirrored(f) for f in right]
    return {'down': down, 'up': up, 'left': left, 'right': right}


# -------------------------------------------------------------- the dark elf
#
# Taller than the hero, hooded in indigo with violet trim, white hair, grey-
# violet skin, red eyes under slanted brows, a curved blade in the right
# hand. The body is symmetric, so its map is written as left halves and
# mirrored; the blade, the light and the walk are edits on top of it.

def symmetric(halves):
    return pixmap([h + h[::-1] for h in halves])


ELF_CANVAS_W, ELF_CANVAS_H = 24, 35
ELF_LEG_ROW = 24

ELF_BODY = symmetric([
    "..........nn",
    "........nnii",
    ".......niVVi",
    "......niVVii",
    "......niViii",
    ".....niViiii",
    ".....niinnnn",
    ".nn..ninWWWW",
    ".nGnnniWWGGG",
    "..nGGnnWGGGG",
    "...nGGnWGnGG",
    "....nnnWGrnG",
    ".....niWGGGG",
    ".....niIWGGp",
    ".....niIWGGG",
    "....niVWIWnD",
    "...niiVIWInn",
    "..niiiVIWIpV",
    "..niiiVnIWpp",
    "..niiiVnnIpp",
    "..niiiVnnppV",
    "..niiiVnnppp",
    "..niiiVnnppp",
    "..niiiVn.npp",
    "..niiiV..nnn",
])
# Light from the top left: the far side of the hood and cloak falls in shadow.
for _y, _x, _ch in [(2, 14, 'i'), (3, 15, 'i'), (3, 14, 'i'), (4, 16, 'i'),
                    (5, 17, 'i'), (2, 9, 'V'), (1, 10, 'V')]:
    ELF_BODY[_y][_x] = _ch
ELF_BODY[20][11] = 'y'     # belt buckle
ELF_BODY[20][12] = 'Y'
for _y in range(16, 24):   # the right side of the cloak in shade
    ELF_BODY[_y][19] = 'n' if ELF_BODY[_y][19] == 'i' else ELF_BODY[_y][19]

# The cloak below the waist, ragged at the hem; the second sway is the first
# with its lower half swung a pixel aside.
ELF_HEM = [symmetric([
    "..niiiV.....",
    "..niiiV.....",
    "..niiiV.....",
    "..niiV......",
    "..niiV......",
    "...niV......",
    "...nnV......",
    "...n.n......",
])]
ELF_HEM.append([row if j < 3 else row[1:] + ['.'] for j, row in enumerate(ELF_HEM[0])])
ELF_HEM_Y = 24

ELF_LEG_L = pixmap([
    ".nNNn", ".nNNn", ".nNNn", ".nNNn", ".nNNn", ".nNNn",
    ".nVVn", ".nnin", ".nnin", "nnnnn", "kkkkk",
])
ELF_LEG_R = pixmap([
    "nNNn.", "nNNn.", "nNNn.", "nNNn.", "nNNn.", "nNNn.",
    "nVVn.", "nnin.", "nnin.", "nnnnn", "kkkkk",
])
ELF_LEG_L_X, ELF_LEG_R_X = 7, 12

# The curved blade in its hand, tip sweeping out and down past the cloak.
ELF_BLADE = pixmap([
    "......nn.",
    ".....nGGn",
    "....nyYGn",
    "...DYyn..",
    "..DWED...",
    ".DWED....",
    ".DWED....",
    "DWED.....",
    "DWED.....",
    "DWED.....",
    ".DWED....",
    "..DWD....",
    "...D.....",
])
ELF_BLADE_X, ELF_BLADE_Y = -1, 19
# The free hand, half hidden by the cloak.
ELF_HAND = {
    'mid': pixmap(["nGn", "nGn", ".n."]),
    'fwd': pixmap(["nGn", "nGn", "nGn", ".n."]),
    'back': pixmap(["nGn", ".n."]),
}
ELF_HAND_X, ELF_HAND_Y = 16, 21

# The blade arm swings against the free hand: up a pixel while the free hand
# hangs low, down a pixel while it is drawn back.
WALK_ELF = [  # (left lift, right lift, bob, free hand, blade swing, hem)
    (0, 0, 0, 'mid', 0, 0),
    (1, 0, -1, 'fwd', -1, 0),
    (2, 0, -1, 'fwd', -1, 1),
    (1, 0, -1, 'fwd', -1, 1),
    (0, 0, 0, 'mid', 0, 1),
    (0, 1, -1, 'back', 1, 1),
    (0, 2, -1, 'back', 1, 0),
    (0, 1, -1, 'back', 1, 0),
]

ELF_X, ELF_Y = 4, FRAME_H - 2 - ELF_CANVAS_H   # soles on frame row 45


def elf_frames():
    frames = []
    for lift_l, lift_r, bob, hand, swing, hem in WALK_ELF:
        c = blank(ELF_CANVAS_W, TOP + ELF_CANVAS_H)
        paste(c, ELF_LEG_L, ELF_LEG_L_X, TOP + ELF_LEG_ROW - lift_l)
        paste(c, ELF_LEG_R, ELF_LEG_R_X, TOP + ELF_LEG_ROW - lift_r)
        paste(c, ELF_HEM[hem], 0, TOP + ELF_HEM_Y + bob)
        paste(c, ELF_BODY, 0, TOP + bob)
        paste(c, ELF_HAND[hand], ELF_HAND_X, TOP + ELF_HAND_Y + bob)
        f = in_frame(c, ELF_X, ELF_Y - TOP)
        paste(f, ELF_BLADE, ELF_X + ELF_BLADE_X, ELF_Y + ELF_BLADE_Y + bob + swing)
        frames.append(f)
    return frames


# ------------------------------------------------------------------ cursors
#
# The hot spot is the top-left pixel, so every pointer's tip is pixel (0, 0).
# A night outline with a white-to-ice fill reads over grass and over stone.

POINTER = pixmap([
    "n..........",
    "nn.........",
    "nWn........",
    "nWWn.......",
    "nWIIn......",
    "nWIIIn.....",
    "nWIIIIn....",
    "nWIIIIIn...",
    "nWIIIIIIn..",
    "nWIIIIIIEn.",
    "nWIIIIIEEEn",
    "nWIIIEnnnnn",
    "nWIEnIIn...",
    "nWEn.nIEn..",
    "nEn...nIEn.",
    "nn....nIEn.",
    "n......nn..",
])

# A short sword, point to the upper left, for the pointer over an enemy.
SWORD = pixmap([
    "nnn...........",
    "nWWn..........",
    "nWIEn.........",
    ".nIWEn........",
    "..nIWEn.......",
    "...nIWEn......",
    "....nIWEn.nn..",
    ".....nIWEnyYn.",
    "......nIWyYn..",
    ".......nyYYn..",
    "......nyYnbwn.",
    ".....nYYn.nbwn",
    "......nn...nyy",
    "............nn",
])

# A red no-entry badge for the pointer over a blocked cell.
NO_ENTRY = pixmap([
    "....ppppp....",
    "..ppRRRRRpp..",
    ".pRrrRRRRRRp.",
    ".prRRRRRRRRp.",
    "prRRRRRRRRRRp",
    "pRWWWWWWWWWRp",
    "pRWWWWWWWWWRp",
    "pRIIIIIIIIIRp",
    "pRRRRRRRRRRRp",
    ".pRRRRRRRRRp.",
    ".pRRRRRRRRRp.",
    "..ppRRRRRpp..",
    "....ppppp....",
])


def cursor_maps():
    plain = paste(blank(32, 32), POINTER, 0, 0)
    attack = paste(blank(32, 32), POINTER, 0, 0)
    paste(attack, SWORD, 13, 13)
    noway = paste(blank(32, 32), POINTER, 0, 0)
    paste(noway, NO_ENTRY, 12, 12)
    return {'cursor': plain, 'cursor_attack': attack, 'cursor_noway': noway}


# ---------------------------------------------------------------------- icon
#
# The hero's head and shoulders on a dark round badge with a brass rim.

def icon_image():
    size = 32
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    px = img.load()
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= 15.5:
                if d > 14.3:
                    colour = db32.OLIVE
                elif d > 13.1:
                    colour = db32.BRASS if x + y < size else db32.OLIVE
                else:
                    # Night, lit toward the top left, with a dithered seam.
                    lit = ((x - 9) ** 2 + (y - 9) ** 2) ** 0.5
                    if lit < 9 or (lit < 11.5 and (x + y) % 2 == 0):
                        colour = db32.INDIGO
                    else:
                        colour = db32.NIGHT
                px[x, y] = db32.rgba(colour)
    bust = blank(HERO_CANVAS_W, 21)
    paste(bust, HERO_DOWN_BODY[:21], 0, 0)
    for y, row in enumerate(bust):
        for x, ch in enumerate(row):
            fx, fy = x + 6, y + 6
            if ch != '.' and ((fx - c) ** 2 + (fy - c) ** 2) ** 0.5 <= 13.1:
                px[fx, fy] = db32.rgba(KEY[ch])
    return img


# ---------------------------------------------------------------- writing

def write_all(out):
    img = os.path.join(out, 'img')
    for direction, frames in hero_frames().items():
        for n, frame in enumerate(frames, 1):
            save(to_image(frame), os.path.join(
                img, 'player_anim', direction, 'player_%s_%d.png' % (direction, n)))
    for n, frame in enumerate(elf_frames(), 1):
        save(to_image(frame), os.path.join(img, 'dark_elf_anim', 'dark_elf_%d.png' % n))
    for name, m in cursor_maps().items():
        save(to_image(m), os.path.join(img, name + '.png'))
    save(icon_image(), os.path.join(img, 'icon.png'))


def contact_sheet(path, scale=6):
    """Hero (down, up, right, left) and elf enlarged on grass and on dark stone."""
    hero = hero_frames()
    rows = [hero['down'], hero['up'], hero['right'], hero['left'], elf_frames()]
    cell_w, cell_h = FRAME_W * scale + 4, FRAME_H * scale + 4
    half_w = max(len(r) for r in rows) * cell_w
    sheet = Image.new('RGBA', (half_w * 2 + 12, len(rows) * cell_h), db32.rgba(db32.BLACK))
    for half, ground in enumerate((db32.GREEN, db32.SLATE)):
        for j, frames in enumerate(rows):
            for i, m in enumerate(frames):
                tile = Image.new('RGBA', (FRAME_W, FRAME_H), db32.rgba(ground))
                tile.alpha_composite(to_image(m))
                tile = tile.resize((FRAME_W * scale, FRAME_H * scale), Image.NEAREST)
                sheet.paste(tile, (half * (half_w + 12) + i * cell_w, j * cell_h))
    save(sheet.convert('RGB'), path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default='data')
    ap.add_argument('--sheet', help='also write an enlarged contact sheet here')
    args = ap.parse_args()
    write_all(args.out)
    if args.sheet:
        contact_sheet(args.sheet)


if __name__ == '__main__':
    main()
