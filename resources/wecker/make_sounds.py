#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the alarm clock's three default sounds: short bell chimes of our own,
RIFF WAVE, PCM, mono, 8 bit, 22050 Hz. Run from anywhere; writes beside itself."""

import math
import os
import wave

RATE = 22050

# Note frequencies in Hz.
C5, E5, G5, C6 = 523.25, 659.26, 783.99, 1046.50


def bell(freq, t):
    """One struck bell: a fundamental and two soft overtones, dying away."""
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.004)
    decay = math.exp(-3.2 * t)
    tone = (math.sin(2 * math.pi * freq * t)
            + 0.35 * math.sin(2 * math.pi * 2 * freq * t) * math.exp(-4 * t)
            + 0.15 * math.sin(2 * math.pi * 3.01 * freq * t) * math.exp(-6 * t))
    return attack * decay * tone / 1.5


def render(notes, samples):
    """notes: (start in seconds, frequency). The sound is scaled to a peak of 80 %
    and cut to the given length with a short fade, so it ends without a click."""
    fade = int(0.03 * RATE)
    values = []
    for i in range(samples):
        t = i / RATE
        value = sum(bell(freq, t - start) for start, freq in notes)
        if i >= samples - fade:
            value *= (samples - i) / fade
        values.append(value)
    gain = 0.8 / max(abs(v) for v in values)
    return bytes(128 + round(v * gain * 127) for v in values)


def write(name, notes, samples):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(render(notes, samples))


# Lengths of about 2.2, 1.7 and 0.9 seconds.
write("Kaffee.wav", [(0.0, C5), (0.35, E5), (0.7, G5)], 47616)
write("Mittag.wav", [(0.0, G5), (0.45, E5)], 36864)
write("Feierabend.wav", [(0.0, C5), (0.12, E5), (0.24, G5), (0.36, C6)], 20480)
