#!/usr/bin/python3
"""Builds the menu theme data/audio/Sorvaline.ogg, the button click
data/audio/sfx_button.wav, the sounds of play (blows, an elf's fall, the
hero's defeat, a portal) and the quiet ambience loops of the three maps
(data/audio/ambience_*.ogg).

The theme is written out here as notes, saved as a MIDI file with mido,
played through fluidsynth with the General MIDI soundfont and encoded as Ogg
Vorbis with oggenc.  The menu loops it for ever, so the render is folded:
whatever rings on past the last bar (release and reverb) is added onto the
first bars, and the result is cut to exactly the length of the piece.  Sample
L-1 then runs on into sample 0 just as the piece would run on into its own
repeat.  An Ogg Vorbis stream ends on its exact last sample (the granule
position), so the seam stays where it was put; the coda also sinks to the soft
level of the intro it runs into.

The music and the loops, long and played from their files as they stream, are
Vorbis; the click and the sounds of play, short and held whole in memory,
stay WAV, which the game reads without decoding.  oggenc is given a fixed
serial number, so a rerun writes the same bytes.

The click is synthesised directly: a damped wooden tap, 60 ms long.  So are
the sounds of play, each short and soft enough to sit under the music's
level, and the ambience loops: 12 s each, built from noise shaped in the
frequency domain (periodic by construction) and events laid on modulo the
length, so sample L-1 runs on into sample 0 without a seam.

Run: /usr/bin/python3 tools/gen_audio.py --out DIR   (writes DIR/audio/)
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import wave

import mido
import numpy as np

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100

# ---------------------------------------------------------------- the theme

PPQ = 480
TEMPO = 800_000                 # microseconds per beat: 75 beats a minute
BEATS_PER_BAR = 3
BAR = PPQ * BEATS_PER_BAR
BEAT_SAMPLES = RATE * TEMPO // 1_000_000    # 35280, an exact number
TAIL_SECONDS = 8                # rendered past the end, then folded back

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C#5' -> 73, 'Bb2' -> 46 (C4 is middle C, 60)."""
    value = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


# One chord a bar: root and quality.  Intro, A, B, A again, and a coda that
# comes home to D minor so the repeat starts where the ear expects it.
CHORDS = (
    "Dm Dm "
    "Dm Bb F C Dm Gm Bb A "
    "Bb F Gm Dm Bb C Am A "
    "Dm Bb F C Dm Gm Bb C "
    "Dm Bb A Dm"
).split()
BARS = len(CHORDS)              # 30 bars of 2.4 s: 72 s

# Melodies, a bar between bars lines, "pitch:beats" or "r:beats".
THEME_A = ("A4:2 D5:1 | F5:1.5 E5:.5 D5:1 | C5:2 A4:1 | G4:1.5 A4:.5 C5:1 | "
           "D5:2 F5:1 | G5:1.5 F5:.5 D5:1 | F5:1 D5:1 Bb4:1 | "
           "E5:1.5 C#5:.5 A4:1")
THEME_B = ("D4:1 F4:1 Bb4:1 | A4:2 F4:1 | G4:1.5 A4:.5 Bb4:1 | A4:3 | "
           "Bb4:1 C5:1 D5:1 | E5:2 C5:1 | C5:1.5 B4:.5 A4:1 | A4:2 E4:1")
THEME_A2 = ("A4:2 D5:1 | F5:1.5 E5:.5 D5:1 | C5:2 A4:1 | G4:1.5 A4:.5 C5:1 | "
            "D5:2 F5:1 | G5:1.5 F5:.5 D5:1 | F5:1 D5:1 C5:1 | "
            "E5:1.5 D5:.5 C5:1")
CODA = "D5:3 | r:3 | r:1 C#5:1 E5:1 | D5:1.5 r:1.5"

# Where each part starts, in bars.
A_BAR, B_BAR, A2_BAR, CODA_BAR = 2, 10, 18, 26

