"""Writes the file list of docs/art.md (between its two marker lines) from what the
build produced: every folder, its picture size and every file stem."""
import os
import struct

from .common import AUDIO, ROOT, SPRITES

DOC = os.path.join(ROOT, "docs", "art.md")
BEGIN, END = "<!-- file list: written by tools/art/build.py -->", "<!-- end of file list -->"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def stems(names):
    def key(n):
        s = os.path.splitext(n)[0]
        return (0, int(s), "") if s.isdigit() else (1, 0, s)
    return [os.path.splitext(n)[0] for n in sorted(names, key=key)]


def build():
    lines = ["| folder | files | pixels | names |", "|---|---|---|---|"]
    total = 0
    for base, dirs, names in sorted(os.walk(SPRITES)):
        dirs.sort()
        pngs = [n for n in names if n.endswith(".png")]
        if not pngs:
            continue
        sizes = sorted({png_size(os.path.join(base, n)) for n in pngs})
        size_text = ", ".join(f"{w}×{h}" for w, h in sizes) if len(sizes) <= 3 else "various (see below)"
        rel = os.path.relpath(base, ROOT)
        total += sum(os.path.getsize(os.path.join(base, n)) for n in names)
        borders = [n for n in names if n.endswith(".border")]
        listed = ", ".join(stems(pngs))
        lines.append(f"| `{rel}/` | {len(pngs)} png" + (f" + {len(borders)} .border" if borders else "") +
                     f" | {size_text} | {listed} |")
        if len(sizes) > 3:
            for n in stems(pngs):
                w, h = png_size(os.path.join(base, n + ".png"))
                lines.append(f"| | | {w}×{h} | {n} |")
    for base, _, names in sorted(os.walk(AUDIO)):
        if names:
            rel = os.path.relpath(base, ROOT)
            total += sum(os.path.getsize(os.path.join(base, n)) for n in names)
            lines.append(f"| `{rel}/` | {len(names)} | | {', '.join(sorted(names))} |")
    lines.append("")
    lines.append(f"Pictures and clips together: {total / 1048576:.1f} MiB.")
    with open(DOC, encoding="utf-8") as f:
        doc = f.read()
    a, b = doc.index(BEGIN) + len(BEGIN), doc.index(END)
    with open(DOC, "w", encoding="utf-8") as f:
        f.write(doc[:a] + "\n" + "\n".join(lines) + "\n" + doc[b:])
