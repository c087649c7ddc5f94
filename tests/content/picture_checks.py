"""Checks the content tests share: every picture keeps to the palette and to hard alpha."""

import os

import numpy as np

import db32


def assert_palette_and_alpha(test, load, names, translucent_ok):
    """Each picture's visible colours come from the palette, and every pixel is opaque or clear
    but in the pictures named in translucent_ok (glows and veils laid over something else)."""
    palette = {tuple(c) for c in db32.COLOURS}
    for name in names:
        with test.subTest(name=name):
            a = load(name)
            alpha = a[..., 3]
            seen = {tuple(int(v) for v in c) for c in np.unique(a[alpha > 0][:, :3], axis=0)}
            test.assertLessEqual(seen, palette, "colours outside the palette")
            if os.path.basename(name) not in translucent_ok:
                test.assertFalse(((alpha > 0) & (alpha < 255)).any(), "partial alpha outside a glow or veil")
