#!/usr/bin/env python3
"""Writes the small menu files under data/ that the command-line tests read.

Run it again after changing a menu below; the files are kept in the repository
so the tests need no Python. Layout: the 13-byte signature, nine presets, the
repeat count, the three list blocks (repeat cells, action cells, condition
cells, value label words, value kinds) and the two tab bytes, little-endian.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
BLK = 0x0FFFFFFF
FWD, LEFT, RIGHT, STOP = 0x10, 0x11, 0x12, 0x13
REPEAT, START, SUB1, SUB2, TOUCH = 0x540, 0x50, 0x60, 0x70, 0x80
SENSOR_REF = 0x38


def preset(k):
    return k * 65536 + (k + 1) * 10 * 256 + 0x20 + k


def light(k):
    return 0x30 + k


def kind(a, c):
    if (a >> 4) & 15 == 4:
        return 4
    if (c >> 4) & 15 == 2:
        return 2
    return 0


class MenuImage:
    def __init__(self):
        self.presets = [10, 20, 30, 40, 50, 60, 70, 80, 90]
        self.count = 5
        self.lists = []
        for n_rep, n in ((25, 24), (8, 8), (8, 8)):
            self.lists.append({'rep': [0] * n_rep, 'act': [0] * n, 'cond': [0] * n, 'num': [0] * n})
        self.palette_tab = 0
        self.list_tab = 0

    def step(self, lst, k, r=0, a=0, c=0, v=0):
        L = self.lists[lst]
        L['rep'][k], L['act'][k], L['cond'][k] = r, a, c
        # The editor packs the label's position above the number's low byte.
        L['num'][k] = (v + (31 + 71 * k) * 256 + 150 * 16777216) % 2**32 if v else 0

    def data(self):
        out = b'Marlinox V1.0'
        out += struct.pack('<9i', *self.presets) + struct.pack('<i', self.count)
        for L in self.lists:
            n = len(L['act'])
            out += struct.pack('<%di' % len(L['rep']), *L['rep'])
            out += struct.pack('<%di' % n, *L['act']) + struct.pack('<%di' % n, *L['cond'])
            out += struct.pack('<%dI' % n, *L['num'])
            out += bytes(kind(a, c) for a, c in zip(L['act'], L['cond']))
        out += bytes([self.palette_tab, self.list_tab])
        assert len(out) == 739
        return out


def write(name, data):
    with open(os.path.join(HERE, 'data', name), 'wb') as f:
        f.write(data)


def clean():
    m = MenuImage()
    m.presets[8] = 125
    m.count = 3
    m.step(0, 0, BLK, BLK, SENSOR_REF)
    m.step(0, 1, START, FWD, preset(0), 10)
    m.step(0, 2, 0, RIGHT, light(3))
    m.step(0, 3, 0, SUB1, BLK)
    m.step(0, 4, 0, SUB2, BLK)
    m.step(0, 5, REPEAT, TOUCH, BLK)
    m.step(0, 6, 0, STOP, preset(8), 125)
    m.step(1, 0, 0, LEFT, light(0))
    m.step(1, 1, 0, FWD, preset(1), 20)
    m.step(2, 0, 0, STOP, preset(0), 10)
    return m.data()


def warnings():
    m = MenuImage()
    m.presets[3] = 300
    m.count = 3
    m.list_tab = 5
    m.step(0, 0, 0, FWD, light(0))
    m.step(0, 1, 0, SUB1, BLK)
    m.step(0, 2, REPEAT)
    m.step(0, 3, START, STOP, preset(0), 15)
    m.step(1, 0, 0, SUB1, BLK)
    m.step(1, 1, 0, SUB2, BLK)
    m.step(1, 2, 0, LEFT, preset(0), 10)
    m.step(2, 0, 0, SUB1, BLK)
    m.step(2, 1, 0, 0x14, preset(0), 10)
    return m.data()


def run():
    """Forward 1.0 s, then sub-list 1 (a right turn of 1.0 s), twice over."""
    m = MenuImage()
    m.count = 2
    m.step(0, 0, START, FWD, preset(0), 10)
    m.step(0, 1, REPEAT, SUB1, BLK)
    m.step(1, 0, 0, RIGHT, preset(0), 10)
    return m.data()


def follower():
    """The classic two-sensor line follower: sub-list 1 drives forward until
    one sensor sees black, turns left and right back onto the line; the main
    list calls it 24 times, the whole repeated 255 times."""
    m = MenuImage()
    m.count = 255
    m.step(1, 0, 0, FWD, light(3))
    m.step(1, 1, 0, LEFT, light(4))
    m.step(1, 2, 0, RIGHT, light(6))
    for k in range(24):
        m.step(0, k, START if k == 0 else 0, SUB1, BLK)
    m.lists[0]['rep'][24] = REPEAT
    return m.data()


def png(width, height, rows):
    """A grey-level PNG (colour type 0, 8 bits) of the given rows of bytes."""
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    raw = b''.join(b'\0' + bytes(r) for r in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def line_course():
    """60 × 20 pixels: a 2-pixel black line across the middle, a black band at
    the right."""
    rows = []
    for y in range(20):
        rows.append([0 if (9 <= y <= 10 and x < 50) or (x >= 50 and 2 <= y <= 17) else 255 for x in range(60)])
    return png(60, 20, rows)


write('clean.dat', clean())
write('run.dat', run())
write('follower.dat', follower())
write('course.png', line_course())
write('empty.png', b'')
# A header that announces 20000 × 20000 pixels: refused before any decoding.
write('huge.png', png(20000, 20000, [])[:33] + png(1, 1, [[255]])[33:])
write('blank.dat', MenuImage().data())
write('warnings.dat', warnings())
write('badsig.dat', b'marlinox V1.0' + clean()[13:])
write('short.dat', clean()[:500])
write('long.dat', clean() + bytes(261))
