"""Wordless cartoon voices and animals: a buzzing pitch contour through the resonances of a mouth."""

from functools import partial

from studio import Clip, glide, mix, noise, phrase, scatter, snap, whoosh

# The first three formants, in hertz.
VOWELS = {
    "a": (780, 1250, 2600),
    "e": (560, 1850, 2550),
    "i": (310, 2250, 3000),
    "o": (500, 860, 2500),
    "u": (330, 750, 2350),
    "m": (260, 500, 1100),
}
FORMANT_GAINS = (1, 0.6, 0.22)
# (pitch, formant) factors. Both mouths are smaller than life, which is what makes them cute.
MAN = (1, 1.08)
FEMALE = (1.7, 1.3)
VICTIM = (1.15, 1.12)
ANIMAL = (1, 1)


def say(speaker, vowels, *contour, rasp=0):
    """One syllable that moves through `vowels`, along a contour as for glide. `rasp` is a flutter in hertz."""
    pitch, mouth = speaker
    buzz = glide("sawtooth", *[value if i % 2 else value * pitch for i, value in enumerate(contour)])
    if rasp:
        buzz = buzz.fx(f"tremolo {rasp} 75")
    layers = []
    for i, vowel in enumerate(vowels):
        bands = [buzz.fx(f"bandpass {hertz * mouth} 5q bandpass {hertz * mouth} 3q") for hertz in VOWELS[vowel]]
        voiced = mix(*zip(bands, FORMANT_GAINS), (buzz.fx("lowpass 400"), 0.25))
        layers.append((voiced.shaped(lambda x: max(0, 1 - abs(x * (len(vowels) - 1) - i))), 1))
    return mix(*layers).shaped(lambda x: min(1, x / 0.08, (1 - x) / 0.3))


def breath(seconds):
    return noise(seconds, "bandpass 1500 1q lowpass 3500").swell()


def yeah(who):
    return mix((say(who, "iea", 210, 0.13, 270), 0.8), (say(who, "uuu", 300, 0.1, 420, 0.15, 430, 0.17, 310), 1, 0.2),
               (breath(0.08), 0.15, 0.14))


def good(who):
    return mix((say(who, "oo", 190, 0.11, 205), 0.8), (say(who, "oau", 240, 0.1, 330, 0.2, 250), 1, 0.18),
               (breath(0.09), 0.18, 0.11))


def aww(who):
    return mix((say(who, "aaou", 235, 0.1, 255, 0.55, 150), 1), (breath(0.3), 0.08, 0.45))


def uh_oh(who):
    return mix((say(who, "aa", 250, 0.13, 265), 1), (say(who, "oou", 205, 0.36, 175), 0.9, 0.22))


def growl(who):
    return say(who, "meea", 130, 0.3, 190, 0.2, 135, rasp=31)


def humph(who):
    return mix((breath(0.1), 0.3), (say(who, "am", 215, 0.06, 235, 0.1, 150, rasp=48), 1, 0.06),
               (say(who, "eam", 235, 0.06, 260, 0.17, 135, rasp=48), 1, 0.27))


def die():
    sigh = say(VICTIM, "aaou", 280, 0.1, 310, 0.75, 105, rasp=9)
    return mix((sigh, 1), (phrase(46, 170, "Acea"), 0.4, 0.7)).room()


def wings(beats, period, hertz):
    flap = whoosh(period, hertz * 2, hertz, 0.25)
    return mix(*[(flap, 1 - i / beats, i * period) for i in range(beats)])


def owl():
    def hoot(seconds):
        return glide("triangle", 350, 0.05, 410, seconds, 355).fx("lowpass 700").swell(0.3)

    return mix((hoot(0.13), 0.8), (hoot(0.42).fx("tremolo 15 35"), 1, 0.26), (breath(0.6), 0.03)).room(40)


def parrot():
    squawks = [say((pitch, 1.9), "eae", 700, 0.05, 1150, 0.13, 820, rasp=95) for pitch in (1, 1.12)]
    return mix((squawks[0], 0.9), (squawks[1], 1, 0.23), (wings(8, 0.085, 900), 0.5, 0.15))


def raven_fly():
    caws = [say((pitch, 1.35), "aao", 400, 0.06, 500, 0.2, 370, rasp=68) for pitch in (1, 0.92)]
    return mix((caws[0], 1), (caws[1], 0.8, 0.38), (wings(6, 0.17, 450), 0.55, 0.1)).room()


def lizard():
    feet = scatter(1, 10, 0.35, lambda dice: snap(0.02, dice.uniform(1200, 2400), 5000))
    hiss = noise(0.32, "bandpass 4800 2q tremolo 30 50").swell(0.25)
    return mix((say((1, 2), "ie", 900, 0.08, 1400, rasp=60), 0.6), (hiss, 0.7, 0.08), (feet, 0.7, 0.15))


def camel():
    hooves = [(snap(0.08, 120, 600), 0.7 - i * 0.08, 0.5 + i // 2 * 0.24 + i % 2 * 0.08) for i in range(6)]
    return mix((say(ANIMAL, "moaao", 95, 0.25, 150, 0.55, 88, rasp=22), 1), *hooves)


def frog():
    return mix((say(ANIMAL, "oe", 55, 0.15, 75), 0.9), (say((1, 1.15), "ei", 95, 0.13, 150, rasp=40), 1, 0.2))


def duck():
    quacks = [say((pitch, 1.55), "uaae", 250, 0.04, 300, 0.14, 215, rasp=120) for pitch in (1.08, 0.95)]
    return mix((quacks[0], 1), (quacks[1], 0.85, 0.23)).fx("highpass 600")


def griffin():
    screech = say((1, 1.7), "ieea", 1150, 0.07, 1750, 0.45, 1050, rasp=75)
    return mix((screech, 1), (say(ANIMAL, "oa", 120, 0.4, 90, rasp=28), 0.4), (wings(3, 0.18, 400), 0.4)).room(35)


CRIES = [
    ("aau", 260, 0.06, 340, 0.22, 210),
    ("ooi", 240, 0.1, 300, 0.14, 390),
    ("aai", 330, 0.05, 410, 0.25, 290),
    ("uuo", 230, 0.04, 250, 0.15, 150),
    ("iii", 380, 0.07, 520, 0.1, 480),
    ("iaou", 220, 0.14, 420, 0.3, 230),
    ("uaua", 280, 0.1, 360, 0.1, 270, 0.1, 340, 0.12, 220),
]
MOODS = {"yeah_{}": yeah, "good_{}": good, "let_down_{}_1": aww, "let_down_{}_2": uh_oh, "angry_{}_1": growl,
         "angry_{}_2": humph}

CLIPS = {
    **{name.format("man"): Clip(partial(make, MAN)) for name, make in MOODS.items()},
    **{name.format("female"): Clip(partial(make, FEMALE)) for name, make in MOODS.items()},
    **{f"cry_{i}": Clip(partial(say, VICTIM, *cry)) for i, cry in enumerate(CRIES, 1)},
    "die": Clip(die),
    "owl": Clip(owl, volume=0.7),
    "parrot": Clip(parrot, volume=0.5),
    "raven_fly": Clip(raven_fly, volume=0.7),
    "lizard": Clip(lizard, volume=0.7),
    "camel": Clip(camel, volume=0.7),
    "frog": Clip(frog),
    "duck": Clip(duck),
    "griffin": Clip(griffin, volume=0.4),
}
