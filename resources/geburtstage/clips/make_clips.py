#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the birthday reminder's seven built-in clips: a melody on a soft,
flute-like tone over a plucked bass and a chord accompaniment, 22050 Hz mono,
encoded as Ogg Vorbis (oggenc from vorbis-tools). Run from anywhere; writes the
.ogg files beside itself.

The melodies and where they come from:
  GEBURTSTAG   "Good Morning to All" (Mildred J. Hill, died 1916, and Patty Smith
               Hill, died 1946), the tune sung as "Happy Birthday": public domain.
  FEIERN       our own composition, a cheerful dance tune.
  KAMPF        our own composition, a march.
  DEUTSCHLAND  "Ode an die Freude" from Ludwig van Beethoven's Ninth Symphony
               (Beethoven died 1827): public domain.
  DDR          our own composition, a solemn hymn; it is not and does not quote
               any anthem.
  WEIHNACHT    "Stille Nacht" (Franz Xaver Gruber, 1818, died 1863): public domain.
  NEUJAHR      "Auld Lang Syne", a traditional Scottish tune: public domain.
The arrangements (accompaniment, harmonies, tone) are our own.
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
TABLE_SIZE = 4096
HERE = os.path.dirname(os.path.abspath(__file__))

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_of(name):
    """"C5", "F#4", "Bb3" -> MIDI note number (C4 = 60)."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch, rest = pitch + 1, rest[1:]
    elif rest.startswith("b"):
        pitch, rest = pitch - 1, rest[1:]
    return 12 * (int(rest) + 1) + pitch


def freq_of(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def chord_tones(name, transpose):
    """"C", "Am", "G7", "D7" -> (bass MIDI note, chord MIDI notes)."""
    root = NOTE_NAMES[name[0]]
    quality = name[1:]
    if quality.startswith("#"):
        root, quality = root + 1, quality[1:]
    elif quality.startswith("b"):
        root, quality = root - 1, quality[1:]
    root = (root + transpose) % 12
    minor = quality.startswith("m")
    intervals = [0, 3 if minor else 4, 7]
    if quality.endswith("7"):
        intervals.append(10)
    low = 53 + (root - 53) % 12  # root between F3 and E4
    bass = 40 + (root - 40) % 12  # between E2 and D#3
    return bass, [low + i for i in intervals]


def parse_melody(text, bar, pickup):
    """"G4:1 | A4:1 R:1 ..." -> [(MIDI note or None, beats)]. Bars are checked so
    a slip in the transcription shows at once."""
    notes = []
    for number, group in enumerate(text.split("|")):
        beats = 0.0
        for item in group.split():
            name, length = item.split(":")
            notes.append((None if name == "R" else midi_of(name), float(length)))
            beats += float(length)
        expected = pickup if number == 0 else bar
        if abs(beats - expected) > 1e-9:
            sys.exit(f"bar {number} has {beats} beats, not {expected}: {group}")
    return notes


def parse_chords(text):
    return [(item.split(":")[0], float(item.split(":")[1])) for item in text.split()]


def wavetable(harmonics):
    table = array.array("f", [0.0] * TABLE_SIZE)
    for k, amp in enumerate(harmonics, start=1):
        for i in range(TABLE_SIZE):
            table[i] += amp * math.sin(2 * math.pi * k * i / TABLE_SIZE)
    peak = max(abs(v) for v in table)
    for i in range(TABLE_SIZE):
        table[i] /= peak
    return table


FLUTE = wavetable([1.0, 0.42, 0.22, 0.1, 0.06, 0.03])
PLUCK = wavetable([1.0, 0.55, 0.3, 0.18, 0.08])
PAD = wavetable([1.0, 0.25, 0.08])
VIBRATO = [math.sin(2 * math.pi * i / 256) for i in range(256)]


def add_tone(out, start, seconds, midi, table, level, attack, release,
             decay=None, vibrato=0.0):
    """Adds one note to out: an attack ramp, then either a held level or an
    exponential decay, and a release after the note's end so nothing clicks."""
    first = int(start * RATE)
    held = int(seconds * RATE)
    count = min(held + int(release * RATE), len(out) - first)
    if count <= 0:
        return
    step = freq_of(midi) * TABLE_SIZE / RATE
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, int(release * RATE))
    fall = math.exp(-1.0 / (decay * RATE)) if decay else 1.0
    vib_step = 5.2 * 256 / RATE
    vib_delay = int(0.18 * RATE)
    mask = TABLE_SIZE - 1
    phase = random.random() * TABLE_SIZE
    gain = level
    for i in range(count):
        if i < attack_n:
            env = i / attack_n
        else:
            env = 1.0
        if i >= held:
            env *= max(0.0, 1.0 - (i - held) / release_n)
        if vibrato and i > vib_delay:
            phase += step * (1.0 + vibrato * VIBRATO[int(i * vib_step) & 255])
        else:
            phase += step
        out[first + i] += table[int(phase) & mask] * env * gain
        gain *= fall


