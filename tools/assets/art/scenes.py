"""Backgrounds of the scenes (720 x 1280, portrait) and the portrait backgrounds of the look dialog.

Every scene is a wall over a floor seen slightly from above; the floor starts at FLOOR_Y so the
furniture of the rooms stands on one line in every room."""

from svg import P, rect, circle, ellipse, path, line, polygon, group, text

W, H = 720, 1280
FLOOR_Y = 860


def wall_and_floor(wall, wall_dark, floor, floor_line, board):
    parts = [rect(0, 0, W, FLOOR_Y, wall), rect(0, 0, W, 60, wall_dark, opacity="0.35"),
             rect(0, FLOOR_Y, W, H - FLOOR_Y, floor)]
    for i in range(1, 9):
        y = FLOOR_Y + (i * i) * 5.5
        parts.append(rect(0, y, W, 3, floor_line, opacity="0.5"))
    for x in range(-720, 1440, 120):
        parts.append(line(360 + (x - 360) * 0.3, FLOOR_Y, x, H, floor_line, 3, opacity="0.35"))
    parts += [rect(0, FLOOR_Y - 22, W, 22, board), rect(0, FLOOR_Y - 4, W, 4, P["shadow"], opacity="0.15")]
    return "".join(parts)


def window(x, y, w, h, frame, sky, scenery=""):
    return "".join([
        rect(x - 10, y - 10, w + 20, h + 20, frame, rx=6), rect(x, y, w, h, sky), scenery,
        rect(x + w / 2 - 5, y, 10, h, frame), rect(x, y + h / 2 - 5, w, 10, frame),
        path(f"M{x} {y + h * 0.7} L{x + w * 0.35} {y} L{x + w * 0.5} {y} L{x} {y + h}Z", P["paper"], opacity="0.15"),
        rect(x - 24, y + h + 6, w + 48, 16, frame, rx=4),
    ])


def city(x, y, w, h, colour, lit, count=7):
    parts = []
    heights = [0.45, 0.7, 0.35, 0.6, 0.8, 0.5, 0.4, 0.65]
    bw = w / count
    for i in range(count):
        bx = x + i * bw
        bh = h * heights[i % len(heights)]
        parts.append(rect(bx, y + h - bh, bw - 4, bh, colour))
        for wy in range(int(y + h - bh + 12), int(y + h - 10), 26):
            for wx in range(int(bx + 8), int(bx + bw - 16), 18):
                if (wx * 7 + wy * 3) % 5 < 2:
                    parts.append(rect(wx, wy, 8, 10, lit))
    return "".join(parts)


def hills(x, y, w, h):
    return "".join([
        circle(x + w * 0.8, y + h * 0.25, 28, P["yellow"]),
        path(f"M{x} {y + h} L{x} {y + h * 0.7} Q{x + w * 0.3} {y + h * 0.45} {x + w * 0.6} {y + h * 0.7} "
             f"Q{x + w * 0.8} {y + h * 0.6} {x + w} {y + h * 0.65} L{x + w} {y + h} Z", P["green"]),
        ellipse(x + w * 0.25, y + h * 0.2, 40, 14, P["paper"], opacity="0.9"),
    ])


def frame_picture(x, y, w, h, frame, inner):
    return rect(x, y, w, h, frame, rx=4) + rect(x + 10, y + 10, w - 20, h - 20, P["paper"]) + inner


def rug(cx, cy, rx, ry, colour, border):
    return ellipse(cx, cy, rx + 12, ry + 6, border) + ellipse(cx, cy, rx, ry, colour)


def room1():
    stripes = "".join(rect(x, 60, 18, FLOOR_Y - 82, P["wood_light"], opacity="0.18") for x in range(20, W, 60))
    bulb = line(520, 0, 520, 170, P["ink2"], 4) + circle(520, 186, 20, P["gold_light"]) + \
        circle(520, 186, 60, P["gold_light"], opacity="0.18")
    return "".join([
        wall_and_floor("#E9D8BC", "#C9B08A", "#B07A50", "#8A5A38", "#8A5A38"), stripes,
        window(110, 260, 230, 250, P["wood"], P["sky"], hills(110, 260, 230, 250)), bulb,
        frame_picture(430, 330, 150, 110, P["wood_dark"], rect(450, 350, 110, 70, P["blue_light"]) + circle(505, 385, 20, P["orange"])),
        rug(360, 1090, 230, 70, P["red"], P["red_dark"]),
    ])


