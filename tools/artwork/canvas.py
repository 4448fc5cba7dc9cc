"""Drawing helpers. Angles are in degrees, clockwise from straight up."""

import math

import cairo

from palette import BLACK, fade

OVERSAMPLING = 4


def render(rect, draw, states=(None,), opaque=False):
    """A vertical strip with one image of `rect` per state, each painted by `draw(ctx, state)`."""
    pixel_format = cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32
    strip = cairo.ImageSurface(pixel_format, rect.width, rect.height * len(states))
    for index, state in enumerate(states):
        large = cairo.ImageSurface(cairo.FORMAT_ARGB32, *(n * OVERSAMPLING for n in rect.size))
        ctx = cairo.Context(large)
        ctx.scale(OVERSAMPLING, OVERSAMPLING)
        ctx.translate(-rect.left, -rect.top)
        draw(ctx, state)

        out = cairo.Context(strip)
        out.translate(0, index * rect.height)
        out.rectangle(0, 0, *rect.size)
        out.scale(1 / OVERSAMPLING, 1 / OVERSAMPLING)
        out.set_source_surface(large)
        out.get_source().set_filter(cairo.FILTER_GOOD)
        out.fill()
    return strip


def polar(centre, radius, angle):
    turn = math.radians(angle)
    return centre[0] + radius * math.sin(turn), centre[1] - radius * math.cos(turn)


# Paints

def _with_stops(gradient, stops):
    for offset, colour in stops:
        gradient.add_color_stop_rgba(offset, *(*colour, 1)[:4])
    return gradient


def linear(start, end, *colours):
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def vertical(top, bottom, *colours):
    return linear((0, top), (0, bottom), *colours)


def radial(centre, radius, *stops):
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), stops)


def conic(centre, radius, colour_at, step=3):
    """A disc whose colour is `colour_at(angle)`."""
    mesh = cairo.MeshPattern()
    for start in range(0, 360, step):
        end = start + step
        mesh.begin_patch()
        mesh.move_to(*centre)
        mesh.line_to(*polar(centre, radius + 1, start))
        mesh.line_to(*polar(centre, radius + 1, end))
        mesh.line_to(*centre)
        for corner, angle in enumerate((start, start, end, end)):
            mesh.set_corner_color_rgb(corner, *colour_at(angle))
        mesh.end_patch()
    return mesh


# Paths

def arc(ctx, centre, radius, start, end):
    ctx.new_sub_path()
    ctx.arc(*centre, radius, math.radians(start - 90), math.radians(end - 90))


def circle(ctx, centre, radius):
    arc(ctx, centre, radius, 0, 360)
    ctx.close_path()


def polyline(ctx, *points):
    ctx.new_sub_path()
    for point in points:
        ctx.line_to(*point)


def spoke(ctx, centre, inner, outer, angle):
    polyline(ctx, polar(centre, inner, angle), polar(centre, outer, angle))


def box(ctx, rect, radius=0):
    inner = rect.inset(radius)
    corners = ((inner.right, inner.top), (inner.right, inner.bottom),
               (inner.left, inner.bottom), (inner.left, inner.top))
    ctx.new_sub_path()
    for quarter, corner in enumerate(corners):
        ctx.arc(*corner, radius, (quarter - 1) * math.pi / 2, quarter * math.pi / 2)
    ctx.close_path()


# Painting the current path

def _use(ctx, paint):
    if isinstance(paint, cairo.Pattern):
        ctx.set_source(paint)
    else:
        ctx.set_source_rgba(*paint)


def fill(ctx, paint):
    _use(ctx, paint)
    ctx.fill()


def stroke(ctx, paint, width, rounded=False, keep=False):
    _use(ctx, paint)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND if rounded else cairo.LINE_CAP_BUTT)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    if not keep:
        ctx.new_path()


def halo(ctx, colour, reach, strength, keep=False, layers=8):
    """A soft glow or shadow that dies away `reach` pixels to either side of the path."""
    for layer in range(1, layers + 1):
        weight = 2 * (layers + 1 - layer) / (layers * (layers + 1))
        stroke(ctx, fade(colour, strength * weight), 2 * reach * layer / layers, rounded=True, keep=True)
    if not keep:
        ctx.new_path()


# Whole shapes

def disc(ctx, centre, radius, paint):
    circle(ctx, centre, radius)
    fill(ctx, paint)


def plate(ctx, rect, paint, radius=0):
    box(ctx, rect, radius)
    fill(ctx, paint)


def round_shadow(ctx, centre, radius, blur, strength):
    outer = radius + blur
    stops = [((outer - blur * i / 4) / outer, fade(BLACK, strength * (1 - math.cos(math.pi * i / 8)) / 2))
             for i in range(9)]
    disc(ctx, centre, outer, radial(centre, outer, *stops))
