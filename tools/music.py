#!/usr/bin/python3
"""The six looped music tracks, composed here as note lists and written out as MIDI.

Each piece is a whole number of bars long. The MIDI file plays the piece twice and then
rests, so that when it is rendered the second pass starts with the first pass's ringing
tails, exactly as the loop will sound in the game. tools/loop_audio.py cuts that second pass
out and folds the seam."""
import os
import struct
import sys

TPB = 480  # ticks per beat

# General MIDI programs used here
PIANO, EPIANO, CELESTA, GLOCK, MUSICBOX, VIBES = 0, 4, 8, 9, 10, 11
NYLON, STEEL, CLEAN = 24, 25, 27
FINGER_BASS, SYNTH_BASS = 33, 38
STRINGS, SLOW_STRINGS, SYNTH_STRINGS, CHOIR, VOICE_OOH = 48, 49, 50, 52, 53
CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 42, 43, 44, 45, 46, 47
FLUTE, PAN_FLUTE, WHISTLE, OCARINA = 73, 75, 78, 79
SAW_LEAD, SQUARE_LEAD = 81, 80
NEW_AGE, WARM_PAD, POLYSYNTH, HALO, SWEEP = 88, 89, 90, 94, 95
ATMOS, GOBLINS = 99, 101
DRUMS = -1

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# drum keys
KICK, SNARE, CLAP, HAT, OPEN_HAT, RIDE, CRASH, SHAKER, TAMB, RIM = 36, 38, 39, 42, 46, 51, 49, 70, 54, 37


def n(name):
    """MIDI number of a note name such as 'F#4' or 'Bb2'."""
    pc = NOTE_NAMES[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        pc += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + pc


CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
                "sus4": (0, 5, 7), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
                "aug": (0, 4, 8), "dim": (0, 3, 6), "m6": (0, 3, 7, 9), "6": (0, 4, 7, 9)}


