#!/usr/bin/env python3
"""Checks of the interface pictures: sizes the screen layout relies on, the
palette, where they must be opaque or see-through, and that the generator
reproduces the committed files."""

import os
import subprocess
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
IMG = os.path.join(ROOT, "data", "img")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import db32  # noqa: E402

BUTTONS = ["button_ng_n.png", "button_load_n.png", "button_save_n.png", "button_exit_n.png"]
FILES = ["bg_menu.png", "logo.png", "button_hover.png", "interface.png", "lifebar_bg.png",
         "lifebar.png", "inv.png", "cell.png", "game_over.png"] + BUTTONS
# Only glows and veils may be partly transparent.
TRANSLUCENT_OK = {"bg_menu.png", "button_hover.png", "game_over.png"}


def load(name):
    with Image.open(os.path.join(IMG, name)) as im:
        im.load()
        return np.array(im.convert("RGBA"))


def luminance(a):
    return 0.299 * a[..., 0] + 0.587 * a[..., 1] + 0.114 * a[..., 2]


class UiPictures(unittest.TestCase):
    def test_every_picture_decodes_and_uses_only_the_palette(self):
        palette = {tuple(c) for c in db32.COLOURS}
        for name in FILES:
            with self.subTest(name=name):
                a = load(name)
                alpha = a[..., 3]
                seen = {tuple(int(v) for v in c) for c in np.unique(a[alpha > 0][:, :3], axis=0)}
                self.assertLessEqual(seen, palette, "colours outside the palette")
                partial = ((alpha > 0) & (alpha < 255)).any()
                if name not in TRANSLUCENT_OK:
                    self.assertFalse(partial, "partial alpha outside a glow or veil")

    def test_sizes_the_layout_relies_on(self):
        exact = {"interface.png": (800, 56), "cell.png": (50, 50),
                 "game_over.png": (800, 600), "lifebar.png": (100, 8)}
        for name, (w, h) in exact.items():
            with self.subTest(name=name):
                a = load(name)
                self.assertEqual((a.shape[1], a.shape[0]), (w, h))
        bg = load("bg_menu.png")
        self.assertGreaterEqual(bg.shape[1], 820, "must cover the window when drawn at x = -20")
        self.assertGreaterEqual(bg.shape[0], 600)
        logo = load("logo.png")
        self.assertLess(20 + logo.shape[0], 250, "logo drawn at y 20 must end above y 250")
        self.assertLessEqual(logo.shape[1], 800)
        inv = load("inv.png")
        # drawn at (50, 47); it must hold the cell grid at panel (50, 253)-(550, 453)
        self.assertLessEqual(50 + inv.shape[1], 800)
        self.assertLessEqual(47 + inv.shape[0], 600)
        self.assertGreater(inv.shape[1], 550)
        self.assertGreater(inv.shape[0], 453)
        frame = load("lifebar_bg.png")
        # frame at (15, 574), full bar at (18, 578) to (118, 586): the frame encloses it
        self.assertGreater(frame.shape[1], 3 + 100)
        self.assertGreater(frame.shape[0], 4 + 8)
        self.assertLessEqual(574 + frame.shape[0], 600)

    def test_buttons_share_one_size_and_differ_in_label(self):
        pics = {n: load(n) for n in BUTTONS + ["button_hover.png"]}
        sizes = {(a.shape[1], a.shape[0]) for a in pics.values()}
        self.assertEqual(len(sizes), 1, sizes)
        w, h = sizes.pop()
        self.assertLessEqual(h, 48, "buttons stand 50 pixels apart")
        self.assertLessEqual(w, 800)
        for i, a in enumerate(BUTTONS):
            for b in BUTTONS[i + 1:]:
                self.assertFalse(np.array_equal(pics[a], pics[b]), (a, b))
        for n in BUTTONS:
            self.assertTrue((pics[n][2:-2, 2:-2, 3] == 255).all(), n + " has holes")

    def test_hover_is_a_see_through_frame(self):
        a = load("button_hover.png")
        alpha = a[..., 3].astype(int)
        inner = alpha[10:-10, 10:-10]
        self.assertLess(inner.max(), 128, "the label below must show through")
        self.assertGreater(alpha[1, 10:-10].min(), 128, "the frame must show")

    def test_menu_backdrop(self):
        a = load("bg_menu.png")
        alpha = a[..., 3]
        # The sky lets the cycling clear colour through...
        self.assertTrue((alpha[0:40] < 255).all())
        # ...but once a column reaches the land (a solid run taller than any
        # cloud) it stays solid to the bottom.
        for x in range(a.shape[1]):
            col = alpha[:, x] == 255
            starts = [y for y in range(a.shape[0] - 30) if col[y:y + 30].all()]
            self.assertTrue(starts, "no land in column %d" % x)
            self.assertTrue(col[starts[0]:].all(), "hole in the land in column %d" % x)
        self.assertTrue((alpha[400:] == 255).all())

    def test_menu_backdrop_repeats_with_the_scroll_cycle(self):
        # The menu draws the backdrop at x = -1 .. -20 and then at -1 again,
        # so window columns 0..799 show picture columns 1..819. Only if every
        # row of that span repeats every 20 pixels does the snap back land on
        # what was just shown.
        a = load("bg_menu.png").astype(int)
        span = a[:, 1:820]
        for y in range(a.shape[0]):
            row = span[y]
            if not np.array_equal(row[20:], row[:-20]):
                x = int(np.nonzero((row[20:] != row[:-20]).any(axis=1))[0][0])
                self.fail("row %d differs between x %d and x %d" % (y, x + 1, x + 21))

    def test_menu_backdrop_is_more_than_stripes(self):
        # Repeating is easy with flat bands; the trees, merlons and bushes
        # must still give much of the picture shape across a period.
        a = load("bg_menu.png")[:, :20]
        shaped = sum(1 for y in range(a.shape[0]) if (a[y] != a[y, :1]).any())
        self.assertGreater(shaped, a.shape[0] // 2)

    def test_logo_stands_free_on_a_transparent_ground(self):
        a = load("logo.png")
        alpha = a[..., 3]
        border = np.concatenate([alpha[0], alpha[-1], alpha[:, 0], alpha[:, -1]])
        self.assertTrue((border == 0).all())
        self.assertGreater((alpha == 255).mean(), 0.25)

    def test_hud_panel_is_light_where_black_text_goes(self):
        a = load("interface.png")
        self.assertTrue((a[..., 3] == 255).all())
        lum = luminance(a.astype(float))
        for (x0, y0, x1, y1) in ((15, 6, 131, 47), (675, 6, 796, 31)):
            with self.subTest(area=(x0, y0, x1, y1)):
                area = lum[y0:y1, x0:x1]
                self.assertGreater(area.min(), 140)
                self.assertLess(area.std(), 20)

    def test_life_bar_stretches_cleanly(self):
        a = load("lifebar.png")
        self.assertTrue((a == a[:, :1]).all(), "every column must be identical")
        self.assertTrue((a[..., 3] == 255).all())
        rgb = a[:, 0, :3].astype(int)
        self.assertGreater(len({tuple(c) for c in rgb}), 1, "a gradient, not a flat band")
        self.assertTrue((rgb[:, 0] >= rgb[:, 1]).all() and (rgb[:, 0] >= rgb[:, 2]).all(), "red")

    def test_life_bar_frame_well_reads_empty(self):
        a = load("lifebar_bg.png")
        well = a[4:12, 3:103]
        self.assertTrue((well[..., 3] == 255).all())
        self.assertLess(luminance(well.astype(float)).max(), 80)

    def test_panels_are_opaque(self):
        for name in ("inv.png", "cell.png", "interface.png", "lifebar.png"):
            with self.subTest(name=name):
                self.assertTrue((load(name)[..., 3] == 255).all())

    def test_game_over_is_a_veil_with_text(self):
        a = load("game_over.png")
        alpha = a[..., 3]
        self.assertTrue((alpha > 0).all(), "the veil covers the whole screen")
        self.assertLess((alpha == 255).mean(), 0.2, "the map must show through")
        self.assertTrue(((alpha > 0) & (alpha < 255)).any())
        middle = alpha[150:450, 100:700]
        self.assertGreater((middle == 255).sum(), 2000, "title and hint are missing")

    def test_generator_reproduces_the_committed_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen_ui.py"), "--out", tmp],
                           check=True)
            for name in FILES:
                with self.subTest(name=name):
                    with open(os.path.join(tmp, "img", name), "rb") as f:
                        fresh = f.read()
                    with open(os.path.join(IMG, name), "rb") as f:
                        self.assertEqual(fresh, f.read())


if __name__ == "__main__":
    unittest.main()
