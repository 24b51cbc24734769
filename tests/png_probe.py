#!/usr/bin/env python3
"""Looks at regions of a screenshot the game wrote: each probe names a box and a colour, and holds when at least
the given share of the box's pixels lie within the tolerance of that colour (or, with "<", at most that share).

    png_probe.py SHOT.png "what:x,y,w,h:r,g,b:tolerance:share" ...

A share written "<0.05" asks that the colour is nearly absent. Reads 8-bit RGB and RGBA PNGs without interlace,
as the game writes them, with the standard library only."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB/RGBA without interlace is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    width, height, channels, rows = read_png(argv[1])
    failed = False
    for probe in argv[2:]:
        what, box, colour, tolerance, share = probe.split(":")
        x, y, w, h = (int(v) for v in box.split(","))
        want = [int(v) for v in colour.split(",")]
        tol = int(tolerance)
        at_most = share.startswith("<")
        limit = float(share.lstrip("<"))
        hits = total = 0
        for yy in range(max(0, y), min(height, y + h)):
            row = rows[yy]
            for xx in range(max(0, x), min(width, x + w)):
                px = row[xx * channels:xx * channels + 3]
                total += 1
                if all(abs(px[k] - want[k]) <= tol for k in range(3)):
                    hits += 1
        got = hits / total if total else 0.0
        ok = got <= limit if at_most else got >= limit
        print(f"{'ok  ' if ok else 'FAIL'} {what}: {got:.3f} of the box is near {colour} (wants {share})")
        failed = failed or not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
