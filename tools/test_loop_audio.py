#!/usr/bin/python3
"""The loop fold and the seam measure, on signals whose right answer is known.

Run: python3 -m unittest tools/test_loop_audio.py   (from the repository root; needs numpy)"""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import loop_audio as la  # noqa: E402


def tone(samples, freq, drift=0.0):
    """A stereo tone whose pitch drifts slowly, so that no two passes are identical."""
    t = np.arange(samples) / la.RATE
    phase = 2 * np.pi * (freq * t + drift * t * t)
    return np.stack([0.5 * np.sin(phase), 0.4 * np.cos(phase)], axis=1)


class FoldLoop(unittest.TestCase):
    L = 44100  # one second; 441 Hz does not fit it a whole number of times once drifting

    def test_wrap_continues_the_recording(self):
        x = tone(2 * self.L + la.FOLD + 100, 441.3, drift=0.7)
        seg = la.fold_loop(x, self.L)
        self.assertEqual(seg.shape, (self.L, 2))
        # the sample after the loop's last is the recording's own next sample
        np.testing.assert_allclose(seg[0], x[2 * self.L], atol=1e-12)
        np.testing.assert_allclose(seg[-1], x[2 * self.L - 1], atol=1e-12)
        # and the crossfade hands over to the second pass without a step
        np.testing.assert_allclose(seg[la.FOLD:], x[self.L + la.FOLD:2 * self.L], atol=1e-12)

    def test_seam_measures_tell_a_click_from_a_clean_wrap(self):
        x = tone(2 * self.L + la.FOLD + 100, 441.3, drift=0.7)
        cases = [
            # (name, loop, seam must pass)
            ("folded", la.fold_loop(x, self.L), True),
            ("plain cut", x[self.L:2 * self.L].copy(), False),
        ]
        for name, loop, clean in cases:
            with self.subTest(case=name):
                r = la.seam_report(loop)
                passed = r["seam"] <= r["p999"] and r["seam2"] <= 2 * r["local2"]
                self.assertEqual(passed, clean, r)

    def test_short_render_is_refused(self):
        with self.assertRaises(AssertionError):
            la.fold_loop(tone(2 * self.L, 440.0), self.L)


if __name__ == "__main__":
    unittest.main()
