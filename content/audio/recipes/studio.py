"""The building blocks of the recipes: SoX oscillators and effects, FluidSynth notes, and a mixer.

Every block returns a Sound that peaks at 1, so the gains in a recipe read as proportions.
"""

import math
import random
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PHRASE_SECONDS = 2.3  # A harp left alone rings for longer than any screen waits.
HEADROOM = 1 / 32  # SoX clips at full scale, and resonant filters add a lot of gain.


def sox(arguments, samples=b""):
    """Runs SoX repeatably (fixed noise seed, no dither) and returns the floats that it writes."""
    command = ["sox", "-R", "-D", "-V1", *arguments.split()]
    return array("f", subprocess.run(command, input=bytes(samples), stdout=subprocess.PIPE, check=True).stdout)


def raw(channels=1):
    return f"-t f32 -r {RATE} -c {channels} -"


def peak(samples):
    return max(max(samples), -min(samples))


class Sound:
    """Interleaved samples, scaled to a peak of 1."""

    def __init__(self, samples, channels=1):
        gain = 1 / peak(samples)
        self.samples = array("f", (value * gain for value in samples))
        self.channels = channels

    def fx(self, effects):
        """Applies a SoX effect chain."""
        quiet = array("f", (value * HEADROOM for value in self.samples))
        return Sound(sox(f"{raw(self.channels)} {raw(self.channels)} {effects}", quiet), self.channels)

    def shaped(self, envelope):
        """Multiplies by envelope(x), where x runs from 0 to 1 over the sound."""
        count = len(self.samples)
        return Sound([value * envelope(i / count) for i, value in enumerate(self.samples)])

    def struck(self):
        """A millisecond of attack, then a natural decay to silence."""
        attack = 0.001 * RATE / len(self.samples)
        return self.shaped(lambda x: min(1, x / attack) * math.exp(-5 * x) * (1 - x))

    def swell(self, crest=0.5):
        """Rises until `crest` (a share of the length) and falls again."""
        return self.shaped(lambda x: math.sin(math.pi / 2 * min(x / crest, (1 - x) / (1 - crest))) ** 2)

    def room(self, size=25):
        return self.fx(f"pad 0 {size / 40} reverb {size} 60 {size + 20} 0 5 -5")

    def looped(self, seconds):
        """Folds whatever rings on past `seconds` onto the start, so that the end runs into it."""
        count = round(seconds * RATE) * self.channels
        loop = self.samples[:count]
        if len(loop) < count:
            raise ValueError(f"shorter than its loop of {seconds} s")
        for i, value in enumerate(self.samples[count:]):
            loop[i % count] += value
        return Sound(loop, self.channels)


def mix(*layers):
    """Adds mono layers, each (sound, gain) or (sound, gain, start in seconds)."""
    total = []
    for sound, gain, *start in layers:
        offset = round(sum(start) * RATE)
        total += [0.0] * (offset + len(sound.samples) - len(total))
        for i, value in enumerate(sound.samples, offset):
            total[i] += value * gain
    return Sound(total)


def noise(seconds, effects, colour="white"):
    return Sound(sox(f"-r {RATE} -n {raw()} synth {seconds} {colour}noise vol {HEADROOM} {effects}"))


def glide(wave, *contour):
    """An oscillator that follows a contour: hertz, seconds, hertz, seconds, hertz..."""
    legs = []
    for start, seconds, end in zip(contour[::2], contour[1::2], contour[2::2]):
        # Whole cycles only, so that the legs join in phase. Oversampled against aliasing.
        mean = (start + end) / 2
        seconds = max(1, round(seconds * mean)) / mean
        legs += sox(f"-r {4 * RATE} -n {raw()} synth {seconds:.6f} {wave} {start:.2f}:{end:.2f} vol 0.5")
    return Sound(legs)


def ring(seconds, hertz, ratios):
    """A struck object: partials at `ratios`, the higher ones weaker and shorter."""
    partials = [glide("sine", hertz * r, seconds / (1 + i / 2), hertz * r).struck() for i, r in enumerate(ratios)]
    return mix(*[(partial, 0.72**i) for i, partial in enumerate(partials)])


def snap(seconds, low, high):
    """A burst of noise between two frequencies."""
    return noise(seconds, f"highpass {low} lowpass {high} lowpass {high}").struck()


def thump(seconds, start, end):
    return glide("sine", start, seconds, end).struck()


def whoosh(seconds, start, end, crest=0.4):
    """Air whose colour moves from one frequency to another."""
    steps = 4
    bands = [start * (end / start) ** (i / (steps - 1)) for i in range(steps)]
    gusts = [noise(seconds * 0.4, f"bandpass {band} 2q", "pink").swell() for band in bands]
    return mix(*[(gust, 1, seconds * 0.2 * i) for i, gust in enumerate(gusts)]).swell(crest)


def scatter(seed, count, seconds, grain):
    """Debris: `count` sounds from grain(random), thinning out and fading over `seconds`."""
    dice = random.Random(seed)
    places = [((i + dice.random()) / count) ** 1.5 for i in range(count)]
    return mix(*[(grain(dice), (1 - 0.85 * x) * dice.uniform(0.5, 1), x * seconds) for x in places])


def perform(abc, channels=1):
    """Renders a tune in ABC notation, dry."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder) / name for name in ("tune.abc", "tune.mid", "tune.wav"))
        score.write_text(abc)
        said = subprocess.run(["abc2midi", score, "-o", midi], capture_output=True, text=True, check=True).stdout
        if "Error" in said or "Warning" in said:
            raise ValueError(said)
        options = f"-niq -R 0 -C 0 -g 0.3 -r {RATE} -O float -F".split()
        subprocess.run(["fluidsynth", *options, wave, SOUND_FONT, midi], check=True)
        return Sound(sox(f"{wave} {raw(channels)}"), channels)


def phrase(program, tempo, notes):
    """A few ABC notes in C (sixteenths by default) on a General MIDI instrument."""
    played = perform(f"X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes}\n")
    return played.fx(f"pad 0 {PHRASE_SECONDS} fade h 0 {PHRASE_SECONDS} 0.8")


@dataclass
class Clip:
    """A recipe and how it is mastered."""

    make: Callable[[], Sound]
    volume: float = 1  # What the game plays it at; the file is louder to make up for it.
    trim: float = 0  # Decibels from the common loudness, for sounds that repeat fast or stay behind.
    loop_peak: float = 0  # For loops only: their share of full scale as played.