def render(song):
    seconds_per_beat = 60.0 / song["tempo"]
    bar = song["bar"]
    pickup = song.get("pickup", 0)
    shift = song.get("transpose", 0)
    melody = parse_melody(song["melody"], bar, pickup)
    chords = parse_chords(song["chords"])
    total_beats = sum(length for _, length in melody)
    chord_beats = sum(length for _, length in chords)
    if abs(chord_beats - (total_beats - pickup)) > 1e-9:
        sys.exit(f"{song['name']}: chords cover {chord_beats} beats, melody {total_beats - pickup}")
    length = total_beats * seconds_per_beat + 1.5
    out = array.array("f", [0.0] * int(length * RATE))

    at = 0.0
    for midi, beats in melody:
        if midi is not None:
            add_tone(out, at * seconds_per_beat, beats * seconds_per_beat * 0.94,
                     midi + shift, FLUTE, 0.5, 0.03, 0.12, vibrato=0.004)
        at += beats

    at = pickup
    for name, beats in chords:
        bass, tones = chord_tones(name, shift)
        for offset in song["bass_on"]:
            if offset >= beats:
                continue
            note = bass if offset == 0 else bass + 7
            add_tone(out, (at + offset) * seconds_per_beat, seconds_per_beat * 1.5, note,
                     PLUCK, 0.42, 0.006, 0.15, decay=0.6)
        if song["chords_on"] == "pad":
            for tone in tones:
                add_tone(out, at * seconds_per_beat, beats * seconds_per_beat, tone, PAD,
                         0.07, 0.15, 0.3)
        else:
            for offset in song["chords_on"]:
                if offset >= beats:
                    continue
                for tone in tones:
                    add_tone(out, (at + offset) * seconds_per_beat, seconds_per_beat * 0.45,
                             tone, PLUCK, 0.09, 0.005, 0.08, decay=0.25)
        at += beats
    return room(out)


def room(out):
    """A little echo so the tone does not sound dry."""
    for delay, gain in ((int(0.043 * RATE), 0.22), (int(0.071 * RATE), 0.16)):
        for i in range(delay, len(out)):
            out[i] += gain * out[i - delay]
    return out


