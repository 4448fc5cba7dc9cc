"""Typesets manual.txt as a PDF: build.py OUTPUT.pdf

Needs ReportLab and the Liberation fonts (Debian: python3-reportlab, fonts-liberation).
"""

import re
import sys
from pathlib import Path

from reportlab.lib.pagesizes import A4
from reportlab.platypus import BaseDocTemplate, Frame, PageTemplate

import blocks
from style import BOTTOM, HEIGHT, LEFT, MUTED, REGULAR, WIDTH

SOURCE = Path(__file__).resolve().with_name("manual.txt")


def parse(source):
    """Yields each block as its command and its rows of cells."""
    source = re.sub(r"^//.*\n", "", source, flags=re.MULTILINE)
    for block in re.split(r"\n{2,}", source.strip()):
        if not block.startswith("@"):
            block = "@paragraph " + block.replace("\n", " ")
        command, rest = re.fullmatch(r"@(\w+)\s*(.*)", re.sub(r"\n +", " ", block), re.DOTALL).groups()
        yield command, [[cell.strip() for cell in line.split("|")] for line in rest.splitlines()]


def build(output):
    content = list(parse(SOURCE.read_text(encoding="utf-8")))
    [[product, kind, version, vendor, _]] = dict(content)["title"]

    def draw_footer(canvas, document):
        canvas.setFont(REGULAR, 8)
        canvas.setFillColor(MUTED)
        canvas.drawString(LEFT, BOTTOM - 26, "  ·  ".join((product, kind, version)))
        canvas.drawRightString(LEFT + WIDTH, BOTTOM - 26, str(document.page))

    frame = Frame(LEFT, BOTTOM, WIDTH, HEIGHT, leftPadding=0, bottomPadding=0, rightPadding=0, topPadding=0)
    document = BaseDocTemplate(
        output, pagesize=A4, pageTemplates=[PageTemplate(frames=[frame], onPage=draw_footer)],
        title=f"{product} {kind}", subject=version, author=vendor, creator=vendor, lang="en",
        initialFontName=REGULAR, invariant=True)
    document.build([item for command, rows in content for item in getattr(blocks, command)(*rows)])
    if document.page != 1 + sum(command == "page" for command, _ in content):
        sys.exit(f"A page of {SOURCE.name} runs over.")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(sys.argv[1])
