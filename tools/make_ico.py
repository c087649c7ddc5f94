#!/usr/bin/python3
"""Packs the desktop icons tools/gen_icons.py drew into one Windows icon file, each size kept
as the PNG it is (Windows Vista and later read PNG entries of every size), so Explorer, the
taskbar and the installer show the same pixels as the Linux desktop.

    /usr/bin/python3 tools/make_ico.py OUT.ico ICON.png...
"""
import struct
import sys


def png_size(data, path):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        sys.exit(f'make_ico: {path} is not a PNG')
    return struct.unpack('>II', data[16:24])


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    entries = []
    for path in sys.argv[2:]:
        with open(path, 'rb') as f:
            data = f.read()
        width, height = png_size(data, path)
        if width != height or not 1 <= width <= 256:
            sys.exit(f'make_ico: {path} is {width} x {height}; an icon is square, 256 at most')
        entries.append((width, data))
    entries.sort(key=lambda entry: entry[0])
    header = struct.pack('<HHH', 0, 1, len(entries))
    offset = len(header) + 16 * len(entries)
    directory, images = b'', b''
    for width, data in entries:
        # 0 stands for 256 in a byte; 32 bits a pixel, one plane.
        directory += struct.pack('<BBBBHHII', width % 256, width % 256, 0, 0, 1, 32, len(data), offset)
        images += data
        offset += len(data)
    with open(sys.argv[1], 'wb') as f:
        f.write(header + directory + images)


if __name__ == '__main__':
    main()