# General MIDI programs (numbered from 0) and channel settings:
# program, volume, pan, reverb send, chorus send.
HARP, STRINGS, CELLO, FLUTE, HORN, CELESTA = range(6)
CHANNELS = {
    HARP: (46, 100, 46, 72, 0),
    STRINGS: (49, 78, 82, 80, 20),
    CELLO: (42, 72, 58, 64, 0),
    FLUTE: (73, 92, 64, 70, 0),
    HORN: (60, 92, 56, 76, 0),
    CELESTA: (8, 84, 88, 84, 0),
}


def chord_tones(symbol):
    """Pitch classes of a chord symbol such as 'Bb', 'Am', 'C#m'."""
    minor = symbol.endswith("m")
    root = pitch((symbol[:-1] if minor else symbol) + "0") % 12
    return root, [root, (root + (3 if minor else 4)) % 12, (root + 7) % 12]


def in_range(pitch_class, low):
    """The first pitch of a class at or above low."""
    return low + (pitch_class - low) % 12


def parse_line(line, first_bar):
    """(start tick, pitch, length in ticks) for each note of a melody."""
    notes = []
    for bar_index, bar in enumerate(line.split("|")):
        tick = (first_bar + bar_index) * BAR
        beats = 0.0
        for token in bar.split():
            name, length = token.split(":")
            length = float(length)
            if name != "r":
                notes.append((tick + round(beats * PPQ), pitch(name),
                              round(length * PPQ)))
            beats += length
        if abs(beats - BEATS_PER_BAR) > 1e-9:
            raise ValueError("bar %d has %g beats" % (first_bar + bar_index,
                                                      beats))
    return notes


