# Prints each PNG named as Pillow reads it: "MODE WIDTH HEIGHT" on a line,
# then a line per row of "rrggbbaa" pixels (RGBA pictures only).
import sys

from PIL import Image

for name in sys.argv[1:]:
    with Image.open(name) as im:
        print(im.mode, im.width, im.height)
        if im.mode == "RGBA":
            px = im.load()
            for y in range(im.height):
                print(" ".join("%02x%02x%02x%02x" % px[x, y] for x in range(im.width)))
