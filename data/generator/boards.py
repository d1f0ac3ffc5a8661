"""Stage boards drawn as rows of two-character cells, turned into stage records.

Cell tokens (one per position, separated by blanks):
  ..  empty: filled with a random block of the round's spawn table when the stage starts
  ##  not part of the board
  R. G. P. Y. S.  a fixed colour block (red, green, purple, yellow, sky)
  Mn  a merge block of level n (n = 1..9, a..k for 10..20)
  K1 K2 K3  a brick with 1 to 3 hits
  W.  a round wall
  X1 X2  a present box with 1 or 2 hits
  E.  a power plant
  Tn  a transmission tower that fires after n hits
  ?b ?B  a random colour under a bubble with 1 or 2 hits
  ?i ?I  a random colour under ice with 1 or 2 hits
"""

import random

from tagtext import E, F, I, Nested, Row, RowList, S, U

COLOURS = {"R": "Red", "G": "Green", "P": "Purple", "Y": "Yellow", "S": "Sky"}
LEVEL_DIGITS = "0123456789abcdefghijk"


def parse_rows(rows):
    grid = [row.split() for row in rows]
    width = len(grid[0])
    for y, row in enumerate(grid):
        if len(row) != width:
            raise ValueError(f"row {y} has {len(row)} cells, expected {width}")
    return grid


def block_info(x, y, block="Empty", gimmick="None", prop="None", v1=0, v2=0, v3=0, hp=1, prop_hp=0):
    return Row("KXBlockInfo", "KXBlockInfo", [
        ("X", I(x)), ("Y", I(y)),
        ("BlockType", E("BlockType", block)),
        ("BlockTypeExt", E("GimmickType", gimmick)),
        ("BlockPropType", E("PropType", prop)),
        ("Value01", I(v1)), ("Value02", I(v2)), ("Value03", I(v3)),
        ("HP", I(hp)), ("PropHP", I(prop_hp)),
    ])


def cell_row(token, x, y, rng, colours):
    head, tail = token[0], token[1]
    if token == "..":
        return block_info(x, y)
    if token == "##":
        return block_info(x, y, "Unusable")
    if head in COLOURS and tail == ".":
        return block_info(x, y, COLOURS[head], "Normal")
    if head == "M":
        return block_info(x, y, "Gimmick", "G_VezidErere", v1=LEVEL_DIGITS.index(tail))
    if head == "K":
        return block_info(x, y, "Gimmick", "G_Brick", hp=int(tail))
    if token == "W.":
        return block_info(x, y, "Gimmick", "G_RoundWall")
    if head == "X":
        return block_info(x, y, "Gimmick", "G_PresentBox", hp=int(tail))
    if token == "E.":
        return block_info(x, y, "Gimmick", "G_Powerplant")
    if head == "T":
        return block_info(x, y, "Gimmick", "G_TransmissionTower", v1=int(tail))
    if head == "?" and tail in "bBiI":
        prop = "Bubble" if tail in "bB" else "Ice"
        colour = COLOURS[rng.choice(colours)]
        return block_info(x, y, colour, "Normal", prop, prop_hp=2 if tail.isupper() else 1)
    raise ValueError(f"unknown cell {token!r} at ({x}, {y})")


def gen_row(colour_letter, rate):
    return Row("KXGenDataInfo", "KXGenDataInfo", [
        ("BlockType", E("BlockType", COLOURS[colour_letter])),
        ("BlockTypeExt", E("GimmickType", "Normal")),
        ("BlockPropType", E("PropType", "None")),
        ("HP", I(1)), ("PropHP", I(0)),
        ("Value01", I(0)), ("Value02", I(0)), ("Value03", I(0)),
        ("Rate", I(rate)),
    ])


def supply_row(x, y):
    return Row("KXSupplyInfo", "KXSupplyInfo", [
        ("X", I(x)), ("Y", I(y)),
        ("SupplyType", E("SupplyType", "Normal")),
        ("StageSupplyGenType", E("SpawnMode", "Global")),
        ("GenList", RowList("KXGenDataInfo", [])),
    ])


# Mission kinds: ("colour", "R", n), ("merge", level, n), ("gimmick", "G_Brick", n), ("prop", "Ice", n)
def mission_row(kind, what, count):
    block, gimmick, prop, level = "None", "None", "None", 0
    if kind == "colour":
        block = COLOURS[what]
    elif kind == "merge":
        block, level = f"MatchMerge{what}", what
    elif kind == "gimmick":
        block, gimmick = "Gimmick", what
    elif kind == "prop":
        prop = what
    else:
        raise ValueError(f"unknown mission kind {kind}")
    return Row("RoundMissionData", "KXRoundMissionData", [
        ("Count", I(count)), ("AddCount", I(0)),
        ("MatchBlockType", E("VezidErereBlockType", f"VezidErereBlock{level}")),
        ("BlockType", E("BlockType", block)),
        ("BlockTypeExt", E("GimmickType", gimmick)),
        ("BlockPropType", E("PropType", prop)),
    ])


