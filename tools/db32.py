"""The one palette of the game (DB32), shared by every picture generator.

Generators draw figures as rows of palette letters; this module maps a letter
to its colour so every picture uses the same 32 colours.
"""

HEX = [
    "000000", "222034", "45283c", "663931", "8f563b", "df7126", "d9a066", "eec39a",
    "fbf236", "99e550", "6abe30", "37946e", "4b692f", "524b24", "323c39", "3f3f74",
    "306082", "5b6ee1", "639bff", "5fcde4", "cbdbfc", "ffffff", "9badb7", "847e87",
    "696a6a", "595652", "76428a", "ac3232", "d95763", "d77bba", "8f974a", "8a6f30",
]

COLOURS = [tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) for h in HEX]

# Names for the colours, so pixel maps and code can say what they mean.
BLACK, NIGHT, PLUM, BARK, WOOD, ORANGE, TAN, SKIN = COLOURS[0:8]
YELLOW, LIME, GREEN, TEAL, MOSS, OLIVE, SLATE, INDIGO = COLOURS[8:16]
NAVY_BLUE, BLUE, SKY, CYAN, ICE, WHITE, STEEL, GREY = COLOURS[16:24]
DIM, STONE, VIOLET, RED, ROSE, PINK, SAGE, BRASS = COLOURS[24:32]


def rgba(colour, alpha=255):
    return (colour[0], colour[1], colour[2], alpha)
