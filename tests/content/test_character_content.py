#!/usr/bin/env python3
"""Checks the hero, dark elf, cursor and icon pictures under data/img."""
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
IMG = os.path.join(ROOT, 'data', 'img')
sys.path.insert(0, os.path.join(ROOT, 'tools'))
import db32  # noqa: E402

HERO = {'down': 8, 'up': 8, 'left': 10, 'right': 10}
PALETTE = set(db32.COLOURS)


def hero_path(direction, n):
    return os.path.join(IMG, 'player_anim', direction, 'player_%s_%d.png' % (direction, n))


def elf_path(n):
    return os.path.join(IMG, 'dark_elf_anim', 'dark_elf_%d.png' % n)


def cursor_path(name):
    return os.path.join(IMG, name + '.png')


ANIMATIONS = {'hero ' + d: [hero_path(d, n) for n in range(1, count + 1)]
              for d, count in HERO.items()}
ANIMATIONS['dark elf'] = [elf_path(n) for n in range(1, 9)]
CURSORS = ['cursor', 'cursor_attack', 'cursor_noway']
ICON = os.path.join(IMG, 'icon.png')
ALL_FILES = [p for paths in ANIMATIONS.values() for p in paths] + \
    [cursor_path(c) for c in CURSORS] + [ICON]

_cache = {}


def load(path):
    if path not in _cache:
        with Image.open(path) as im:
            _cache[path] = (im.mode, im.convert('RGBA'))
    return _cache[path][1]


def opaque_box(img):
    """(left, top, right, bottom) of the opaque pixels, right and bottom inclusive."""
    box = img.getchannel('A').point(lambda a: 255 if a else 0).getbbox()
    return None if box is None else (box[0], box[1], box[2] - 1, box[3] - 1)


def colours(img):
    return {px[:3] for px in img.getdata() if px[3]}


def luma(rgb):
    return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]


class FilesDecode(unittest.TestCase):
    def test_every_picture_exists_and_is_rgba(self):
        for path in ALL_FILES:
            with self.subTest(path=os.path.relpath(path, ROOT)):
                self.assertTrue(os.path.isfile(path))
                load(path)
                self.assertEqual(_cache[path][0], 'RGBA')

    def test_only_palette_colours_and_hard_alpha(self):
        # Sprites and cursors have hard pixel edges: a pixel is either fully
        # transparent or one of the palette's colours at full strength.
        for path in ALL_FILES:
            with self.subTest(path=os.path.relpath(path, ROOT)):
                img = load(path)
                alphas = set(img.getchannel('A').getdata())
                self.assertLessEqual(alphas, {0, 255})
                self.assertLessEqual(colours(img), PALETTE)


class Sizes(unittest.TestCase):
    def test_hero_frames_are_32_by_48(self):
        for d in HERO:
            for path in ANIMATIONS['hero ' + d]:
                with self.subTest(path=os.path.basename(path)):
                    self.assertEqual(load(path).size, (32, 48))

    def test_elf_frames_share_one_size_of_about_32_by_48(self):
        sizes = {load(p).size for p in ANIMATIONS['dark elf']}
        self.assertEqual(len(sizes), 1, sizes)
        w, h = sizes.pop()
        self.assertTrue(28 <= w <= 40 and 40 <= h <= 56, (w, h))

    def test_cursors_are_32_square_with_an_opaque_tip(self):
        for name in CURSORS:
            with self.subTest(cursor=name):
                img = load(cursor_path(name))
                self.assertEqual(img.size, (32, 32))
                self.assertEqual(img.getpixel((0, 0))[3], 255)

    def test_icon_is_32_or_64_square(self):
        self.assertIn(load(ICON).size, [(32, 32), (64, 64)])