def top_cells(grid, start_y, height):
    """The first usable position of every column inside the round's rows: where new blocks enter."""
    supplies = []
    for x in range(len(grid[0])):
        for y in range(start_y, start_y + height):
            if grid[y][x] != "##":
                supplies.append((x, y))
                break
    return supplies


def round_row(start_y, height, colours, missions, supplies):
    return Row("KXStageRoundData", "KXStageRoundData", [
        ("StartY", I(start_y)), ("Height", I(height)),
        ("MissionDataList", RowList("KXRoundMissionData", [mission_row(*m) for m in missions])),
        ("SupplyList", RowList("KXSupplyInfo", [supply_row(x, y) for x, y in supplies])),
        ("GenList", RowList("KXGenDataInfo", [gen_row(c, 10) for c in colours])),
    ])


def portal_row(src, dest):
    return Row("KXLayerPortalInfo", "KXLayerPortalInfo", [
        ("SrcCoordX", I(src[0])), ("SrcCoordY", I(src[1])),
        ("DestCoordX", I(dest[0])), ("DestCoordY", I(dest[1])),
    ])


def walk_row(cells):
    """cells: list of (x, y, "Fill" or "NotFill") in line order; a line whose ends touch is a ring."""
    return Row("LayerMovingwalkInfo", "KXLayerMovingwalkInfo", [
        ("CoordInfoList", RowList("KXLayerMovingwalkCoordInfo", [
            Row("LayerMovingwalkCoordInfo", "KXLayerMovingwalkCoordInfo",
                [("X", I(x)), ("Y", I(y)), ("MovingwalkType", E("MovingWalkType", kind))])
            for x, y, kind in cells])),
    ])


class StageSpec:
    """One stage: its board drawing, its rounds and the extras laid over the board."""

    def __init__(self, name, rows, rounds, colours="RGPYS", hard=False, portals=(), walks=()):
        self.name = name
        self.rows = rows
        self.rounds = rounds  # list of (start_y, height, missions)
        self.colours = colours
        self.hard = hard
        self.portals = list(portals)
        self.walks = list(walks)


def check_no_line(grid, name):
    """A fixed board must not start with three of a colour in a row: the set-up would change it."""
    def colour(x, y):
        token = grid[y][x]
        return token[0] if token[0] in COLOURS and token[1] == "." else None

    for y in range(len(grid)):
        for x in range(len(grid[0])):
            c = colour(x, y)
            if c is None:
                continue
            if x + 2 < len(grid[0]) and colour(x + 1, y) == c and colour(x + 2, y) == c:
                raise ValueError(f"{name}: a line of three starts at ({x}, {y})")
            if y + 2 < len(grid) and colour(x, y + 1) == c and colour(x, y + 2) == c:
                raise ValueError(f"{name}: a line of three starts at ({x}, {y})")


def stage_row(uid, stage):
    grid = parse_rows(stage.rows)
    check_no_line(grid, stage.name)
    rng = random.Random(uid)
    blocks = [cell_row(token, x, y, rng, stage.colours)
              for y, row in enumerate(grid) for x, token in enumerate(row)]
    layer = Row("KXLayerData", "KXLayerData", [
        ("SizeX", I(len(grid[0]))), ("SizeY", I(len(grid))),
        ("BlockList", RowList("KXBlockInfo", blocks)),
        ("PortalList", RowList("KXLayerPortalInfo", [portal_row(s, d) for s, d in stage.portals])),
        ("MovingWalkInfoList", RowList("KXLayerMovingwalkInfo", [walk_row(w) for w in stage.walks])),
    ])
    rounds = []
    for start_y, height, missions in stage.rounds:
        supplies = top_cells(grid, start_y, height)
        # A portal exit is fed through its entrance, never from above.
        exits = {d for _, d in stage.portals}
        supplies = [p for p in supplies if p not in exits]
        rounds.append(round_row(start_y, height, stage.colours, missions, supplies))
    return Row("StageData", "KXStageData", [
        ("UID", U(uid)), ("DataVersion", I(0)), ("Author", S("kx")), ("NameTool", S(stage.name)),
        ("RandomSeed", I(uid >> 8)),
        ("StageType", E("StageDifficulty", "Hard" if stage.hard else "Normal")),
        ("LayerData", Nested(layer)),
        ("StageRoundDataList", RowList("KXStageRoundData", rounds)),
        ("SupplyGenList", RowList("KXGenDataInfo", [])),
        ("FinishTimeDropMatchingCheckRate", F(0.25)),
        ("FinishTimeDropMatchingCheckRateFactor", F(0.05)),
    ])
