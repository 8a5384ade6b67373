#!/usr/bin/env python3
"""Writes the seven level files of every chapter level from the level table.

usage: levelgen.py TABLE OUTPUT_DIR

TABLE is assets/levels/levels.csv (comment lines start with '#'); the files go to
OUTPUT_DIR/candydata/<name><id>.dat as comma-separated fields without a line end.
A file is only rewritten when its text changes.
"""
import csv
import os
import sys

LEVEL_COUNT = 160
KINDS = {"plain": 0, "water": 1, "lowgravity": 2}
FLOORS = {"open": 0, "closed": 1}
STAR_CANDIES_ALL = 1  # the files' way of saying "every fixed candy record"
CANDY_CODES = range(0, 15)
OBSTACLE_CODES = range(0, 10)

COLUMNS = [
    "id", "title", "kind", "time_ms", "candies", "drop_batch", "drop_interval_ms",
    "w_triangle", "w_rectangle", "w_pentagon", "w_hexagon", "w_round", "w_rock",
    "mummy_chance", "frozen_chance", "ninja_chance", "giant_chance", "life_chance",
    "life_hits_from", "life_hits_to",
    "score", "moves", "star_candies", "life_candies", "giant_candies", "frozen_candies",
    "ninja_candies", "mummy_candies", "rocks",
    "floor", "star1", "star2", "star3", "elevator_ms_per_unit", "elevator_hits",
    "backstage", "initial_candies", "fixed_candies", "obstacles",
]


class TableError(Exception):
    pass


def read_rows(path):
    """Yields (line number, row dict) for every level row of the table."""
    with open(path, newline="", encoding="utf-8") as handle:
        numbered = [(n, line) for n, line in enumerate(handle, 1)
                    if line.strip() and not line.lstrip().startswith("#")]
    if not numbered:
        raise TableError("%s: no header line" % path)
    reader = csv.reader(line for _, line in numbered)
    header = next(reader)
    if header != COLUMNS:
        missing = [c for c in COLUMNS if c not in header]
        unknown = [c for c in header if c not in COLUMNS]
        raise TableError("%s:%d: header must list the columns %s in order (missing %s, unknown %s)"
                         % (path, numbered[0][0], ",".join(COLUMNS), missing, unknown))
    for (line_no, _), cells in zip(numbered[1:], reader):
        if len(cells) != len(COLUMNS):
            raise TableError("%s:%d: %d cells, expected %d" % (path, line_no, len(cells), len(COLUMNS)))
        yield line_no, dict(zip(COLUMNS, cells))


def integer(row, column, minimum=0, maximum=None):
    text = row[column].strip()
    try:
        value = int(text)
    except ValueError:
        raise TableError("%s: '%s' is not a whole number" % (column, text))
    if value < minimum or (maximum is not None and value > maximum):
        raise TableError("%s: %d is out of range %d..%s" % (column, value, minimum, maximum))
    return value


def choice(row, column, names):
    text = row[column].strip()
    if text not in names:
        raise TableError("%s: '%s' is not one of %s" % (column, text, "|".join(names)))
    return names[text]


def star_candies(row):
    text = row["star_candies"].strip()
    if text == "all":
        return STAR_CANDIES_ALL
    value = integer(row, "star_candies")
    if value == STAR_CANDIES_ALL:
        raise TableError("star_candies: write 'all' for every fixed candy; the files cannot hold a target of 1")
    return value


def coordinate(text, column):
    try:
        value = float(text)
    except ValueError:
        raise TableError("%s: '%s' is not a coordinate" % (column, text))
    return str(int(value)) if value == int(value) else repr(value)


def records(row, column, codes):
    """Parses 'code:x:y' records into lists of three field strings."""
    result = []
    for token in row[column].split():
        parts = token.split(":")
        if len(parts) != 3:
            raise TableError("%s: record '%s' is not code:x:y" % (column, token))
        try:
            code = int(parts[0])
        except ValueError:
            raise TableError("%s: record '%s' has no whole-number code" % (column, token))
        if code not in codes:
            raise TableError("%s: code %d of '%s' is out of range %d..%d"
                             % (column, code, token, codes[0], codes[-1]))
        result.append([str(code), coordinate(parts[1], column), coordinate(parts[2], column)])
    return result


def level_files(row):
    """Returns {file name prefix: list of field strings} for one table row."""
    n = lambda column, **limits: str(integer(row, column, **limits))
    fixed = records(row, "fixed_candies", CANDY_CODES)
    obstacles = records(row, "obstacles", OBSTACLE_CODES)
    weights = ["w_triangle", "w_rectangle", "w_pentagon", "w_hexagon", "w_round", "w_rock"]
    candydata = [str(choice(row, "kind", KINDS)), n("time_ms"), n("candies"), n("drop_batch"),
                 n("drop_interval_ms")]
    candydata += [n(w, maximum=100) for w in weights]
    candydata += [n("mummy_chance", maximum=100), str(len(fixed)), str(len(obstacles))]
    for record in fixed + obstacles:
        candydata += record
    candynext = [n("score"), n("moves"), str(star_candies(row)), n("life_candies"),
                 n("life_chance", maximum=100), n("life_hits_from"), n("life_hits_to"),
                 n("giant_candies"), n("giant_chance", maximum=100),
                 n("frozen_candies"), n("frozen_chance", maximum=100),
                 n("ninja_candies"), n("ninja_chance", maximum=100), n("mummy_candies")]
    candystar = [n("star1"), n("star2"), n("star3"), n("elevator_ms_per_unit"), n("elevator_hits")]
    return {
        "backstage": [n("backstage")],
        "candydata": candydata,
        "candynext": candynext,
        "candystar": candystar,
        "candystone": [n("rocks")],
        "initcandynum": [n("initial_candies")],
        "isbottom": [str(choice(row, "floor", FLOORS))],
    }


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return False
    except OSError:
        pass
    with open(path, "w", encoding="utf-8", newline="") as handle:
        handle.write(text)
    return True


def generate(table, out_dir):
    levels = {}
    for line_no, row in read_rows(table):
        try:
            level_id = integer(row, "id", maximum=LEVEL_COUNT - 1)
            if level_id in levels:
                raise TableError("id %d is listed twice" % level_id)
            levels[level_id] = level_files(row)
        except TableError as error:
            raise TableError("%s:%d: %s" % (table, line_no, error))
    missing = [i for i in range(LEVEL_COUNT) if i not in levels]
    if missing:
        raise TableError("%s: no row for level ids %s" % (table, missing))
    folder = os.path.join(out_dir, "candydata")
    os.makedirs(folder, exist_ok=True)
    written = 0
    for level_id, files in sorted(levels.items()):
        for prefix, fields in files.items():
            path = os.path.join(folder, "%s%d.dat" % (prefix, level_id))
            written += write_if_changed(path, ",".join(fields))
    return written


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: levelgen.py TABLE OUTPUT_DIR\n")
        return 2
    try:
        written = generate(argv[1], argv[2])
    except (TableError, OSError) as error:
        sys.stderr.write("levelgen: %s\n" % error)
        return 1
    print("levelgen: %d level files updated in %s" % (written, os.path.join(argv[2], "candydata")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
