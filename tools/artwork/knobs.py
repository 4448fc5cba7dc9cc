"""The knobs: a fixed surround on the panel, and a strip with the body and its lit arc."""

from functools import partial
from typing import NamedTuple

import layout
from canvas import (arc, circle, conic, disc, fill, halo, polar, polyline, render, round_shadow, spoke,
                    stroke, vertical)
from lettering import MEDIUM, SEMIBOLD, Style, write
from palette import (AMBER, AMBER_HOT, BLACK, CHAMPAGNE, FIELD, GRAPHITE, GUNMETAL, INK, IVORY, LABEL,
                     LABEL_DIM, LIGHT_ANGLE, WHITE, fade, lit, mix, spun)

IMAGES = 101
START, SWEEP = -135, 270


class Model(NamedTuple):
    """A size of knob. Lengths are radii, offsets are from its centre."""
    metal: tuple
    pointer_colour: tuple
    cap: float
    body: float
    ring: float
    ring_width: float
    ribs: int
    pointer_width: float
    divisions: int
    major_every: int
    ticks: tuple  # Inner end, outer end of a minor tick, outer end of a major one.
    range_offset: tuple
    range_style: Style
    label_offset: int
    label_style: Style
    label_colour: tuple


LARGE = Model(metal=CHAMPAGNE, pointer_colour=INK,
              cap=33, body=42, ring=46.5, ring_width=2.4, ribs=36, pointer_width=3,
              divisions=20, major_every=5, ticks=(50.5, 53, 55),
              range_offset=(43, 52), range_style=Style(MEDIUM, 7, 0.2),
              label_offset=71, label_style=Style(SEMIBOLD, 8, 1.5), label_colour=IVORY)
SMALL = Model(metal=GUNMETAL, pointer_colour=IVORY,
              cap=14.5, body=18, ring=21.3, ring_width=1.8, ribs=18, pointer_width=2.2,
              divisions=10, major_every=5, ticks=(24.3, 26.2, 27.3),
              range_offset=(23, 29), range_style=Style(MEDIUM, 6, 0.2),
              label_offset=42, label_style=Style(SEMIBOLD, 7, 0.8),
              label_colour=mix(LABEL, IVORY, 0.35))


class Knob(NamedTuple):
    file: str
    rect: layout.Rect
    model: Model
    label: str
    low: str
    high: str
    unit: str


KNOBS = (
    Knob("max", layout.MAXIMIZE, LARGE, "MAXIMIZE", "0", "20", "dB"),
    Knob("tex", layout.TEXTURE, SMALL, "TEXTURE", "0.1", "2.5", "ms"),
    Knob("rel", layout.RELEASE, SMALL, "RELEASE", "0", "300", "ms"),
    Knob("kne", layout.KNEE, SMALL, "KNEE", "0", "20", "dB"),
    Knob("cel", layout.CEILING, SMALL, "CEILING", "\u221220", "0", "dB"),
)


def draw_surround(ctx, knob):
    """What stays on the panel: the arc's groove, the shadow, the ticks and the lettering."""
    model, centre = knob.model, knob.rect.centre
    x, y = centre

    for drop, colour in ((0.8, fade(WHITE, 0.11)), (0, FIELD)):
        arc(ctx, (x, y + drop), model.ring, START, START + SWEEP)
        stroke(ctx, colour, model.ring_width + 1.2, rounded=True)
    round_shadow(ctx, polar(centre, -0.17 * model.body, LIGHT_ANGLE), model.body, 0.26 * model.body, 0.7)
    arc(ctx, centre, model.ring, START, START + SWEEP)
    stroke(ctx, fade(AMBER, 0.1), model.ring_width - 0.6, rounded=True)

    inner, minor_end, major_end = model.ticks
    for tick in range(model.divisions + 1):
        major = tick % model.major_every == 0
        spoke(ctx, centre, inner, major_end if major else minor_end, START + SWEEP * tick / model.divisions)
        stroke(ctx, *((LABEL, 1.3) if major else (fade(LABEL_DIM, 0.85), 1)))

    dx, dy = model.range_offset
    for side, string in ((-1, knob.low), (0, knob.unit), (1, knob.high)):
        write(ctx, string, x + side * dx, y + dy, model.range_style, LABEL_DIM)
    for drop, colour in ((1, fade(BLACK, 0.6)), (0, model.label_colour)):
        write(ctx, knob.label, x, y + model.label_offset + drop, model.label_style, colour)


def _draw_arc(ctx, centre, model, angle):
    arc(ctx, centre, model.ring, START, angle + 0.01)
    halo(ctx, AMBER, model.ring_width * 2.1, 0.55, keep=True)
    stroke(ctx, AMBER, model.ring_width, rounded=True)
    disc(ctx, polar(centre, model.ring, angle), model.ring_width * 0.6, AMBER_HOT)


def _draw_grip(ctx, centre, model, angle):
    """The ribbed skirt. Each facet takes its colour from the way that it faces now."""
    disc(ctx, centre, model.body + 0.6, BLACK)
    disc(ctx, centre, model.body, conic(centre, model.body, partial(lit, GRAPHITE)))
    pitch = 360 / model.ribs
    for rib in range(model.ribs):
        valley = angle + (rib + 0.5) * pitch
        for side in (-1, 1):
            crest = valley + side * pitch * 0.3
            polyline(ctx, polar(centre, model.cap, valley), polar(centre, model.body - 0.6, valley),
                     polar(centre, model.body - 0.6, crest), polar(centre, model.cap + 1, crest))
            fill(ctx, fade(lit(GRAPHITE, valley - side * 70), 0.75))
        spoke(ctx, centre, model.cap, model.body, valley)
        stroke(ctx, fade(BLACK, 0.55), 0.7)


def _draw_cap(ctx, centre, model):
    chamfer = 0.6 + model.cap / 28
    face = model.cap - chamfer
    round_shadow(ctx, polar(centre, -chamfer * 0.6, LIGHT_ANGLE), model.cap + 0.6, chamfer, 0.8)
    disc(ctx, centre, model.cap, conic(centre, model.cap, partial(lit, (CHAMPAGNE[0], mix(model.metal[1], WHITE, 0.6)))))
    disc(ctx, centre, face, conic(centre, face, partial(spun, model.metal)))
    for radius in range(2, int(face), 2):
        circle(ctx, centre, radius)
        stroke(ctx, fade(INK, 0.045), 0.7)
    circle(ctx, centre, face)
    stroke(ctx, vertical(centre[1] - face, centre[1] + face, fade(INK, 0.2), fade(WHITE, 0.12)), 0.6)


def _draw_pointer(ctx, centre, model, angle):
    """A line across the cap, carried on down the grip in ivory."""
    spoke(ctx, centre, model.cap - 1.5, model.body - 0.3, angle)
    stroke(ctx, IVORY, model.pointer_width)
    spoke(ctx, centre, model.cap * 0.3, model.cap - model.pointer_width / 2, angle)
    stroke(ctx, model.pointer_colour, model.pointer_width, rounded=True)


def strip(knob):
    def draw(ctx, image):
        centre, angle = knob.rect.centre, START + SWEEP * image / (IMAGES - 1)
        _draw_arc(ctx, centre, knob.model, angle)
        _draw_grip(ctx, centre, knob.model, angle)
        _draw_cap(ctx, centre, knob.model)
        _draw_pointer(ctx, centre, knob.model, angle)

    return render(knob.rect, draw, range(IMAGES))
