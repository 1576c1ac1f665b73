"""Finds a window on a screenshot by an edge of one colour:
    find_run.py <png> <r,g,b> <length>
prints "x y" of the top-most, then left-most, horizontal run of at least that
many pixels of the colour, and ends with 1 when there is none. Used where no
window ids are to be had (a Wayland session shows up as one picture)."""
import re
import subprocess
import sys

picture, colour, length = sys.argv[1], bytes(int(c) for c in sys.argv[2].split(",")), int(sys.argv[3])
header, _, pixels = subprocess.run(["convert", picture, "-depth", "8", "ppm:-"], check=True,
                                   capture_output=True).stdout.partition(b"\n255\n")
width, height = (int(n) for n in header.split()[1:3])
run = re.compile(b"(?:" + re.escape(colour) + b"){" + str(length).encode() + b",}")
for y in range(height):
    row = pixels[y * width * 3:(y + 1) * width * 3]
    for found in run.finditer(row):
        # A match may begin inside a pixel whose last bytes look like the colour.
        start = found.start() + (-found.start()) % 3
        if found.end() - start >= 3 * length:
            print(start // 3, y)
            sys.exit(0)
sys.exit(1)
