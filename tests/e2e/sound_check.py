"""Listens to what the game played, as SDL's disk audio driver wrote it (signed 16-bit, two
channels, 44100 frames a second, in real time from the opening of the audio device), around
one press of New game:

- the menu plays the music track from its start, at the music volume (50 of 128);
- the click sound, at the click volume (50 of 128), begins at the press;
- from that moment the music fades out over 1.5 s into silence;
- once it has gone the first map's ambience loop comes in, from its start, fading up to the
  music volume.

  sound_check.py RAW MUSIC.ogg CLICK.wav AMBIENCE.ogg PRESS_FROM PRESS_TO

PRESS_FROM and PRESS_TO are the file's sizes in bytes just before the button went down and
once the game had seen it: the click must begin between them, give or take the device's
buffers. Prints what it heard; exits 0 when all holds, 1 otherwise.
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy

RATE = 44100
FRAME_BYTES = 4
VOLUME = 50 / 128     # the music's and the click's, on the mixer's scale of 128
FADE_SECONDS = 1.5
SLACK_FRAMES = 3 * 2048  # the device's buffers (2048 frames) that may lie between press and mix


def read_wave(path):
    with wave.open(path) as w:
        samples = numpy.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(numpy.float64)
        return samples.reshape(-1, w.getnchannels()), w.getframerate()


def decoded(path):
    """An Ogg Vorbis file as PCM, decoded by oggdec (a decoder of its own, not the game's)."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "decoded.wav")
        subprocess.run(["oggdec", "--quiet", "-o", out, path], check=True)
        return read_wave(out)


def decoded_music(path):
    """The music track as stereo PCM."""
    music, rate = decoded(path)
    if music.shape[1] == 1:
        music = numpy.repeat(music, 2, axis=1)
    assert rate == RATE, f"the music decodes at {rate} Hz"
    return music


def gain(heard, reference):
    """The least-squares factor that takes REFERENCE to HEARD, and how alike they are (the
    normalised correlation, 1 for the same shape)."""
    energy = float((reference * reference).sum())
    if energy == 0:
        return 0.0, 0.0
    dot = float((heard * reference).sum())
    norm = float(numpy.sqrt((heard * heard).sum() * energy))
    return dot / energy, (dot / norm if norm else 0.0)


def main(raw_path, music_path, click_path, ambience_path, press_from, press_to):
    heard = numpy.fromfile(raw_path, dtype="<i2").astype(numpy.float64).reshape(-1, 2)
    music = decoded_music(music_path) * VOLUME
    click, rate = read_wave(click_path)
    assert rate == RATE, f"the click is at {rate} Hz"
    click = click.mean(axis=1) * VOLUME  # the mixer plays a mono chunk on both channels
    press_from, press_to = int(press_from) // FRAME_BYTES, int(press_to) // FRAME_BYTES
    failures = []

    # The music starts with the menu's first frame, on a buffer's edge: the first sound.
    sounding = numpy.flatnonzero(numpy.abs(heard).sum(axis=1))
    if len(sounding) == 0:
        print("nothing was played")
        return 1
    start = int(sounding[0])
    menu = heard[start:press_from]
    factor, likeness = gain(menu, music[:len(menu)])
    print(f"menu: {len(menu) / RATE:.2f} s from {start / RATE:.2f} s; the music track at "
          f"{factor:.3f} of the music volume, likeness {likeness:.4f}")
    if len(menu) < RATE:
        failures.append("less than a second of menu heard before the press")
    if likeness < 0.99 or not 0.95 <= factor <= 1.05:
        failures.append("the menu does not play the music track at the music volume")

    # The click: where within the press's reach its shape stands out most, once the music is
    # taken away (it plays on at full volume until the fade begins, at the click's buffer, and
    # by less than a twentieth under it for the click's length). The music left in would make
    # the likeness hang on how loud the track is at that moment.
    track = numpy.zeros_like(heard)  # the music where the recording has it, unfaded
    played = min(len(music), len(heard) - start)
    track[start:start + played] = music[:played]
    mono = (heard - track).mean(axis=1)
    first = max(start, press_from - SLACK_FRAMES)
    window = mono[first:press_to + SLACK_FRAMES + len(click)]
    if len(window) < len(click):
        print("the recording ends before the press")
        return 1
    dots = numpy.correlate(window, click, mode="valid")
    squares = numpy.concatenate(([0.0], numpy.cumsum(window * window)))
    energies = squares[len(click):] - squares[:-len(click)]
    click_energy = float((click * click).sum())
    likenesses = dots / numpy.sqrt(numpy.maximum(energies, 1e-9) * click_energy)
    best = int(likenesses.argmax())
    clicked, likeness, factor = first + best, float(likenesses[best]), float(dots[best]) / click_energy
    print(f"click: at {clicked / RATE:.3f} s (press seen between {press_from / RATE:.3f} and "
          f"{press_to / RATE:.3f} s), likeness {likeness:.3f}, at {factor:.3f} of the click volume")
    if likeness < 0.9 or not 0.8 <= factor <= 1.2:
        failures.append("no click at the press")
        clicked = press_from

    # The fade: the track goes on under a falling volume from the click's buffer onwards.
    def share_at(seconds):
        at = clicked + int(seconds * RATE)
        span = slice(at, at + RATE // 20)
        return gain(heard[span], music[span.start - start:span.stop - start])[0]

    half, late = share_at(FADE_SECONDS / 2), share_at(FADE_SECONDS - 0.2)
    print(f"fade: the music at {half:.2f} of its volume {FADE_SECONDS / 2:.2f} s after the press, "
          f"{late:.2f} at {FADE_SECONDS - 0.2:.2f} s")
    if not 0.35 <= half <= 0.65 or not 0.03 <= late <= 0.3:
        failures.append(f"the music does not fade out over {FADE_SECONDS} s")
    # The ambience: half a second 4.5 s after the press (the recording goes on to 6 s, and
    # past the window's close) is the loop at the music volume, its own fade-in over by then;
    # where in the loop it stands tells when the loop began, which must be once the music had
    # faded out.
    ambience, rate = decoded(ambience_path)
    assert rate == RATE, f"the ambience is at {rate} Hz"
    ambience = ambience.mean(axis=1) * VOLUME
    tail_from = press_to + int(4.5 * RATE)
    tail = heard[tail_from:tail_from + RATE // 2].mean(axis=1)
    if len(tail) < RATE // 2:
        print("the recording ends before the ambience is heard")
        return 1
    size = 1 << int(numpy.ceil(numpy.log2(len(ambience) + len(tail))))
    dots = numpy.fft.irfft(numpy.fft.rfft(ambience, size) * numpy.conj(numpy.fft.rfft(tail, size)), size)
    dots = dots[:len(ambience) - len(tail) + 1]
    squares = numpy.concatenate(([0.0], numpy.cumsum(ambience * ambience)))
    energies = squares[len(tail):] - squares[:-len(tail)]
    tail_energy = float((tail * tail).sum())
    likenesses = dots / numpy.sqrt(numpy.maximum(energies, 1e-9) * max(tail_energy, 1e-9))
    offset = int(likenesses.argmax())
    began = tail_from - offset
    factor = float(dots[offset]) / max(float(energies[offset]), 1e-9)
    print(f"ambience: the loop began {(began - clicked) / RATE:.2f} s after the press, likeness "
          f"{likenesses[offset]:.4f}, at {factor:.3f} of the music volume")
    if likenesses[offset] < 0.97 or not 0.9 <= factor <= 1.1:
        failures.append("the village ambience does not play at the music volume")
    elif began - clicked < int(FADE_SECONDS * RATE) - SLACK_FRAMES:
        failures.append("the ambience began before the music had faded out")
    quiet_from = clicked + int((FADE_SECONDS + 0.1) * RATE)
    if began > quiet_from:
        gap = heard[quiet_from:began]
        print(f"between the fade and the ambience: {numpy.count_nonzero(numpy.abs(gap).sum(axis=1))} frames not silent")
        if numpy.count_nonzero(gap):
            failures.append("not silent between the fade and the ambience")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 7:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
