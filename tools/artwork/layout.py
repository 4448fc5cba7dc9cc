"""Where the editor puts things, in window pixels."""

from typing import NamedTuple


class Rect(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def size(self):
        return self.width, self.height

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def inset(self, by):
        return Rect(self.left + by, self.top + by, self.right - by, self.bottom - by)

    def moved(self, dx, dy):
        return Rect(self.left + dx, self.top + dy, self.right + dx, self.bottom + dy)


WINDOW = Rect(0, 0, 170, 550)
AXIS = 86  # The controls are centred on this column.

HEADER = Rect(0, 0, 170, 23)
FILE_MENU = Rect(1, 1, 21, 21)
PROGRAM_MENU = Rect(23, 3, 148, 20)
PREVIOUS_PROGRAM = Rect(23, 3, 33, 19)
NEXT_PROGRAM = Rect(137, 3, 147, 19)
POWER = Rect(149, 1, 169, 21)
METER = Rect(6, 22, 166, 182)
MAXIMIZE = Rect(30, 204, 142, 316)
TEXTURE = Rect(18, 345, 70, 397)
RELEASE = Rect(102, 345, 154, 397)
KNEE = Rect(18, 436, 70, 488)
CEILING = Rect(102, 436, 154, 488)
FOOTER = Rect(0, 527, 170, 550)

# In the about box's own pixels.
ABOUT = Rect(0, 0, 170, 440)
ABOUT_CLOSE = Rect(150, 0, 170, 20)
ABOUT_VERSION = Rect(110, 65, 165, 80)
