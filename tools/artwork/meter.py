"""The gain-reduction meter in three layers: the dial on the panel, the needle, the lamp and glass."""

import math
from functools import partial

from canvas import (arc, box, conic, disc, fill, halo, linear, plate, polar, polyline, radial, render,
                    spoke, stroke, vertical)
from layout import AXIS, METER, Rect
from lettering import SEMIBOLD, Style, write
from palette import (AMBER, BLACK, CHAMPAGNE, DIAL_DARK, DIAL_LIGHT, DIAL_MID, EMBER, FIELD, INK, LABEL,
                     PANEL_LIGHT, RAIL_DARK, WHITE, fade, mix, spun)

REST_IMAGE = 90
DB_PER_DECADE = 17.6  # Image k shows -17.6 log10(k / 90) dB of reduction.

BEZEL = Rect(9, 28, 163, 179)
GLASS = BEZEL.inset(4)
CORNER = 5
COWL_TOP = 154
DOME_TOP, DOME_HALF_WIDTH = 138, 38

PIVOT = (AXIS, 149)
HALF_SWEEP = 37
SCALE_RADIUS = 85
BAND_RADIUS, BAND_WIDTH = SCALE_RADIUS - 4, 4

NUMBERED_DB = (0, 1, 2, 3, 6, 10, 20)
PLAIN_DB = (0.5, 1.5, 2.5, 4, 5, 7, 8, 9, 15, 30)


def _image_for(decibels):
    return REST_IMAGE * 10 ** (-decibels / DB_PER_DECADE)


def _angle(image):
    return HALF_SWEEP * (2 * image / REST_IMAGE - 1)


SCALE_START = _angle(_image_for(max(PLAIN_DB)))


def _opening(ctx):
    """The outline of the dial: the glass, less the cowl that hides the movement."""
    inner = GLASS.inset(CORNER)
    foot, shoulder = DOME_HALF_WIDTH, DOME_HALF_WIDTH / 2
    arc(ctx, (inner.left, inner.top), CORNER, -90, 0)
    ctx.arc(inner.right, inner.top, CORNER, -math.pi / 2, 0)
    ctx.line_to(GLASS.right, COWL_TOP)
    ctx.line_to(AXIS + foot, COWL_TOP)
    ctx.curve_to(AXIS + shoulder, COWL_TOP, AXIS + shoulder, DOME_TOP, AXIS, DOME_TOP)
    ctx.curve_to(AXIS - shoulder, DOME_TOP, AXIS - shoulder, COWL_TOP, AXIS - foot, COWL_TOP)
    ctx.line_to(GLASS.left, COWL_TOP)
    ctx.close_path()


def _draw_housing(ctx):
    box(ctx, BEZEL.moved(0, 1), CORNER + 4)
    halo(ctx, BLACK, 4, 0.9)
    shade, light = CHAMPAGNE
    rim = vertical(BEZEL.top, BEZEL.bottom, mix(shade, light, 0.7), shade, mix(shade, BLACK, 0.3), shade)
    plate(ctx, BEZEL, rim, CORNER + 4)
    plate(ctx, BEZEL.inset(1), vertical(BEZEL.top, BEZEL.bottom, FIELD, FIELD, PANEL_LIGHT), CORNER + 3)
    plate(ctx, GLASS.inset(-1), BLACK, CORNER + 1)
    plate(ctx, GLASS, vertical(DOME_TOP, GLASS.bottom, PANEL_LIGHT, RAIL_DARK), CORNER)
    disc(ctx, PIVOT, 5.5, BLACK)
    disc(ctx, PIVOT, 4.5, conic(PIVOT, 4.5, partial(spun, CHAMPAGNE)))
    write(ctx, "GAIN REDUCTION", AXIS, 168, Style(SEMIBOLD, 7, 1.1), LABEL)


def _draw_scale(ctx):
    arc(ctx, PIVOT, BAND_RADIUS, SCALE_START, HALF_SWEEP)
    stroke(ctx, fade(INK, 0.16), BAND_WIDTH)
    arc(ctx, PIVOT, SCALE_RADIUS, SCALE_START - 0.3, HALF_SWEEP + 0.4)
    stroke(ctx, INK, 1.1)
    for decibels in PLAIN_DB:
        spoke(ctx, PIVOT, SCALE_RADIUS, SCALE_RADIUS + 4.5, _angle(_image_for(decibels)))
        stroke(ctx, INK, 0.9)
    for decibels in NUMBERED_DB:
        # On the nearest image, so that the needle can cover the mark exactly.
        angle = _angle(round(_image_for(decibels)))
        spoke(ctx, PIVOT, SCALE_RADIUS, SCALE_RADIUS + 8, angle)
        stroke(ctx, INK, 1.4)
        x, y = polar(PIVOT, SCALE_RADIUS + 16, angle)
        write(ctx, str(decibels), x, y + 4, Style(SEMIBOLD, 8), INK)
    write(ctx, "dB", AXIS, 106, Style(SEMIBOLD, 11, 0.4), fade(INK, 0.85))


def draw_dial(ctx):
    _draw_housing(ctx)
    ctx.save()
    _opening(ctx)
    ctx.clip()
    plate(ctx, GLASS, radial((AXIS, 112), 118, (0, DIAL_LIGHT), (0.55, DIAL_MID), (1, DIAL_DARK)))
    _draw_scale(ctx)
    box(ctx, GLASS._replace(bottom=METER.bottom).moved(0.5, 1.5).inset(-1), CORNER + 1)
    halo(ctx, INK, 9, 1.1, layers=18)
    _opening(ctx)
    halo(ctx, INK, 2, 0.6)
    ctx.restore()


def _draw_needle(ctx, image):
    angle = _angle(image)
    _opening(ctx)
    ctx.clip()
    arc(ctx, PIVOT, BAND_RADIUS, max(angle, SCALE_START), HALF_SWEEP)
    stroke(ctx, EMBER, BAND_WIDTH)

    length = SCALE_RADIUS + 7
    spoke(ctx, (PIVOT[0] + 1.5, PIVOT[1] + 3.5), 0, length, angle)
    halo(ctx, INK, 2.6, 0.26)
    tip = polar(PIVOT, length, angle)
    polyline(ctx, polar(PIVOT, 1.5, angle - 90), polar(tip, 0.5, angle - 90),
             polar(tip, 0.5, angle + 90), polar(PIVOT, 1.5, angle + 90))
    fill(ctx, mix(INK, BLACK, 0.4))


def _draw_lamp(ctx, powered):
    _opening(ctx)
    if powered:
        glow = ((0, fade(AMBER, 0.42)), (0.5, fade(AMBER, 0.12)), (1, fade(AMBER, 0)))
        fill(ctx, radial(PIVOT, 74, *glow))
    else:
        fill(ctx, fade(FIELD, 0.6))
        plate(ctx, GLASS, fade(FIELD, 0.3), CORNER)

    # The reflection in the glass.
    box(ctx, GLASS, CORNER)
    ctx.clip()
    ctx.move_to(GLASS.left, GLASS.top)
    ctx.line_to(GLASS.right, GLASS.top)
    ctx.line_to(GLASS.right, GLASS.top + 22)
    ctx.curve_to(110, GLASS.top + 30, 50, GLASS.top + 50, GLASS.left, GLASS.top + 82)
    fill(ctx, linear(GLASS[:2], (GLASS.left + 34, GLASS.top + 84), fade(WHITE, 0.13), fade(WHITE, 0.015)))


def needle_strip():
    return render(METER, _draw_needle, range(REST_IMAGE + 1))


def lamp_strip():
    return render(METER, _draw_lamp, (True, False))
