"""The colours, and the one light that falls on everything."""

import math


def rgb(code):
    return tuple((code >> shift & 0xFF) / 255 for shift in (16, 8, 0))


def fade(colour, alpha):
    return (*colour[:3], alpha)


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


BLACK = rgb(0x000000)
WHITE = rgb(0xFFFFFF)

PANEL_LIGHT = rgb(0x33302C)
PANEL_DARK = rgb(0x1C1A18)
RAIL_LIGHT = rgb(0x211F1D)
RAIL_DARK = rgb(0x131211)
FIELD = rgb(0x0A0909)

IVORY = rgb(0xF1E9D8)
LABEL = rgb(0xC1B8A5)  # The editor draws its value texts in this colour too.
LABEL_DIM = rgb(0xA9A08E)

AMBER = rgb(0xFFA93A)
AMBER_HOT = rgb(0xFFDC9C)
EMBER = rgb(0xD2501A)

DIAL_LIGHT = rgb(0xFFF0C8)
DIAL_MID = rgb(0xEDD29B)
DIAL_DARK = rgb(0xBE9459)
INK = rgb(0x261B10)

# Metals, as (in shade, in full light).
CHAMPAGNE = (rgb(0x655942), rgb(0xFAEFD6))
GUNMETAL = (rgb(0x0F0E0D), rgb(0x5E584F))
GRAPHITE = (rgb(0x0B0A0A), rgb(0x625D55))

# Angles are in degrees, clockwise from straight up. The light is above and a little to the left.
LIGHT_ANGLE = -25


def lit(metal, angle):
    """The colour of a bevel that faces `angle`."""
    facing = 0.5 + 0.5 * math.cos(math.radians(angle - LIGHT_ANGLE))
    return mix(*metal, facing ** 1.6)


def spun(metal, angle):
    """The colour of a lathe-turned face: bright fans in line with the light, faint ones across."""
    offset = math.radians(angle - LIGHT_ANGLE)
    fans = 0.66 * math.cos(offset) ** 8 + 0.26 * math.sin(offset) ** 10
    return mix(*metal, 0.26 + fans + 0.08 * math.cos(offset))
