"""The front panel, and the finish and maker's mark that the about box shares with it."""

import random

import knobs
import meter
from canvas import box, fill, linear, plate, polyline, radial, render, stroke, vertical
from layout import AXIS, FOOTER, HEADER, PROGRAM_MENU, WINDOW
from lettering import EXTRABOLD, LEFT, REGULAR, RIGHT, SEMIBOLD, Style, measure, write
from palette import (AMBER, BLACK, FIELD, IVORY, LABEL, PANEL_DARK, PANEL_LIGHT, RAIL_DARK, RAIL_LIGHT,
                     WHITE, fade)


def draw_faceplate(ctx, rect):
    """Brushed dark metal."""
    plate(ctx, rect, vertical(rect.top, rect.bottom, PANEL_LIGHT, PANEL_DARK))
    plate(ctx, rect, radial((60, 220), 190, (0, fade(IVORY, 0.04)), (1, fade(IVORY, 0))))
    grain = random.Random(1)
    for y in range(rect.top, rect.bottom):
        for colour, depth in ((WHITE, 0.016), (BLACK, 0.07)):
            streak = [fade(colour, depth * grain.random()) for _ in range(5)]
            plate(ctx, rect._replace(top=y, bottom=y + 1), linear((rect.left, 0), (rect.right, 0), *streak))
    for edge, inward in ((rect.left, 1), (rect.right, -1)):
        shading = (fade(BLACK, alpha) for alpha in (0.3, 0.06, 0))
        plate(ctx, rect, linear((edge, 0), (edge + 14 * inward, 0), *shading))


def draw_groove(ctx, start, end):
    """An engraved line, level or upright, that fades out at both ends."""
    dx, dy = (0, 1) if start[1] == end[1] else (1, 0)
    for shift, colour, alpha in ((-0.5, BLACK, 0.6), (0.5, WHITE, 0.08)):
        polyline(ctx, *((x + dx * shift, y + dy * shift) for x, y in (start, end)))
        stroke(ctx, linear(start, end, *(fade(colour, alpha * level) for level in (0, 1, 1, 1, 1, 0))), 1)


def draw_rail(ctx, rect):
    """A darker strip across the faceplate."""
    plate(ctx, rect, vertical(rect.top, rect.bottom, RAIL_LIGHT, RAIL_DARK))
    for y, colour in ((rect.top - 1, fade(BLACK, 0.8)), (rect.top, fade(WHITE, 0.08)),
                      (rect.bottom - 1, fade(BLACK, 0.8)), (rect.bottom, fade(WHITE, 0.1))):
        plate(ctx, rect._replace(top=y, bottom=y + 1), colour)


def draw_emblem(ctx, x, y, size):
    """The maker's mark, a V of two slanted bars, `size` high about (x, y)."""
    bars = ((LABEL, ((-0.62, -0.5), (-0.3, -0.5), (0.16, 0.5), (-0.16, 0.5))),
            (AMBER, ((0.3, -0.5), (0.62, -0.5), (0.22, 0.37), (0.06, 0.02))))
    for colour, corners in bars:
        polyline(ctx, *((x + u * size, y + v * size) for u, v in corners))
        fill(ctx, colour)


def _draw_header(ctx):
    draw_rail(ctx, HEADER)
    field = PROGRAM_MENU.inset(-1)._replace(bottom=PROGRAM_MENU.bottom, right=PROGRAM_MENU.right)
    box(ctx, field.inset(-0.5), 3)
    stroke(ctx, vertical(field.top, field.bottom, fade(WHITE, 0.02), fade(WHITE, 0.13)), 1)
    plate(ctx, field, FIELD, 2.5)


def _draw_name(ctx):
    words = (("ZORVEX", Style(EXTRABOLD, 9, 1.15), 14, LEFT, IVORY),
             ("MAXIMIZER", Style(REGULAR, 9, 1.05), 158, RIGHT, LABEL))
    for word, style, x, align, colour in words:
        for baseline, paint in ((197, fade(BLACK, 0.7)), (196, colour)):
            write(ctx, word, x, baseline, style, paint, align)


def _draw_footer(ctx):
    draw_rail(ctx, FOOTER)
    name, style = "VELMAR, INC.", Style(SEMIBOLD, 7, 1.3)
    indent = 18
    left = AXIS - (indent + measure(ctx, name, style)) / 2
    draw_emblem(ctx, left + 6, 538.5, 9)
    write(ctx, name, left + indent, 542, style, LABEL, LEFT)


def _draw(ctx, _):
    draw_faceplate(ctx, WINDOW)
    _draw_header(ctx)
    meter.draw_dial(ctx)
    _draw_name(ctx)
    for start, end in (((6, 327), (48, 327)), ((124, 327), (166, 327)), ((AXIS, 356), (AXIS, 518))):
        draw_groove(ctx, start, end)
    for knob in knobs.KNOBS:
        knobs.draw_surround(ctx, knob)
    _draw_footer(ctx)


def background():
    return render(WINDOW, _draw, opaque=True)
