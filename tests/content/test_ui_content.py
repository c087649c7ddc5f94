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
import gen_ui  # noqa: E402
from picture_checks import assert_palette_and_alpha  # noqa: E402

BUTTONS = ["button_ng_n.png", "button_load_n.png", "button_save_n.png", "button_exit_n.png"]
# Pictures that carry words; every language but Russian has its own forms in a folder of its own.
WORDED = BUTTONS + ["inv.png", "game_over.png"]
LANGUAGE_FOLDERS = {"en": "en"}
FILES = ["bg_menu.png", "logo.png", "button_hover.png", "interface.png", "lifebar_bg.png",
         "lifebar.png", "inv.png", "cell.png", "game_over.png"] + BUTTONS + [
    os.path.join(folder, name) for folder in LANGUAGE_FOLDERS.values() for name in WORDED]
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
        assert_palette_and_alpha(self, load, FILES, TRANSLUCENT_OK)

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
        self.assertGreater((middle == 255).sum(), 2000, "the title is missing")
        # The hint to start again is the game's text, naming the bound key: the place it is
        # drawn at (from y 324) carries no letters of the picture's own.
        self.assertFalse(colour_mask(a[318:360], [db32.ICE]).any(), "a hint is baked in")

    def test_generator_reproduces_the_committed_files(self):
        # Russian pictures keep their bytes whatever the other languages add.
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen_ui.py"), "--out", tmp],
                           check=True)
            for name in FILES:
                with self.subTest(name=name):
                    with open(os.path.join(tmp, "img", name), "rb") as f:
                        fresh = f.read()
                    with open(os.path.join(IMG, name), "rb") as f:
                        self.assertEqual(fresh, f.read())


# The words of each language's pictures, as the player must read them.
WORDS = {
    "ru": {"button_ng_n.png": "Новая игра", "button_load_n.png": "Загрузить",
           "button_save_n.png": "Сохранить", "button_exit_n.png": "Выход",
           "inv.png": "Инвентарь", "game_over.png": "Игра окончена"},
    "en": {"button_ng_n.png": "New game", "button_load_n.png": "Load",
           "button_save_n.png": "Save", "button_exit_n.png": "Exit",
           "inv.png": "Inventory", "game_over.png": "Game over"},
}


def picture_path(language, name):
    return os.path.join(LANGUAGE_FOLDERS[language], name) if language in LANGUAGE_FOLDERS else name


def colour_mask(a, colours):
    """Opaque pixels of any of these palette colours."""
    hit = np.zeros(a.shape[:2], bool)
    for c in colours:
        hit |= (a[..., :3] == c).all(axis=-1)
    return hit & (a[..., 3] == 255)


def cropped(mask):
    ys, xs = np.nonzero(mask)
    if len(ys) == 0:
        return mask[:0, :0]
    return mask[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


def glyphs(text, font, size):
    """The hard-edged letters of text in this font, as the pictures set them."""
    return cropped(gen_ui.text_mask(text, font, size))


def ring(mask):
    """The one-pixel outline the lettering draws around letters."""
    m = np.pad(mask, 2)
    return cropped(gen_ui.dilate(m) & ~m)


def words_on(language, name):
    """(what was found, what the words look like) for each text a picture must carry: the label
    colour of a button, the dark outline of the inventory heading, the game-over title's body
    (drawn at double size)."""
    a = load(picture_path(language, name))
    words = WORDS[language][name]
    if name in BUTTONS:
        inside = colour_mask(a[4:-4, 4:-4], [db32.SKIN])
        return [(cropped(inside), glyphs(words, gen_ui.SANS_BOLD, 21))]
    if name == "inv.png":
        # above the niche and the backpack, inside the frame: nothing else there is outlined
        heading = colour_mask(a[12:100, 12:-12], [db32.NIGHT])
        return [(cropped(heading), ring(gen_ui.text_mask(words, gen_ui.SERIF_BOLD, 40)))]
    rule = int(np.nonzero(colour_mask(a[:, 300:301], [db32.STEEL]))[0][0])
    body = colour_mask(a[:rule - 8], [db32.ROSE, db32.RED, db32.PLUM, db32.PINK])
    return [(cropped(body)[::2, ::2], glyphs(words, gen_ui.SERIF_BOLD, 34))]


class WordedPictures(unittest.TestCase):
    def test_every_language_has_every_worded_picture_at_its_russian_size(self):
        # The game swaps these in place: a button's rectangle is its hit area and must not move.
        for language in LANGUAGE_FOLDERS:
            for name in WORDED:
                with self.subTest(language=language, name=name):
                    self.assertEqual(load(picture_path(language, name)).shape, load(name).shape)

    def test_each_picture_carries_its_own_languages_words(self):
        for language in WORDS:
            for name in WORDED:
                for found, expected in words_on(language, name):
                    with self.subTest(language=language, name=name):
                        self.assertEqual(found.shape, expected.shape, "words of another size")
                        self.assertTrue((found == expected).all(), "other letters")

    def test_a_twin_differs_from_the_russian_picture_only_where_its_words_are(self):
        # Same panel, same veil: only the heading band of the inventory and the title band of
        # the game-over picture may change with the language.
        bands = {"inv.png": (12, 80), "game_over.png": (190, 360)}
        for language in LANGUAGE_FOLDERS:
            for name, (top, bottom) in bands.items():
                with self.subTest(language=language, name=name):
                    ours, russian = load(picture_path(language, name)), load(name)
                    self.assertTrue((ours[:top] == russian[:top]).all())
                    self.assertTrue((ours[bottom:] == russian[bottom:]).all())
                    self.assertFalse((ours[top:bottom] == russian[top:bottom]).all())


if __name__ == "__main__":
    unittest.main()
