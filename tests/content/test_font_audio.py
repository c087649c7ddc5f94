#!/usr/bin/python3
"""Checks the label font and the two sound files under data/.

Run from the repository root: /usr/bin/python3 tests/content/test_font_audio.py
"""

import os
import struct
import sys
import unittest
import wave

from fontTools.ttLib import TTFont

FONT = "data/ttf/LC.ttf"
LICENCE = "data/ttf/LC-LICENSE.txt"
SOURCE_FONT = "/usr/share/fonts/truetype/paratype/PTS55F.ttf"
CLICK = "data/audio/sfx_button.wav"
MUSIC = "data/audio/Sorvaline.ogg"
AMBIENCE = ["data/audio/ambience_village.ogg", "data/audio/ambience_wood.ogg", "data/audio/ambience_ruins.ogg"]

# Bytes the game's Russian texts are made of: А..я, Ё, ё.
CYRILLIC_BYTES = list(range(0xC0, 0x100)) + [0xA8, 0xB8]


def cp1251(byte):
    return ord(bytes([byte]).decode("cp1251"))


def outline(font, glyph_name):
    """Everything that decides how a glyph looks and how far it advances."""
    glyf = font["glyf"]
    glyph = glyf[glyph_name]
    advance, lsb = font["hmtx"][glyph_name]
    if glyph.isComposite():
        shape = [(c.glyphName, c.x, c.y, getattr(c, "transform", None))
                 for c in glyph.components]
    elif glyph.numberOfContours == 0:
        shape = []
    else:
        coords, ends, flags = glyph.getCoordinates(glyf)
        shape = (list(coords), list(ends), [f & 1 for f in flags])
    return advance, lsb, shape


class FontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(FONT)
        cls.source = TTFont(SOURCE_FONT)
        cls.cmap = cls.font.getBestCmap()
        cls.source_cmap = cls.source.getBestCmap()

    def test_cp1251_letters_draw_the_cyrillic_glyphs(self):
        for byte in CYRILLIC_BYTES:
            letter = chr(cp1251(byte))
            with self.subTest(byte=hex(byte), letter=letter):
                self.assertIn(byte, self.cmap)
                self.assertEqual(
                    outline(self.font, self.cmap[byte]),
                    outline(self.source, self.source_cmap[cp1251(byte)]))

    def test_cyrillic_and_latin_letters_differ(self):
        # Guards against a map that points every byte at one glyph, or keeps
        # the Latin-1 accented letters.
        glyphs = {self.cmap[b] for b in CYRILLIC_BYTES}
        self.assertEqual(len(glyphs), len(CYRILLIC_BYTES))
        self.assertNotEqual(outline(self.font, self.cmap[0xC0]),
                            outline(self.source, self.source_cmap[0xC0]))

    def test_latin1_letters_are_kept_in_the_private_use_area(self):
        # The UTF-8 labels (a path with Zoë in it) draw U+00A0..U+00FF from
        # U+E0A0..U+E0FF, where the redirect left the original glyphs.
        for code in range(0xA0, 0x100):
            with self.subTest(char=chr(code)):
                self.assertIn(0xE000 + code, self.cmap)
                self.assertEqual(outline(self.font, self.cmap[0xE000 + code]),
                                 outline(self.source, self.source_cmap[code]))

    def test_ascii_is_unchanged(self):
        for code in range(0x20, 0x7F):
            with self.subTest(char=chr(code)):
                self.assertIn(code, self.cmap)
                self.assertEqual(outline(self.font, self.cmap[code]),
                                 outline(self.source, self.source_cmap[code]))

    def test_game_texts_have_glyphs(self):
        for text in ("Нажмите пробел", "Карта: 01", "HP: 10/10"):
            for byte in text.encode("cp1251"):
                with self.subTest(text=text, byte=hex(byte)):
                    self.assertIn(byte, self.cmap)
                    self.assertNotEqual(self.cmap[byte], ".notdef")

    def test_family_is_renamed(self):
        for name_id in (1, 3, 4, 6, 16, 18):
            for record in self.font["name"].names:
                if record.nameID != name_id:
                    continue
                text = record.toUnicode().replace(" ", "").lower()
                with self.subTest(name_id=name_id, text=record.toUnicode()):
                    self.assertNotIn("ptsans", text)
        self.assertIsNotNone(self.font["name"].getDebugName(1))

    def test_licence_sits_beside_the_font(self):
        with open(LICENCE, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("ParaType Ltd", text)
        self.assertIn("GRANT OF LICENSE", text)
        self.assertIn("Copyright", text)


class ClickTest(unittest.TestCase):
    def test_click_is_short_soft_16_bit(self):
        with wave.open(CLICK) as w:
            self.assertEqual(w.getframerate(), 44100)
            self.assertEqual(w.getsampwidth(), 2)
            frames = w.getnframes()
            channels = w.getnchannels()
            data = w.readframes(frames)
        self.assertGreater(frames, 0)
        self.assertLess(frames / 44100, 0.150)
        samples = struct.unpack("<%dh" % (frames * channels), data)
        peak = max(abs(s) for s in samples)
        self.assertGreater(peak, 3000, "click is inaudible")
        self.assertLess(peak, 32000, "click clips")
        # Starting or stopping away from zero would pop on its own.
        self.assertLess(abs(samples[0]), 200)
        self.assertLess(abs(samples[-1]), 200)


def vorbis_format(path):
    """(channels, rate) from the Vorbis identification header of an Ogg file's first page."""
    with open(path, "rb") as f:
        data = f.read(64)
    if data[:4] != b"OggS":
        return None
    # A first page of one segment: the packet starts after the 27-byte header and the
    # one-byte segment table.
    packet = data[28:]
    if packet[:7] != b"\x01vorbis":
        return None
    return packet[11], struct.unpack("<I", packet[12:16])[0]


class MusicTest(unittest.TestCase):
    def test_music_is_44100_stereo_vorbis(self):
        self.assertEqual(vorbis_format(MUSIC), (2, 44100))
        self.assertGreater(os.path.getsize(MUSIC), 500_000)

    def test_ambience_loops_are_44100_mono_vorbis(self):
        for path in AMBIENCE:
            self.assertEqual(vorbis_format(path), (1, 44100), path)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:])