def chord(symbol, octave=3):
    """Notes of a chord symbol like 'F#m7' with its root in the given octave."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = n(f"{root}{octave}")
    return [base + i for i in CHORD_SHAPES[rest]]


class Song:
    def __init__(self, bpm, beats_per_bar, bars):
        self.bpm = bpm
        self.bpb = beats_per_bar
        self.bars = bars
        self.parts = {}  # channel -> dict(program, notes, volume, pan, reverb)

    @property
    def beats(self):
        return self.bpb * self.bars

    @property
    def seconds(self):
        return self.beats * 60.0 / self.bpm

    def part(self, name, program, volume=100, pan=64, reverb=60, chorus=0):
        ch = len(self.parts)
        if program == DRUMS:
            ch = 9
        elif ch >= 9:
            ch += 1
        self.parts[name] = dict(channel=ch, program=program, notes=[], volume=volume, pan=pan,
                                reverb=reverb, chorus=chorus)
        return self.parts[name]["notes"]

    def midi(self, passes=2, tail_beats=8):
        tracks = [self._tempo_track(passes, tail_beats)]
        for p in self.parts.values():
            tracks.append(self._track(p, passes))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPB)
        return header + b"".join(tracks)

    def _tempo_track(self, passes, tail_beats):
        ev = [(0, bytes([0xFF, 0x51, 3]) + int(60_000_000 / self.bpm).to_bytes(3, "big"))]
        num = self.bpb
        ev.append((0, bytes([0xFF, 0x58, 4, num, 2, 24, 8])))
        end = int((self.beats * passes + tail_beats) * TPB)
        ev.append((end, bytes([0xFF, 0x2F, 0])))
        return _mtrk(ev)

    def _track(self, p, passes):
        ch = p["channel"]
        ev = []
        if p["program"] != DRUMS:
            ev.append((0, bytes([0xC0 | ch, p["program"]])))
        ev += [(0, bytes([0xB0 | ch, 7, p["volume"]])), (0, bytes([0xB0 | ch, 10, p["pan"]])),
               (0, bytes([0xB0 | ch, 91, p["reverb"]])), (0, bytes([0xB0 | ch, 93, p["chorus"]]))]
        # A repeated key cuts the note still sounding on it, so that the earlier note-off never
        # lands inside the new note (which would silence it); this holds across passes too.
        played = sorted((start + k * self.beats, dur, note, vel) for k in range(passes)
                        for (start, dur, note, vel) in p["notes"])
        next_on = {}
        clipped = []
        for (start, dur, note, vel) in reversed(played):
            if note in next_on and p["program"] != DRUMS:
                dur = min(dur, next_on[note] - start)
            next_on[note] = start
            clipped.append((start, dur, note, vel))
        for (start, dur, note, vel) in clipped:
            t0 = int(round(start * TPB))
            t1 = int(round((start + dur) * TPB)) - 1
            ev.append((t0, bytes([0x90 | ch, note, max(1, min(127, int(vel)))])))
            ev.append((max(t0 + 1, t1), bytes([0x80 | ch, note, 0])))
        ev.append((int((self.beats * passes + 8) * TPB), bytes([0xFF, 0x2F, 0])))
        return _mtrk(ev)


def _vlq(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


def _mtrk(events):
    # note-offs sort before note-ons at the same tick so repeated notes retrigger cleanly
    events = sorted(events, key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) == 0x80 else 1))
    data = b""
    last = 0
    ended = False
    for t, msg in events:
        if ended:
            break
        data += _vlq(t - last) + msg
        last = t
        if msg[:2] == b"\xFF\x2F":
            ended = True
    return b"MTrk" + struct.pack(">I", len(data)) + data


# ---------------------------------------------------------------- writing helpers

def melody(notes, line, start=0.0, vel=90, legato=0.95):
    """line: a string of 'NOTE:beats' tokens, 'r:beats' for rests, e.g. 'F#5:1 E5:0.5 r:0.5'."""
    t = start
    for tok in line.split():
        name, dur = tok.split(":")
        dur = float(dur)
        v = vel
        if name.endswith("!"):
            name, v = name[:-1], vel + 14
        if name != "r":
            notes.append((t, dur * legato, n(name), v))
        t += dur
    return t


def arpeggio(notes, chords, bpb, pattern, octave=3, step=0.5, vel=70, hold=1.0, start_bar=0):
    """Broken chords: pattern is a list of chord-tone indices (with +12 for an octave up)."""
    for b, sym in enumerate(chords):
        tones = chord(sym, octave)
        t = (start_bar + b) * bpb
        k = 0
        while k * step < bpb - 1e-9:
            idx = pattern[k % len(pattern)]
            up, i = divmod(idx, 10)
            note = tones[i % len(tones)] + 12 * (up + i // len(tones))
            accent = 8 if k == 0 else 0
            notes.append((t + k * step, step * hold * 2, note, vel + accent - (k % 2) * 6))
            k += 1


def pad(notes, chords, bpb, octave=3, vel=60, bars_each=1, start_bar=0, voicing=None):
    for b, sym in enumerate(chords):
        tones = voicing(sym) if voicing else chord(sym, octave)
        t = (start_bar + b * bars_each) * bpb
        for note in tones:
            notes.append((t, bpb * bars_each * 0.98, note, vel))


def bassline(notes, chords, bpb, rhythm, octave=2, vel=90, start_bar=0):
    """rhythm: list of (beat, length, interval) per bar; interval in semitones over the root."""
    for b, sym in enumerate(chords):
        root = chord(sym, octave)[0]
        t = (start_bar + b) * bpb
        for (beat, length, iv) in rhythm:
            notes.append((t + beat, length, root + iv, vel))


def drums(notes, bars, bpb, pattern, start_bar=0, vel=100):
    """pattern: dict drum_key -> list of beat positions within the bar (or (beat, velocity))."""
    for b in range(bars):
        t = (start_bar + b) * bpb
        for key, hits in pattern.items():
            for h in hits:
                beat, v = (h if isinstance(h, tuple) else (h, vel))
                notes.append((t + beat, 0.25, key, v))


# ---------------------------------------------------------------- the pieces

def bgm_menu():
    """Main theme: wistful winter in B minor, piano over strings, 16 bars at 64 bpm."""
    s = Song(64, 4, 16)
    prog = ["Bm", "G", "D", "A", "Bm", "G", "Em", "F#sus4",
            "G", "D", "Em", "Bm", "G", "A", "D", "F#"]
    lh = s.part("piano_lh", PIANO, volume=92, pan=58, reverb=80)
    arpeggio(lh, prog, 4, [0, 1, 2, 10, 2, 1, 0, 1], octave=2, step=0.5, vel=58)
    rh = s.part("piano_rh", PIANO, volume=104, pan=70, reverb=85)
    melody(rh, "F#5:1.5 E5:0.5 D5:1 C#5:0.5 B4:0.5 "
               "D5:1.5 C#5:0.5 B4:1 G4:1 "
               "A4:1.5 B4:0.5 D5:1 F#5:1 "
               "E5:3 r:1 "
               "F#5:1.5 G5:0.5 F#5:1 E5:0.5 D5:0.5 "
               "D5:1.5 E5:0.5 B4:2 "
               "G4:1 B4:1 E5:1 D5:1 "
               "C#5:3 r:1 "
               "B5:1.5 A5:0.5 G5:1 F#5:0.5 E5:0.5 "
               "F#5:1.5 A5:0.5 D5:2 "
               "G5:1 F#5:1 E5:1 B4:1 "
               "D5:2 C#5:1 B4:1 "
               "D5:1.5 E5:0.5 G5:1 F#5:1 "
               "E5:1 F#5:0.5 E5:0.5 C#5:2 "
               "D5:1 A4:1 F#5:1 A5:1 "
               "A#4:2 C#5:1 F#5:1", vel=82)
    strings = s.part("strings", SLOW_STRINGS, volume=78, pan=50, reverb=100)
    # strings enter softly in bar 5 and swell in the second phrase
    pad(strings, prog[4:8], 4, octave=3, vel=44, start_bar=4)
    pad(strings, prog[8:], 4, octave=3, vel=58, start_bar=8)
    cello = s.part("cello", CELLO, volume=80, pan=40, reverb=90)
    for b, sym in enumerate(prog[8:], start=8):
        cello.append((b * 4, 3.9, chord(sym, 2)[0], 60))
    bells = s.part("celesta", CELESTA, volume=70, pan=90, reverb=110)
    for b in (3, 7, 11, 15):
        melody(bells, "r:2 B6:0.5 F#6:0.5 D6:1", start=b * 4, vel=52)
    return s


def bgm_possible():
    """Light everyday scenes: bright acoustic pop in G major, 24 bars at 112 bpm."""
    s = Song(112, 4, 24)
    verse = ["G", "D", "Em", "C"] * 2
    chorus = ["C", "D", "G", "Em", "C", "D", "G", "G"]
    bridge = ["Am", "Em", "C", "D", "Am", "Em", "C", "D"]
    prog = verse + chorus + bridge
    gtr = s.part("guitar", STEEL, volume=90, pan=40, reverb=50)
    strum = [(0, 1.0, 100), (1.0, 0.5, 70), (1.5, 1.0, 85), (2.5, 0.5, 70), (3.0, 0.5, 85), (3.5, 0.5, 70)]
    for b, sym in enumerate(prog):
        tones = chord(sym, 3) + [chord(sym, 4)[0]]
        for beat, length, v in strum:
            for k, note in enumerate(tones):
                gtr.append((b * 4 + beat + k * 0.02, length * 0.95, note, v - k * 3))
    bass = s.part("bass", FINGER_BASS, volume=96, pan=64, reverb=20)
    bassline(bass, prog, 4, [(0, 0.9, 0), (1.5, 0.4, 0), (2, 0.9, 7), (3, 0.4, 0), (3.5, 0.4, 12)], vel=92)
    dr = s.part("drums", DRUMS, volume=90, reverb=30)
    drums(dr, 24, 4, {KICK: [0, 1.5, 2, 3.5][0:4:1] if False else [0, 2.5], SNARE: [1, 3],
                      HAT: [(x * 0.5, 70 if x % 2 else 90) for x in range(8)], SHAKER: [0.25, 1.25, 2.25, 3.25]},
          vel=92)
    drums(dr, 1, 4, {CRASH: [0]}, start_bar=8)
    drums(dr, 1, 4, {CRASH: [0]}, start_bar=16)
    mel = s.part("glock", GLOCK, volume=82, pan=84, reverb=60)
    phrase_a = ("B5:1 A5:0.5 G5:0.5 A5:1 D5:1 "
                "B5:1 A5:0.5 G5:0.5 A5:2 "
                "G5:1 E5:0.5 G5:0.5 B5:1 A5:1 "
                "G5:1 E5:0.5 D5:0.5 E5:2 ")
    melody(mel, phrase_a * 2, start=0, vel=80)
    whistle = s.part("whistle", WHISTLE, volume=80, pan=64, reverb=70)
    melody(whistle, "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 B5:0.5 A5:0.5 F#5:2 "
                    "G5:1 A5:1 B5:1.5 D6:0.5 B5:2 G5:2 "
                    "E5:1 G5:1 C6:1.5 B5:0.5 A5:1 B5:0.5 C6:0.5 D6:2 "
                    "D6:1.5 C6:0.5 B5:1 A5:1 G5:4", start=32, vel=84)
    melody(mel, "A5:1 C6:1 B5:1 G5:1 E5:2 G5:2 C6:1 B5:1 A5:1 G5:1 F#5:4 "
                "A5:1 C6:1 B5:1 G5:1 E5:2 B5:2 C6:1 B5:1 A5:1 B5:1 D6:4", start=64, vel=76)
    return s


def bgm_calm_night():
    """Quiet evenings: slow pads and sparse piano in F major, 16 bars at 66 bpm."""
    s = Song(66, 4, 16)
    prog = ["Fmaj7", "Em7", "Dm7", "Cadd9", "Bbmaj7", "Am7", "Gm7", "Csus4",
            "Fmaj7", "Em7", "Dm7", "Cadd9", "Bbmaj7", "Am7", "Gm7", "C"]
    padp = s.part("pad", WARM_PAD, volume=84, pan=64, reverb=110, chorus=40)
    pad(padp, prog, 4, octave=3, vel=58)
    bass = s.part("bass", SLOW_STRINGS, volume=70, pan=50, reverb=100)
    for b, sym in enumerate(prog):
        bass.append((b * 4, 3.9, chord(sym, 2)[0], 55))
    pno = s.part("piano", PIANO, volume=96, pan=72, reverb=110)
    arpeggio(pno, prog, 4, [0, 2, 11, 12], octave=4, step=1.0, vel=46)
    mel = s.part("piano_mel", EPIANO, volume=84, pan=80, reverb=110)
    melody(mel, "r:8 A5:2 G5:1 E5:1 F5:3 C5:1 "
                "D5:2 F5:1 A5:1 G5:4 "
                "r:8 C6:2 A5:1 G5:1 A5:3 E5:1 "
                "F5:2 D5:1 E5:1 C5:4", vel=60)
    return s


def bgm_party():
    """Nights out: a four-on-the-floor dance track in A minor, 32 bars at 124 bpm."""
    s = Song(124, 4, 32)
    prog = ["Am", "F", "C", "G"] * 8
    dr = s.part("drums", DRUMS, volume=100, reverb=25)
    drums(dr, 32, 4, {KICK: [0, 1, 2, 3], CLAP: [1, 3],
                      HAT: [(x * 0.5 + 0.25, 60) for x in range(8)], OPEN_HAT: [0.5, 1.5, 2.5, 3.5]}, vel=104)
    for b in range(0, 32, 8):
        drums(dr, 1, 4, {CRASH: [0]}, start_bar=b)
        drums(dr, 1, 4, {SNARE: [(2, 80), (2.5, 90), (3, 100), (3.25, 105), (3.5, 110), (3.75, 118)]},
              start_bar=b + 7)
    bass = s.part("bass", SYNTH_BASS, volume=100, pan=64, reverb=10)
    bassline(bass, prog, 4, [(x * 0.5 + 0.5 * (x % 2 == 0) * 0, 0.4, 12 if x % 4 == 3 else 0)
                             for x in range(8)], octave=1, vel=100)
    stabs = s.part("stabs", POLYSYNTH, volume=82, pan=50, reverb=70)
    for b, sym in enumerate(prog):
        for beat in (0.5, 1.5, 2.75, 3.5):
            for note in chord(sym, 4):
                stabs.append((b * 4 + beat, 0.35, note, 78))
    arp = s.part("arp", SQUARE_LEAD, volume=62, pan=90, reverb=60)
    arpeggio(arp, prog[8:24], 4, [0, 1, 2, 10, 11, 12, 11, 2], octave=4, step=0.25, vel=62, hold=0.4,
             start_bar=8)
    lead = s.part("lead", SAW_LEAD, volume=80, pan=64, reverb=70, chorus=30)
    hook = "E5:0.5 E5:0.5 r:0.5 C5:0.5 D5:1 E5:1 C5:0.5 C5:0.5 r:0.5 A4:0.5 C5:2 " \
           "G5:0.5 G5:0.5 r:0.5 E5:0.5 F5:1 E5:1 D5:0.5 D5:0.5 r:0.5 B4:0.5 D5:2 "
    melody(lead, hook * 2, start=16 * 4, vel=92, legato=0.8)
    padp = s.part("pad", SYNTH_STRINGS, volume=66, pan=64, reverb=100)
    pad(padp, prog[24:], 4, octave=3, vel=60, start_bar=24)
    return s


def bgm_beautiful_mystery():
    """The ghost story and the dreams: a music-box waltz in E minor, 32 bars of 3/4 at 84 bpm."""
    s = Song(84, 3, 32)
    prog = ["Em", "Cmaj7", "Am", "B7", "Em", "Caug", "C", "B7",
            "Am", "Em", "F#dim", "B7", "Em", "C", "Am6", "B",
            "G", "D", "Em", "Bm", "C", "G", "Am", "B7",
            "Em", "Cmaj7", "Am", "B7", "C", "Am6", "B7", "Em"]
    box = s.part("musicbox", MUSICBOX, volume=100, pan=70, reverb=100)
    melody(box, "B5:1 G5:1 E5:1 " "E6:2 B5:1 " "C6:1 A5:1 E5:1 " "D#6:2 B5:1 "
                "G5:1 B5:1 E6:1 " "E6:1 D#6:1 C6:1 " "E6:2 G5:1 " "F#5:3 "
                "A5:1 C6:1 E6:1 " "G6:2 E6:1 " "F#6:1 E6:1 C6:1 " "D#6:2 F#5:1 "
                "G5:1 F#5:1 E5:1 " "C6:2 E5:1 " "F#5:1 A5:1 C6:1 " "B5:3 "
                "D6:1 B5:1 G5:1 " "A5:2 F#5:1 " "G5:1 B5:1 E6:1 " "D6:2 B5:1 "
                "C6:1 E6:1 G6:1 " "G6:1 F#6:1 D6:1 " "E6:1 C6:1 A5:1 " "B5:3 "
                "E6:1 B5:1 G5:1 " "G6:2 E6:1 " "C6:1 A5:1 E5:1 " "D#6:2 B5:1 "
                "E6:1 C6:1 G5:1 " "F#5:1 A5:1 C6:1 " "B5:1 A5:1 F#5:1 " "E5:3", vel=84)
    harp = s.part("celesta", CELESTA, volume=72, pan=40, reverb=110)
    for b, sym in enumerate(prog):
        tones = chord(sym, 3)
        harp.append((b * 3, 1.0, tones[0], 56))
        for k in (1, 2):
            for note in tones[1:]:
                harp.append((b * 3 + k, 0.9, note + 12, 40))
    strings = s.part("strings", SLOW_STRINGS, volume=70, pan=64, reverb=110)
    for b, sym in enumerate(prog):
        if b >= 8:
            tones = chord(sym, 3)
            strings.append((b * 3, 2.95, tones[0] - 12, 46))
            strings.append((b * 3, 2.95, tones[-1], 40))
    choir = s.part("choir", VOICE_OOH, volume=58, pan=64, reverb=120)
    for b in range(16, 24, 2):
        for note in chord(prog[b], 4)[:3]:
            choir.append((b * 3, 5.8, note, 42))
    return s


def bgm_haunting():
    """Fear and danger in the mine shaft: low drones and sparse dissonance, 15 bars at 60 bpm.

    The drones never stop: each sustained note overlaps the next by two beats. A note may not
    overlap another of the same key on its own channel (the first one's note-off would cut the
    second), including across the loop's wrap, so the sustained lines rotate over three
    channels each."""
    s = Song(60, 4, 15)
    drones = [s.part(f"drone{k}", CONTRABASS, volume=100, pan=64, reverb=100) for k in range(3)]
    trem = [s.part(f"cello{k}", TREMOLO, volume=72, pan=40, reverb=110) for k in range(3)]
    pads = [s.part(f"pad{k}", SWEEP, volume=76, pan=80, reverb=120) for k in range(3)]
    lane = (0, 1, 0, 1, 2)  # channel for each 12-beat slot; slot 4 wraps onto slot 0's channel
    for slot, cello_note in enumerate(("D3", "Eb3", "D3", "C#3", "D3")):
        t = slot * 12
        drones[lane[slot]].append((t, 14, n("D2"), 70))
        trem[lane[slot]].append((t + 0.5, 13, n(cello_note), 50))
    for k, (t, notes, length) in enumerate(((0, ("D3", "A3"), 26), (24, ("D3", "Ab3"), 26), (48, ("D3", "A3"), 14))):
        for nn in notes:
            pads[k].append((t, length, n(nn), 54))
    pno = s.part("piano", PIANO, volume=90, pan=70, reverb=120)
    for beat, nn, v in ((2, "D6", 50), (6.5, "Eb6", 44), (11, "A5", 40), (18, "D6", 48), (19.5, "Ab5", 42),
                        (27, "Eb6", 46), (34, "D6", 44), (35, "C#6", 38), (43, "G5", 40), (50, "Eb6", 46),
                        (55, "D6", 40)):
        pno.append((beat, 3, n(nn), v))
    pno.append((28, 4, n("D1"), 70))
    pno.append((28, 4, n("Eb1"), 66))
    hits = s.part("timpani", TIMPANI, volume=96, pan=64, reverb=110)
    for beat in (0, 24, 44):
        hits.append((beat, 2, n("D2"), 80))
    choir = s.part("choir", CHOIR, volume=54, pan=50, reverb=127)
    for beat, notes in ((12, ("A4", "Bb4")), (36, ("F4", "Gb4")), (48, ("D5", "Eb5"))):
        for nn in notes:
            choir.append((beat, 7.5, n(nn), 38))
    return s


TRACKS = {
    "bgm_menu": bgm_menu,
    "bgm_possible": bgm_possible,
    "bgm_calm_night": bgm_calm_night,
    "bgm_party": bgm_party,
    "bgm_beautiful_mystery": bgm_beautiful_mystery,
    "bgm_haunting": bgm_haunting,
}


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "assets/audio/src"
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "loops.txt"), "w") as f:
        f.write("# track loop_seconds\n")
        for name, fn in TRACKS.items():
            song = fn()
            with open(os.path.join(out_dir, f"{name}.mid"), "wb") as m:
                m.write(song.midi())
            f.write(f"{name} {song.seconds:.6f}\n")


if __name__ == "__main__":
    main()
