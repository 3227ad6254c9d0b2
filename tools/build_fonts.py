#!/usr/bin/python3
"""Copies and subsets the game's fonts from Debian's font packages into assets/fonts/.

Noto Sans SemiBold is shipped byte-for-byte: the story checker measures dialogue lines with
it, so its metrics must match the file the game draws with. The display faces are cut down
to the Latin letters the chapter labels use; the CJK fallback is cut down to the
everyday character sets (GB 2312 level 1 hanzi, JIS X 0208 level 1 kanji, the 2350 KS X 1001
Hangul syllables, kana and CJK punctuation) so that a player's name in those scripts draws.
"""
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

NOTO = "/usr/share/fonts/truetype/noto"
NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CJK_SC_INDEX = 2  # "Noto Sans CJK SC" inside the collection

# Shipped unchanged.
WHOLE = [
    "NotoSans-SemiBold.ttf",
    "NotoSansArabic-Regular.ttf",
    "NotoSansHebrew-Regular.ttf",
    "NotoSansDevanagari-Regular.ttf",
    "NotoSansThai-Regular.ttf",
    "NotoSansArmenian-Regular.ttf",
    "NotoSansGeorgian-Regular.ttf",
]

# Display faces, cut to the Latin letters and punctuation chapter labels use; anything else
# falls through to the fallback list (Noto Sans first).
EUROPEAN = "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122"
DISPLAY = ["NotoSerifDisplay-Italic.ttf", "NotoSerifDisplay-SemiBold.ttf"]

CJK_OUT = "NotoSansCJK-Common.otf"

FONTS_TXT = """\
# id file pixel_size
font_dialogue NotoSans-SemiBold.ttf 20
font_chapter NotoSerifDisplay-Italic.ttf 40
font_chapter_title NotoSerifDisplay-SemiBold.ttf 46
font_dialogue_large NotoSans-SemiBold.ttf 30
# fallbacks, tried in this order for characters the main face lacks
fallback NotoSans-SemiBold.ttf
fallback NotoSansArabic-Regular.ttf
fallback NotoSansHebrew-Regular.ttf
fallback NotoSansDevanagari-Regular.ttf
fallback NotoSansThai-Regular.ttf
fallback NotoSansArmenian-Regular.ttf
fallback NotoSansGeorgian-Regular.ttf
fallback NotoSansCJK-Common.otf
"""


def charset_rows(codec, lead_lo, lead_hi, trail_lo=0xA1, trail_hi=0xFE):
    """Every character of a two-byte EUC character set between two lead bytes."""
    out = set()
    for lead in range(lead_lo, lead_hi + 1):
        for trail in range(trail_lo, trail_hi + 1):
            try:
                out.add(bytes([lead, trail]).decode(codec))
            except UnicodeDecodeError:
                pass
    return out


def cjk_codepoints():
    chars = set()
    chars |= charset_rows("gb2312", 0xB0, 0xD7)   # GB 2312 level 1: 3755 common hanzi
    chars |= charset_rows("euc_jp", 0xB0, 0xCF)   # JIS X 0208 level 1: 2965 common kanji
    chars |= charset_rows("euc_kr", 0xB0, 0xC8)   # KS X 1001: 2350 common Hangul syllables
    cps = {ord(c) for c in chars if len(c) == 1}
    ranges = [
        (0x3000, 0x303F),  # CJK symbols and punctuation
        (0x3040, 0x309F),  # hiragana
        (0x30A0, 0x30FF),  # katakana
        (0x31F0, 0x31FF),  # katakana phonetic extensions
        (0x3130, 0x318F),  # Hangul compatibility jamo
        (0xFF00, 0xFFEF),  # half- and full-width forms
    ]
    for lo, hi in ranges:
        cps.update(range(lo, hi + 1))
    return sorted(cps)


def subset_font(font, unicodes, out_path, features=("*",), drop=()):
    opts = subset.Options()
    opts.layout_features = list(features)
    opts.drop_tables += list(drop)
    opts.name_IDs = ["*"]
    opts.name_languages = ["*"]
    opts.notdef_outline = True
    opts.hinting = False
    opts.desubroutinize = False
    sub = subset.Subsetter(options=opts)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    # keep the source's own timestamp so that a rebuild gives the same bytes
    font.recalcTimestamp = False
    font.save(out_path)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "assets/fonts"
    os.makedirs(out_dir, exist_ok=True)
    for name in WHOLE:
        shutil.copyfile(os.path.join(NOTO, name), os.path.join(out_dir, name))
    unicodes = subset.parse_unicodes(EUROPEAN)
    for name in DISPLAY:
        subset_font(TTFont(os.path.join(NOTO, name)), unicodes, os.path.join(out_dir, name))
    coll = TTCollection(NOTO_CJK)
    # No layout features and no vertical metrics: the regional alternates and vertical forms
    # they pull in would nearly double the file, and a fallback draws names horizontally.
    subset_font(coll.fonts[CJK_SC_INDEX], cjk_codepoints(), os.path.join(out_dir, CJK_OUT),
                features=(), drop=("vmtx", "vhea", "VORG"))
    # Licences beside the fonts: every face here is under the SIL Open Font License 1.1.
    shutil.copyfile(os.path.join(os.path.dirname(__file__), "licenses", "OFL-1.1.txt"),
                    os.path.join(out_dir, "OFL.txt"))
    with open(os.path.join(out_dir, "fonts.txt"), "w") as f:
        f.write(FONTS_TXT)


if __name__ == "__main__":
    main()
