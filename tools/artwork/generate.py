"""Draws the editor's images into resources/.

Needs pycairo, fontconfig and the Inter typeface (Debian: python3-cairo, fontconfig, fonts-inter).
"""

from pathlib import Path

import about
import buttons
import knobs
import lettering
import meter
import panel

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def main():
    lettering.require_fonts()
    images = {
        "background": panel.background(),
        "about": about.image(),
        "meter": meter.needle_strip(),
        "onofflamp": meter.lamp_strip(),
        **buttons.images(),
        **{knob.file: knobs.strip(knob) for knob in knobs.KNOBS},
    }
    RESOURCES.mkdir(exist_ok=True)
    for name, surface in images.items():
        surface.write_to_png(str(RESOURCES / f"{name}.png"))


if __name__ == "__main__":
    main()
