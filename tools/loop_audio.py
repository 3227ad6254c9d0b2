#!/usr/bin/python3
"""Renders the MIDI pieces into seamless OGG loops and measures each seam.

For a piece of L samples the MIDI plays it twice. The loop is the second pass, samples
[L, 2L): it opens with the first pass's reverb and ringing notes, which is what the loop's
own end leaves behind when it wraps. Rendering is not perfectly repeatable (chorus and reverb
modulate over time), so the first FOLD samples are crossfaded from the audio just after the
second pass, [2L, 2L + FOLD), into [L, L + FOLD): the sample after the loop's last is then
exactly the continuation of the recording at that point.

The seam is checked twice. On the folded PCM, before encoding, it must be exact: the step
from the last sample to the first no larger than the steps inside the track, and the second
difference across it (where a click shows) no larger than twice the 99.9th percentile of the
second differences within 0.2 s of it. Vorbis is lossy and codes the end and the start of the
stream independently, so on the decoded OGG the seam carries the codec's own error; there
the step across it must stay within the 99.9th percentile of the track's own sample steps,
and the decoded length must be exactly L. The seam always falls on a downbeat, where the
next pass's first notes start."""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
FOLD = 4096  # ~93 ms
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
# Vorbis qualities tried in turn; the first whose decoded seam passes is kept. The codec's
# error at the seam varies with the setting, and a higher one is only spent where needed.
OGG_QUALITIES = ("1", "1.25", "1.5", "1.75", "2", "2.5", "3")
PEAK_DB = -1.0
RMS_DB = -18.0  # tracks are levelled to the same loudness, unless that would push the peak past PEAK_DB


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        data = w.readframes(w.getnframes())
    assert width == 2 and rate == RATE, (path, width, rate)
    return np.frombuffer(data, dtype="<i2").reshape(-1, ch).astype(np.float64) / 32768.0


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def fold_loop(x, length, fold=FOLD):
    """The loop [length, 2*length) with its head crossfaded from the audio that follows it."""
    assert x.shape[0] >= 2 * length + fold, "render is shorter than two passes plus the fold"
    seg = x[length:2 * length].copy()
    w = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, fold))[:, None]
    seg[:fold] = x[2 * length:2 * length + fold] * (1 - w) + x[length:length + fold] * w
    return seg


def seam_report(y):
    """Step across the seam vs the steps inside the track, per channel, in sample units."""
    d = np.abs(np.diff(y, axis=0))
    seam = np.abs(y[0] - y[-1])
    p999 = np.percentile(d, 99.9, axis=0)
    mx = d.max(axis=0)
    win = 2205
    rms_end = np.sqrt(np.mean(y[-win:] ** 2))
    rms_head = np.sqrt(np.mean(y[:win] ** 2))
    # second differences across the seam against those within 0.2 s of it
    ctx = 8820
    z = np.concatenate([y[-ctx:], y[:ctx]])
    d2 = np.abs(np.diff(z, 2, axis=0))
    seam2 = d2[ctx - 2:ctx].max()
    local2 = np.percentile(np.delete(d2, [ctx - 2, ctx - 1], axis=0), 99.9, axis=0).max()
    return dict(seam=float(seam.max()), p999=float(p999.max()), max_step=float(mx.max()),
                rms_end=float(rms_end), rms_head=float(rms_head), seam2=float(seam2), local2=float(local2))


def db(v):
    return 20 * np.log10(max(v, 1e-12))


def render(mid, seconds, out_ogg, gain=0.5):
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE), "-F", raw,
                        SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
        x = read_wav(raw)
        length = int(round(seconds * RATE))
        seg = fold_loop(x, length)
        peak = np.abs(seg).max()
        rms = np.sqrt(np.mean(seg ** 2))
        seg *= min(10 ** (PEAK_DB / 20) / peak, 10 ** (RMS_DB / 20) / rms)
        wav = os.path.join(tmp, "loop.wav")
        write_wav(wav, seg)
        pre = seam_report(read_wav(wav))
        for quality in OGG_QUALITIES:
            subprocess.run(["oggenc", "-Q", "-s", "1", "-q", quality, "-o", out_ogg, wav], check=True)
            dec = os.path.join(tmp, "dec.wav")
            subprocess.run(["oggdec", "-Q", "-o", dec, out_ogg], check=True)
            y = read_wav(dec)
            rep = seam_report(y)
            if rep["seam"] <= rep["p999"]:
                break
        rep.update(pre=pre, samples=y.shape[0], expected=length, seconds=y.shape[0] / RATE, quality=quality,
                   peak_db=db(np.abs(y).max()), rms_db=db(np.sqrt(np.mean(y ** 2))))
        return rep


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else "assets/audio/src"
    out = sys.argv[2] if len(sys.argv) > 2 else "assets/audio"
    lines = []
    with open(os.path.join(src, "loops.txt")) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, secs = line.split()
                lines.append((name, float(secs)))
    report = ["# track seconds samples vorbis_q peak_dBFS rms_dBFS | before encoding: seam_step p99.9_step "
              "seam_d2 local_p99.9_d2 | decoded OGG: seam_step p99.9_step max_step | rms_last_50ms_dB rms_first_50ms_dB"]
    ok = True
    for name, secs in lines:
        r = render(os.path.join(src, f"{name}.mid"), secs, os.path.join(out, f"{name}.ogg"))
        p = r["pre"]
        good = (r["samples"] == r["expected"] and p["seam"] <= p["p999"] and p["seam2"] <= 2 * p["local2"]
                and r["seam"] <= r["p999"])
        ok &= good
        report.append(f"{name} {r['seconds']:.3f} {r['samples']} {r['quality']} {r['peak_db']:.2f} {r['rms_db']:.2f} | "
                      f"{p['seam']:.5f} {p['p999']:.5f} {p['seam2']:.5f} {p['local2']:.5f} | "
                      f"{r['seam']:.5f} {r['p999']:.5f} {r['max_step']:.5f} | "
                      f"{db(r['rms_end']):.2f} {db(r['rms_head']):.2f}{'' if good else '  SEAM-CHECK-FAILED'}")
        print(report[-1], flush=True)
    with open(os.path.join(src, "loop_report.txt"), "w") as f:
        f.write("\n".join(report) + "\n")
    if not ok:
        sys.exit("a loop failed its seam or length check")


if __name__ == "__main__":
    main()
