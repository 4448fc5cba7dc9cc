"""Text, set as outlines and sized by capital height so that it lands on whole pixels."""

import subprocess
from typing import NamedTuple

import cairo

from canvas import fill

REGULAR = "Inter"
MEDIUM = "Inter Medium"
SEMIBOLD = "Inter Semi Bold"
EXTRABOLD = "Inter Extra Bold"
CAP_HEIGHT = 8 / 11  # Of the em.

LEFT, CENTRE, RIGHT = 0, 0.5, 1


class Style(NamedTuple):
    family: str
    cap_height: float
    tracking: float = 0


def require_fonts():
    """Cairo would silently substitute another face, so ask fontconfig first."""
    for family in (REGULAR, MEDIUM, SEMIBOLD, EXTRABOLD):
        try:
            found = subprocess.run(["fc-list", family], capture_output=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError) as error:
            raise SystemExit(f"Cannot list the fonts (Debian package fontconfig): {error}")
        if not found:
            raise SystemExit(f'The font "{family}" is missing (Debian package fonts-inter).')


def _select(ctx, style):
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    ctx.select_font_face(style.family)
    ctx.set_font_size(style.cap_height / CAP_HEIGHT)


def measure(ctx, string, style):
    """The width of the ink."""
    _select(ctx, style)
    return ctx.text_extents(string).width + style.tracking * (len(string) - 1)


def justified(ctx, string, style, width):
    """`style`, tracked so that `string` is `width` wide."""
    slack = width - measure(ctx, string, style)
    return style._replace(tracking=style.tracking + slack / (len(string) - 1))


def write(ctx, string, x, baseline, style, paint, align=CENTRE):
    pen = round(x - align * measure(ctx, string, style)) - ctx.text_extents(string).x_bearing
    for letter in string:
        ctx.move_to(pen, round(baseline))
        ctx.text_path(letter)
        pen += ctx.text_extents(letter).x_advance + style.tracking
    fill(ctx, paint)
