#!/usr/bin/env python3
"""Makes the game's sounds (assets/sounds/) by synthesis, and the WAV files of the sound tests with sox."""
import math
import pathlib
import random
import shutil
import struct
import subprocess
import sys
import wave

ROOT = pathlib.Path(__file__).resolve().parent.parent
RATE = 22050


def envelope(t, attack, decay):
    """Rises over attack seconds, then falls away exponentially with time constant decay."""
    return min(1.0, t / attack) * math.exp(-max(0.0, t - attack) / decay) if attack > 0 else math.exp(-t / decay)


def sweep(seconds, start, end, shape, rng=None, noise=0.0, attack=0.002, decay=0.05):
    """A tone whose frequency glides from start to end, with some noise mixed in."""
    samples, phase = [], 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        frequency = start * (end / start) ** (i / count)
        phase += frequency / RATE
        wave_value = shape(phase % 1.0)
        if noise:
            wave_value = (1 - noise) * wave_value + noise * rng.uniform(-1, 1)
        samples.append(wave_value * envelope(t, attack, decay))
    return fade_out(samples)


def fade_out(samples, seconds=0.004):
    """Ends a sound at silence, so that cutting it off does not click."""
    count = min(int(seconds * RATE), len(samples))
    for i in range(1, count + 1):
        samples[-i] *= (i - 1) / count
    return samples


def sine(p):
    return math.sin(2 * math.pi * p)


def soft_square(p):
    return math.tanh(3 * math.sin(2 * math.pi * p))


def saw(p):
    return 2 * p - 1


def low_pass(samples, cutoff):
    """A one-pole filter: cutoff in hertz."""
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def mix(*parts):
    length = max(len(part) for part in parts)
    return [sum(part[i] for part in parts if i < len(part)) for i in range(length)]


def delay(samples, seconds):
    return [0.0] * int(seconds * RATE) + samples


def notes(frequencies, spacing, decay):
    return mix(*(delay(sweep(0.3, f, f, sine, decay=decay), i * spacing) for i, f in enumerate(frequencies)))


def write(path, samples, peak=0.8):
    """Writes 16-bit mono, scaled so that the loudest sample is at peak."""
    loudest = max(abs(s) for s in samples) or 1.0
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s / loudest * peak * 32767)) for s in samples))


def game_sounds():
    rng = random.Random(7)
    folder = ROOT / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    sounds = {
        # A shot: a bright chirp falling fast.
        "shot": sweep(0.14, 1400, 260, soft_square, rng, noise=0.15, decay=0.04),
        # Landing: a low thump with a puff of dust.
        "land": mix(sweep(0.18, 140, 45, sine, decay=0.06),
                    low_pass(sweep(0.12, 100, 100, sine, rng, noise=1.0, decay=0.03), 900)),
        # Hurt: a buzzing drop.
        "hurt": low_pass(sweep(0.3, 420, 140, saw, rng, noise=0.1, attack=0.005, decay=0.12), 2500),
        # Passing a gate: three rising bell notes.
        "gate": notes([1046.5, 1318.5, 1568.0], 0.06, 0.08),
        # Cutting a plant: a short, dry chop.
        "cut": mix(low_pass(sweep(0.09, 1, 1, sine, rng, noise=1.0, decay=0.02), 3000),
                   sweep(0.05, 320, 180, sine, decay=0.015)),
        # A unit arriving in the storage: two quick blips.
        "pickup": mix(sweep(0.06, 1318.5, 1318.5, soft_square, decay=0.03),
                      delay(sweep(0.1, 1975.5, 1975.5, soft_square, decay=0.04), 0.05)),
        # A unit leaving: a short rising whoosh.
        "send": low_pass(sweep(0.2, 300, 1200, sine, rng, noise=0.7, attack=0.08, decay=0.06), 2200),
        # A unit dropping into place: a soft plop.
        "drop": sweep(0.09, 700, 180, sine, decay=0.03),
        # A button: a tiny tick.
        "click": sweep(0.03, 2400, 1600, sine, decay=0.006),
        # A bullet striking a drone: a bright metallic tink over a short tap.
        "hit": mix(sweep(0.08, 2600, 2200, sine, decay=0.02),
                   [0.5 * s for s in sweep(0.08, 3900, 3500, sine, decay=0.012)],
                   low_pass(sweep(0.03, 1, 1, sine, rng, noise=1.0, decay=0.008), 4000)),
        # A drone bursting: a soft pop that falls away, with a rattle of parts.
        "burst": mix(sweep(0.32, 220, 55, sine, attack=0.003, decay=0.09),
                     low_pass(sweep(0.3, 1, 1, sine, rng, noise=1.0, attack=0.002, decay=0.07), 1600),
                     delay(sweep(0.12, 900, 500, soft_square, decay=0.03), 0.02)),
        # The faller going down: a slow, sinking wah of three falling notes.
        "die": low_pass(mix(*(delay(sweep(0.32, f, f * 0.92, soft_square, attack=0.01, decay=0.14), i * 0.16)
                              for i, f in enumerate([392.0, 329.6, 261.6]))), 1800),
        # The win line: a bright rising arpeggio that rings on in a chord.
        "win": mix(notes([523.3, 659.3, 784.0, 1046.5], 0.09, 0.16),
                   delay(mix(*(sweep(0.7, f, f, sine, attack=0.01, decay=0.3) for f in (523.3, 659.3, 784.0))),
                         0.36)),
    }
    for name, samples in sounds.items():
        write(folder / f"{name}.wav", samples)
        print(folder / f"{name}.wav")


def test_sounds():
    """Tones of every sample format the reader takes, made by another writer than ours; no dither, so exact."""
    if shutil.which("sox") is None:
        sys.exit("make_sounds: sox is needed for the test sounds")
    folder = ROOT / "tests" / "engine" / "audio" / "fixtures"
    folder.mkdir(parents=True, exist_ok=True)
    tones = {
        "tone_u8.wav": ["-r", "8000", "-c", "1", "-b", "8", "-e", "unsigned-integer"],
        "tone_s16_stereo.wav": ["-r", "22050", "-c", "2", "-b", "16", "-e", "signed-integer"],
        "tone_f32.wav": ["-r", "16000", "-c", "1", "-b", "32", "-e", "floating-point"],
    }
    for name, format_options in tones.items():
        # 440 Hz (and 880 Hz on the right of a stereo file), at half of full scale, for a quarter of a second.
        tones_by_channel = ["sine", "440", "sine", "880"] if "stereo" in name else ["sine", "440"]
        subprocess.run(["sox", "-D", "-n", *format_options, str(folder / name),
                        "synth", "0.25", *tones_by_channel, "vol", "0.5"], check=True)
        print(folder / name)


if __name__ == "__main__":
    game_sounds()
    test_sounds()
