"""Pixel maps, the figures of the picture generators: rows of palette letters, one letter a
pixel, '.' for a clear pixel. Each generator has its own KEY of letters to DB32 colours."""
import os

import db32
from PIL import Image


def pixmap(rows, key):
    """A pixel map from rows of letters; every row must be as wide as the first and every
    letter in `key`, so that a slip in a figure stops the generator instead of drawing clear."""
    width = len(rows[0])
    for i, row in enumerate(rows):
        if len(row) != width:
            raise ValueError('row %d is %d wide, expected %d: %r' % (i, len(row), width, row))
        for ch in row:
            if ch != '.' and ch not in key:
                raise ValueError('unknown letter %r in row %d' % (ch, i))
    return [list(row) for row in rows]


def blank(w, h):
    return [['.'] * w for _ in range(h)]


def paste(dst, src, x, y):
    """Copies the opaque letters of src onto dst with src's top-left at (x, y)."""
    for j, row in enumerate(src):
        for i, ch in enumerate(row):
            if ch != '.' and 0 <= y + j < len(dst) and 0 <= x + i < len(dst[0]):
                dst[y + j][x + i] = ch
    return dst


def to_image(m, key):
    """The pixel map as an RGBA picture, clear where it has '.'."""
    img = Image.new('RGBA', (len(m[0]), len(m)), (0, 0, 0, 0))
    px = img.load()
    for y, row in enumerate(m):
        for x, ch in enumerate(row):
            if ch != '.':
                px[x, y] = db32.rgba(key[ch])
    return img


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # No text chunks and a fixed encoder setting keep reruns byte-identical.
    img.save(path, format='PNG', optimize=False, compress_level=9)
