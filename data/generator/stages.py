"""The stages of the field, in field order, and the small boards of the skill demonstrations.

Difficulty grows with the number of colours (three at first, five later), with the size of the missions,
with holes that split the board and with the gimmicks that stand in the way. Every fifth level is Hard.
"""

from boards import StageSpec


def full(width, height):
    return [" ".join([".."] * width) for _ in range(height)]


# Board drawings (see boards.py for the cell tokens).
SQUARE7 = full(7, 7)
SQUARE8 = full(8, 8)
SQUARE9 = full(9, 9)

CORNERS8 = [
    "## .. .. .. .. .. .. ##",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    "## .. .. .. .. .. .. ##",
]

DIAMOND9 = [
    "## ## .. .. .. .. .. ## ##",
    "## .. .. .. .. .. .. .. ##",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    "## .. .. .. .. .. .. .. ##",
    "## ## .. .. .. .. .. ## ##",
]

# Walls in the middle: blocks slide past them diagonally.
PILLARS8 = [
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. W. .. .. W. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. W. .. .. W. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
]

# A shelf of holes under the middle columns: the columns below refill only diagonally.
SHELF9 = [
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. ## ## ## .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. .. ..",
]

# Two halves joined by portals: what falls into row 3 of columns 2 and 5 comes out in row 5.
PORTAL8 = [
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    "## ## ## ## ## ## ## ##",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..",
]
PORTAL8_LINKS = [((x, 3), (x, 5)) for x in range(8)]


def bricks(width, height, rows, hits):
    """A full board whose listed rows are bricks of the given hits."""
    board = []
    for y in range(height):
        if y in rows:
            board.append(" ".join([f"K{hits}"] * width))
        else:
            board.append(" ".join([".."] * width))
    return board


def with_cells(rows, cells):
    """A copy of a drawing with some positions replaced: cells maps (x, y) to a token."""
    grid = [row.split() for row in rows]
    for (x, y), token in cells.items():
        grid[y][x] = token
    return [" ".join(row) for row in grid]


def ring(x0, y0, x1, y1):
    """The positions around a rectangle, clockwise from its top-left corner: a closed moving walk."""
    cells = [(x, y0) for x in range(x0, x1 + 1)]
    cells += [(x1, y) for y in range(y0 + 1, y1 + 1)]
    cells += [(x, y1) for x in range(x1 - 1, x0 - 1, -1)]
    cells += [(x0, y) for y in range(y1 - 1, y0, -1)]
    return [(x, y, "Fill") for x, y in cells]


def one_round(height, *missions):
    return [(0, height, list(missions))]


# The first stage's board is fixed so that the tutorial's swap of (2, 3) and (3, 3) lines up three reds in
# column 3; no line stands at the start.
FIRST_STAGE = [
    "R. G. Y. R. G. Y. R.",
    "G. Y. R. G. Y. R. G.",
    "Y. R. G. R. R. G. Y.",
    "R. G. R. G. G. Y. R.",
    "G. Y. R. R. Y. R. G.",
    "Y. R. G. Y. R. G. Y.",
    "R. G. Y. R. G. Y. R.",
]


