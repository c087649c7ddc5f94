"""Counts the game's frames on the wall clock, from the main menu's clear colour.

  frame_clock.py WINDOW SECONDS

The menu clears in a colour that steps one level every frame: the level runs down from 255 to
0 and back up while two channels stay at 255 (first green, then blue, then red and green),
so the colour and the channel held at 255 give the frame number within the cycle, up to the
down/up turn. The top rows of the backdrop are a sky veil of one colour at alpha 60 over the
clear colour, so the clear colour comes back from a pixel of the top row. The script samples
that pixel every 50 ms straight from the X server (a screenshot tool takes too long to say
when it looked), turns each sample into a frame number and prints the frames per second of
a least-squares line through them. Exit 1 when too few samples could be read.
"""
import sys
import time

from Xlib import X, display

VEIL = (203, 219, 252)
VEIL_ALPHA = 60
LEVELS_PER_PHASE = 510  # down 255 levels and up again


def clear_colour(pixel):
    return tuple(round((pixel[i] * 255 - VEIL[i] * VEIL_ALPHA) / (255 - VEIL_ALPHA)) for i in range(3))


def candidates(colour):
    """Frame numbers (from the first menu frame) this clear colour can belong to."""
    r, g, b = colour
    near = lambda v: v >= 253
    if near(g) and not near(r) and not near(b):
        phase, level = 0, (r + b) / 2        # green held: (l, 255, l)
    elif near(b) and not near(r) and not near(g):
        phase, level = 1, (r + g) / 2        # blue held: (l, l, 255)
    elif near(r) and near(g) and not near(b):
        phase, level = 2, b                  # red and green held: (255, 255, l)
    else:
        return []
    if level < 12 or level > 240:
        return []  # near a turn the two readings cannot be told apart
    start = phase * LEVELS_PER_PHASE
    return [start + 255 - level, start + 255 + level]


def main():
    window = int(sys.argv[1], 0)
    seconds = float(sys.argv[2])
    screen = display.Display()
    drawable = screen.create_resource_object("window", window)
    samples = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        before = time.monotonic()
        image = drawable.get_image(10, 0, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        after = time.monotonic()
        data = image.data
        pixel = (data[2], data[1], data[0])  # 24-bit TrueColor, BGRX
        samples.append(((before + after) / 2, candidates(clear_colour(pixel)), pixel))
        time.sleep(0.05)
    # Frame numbers only grow: each sample takes the smallest reading not below the last one.
    points = []
    last = -1
    for moment, frames, _ in samples:
        later = [f for f in frames if f >= last]
        if later:
            last = min(later)
            points.append((moment, last))
    if len(points) < 10:
        print(f"only {len(points)} readable samples of {len(samples)}: {[s[2] for s in samples[:5]]}")
        return 1
    n = len(points)
    mt = sum(p[0] for p in points) / n
    mf = sum(p[1] for p in points) / n
    slope = sum((t - mt) * (f - mf) for t, f in points) / sum((t - mt) ** 2 for t, _ in points)
    span = points[-1][0] - points[0][0]
    print(f"{slope:.2f} frames per second: frames {points[0][1]} to {points[-1][1]} in {span:.2f} s, "
          f"{n} of {len(samples)} samples read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
