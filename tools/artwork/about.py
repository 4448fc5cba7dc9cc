"""The about box."""

import math

from canvas import box, halo, plate, polyline, render, stroke, vertical
from layout import ABOUT, ABOUT_VERSION, Rect
from lettering import EXTRABOLD, LEFT, MEDIUM, REGULAR, SEMIBOLD, Style, justified, write
from palette import AMBER, AMBER_HOT, BLACK, EMBER, FIELD, IVORY, LABEL, LABEL_DIM, WHITE, fade, mix
from panel import draw_emblem, draw_faceplate, draw_groove

MIDDLE = ABOUT.centre[0]
MARGIN = 10
SCREEN = Rect(MARGIN, 104, ABOUT.right - MARGIN, 224)

LINES = (
    ("Look-ahead limiter", 257, Style(REGULAR, 8, 0.2), LABEL),
    ("for mastering", 273, Style(REGULAR, 8, 0.2), LABEL),
    ("VELMAR, INC.", 388, Style(SEMIBOLD, 9, 1.5), IVORY),
    ("velmar.example", 407, Style(MEDIUM, 8, 0.3), LABEL),
)


def _draw_title(ctx):
    """The second line stops short of the version, which the editor writes on the same baseline."""
    words = (("ZORVEX", Style(EXTRABOLD, 24), 58, SCREEN.right, vertical(34, 58, IVORY, IVORY, LABEL)),
             ("MAXIMIZER", Style(MEDIUM, 9), 77, ABOUT_VERSION.left - 6, AMBER))
    for word, style, baseline, right, paint in words:
        style = justified(ctx, word, style, right - MARGIN)
        write(ctx, word, MARGIN, baseline + 1, style, fade(BLACK, 0.7), LEFT)
        write(ctx, word, MARGIN, baseline, style, paint, LEFT)


def _draw_screen(ctx):
    """A waveform that swells until it meets the ceiling."""
    plate(ctx, SCREEN.moved(0, 1), fade(WHITE, 0.12), 5)
    plate(ctx, SCREEN, FIELD, 5)
    middle, ceiling, bars = SCREEN.centre[1], 42, 34
    paint = vertical(middle - ceiling, middle + ceiling,
                     AMBER_HOT, AMBER, mix(AMBER, EMBER, 0.6), AMBER, AMBER_HOT)
    for bar in range(bars):
        swell = 0.07 + 1.9 * (bar / (bars - 1)) ** 1.7
        level = min(1, swell * (0.72 + 0.2 * math.sin(bar * 1.3) + 0.12 * math.sin(bar * 2.9)))
        x, reach = SCREEN.left + 9 + 4 * bar, ceiling * level
        polyline(ctx, (x, middle - reach), (x, middle + reach))
        halo(ctx, AMBER, 5, 0.2 * level, keep=True)
        stroke(ctx, paint, 2, rounded=True)
    for side in (-1, 1):
        y = middle + side * (ceiling + 3.5)
        polyline(ctx, (SCREEN.left + 8, y), (SCREEN.right - 8, y))
        stroke(ctx, LABEL_DIM, 1)


def _draw(ctx, _):
    draw_faceplate(ctx, ABOUT)
    _draw_title(ctx)
    _draw_screen(ctx)
    draw_groove(ctx, (MARGIN, 302), (SCREEN.right, 302))
    draw_emblem(ctx, MIDDLE, 350, 30)
    for string, baseline, style, colour in LINES:
        write(ctx, string, MIDDLE, baseline, style, colour)
    box(ctx, ABOUT.inset(0.5))
    stroke(ctx, mix(LABEL, BLACK, 0.55), 1)


def image():
    return render(ABOUT, _draw, opaque=True)
