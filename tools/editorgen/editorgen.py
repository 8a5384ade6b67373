#!/usr/bin/env python3
"""Writes the tower-defence editor's sample levels into the asset pack.

    editorgen.py OUTPUT_DIR

Tile maps go to OUTPUT_DIR/img/map%d.tmx, written as the Tiled map editor
writes them (CSV layer data, one-space indentation), so they open there too:
1920 x 1280 pixels (30 x 20 tiles of 64), a "ground" layer with the road
drawn on grass, and an object group "Objects" with the tower places
"tower0".."towerK". Level files go to OUTPUT_DIR/levelData%d.plist; every
leaf is a string, as the editor writes them.
"""

import os
import plistlib
import sys

TILE = 64
COLUMNS, ROWS = 30, 20
GRASS, ROAD = 1, 2  # tile ids: one single-tile tileset each

# Per map: the road's turning points and the tower places, in tiles
# (column, row from the top).
MAPS = {
    0: {"road": [(0, 10), (8, 10), (8, 4), (20, 4), (20, 15), (29, 15)],
        "towers": [(6, 8), (10, 6), (14, 2), (18, 6), (22, 12), (24, 17)]},
    1: {"road": [(0, 3), (25, 3), (25, 16), (4, 16), (4, 10), (29, 10)],
        "towers": [(12, 5), (23, 7), (15, 14), (6, 12), (18, 8)]},
    2: {"road": [(15, 0), (15, 8), (5, 8), (5, 14), (25, 14), (25, 19)],
        "towers": [(13, 3), (17, 6), (7, 10), (11, 12), (20, 16), (27, 12)]},
    3: {"road": [(0, 5), (10, 5), (10, 15), (20, 15), (20, 5), (29, 5)],
        "towers": [(8, 7), (12, 10), (18, 13), (22, 8)]},
    4: {"road": [(0, 18), (5, 18), (5, 2), (14, 2), (14, 18), (24, 18), (24, 2), (29, 2)],
        "towers": [(7, 10), (12, 6), (16, 14), (22, 10), (26, 5)]},
}

# Sample level files: base values, waves (enemy ids and four values) and
# barriers (picture number and foot in 1920 x 1280 map pixels).
LEVELS = {
    0: {"map": (20, 600, 1, 1.5),
        "waves": [("0,0,0,1", "2.00", "1.00", "1.00", "0"),
                  ("1,1,2,2,3", "1.50", "1.20", "1.10", "0"),
                  ("4,5,5,6,6,7", "1.20", "1.50", "1.20", "1")],
        "barriers": [(12, 700, 860), (20, 1100, 860), (33, 1400, 500)]},
    1: {"map": (15, 450, 1.2, 1),
        "waves": [("2,2,3", "2.00", "1.00", "1.00", "0"),
                  ("8,9,9", "1.80", "1.10", "1.00", "1")],
        "barriers": [(15, 900, 1050)]},
    2: {"map": (30, 800, 1, 1),
        "waves": [("10,11,12,13", "1.00", "1.30", "1.20", "0")],
        "barriers": []},
}


def road_cells(points):
    cells = set()
    for (c0, r0), (c1, r1) in zip(points, points[1:]):
        if c0 != c1 and r0 != r1:
            raise ValueError("road segments run along a row or a column")
        for c in range(min(c0, c1), max(c0, c1) + 1):
            for r in range(min(r0, r1), max(r0, r1) + 1):
                cells.add((c, r))
    return cells


def tmx_text(spec):
    road = road_cells(spec["road"])
    rows = []
    for r in range(ROWS):
        ids = [str(ROAD if (c, r) in road else GRASS) for c in range(COLUMNS)]
        rows.append(",".join(ids))
    towers = spec["towers"]
    for c, r in towers:
        if (c, r) in road or not (0 <= c < COLUMNS and 0 <= r < ROWS):
            raise ValueError("tower place %s is on the road or off the map" % ((c, r),))
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" '
           'renderorder="right-down" width="%d" height="%d" tilewidth="%d" tileheight="%d" '
           'infinite="0" nextlayerid="3" nextobjectid="%d">'
           % (COLUMNS, ROWS, TILE, TILE, len(towers) + 1)]
    for gid, name in ((GRASS, "td_grass"), (ROAD, "td_road")):
        out.append(' <tileset firstgid="%d" name="%s" tilewidth="%d" tileheight="%d" '
                   'tilecount="1" columns="1">' % (gid, name, TILE, TILE))
        out.append('  <image source="%s.png" width="%d" height="%d"/>' % (name, TILE, TILE))
        out.append(' </tileset>')
    out.append(' <layer id="1" name="ground" width="%d" height="%d">' % (COLUMNS, ROWS))
    out.append('  <data encoding="csv">')
    out.append(",\n".join(rows))
    out.append('</data>')
    out.append(' </layer>')
    out.append(' <objectgroup id="2" name="Objects">')
    for k, (c, r) in enumerate(towers):
        out.append('  <object id="%d" name="tower%d" x="%d" y="%d" width="%d" height="%d"/>'
                   % (k + 1, k, c * TILE, r * TILE, TILE, TILE))
    out.append(' </objectgroup>')
    out.append('</map>')
    return "\n".join(out) + "\n"


def level_plist(spec):
    hp, gold, gold_scale, hp_scale = spec["map"]
    root = {
        "map": {"hp": "%f" % hp, "gold": "%f" % gold,
                "barrier_gold_scale": "%f" % gold_scale, "barrier_hp_scale": "%f" % hp_scale},
        "wave": [{"enemys": e, "duration": d, "scale": s, "goldscale": g, "wayindex": w}
                 for e, d, s, g, w in spec["waves"]],
        "barrier": [{"id": "%d" % i, "pos_x": "%f" % x, "pos_y": "%f" % y}
                    for i, x, y in spec["barriers"]],
        "tower": [],
    }
    return plistlib.dumps(root, fmt=plistlib.FMT_XML, sort_keys=True)


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as handle:
            if handle.read() == data:
                return 0
    with open(path, "wb") as handle:
        handle.write(data)
    return 1


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: editorgen.py OUTPUT_DIR\n")
        return 2
    out_dir = argv[1]
    os.makedirs(os.path.join(out_dir, "img"), exist_ok=True)
    written = 0
    try:
        for number, spec in sorted(MAPS.items()):
            path = os.path.join(out_dir, "img", "map%d.tmx" % number)
            written += write_if_changed(path, tmx_text(spec).encode("utf-8"))
        for number, spec in sorted(LEVELS.items()):
            path = os.path.join(out_dir, "levelData%d.plist" % number)
            written += write_if_changed(path, level_plist(spec))
    except ValueError as error:
        sys.stderr.write("editorgen: %s\n" % error)
        return 1
    print("editorgen: %d maps, %d level files (%d written)" % (len(MAPS), len(LEVELS), written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
