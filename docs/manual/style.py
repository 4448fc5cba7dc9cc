"""The manual's page, colours and type."""

from reportlab.lib.colors import HexColor
from reportlab.lib.enums import TA_CENTER, TA_RIGHT
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.pdfbase.pdfmetrics import registerFont, registerFontFamily
from reportlab.pdfbase.ttfonts import TTFont

LEFT, TOP, BOTTOM = 62, 56, 62
WIDTH, HEIGHT = A4[0] - 2 * LEFT, A4[1] - TOP - BOTTOM

CHARCOAL = HexColor("#1C1A18")
LETTERING = HexColor("#C1B8A5")
AMBER = HexColor("#FFA93A")
MUTED = HexColor("#6A6255")
TINT = HexColor("#F6F3EC")

# ReportLab looks for the files in the system's font folders.
REGULAR, BOLD = "LiberationSans-Regular", "LiberationSans-Bold"
for font in (REGULAR, BOLD):
    registerFont(TTFont(font, f"{font}.ttf"))
registerFontFamily(REGULAR, normal=REGULAR, bold=BOLD)


def _type(size, leading, font=REGULAR, color=CHARCOAL, **more):
    return ParagraphStyle("", fontName=font, fontSize=size, leading=leading, textColor=color, **more)


TITLE = _type(32, 41, BOLD, AMBER)
SUBTITLE = _type(15, 20, color=LETTERING)
IMPRINT = _type(9.5, 14, color=LETTERING, alignment=TA_RIGHT)
LEAD = _type(13, 19, spaceBefore=22, spaceAfter=8)
HEADING = _type(17, 21, BOLD)
SUBHEADING = _type(12, 15, BOLD)
BODY = _type(10.3, 15, spaceAfter=7)
CAPTION = _type(8.5, 12, color=MUTED, spaceAfter=9)
RANGE = _type(9.5, 12.5, color=MUTED, alignment=TA_RIGHT)
CELL = _type(9.5, 13)
CELL_RIGHT = _type(9.5, 13, alignment=TA_RIGHT)
CELL_CENTRED = _type(9.5, 13, alignment=TA_CENTER)
