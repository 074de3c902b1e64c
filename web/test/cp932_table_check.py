#!/usr/bin/env python3
"""The browser build's CP932 tables (web/cp932_table.py) against the desktop's
iconv, both ways: every byte sequence decodes to the same character, iconv
decodes nothing the table lacks, and every character encodes to the same
preferred bytes. Run by ctest on the desktop (needs glibc's iconv)."""
import ctypes
import os
import re
import subprocess
import sys
import tempfile

libc = ctypes.CDLL("libc.so.6")
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)] * 2


def convert(cd, data):
    source = ctypes.create_string_buffer(data, len(data))
    target = ctypes.create_string_buffer(16)
    ip, op = ctypes.c_char_p(ctypes.addressof(source)), ctypes.c_char_p(ctypes.addressof(target))
    il, ol = ctypes.c_size_t(len(data)), ctypes.c_size_t(16)
    libc.iconv(cd, None, None, None, None)
    if libc.iconv(cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op), ctypes.byref(ol)) == \
            ctypes.c_size_t(-1).value or il.value:
        return None
    return target.raw[:16 - ol.value]


def as_bytes(b):
    return bytes([b]) if b < 0x100 else b.to_bytes(2, "big")


with tempfile.TemporaryDirectory() as folder:
    out = os.path.join(folder, "table.inc")
    subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "..", "cp932_table.py"), out], check=True)
    text = open(out).read()
decode_part, encode_part = text.split("kCp932Encode")
entry = re.compile(r"\{0x([0-9A-F]+),0x([0-9A-F]+)\}")
decoded = [(int(a, 16), int(b, 16)) for a, b in entry.findall(decode_part)]
encoded = [(int(a, 16), int(b, 16)) for a, b in entry.findall(encode_part)]
to_utf32 = libc.iconv_open(b"UTF-32LE", b"CP932")
to_cp932 = libc.iconv_open(b"CP932", b"UTF-32LE")
faults = []
for b, cp in decoded:
    got = convert(to_utf32, as_bytes(b))
    if got is None or len(got) != 4 or int.from_bytes(got, "little") != cp:
        faults.append("decodes 0x%X to U+%04X, iconv to %r" % (b, cp, got))
known = {b for b, _ in decoded}
lead = [b for b in range(0x81, 0xFD) if b <= 0x9F or b >= 0xE0]
candidates = [b for b in range(1, 0x100) if b not in lead] + \
             [l << 8 | t for l in lead for t in range(0x40, 0xFD) if t != 0x7F]
for b in candidates:
    if b not in known:
        got = convert(to_utf32, as_bytes(b))
        if got is not None and len(got) == 4:
            faults.append("lacks 0x%X, which iconv decodes" % b)
for b, cp in encoded:
    got = convert(to_cp932, cp.to_bytes(4, "little"))
    if got is None or got != as_bytes(b):
        faults.append("encodes U+%04X as 0x%X, iconv as %r" % (cp, b, got))
if len(decoded) < 7000 or len(encoded) < 7000:
    faults.append("only %d and %d entries" % (len(decoded), len(encoded)))
for fault in faults[:20]:
    print(fault)
print("CP932 tables: %d entries, %d differ from iconv" % (len(decoded) + len(encoded), len(faults)))
sys.exit(1 if faults else 0)