class Score:
    def __init__(self):
        self.notes = []         # (channel, start, pitch, length, velocity)
        self.controls = []      # (channel, tick, controller, value)

    def note(self, channel, start, note, length, velocity):
        velocity = max(1, min(127, int(round(velocity))))
        self.notes.append((channel, start, note, length, velocity))

    def ramp(self, channel, controller, start, end, first, last, step=PPQ // 4):
        for tick in range(start, end + 1, step):
            share = (tick - start) / max(1, end - start)
            value = int(round(first + (last - first) * share))
            self.controls.append((channel, tick, controller, value))


def compose():
    rng = random.Random(1251)
    score = Score()

    def human(velocity, spread=4):
        return velocity + rng.randint(-spread, spread)

    # Harp: rocking six-note arpeggios over every bar but the last.
    pattern = [(0, 0), (2, 0), (0, 12), (1, 12), (0, 12), (2, 0)]
    accents = [54, 40, 45, 47, 41, 38]
    for bar, symbol in enumerate(CHORDS[:-1]):
        root, tones = chord_tones(symbol)
        base = in_range(root, pitch("A2"))
        loud = 0.8 if bar < A_BAR or bar >= CODA_BAR else 1.0
        for step, ((tone, octave), accent) in enumerate(zip(pattern, accents)):
            note = base + (tones[tone] - root) % 12 + octave
            start = bar * BAR + step * (PPQ // 2)
            score.note(HARP, start, note, PPQ * 2, human(accent * loud))
    # The last bar: one soft rolled D minor chord left to ring out.
    last = (BARS - 1) * BAR
    for i, name in enumerate(["D3", "A3", "D4", "F4", "A4"]):
        score.note(HARP, last + i * 40, pitch(name), BAR, 40 - 2 * i)

    # Slow strings: close-voiced chords, each moving as little as it can.
    previous = [pitch("F4"), pitch("A4"), pitch("D5")]
    for bar, symbol in enumerate(CHORDS):
        _, tones = chord_tones(symbol)
        best = None
        for low in range(pitch("D4"), pitch("D5")):
            voicing = sorted(in_range(pc, low) for pc in tones)
            cost = sum(abs(a - b) for a, b in zip(voicing, previous))
            if best is None or cost < best[0]:
                best = (cost, voicing)
        previous = best[1]
        for note in previous:
            score.note(STRINGS, bar * BAR, note, BAR, human(50, 2))

    # Cello: one long root a bar once the tune has begun.
    for bar in range(A_BAR, BARS):
        root, _ = chord_tones(CHORDS[bar])
        length = BAR if bar < BARS - 1 else 2 * PPQ
        score.note(CELLO, bar * BAR, in_range(root, pitch("C2")), length,
                   human(56, 3))

    # The tune: flute, then horn for the middle, flute again with celesta.
    def melody(channel, line, first_bar, velocity, transpose=0, legato=0.95):
        for start, note, length in parse_line(line, first_bar):
            swell = 6 if length >= PPQ * 2 else 0
            score.note(channel, start, note + transpose,
                       int(length * legato), human(velocity + swell, 3))

    melody(FLUTE, THEME_A, A_BAR, 70)
    melody(HORN, THEME_B, B_BAR, 66)
    melody(FLUTE, THEME_A2, A2_BAR, 74)
    melody(CELESTA, THEME_A2, A2_BAR, 58, transpose=12, legato=0.5)
    melody(FLUTE, CODA, CODA_BAR, 58)

    # Expression: strings swell through the middle and sink in the coda.
    score.ramp(STRINGS, 11, 0, A_BAR * BAR, 70, 96)
    score.ramp(STRINGS, 11, B_BAR * BAR, A2_BAR * BAR - BAR, 96, 118)
    score.ramp(STRINGS, 11, A2_BAR * BAR, CODA_BAR * BAR, 112, 100)
    score.ramp(STRINGS, 11, CODA_BAR * BAR, BARS * BAR - BAR, 100, 76)
    # The last bar sinks to about the level of the intro it runs into.
    score.ramp(STRINGS, 11, BARS * BAR - BAR, BARS * BAR - 1, 76, 56)
    return score


def write_midi(score, path):
    midi = mido.MidiFile(type=1, ticks_per_beat=PPQ)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("set_tempo", tempo=TEMPO, time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=3,
                                      denominator=4, time=0))
    # A harmless controller long after the last note keeps fluidsynth
    # rendering until release and reverb have died away.
    end = BARS * BAR + TAIL_SECONDS * PPQ * 1_000_000 // TEMPO
    conductor.append(mido.Message("control_change", channel=15, control=110,
                                  value=0, time=end))
    midi.tracks.append(conductor)

    for channel, (program, volume, pan, reverb, chorus) in CHANNELS.items():
        # Sort key: tick, then set-up, note-offs, controls, note-ons, so a
        # repeated pitch is released before it is struck again and a ramp
        # starting at tick 0 overrides the default.
        events = [(0, -1, mido.Message("program_change", channel=channel,
                                      program=program)),
                  (0, -1, mido.Message("control_change", channel=channel,
                                      control=7, value=volume)),
                  (0, -1, mido.Message("control_change", channel=channel,
                                      control=10, value=pan)),
                  (0, -1, mido.Message("control_change", channel=channel,
                                      control=91, value=reverb)),
                  (0, -1, mido.Message("control_change", channel=channel,
                                      control=93, value=chorus)),
                  (0, -1, mido.Message("control_change", channel=channel,
                                      control=11, value=100))]
        for ch, tick, controller, value in score.controls:
            if ch == channel:
                events.append((tick, 1, mido.Message(
                    "control_change", channel=channel, control=controller,
                    value=value)))
        for ch, start, note, length, velocity in score.notes:
            if ch != channel:
                continue
            events.append((start, 2, mido.Message(
                "note_on", channel=channel, note=note, velocity=velocity)))
            events.append((start + length, 0, mido.Message(
                "note_off", channel=channel, note=note, velocity=0)))
        events.sort(key=lambda e: (e[0], e[1], e[2].bytes()))
        track = mido.MidiTrack()
        now = 0
        for tick, _, message in events:
            track.append(message.copy(time=tick - now))
            now = tick
        midi.tracks.append(track)
    midi.save(path)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if (w.getframerate(), w.getsampwidth(), w.getnchannels()) != (RATE, 2, 2):
            raise RuntimeError("unexpected render format")
        data = w.readframes(w.getnframes())
    return np.frombuffer(data, dtype="<i2").reshape(-1, 2).astype(np.float64)


# Vorbis quality (oggenc -q): about 112 kbit/s for the stereo theme, far less
# for the quiet mono loops; no one hears the difference from the WAV at the
# game's levels.
VORBIS_QUALITY = "3"


def write_vorbis(path, samples, channels, serial, work):
    """Encodes samples as Ogg Vorbis with a fixed stream serial number."""
    source = os.path.join(work, "vorbis-source.wav")
    write_wav(source, samples, channels)
    subprocess.run(["oggenc", "--quiet", "-q", VORBIS_QUALITY, "-s", str(serial),
                    "-o", path, source], check=True)


def write_wav(path, samples, channels):
    """samples: floats in -1..1, shape (n,) or (n, channels)."""
    ints = np.clip(np.round(samples * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(ints.tobytes())


# Fluidsynth gain: loud enough to use the 16 bits, far enough from clipping
# that nothing is lost before we normalise.
FLUID_GAIN = "3.0"
PEAK = 10 ** (-1.0 / 20)        # final peak, -1 dBFS


def render_theme(folder, work):
    midi_path = os.path.join(work, "song.mid")
    raw_path = os.path.join(work, "render.wav")
    write_midi(compose(), midi_path)
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", raw_path, "-T", "wav",
                    "-O", "s16", "-r", str(RATE), "-g", FLUID_GAIN,
                    SOUNDFONT, midi_path],
                   check=True, stdout=subprocess.DEVNULL)
    raw = read_wav(raw_path)
    if np.max(np.abs(raw)) >= 32000:
        raise RuntimeError("fluidsynth render clips; lower FLUID_GAIN")

    length = BARS * BEATS_PER_BAR * BEAT_SAMPLES
    if len(raw) < length + RATE:
        raise RuntimeError("render shorter than the piece")
    loop = raw[:length].copy()
    tail = raw[length:]
    while len(tail):            # fold what rings past the end onto the start
        part = tail[:length]
        loop[:len(part)] += part
        tail = tail[length:]
    loop *= PEAK / np.max(np.abs(loop))
    write_vorbis(os.path.join(folder, "Sorvaline.ogg"), loop, 2, 1, work)


# ---------------------------------------------------------------- the click

def click():
    """A soft wooden tap: a damped knock with a little breath of noise."""
    n = int(RATE * 0.060)
    t = np.arange(n) / RATE
    rng = np.random.default_rng(7)

    # Falling pitch makes it read as a knock rather than a beep.
    knock_freq = 900 + 500 * np.exp(-t / 0.004)
    knock = np.sin(2 * np.pi * np.cumsum(knock_freq) / RATE) * np.exp(-t / 0.009)
    body = np.sin(2 * np.pi * 380 * t) * np.exp(-t / 0.014)

    noise = rng.standard_normal(n)
    smooth = np.empty(n)        # one-pole low-pass keeps the noise soft
    state = 0.0
    for i, x in enumerate(noise):
        state += 0.25 * (x - state)
        smooth[i] = state
    breath = smooth * np.exp(-t / 0.003)

    sound = 0.55 * knock + 0.35 * body + 0.5 * breath
    attack = int(RATE * 0.0008)
    sound[:attack] *= np.linspace(0.0, 1.0, attack)
    release = int(RATE * 0.012)
    sound[-release:] *= np.linspace(1.0, 0.0, release) ** 2
    return sound * (0.45 / np.max(np.abs(sound)))


# ---------------------------------------------------------------- play

def envelope(n, attack, decay):
    """A fast rise over ATTACK seconds, then an exponential fall with time
    constant DECAY seconds, for N samples."""
    t = np.arange(n) / RATE
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return rise * np.exp(-np.maximum(t - attack, 0.0) / decay)


def band_noise(n, low, high, rng, tilt=0.0):
    """Noise of N samples between LOW and HIGH Hz, shaped in the frequency
    domain, so it repeats seamlessly after N samples; TILT > 0 leans it
    toward the low end (1 is pink-ish)."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    width = max(high - low, 1.0)
    shape = np.exp(-0.5 * (np.maximum(low - freqs, 0) / (0.25 * width)) ** 2)
    shape *= np.exp(-0.5 * (np.maximum(freqs - high, 0) / (0.25 * width)) ** 2)
    shape /= np.maximum(freqs, 20.0) ** (tilt / 2)
    noise = np.fft.irfft(spectrum * shape, n)
    return noise / np.max(np.abs(noise))


def resonate(signal, freqs, q):
    """A two-pole resonator swept along FREQS (one per sample): what gives a
    noise burst its whistle or its thump."""
    out = np.zeros(len(signal))
    y1 = y2 = 0.0
    for i, (x, f) in enumerate(zip(signal, freqs)):
        w = 2 * np.pi * f / RATE
        r = np.exp(-w / (2 * q))
        y = x + 2 * r * np.cos(w) * y1 - r * r * y2
        out[i] = y
        y2, y1 = y1, y
    return out / np.max(np.abs(out))


def tone(n, freq, partials=((1, 1.0),), decay=0.3, attack=0.003):
    t = np.arange(n) / RATE
    sound = sum(a * np.sin(2 * np.pi * freq * k * t) * np.exp(-t * k / decay / 1.5)
                for k, a in partials)
    return sound * envelope(n, attack, decay)


def finish(sound, peak, fade=0.01):
    """Fades the last FADE seconds out (no click at the end) and scales the
    whole to PEAK."""
    tail = int(RATE * fade)
    sound = sound.copy()
    sound[-tail:] *= np.linspace(1.0, 0.0, tail) ** 2
    return sound * (peak / np.max(np.abs(sound)))


def seconds(s):
    return int(RATE * s)


def hero_hit():
    """The hero struck: a dull body thump with a breath of cloth."""
    rng = np.random.default_rng(11)
    n = seconds(0.22)
    t = np.arange(n) / RATE
    sweep = 130 * np.exp(-t / 0.05) + 55
    thump = np.sin(2 * np.pi * np.cumsum(sweep) / RATE) * envelope(n, 0.002, 0.06)
    cloth = resonate(rng.standard_normal(n), np.full(n, 420.0), 1.2) * envelope(n, 0.001, 0.025)
    grunt = tone(n, 196, ((1, 1.0), (2, 0.5), (3, 0.25)), decay=0.05, attack=0.01)
    return finish(0.9 * thump + 0.45 * cloth + 0.25 * grunt, 0.55)


def elf_hit():
    """The elf struck: a blade's swish and a thin steel ring, brighter and
    shorter-edged than the hero's thump, so the ear tells them apart."""
    rng = np.random.default_rng(12)
    n = seconds(0.26)
    t = np.arange(n) / RATE
    swish = resonate(rng.standard_normal(n), 2200 + 3800 * np.clip(t / 0.05, 0, 1), 2.5)
    swish *= envelope(n, 0.012, 0.03)
    ring = sum(a * np.sin(2 * np.pi * f * t) * np.exp(-t / d)
               for f, a, d in ((1870, 1.0, 0.09), (2963, 0.6, 0.06), (4411, 0.35, 0.04)))
    ring *= envelope(n, 0.002, 1.0)
    return finish(0.6 * swish + 0.5 * ring, 0.5)


def elf_fall():
    """An elf falls: a sinking sigh of a tone, a soft thud and settling dust,
    about as long as its fade (half a second)."""
    rng = np.random.default_rng(13)
    n = seconds(0.7)
    t = np.arange(n) / RATE
    sigh_freq = 520 * np.exp(-t / 0.25) + 140
    sigh = np.sin(2 * np.pi * np.cumsum(sigh_freq) / RATE)
    sigh += 0.3 * np.sin(2 * np.pi * 2 * np.cumsum(sigh_freq) / RATE)
    sigh *= envelope(n, 0.02, 0.18)
    at = seconds(0.38)
    thud = np.zeros(n)
    m = n - at
    tt = np.arange(m) / RATE
    thud[at:] = np.sin(2 * np.pi * np.cumsum(90 * np.exp(-tt / 0.04) + 45) / RATE) * envelope(m, 0.002, 0.07)
    dust = np.zeros(n)
    dust[at:] = resonate(rng.standard_normal(m), np.full(m, 900.0), 0.8) * envelope(m, 0.01, 0.12)
    return finish(0.5 * sigh + 0.8 * thud + 0.25 * dust, 0.55, fade=0.05)


def defeat():
    """The hero's defeat: three low bell tones falling home to D, with a
    drone under them."""
    n = seconds(1.8)
    sound = np.zeros(n)
    bell = ((1, 1.0), (2, 0.45), (3, 0.2), (4.2, 0.12))
    for start, name in ((0.0, "F3"), (0.32, "E3"), (0.64, "D3")):
        at = seconds(start)
        freq = 440.0 * 2 ** ((pitch(name) - 69) / 12)
        sound[at:] += tone(n - at, freq, bell, decay=0.5, attack=0.006)
    drone_freq = 440.0 * 2 ** ((pitch("D2") - 69) / 12)
    sound += 0.35 * tone(n, drone_freq, ((1, 1.0), (2, 0.3)), decay=0.9, attack=0.15)
    return finish(sound, 0.55, fade=0.2)


def portal():
    """A portal taken: a rising shimmer of bell tones over an airy swell."""
    rng = np.random.default_rng(14)
    n = seconds(0.85)
    t = np.arange(n) / RATE
    sound = np.zeros(n)
    for k, name in enumerate(("D5", "F5", "A5", "D6", "F6")):
        at = seconds(0.07 * k)
        freq = 440.0 * 2 ** ((pitch(name) - 69) / 12)
        sound[at:] += (0.8 - 0.08 * k) * tone(n - at, freq, ((1, 1.0), (2.01, 0.25)), decay=0.22)
    air = resonate(rng.standard_normal(n), 700 + 2600 * np.clip(t / 0.6, 0, 1), 3.0)
    air *= np.sin(np.pi * np.clip(t / 0.8, 0, 1)) ** 2
    sound = (sound + 0.5 * air) * (1 + 0.25 * np.sin(2 * np.pi * 9 * t))
    return finish(sound, 0.5, fade=0.08)


# ---------------------------------------------------------------- ambience

LOOP = seconds(12)


def lay(loop, sound, at):
    """Adds SOUND into LOOP from sample AT, wrapping past the end."""
    index = (at + np.arange(len(sound))) % len(loop)
    np.add.at(loop, index, sound)


def slow_swell(n, periods, depth, phase=0.0):
    """An amplitude that breathes PERIODS times a loop: periodic in N."""
    return 1.0 - depth + depth * 0.5 * (1 + np.sin(2 * np.pi * periods * np.arange(n) / n + phase))


def chirp(rng):
    """One bird's call: two to four quick falling whistles."""
    parts = []
    base = rng.uniform(2600, 4200)
    for _ in range(rng.integers(2, 5)):
        n = seconds(rng.uniform(0.05, 0.09))
        t = np.arange(n) / RATE
        freq = base * (1.25 - 0.35 * t / t[-1])
        note = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * np.sin(np.pi * t / t[-1]) ** 2
        parts += [note, np.zeros(seconds(rng.uniform(0.03, 0.07)))]
    return np.concatenate(parts)


def village():
    """The village edge: a soft breeze and birds now and then."""
    rng = np.random.default_rng(21)
    loop = 0.5 * band_noise(LOOP, 80, 700, rng, tilt=1.0) * slow_swell(LOOP, 2, 0.6)
    for at in (0.6, 2.9, 4.1, 7.3, 9.8, 11.2):
        lay(loop, 0.12 * chirp(rng), seconds(at))
    return loop


def wood():
    """The elf wood: leaves rustling in a slow wind, a far owl, a twig."""
    rng = np.random.default_rng(22)
    loop = 0.35 * band_noise(LOOP, 60, 400, rng, tilt=1.0) * slow_swell(LOOP, 1, 0.5)
    loop += 0.3 * band_noise(LOOP, 1500, 5000, rng) * slow_swell(LOOP, 3, 0.8, phase=1.0)
    owl = 440.0 * 2 ** ((pitch("G4") - 69) / 12) * 0.85
    for at in (3.0, 9.1):
        hoot = np.concatenate([tone(seconds(0.35), owl, ((1, 1.0), (2, 0.1)), decay=0.2, attack=0.06),
                               np.zeros(seconds(0.12)),
                               tone(seconds(0.5), owl * 0.94, ((1, 1.0), (2, 0.1)), decay=0.3, attack=0.08)])
        lay(loop, 0.1 * hoot, seconds(at))
    for at in (6.2, 10.7):
        n = seconds(0.04)
        lay(loop, 0.15 * resonate(rng.standard_normal(n), np.full(n, 1800.0), 4) * envelope(n, 0.001, 0.008),
            seconds(at))
    return loop


def ruins():
    """The old ruins: a hollow wind over a low drone, and water dripping."""
    rng = np.random.default_rng(23)
    t = np.arange(LOOP) / RATE
    # Frequencies of whole cycles per loop, so the drone joins up at the seam.
    drone = np.sin(2 * np.pi * 55.0 * t) + 0.6 * np.sin(2 * np.pi * (82.5 + 1 / 12) * t)
    loop = 0.22 * drone * slow_swell(LOOP, 1, 0.4)
    loop += 0.4 * band_noise(LOOP, 200, 500, rng, tilt=0.5) * slow_swell(LOOP, 2, 0.7, phase=2.0)
    for at in (1.1, 3.7, 5.2, 8.4, 10.3):
        freq = rng.uniform(1100, 1700)
        n = seconds(0.6)
        tt = np.arange(n) / RATE
        drip = np.sin(2 * np.pi * np.cumsum(freq * (1 + 0.5 * np.exp(-tt / 0.01))) / RATE) * envelope(n, 0.001, 0.03)
        echo = drip.copy()
        for delay, gain in ((0.13, 0.35), (0.27, 0.15)):
            d = seconds(delay)
            echo[d:] += gain * drip[:-d]
        lay(loop, 0.18 * echo, seconds(at))
    return loop


# Quiet on purpose: under the music's volume (50 of 128) the loops sit well
# below the menu theme, a bed for play rather than a tune.
AMBIENCE_PEAK = 0.3


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="data")
    args = parser.parse_args(argv)

    folder = os.path.join(args.out, "audio")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "sfx_button.wav"), click(), 1)
    for name, make in (("sfx_hit_hero", hero_hit), ("sfx_hit_elf", elf_hit), ("sfx_elf_fall", elf_fall),
                       ("sfx_defeat", defeat), ("sfx_portal", portal)):
        write_wav(os.path.join(folder, name + ".wav"), make(), 1)
    with tempfile.TemporaryDirectory() as work:
        for serial, (name, make) in enumerate((("ambience_village", village), ("ambience_wood", wood),
                                               ("ambience_ruins", ruins)), start=2):
            loop = make()
            write_vorbis(os.path.join(folder, name + ".ogg"), loop * (AMBIENCE_PEAK / np.max(np.abs(loop))), 1,
                         serial, work)
        render_theme(folder, work)


if __name__ == "__main__":
    main(sys.argv[1:])
