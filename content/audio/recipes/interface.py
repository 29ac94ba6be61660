"""Buttons, coins, rewards and jingles. The jingles share the key of C, so that they can overlap."""

from functools import partial

from field import METAL, knock
from studio import Clip, mix, phrase, ring, scatter, snap, thump, whoosh

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MARIMBA, PIZZICATO, HARP, TIMPANI = 8, 9, 12, 45, 46, 47
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, HORN, BASSOON, FLUTE = 56, 57, 58, 59, 60, 70, 73


def band(tempo, *players):
    """Plays (program, gain, notes) lines together."""
    return mix(*[(phrase(program, tempo, notes), gain) for program, gain, notes in players]).room(35)


def clink(hertz, seconds=0.3):
    return mix((ring(seconds, hertz, (1, 1.74, 2.33, 3.1)), 1), (snap(0.01, 3000, 10000), 0.4))


def purse(seed, count):
    return scatter(seed, count, count * 0.045, lambda dice: clink(dice.uniform(2300, 3700), 0.2))


def coin_drop():
    return mix(*[(clink(2650 + 40 * i), 0.7**i, start) for i, start in enumerate((0, 0.11, 0.19, 0.245, 0.28))])


def buy():
    drawer = mix((knock(330), 1), (snap(0.1, 1500, 6000), 0.6, 0.03))
    return mix((drawer, 0.8), (ring(0.9, 2093, (1, 1.006, 2.4, 3.8)), 1, 0.11), (purse(1, 7), 0.5, 0.14))


def photo():
    def blade(hertz):
        return mix((snap(0.05, hertz, 9000), 1), (ring(0.04, hertz, METAL), 0.6))

    return mix((blade(1700), 0.9), (whoosh(0.1, 2500, 4500), 0.25, 0.01), (blade(1050), 1, 0.1))


def unlock():
    tumblers = [(ring(0.06, 1250 + 170 * i, METAL), 0.5, 0.06 * i) for i in range(3)]
    shackle = mix((ring(0.3, 620, METAL), 1), (knock(240), 0.8))
    return mix(*tumblers, (shackle, 1, 0.22), (band(190, (HARP, 1, "Gcegc'4")), 0.7, 0.35))


def star_fill(notes):
    return mix((band(150, (GLOCKENSPIEL, 1, notes), (CELESTA, 0.7, notes)), 1), (whoosh(0.3, 3000, 8000), 0.12))


def jingle(tempo, *players, **mastering):
    return Clip(partial(band, tempo, *players), **mastering)


CLIPS = {
    "click": Clip(lambda: mix((knock(780, 0.07), 1), (thump(0.08, 420, 760), 0.7)), trim=-3),
    "close": Clip(lambda: mix((knock(620, 0.06), 0.8), (knock(410, 0.1), 1, 0.06)), trim=-3),
    "tick": Clip(lambda: knock(1500, 0.04), trim=-10),
    "coin": Clip(coin_drop, volume=0.5, trim=-3),
    "coin_pickup": Clip(lambda: mix((clink(1976, 0.2), 0.8), (clink(2637, 0.55), 1, 0.07))),
    "coin_arrive": Clip(lambda: mix((purse(2, 3), 1), (thump(0.06, 400, 220), 0.4)), trim=-4),
    "buy": Clip(buy),
    "photo": Clip(photo),
    "unlock": Clip(unlock),
    "sign": Clip(lambda: mix((knock(180, 0.16), 1), (band(170, (CELESTA, 1, "egc'e'4")), 0.7, 0.12),
                             (purse(3, 6), 0.3, 0.3))),
    "bonus_arrow": Clip(lambda: mix((scatter(4, 5, 0.14, lambda dice: knock(dice.uniform(700, 1200), 0.05)), 0.7),
                                    (band(210, (MARIMBA, 1, "cegc'2"), (GLOCKENSPIEL, 0.4, "z3c'4")), 1, 0.04))),
    "bonus_move": Clip(lambda: mix((whoosh(0.8, 500, 4500), 0.8), (band(260, (HARP, 1, "CDEGAcdegac'4")), 1))),
    "star_fill_1": Clip(partial(star_fill, "c4")),
    "star_fill_2": Clip(partial(star_fill, "c3e4")),
    "star_fill_3": Clip(partial(star_fill, "c3e3g2[ec']4")),
    "out_of_count": jingle(170, (BASSOON, 1, "_E,z B,,3"), (MARIMBA, 0.6, "_Ez B,3")),
    "success": jingle(150, (TRUMPET, 1, "Gcegzeg2 [ec']6"), (HORN, 0.7, "[CE]4 [DG]4 [EG]6"),
                      (TIMPANI, 0.7, "C,4 G,,2G,,2 C,6")),
    "fail": jingle(130, (MUTED_TRUMPET, 1, "G3 ^F3 =F3 E7"), (TUBA, 0.6, "_E,3 D,3 _D,3 C,7")),
    "challenge_completed": jingle(160, (TRUMPET, 1, "[EG]z[EG][EG] [FA]2[GB]2 [Gc]8"),
                                  (TIMPANI, 0.7, "C,4 F,,2G,,2 C,8"), (GLOCKENSPIEL, 0.4, "z8 cegc'5"), volume=0.2),
    "challenge_failed": jingle(120, (TROMBONE, 1, "G,2 _E,2 D,2 C,6"), (PIZZICATO, 0.6, "G2 _E2 D2 [C,C]6"),
                               volume=0.15),
    "new_skin": jingle(180, (HARP, 1, "CEGcegc'6"), (CELESTA, 0.8, "z6 [egc']2 g'e'c''4"), volume=0.5),
    "skin_gained": jingle(160, (FLUTE, 1, "egaz ga c'6"), (PIZZICATO, 0.9, "[CG]2 [FA]2 [GB]2 [CEc]6")),
    "bow_gained": jingle(160, (HORN, 1, "G,CE G2E [EG]6"), (HARP, 0.8, "z6 cegc'4")),
    "world_opened": jingle(140, (HORN, 1, "[CG]4 [_E_A]2 [F_B]2 [=EGc]8"), (TIMPANI, 0.7, "C,4 _A,,2 _B,,2 C,8"),
                           (HARP, 0.7, "z8 CEGcegc'4")),
}