def field_stages():
    s = []
    # 1-4: three and four colours, plain boards, colour missions.
    s.append(StageSpec("First steps", FIRST_STAGE, one_round(7, ("colour", "R", 10)), colours="RGY"))
    s.append(StageSpec("Two colours", SQUARE7, one_round(7, ("colour", "G", 12), ("colour", "Y", 12)),
                       colours="RGY"))
    s.append(StageSpec("First merge", SQUARE7, one_round(7, ("merge", 1, 2), ("colour", "R", 12)),
                       colours="RGY"))
    s.append(StageSpec("Four colours", SQUARE8, one_round(8, ("colour", "P", 18)), colours="RGPY"))
    s.append(StageSpec("Hard: corners", CORNERS8, one_round(8, ("colour", "R", 25), ("colour", "P", 25)),
                       colours="RGPY", hard=True))
    # 6-10: bubbles and ice.
    s.append(StageSpec("Bubbles", with_cells(SQUARE8, {(x, 6): "?b" for x in range(8)}),
                       one_round(8, ("prop", "Bubble", 8)), colours="RGPY"))
    s.append(StageSpec("Thin ice", with_cells(SQUARE8, {(x, y): "?i" for x in range(2, 6) for y in (5, 6)}),
                       one_round(8, ("prop", "Ice", 8), ("colour", "G", 15)), colours="RGPY"))
    s.append(StageSpec("Thick ice", with_cells(SQUARE8, {(x, 4): "?I" for x in range(2, 6)}),
                       one_round(8, ("prop", "Ice", 4)), colours="RGPY"))
    s.append(StageSpec("Corner bubbles", with_cells(CORNERS8, {(x, y): "?B" for x in (1, 6) for y in (1, 6)}),
                       one_round(8, ("prop", "Bubble", 4), ("merge", 2, 1)), colours="RGPY"))
    s.append(StageSpec("Hard: frozen floor", with_cells(SQUARE8, {(x, y): "?I" for x in range(1, 7) for y in (5, 6)}),
                       one_round(8, ("prop", "Ice", 12), ("colour", "Y", 20)), colours="RGPY", hard=True))
    # 11-15: bricks of one to three hits.
    s.append(StageSpec("Bricks", with_cells(SQUARE8, {(x, 7): "K1" for x in range(1, 7)}),
                       one_round(8, ("gimmick", "G_Brick", 6)), colours="RGPY"))
    s.append(StageSpec("Double bricks", with_cells(SQUARE8, {(x, 6): "K2" for x in range(0, 8, 2)}),
                       one_round(8, ("gimmick", "G_Brick", 4)), colours="RGPY"))
    s.append(StageSpec("Brick floor", with_cells(SQUARE8, {(x, y): "K1" for x in range(1, 7) for y in (6, 7)}),
                       one_round(8, ("gimmick", "G_Brick", 12), ("colour", "R", 10)), colours="RGPY"))
    s.append(StageSpec("Triple bricks", with_cells(SQUARE8, {(x, 5): "K3" for x in range(2, 6)}),
                       one_round(8, ("gimmick", "G_Brick", 4)), colours="RGPY"))
    s.append(StageSpec("Hard: brick wall", bricks(9, 9, {5, 7}, 2), one_round(9, ("gimmick", "G_Brick", 18)),
                       colours="RGPY", hard=True))
    # 16-20: five colours, walls, diagonal falls.
    s.append(StageSpec("Five colours", SQUARE9, one_round(9, ("colour", "S", 20)), colours="RGPYS"))
    s.append(StageSpec("Pillars", PILLARS8, one_round(8, ("colour", "P", 20), ("colour", "Y", 20)), colours="RGPY"))
    s.append(StageSpec("Shelf", SHELF9, one_round(9, ("colour", "G", 25), ("merge", 1, 3))))
    s.append(StageSpec("Diamond", DIAMOND9, one_round(9, ("colour", "Y", 30))))
    s.append(StageSpec("Hard: walled shelf", with_cells(SHELF9, {(1, 5): "W.", (7, 5): "W."}),
                       one_round(9, ("colour", "R", 35), ("colour", "S", 35)), hard=True))
    # 21-25: present boxes and merge blocks on the board.
    s.append(StageSpec("Presents", with_cells(SQUARE8, {(2, 4): "X1", (5, 4): "X1", (3, 6): "X1", (4, 6): "X1"}),
                       one_round(8, ("colour", "G", 20)), colours="RGPY"))
    s.append(StageSpec("Buildings", with_cells(SQUARE8, {(x, 7): "M1" for x in range(0, 8, 2)}),
                       one_round(8, ("merge", 2, 2), ("colour", "G", 20)), colours="RGPY"))
    s.append(StageSpec("Wrapped presents", with_cells(DIAMOND9, {(2, 6): "X2", (6, 6): "X2", (4, 4): "X2"}),
                       one_round(9, ("colour", "P", 25))))
    s.append(StageSpec("Town block", with_cells(SQUARE9, {(x, 8): "M2" for x in range(1, 9, 2)}),
                       one_round(9, ("merge", 3, 1), ("colour", "R", 25))))
    s.append(StageSpec("Hard: presents in bricks",
                       with_cells(bricks(9, 9, {8}, 2), {(2, 7): "X1", (6, 7): "X1"}),
                       one_round(9, ("gimmick", "G_Brick", 9)), colours="RGPY", hard=True))
    # 26-30: portals.
    s.append(StageSpec("Portals", PORTAL8, one_round(9, ("colour", "R", 20)), colours="RGPY",
                       portals=PORTAL8_LINKS))
    s.append(StageSpec("Portal bricks", with_cells(PORTAL8, {(x, 7): "K1" for x in range(1, 8, 2)}),
                       one_round(9, ("gimmick", "G_Brick", 4)), colours="RGPY", portals=PORTAL8_LINKS))
    s.append(StageSpec("Portal ice", with_cells(PORTAL8, {(x, 7): "?i" for x in range(8)}),
                       one_round(9, ("prop", "Ice", 8), ("colour", "Y", 16)), colours="RGPY",
                       portals=PORTAL8_LINKS))
    s.append(StageSpec("Portal bubbles", with_cells(PORTAL8, {(x, 2): "?b" for x in range(1, 7)}),
                       one_round(9, ("prop", "Bubble", 6), ("colour", "G", 25)), colours="RGPY",
                       portals=PORTAL8_LINKS))
    s.append(StageSpec("Hard: deep portals", with_cells(PORTAL8, {**{(x, 7): "K2" for x in range(0, 8, 2)}, **{(x, 8): "K1" for x in range(1, 8, 2)}}),
                       one_round(9, ("gimmick", "G_Brick", 8)), portals=PORTAL8_LINKS, hard=True))
    # 31-35: moving walks, closed rings and open lines.
    s.append(StageSpec("Carousel", SQUARE8, one_round(8, ("colour", "R", 25)), colours="RGPY",
                       walks=[ring(2, 2, 5, 5)]))
    s.append(StageSpec("Conveyor", SQUARE8, one_round(8, ("colour", "G", 25)), colours="RGPY",
                       walks=[[(x, 6, "Fill") for x in range(8)]]))
    s.append(StageSpec("Skip lane", SQUARE9, one_round(9, ("colour", "P", 30)),
                       walks=[[(x, 4, "NotFill" if x == 4 else "Fill") for x in range(9)]]))
    s.append(StageSpec("Twin rings", SQUARE9, one_round(9, ("colour", "Y", 30), ("merge", 2, 2)),
                       walks=[ring(1, 1, 3, 3), ring(5, 5, 7, 7)]))
    s.append(StageSpec("Hard: ring of ice", with_cells(SQUARE9, {(x, 8): "?I" for x in range(9)}),
                       one_round(9, ("prop", "Ice", 9), ("colour", "S", 30)), walks=[ring(2, 2, 6, 6)], hard=True))
    # 36-40: power plants and transmission towers.
    s.append(StageSpec("Power plant", with_cells(SQUARE8, {(3, 4): "E.", (1, 7): "M1", (2, 7): "M1", (3, 5): "M1"}),
                       one_round(8, ("merge", 2, 2), ("colour", "R", 20)), colours="RGPY"))
    s.append(StageSpec("Tower", with_cells(SQUARE8, {(4, 4): "T3", (4, 5): "M1", (3, 4): "M1"}),
                       one_round(8, ("merge", 2, 2), ("colour", "G", 25)), colours="RGPY"))
    s.append(StageSpec("Grid", with_cells(SQUARE9, {(2, 2): "E.", (6, 2): "E.", (2, 6): "T4", (6, 6): "T4"}),
                       one_round(9, ("colour", "P", 30), ("merge", 2, 3)), colours="RGPY"))
    s.append(StageSpec("Power walls", with_cells(PILLARS8, {(3, 7): "E.", (4, 7): "E."}),
                       one_round(8, ("colour", "Y", 30), ("merge", 2, 1)), colours="RGPY"))
    s.append(StageSpec("Hard: blackout", with_cells(SQUARE9, {**{(x, 7): "K2" for x in range(0, 9, 2)}, (4, 4): "E.", (2, 4): "T3", (6, 4): "T3"}),
                       one_round(9, ("gimmick", "G_Brick", 5), ("colour", "R", 30)), hard=True))
    # 41-45: several rounds.
    two_rounds = full(8, 16)
    s.append(StageSpec("Two rounds", two_rounds, [(0, 8, [("colour", "R", 20)]), (8, 8, [("colour", "G", 20)])],
                       colours="RGPY"))
    s.append(StageSpec("Brick rounds", with_cells(two_rounds, {(x, 15): "K1" for x in range(8)}),
                       [(0, 8, [("colour", "P", 25)]), (8, 8, [("gimmick", "G_Brick", 8)])], colours="RGPY"))
    three_rounds = full(8, 24)
    s.append(StageSpec("Three rounds", with_cells(three_rounds, {(x, 23): "?i" for x in range(8)}),
                       [(0, 8, [("colour", "Y", 20)]), (8, 8, [("colour", "G", 20)]), (16, 8, [("prop", "Ice", 8)])],
                       colours="RGPY"))
    s.append(StageSpec("Round walls", with_cells(two_rounds, {(2, 5): "W.", (5, 5): "W.", (3, 12): "X1", (4, 12): "X1"}),
                       [(0, 8, [("colour", "P", 25)]), (8, 8, [("colour", "R", 20)])], colours="RGPY"))
    s.append(StageSpec("Hard: marathon", with_cells(three_rounds, {(x, 23): "K2" for x in range(8)}),
                       [(0, 8, [("colour", "R", 30)]), (8, 8, [("colour", "G", 30)]), (16, 8, [("gimmick", "G_Brick", 8)])],
                       colours="RGPY", hard=True))
    # 46-50: everything together.
    s.append(StageSpec("Crossroads", with_cells(SHELF9, {(0, 8): "?b", (8, 8): "?b", (4, 8): "K2"}),
                       one_round(9, ("prop", "Bubble", 2), ("gimmick", "G_Brick", 1), ("colour", "P", 35)), colours="RGPY"))
    s.append(StageSpec("Workshop", with_cells(DIAMOND9, {(4, 4): "E.", (3, 8): "M2", (5, 8): "M2"}),
                       one_round(9, ("merge", 3, 1), ("colour", "Y", 30)), walks=[ring(3, 2, 5, 3)]))
    s.append(StageSpec("Old town", with_cells(PORTAL8, {(0, 8): "X1", (7, 8): "X1", (3, 7): "?I", (4, 7): "?I"}),
                       one_round(9, ("prop", "Ice", 2), ("colour", "G", 20)), colours="RGPY",
                       portals=PORTAL8_LINKS))
    s.append(StageSpec("Festival", with_cells(SQUARE9, {(x, 7): "K2" for x in range(1, 8)}),
                       [(0, 9, [("gimmick", "G_Brick", 7), ("colour", "R", 35)])], walks=[ring(2, 2, 6, 5)]))
    s.append(StageSpec("Hard: capital", with_cells(full(9, 18), {**{(x, 17): "K2" for x in range(9)},
                                                                 (4, 4): "T3", (4, 13): "E."}),
                       [(0, 9, [("colour", "Y", 35), ("merge", 2, 2)]), (9, 9, [("gimmick", "G_Brick", 9)])],
                       hard=True))
    return s


# The demonstration boards of the skill explain popup, by skill effect: small, full and with the blocks the
# skill acts on (merge blocks for the upgrade skills, buildings of level 1 and 2 for the building breaker).
def demo_stages():
    plain = full(5, 5)
    buildings = with_cells(plain, {(1, 1): "M1", (3, 1): "M2", (2, 2): "M1", (1, 3): "M2", (3, 3): "M1"})
    fours = with_cells(plain, {(1, 2): "M2", (3, 2): "M2", (2, 3): "M2"})
    boards = {
        "BlockDestroyOnce": plain,
        "BlockChangeRedToChip01": plain,
        "BlockChangeSkyToChip02": plain,
        "BlockChangeChip02ToChip04": fours,
        "BlockExchange": plain,
        "MoveGravity": plain,
        "BlockChangeUpgradeOnce": buildings,
        "BlockChangeUpgradeRandom": buildings,
        "ShuffleBlockAndBuilding": buildings,
        "BlockDestroy1And2Building": buildings,
        "ReverseMoveGravity": plain,
    }
    return {effect: StageSpec(f"Skill demo: {effect}", rows, one_round(5, ("colour", "R", 99)))
            for effect, rows in boards.items()}
