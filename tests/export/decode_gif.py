#!/usr/bin/env python3
"""Decodes a GIF with Pillow and writes its palette indices, one byte a
pixel, row by row, to the output file; prints width, height and palette."""
import sys

from PIL import Image

src, dst = sys.argv[1], sys.argv[2]
with Image.open(src) as im:
    if im.mode != "P":
        sys.exit("mode " + im.mode)
    im.load()
    data = im.tobytes()
    pal = im.getpalette()[:12]
    with open(dst, "wb") as f:
        f.write(data)
    print(im.size[0], im.size[1], " ".join(str(v) for v in pal))
