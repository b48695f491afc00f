#!/usr/bin/env python3
"""Writes the hostile inputs of the compound-file, audio, MP4 and PDF
readers into regress/: one per kind of damage the readers must survive.
The outputs are checked in; run this again only to change them."""
import os
import struct
import zlib

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "regress")
END, FREE, FATSECT = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


# Compound file: sector 0 the FAT, 1 the directory, 2 the summary stream
# (the mini-stream cutoff is 0, so it lies in normal sectors).
def summary(title):
    value = struct.pack("<II", 30, len(title) + 1) + title + b"\0"
    section = struct.pack("<III", 8 + 8 + len(value), 1, 2) + struct.pack("<I", 16) + value
    head = struct.pack("<HH I", 0xFFFE, 0, 0x20000) + bytes(16) + struct.pack("<I", 1)
    head += bytes(16) + struct.pack("<I", 48)
    return head + section


def dir_entry(name, kind, start, size):
    encoded = name.encode("utf-16-le") + b"\0\0"
    e = encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
    e += struct.pack("<III", FREE, FREE, FREE) + bytes(16 + 4 + 16)
    return e + struct.pack("<III", start, size, 0)


def cfb(fat_next, dir_next):
    stream = summary(b"Faro")
    header = bytearray(512)
    header[0:8] = bytes.fromhex("D0CF11E0A1B11AE1")
    struct.pack_into("<HHHHH", header, 24, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<IIIIIIIII", header, 44, 1, 1, 0, 0, 0, END, 0, END, 0)
    struct.pack_into("<I", header, 76, 0)
    for i in range(1, 109):
        struct.pack_into("<I", header, 76 + 4 * i, FREE)
    fat = [FATSECT, dir_next, fat_next] + [FREE] * 125
    directory = dir_entry("Root Entry", 5, END, 0) + dir_entry("\x05SummaryInformation", 2, 2, len(stream))
    directory = directory.ljust(512, b"\0")
    return bytes(header) + struct.pack("<128I", *fat) + directory + stream.ljust(512, b"\0")


write("cfb-chain-loop.xls", cfb(2, 1))
write("cfb-sector-out-of-range.xls", cfb(0x00FFFFF0, 0x7FFFFFF0))

# RIFF: a LIST too small for its own type, then a good INFO list.
info = b"INFO" + b"INAM" + struct.pack("<I", 5) + b"Faro\0" + b"\0"
riff = b"LIST" + struct.pack("<I", 2) + b"ab" + b"LIST" + struct.pack("<I", len(info)) + info
write("riff-list-below-header.wav", b"RIFF" + struct.pack("<I", 4 + len(riff)) + b"WAVE" + riff)
riff = b"junk" + struct.pack("<I", 0xFFFFFFF0) + b"LIST" + struct.pack("<I", len(info)) + info
write("riff-chunk-past-end.wav", b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + b"WAVE" + riff)


def synchsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


# ID3v2.4: the second frame claims more than the tag holds.
frames = b"TIT2" + synchsafe(5) + b"\0\0" + b"\x03Faro" + b"TPE1" + synchsafe(100000) + b"\0\0" + b"\x03Ana"
write("id3-frame-past-tag.mp3", b"ID3\x04\0\0" + synchsafe(len(frames)) + frames + b"\xff\xfb" + bytes(64))


def box(kind, payload, size=None):
    return struct.pack(">I", 8 + len(payload) if size is None else size) + kind + payload


def text_atom(kind, text):
    return box(kind, struct.pack(">HH", len(text), 0) + text)


udta = box(b"udta", text_atom(b"\xa9nam", b"Faro"))
ftyp = box(b"ftyp", b"qt  \0\0\0\0qt  ")
write("mp4-size-zero.mov", ftyp + struct.pack(">I", 0) + b"moov" + udta)
write("mp4-size-64bit.mov", ftyp + struct.pack(">I", 1) + b"moov" + struct.pack(">Q", 16 + len(udta)) + udta)
write("mp4-size-below-header.mov", ftyp + box(b"free", b"", size=4) + box(b"moov", udta))
write("mp4-wide.mov", box(b"wide", b"") + box(b"moov", udta))
item = box(b"\xa9nam", box(b"data", struct.pack(">II", 1, 0) + b"Faro"))
nested = box(b"ilst", item)
for kind in [b"meta", b"udta", b"moov", b"udta", b"moov"]:
    nested = box(kind, (b"\0\0\0\0" if kind == b"meta" else b"") + nested)
write("mp4-deep-nesting.mp4", box(b"ftyp", b"M4A \0\0\0\0") + box(b"moov", nested))


# PDF helpers: objects at known offsets, then cross-reference data.
class Pdf:
    def __init__(self):
        self.data = bytearray(b"%PDF-1.5\n")
        self.offsets = {}

    def obj(self, number, body, stream=None):
        self.offsets[number] = len(self.data)
        self.data += b"%d 0 obj\n" % number + body
        if stream is not None:
            self.data += b"\nstream\n" + stream + b"\nendstream"
        self.data += b"\nendobj\n"

    def table(self, entries, trailer):
        at = len(self.data)
        self.data += b"xref\n"
        for first, offs in entries:
            self.data += b"%d %d\n" % (first, len(offs))
            for o in offs:
                self.data += b"%010d 00000 n \n" % o
        self.data += b"trailer\n" + trailer + b"\n"
        return at

    def end(self, at):
        self.data += b"startxref\n%d\n%%%%EOF\n" % at
        return bytes(self.data)


def base():
    p = Pdf()
    p.obj(1, b"<< /Type /Catalog >>")
    p.obj(2, b"<< /Title (Faro) >>")
    return p


# Two sections whose Prev entries point at each other.
p = base()
first = len(p.data)
p.table([(0, []), (1, [p.offsets[1], p.offsets[2]])], b"<< /Size 3 /Root 1 0 R /Info 2 0 R /Prev %010d >>" % 0)
second = len(p.data)
p.table([(0, [])], b"<< /Size 3 /Root 1 0 R /Info 2 0 R /Prev %010d >>" % first)
p.data[first:] = p.data[first:].replace(b"/Prev %010d" % 0, b"/Prev %010d" % second, 1)
write("pdf-xref-cycle.pdf", p.end(second))

# A tree of 1023 distinct sections, each naming two older ones (XRefStm
# and Prev), no deeper than 10: the newest holds the objects.
p = base()
at = {}
for i in reversed(range(1023)):
    links = b" /XRefStm %d /Prev %d" % (at[2 * i + 1], at[2 * i + 2]) if 2 * i + 2 < 1023 else b""
    objects = [(1, [p.offsets[1], p.offsets[2]])] if i == 0 else [(0, [])]
    at[i] = p.table(objects, b"<< /Size 3 /Root 1 0 R /Info 2 0 R%s >>" % links)
write("pdf-xref-section-tree.pdf", p.end(at[0]))

# A cross-reference stream with a 9-byte field: refused, so the objects are
# found by scanning.
p = base()
rows = b"".join(b"\x01" + o.to_bytes(9, "big") + b"\x00" for o in [0, 0x0102030405060708, 0x0102030405060708])
at = len(p.data)
p.obj(3, b"<< /Type /XRef /Size 3 /W [1 9 1] /Root 1 0 R /Info 2 0 R /Length %d >>" % len(rows), rows)
write("pdf-xref-wide-field.pdf", p.end(at))

# The newest section names object 2^32 + 2 (which an int would read as 2) at
# a wrong place; the older one has the real object 2.
p = base()
older = p.table([(1, [p.offsets[1], p.offsets[2]])], b"<< /Size 3 /Root 1 0 R /Info 2 0 R >>")
newer = p.table([(4294967298, [5])], b"<< /Size 3 /Root 1 0 R /Info 2 0 R /Prev %d >>" % older)
write("pdf-object-number-range.pdf", p.end(newer))

# A Metadata stream that inflates to 64 MiB of zeros.
p = Pdf()
bomb = zlib.compress(bytes(64 * 1024 * 1024), 9)
p.obj(1, b"<< /Type /Catalog /Metadata 3 0 R >>")
p.obj(2, b"<< /Title (Faro) >>")
p.obj(3, b"<< /Type /Metadata /Filter /FlateDecode /Length %d >>" % len(bomb), bomb)
at = p.table([(1, [p.offsets[1], p.offsets[2], p.offsets[3]])], b"<< /Size 4 /Root 1 0 R /Info 2 0 R >>")
write("pdf-flate-bomb.pdf", p.end(at))