class WalkCycles(unittest.TestCase):
    def test_consecutive_frames_differ_including_the_wrap(self):
        for name, paths in ANIMATIONS.items():
            frames = [load(p).tobytes() for p in paths]
            for i in range(len(frames)):
                with self.subTest(animation=name, frame=i + 1):
                    self.assertNotEqual(frames[i], frames[(i + 1) % len(frames)])

    def test_corners_are_transparent(self):
        for name, paths in ANIMATIONS.items():
            for path in paths:
                img = load(path)
                w, h = img.size
                for corner in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]:
                    with self.subTest(frame=os.path.basename(path), corner=corner):
                        self.assertEqual(img.getpixel(corner)[3], 0)

    def test_figures_are_not_clipped_by_the_frame(self):
        for name, paths in ANIMATIONS.items():
            for path in paths:
                img = load(path)
                left, top, right, bottom = opaque_box(img)
                with self.subTest(frame=os.path.basename(path)):
                    self.assertGreater(left, 0)
                    self.assertGreater(top, 0)
                    self.assertLess(right, img.size[0] - 1)
                    self.assertLess(bottom, img.size[1] - 1)

    def test_feet_stand_near_the_bottom_and_the_figure_is_centred(self):
        # The game centres a hero frame on the middle of a cell, so the feet
        # belong low in the frame and the figure in its middle column.
        for name, paths in ANIMATIONS.items():
            for path in paths:
                img = load(path)
                left, top, right, bottom = opaque_box(img)
                with self.subTest(frame=os.path.basename(path)):
                    self.assertGreaterEqual(bottom, img.size[1] - 6)
                    self.assertLessEqual(abs((left + right) / 2 - (img.size[0] - 1) / 2), 2.5)
                    self.assertGreaterEqual(bottom - top, 28, 'figure too small')

    def test_body_bobs_by_exactly_one_pixel(self):
        for name, paths in ANIMATIONS.items():
            tops = {opaque_box(load(p))[1] for p in paths}
            with self.subTest(animation=name):
                self.assertEqual(max(tops) - min(tops), 1, tops)

    def test_feet_move_within_a_cycle(self):
        # A walk needs moving legs, not only a body bob: the pixels of the
        # lowest rows must change within the cycle.
        for name, paths in ANIMATIONS.items():
            feet = set()
            for p in paths:
                img = load(p)
                w, h = img.size
                feet.add(img.crop((0, h - 8, w, h)).tobytes())
            with self.subTest(animation=name):
                self.assertGreaterEqual(len(feet), 3)

    def test_left_and_right_face_different_ways(self):
        for n in range(1, 11):
            with self.subTest(frame=n):
                self.assertNotEqual(load(hero_path('left', n)).tobytes(),
                                    load(hero_path('right', n)).tobytes())


class Looks(unittest.TestCase):
    def test_elf_has_white_hair_grey_violet_skin_and_red_eyes(self):
        for path in ANIMATIONS['dark elf']:
            cs = colours(load(path))
            with self.subTest(frame=os.path.basename(path)):
                self.assertIn(db32.WHITE, cs)
                self.assertIn(db32.GREY, cs)
                self.assertTrue({db32.RED, db32.ROSE} & cs)

    def test_hero_and_elf_are_different_figures(self):
        hero_skin = colours(load(hero_path('down', 1)))
        elf_skin = colours(load(elf_path(1)))
        self.assertIn(db32.SKIN, hero_skin)
        self.assertNotIn(db32.SKIN, elf_skin)

    def test_cursors_read_on_light_and_dark_ground(self):
        # Grass is mid-bright, stone is dark: each cursor needs both a dark
        # outline and a light fill, and the tip must be one of them.
        for name in CURSORS:
            img = load(cursor_path(name))
            ls = [luma(c) for c in colours(img)]
            with self.subTest(cursor=name):
                self.assertLess(min(ls), 60)
                self.assertGreater(max(ls), 200)

    def test_cursor_variants_carry_their_badge(self):
        plain = load(cursor_path('cursor'))
        for name, colour in [('cursor_attack', db32.STEEL), ('cursor_noway', db32.RED)]:
            img = load(cursor_path(name))
            extra = [img.getpixel((x, y)) for y in range(32) for x in range(32)
                     if img.getpixel((x, y)) != plain.getpixel((x, y))]
            with self.subTest(cursor=name):
                self.assertGreater(len(extra), 40)
                self.assertTrue(any(px[:3] == colour for px in extra))

    def test_icon_is_mostly_opaque(self):
        img = load(ICON)
        opaque = sum(1 for a in img.getchannel('A').getdata() if a)
        self.assertGreater(opaque, img.size[0] * img.size[1] // 2)


class Generator(unittest.TestCase):
    def test_rerun_reproduces_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, os.path.join(ROOT, 'tools', 'gen_characters.py'),
                            '--out', out], check=True)
            for path in ALL_FILES:
                rel = os.path.relpath(path, os.path.join(ROOT, 'data'))
                with self.subTest(path=rel):
                    with open(path, 'rb') as a, open(os.path.join(out, rel), 'rb') as b:
                        self.assertEqual(a.read(), b.read())


if __name__ == '__main__':
    unittest.main()