def room2():
    return "".join([
        wall_and_floor("#CFE3F2", "#9CC2E0", "#C98B5A", "#9C6440", P["white"]),
        rect(0, 540, W, 320, "#B9D5EA"), rect(0, 536, W, 8, P["white"]),
        window(70, 190, 300, 290, P["white"], "#7FB9E8", city(70, 250, 300, 230, "#5E86B5", P["gold_light"])),
        frame_picture(430, 210, 200, 150, P["ink2"], path("M450 340 L500 270 L540 320 L570 290 L610 340 Z", P["teal"])),
        rect(440, 470, 190, 12, P["white"], rx=4), rect(452, 420, 14, 50, P["red"], rx=2), rect(468, 428, 14, 42, P["blue"], rx=2),
        rect(484, 424, 14, 46, P["yellow"], rx=2), path("M560 470 L600 470 L594 440 L566 440 Z", P["orange_dark"]),
        ellipse(572, 424, 9, 18, P["green"], transform="rotate(-20 572 424)"), ellipse(588, 424, 9, 18, P["green_dark"], transform="rotate(20 588 424)"),
        rug(360, 1100, 260, 80, P["teal"], P["teal_dark"]),
    ])


def room3():
    bricks = []
    for row, y in enumerate(range(60, FLOOR_Y - 22, 36)):
        off = 0 if row % 2 == 0 else 45
        for x in range(-45 + off, W, 90):
            bricks.append(rect(x + 3, y + 3, 84, 30, "#4B5266", rx=3))
    night = rect(120, 170, 480, 380, "#22304A") + circle(520, 230, 26, P["gold_light"]) + \
        city(120, 300, 480, 250, "#141B2B", P["gold"])
    return "".join([
        wall_and_floor("#3D4354", "#2B2F3A", "#C9D1DC", "#A6B0BF", P["ink"]), "".join(bricks),
        rect(100, 150, 520, 420, P["ink"], rx=8), night,
        rect(355, 170, 10, 380, P["ink"]), rect(120, 355, 480, 10, P["ink"]),
        line(620, 0, 620, 120, P["ink"], 4), path("M590 120 L650 120 L640 150 L600 150 Z", P["gold"]),
        ellipse(620, 152, 18, 5, P["gold_light"]), rug(360, 1110, 280, 85, P["purple"], P["purple_dark"]),
    ])


