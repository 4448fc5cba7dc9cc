"""The small switches: power, file menu, program arrows, and the about box's close button."""

from functools import partial

import layout
from canvas import arc, box, halo, plate, polyline, render, stroke, vertical
from palette import (AMBER, AMBER_HOT, BLACK, FIELD, LABEL, PANEL_DARK, PANEL_LIGHT, RAIL_DARK,
                     WHITE, fade, mix)


def _power_icon(ctx, x, y):
    arc(ctx, (x, y + 0.4), 4.2, 42, 318)
    polyline(ctx, (x, y - 4.6), (x, y - 0.4))


def _menu_icon(ctx, x, y):
    for dy in (-3.5, 0, 3.5):
        polyline(ctx, (x - 3.5, y + dy), (x + 3.5, y + dy))


def _close_icon(ctx, x, y):
    for dy in (-3, 3):
        polyline(ctx, (x - 3, y - dy), (x + 3, y + dy))


def _ink_icon(ctx, active):
    if active:
        halo(ctx, AMBER, 3.4, 0.6, keep=True)
    stroke(ctx, mix(AMBER, AMBER_HOT, 0.35) if active else LABEL, 1.4, rounded=True)


def _draw_key(rect, icon, ctx, active):
    """A key that is sunk and lit while active."""
    face = rect.inset(2)
    plate(ctx, rect.inset(1), fade(BLACK, 0.8), 4)
    shades = (RAIL_DARK, PANEL_DARK) if active else (mix(PANEL_LIGHT, WHITE, 0.05), PANEL_DARK)
    plate(ctx, face, vertical(face.top, face.bottom, *shades), 3)
    edge = (fade(AMBER, 0.1), fade(AMBER, 0.3)) if active else (fade(WHITE, 0.16), fade(WHITE, 0.02))
    box(ctx, face.inset(0.5), 2.5)
    stroke(ctx, vertical(face.top, face.bottom, *edge), 1)
    icon(ctx, *rect.centre)
    _ink_icon(ctx, active)


def _draw_arrow(rect, direction, ctx, pressed):
    x, y = rect.centre
    plate(ctx, rect, FIELD)
    polyline(ctx, (x - 1.6 * direction, y - 3), (x + 1.6 * direction, y + 0.5), (x - 1.6 * direction, y + 4))
    _ink_icon(ctx, pressed)


def _key(rect, icon, states):
    return render(rect, partial(_draw_key, rect, icon), states)


def _arrow(rect, direction):
    return render(rect, partial(_draw_arrow, rect, direction), (False, True), opaque=True)


def images():
    return {
        "onoff": _key(layout.POWER, _power_icon, (True, False)),
        "fileon": _key(layout.FILE_MENU, _menu_icon, (False,)),
        "fileoff": _key(layout.FILE_MENU, _menu_icon, (True,)),
        "aboutclose": _key(layout.ABOUT_CLOSE, _close_icon, (False, True)),
        "arrowdec": _arrow(layout.PREVIOUS_PROGRAM, -1),
        "arrowinc": _arrow(layout.NEXT_PROGRAM, 1),
    }
