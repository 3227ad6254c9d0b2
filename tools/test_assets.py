#!/usr/bin/python3
"""Checks the committed assets against what the game expects: every sprite and frame the
game asks for is in the manifest with the right size and origin, every manifest line points
at a real file of that size, fonts.txt names files that exist, every audio id exists with a
sane length, and the whole lot fits the download budget. Standard library only.

Run: python3 -m unittest tools/test_assets.py   (from the repository root)"""
import os
import struct
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from export_pictures import image_size  # noqa: E402

PICTURES = os.path.join(ROOT, "assets", "pictures")
AUDIO = os.path.join(ROOT, "assets", "audio")
FONTS = os.path.join(ROOT, "assets", "fonts")
BUDGET = 10 * 1000 * 1000

# sprite: (frames, (width, height) or None for "about", origin kind)
EXPECTED = {
    "spr_backdrop": ([0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16], (800, 1280), "topleft"),
    "spr_npc_chris_player": ([0], (440, 860), "bottom"),
    "spr_npc_sophia": ([0], (440, 860), "bottom"),
    "spr_npc_chris": ([0], (440, 860), "bottom"),
    "spr_npc_anna": ([0], (440, 860), "bottom"),
    "spr_npc_lily": ([0], (440, 860), "bottom"),
    "spr_npc_adam": ([0], (440, 860), "bottom"),
    "spr_npc_groundskeeper": ([0], (440, 860), "bottom"),
    "spr_npc_withers": ([0], (440, 860), "bottom"),
    "spr_button_choice": ([0], (760, 100), "leftmid"),
    "spr_button_confirm": ([0], (340, 100), "leftmid"),
    "spr_button_newgame": ([0], (480, 110), "centre"),
    "spr_button_continue": ([0], (480, 110), "centre"),
    "spr_button_credits": ([0], (480, 110), "centre"),
    "spr_button_quit": ([0], (480, 110), "centre"),
    "spr_button_twitter": ([0], (300, 90), "centre"),
    "spr_button_facebook": ([0], (300, 90), "centre"),
    "spr_title": ([0], (1400, 560), "centre"),
    "spr_title_sub": ([0], (640, 90), "centre"),
    "spr_menu_title": ([0], (1000, 400), "centre"),
    "spr_menu_title_staytuned": ([0], (720, 240), "centre"),
    "spr_menu_title_credits": ([0], (720, 240), "centre"),
}

AUDIO_IDS = {
    # id: (min seconds, max seconds)
    "bgm_menu": (45, 120), "bgm_possible": (45, 120), "bgm_calm_night": (45, 120),
    "bgm_party": (45, 120), "bgm_beautiful_mystery": (45, 120), "bgm_haunting": (45, 120),
    "sfx_button": (0.02, 0.5), "sfx_whistle": (1, 6), "sfx_thud": (0.4, 3), "sfx_sirens": (3, 12),
}


def read_manifest():
    rows = {}
    with open(os.path.join(PICTURES, "manifest.txt")) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            sprite, frame, name, w, h, ox, oy = line.split()
            rows[(sprite, int(frame))] = (name, int(w), int(h), int(ox), int(oy))
    return rows


def ogg_seconds(path):
    """Length from the Vorbis identification header's rate and the last page's granule."""
    with open(path, "rb") as f:
        data = f.read()
    ident = data.find(b"\x01vorbis")
    rate = struct.unpack("<I", data[ident + 12:ident + 16])[0]
    last = data.rfind(b"OggS")
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    return granule / rate


def origin_of(kind, w, h):
    return {"topleft": (0, 0), "bottom": (w // 2, h), "centre": (w // 2, h // 2), "leftmid": (0, h // 2)}[kind]


class Pictures(unittest.TestCase):
    def setUp(self):
        self.rows = read_manifest()

    def test_expected_sprites_sizes_and_origins(self):
        for sprite, (frames, size, kind) in EXPECTED.items():
            for frame in frames:
                with self.subTest(sprite=sprite, frame=frame):
                    self.assertIn((sprite, frame), self.rows)
                    name, w, h, ox, oy = self.rows[(sprite, frame)]
                    self.assertEqual((w, h), size)
                    self.assertEqual((ox, oy), origin_of(kind, w, h))

    def test_no_backdrop_in_the_gap(self):
        for frame in (5, 6, 7):
            self.assertNotIn(("spr_backdrop", frame), self.rows)

    def test_player_looks_and_heads_pair_up(self):
        looks = sorted(f for (s, f) in self.rows if s == "spr_npc_player")
        heads = sorted(f for (s, f) in self.rows if s == "spr_head_player")
        self.assertGreaterEqual(len(looks), 4)
        self.assertEqual(looks, list(range(len(looks))))
        self.assertEqual(heads, looks)
        for f in looks:
            self.assertEqual(self.rows[("spr_npc_player", f)][1:], (440, 860, 220, 860))
            self.assertEqual(self.rows[("spr_head_player", f)][1:], (96, 96, 48, 48))

    def test_logo_animation(self):
        frames = sorted(f for (s, f) in self.rows if s == "spr_talvora_logo")
        self.assertTrue(8 <= len(frames) <= 16)
        self.assertEqual(frames, list(range(len(frames))))

    def test_every_line_names_a_file_of_that_size(self):
        for (sprite, frame), (name, w, h, _, _) in self.rows.items():
            with self.subTest(file=name):
                self.assertEqual(name, f"{sprite}_{frame}.{name.rsplit('.', 1)[1]}")
                self.assertEqual(image_size(os.path.join(PICTURES, name)), (w, h))

    def test_backdrops_are_webp(self):
        for (sprite, frame), (name, *_rest) in self.rows.items():
            if sprite == "spr_backdrop":
                self.assertTrue(name.endswith(".webp"), name)


class Fonts(unittest.TestCase):
    def test_fonts_txt(self):
        ids, fallbacks = {}, []
        with open(os.path.join(FONTS, "fonts.txt")) as f:
            for line in f:
                parts = line.split()
                if not parts or parts[0].startswith("#"):
                    continue
                if parts[0] == "fallback":
                    fallbacks.append(parts[1])
                else:
                    ids[parts[0]] = (parts[1], int(parts[2]))
        self.assertEqual(ids["font_dialogue"], ("NotoSans-SemiBold.ttf", 20))
        self.assertIn("font_chapter", ids)
        self.assertIn("font_chapter_title", ids)
        # The Large text size: the dialogue face, half as large again.
        self.assertEqual(ids["font_dialogue_large"], ("NotoSans-SemiBold.ttf", 30))
        for script in ("Arabic", "Hebrew", "Devanagari", "Thai", "CJK"):
            self.assertTrue(any(script in name for name in fallbacks), script)
        for name in [v[0] for v in ids.values()] + fallbacks:
            self.assertTrue(os.path.isfile(os.path.join(FONTS, name)), name)
        self.assertTrue(os.path.isfile(os.path.join(FONTS, "OFL.txt")))


class Audio(unittest.TestCase):
    def test_lengths(self):
        for name, (lo, hi) in AUDIO_IDS.items():
            with self.subTest(audio=name):
                secs = ogg_seconds(os.path.join(AUDIO, f"{name}.ogg"))
                self.assertTrue(lo <= secs <= hi, secs)


class Budget(unittest.TestCase):
    def test_shipped_assets_fit(self):
        total = 0
        for folder in (PICTURES, AUDIO, FONTS):
            for name in os.listdir(folder):
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    total += os.path.getsize(path)
        self.assertLess(total, BUDGET)


if __name__ == "__main__":
    unittest.main()
