#!/usr/bin/env python3
"""Interface pictures: menu backdrop, logo, buttons, HUD panel, life bar,
inventory panel and cell, game-over veil.

Run as /usr/bin/python3 tools/gen_ui.py --out DIR (DIR defaults to data).
Everything is drawn from code with the shared palette; lettering comes from
Debian's fonts-paratype, rasterised without anti-aliasing so every pixel stays
a palette colour. Output is byte-identical on every run.
"""

import argparse
import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from db32 import (BLACK, NIGHT, PLUM, BARK, WOOD, ORANGE, TAN, SKIN,  # noqa: E402,F401
                  YELLOW, LIME, GREEN, TEAL, MOSS, OLIVE, SLATE, INDIGO,
                  NAVY_BLUE, BLUE, SKY, CYAN, ICE, WHITE, STEEL, GREY,
                  DIM, STONE, VIOLET, RED, ROSE, PINK, SAGE, BRASS)

FONT_DIR = "/usr/share/fonts/truetype/paratype"
SERIF_BOLD = os.path.join(FONT_DIR, "PTF75F.ttf")
SANS_BOLD = os.path.join(FONT_DIR, "PTS75F.ttf")

CLEAR = (0, 0, 0, 0)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


# --------------------------------------------------------------------------
# Small raster helpers. Pictures are numpy arrays (h, w, 4) of uint8.

def canvas(w, h, colour=CLEAR):
    a = np.zeros((h, w, 4), np.uint8)
    a[:, :] = colour if len(colour) == 4 else rgba(colour)
    return a


def put(a, mask, colour, alpha=255):
    a[mask] = rgba(colour, alpha)


def rect(a, x0, y0, x1, y1, colour, alpha=255):
    """Fill the half-open box [x0, x1) x [y0, y1), clipped."""
    h, w = a.shape[:2]
    x0, x1 = max(0, x0), min(w, x1)
    y0, y1 = max(0, y0), min(h, y1)
    if x0 < x1 and y0 < y1:
        a[y0:y1, x0:x1] = rgba(colour, alpha)


def top_left(a, x0, y0, x1, y1, colour, t=1):
    """The top and left edges, t pixels deep, of the box [x0, x1) x [y0, y1): where the light
    from the top left falls, or the shadow of a frame above and left of it."""
    rect(a, x0, y0, x1, y0 + t, colour)
    rect(a, x0, y0, x0 + t, y1, colour)


def bottom_right(a, x0, y0, x1, y1, colour, t=1):
    """The bottom and right edges, t pixels deep, of the box: the side away from the light."""
    rect(a, x0, y1 - t, x1, y1, colour)
    rect(a, x1 - t, y0, x1, y1, colour)


def outline(a, x0, y0, x1, y1, colour):
    top_left(a, x0, y0, x1, y1, colour)
    bottom_right(a, x0, y0, x1, y1, colour)


def round_corners(a):
    """Clears the four corner pixels, so a box reads as rounded."""
    h, w = a.shape[:2]
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        a[y, x] = CLEAR


def glow(a, alphas, centre):
    """Yellow rings fading inward, one pixel each, over a faint centre: laid over a control,
    it leaves what is under it readable."""
    h, w = a.shape[:2]
    for i, al in enumerate(alphas):
        rect(a, i, i, w - i, h - i, YELLOW, al)
    n = len(alphas)
    rect(a, n, n, w - n, h - n, YELLOW, centre)


def blit(dst, src, x, y):
    """Paste src over dst at (x, y); fully transparent source pixels are
    skipped, partial ones replace (we never stack two translucent layers)."""
    sh, sw = src.shape[:2]
    dh, dw = dst.shape[:2]
    sx0, sy0 = max(0, -x), max(0, -y)
    sx1, sy1 = min(sw, dw - x), min(sh, dh - y)
    if sx0 >= sx1 or sy0 >= sy1:
        return
    s = src[sy0:sy1, sx0:sx1]
    d = dst[y + sy0:y + sy1, x + sx0:x + sx1]
    m = s[:, :, 3] > 0
    d[m] = s[m]


def shift(mask, dy, dx):
    out = np.zeros_like(mask)
    h, w = mask.shape
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = mask[ys, xs]
    return out


def dilate(mask, r=1, diagonal=True):
    out = mask.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if not diagonal and abs(dx) + abs(dy) > r:
                continue
            out |= shift(mask, dy, dx)
    return out


def upscale(a, k):
    return np.repeat(np.repeat(a, k, axis=0), k, axis=1)


def pixmap(rows, key):
    """A figure from rows of palette letters; '.' and unknown letters are
    transparent."""
    h, w = len(rows), max(len(r) for r in rows)
    a = canvas(w, h)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            c = key.get(ch)
            if c is not None:
                a[y, x] = rgba(c)
    return a


