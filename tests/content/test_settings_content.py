#!/usr/bin/env python3
"""Checks of the pictures of the settings panel, the volume plate and the help: the palette,
where they may be see-through, and the sizes the game's layout relies on."""

import os
import sys
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UI = os.path.join(ROOT, "data", "img", "ui")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from picture_checks import assert_palette_and_alpha  # noqa: E402

FILES = ["gear_n.png", "gear_hover.png", "settings_panel.png", "help_panel.png", "check_off.png",
         "check_on.png", "slider_track.png", "slider_fill.png", "slider_knob.png", "row_highlight.png", "row_highlight_tall.png",
         "close_n.png", "close_hover.png", "volume_plate.png", "volume_icons.png", "hint_plate.png",
         "entry_plate.png", "question_panel.png"]
# Glows laid over something else; everything else is opaque or clear.
TRANSLUCENT_OK = {"gear_hover.png", "row_highlight.png", "row_highlight_tall.png", "close_hover.png"}
# Black 16-pixel text is drawn on these: they must be light and calm where it goes.
TEXT_PLATES = {"settings_panel.png", "help_panel.png", "volume_plate.png", "hint_plate.png", "entry_plate.png",
               "question_panel.png"}


def load(name):
    with Image.open(os.path.join(UI, name)) as im:
        im.load()
        return np.array(im.convert("RGBA"))


class SettingsPictures(unittest.TestCase):
    def test_palette_and_transparency(self):
        assert_palette_and_alpha(self, load, FILES, TRANSLUCENT_OK)

    def test_sizes_the_layout_relies_on(self):
        size = lambda n: (load(n).shape[1], load(n).shape[0])  # noqa: E731
        # The gear stands at (760, 8): inside the window, clear of the menu's buttons, which
        # span x 290..510, and of the logo, which ends before x 760.
        self.assertEqual(size("gear_n.png"), size("gear_hover.png"))
        gw, gh = size("gear_n.png")
        self.assertLessEqual(760 + gw, 800)
        self.assertLessEqual(8 + gh, 250)
        logo = load(os.path.join("..", "logo.png"))
        self.assertLess(400 + logo.shape[1] // 2, 760)
        self.assertEqual(size("close_n.png"), size("close_hover.png"))
        self.assertEqual(size("check_off.png"), size("check_on.png"))
        # The help is centred; the settings panel stands at (520, 48) under the gear, right of
        # the menus' buttons (x 290..510). Both end above the HUD's top edge at 544.
        hw, hh = size("help_panel.png")
        self.assertLessEqual(hw, 800)
        self.assertLessEqual(300 + hh // 2, 544)
        sw, sh = size("settings_panel.png")
        self.assertLessEqual(520 + sw, 800)
        self.assertLessEqual(48 + sh, 544)
        # Rows from 52 to 350 and the renderer's line of why under the last (to 372), then two
        # footer lines 54 and 34 above the bottom edge.
        self.assertGreaterEqual(sh - 54, 372)
        # The tracks sit 56 in and end inside the frame; the highlights span the rows.
        self.assertLessEqual(56 + size("slider_track.png")[0], sw - 8)
        self.assertEqual(size("row_highlight.png"), (sw - 24, 30))
        self.assertEqual(size("row_highlight_tall.png"), (sw - 24, 52))
        self.assertLessEqual(size("slider_knob.png")[1], 52 - 30)
        # The volume plate holds the icon, a label and a whole track on each of two rows.
        pw, ph = size("volume_plate.png")
        self.assertGreaterEqual(pw, 12 + 16 + 60 + size("slider_track.png")[0] + 12)
        self.assertGreaterEqual(ph, 38 + size("slider_track.png")[1] + 4)
        self.assertEqual(size("volume_icons.png"), (48, 16))
        # Every column of the fill is the same, so the game can stretch it to a value.
        fill = load("slider_fill.png")
        self.assertTrue((fill == fill[:, :1]).all())

    def test_text_plates_are_light_where_the_text_goes(self):
        for name in TEXT_PLATES:
            with self.subTest(name=name):
                a = load(name)
                h, w = a.shape[:2]
                inner = a[10:h - 10, 14:w - 14, :3].astype(float)
                luminance = 0.299 * inner[..., 0] + 0.587 * inner[..., 1] + 0.114 * inner[..., 2]
                self.assertGreater(np.median(luminance), 170)


if __name__ == "__main__":
    unittest.main()
