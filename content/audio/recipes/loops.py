"""The two tunes, and the breeze that can play under them."""

from functools import partial
from pathlib import Path

from studio import Clip, glide, mix, noise, perform

AMBIENCE_SECONDS = 20


def tune(score, seconds):
    dry = perform((Path(__file__).parent / score).read_text(), channels=2)
    return dry.fx("highpass 45 pad 0 4 reverb 45 55 75 80 12 -4").looped(seconds)


def ambience():
    def chirps(hertz):
        chirp = glide("sine", hertz, 0.04, hertz * 1.3, 0.05, hertz * 1.1).swell()
        return mix((chirp, 0.7), (chirp, 1, 0.15), (chirp, 0.6, 0.28)).room(60)

    bands = (420, 650, 360, 800, 520)
    gusts = [(noise(11, f"bandpass {hertz} 1q", "pink").swell(), 1, 4 * i) for i, hertz in enumerate(bands)]
    birds = [(chirps(hertz), 0.15, start) for hertz, start in ((2900, 3), (3500, 9.5), (2600, 15.2))]
    return mix(*gusts, *birds).looped(AMBIENCE_SECONDS)


# The lengths are bars times seconds a bar: keep them in step with the scores.
MUSIC = {
    "menu": Clip(partial(tune, "menu.abc", 40 * 1.2), loop_peak=0.12),
    "play": Clip(partial(tune, "play.abc", 24 * 2.5), volume=0.5, loop_peak=0.1),
}
CLIPS = {"music": Clip(ambience, volume=0.3, loop_peak=0.02)}
