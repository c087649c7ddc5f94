"""Reads back the pointer that the X server shows, through the XFixes extension's cursor
image, and says which of the given pictures it is: what a player sees, not what the game
believes it set.

  cursor_shown.py PICTURE...

Prints "PICTURE hot X Y" for the first picture whose every pixel the shown cursor has, at its
size, with the cursor's hot spot; or "none WxH hot X Y" when it is none of them. Exits 0 on a
match, 1 otherwise.
"""
import sys

import numpy
from PIL import Image
from Xlib import display

TOLERANCE = 2


def shown_cursor():
    screen_display = display.Display()
    if not screen_display.has_extension("XFIXES"):
        sys.exit("the X server has no XFIXES extension")
    screen_display.xfixes_query_version()
    image = screen_display.xfixes_get_cursor_image(screen_display.screen().root)
    argb = numpy.array(image.cursor_image, dtype=numpy.uint32).reshape(image.height, image.width)
    # The server hands premultiplied ARGB; the game's cursors are opaque or clear, pixel by
    # pixel, so only the alpha of a clear pixel is compared.
    rgba = numpy.stack([(argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24], axis=2)
    return rgba.astype(numpy.int16), image.xhot, image.yhot


def same_picture(shown, path):
    picture = numpy.asarray(Image.open(path).convert("RGBA"), dtype=numpy.int16)
    if picture.shape != shown.shape:
        return False
    opaque = picture[:, :, 3] > 0
    if (numpy.abs(shown[:, :, 3] - picture[:, :, 3]) > TOLERANCE).any():
        return False
    return bool((numpy.abs(shown[opaque][:, :3] - picture[opaque][:, :3]) <= TOLERANCE).all())


def main(paths):
    shown, xhot, yhot = shown_cursor()
    for path in paths:
        if same_picture(shown, path):
            print(f"{path} hot {xhot} {yhot}")
            return 0
    print(f"none {shown.shape[1]}x{shown.shape[0]} hot {xhot} {yhot}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
