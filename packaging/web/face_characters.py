#!/usr/bin/python3
"""Writes every character the program can draw, for the subsets of its faces: the characters of
its own sources and tables (C++ files, as UTF-8), of its translations (.ts), of Qt's compiled
translations (.qm), printable ASCII, and the kana and full-width forms a teacher may type into
a box (a sheet number typed on a Japanese keyboard).

    face_characters.py OUTPUT FILE...
"""
import struct
import sys

# Printable ASCII, the full-width forms and the ideographic space, hiragana and katakana.
TYPED = [(0x20, 0x7E), (0x3000, 0x3003), (0x3041, 0x3096), (0x30A0, 0x30FF), (0xFF01, 0xFF5E)]

QM_MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])
QM_MESSAGES = 0x69
# The records of a message, as Qt's QTranslator reads them.
QM_END = 1
QM_SOURCE_TEXT16 = 2
QM_TRANSLATION = 3
QM_CONTEXT16 = 4
QM_OBSOLETE1 = 5
QM_SOURCE_TEXT = 6
QM_CONTEXT = 7
QM_COMMENT = 8


def qm_translations(data):
    """The translated texts of a compiled Qt translation file."""
    if not data.startswith(QM_MAGIC):
        raise ValueError("not a Qt translation file")
    at = len(QM_MAGIC)
    while at + 5 <= len(data):
        tag = data[at]
        (length,) = struct.unpack(">I", data[at + 1:at + 5])
        block = data[at + 5:at + 5 + length]
        at += 5 + length
        if tag == QM_MESSAGES:
            yield from qm_messages(block)


def qm_messages(block):
    at = 0
    while at < len(block):
        tag = block[at]
        at += 1
        if tag == QM_END:
            continue
        if tag == QM_TRANSLATION:
            (length,) = struct.unpack(">I", block[at:at + 4])
            at += 4
            if length == 0xFFFFFFFF:
                continue
            yield block[at:at + length].decode("utf-16-be")
            at += length
        elif tag == QM_OBSOLETE1:
            at += 4
        elif tag in (QM_SOURCE_TEXT, QM_CONTEXT, QM_COMMENT, QM_SOURCE_TEXT16, QM_CONTEXT16):
            (length,) = struct.unpack(">I", block[at:at + 4])
            at += 4 + length
        else:
            raise ValueError("unknown record %d in a Qt translation file" % tag)


def characters(path):
    with open(path, "rb") as f:
        data = f.read()
    if path.endswith(".qm"):
        return "".join(qm_translations(data))
    return data.decode("utf-8")


def main():
    output, *files = sys.argv[1:]
    found = set()
    for first, last in TYPED:
        found.update(map(chr, range(first, last + 1)))
    for path in files:
        found.update(characters(path))
    found = {c for c in found if c.isprintable() or c == "\u3000"}
    with open(output, "w", encoding="utf-8") as f:
        f.write("".join(sorted(found)))
        f.write("\n")


if __name__ == "__main__":
    main()