def bank():
    columns = "".join(rect(x, 120, 60, FLOOR_Y - 142, P["white"]) + rect(x - 10, 110, 80, 24, P["silver"]) +
                      rect(x - 10, FLOOR_Y - 50, 80, 28, P["silver"]) for x in (60, 600))
    tiles = "".join(rect(x, y, 90, 60, "#D5DBE3" if (x // 90 + y // 60) % 2 else "#EEF1F5")
                    for y in range(FLOOR_Y, H, 60) for x in range(0, W, 90))
    return "".join([
        rect(0, 0, W, FLOOR_Y, "#E3E8EE"), rect(0, 0, W, 100, "#C7D0DB"), tiles, columns,
        path("M180 300 L360 190 L540 300 Z", P["green_dark"]), rect(200, 300, 320, 16, P["green_dark"]),
        circle(360, 255, 26, P["gold"]), text(360, 266, "$", 32, P["gold_dark"]), rect(140, 640, 440, 220, P["green_dark"], rx=8),
        rect(130, 620, 460, 30, P["green"], rx=6), rect(180, 690, 100, 120, P["green"], rx=6),
        rect(310, 690, 100, 120, P["green"], rx=6), rect(440, 690, 100, 120, P["green"], rx=6),
        rect(0, FLOOR_Y - 22, W, 22, P["silver"]),
    ])


def conference():
    seats = "".join(rect(x, y, 56, 40, P["red_dark"], rx=10) + rect(x + 4, y - 20, 48, 30, P["red"], rx=10)
                    for i, y in enumerate(range(980, 1260, 110)) for x in range(20 + (i % 2) * 35, W, 75))
    return "".join([
        rect(0, 0, W, H, "#2D2444"), rect(0, 0, W, 80, "#1E1830"),
        path("M0 0 L120 0 L90 760 L0 780 Z", P["purple_dark"]), path("M720 0 L600 0 L630 760 L720 780 Z", P["purple_dark"]),
        rect(140, 180, 440, 290, P["white"], rx=6), rect(160, 200, 400, 250, P["screen"], rx=3),
        rect(190, 240, 160, 14, P["teal"], rx=5), rect(190, 270, 240, 14, P["yellow"], rx=5),
        rect(190, 300, 120, 14, P["blue"], rx=5), rect(190, 330, 200, 14, P["pink"], rx=5),
        path("M100 0 L180 0 L330 800 L40 800 Z", P["gold_light"], opacity="0.08"),
        path("M540 0 L620 0 L680 800 L390 800 Z", P["gold_light"], opacity="0.08"),
        rect(0, 760, W, 120, "#4A3B6B"), rect(0, 760, W, 14, P["purple"]),
        rect(320, 620, 80, 150, P["walnut"], rx=6), rect(310, 610, 100, 20, P["walnut_dark"], rx=4),
        line(360, 610, 380, 570, P["ink2"], 5), circle(382, 566, 7, P["ink2"]),
        rect(0, 880, W, H - 880, "#3A2F55"), seats,
    ])


def potted_plant(cx, bottom):
    leaves = "".join(ellipse(cx + dx, bottom - 150 + dy, 22, 60, colour, transform=f"rotate({angle} {cx + dx} {bottom - 150 + dy})")
                     for dx, dy, angle, colour in [(-40, 20, -35, P["green_dark"]), (40, 20, 35, P["green_dark"]),
                                                   (-22, -10, -15, P["green"]), (22, -10, 15, P["green"]), (0, -30, 0, P["green_light"])])
    return leaves + path(f"M{cx - 48} {bottom - 90} L{cx + 48} {bottom - 90} L{cx + 36} {bottom} L{cx - 36} {bottom} Z", P["orange_dark"]) + \
        rect(cx - 54, bottom - 100, 108, 16, P["orange"], rx=5)


def office():
    windows = "".join(rect(x, 150, 150, 420, "#8CC4F5") + city(x, 330, 150, 240, "#6A9ACB", P["white"]) +
                      rect(x - 8, 142, 166, 8, P["steel"]) for x in (40, 285, 530))
    return "".join([
        wall_and_floor("#E6EAF0", "#C9D1DC", "#7E8AA3", "#68748C", P["steel"]), windows,
        rect(0, 610, W, 12, P["steel"]), potted_plant(360, FLOOR_Y - 10),
    ])


def shop():
    boxes = [P["red"], P["blue"], P["yellow"], P["green"], P["purple"], P["orange"], P["teal"], P["pink"]]
    shelves = []
    for row, y in enumerate((220, 400, 580)):
        shelves.append(rect(40, y + 120, 640, 16, P["wood_dark"], rx=4))
        for i in range(8):
            h = 70 + (i * 13 + row * 7) % 40
            shelves.append(rect(60 + i * 78, y + 120 - h, 60, h, boxes[(i + row * 3) % 8], rx=6))
            shelves.append(rect(70 + i * 78, y + 130 - h, 40, 10, P["paper"], rx=3, opacity="0.6"))
    tiles = "".join(rect(x, y, 120, 70, "#F3E3C3" if (x // 120 + y // 70) % 2 else "#E8D2A8")
                    for y in range(FLOOR_Y, H, 70) for x in range(0, W, 120))
    return "".join([
        rect(0, 0, W, FLOOR_Y, "#FCE7B6"), rect(0, 0, W, 130, P["orange"]),
        "".join(path(f"M{x} 130 L{x + 45} 130 L{x + 22.5} 175 Z", P["red"] if (x // 90) % 2 else P["paper"])
                for x in range(0, W, 45)),
        "".join(shelves), tiles, rect(0, FLOOR_Y - 22, W, 22, P["wood_dark"]),
    ])


def headquarters():
    stripes = "".join(polygon([(x, FLOOR_Y - 60), (x + 40, FLOOR_Y - 60), (x + 70, FLOOR_Y - 22), (x + 30, FLOOR_Y - 22)],
                              P["yellow"]) for x in range(-30, W, 80))
    grid = "".join(rect(x, y, 118, 118, "#59614A", rx=4) for y in range(FLOOR_Y + 4, H, 122) for x in range(2, W, 122))
    return "".join([
        rect(0, 0, W, FLOOR_Y, "#4E5840"), rect(0, 0, W, 80, "#3B4330"), rect(0, FLOOR_Y, W, H - FLOOR_Y, "#3B4330"), grid,
        rect(0, FLOOR_Y - 60, W, 38, P["ink"]), stripes,
        rect(110, 170, 500, 340, P["ink"], rx=8), rect(125, 185, 470, 310, "#1F3A2E", rx=4),
        "".join(line(125, y, 595, y, P["green"], 1.5, opacity="0.35") for y in range(215, 495, 40)),
        "".join(line(x, 185, x, 495, P["green"], 1.5, opacity="0.35") for x in range(165, 595, 40)),
        circle(360, 340, 110, "none", stroke=P["green"], stroke_width="3", opacity="0.7"),
        circle(360, 340, 60, "none", stroke=P["green"], stroke_width="3", opacity="0.5"),
        path("M360 340 L450 270", "none", stroke=P["green_light"], stroke_width="5"),
        circle(300, 300, 8, P["red"]), circle(430, 390, 8, P["red"]), circle(250, 410, 8, P["yellow"]),
        rect(560, 570, 60, 230, P["ink2"], rx=6), circle(590, 610, 14, P["red"]), circle(590, 660, 14, P["yellow"]),
        circle(590, 710, 14, P["green"]),
    ])


def splash():
    """The start-up picture: the logo over faint lines of code."""
    rng_lines = []
    colours = [P["teal"], P["yellow"], P["blue_light"], P["pink"], P["green_light"]]
    for i, y in enumerate(range(80, H - 60, 44)):
        indent = (i * 37) % 5 * 36
        width = 120 + (i * 97) % 380
        rng_lines.append(rect(60 + indent, y, width, 16, colours[i % len(colours)], rx=8, opacity="0.16"))
        if (i * 13) % 3 == 0:
            rng_lines.append(rect(60 + indent + width + 24, y, 90 + (i * 31) % 140, 16, colours[(i + 2) % len(colours)], rx=8, opacity="0.12"))
    logo = (rect(210, 380, 300, 310, P["blue_dark"], rx=60) + rect(210, 366, 300, 300, P["blue"], rx=60) +
            rect(250, 392, 220, 26, P["paper"], rx=13, opacity="0.25") + text(360, 605, "K", 220, P["paper"]) +
            rect(440, 520, 16, 70, P["yellow"], rx=5))
    return (rect(0, 0, W, H, P["ink"]) + "".join(rng_lines) + logo +
            text(360, 800, "KESTRAVON", 76, P["paper"]) + rect(250, 830, 220, 8, P["yellow"], rx=4))


SCENES = {"splash": splash, "room1": room1, "room2": room2, "room3": room3, "bank": bank, "conference": conference,
          "office": office, "shop": shop, "headquarters": headquarters}

PORTRAIT_BACKS = [
    (P["blue"], P["blue_light"]), (P["green"], P["green_light"]), (P["orange"], P["gold_light"]),
    (P["purple"], "#C3B2F0"), (P["teal"], "#A6EDE6"), (P["pink"], "#FFC4DC"),
]


def portrait_back(index):
    base, light = PORTRAIT_BACKS[index]
    rings = "".join(circle(32, 64, r, "none", stroke=light, stroke_width="3", opacity="0.5") for r in range(12, 70, 10))
    return rect(0, 0, 64, 64, base, rx=12) + group(rings, clip_path="url(#round)") + \
        circle(14, 12, 5, light, opacity="0.6") + circle(52, 16, 3, light, opacity="0.6")


PORTRAIT_DEFS = '<clipPath id="round"><rect width="64" height="64" rx="12"/></clipPath>'
