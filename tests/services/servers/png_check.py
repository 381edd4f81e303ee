"""Reads a PNG written by the game (8-bit RGB, filter 0 rows) with zlib and prints
"WIDTH HEIGHT R,G,B-of-each-pixel..." so a test can compare it with what it encoded.
Checks every chunk's CRC."""
import struct
import sys
import zlib

data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "signature"
at, idat, width, height = 8, b"", 0, 0
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    crc = struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]
    assert zlib.crc32(kind + body) == crc, "crc of " + kind.decode()
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and colour == 2, "8-bit RGB"
    elif kind == b"IDAT":
        idat += body
    at += 12 + length
raw = zlib.decompress(idat)
row = width * 3
pixels = []
for y in range(height):
    line = raw[y * (row + 1):(y + 1) * (row + 1)]
    assert line[0] == 0, "filter none"
    for x in range(width):
        pixels.append("%d,%d,%d" % tuple(line[1 + 3 * x:4 + 3 * x]))
print(width, height, " ".join(pixels))
