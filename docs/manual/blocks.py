"""One function for each @command of manual.txt: it takes the rows and returns the flowables."""

import re
from pathlib import Path
from xml.sax.saxutils import escape

from reportlab.lib.utils import ImageReader
from reportlab.platypus import Flowable, PageBreak, Paragraph, Table

import style
from style import AMBER, BOLD, CHARCOAL, LETTERING, REGULAR, TINT, WIDTH

SCREENSHOT = Path(__file__).resolve().parents[1] / "editor.png"
ALL = (0, 0), (-1, -1)
FIRST_ROW = (0, 0), (-1, 0)


def _text(words, kind=style.BODY):
    markup = re.sub(r"\*(.+?)\*", r"<b>\1</b>", escape(words))
    return Paragraph(markup.replace("~", "&nbsp;").replace("\n", "<br/>"), kind)


def _grid(rows, widths, *commands, padding=(0, 0), before=0, after=0):
    across, down = padding
    base = [("FONTNAME", *ALL, REGULAR), ("VALIGN", *ALL, "TOP"),
            ("LEFTPADDING", *ALL, across), ("RIGHTPADDING", *ALL, across),
            ("TOPPADDING", *ALL, down), ("BOTTOMPADDING", *ALL, down)]
    return Table(rows, widths, style=[*base, *commands], spaceBefore=before, spaceAfter=after)


# ---- Text


def title(row):
    product, kind, *imprint = row
    name = [_text(product, style.TITLE), _text(kind, style.SUBTITLE)]
    cells = [name, _text("\n".join(imprint), style.IMPRINT)]
    return [_grid([cells], [WIDTH - 150, 150], ("BACKGROUND", *ALL, CHARCOAL), ("VALIGN", *ALL, "BOTTOM"),
                  padding=(20, 19))]


def heading(row):
    return [_grid([[_text(*row, style.HEADING)]], [WIDTH], ("LINEBELOW", *ALL, 1.5, AMBER, "butt"),
                  ("BOTTOMPADDING", *ALL, 4), before=20, after=10)]


def subheading(row):
    """A name, and at the right margin any further cells."""
    name, *facts = row
    cells = [_text(name, style.SUBHEADING), _text(", ".join(facts), style.RANGE)]
    return [_grid([cells], [WIDTH / 2] * 2, ("VALIGN", *ALL, "BOTTOM"), before=15, after=4)]


def lead(row):
    return [_text(*row, style.LEAD)]


def paragraph(row):
    return [_text(*row)]


def caption(row):
    return [_text(*row, style.CAPTION)]


def note(row):
    return [_grid([[_text(*row)]], [WIDTH], ("BACKGROUND", *ALL, TINT), ("LINEBEFORE", *ALL, 3, AMBER, "butt"),
                  padding=(14, 10), before=12)]


def steps(*rows):
    cells = [[_text(f"*{number}.*"), _text(*row)] for number, row in enumerate(rows, 1)]
    return [_grid(cells, [18, WIDTH - 18], padding=(0, 1.5), after=7)]


def page():
    return [PageBreak()]


# ---- Tables: the first row gives the columns' widths in per cent, and the second their titles.


def _ruled(percentages, titles, rows, other_columns):
    widths = [WIDTH * int(share) / 100 for share in percentages[0].split()]
    titles = [re.sub(r"^([^(]+?)(?: \((.+)\))?$", r"*\1*\n\2", words).strip() for words in titles]
    cells = [[_text(first, style.CELL), *(_text(words, other_columns) for words in rest)]
             for first, *rest in (titles, *rows)]
    return [_grid(cells, widths, ("BACKGROUND", *FIRST_ROW, TINT), ("LINEBELOW", *ALL, 0.4, LETTERING),
                  padding=(7, 3.5), before=10, after=9)]


def table(percentages, titles, *rows):
    return _ruled(percentages, titles, rows, style.CELL)


def figures(percentages, titles, *rows):
    """Numbers, aligned right. A unit in brackets goes below its column's title."""
    return _ruled(percentages, titles, rows, style.CELL_RIGHT)


# ---- Pictures


def chain(*rows):
    """Boxes in a row, joined by arrows."""
    gap = 22
    box = (WIDTH + gap) / len(rows) - gap
    cells = [cell for name, words in rows for cell in (f"*{name}*\n{words}", "→")][:-1]
    widths = ([box, gap] * len(rows))[:-1]
    boxes = [command for column in range(0, len(cells), 2) for command in (
        ("BACKGROUND", (column, 0), (column, 0), TINT),
        ("LINEABOVE", (column, 0), (column, 0), 1.5, AMBER, "butt"),
        ("VALIGN", (column, 0), (column, 0), "TOP"))]
    return [_grid([[_text(words, style.CELL_CENTRED) for words in cells]], widths,
                  ("VALIGN", *ALL, "MIDDLE"), *boxes, padding=(6, 8), before=14, after=14)]


class _Badge(Flowable):
    RADIUS = 8

    def __init__(self, number):
        super().__init__()
        self.number = number
        self.width = self.height = 2 * self.RADIUS

    def draw(self):
        self.canv.setFillColor(AMBER)
        self.canv.circle(self.RADIUS, self.RADIUS, self.RADIUS, stroke=0, fill=1)
        self.canv.setFillColor(CHARCOAL)
        self.canv.setFont(BOLD, 9)
        self.canv.drawCentredString(self.RADIUS, self.RADIUS - 3.2, str(self.number))


class _Screenshot(Flowable):
    """The editor, with a numbered call-out led from each point past the nearest edge."""

    COLUMNS, ROWS = 170, 550
    SCALE = 0.68
    REACH = 26  # from the picture's edge to a badge's centre, in pixels

    def __init__(self, points):
        super().__init__()
        self.points = points
        self.width, self.height = self._place(self.COLUMNS + self.REACH, -self.REACH)

    def _place(self, x, y):
        return (x + self.REACH) * self.SCALE + _Badge.RADIUS, (self.ROWS - y) * self.SCALE

    def draw(self):
        canvas = self.canv
        canvas.drawImage(ImageReader(str(SCREENSHOT)), *self._place(0, self.ROWS),
                         self.COLUMNS * self.SCALE, self.ROWS * self.SCALE)
        canvas.setStrokeColor(AMBER)
        for number, (x, y) in enumerate(self.points, 1):
            _, end = min((x, (-self.REACH, y)), (self.COLUMNS - x, (self.COLUMNS + self.REACH, y)),
                         (y, (x, -self.REACH)))
            end_x, end_y = self._place(*end)
            canvas.line(*self._place(x, y), end_x, end_y)
            _Badge(number).drawOn(canvas, end_x - _Badge.RADIUS, end_y - _Badge.RADIUS)


def editor(*rows):
    picture = _Screenshot([tuple(map(int, point.split())) for point, _, _ in rows])
    entries = [[_Badge(number), _text(f"*{name}*\n{words}", style.CELL)]
               for number, (_, name, words) in enumerate(rows, 1)]
    left = picture.width + 40
    legend = _grid(entries, [25, WIDTH - left - 25], padding=(0, 4.3))
    return [_grid([[picture, legend]], [left, WIDTH - left], ("VALIGN", *ALL, "BOTTOM"), before=22)]