def save(a, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    Image.fromarray(a, "RGBA").save(path, format="PNG", optimize=False)


# --------------------------------------------------------------------------
# Lettering

def text_mask(text, font_path, size, metrics=False):
    """Hard-edged glyph coverage of text, cropped to the inked pixels. With
    metrics, also the rows of the x-height and the baseline in the crop."""
    font = ImageFont.truetype(font_path, size)
    l, t, r, b = font.getbbox(text, mode="1", anchor="ls")
    im = Image.new("L", (r - l + 4, b - t + 4), 0)
    d = ImageDraw.Draw(im)
    d.fontmode = "1"
    d.text((2 - l, 2 - t), text, font=font, fill=255, anchor="ls")
    m = np.array(im) > 127
    ys, xs = np.nonzero(m)
    crop = m[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    if not metrics:
        return crop
    base = 2 - t - ys.min()
    xh = base + font.getbbox("x", mode="1", anchor="ls")[1]
    return crop, xh, base


def exterior(m):
    """Background pixels reachable from the border (not inside a counter)."""
    h, w = m.shape
    out = np.zeros_like(m)
    out[0, :] = ~m[0, :]
    out[-1, :] = ~m[-1, :]
    out[:, 0] |= ~m[:, 0]
    out[:, -1] |= ~m[:, -1]
    while True:
        grown = dilate(out, 1, diagonal=False) & ~m
        if (grown == out).all():
            return out
        out = grown


def lettering(mask, ramp, outline, outer=None, glint=None, shadow=None, pad=3,
              bands=None):
    """Glyph mask -> shaded letters: a top-to-bottom colour ramp, a glint on
    the outer upper edges (light from the top left), a one-shade-darker
    outline, an optional second outer ring and a hard drop shadow to the
    lower right. bands = (top, bottom) rows the ramp spans; rows above take
    its first colour and rows below its last."""
    m = np.pad(mask, pad)
    h, w = m.shape
    a = canvas(w, h)
    if bands is None:
        ys = np.nonzero(m.any(axis=1))[0]
        top, bottom = ys.min(), ys.max() + 1
    else:
        top, bottom = bands[0] + pad, bands[1] + pad
    n = len(ramp)
    for y in range(h):
        i = min(n - 1, max(0, (y - top) * n // max(1, bottom - top)))
        row = np.zeros_like(m)
        row[y] = True
        put(a, m & row, ramp[i])
    if glint is not None:
        edge = m & shift(exterior(m), 1, 0)
        put(a, edge, glint)
    ring = dilate(m) & ~m
    put(a, ring, outline)
    body = m | ring
    if outer is not None:
        ring2 = dilate(body) & ~body
        put(a, ring2, outer)
        body = body | ring2
    if shadow is not None:
        drop = (shift(body, 1, 1) | shift(body, 2, 2)) & ~body
        put(a, drop, shadow)
    return a


def plain_text(text, font_path, size, colour, outline=None, shadow=None):
    m = text_mask(text, font_path, size)
    m = np.pad(m, 2)
    a = canvas(m.shape[1], m.shape[0])
    body = m.copy()
    if outline is not None:
        ring = dilate(m) & ~m
        put(a, ring, outline)
        body |= ring
    if shadow is not None:
        drop = shift(body, 1, 1) & ~body
        put(a, drop, shadow)
    put(a, m, colour)
    return a


def crop_alpha(a):
    ys, xs = np.nonzero(a[:, :, 3])
    return a[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


# --------------------------------------------------------------------------
# --------------------------------------------------------------------------
# Menu backdrop, drawn at half size and doubled so its pixels match the
# chunky look of the world tiles.
#
# The menu slides the backdrop one pixel a frame and snaps it back after 20,
# so every row of it repeats every TILE pixels here (20 on screen): the snap
# then lands on a copy of what was just shown and the eye sees an endless
# drift. Nothing may stand alone, so the scene is laid out in bands: a sky
# veil, a cloud bank, two lines of pines, a castle wall over its moat, a
# hedged bank, and the fence and road nearest the viewer.

HW, HH = 410, 300
TILE = 10


def stripe(a, y, rows, key):
    """Lay rows of TILE palette letters across the whole width from row y;
    '.' leaves what is already there."""
    h, w = a.shape[:2]
    for dy, row in enumerate(rows):
        if not 0 <= y + dy < h:
            continue
        for x in range(w):
            c = key.get(row[x % TILE])
            if c is not None:
                a[y + dy, x] = rgba(c)


def draw_sky(a, bottom):
    """A veil that thickens toward the horizon, so the menu's cycling clear
    colour shows strongest at the top. Its steps are blended by a 2 x 2
    ordered dither, whose pattern repeats inside the tile."""
    bayer = np.array([[0, 2], [3, 1]]) / 4.0
    xs = np.arange(HW)
    for y in range(bottom):
        level = np.floor(y * 7 / bottom + bayer[y % 2, xs % 2]).astype(int)
        a[y, :, 0:3] = ICE
        a[y, :, 3] = 60 + np.clip(level, 0, 7) * 24


def pine_line(trees, height, depth, inside="o"):
    """Rows of letters for a line of pines, TILE wide and wrapping round.
    trees: (centre column, top row, tiers), drawn far to near; a tier is the
    half widths of its rows. Light from the top left: the upper left edge of
    each tier is lit, its right side shaded, its right edge and the underside
    of its boughs one shade darker still. Below row depth the gaps between
    the trunks fill with the wood's dark inside."""
    grid = [["."] * TILE for _ in range(height)]
    for centre, top, tiers in trees:
        y = top
        for tier in tiers:
            for i, half in enumerate(tier):
                under = i == len(tier) - 1 and half > 1
                for dx in range(-half, half + 1):
                    if dx == half and half > 0:
                        c = "o"
                    elif under:
                        c = "o" if dx >= 0 else "d"
                    elif dx < 0 and dx <= -half + 1:
                        c = "l"
                    elif dx > 0:
                        c = "d"
                    else:
                        c = "g"
                    if 0 <= y < height:
                        grid[y][(centre + dx) % TILE] = c
                y += 1
    for y in range(depth, height):
        grid[y] = [c if c != "." else inside for c in grid[y]]
    return ["".join(r) for r in grid]


# Each tile holds pines of different heights, so the line reads as a wood
# and not a comb.
TALL = [[0, 0, 1, 1], [1, 1, 2, 2], [1, 2, 2, 3, 3], [2, 3, 3, 4, 4]]
MIDDLE = [[0, 0, 1, 1], [1, 2, 2], [1, 2, 3, 3], [2, 3, 4]]
SHORT = [[0, 1, 1], [1, 2, 2], [2, 3, 3]]

# Two banks of cloud on the horizon: a far, thin one the sky shows through
# and a near one lit on its crests; each rises twice a tile, unevenly, like
# a long front of summer cumulus.
CLOUD_FAR = [
    ".....hhh..",
    "..hhhhhhhh",
    "hhhhhhhhhh",
    "hhhhhhhhhh",
    "hhhhhhhhhh",
]
CLOUD_NEAR = [
    "..www.....",
    ".wwwwwi.w.",
    "wwwwwwiwwi",
    "iwwwwiiiii",
    "iiiiiiiiii",
] + ["iiiiiiiiii"] * 12

# The curtain wall: one merlon to a tile, each with an arrow slit, over a
# coping and courses of bricks offset from row to row, on a plinth of big
# blocks with moss where it meets the water.
BRICKS = [
    "llgdollgdo",
    "lggdolggdo",
    "gggdogggdo",
    "dddddddddd",
    "dollgdollg",
    "dolggdolgg",
    "dogggdoggg",
    "dddddddddd",
]
WALL = [
    "lllllo....",
    "lggggo....",
    "lggngo....",
    "lggngo....",
    "lggngd....",
    "lggggd....",
    "llllllllll",
    "gggggggggg",
    "oooooooooo",
] + BRICKS * 4 + [
    "lllllllllo",
    "lggggggggo",
    "lggggggggo",
    "gggggggggo",
    "oooooooooo",
    "gmmggogmgg",
    "mmmmdmmmmm",
    "MmMMMMmMMM",
    "MMMMMMMMMM",
]

MOAT = [
    "IIIIIIIIII",
    "IIIiIIIIiI",
    "bbbbbbbbbb",
    "bbbbbbssbb",
    "bbbbbbbbbb",
    "bscbbbbbbb",
    "bbbbbbbbbb",
    "bbbbbsscbb",
    "bbbbbbbbbb",
    "cssbbbbbbb",
    "bbbbbbbbbb",
    "bbbbbbbbbb",
]

HEDGE = [
    "..oooo....",
    ".ollllooo.",
    "olllggollo",
    "llglgfdlgo",
    "glggggdggo",
    "ggggfgdgdo",
    "gggggddgdd",
    "oggggddddo",
    "oooooooooo",
]


# Nearest the viewer: a fence along a dusty road and tall grass.
MEADOW = [
    "gggggggggg",
    "gglggggggg",
    "glmggggggg",
    "gggggglggg",
    "gggggmlggg",
    "gggggggggg",
]
FENCE = [
    ".ww.......",
    "wbbw......",
    "wbbwwwwwww",
    "wbbbbbbbbb",
    "wbbwdddddd",
    "wbbw......",
    "wbbwwwwwww",
    "wbbbbbbbbb",
    "wbbwdddddd",
    "wbbw......",
    "dbbd......",
]
ROAD = [
    "dddddddddd",
    "ttttssttts",
    "tpttttttpt",
    "ttttttsttt",
    "tttpttttt.",
    "stttttpttt",
    "ttsttttttt",
    "tttttttstt",
    "ptttsttttp",
    "tttttttttt",
    "dtdttdttdt",
    "dddddddddd",
]
TALL_GRASS = [
    "....l.....",
    "...lg...l.",
    "l..lg..lg.",
    "gl.gg.lgg.",
    "ggllgglggl",
    "gggggggggg",
    "ggggfggggg",
    "gggfyfgggg",
    "ggggfggggg",
    "gggggggggg",
    "mgggggmggg",
    "gmgmgggmgm",
    "mmmmmmmmmm",
]


def draw_foreground(a):
    top = 236
    rect(a, 0, top, HW, HH, GREEN)
    stripe(a, top, MEADOW, {"g": GREEN, "l": LIME, "m": MOSS})
    stripe(a, top + 6, MEADOW, {"g": GREEN, "l": LIME, "m": MOSS})
    stripe(a, top + 2, FENCE, {"w": WOOD, "b": TAN, "d": BARK})
    stripe(a, top + 13, ROAD, {"d": BARK, "t": TAN, "s": SKIN, "p": WOOD})
    rect(a, 0, top + 25, HW, HH, GREEN)
    stripe(a, top + 25, TALL_GRASS, {"g": GREEN, "l": LIME, "m": MOSS, "f": WHITE, "y": YELLOW})
    stripe(a, top + 38, MEADOW, {"g": MOSS, "l": GREEN, "m": OLIVE})
    stripe(a, top + 44, MEADOW, {"g": MOSS, "l": GREEN, "m": OLIVE})
    rect(a, 0, top + 50, HW, HH, MOSS)
    stripe(a, top + 50, TALL_GRASS[:5], {"g": OLIVE, "l": MOSS})
    rect(a, 0, top + 55, HW, HH, OLIVE)


def meadow_rows(rng, height, key_weights):
    """A grass texture one tile wide: random, but repeating with the tile."""
    letters = [k for k, _ in key_weights]
    weights = np.array([w for _, w in key_weights], float)
    picks = rng.choice(len(letters), size=(height, TILE), p=weights / weights.sum())
    return ["".join(letters[i] for i in row) for row in picks]


def bg_menu():
    rng = np.random.default_rng(1207)
    a = canvas(HW, HH)

    draw_sky(a, 136)
    for dy, row in enumerate(CLOUD_FAR):
        for x in range(HW):
            if row[x % TILE] == "h":
                a[82 + dy, x] = rgba(WHITE, 150)
    stripe(a, 87, CLOUD_NEAR, {"w": WHITE, "i": ICE})

    far = pine_line([(7, 5, SHORT), (2, 1, MIDDLE)], 40, 12, inside="g")
    stripe(a, 92, far, {"l": ICE, "g": STEEL, "d": STEEL, "o": GREY})
    near = pine_line([(9, 7, SHORT), (4, 0, TALL), (1, 13, MIDDLE), (6, 17, SHORT)], 40, 26)
    stripe(a, 104, near, {"l": GREEN, "g": TEAL, "d": MOSS, "o": OLIVE})

    wall_top = 132
    stripe(a, wall_top, WALL, {"l": STEEL, "g": GREY, "d": DIM, "o": STONE, "n": NIGHT,
                               "m": MOSS, "M": OLIVE})
    moat_top = wall_top + len(WALL)
    stripe(a, moat_top, MOAT, {"I": INDIGO, "i": NAVY_BLUE, "b": NAVY_BLUE, "s": BLUE,
                               "c": SKY})
    bank = moat_top + len(MOAT)
    rect(a, 0, bank, HW, 236, GREEN)
    stripe(a, bank, ["llllllllll", "gglggggllg"], {"l": LIME, "g": GREEN})
    stripe(a, bank + 2, HEDGE, {"o": MOSS, "l": LIME, "g": GREEN, "d": TEAL, "f": ROSE})
    lawn = bank + 2 + len(HEDGE)
    stripe(a, lawn, meadow_rows(rng, 236 - lawn, [("g", 50), ("l", 3), ("m", 1), ("f", 0.4)]),
           {"g": GREEN, "l": LIME, "m": MOSS, "f": YELLOW})
    draw_foreground(a)
    return upscale(a, 2)


# --------------------------------------------------------------------------
# Logo

def logo():
    m, xh, base = text_mask("Quendrath", SERIF_BOLD, 50, metrics=True)
    letters = lettering(m, [YELLOW, YELLOW, TAN, ORANGE, ORANGE], BARK,
                        outer=NIGHT, glint=WHITE, shadow=NIGHT, bands=(xh, base))
    lw, lh = letters.shape[1], letters.shape[0]
    # An ornament under the title: a tapered golden rule with a gem.
    orn_w = lw * 3 // 5
    orn = canvas(orn_w, 11)
    mid = orn_w // 2
    for x in range(orn_w):
        d = abs(x - mid)
        half = 2 if d < orn_w // 2 - 24 else 1 if d < orn_w // 2 - 4 else 0
        c = YELLOW if x < mid else TAN
        orn[5 - half:6 + half, x] = rgba(c)
        orn[5 + half, x] = rgba(BRASS) if half else rgba(c)
        orn[4 - half, x] = rgba(NIGHT)
        orn[6 + half, x] = rgba(NIGHT)
    gem = pixmap([
        "....n....",
        "...nwn...",
        "..nwrrn..",
        ".nwrrrpn.",
        "nwrrrrppn",
        ".nrrrppn.",
        "..nrppn..",
        "...npn...",
        "....n....",
    ], {"n": NIGHT, "r": RED, "w": ROSE, "p": PLUM})
    for gx in (mid - 4, mid - 4 - orn_w // 4, mid - 4 + orn_w // 4):
        blit(orn, gem, gx, 1)
    logical = canvas(lw, lh + 12)
    blit(logical, letters, 0, 0)
    blit(logical, orn, (lw - orn_w) // 2, lh)
    big = upscale(crop_alpha(logical), 2)
    out = canvas(big.shape[1] + 8, big.shape[0] + 8)
    blit(out, big, 4, 4)
    return out


# --------------------------------------------------------------------------
# Buttons

BW, BH = 220, 44


# A button that cannot be pressed now (Load with no save yet): the same plank, weathered to
# grey, its studs dull and its label faint, so it reads as there but asleep.
GREYED = {WOOD: STONE, BARK: DIM, TAN: GREY, SKIN: STEEL, YELLOW: GREY, BRASS: DIM, OLIVE: NIGHT}


def button(label, greyed=False):
    def c(colour):
        return GREYED.get(colour, colour) if greyed else colour
    rng = random.Random(label)
    a = canvas(BW, BH)
    rect(a, 0, 0, BW, BH, NIGHT)
    rect(a, 1, 1, BW - 1, BH - 1, c(WOOD))
    # grain
    for y in range(4, BH - 4):
        if y % 5 == 2:
            x = 3
            while x < BW - 4:
                run = rng.randint(6, 30)
                gap = rng.randint(4, 20)
                rect(a, x, y, min(BW - 4, x + run), y + 1, c(BARK))
                x += run + gap
    # bevel: lit top and left, shaded bottom and right
    top_left(a, 1, 1, BW - 1, BH - 1, c(TAN), 2)
    rect(a, 1, 1, BW - 1, 2, c(SKIN))
    bottom_right(a, 1, 1, BW - 1, BH - 1, c(BARK), 2)
    a[BH - 3:BH - 1, 1:3] = rgba(c(WOOD))
    a[1:3, BW - 3:BW - 1] = rgba(c(WOOD))
    # rounded corners
    round_corners(a)
    a[1, 1] = rgba(NIGHT)
    a[1, BW - 2] = rgba(NIGHT)
    a[BH - 2, 1] = rgba(NIGHT)
    a[BH - 2, BW - 2] = rgba(NIGHT)
    # brass studs
    stud = pixmap([".yb.", "yyob", "boob", ".bb."], {"y": c(YELLOW), "o": c(BRASS), "b": c(OLIVE)})
    for (x, y) in ((6, 6), (BW - 10, 6), (6, BH - 10), (BW - 10, BH - 10)):
        blit(a, stud, x, y)
    text = plain_text(label, SANS_BOLD, 21, c(SKIN), outline=NIGHT, shadow=c(BARK))
    th, tw = text.shape[:2]
    blit(a, text, (BW - tw) // 2, (BH - th) // 2)
    return a


def button_hover():
    """A warm glow frame laid over any button; the centre stays almost clear
    so the label below reads through."""
    a = canvas(BW, BH)
    glow(a, (230, 160, 90, 50), 28)
    round_corners(a)
    return a


# --------------------------------------------------------------------------
# HUD panel and life bar

def parchment(a, x0, y0, x1, y1, rng, speckle=0.02, calm=()):
    rect(a, x0, y0, x1, y1, SKIN)
    for y in range(y0, y1):
        for x in range(x0, x1):
            if any(cx0 <= x < cx1 and cy0 <= y < cy1 for (cx0, cy0, cx1, cy1) in calm):
                continue
            r = rng.random()
            if r < speckle:
                a[y, x] = rgba(TAN)
            elif r < speckle * 1.3:
                a[y, x] = rgba(WHITE)


def wood_frame(a, x0, y0, x1, y1, t, rng):
    """A wooden border t pixels thick around [x0, x1) x [y0, y1)."""
    inner = np.zeros(a.shape[:2], bool)
    inner[y0 + t:y1 - t, x0 + t:x1 - t] = True
    frame = np.zeros_like(inner)
    frame[y0:y1, x0:x1] = True
    frame &= ~inner
    put(a, frame, WOOD)
    for y in range(y0, y1):
        if y % 3 == 1:
            x = x0
            while x < x1:
                run = rng.randint(4, 18)
                seg = frame[y, x:x + run]
                a[y, x:x + run][seg] = rgba(BARK)
                x += run + rng.randint(3, 12)
    # light from the top left: outer top/left edges lit, inner ones shaded
    top_left(a, x0 + 1, y0 + 1, x1 - 1, y1 - 1, TAN)
    bottom_right(a, x0 + 1, y0 + 1, x1 - 1, y1 - 1, BARK)
    top_left(a, x0 + t - 1, y0 + t - 1, x1 - t + 1, y1 - t + 1, BARK)
    bottom_right(a, x0 + t - 1, y0 + t - 1, x1 - t + 1, y1 - t + 1, TAN)
    outline(a, x0, y0, x1, y1, NIGHT)


RIVET = [".yb.", "yyob", "boob", ".bb."]


def rivet(a, x, y):
    blit(a, pixmap(RIVET, {"y": YELLOW, "o": BRASS, "b": OLIVE}), x, y)


def corner_rivets(a, x0, y0, x1, y1, inset):
    """A rivet in each corner of the box, inset pixels in from its edges."""
    for (x, y) in ((x0 + inset, y0 + inset), (x1 - inset - 4, y0 + inset),
                   (x0 + inset, y1 - inset - 4), (x1 - inset - 4, y1 - inset - 4)):
        rivet(a, x, y)


def aged_rim(a, near, far, ragged):
    """Age at the edges: a dithered darker band from near to far pixels in from the border,
    whose inner edge wanders between ragged and ragged + 3."""
    h, w = a.shape[:2]
    for y in range(h):
        for x in range(w):
            d = min(x, y, w - 1 - x, h - 1 - y)
            if near <= d < far and (x + y) % 2 == 0 and d < ragged + (x * 7 + y * 3) % 4:
                a[y, x] = rgba(TAN)


def knotted_rule(a, y, margin, size, red_above, red_below):
    """A rule under a title, margin pixels in from either side, with a knot at its middle:
    size rows above the rule, one fewer below, red for the first red_above and red_below
    rows and plum after."""
    w = a.shape[1]
    for x in range(margin, w - margin):
        a[y, x] = rgba(BARK)
        a[y + 1, x] = rgba(TAN)
    top = y - size // 2
    for k in range(size):
        rect(a, w // 2 - k, top + k, w // 2 + k + 1, top + k + 1, RED if k < red_above else PLUM)
    below = y + size // 2
    for k in range(size - 1):
        rect(a, w // 2 - size + 1 + k, below + k, w // 2 + size - k, below + k + 1,
             RED if k < red_below else PLUM)


def interface():
    rng = random.Random(544)
    w, h = 800, 56
    a = canvas(w, h)
    calm = [(12, 4, 134, 50), (672, 4, 797, 34)]
    parchment(a, 0, 0, w, h, rng, calm=calm)
    wood_frame(a, 0, 0, w, h, 4, rng)
    # the frame's shadow falls on the parchment's top and left inner edge
    top_left(a, 4, 4, w - 4, h - 4, TAN)
    # posts that split the panel into status, middle and map sections
    for px in (142, 652):
        rect(a, px, 4, px + 8, h - 4, WOOD)
        rect(a, px, 4, px + 1, h - 4, NIGHT)
        rect(a, px + 7, 4, px + 8, h - 4, NIGHT)
        rect(a, px + 1, 4, px + 2, h - 4, TAN)
        rect(a, px + 6, 4, px + 7, h - 4, BARK)
        rect(a, px + 8, 4, px + 9, h - 4, TAN)
        rivet(a, px + 2, 8)
        rivet(a, px + 2, h - 12)
    # middle section: an inlaid band with a repeating diamond knot and a gem
    bx0, bx1, by0, by1 = 160, 642, 18, 38
    rect(a, bx0, by0, bx1, by1, TAN)
    top_left(a, bx0, by0, bx1, by1, WOOD)
    bottom_right(a, bx0, by0, bx1, by1, SKIN)
    cy = (by0 + by1) // 2
    for x in range(bx0 + 4, bx1 - 4):
        k = (x - bx0 - 4) % 16
        d = k if k < 8 else 16 - k
        for y in (cy - d // 2 - 1, cy + d // 2):
            if by0 + 2 <= y < by1 - 2:
                a[y, x] = rgba(WOOD)
        if k == 0:
            a[cy - 1:cy + 1, x] = rgba(BARK)
    gem = pixmap([
        "....nn....",
        "...nwrn...",
        "..nwrrrn..",
        ".nwrrrrpn.",
        "nwrrrrrppn",
        "nrrrrrpppn",
        ".nrrrpppn.",
        "..nrpppn..",
        "...nppn...",
        "....nn....",
    ], {"n": NIGHT, "r": RED, "w": ROSE, "p": PLUM})
    gx = (bx0 + bx1) // 2 - 5
    rect(a, gx - 6, by0 - 3, gx + 16, by1 + 3, WOOD)
    rect(a, gx - 6, by0 - 3, gx + 16, by0 - 2, TAN)
    rect(a, gx - 6, by1 + 2, gx + 16, by1 + 3, BARK)
    rect(a, gx - 7, by0 - 3, gx - 6, by1 + 3, NIGHT)
    rect(a, gx + 16, by0 - 3, gx + 17, by1 + 3, NIGHT)
    rect(a, gx - 6, by0 - 4, gx + 16, by0 - 3, NIGHT)
    rect(a, gx - 6, by1 + 3, gx + 16, by1 + 4, NIGHT)
    blit(a, gem, gx, cy - 5)
    # top edge: a dark line where the panel meets the map
    rect(a, 0, 0, w, 1, NIGHT)
    return a


def lifebar_bg():
    w, h = 106, 16
    a = canvas(w, h)
    rect(a, 0, 0, w, h, NIGHT)
    rect(a, 1, 1, w - 1, h - 1, BRASS)
    top_left(a, 1, 1, w - 1, h - 1, YELLOW)
    bottom_right(a, 1, 1, w - 1, h - 1, OLIVE)
    # the empty well the bar fills, one pixel deeper than the bar itself
    rect(a, 2, 2, w - 2, h - 2, NIGHT)
    rect(a, 3, 3, w - 3, h - 3, PLUM)
    rect(a, 3, 3, w - 3, 4, NIGHT)
    round_corners(a)
    return a


def lifebar():
    # Every column is the same, so the game can stretch it to any width.
    rows = [PINK, ROSE, ROSE, RED, RED, RED, BARK, PLUM]
    a = canvas(100, len(rows))
    for y, c in enumerate(rows):
        a[y, :] = rgba(c)
    return a


# --------------------------------------------------------------------------
# Inventory

BAG = [
    "..........oooo..........",
    "........oottttoo........",
    ".......otto..ottoo......",
    "......oto......oto......",
    ".....oooooooooooooo.....",
    "....olllllllllllllldo...",
    "...olllmmmmmmmmmmllddo..",
    "...ollmmmmmmmmmmmmmddo..",
    "...ommmmmmmyymmmmmmddo..",
    "...oooooooobybooooooooo.",
    "..olllllllloyyollllllldo",
    "..ollmmmmmmmoommmmmmmddo",
    "..olmmmmmmmmmmmmmmmmmmdo",
    "..olmmmmmmmmmmmmmmmmmddo",
    "..olmmoooooooooooooommdo",
    "..olmmollllllllllldommdo",
    "..olmmolmmmmmmmmmmdommdo",
    "..olmmolmmmmmmmmmddommdo",
    "..olmmodddddddddddoomddo",
    "..olmmmoooooooooooommddo",
    "..ommmmmmmmmmmmmmmmmdddo",
    "..oddmmmmmmmmmmmmmdddddo",
    "...oddddddddddddddddddo.",
    "....oooooooooooooooooo..",
]

SWORD = [
    "......yo......",
    ".....yyo......",
] + [".....ywso....."] * 18 + [
    "oooooywsoooooo",
    "oyyyyyyybbbbbo",
    "ooooobbbbooooo",
    ".....owwo.....",
    ".....obbo.....",
    ".....owwo.....",
    ".....obbo.....",
    "....oyyyyo....",
    "....obbbbo....",
    ".....oooo.....",
]


def inventory(heading="Инвентарь"):
    rng = random.Random(47)
    w, h = 700, 480
    a = canvas(w, h)
    parchment(a, 0, 0, w, h, rng, speckle=0.015)
    aged_rim(a, 10, 18, 14)
    wood_frame(a, 0, 0, w, h, 10, rng)
    corner_rivets(a, 0, 0, w, h, 3)

    # title
    tm, xh, base = text_mask(heading, SERIF_BOLD, 40, metrics=True)
    title = lettering(tm, [WOOD, BARK], NIGHT, glint=TAN, shadow=TAN, pad=2, bands=(xh, base))
    tw = title.shape[1]
    blit(a, title, (w - tw) // 2, 22)
    knotted_rule(a, 22 + title.shape[0] + 4, 60, 6, 4, 2)

    # the backpack above the grid, set in a recessed oval-ish niche
    bag = pixmap(BAG, {"o": NIGHT, "t": BARK, "l": TAN, "m": WOOD, "d": BARK,
                       "y": YELLOW, "b": BRASS})
    bag = upscale(bag, 5)
    bx = 300 - bag.shape[1] // 2
    by = 245 - bag.shape[0] - 10
    # floor shadow
    rect(a, bx + 10, by + bag.shape[0] - 2, bx + bag.shape[1] - 4, by + bag.shape[0] + 2, TAN)
    blit(a, bag, bx, by)

    # a tall niche on the right with the hero's sword
    nx0, ny0, nx1, ny1 = 566, 100, 684, 457
    wood_frame(a, nx0, ny0, nx1, ny1, 5, rng)
    rect(a, nx0 + 5, ny0 + 5, nx1 - 5, ny1 - 5, TAN)
    top_left(a, nx0 + 5, ny0 + 5, nx1 - 5, ny1 - 5, WOOD, 2)
    corner_rivets(a, nx0, ny0, nx1, ny1, 1)
    sword = pixmap(SWORD, {"o": NIGHT, "y": YELLOW, "w": WHITE, "s": STEEL, "b": BRASS})
    sword = upscale(sword, 4)
    sx = (nx0 + nx1) // 2 - sword.shape[1] // 2 + 2
    sy = (ny0 + ny1) // 2 - sword.shape[0] // 2
    # its shadow on the back wall, down and to the right
    sh = sword[:, :, 3] > 0
    back = np.zeros(a.shape[:2], bool)
    back[sy + 4:sy + 4 + sh.shape[0], sx + 4:sx + 4 + sh.shape[1]] = sh
    put(a, back, WOOD)
    blit(a, sword, sx, sy)

    # a dark rim the cell grid sits in: window (100, 300) is panel (50, 253)
    gx0, gy0, gx1, gy1 = 50, 253, 550, 453
    rect(a, gx0 - 4, gy0 - 4, gx1 + 4, gy1 + 4, WOOD)
    outline(a, gx0 - 4, gy0 - 4, gx1 + 4, gy1 + 4, NIGHT)
    top_left(a, gx0 - 3, gy0 - 3, gx1 + 3, gy1 + 3, TAN)
    rect(a, gx0 - 1, gy0 - 1, gx1 + 1, gy1 + 1, BARK)
    rect(a, gx0, gy0, gx1, gy1, TAN)
    return a


def cell():
    s = 50
    a = canvas(s, s)
    rect(a, 0, 0, s, s, BARK)
    rect(a, 1, 1, s - 1, s - 1, TAN)
    # recessed: the top and left inner walls lie in shadow
    top_left(a, 1, 1, s - 1, s - 1, WOOD, 3)
    top_left(a, 1, 1, s - 1, s - 1, BARK)
    bottom_right(a, 2, 2, s - 1, s - 1, SKIN)
    for (x, y) in ((6, 6), (s - 8, 6), (6, s - 8), (s - 8, s - 8)):
        rect(a, x, y, x + 2, y + 2, WOOD)
    return a


# --------------------------------------------------------------------------
# Game over

# The game draws the hint to start again under the rule itself (from y 324), naming the key the
# player bound; the picture keeps the veil, the title and the rule. A hint given here is baked
# in as the picture once had it.
def game_over(title_text="Игра окончена", hint_text=None):
    w, h = 800, 600
    a = canvas(w, h)
    # darker toward the edges, in a few steps blended by ordered dithering
    yy, xx = np.mgrid[0:h, 0:w]
    d = np.sqrt(((xx - w / 2) / (w / 2)) ** 2 + ((yy - h / 2) / (h / 2)) ** 2)
    f = np.clip((d - 0.45) * 5, 0, 4)
    bayer = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16.0
    level = np.floor(f + bayer[yy % 4, xx % 4]).astype(int)
    alpha = (168 + np.clip(level, 0, 4) * 16).astype(np.uint8)
    a[:, :, 0:3] = NIGHT
    a[:, :, 3] = alpha

    tm, xh, base = text_mask(title_text, SERIF_BOLD, 34, metrics=True)
    title = lettering(tm, [ROSE, RED, RED, PLUM], NIGHT, glint=PINK, shadow=BLACK, pad=3,
                      bands=(xh, base))
    title = upscale(title, 2)
    tw, th = title.shape[1], title.shape[0]
    ty = 200
    blit(a, title, (w - tw) // 2, ty)

    # a broken-blade rule under the title
    ry = ty + th + 14
    for x in range(w // 2 - 180, w // 2 + 180):
        if abs(x - w // 2) < 10:
            continue
        a[ry, x] = rgba(STEEL if x < w // 2 else GREY)
        a[ry + 1, x] = rgba(GREY if x < w // 2 else STONE)
        a[ry - 1, x] = rgba(BLACK)
        a[ry + 2, x] = rgba(BLACK)
    gem = pixmap([
        "...n...",
        "..nrn..",
        ".nwrrn.",
        "nwrrrpn",
        ".nrrpn.",
        "..npn..",
        "...n...",
    ], {"n": BLACK, "r": RED, "w": ROSE, "p": PLUM})
    blit(a, upscale(gem, 2), w // 2 - 7, ry - 6)

    if hint_text is not None:
        hint = plain_text(hint_text, SANS_BOLD, 22, ICE,
                          outline=NIGHT, shadow=BLACK)
        hw_ = hint.shape[1]
        blit(a, hint, (w - hw_) // 2, ry + 34)
    return a


# The words each worded picture carries, per language. Russian pictures live in img/ as they
# always have; a language's own forms sit in img/<code>/ under the same names, so the game
# picks a folder by language. The logo says "Quendrath", a name, and is the same in both.
WORDS = {
    "ru": {"buttons": (("ng", "Новая игра"), ("load", "Загрузить"),
                       ("save", "Сохранить"), ("exit", "Выход")),
           "resume": "Продолжить",
           "title": "Главное меню",
           "inventory": "Инвентарь",
           "game_over": "Игра окончена"},
    "en": {"buttons": (("ng", "New game"), ("load", "Load"),
                       ("save", "Save"), ("exit", "Exit")),
           "resume": "Resume",
           "title": "Main menu",
           "inventory": "Inventory",
           "game_over": "Game over"},
}
FOLDERS = {"ru": "", "en": "en"}


def worded_pictures(img, code):
    words = WORDS[code]
    folder = os.path.join(img, FOLDERS[code])
    for name, label in words["buttons"]:
        save(button(label), os.path.join(folder, "button_%s_n.png" % name))
    save(button(words["resume"]), os.path.join(folder, "button_resume_n.png"))
    save(button(words["title"]), os.path.join(folder, "button_title_n.png"))
    save(button(dict(words["buttons"])["load"], greyed=True), os.path.join(folder, "button_load_off.png"))
    save(inventory(words["inventory"]), os.path.join(folder, "inv.png"))
    save(game_over(words["game_over"]), os.path.join(folder, "game_over.png"))

# --------------------------------------------------------------------------
# Settings, volume and help: a gear button for the menus, the settings panel
# and its controls, the volume plate and the help panel. The texts on them
# are drawn by the game in its own font, so these pictures carry none.

GEAR = [
    "......nnnn......",
    "......nyyn......",
    "..nn.nyyyyn.nn..",
    ".nyynnyyyyn nyyn",
    ".nyyyyyooyyyyyn.",
    "..nyyyoooooyyn..",
    "..nyyoonnooyyn..",
    "nnnyoon..noobnnn",
    "nyyyon....nobbbn",
    "nyyyon....nobbbn",
    "nnnyoon..noobnnn",
    "..nyooonnoobbn..",
    "..nyboooooobbn..",
    ".nbbbbbooobbbbn.",
    ".nbbnnbbbbnnbbn.",
    "..nn.nbbbbn.nn..",
]


def gear_picture(hover=False):
    a = canvas(32, 32)
    if hover:
        glow(a, (200, 140, 80, 40), 24)
        round_corners(a)
        return a
    # a small wooden plate like the buttons, with a brass gear on it
    wooden_plate(a)
    round_corners(a)
    rows = [r.replace(" ", ".") for r in GEAR]
    gear = pixmap(rows, {"n": NIGHT, "y": YELLOW, "o": BRASS, "b": OLIVE})
    blit(a, gear, 8, 8)
    return a


# The on-screen controls of a touchscreen, in the field's four corners: wooden plates like the
# gear's, twice its size for a fingertip, each with its sign drawn at twice its pixels: pause,
# the controls' question mark, the pack of the inventory, and the portal's rune.
TOUCH_SIGNS = {
    "pause": [
        "................",
        "................",
        "...nnnn..nnnn...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nyon..nyon...",
        "...nobn..nobn...",
        "...nnnn..nnnn...",
        "................",
        "................",
    ],
    "help": [
        "................",
        ".....nnnnnn.....",
        "....nyyyyyon....",
        "...nyyonnnyon...",
        "...nyon...nyon..",
        "...nnn....nyon..",
        ".........nyon...",
        "........nyon....",
        ".......nyon.....",
        "......nyon......",
        "......nyon......",
        "......nnnn......",
        "......nyon......",
        "......nobn......",
        "......nnnn......",
        "................",
    ],
    "inventory": [
        "................",
        "......nnnn......",
        ".....nyoonn.....",
        "....nyn..nyn....",
        "..nnnnnnnnnnnn..",
        ".nyyyyyyyyyyyon.",
        ".nyoooooooooobn.",
        ".nyooonnnnooobn.",
        ".nnnnnnyynnnnnn.",
        ".nyooonnnnooobn.",
        ".nyoooooooooobn.",
        ".nyoooooooooobn.",
        ".nyoooooooooobn.",
        ".nobbbbbbbbbbbn.",
        "..nnnnnnnnnnnn..",
        "................",
    ],
    "portal": [
        "................",
        ".....nnnnnn.....",
        "...nnciiiicnn...",
        "..ncin....nicn..",
        "..nin.nnnn.nin..",
        ".nin.nccccn.nin.",
        ".nin.ncnnin.nin.",
        ".nin.nin.nin.nin",
        ".nin.nin.nin.nin",
        ".nin.ncnnnn.nin.",
        ".nin.nccccccin..",
        "..nin.nnnnnnn...",
        "..ncin....nn....",
        "...nnciiiicn....",
        ".....nnnnnn.....",
        "................",
    ],
}


def touch_control(sign):
    a = canvas(64, 64)
    wooden_plate(a)
    rect(a, 1, 2, 63, 3, SKIN)
    rect(a, 2, 1, 3, 63, TAN)
    round_corners(a)
    rows = [r.replace(" ", ".") for r in TOUCH_SIGNS[sign]]
    glyph = pixmap(rows, {"n": NIGHT, "y": YELLOW, "o": BRASS, "b": OLIVE, "c": CYAN, "i": ICE})
    blit(a, upscale(glyph, 2), 16, 16)
    return a


def wooden_plate(a):
    """The whole picture a small wooden plate like the buttons, outlined and lit from the top
    left, for a control drawn on it."""
    h, w = a.shape[:2]
    rect(a, 0, 0, w, h, NIGHT)
    rect(a, 1, 1, w - 1, h - 1, WOOD)
    rect(a, 1, 1, w - 1, 2, SKIN)
    rect(a, 1, 1, 2, h - 1, TAN)
    bottom_right(a, 1, 1, w - 1, h - 1, BARK)


def plate(w, h, seed, frame=4):
    """A parchment plate in a wooden frame, calm enough for 16-pixel text."""
    rng = random.Random(seed)
    a = canvas(w, h)
    parchment(a, 0, 0, w, h, rng, speckle=0.01)
    wood_frame(a, 0, 0, w, h, frame, rng)
    top_left(a, frame, frame, w - frame, h - frame, TAN)
    return a


def framed_panel(w, h, seed, rule_y):
    rng = random.Random(seed)
    a = canvas(w, h)
    parchment(a, 0, 0, w, h, rng, speckle=0.012)
    aged_rim(a, 8, 14, 11)
    wood_frame(a, 0, 0, w, h, 8, rng)
    corner_rivets(a, 0, 0, w, h, 2)
    # a rule under the title the game writes, with a smaller form of the inventory's red knot
    knotted_rule(a, rule_y, 40, 4, 3, 1)
    return a


def settings_panel():
    return framed_panel(SETTINGS_W, SETTINGS_H, 1500, 44)


def help_panel():
    return framed_panel(HELP_W, HELP_H, 1600, 44)


SETTINGS_W, SETTINGS_H = 272, 430
HELP_W, HELP_H = 640, 480


def check_box(on):
    a = canvas(20, 20)
    rect(a, 0, 0, 20, 20, NIGHT)
    rect(a, 1, 1, 19, 19, BARK)
    rect(a, 2, 2, 18, 18, TAN)
    top_left(a, 2, 2, 18, 18, WOOD, 2)
    if on:
        tick = pixmap([
            "...........gg",
            "..........glg",
            ".........gllg",
            "g.......gllg.",
            "gg.....gllg..",
            "glg...gllg...",
            "gllg.gllg....",
            ".gllgllg.....",
            "..glllg......",
            "...glg.......",
            "....g........",
        ], {"g": MOSS, "l": LIME})
        blit(a, tick, 4, 5)
    return a


def slider_track():
    w, h = 160, 12
    a = canvas(w, h)
    rect(a, 0, 0, w, h, NIGHT)
    rect(a, 1, 1, w - 1, h - 1, BRASS)
    rect(a, 1, 1, w - 1, 2, YELLOW)
    rect(a, 1, h - 2, w - 1, h - 1, OLIVE)
    rect(a, 3, 3, w - 3, h - 3, NIGHT)
    rect(a, 4, 4, w - 4, h - 4, PLUM)
    round_corners(a)
    return a


def slider_fill():
    # Every column is the same, so the game stretches it to the value.
    rows = [LIME, GREEN, GREEN, TEAL]
    a = canvas(100, len(rows))
    for y, c in enumerate(rows):
        a[y, :] = rgba(c)
    return a


def slider_knob():
    return pixmap([
        ".nnnnnnnn.",
        "nyyyyyyyon",
    ] + ["nyoooooobn", "nyoyyyyobn"] * 7 + [
        "nyoooooobn",
        "nyooooooon",
        "nobbbbbbbn",
        ".nnnnnnnn.",
    ], {"n": NIGHT, "y": YELLOW, "o": BRASS, "b": OLIVE})


def row_highlight(h=30):
    w = SETTINGS_W - 24
    a = canvas(w, h)
    glow(a, (170, 90, 40), 22)
    round_corners(a)
    return a


def close_button(hover=False):
    a = canvas(24, 24)
    if hover:
        glow(a, (200, 130, 60), 24)
        return a
    wooden_plate(a)
    cross = pixmap([
        "nn......nn",
        "nrn....nrn",
        ".nrn..nrn.",
        "..nrnnrn..",
        "...nrrn...",
        "...nrrn...",
        "..nrnnrn..",
        ".nrn..nrn.",
        "nrn....nrn",
        "nn......nn",
    ], {"n": NIGHT, "r": RED})
    blit(a, upscale(cross, 1), 7, 7)
    return a


def volume_icons():
    """A note for the music and a horn for the sounds, 16 x 16 each, side by
    side; the muted horn, crossed in red, is the third."""
    note = pixmap([
        "......nnnnnnnn..",
        "......nyyyyyyn..",
        "......nynnnnyn..",
        "......nyn..nyn..",
        "......nyn..nyn..",
        "......nyn..nyn..",
        "......nyn..nyn..",
        "......nyn..nyn..",
        "......nyn..nyn..",
        "..nnnnnyn.nnyn..",
        ".nyyyyyyn.nyyn..",
        "nyyyooyyn.nyyn..",
        "nyyoooyyn.nnn...",
        "nyyyyyyn........",
        ".nnnnnn.........",
        "................",
    ], {"n": NIGHT, "y": YELLOW, "o": BRASS})
    horn = [
        "................",
        "..........nn....",
        ".........nyn....",
        "........nyyn....",
        ".nnnnn.nyoyn....",
        ".nyyyynyooyn....",
        ".nyooooooooyn...",
        ".nyooooooooyn...",
        ".nyooooooooyn...",
        ".nyyyynyooyn....",
        ".nnnnn.nyoyn....",
        "........nyyn....",
        ".........nyn....",
        "..........nn....",
        "................",
        "................",
    ]
    sound = pixmap(horn, {"n": NIGHT, "y": YELLOW, "o": BRASS})
    muted = pixmap(horn, {"n": NIGHT, "y": GREY, "o": DIM})
    cross = pixmap([
        "rr...rr",
        ".rr.rr.",
        "..rrr..",
        ".rr.rr.",
        "rr...rr",
    ], {"r": RED})
    blit(muted, cross, 9, 5)
    a = canvas(48, 16)
    blit(a, note, 0, 0)
    blit(a, sound, 16, 0)
    blit(a, muted, 32, 0)
    return a


# --------------------------------------------------------------------------
# The slot list of Save and Load: a panel like the settings panel, wide enough for a slot's
# map, hit points and time on one line; a glow for the focused row; the autosave's little
# clock; and a small plank for Yes and No, whose words the game writes on it.

SLOTS_W, SLOTS_H = 480, 340
SLOT_ROW_W, SLOT_ROW_H = 440, 56
SMALL_W, SMALL_H = 120, 36


SLOT_PITCH = 62  # from one row's top to the next


def slots_panel(rows=4):
    """Load's list grows a row for each older autosave there is, at the bottom."""
    return framed_panel(SLOTS_W, SLOTS_H + (rows - 4) * SLOT_PITCH, 1900, 44)


def slot_highlight():
    a = canvas(SLOT_ROW_W, SLOT_ROW_H)
    glow(a, (170, 90, 40), 22)
    round_corners(a)
    return a


def autosave_mark():
    """A brass pocket clock: the autosave is the game's own, kept by time, not by hand."""
    return pixmap([
        "......nnnn......",
        ".....nyyyyn.....",
        "......nnnn......",
        "....nnnnnnnn....",
        "...nyyyyyyyyn...",
        "..nyiiiiiiiiyn..",
        ".nyiiiiniiiiion.",
        ".nyiiiiniiiiion.",
        ".nyiiiinnnniion.",
        ".nyiiiiiiiiiion.",
        ".nyiiiiiiiiiion.",
        "..nyiiiiiiiion..",
        "...noiiiiiion...",
        "....noooooon....",
        ".....nnnnnn.....",
        "................",
    ], {"n": NIGHT, "y": YELLOW, "o": BRASS, "i": ICE})


def small_button(hover=False):
    a = canvas(SMALL_W, SMALL_H)
    if hover:
        glow(a, (230, 160, 90, 50), 20)
        round_corners(a)
        return a
    wooden_plate(a)
    round_corners(a)
    # the face the game writes on: a calm strip of the plank's lit wood
    rect(a, 6, 8, SMALL_W - 6, SMALL_H - 8, TAN)
    top_left(a, 6, 8, SMALL_W - 6, SMALL_H - 8, BARK)
    return a


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--out", default="data")
    args = p.parse_args()
    img = os.path.join(args.out, "img")
    save(bg_menu(), os.path.join(img, "bg_menu.png"))
    save(logo(), os.path.join(img, "logo.png"))
    save(button_hover(), os.path.join(img, "button_hover.png"))
    save(interface(), os.path.join(img, "interface.png"))
    save(lifebar_bg(), os.path.join(img, "lifebar_bg.png"))
    save(lifebar(), os.path.join(img, "lifebar.png"))
    save(cell(), os.path.join(img, "cell.png"))
    for code in WORDS:
        worded_pictures(img, code)
    ui = os.path.join(img, "ui")
    save(gear_picture(), os.path.join(ui, "gear_n.png"))
    save(gear_picture(hover=True), os.path.join(ui, "gear_hover.png"))
    save(settings_panel(), os.path.join(ui, "settings_panel.png"))
    save(help_panel(), os.path.join(ui, "help_panel.png"))
    save(check_box(False), os.path.join(ui, "check_off.png"))
    save(check_box(True), os.path.join(ui, "check_on.png"))
    save(slider_track(), os.path.join(ui, "slider_track.png"))
    save(slider_fill(), os.path.join(ui, "slider_fill.png"))
    save(slider_knob(), os.path.join(ui, "slider_knob.png"))
    save(row_highlight(), os.path.join(ui, "row_highlight.png"))
    save(row_highlight(52), os.path.join(ui, "row_highlight_tall.png"))
    save(close_button(), os.path.join(ui, "close_n.png"))
    save(close_button(hover=True), os.path.join(ui, "close_hover.png"))
    save(plate(272, 64, 1700), os.path.join(ui, "volume_plate.png"))
    save(volume_icons(), os.path.join(ui, "volume_icons.png"))
    save(plate(176, 28, 1800, frame=3), os.path.join(ui, "hint_plate.png"))
    # The three entries under the settings panel (Keys, Export, Import), side by side, and
    # Export and Import under the Load list.
    save(plate(88, 28, 1810, frame=3), os.path.join(ui, "entry_plate.png"))
    save(framed_panel(440, 224, 1950, 44), os.path.join(ui, "question_panel.png"))
    save(slots_panel(), os.path.join(ui, "slots_panel.png"))
    for rows in (5, 6):
        save(slots_panel(rows), os.path.join(ui, "slots_panel_%d.png" % rows))
    save(slot_highlight(), os.path.join(ui, "slot_highlight.png"))
    save(autosave_mark(), os.path.join(ui, "autosave_mark.png"))
    save(small_button(), os.path.join(ui, "small_button.png"))
    save(small_button(hover=True), os.path.join(ui, "small_button_hover.png"))
    for sign in TOUCH_SIGNS:
        save(touch_control(sign), os.path.join(ui, "touch_" + sign + ".png"))


if __name__ == "__main__":
    main()
