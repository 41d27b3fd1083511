"""korvan-cli's true-size files and labels, read back by independent readers.

Runs `korvan-cli process --json` with --dxf, --svg-true-size and --labels on a
50-piece job (and once more planned on stock) and checks that every piece of
the JSON document is in each master plate's DXF (read with ezdxf) and SVG
(read with an XML parser) at its place and size to 0.01 mm, that the cuts
lie on the layer CUTS, and that the labels PDF has the pages its format gives
and every part's name as often as it has pieces (pdfinfo, pdftotext).

A list of names too long for a small label checks that they are wrapped,
never cut off.

Usage: CncFiles.py KORVAN_CLI PARTS.csv STOCK.csv LONG_NAMES.csv WORK_FOLDER
"""
import json
import math
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

TOLERANCE = 0.01
SVG = "{http://www.w3.org/2000/svg}"


def run(*arguments):
    done = subprocess.run(arguments, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{arguments} failed ({done.returncode}): {done.stderr}")
    return done.stdout


def close(a, b):
    return abs(a - b) <= TOLERANCE


def same_rects(found, expected, what):
    """Every expected rectangle (x, y, x_size, y_size) found once, nothing else."""
    if len(found) != len(expected):
        sys.exit(f"{what}: {len(found)} pieces, expected {len(expected)}")
    left = list(found)
    for rect in expected:
        match = [f for f in left if all(close(a, b) for a, b in zip(f, rect))]
        if not match:
            sys.exit(f"{what}: no piece at {rect}; found {left}")
        left.remove(match[0])


def expected_pieces(sheet):
    return [(p["x"], p["y"], p["x_size"], p["y_size"]) for p in sheet["pieces"]]


def check_dxf(path, sheet, size):
    document = ezdxf.readfile(path)
    if document.header["$INSUNITS"] != 4:
        sys.exit(f"{path}: $INSUNITS is {document.header['$INSUNITS']}, not 4 (mm)")
    layers = {layer.dxf.name for layer in document.layers}
    if not {"BOARD", "PIECES", "NAMES", "CUTS"} <= layers:
        sys.exit(f"{path}: layers {layers}")
    width, height = size
    found, board, names, cuts = [], [], [], 0
    for entity in document.modelspace():
        layer = entity.dxf.layer
        if entity.dxftype() == "LWPOLYLINE" and entity.closed:
            xs = [p[0] for p in entity.get_points("xy")]
            ys = [p[1] for p in entity.get_points("xy")]
            # DXF's Y axis points up: the top edge is the master plate's height - y.
            rect = (min(xs), height - max(ys), max(xs) - min(xs), max(ys) - min(ys))
            (found if layer == "PIECES" else board).append(rect)
        elif entity.dxftype() == "TEXT" and layer == "NAMES":
            names.append(entity.dxf.text)
        elif entity.dxftype() == "LINE" and layer == "CUTS":
            cuts += 1
    same_rects(found, expected_pieces(sheet), path)
    same_rects(board, [(0, 0, width, height)], path + " (board)")
    if sheet["cuts"] is not None and cuts != len(sheet["cuts"]):
        sys.exit(f"{path}: {cuts} cut lines, the cut list has {len(sheet['cuts'])}")
    wanted = sorted(f"#{p['piece']} {p['name']}" for p in sheet["pieces"])
    if sorted(names) != wanted:
        sys.exit(f"{path}: names {sorted(names)}, expected {wanted}")


def check_svg(path, sheet, size):
    root = ElementTree.parse(path).getroot()
    width, height = size
    if root.get("width") != f"{width:g}mm" or root.get("height") != f"{height:g}mm":
        sys.exit(f"{path}: width {root.get('width')}, height {root.get('height')}")
    if [float(v) for v in root.get("viewBox").split()] != [0, 0, width, height]:
        sys.exit(f"{path}: viewBox {root.get('viewBox')}")
    groups = {g.get("id"): g for g in root.findall(SVG + "g")}
    if list(groups) != ["BOARD", "PIECES", "NAMES", "CUTS"]:
        sys.exit(f"{path}: groups {list(groups)}")
    found = [tuple(float(r.get(k)) for k in ("x", "y", "width", "height"))
             for r in groups["PIECES"].findall(SVG + "rect")]
    same_rects(found, expected_pieces(sheet), path)


def sheet_size(document, sheet):
    if "stock" in sheet:
        return sheet["stock"]["x_size"], sheet["stock"]["y_size"]
    settings = document["settings"]
    return settings["master_width"], settings["master_height"]


def check_files(cli, parts, work, extra, label_format, per_page):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    dxf, svg, labels = (os.path.join(work, n) for n in ("dxf", "svg", "labels.pdf"))
    document = json.loads(run(cli, "process", "--json", "--dxf", dxf, "--svg-true-size", svg,
                              "--labels", labels, "--label-format", label_format,
                              *extra, parts))
    stem = os.path.splitext(os.path.basename(parts))[0]
    for sheet in document["sheets"]:
        name = f"{stem}-{sheet['sheet']}"
        if "stock" in sheet:
            stock = sheet["stock"]
            name += f"-{stock['name']}-{stock['x_size']:g}x{stock['y_size']:g}"
        size = sheet_size(document, sheet)
        check_dxf(os.path.join(dxf, name + ".dxf"), sheet, size)
        check_svg(os.path.join(svg, name + ".svg"), sheet, size)
    sheets = len(document["sheets"])
    if len(os.listdir(dxf)) != sheets or len(os.listdir(svg)) != sheets:
        sys.exit(f"{work}: not one file per master plate: {os.listdir(dxf)}")

    pieces = document["summary"]["pieces"]
    info = run("pdfinfo", labels)
    pages = int(next(l.split()[1] for l in info.splitlines() if l.startswith("Pages:")))
    if pages != math.ceil(pieces / per_page):
        sys.exit(f"{labels}: {pages} pages for {pieces} labels of {per_page} a page")
    text = run("pdftotext", "-layout", labels, "-")
    for part in document["summary"]["parts"]:
        if text.count(part["name"]) != part["pieces"]:
            sys.exit(f"{labels}: '{part['name']}' {text.count(part['name'])} times, "
                     f"expected {part['pieces']}")
    return sheets


def check_long_names(cli, parts, work):
    os.makedirs(work, exist_ok=True)
    labels = os.path.join(work, "long-names.pdf")
    document = json.loads(run(cli, "process", "--json", "--labels", labels, "--label-format",
                              "roll-62x29", parts))
    # One label a page: its wrapped lines joined again give the whole name.
    pages = run("pdftotext", labels, "-").split("\f")
    for part in document["summary"]["parts"]:
        found = sum(part["name"] in " ".join(p.split()) or part["name"] in "".join(p.split())
                    for p in pages)
        if found != part["pieces"]:
            sys.exit(f"{labels}: '{part['name']}' whole on {found} labels, "
                     f"expected {part['pieces']}")


def main():
    cli, parts, stock, long_names, work = sys.argv[1:6]
    check_long_names(cli, long_names, work)
    plain = check_files(cli, parts, os.path.join(work, "plain"), ["--height", "2440", "--width",
                        "1220", "--kerf", "4"], "a4-3x7", 21)
    on_stock = check_files(cli, parts, os.path.join(work, "stock"), ["--stock", stock],
                           "roll-62x29", 1)
    print(f"{plain} and {on_stock} master plates read back")


if __name__ == "__main__":
    main()