def write_ogg(name, samples):
    peak = max(abs(v) for v in samples) or 1.0
    gain = 0.85 * 32767 / peak
    fade = int(0.4 * RATE)
    pcm = array.array("h", [0] * len(samples))
    for i, v in enumerate(samples):
        if i >= len(samples) - fade:
            v *= (len(samples) - i) / fade
        pcm[i] = int(round(v * gain))
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, name + ".wav")
        with wave.open(wav, "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(pcm.tobytes())
        target = os.path.join(HERE, name + ".ogg")
        subprocess.run(["oggenc", "--quiet", "-q", "2", "-o", target, wav], check=True)
    print(f"{name}: {len(samples) / RATE:.1f} s, {os.path.getsize(target)} bytes")


HAPPY_ROUND = ("A4:1 G4:1 C5:1 | B4:2 G4:.75 G4:.25 | A4:1 G4:1 D5:1 | C5:2 G4:.75 G4:.25 | "
               "G5:1 E5:1 C5:1 | B4:1 A4:1 F5:.75 F5:.25 | E5:1 C5:1 D5:1 |")
HAPPY_CHORDS = "C:3 G7:3 G7:3 C:3 C7:3 F:3 C:2 G7:1 C:3 "

ODE_LINE = "E5:1 E5:1 F5:1 G5:1 | G5:1 F5:1 E5:1 D5:1 | C5:1 C5:1 D5:1 E5:1 |"

AULD_VERSE = ("C5:1.5 C5:.5 C5:1 E5:1 | D5:1.5 C5:.5 D5:1 E5:1 | C5:1.5 C5:.5 E5:1 G5:1 | "
              "A5:3 A5:1 | G5:1.5 E5:.5 E5:1 C5:1 | D5:1.5 C5:.5 D5:1 E5:1 | "
              "C5:1.5 A4:.5 A4:1 G4:1 |")
AULD_CHORDS = "C:4 G:4 C:4 F:4 C:4 G:4 F:2 G7:2 C:4 "

SONGS = [
    {
        "name": "GEBURTSTAG", "tempo": 126, "bar": 3, "pickup": 1, "transpose": 2,
        "melody": "G4:.75 G4:.25 | " + HAPPY_ROUND + " C5:2 G4:.75 G4:.25 | "
                  + HAPPY_ROUND + " C5:3",
        "chords": HAPPY_CHORDS * 2,
        "bass_on": [0], "chords_on": [1, 2],
    },
    {
        "name": "FEIERN", "tempo": 150, "bar": 4, "transpose": 2,
        "melody": "| G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1 | F5:.5 E5:.5 D5:.5 C5:.5 D5:2 | "
                  "G4:.5 B4:.5 D5:.5 F5:.5 E5:1 D5:1 | E5:.5 D5:.5 C5:.5 B4:.5 C5:2 | "
                  "C5:.5 E5:.5 G5:1 A5:.5 G5:.5 E5:1 | F5:1 A5:1 G5:1 F5:1 | "
                  "E5:.5 F5:.5 G5:.5 E5:.5 D5:1 G4:1 | C5:3 R:1 | "
                  "A5:1 A5:.5 G5:.5 F5:1 A5:1 | G5:1 G5:.5 F5:.5 E5:1 G5:1 | "
                  "F5:1 F5:.5 E5:.5 D5:1 F5:1 | E5:.5 D5:.5 C5:.5 D5:.5 E5:2 | "
                  "A5:1 A5:.5 G5:.5 F5:1 A5:1 | G5:.5 A5:.5 G5:.5 E5:.5 C5:2 | "
                  "D5:1 E5:.5 F5:.5 G5:1 B4:1 | C5:3 R:1",
        "chords": "C:4 G:4 G7:4 C:4 C:4 F:4 G:4 C:4 F:4 C:4 G7:4 C:4 F:4 C:4 G7:4 C:4",
        "bass_on": [0, 2], "chords_on": [1, 3],
    },
    {
        "name": "KAMPF", "tempo": 136, "bar": 4,
        "melody": "| G4:.75 G4:.25 C5:1 C5:.75 E5:.25 G5:1 | E5:.75 C5:.25 E5:1 G5:2 | "
                  "F5:.75 E5:.25 D5:1 D5:.75 E5:.25 F5:1 | E5:.75 D5:.25 C5:1 D5:2 | "
                  "G4:.75 G4:.25 C5:1 C5:.75 E5:.25 G5:1 | A5:.75 G5:.25 F5:1 A5:2 | "
                  "G5:1 E5:1 D5:1 B4:1 | C5:3 R:1 | "
                  "E5:1 E5:.75 F5:.25 G5:2 | F5:1 F5:.75 E5:.25 D5:2 | "
                  "D5:1 D5:.75 E5:.25 F5:1 A5:1 | G5:2 F5:1 D5:1 | "
                  "E5:.75 E5:.25 G5:1 C6:2 | A5:.75 G5:.25 F5:1 A5:1 C6:1 | "
                  "G5:1 E5:1 D5:1.5 B4:.5 | C5:3 R:1",
        "chords": "C:4 C:4 G7:4 G:4 C:4 F:4 G:4 C:4 C:4 G:4 Dm:4 G7:4 C:4 F:4 G7:4 C:4",
        "bass_on": [0, 2], "chords_on": [1, 3],
    },
    {
        "name": "DEUTSCHLAND", "tempo": 144, "bar": 4,
        "melody": "| " + ODE_LINE + " E5:1.5 D5:.5 D5:2 | " + ODE_LINE + " D5:1.5 C5:.5 C5:2 | "
                  "D5:1 D5:1 E5:1 C5:1 | D5:1 E5:.5 F5:.5 E5:1 C5:1 | "
                  "D5:1 E5:.5 F5:.5 E5:1 D5:1 | C5:1 D5:1 G4:2 | "
                  + ODE_LINE + " D5:1.5 C5:.5 C5:2",
        "chords": "C:4 G:4 C:4 G:4 C:4 G:4 C:4 G:2 C:2 G:4 G:2 C:2 G:2 C:1 G:1 C:1 D7:1 G:2 "
                  "C:4 G:4 C:4 G:2 C:2",
        "bass_on": [0, 2], "chords_on": "pad",
    },
    {
        "name": "DDR", "tempo": 132, "bar": 4, "transpose": -2,
        "melody": "| C5:2 E5:1 G5:1 | A5:1.5 G5:.5 F5:1 E5:1 | D5:1 E5:1 F5:1 D5:1 | "
                  "G5:3 G4:1 | C5:2 E5:1 G5:1 | C6:1.5 B5:.5 A5:1 G5:1 | "
                  "F5:1 E5:1 D5:1 B4:1 | C5:4 | E5:1 F5:1 G5:2 | A5:1 B5:1 C6:2 | "
                  "A5:1.5 G5:.5 F5:1 D5:1 | E5:2 D5:2 | C5:1.5 E5:.5 G5:1 C6:1 | "
                  "B5:1 A5:1 G5:1 F5:1 | E5:2 D5:2 | C5:4",
        "chords": "C:4 F:4 Dm:4 G:4 C:4 Am:4 G7:4 C:4 C:4 F:2 C:2 F:2 G7:2 C:2 G:2 "
                  "C:4 G7:4 C:2 G7:2 C:4",
        "bass_on": [0, 2], "chords_on": "pad",
    },
    {
        "name": "WEIHNACHT", "tempo": 200, "bar": 6, "transpose": 5,
        "melody": "| G4:3 A4:1 G4:2 | E4:6 | G4:3 A4:1 G4:2 | E4:6 | D5:4 D5:2 | B4:6 | "
                  "C5:4 C5:2 | G4:6 | D5:4 D5:2 | F5:3 D5:1 B4:2 | C5:6 | E5:6 | "
                  "C5:3 G4:1 E4:2 | G4:3 F4:1 D4:2 | C4:6 | C4:6",
        "chords": "C:6 C:6 C:6 C:6 G:6 G:6 C:6 C:6 G:6 G7:6 C:6 C:6 C:6 G7:6 C:6 C:6",
        "bass_on": [0, 3], "chords_on": "pad",
    },
    {
        "name": "NEUJAHR", "tempo": 132, "bar": 4, "pickup": 1, "transpose": 2,
        "melody": "G4:1 | " + AULD_VERSE + " C5:3 G4:1 | " + AULD_VERSE + " C5:4",
        "chords": AULD_CHORDS * 2,
        "bass_on": [0, 2], "chords_on": [1, 3],
    },
]


def main():
    random.seed(1)
    for song in SONGS:
        write_ogg(song["name"], render(song))


if __name__ == "__main__":
    main()
