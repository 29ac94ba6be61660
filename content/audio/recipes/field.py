"""The bow, ropes, bottles and everything else that an arrow can hit."""

from functools import partial

from studio import Clip, glide, mix, noise, ring, scatter, snap, thump, whoosh

WOOD = (1, 1.58, 2.45, 3.9, 5.3)
METAL = (1, 1.47, 2.09, 2.76, 3.93, 5.4)
GLASS = (1, 1.71, 2.32)


def knock(hertz, seconds=0.12):
    return mix((ring(seconds, hertz, WOOD), 1), (snap(0.03, hertz * 2, 5000), 0.6))


def quiver(hertz):
    """The shaft wagging after it has stuck."""
    return glide("sawtooth", hertz, 0.55, hertz * 0.8).fx("bandpass 650 2q tremolo 26 90").struck()


def twang(hertz, seconds):
    string = glide("sawtooth", hertz * 1.5, 0.03, hertz, seconds, hertz * 0.94).struck()
    return mix((string.fx("lowpass 900"), 1), (string.fx("highpass 900 lowpass 3500").struck(), 0.6))


def bubble(dice):
    hertz = dice.uniform(450, 1500)
    return thump(dice.uniform(0.05, 0.1), hertz, hertz * 2.2)


def bow_shoot():
    return mix((twang(150, 0.4), 1), (snap(0.03, 900, 6000), 0.6), (whoosh(0.35, 4200, 1200, 0.2), 0.55, 0.01))


def bow_stretch():
    # A slow sawtooth is a train of clicks; through the limb's resonances it is a creak.
    slip = glide("sawtooth", 22, 0.25, 48, 0.3, 105).fx("highpass 400")
    limb = [(slip.fx(f"bandpass {hertz} 12q"), gain) for hertz, gain in ((520, 1), (1130, 0.8), (2300, 0.4))]
    return mix(*limb, (whoosh(0.55, 900, 2200), 0.12)).swell(0.55)


def cut_rope(seed, hertz):
    fibres = scatter(seed, 8, 0.07, lambda dice: snap(0.025, dice.uniform(1200, 3200), 9000))
    recoil = whoosh(0.2, hertz * 12, 700, 0.2)
    return mix((fibres, 1), (snap(0.07, 700, 7000), 0.9, 0.02), (twang(hertz, 0.2), 0.55, 0.02), (recoil, 0.4, 0.04))


def break_glass(seed, hertz):
    shards = scatter(seed, 24, 0.6, lambda dice: ring(dice.uniform(0.07, 0.22), dice.uniform(2300, 6200), GLASS))
    crash = snap(0.3, 2200, 11000)
    return mix((thump(0.07, hertz / 3, 200), 0.5), (ring(0.2, hertz, METAL), 0.7), (crash, 0.9), (shards, 0.8, 0.02))


def stick_in_wood():
    return mix((knock(270), 1), (thump(0.1, 190, 90), 0.6), (quiver(125), 0.55, 0.02))


def stick_in_terra():
    grit = scatter(4, 9, 0.2, lambda dice: snap(0.025, dice.uniform(700, 1800), 3800))
    return mix((thump(0.18, 190, 60), 1), (snap(0.17, 180, 1100), 0.9), (grit, 0.3, 0.02))


def stick_in_stone():
    chips = scatter(5, 6, 0.2, lambda dice: ring(0.03, dice.uniform(1800, 3200), GLASS))
    return mix((ring(0.13, 1350, METAL), 1), (snap(0.06, 1200, 8000), 0.9), (knock(430), 0.5), (chips, 0.3, 0.05))


def stick_in_body(hertz, cloth):
    return mix((thump(0.17, hertz, hertz / 3), 1), (snap(0.09, 400, cloth), 0.7), (quiver(hertz / 2), 0.15, 0.03))


def rebound():
    zing = glide("triangle", 2600, 0.45, 950).fx("tremolo 42 60").struck()
    return mix((knock(820, 0.06), 1), (zing, 0.6, 0.01), (whoosh(0.3, 3200, 1000, 0.15), 0.3))


def cactus_shoot():
    darts = scatter(6, 7, 0.22, lambda dice: whoosh(0.12, dice.uniform(3500, 6500), 1800, 0.15))
    return mix((thump(0.09, 260, 800), 0.8), (snap(0.03, 800, 5000), 0.6), (darts, 1, 0.02))


def balloon_burst():
    rubber = glide("sawtooth", 520, 0.2, 160).fx("bandpass 900 1q tremolo 45 90").struck()
    return mix((snap(0.09, 300, 8000), 1), (thump(0.08, 480, 120), 0.9), (rubber, 0.3, 0.03)).room()


def water_splash():
    spray = mix((snap(0.25, 500, 6000), 1), (whoosh(0.6, 3800, 1500, 0.2), 0.7, 0.03))
    return mix((thump(0.14, 140, 420), 0.8), (spray, 1), (scatter(7, 14, 0.6, bubble), 0.5, 0.1))


def explosion():
    blast = noise(1.5, "highpass 45 lowpass 1100", "pink").fx("gain 30 overdrive 12 0 lowpass 1500").struck()
    planks = scatter(8, 11, 0.8, lambda dice: knock(dice.uniform(300, 900), 0.07))
    return mix((snap(0.16, 400, 6000), 0.8), (thump(0.6, 130, 35), 0.8), (blast, 1), (planks, 0.2, 0.2)).room(35)


def switch():
    latch = mix((ring(0.16, 760, METAL), 0.7), (knock(210), 1))
    return mix((knock(1150, 0.04), 0.6), (knock(1300, 0.03), 0.35, 0.04), (latch, 1, 0.1))


CLIPS = {
    "bow_shoot": Clip(bow_shoot),
    "bow_stretch": Clip(bow_stretch, volume=0.3, trim=-4),
    "cut_rope_1": Clip(partial(cut_rope, 1, 230)),
    "cut_rope_2": Clip(partial(cut_rope, 2, 310)),
    "cut_rope_3": Clip(partial(cut_rope, 3, 400)),
    "break_glass_1": Clip(partial(break_glass, 1, 1250)),
    "break_glass_2": Clip(partial(break_glass, 2, 1600)),
    "break_glass_3": Clip(partial(break_glass, 3, 2050)),
    "stick_in_wood": Clip(stick_in_wood),
    "stick_in_terra": Clip(stick_in_terra),
    "stick_in_stone": Clip(stick_in_stone),
    "stick_in_body_1": Clip(partial(stick_in_body, 230, 1600)),
    "stick_in_body_2": Clip(partial(stick_in_body, 300, 2600)),
    "stick_in_body_3": Clip(partial(stick_in_body, 380, 1200)),
    "rebound": Clip(rebound, volume=0.6, trim=-2),
    "cactus_shoot": Clip(cactus_shoot),
    "balloon_burst": Clip(balloon_burst),
    "water_splash": Clip(water_splash, volume=0.7),
    "explosion": Clip(explosion, trim=2),
    "switch": Clip(switch),
    "impact_wood": Clip(lambda: mix((knock(165, 0.22), 1), (knock(230), 0.3, 0.06)), trim=-3),
    "impact_metal": Clip(lambda: mix((ring(0.7, 320, METAL), 1), (knock(150), 0.7)), trim=-3),
}
