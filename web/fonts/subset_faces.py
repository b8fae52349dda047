#!/usr/bin/python3
"""Cuts the stand-in faces down to the characters the program draws and writes them as WOFF2,
with the style sheet that declares them (fonts.css).

    subset_faces.py OUT_DIR --sources DIR_OR_FILE... --faces FONT_FILE...

The characters: a fixed set that every text of the program is written in (printable ASCII, the
Latin-1 letters and signs, the Russian alphabet with Ё and ё, the dashes, quotes, ellipsis and
"№"), together with every character other than ASCII found in the given sources (C++ files under
the folders; comments included, which only errs on the generous side). A face keeps those of the
characters it has; its @font-face says which ones in its unicode-range, so the browser fetches a
face only for text it can draw, and a face that the first window does not use is not fetched for
it. A family with no upright face (Z003) is declared for the upright style too, so the browser
does not slant it a second time.
"""

import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_SUFFIXES = (".cpp", ".h")

FIXED_RANGES = [
    (0x20, 0x7E),  # printable ASCII
    (0xA0, 0xFF),  # Latin-1: no-break space, «», °, ±, ×, ÷ and the accented letters
    (0x401, 0x401),  # Ё
    (0x410, 0x44F),  # А..я
    (0x451, 0x451),  # ё
    (0x2010, 0x2026),  # dashes, quotes, bullet, ellipsis
    (0x2116, 0x2116),  # №
]


def fixed_characters():
    return {code for low, high in FIXED_RANGES for code in range(low, high + 1)}


def source_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, folders, files in os.walk(path):
            folders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def source_characters(paths):
    found = set()
    for path in source_files(paths):
        with open(path, encoding="utf-8") as source:
            found.update(ord(c) for c in source.read() if ord(c) > 0x7E)
    # Controls and marks of the text itself are drawn by nothing.
    return {code for code in found if code >= 0xA0 and code not in (0xFEFF,)}


def ranges_of(codes):
    """Sorted code points as "U+41-5A, U+61" ranges."""
    ranges = []
    codes = sorted(codes)
    start = previous = None
    for code in codes + [None]:
        if start is not None and code == previous + 1:
            previous = code
            continue
        if start is not None:
            ranges.append(f"U+{start:X}" if start == previous else f"U+{start:X}-{previous:X}")
        start = previous = code
    return ", ".join(ranges)


def describe(font):
    """The face's family, whether it is bold and whether it is italic."""
    names = font["name"]
    family = names.getDebugName(16) or names.getDebugName(1)
    bold = font["OS/2"].usWeightClass >= 600
    italic = bool(font["OS/2"].fsSelection & 1) or bool(font["head"].macStyle & 2)
    return family, bold, italic


def subset_face(path, characters, out_dir):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["DSIG", "FFTM"]
    font = subset.load_font(path, options)
    family, bold, italic = describe(font)
    has = set(font.getBestCmap())
    kept = sorted(characters & has)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept)
    subsetter.subset(font)
    name = os.path.splitext(os.path.basename(path))[0] + ".woff2"
    subset.save_font(font, os.path.join(out_dir, name), options)
    font.close()
    return {"file": name, "family": family, "bold": bold, "italic": italic, "codes": kept}


def face_rule(face, italic):
    rule = f'@font-face {{ font-family: "{face["family"]}"; src: url("{face["file"]}") format("woff2");'
    if face["bold"]:
        rule += " font-weight: bold;"
    if italic:
        rule += " font-style: italic;"
    rule += f' unicode-range: {ranges_of(face["codes"])}; }}'
    return rule


def style_sheet(faces):
    lines = [
        "/* The faces that stand in for the layouts' faces (board/font_faces.cpp), shipped beside",
        "   the page with their licences, cut down to the program's characters (subset_faces.py).",
        "   Made at build time; the page fetches a face when text it draws needs it. */",
    ]
    upright = {face["family"] for face in faces if not face["italic"]}
    for face in faces:
        if face["italic"] and face["family"] not in upright:
            lines.append(f"/* {face['family']} has only an italic; it draws every style. */")
            lines.append(face_rule(face, False))
        lines.append(face_rule(face, face["italic"]))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--faces", nargs="+", required=True)
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    characters = fixed_characters() | source_characters(args.sources)
    faces = [subset_face(path, characters, args.out_dir) for path in args.faces]
    with open(os.path.join(args.out_dir, "fonts.css"), "w", encoding="utf-8") as sheet:
        sheet.write(style_sheet(faces))
    return 0


if __name__ == "__main__":
    sys.exit(main())
