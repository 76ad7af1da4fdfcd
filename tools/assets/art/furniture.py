"""Furniture and devices of the rooms, drawn on a 64 x 64 grid (rendered as icons)."""

from svg import P, rect, circle, ellipse, path, line, floor_shadow


def table(top, top_dark, leg, drawer=None, modern=False):
    parts = [floor_shadow(32, 56, 54)]
    if modern:
        parts += [rect(10, 26, 3, 29, leg), rect(51, 26, 3, 29, leg),
                  line(11.5, 54, 18, 54, leg, 3), line(52.5, 54, 46, 54, leg, 3)]
    else:
        parts += [rect(9, 26, 5, 29, leg, rx=1.5), rect(50, 26, 5, 29, leg, rx=1.5)]
    parts += [rect(5, 21, 54, 6, top, rx=2), rect(5, 25, 54, 3, top_dark, rx=1.5)]
    if drawer:
        parts += [rect(34, 28, 18, 12, drawer, rx=1.5), rect(40, 33, 6, 2, top_dark, rx=1)]
    return "".join(parts)


def bookcase(frame, frame_dark, back, books, plant=False):
    parts = [floor_shadow(32, 60, 44), rect(12, 4, 40, 56, frame, rx=2.5), rect(15, 7, 34, 50, back, rx=1)]
    shelves = [7, 24, 41]
    for i, y in enumerate(shelves):
        parts.append(rect(15, y + 14, 34, 3, frame_dark))
        x = 17
        for j, colour in enumerate(books[i % len(books)]):
            h = 12 - (j * 3 % 4)
            parts.append(rect(x, y + 14 - h, 4, h, colour, rx=0.8))
            x += 5
        if plant and i == 1:
            parts += [rect(39, y + 9, 7, 5, P["orange_dark"], rx=1), circle(42.5, y + 7, 4, P["green"]),
                      circle(40, y + 5, 2.5, P["green_dark"])]
    return "".join(parts)


def fridge(body, body_dark, handle, doors=1, display=False, height=54):
    top = 60 - height
    parts = [floor_shadow(32, 60, 40), rect(14, top, 36, height, body, rx=4),
             rect(44, top + 2, 4, height - 4, body_dark, rx=2)]
    if doors == 2:
        parts += [rect(31.5, top + 2, 1, height - 4, body_dark), rect(28, top + 14, 2, 14, handle, rx=1),
                  rect(34, top + 14, 2, 14, handle, rx=1)]
    else:
        split = top + height * 0.38
        parts += [rect(14, split, 36, 1.2, body_dark), rect(18, top + 5, 2.5, 8, handle, rx=1.2),
                  rect(18, split + 4, 2.5, 12, handle, rx=1.2)]
    if display:
        parts += [rect(36, top + 8, 9, 6, P["screen"], rx=1), rect(37.5, top + 10, 4, 2, P["teal"], rx=0.5)]
    return "".join(parts)


def desk_lamp(shade, arm, base):
    return "".join([
        floor_shadow(24, 58, 30), ellipse(24, 56, 13, 3.5, base), rect(21, 52, 6, 4, base, rx=1),
        line(24, 53, 18, 32, arm, 3.2), line(18, 32, 34, 16, arm, 3.2), circle(18, 32, 2.6, arm),
        path("M30 12 L46 26 L40 30 L26 20 Z", shade), ellipse(43, 29, 5, 2.2, P["gold_light"], opacity="0.9"),
        path("M41 30 L52 48 L30 48 Z", P["gold_light"], opacity="0.25"),
    ])


def floor_lamp(shade, shade_dark, pole):
    return "".join([
        floor_shadow(32, 60, 26), ellipse(32, 58, 10, 2.6, pole), rect(30.8, 18, 2.4, 40, pole),
        path("M20 20 L24 4 L40 4 L44 20 Z", shade), path("M20 20 L44 20 L43 22 L21 22 Z", shade_dark),
        ellipse(32, 22, 9, 2, P["gold_light"], opacity="0.8"),
    ])


def arc_lamp(shade, pole, base):
    return "".join([
        floor_shadow(16, 60, 22), rect(8, 54, 16, 6, base, rx=2),
        path("M15 55 C14 20 30 6 50 14", "none", stroke=pole, stroke_width="2.6", stroke_linecap="round"),
        path("M42 13 C42 7 58 7 58 13 L60 20 L40 20 Z", shade), ellipse(50, 20, 10, 2.4, P["gold_light"]),
        path("M42 21 L58 21 L62 40 L38 40 Z", P["gold_light"], opacity="0.22"),
    ])


def kettle(body, body_dark, base=None):
    parts = [floor_shadow(30, 58, 40)]
    if base:
        parts.append(rect(12, 52, 36, 6, base, rx=3))
    parts += [path("M14 52 L18 18 Q30 12 42 18 L46 52 Z", body), path("M38 18 Q41 19 42 18 L46 52 L40 52 Z", body_dark),
              path("M46 24 Q58 26 54 44 L50 44 Q54 30 46 30 Z", body_dark), path("M16 24 L6 18 L8 15 L18 20 Z", body),
              rect(24, 11, 12, 4, body_dark, rx=2), rect(22, 30, 6, 14, P["sky"], rx=2, opacity="0.8")]
    return "".join(parts)


def tower(case, case_dark, accent):
    return "".join([
        floor_shadow(32, 60, 32), rect(18, 4, 28, 56, case, rx=3), rect(40, 6, 4, 52, case_dark, rx=1.5),
        rect(22, 10, 16, 4, case_dark, rx=1), rect(22, 17, 16, 4, case_dark, rx=1),
        circle(30, 30, 3.5, accent), circle(30, 30, 1.6, case), rect(22, 44, 16, 1.5, case_dark),
        rect(22, 48, 16, 1.5, case_dark), rect(22, 52, 16, 1.5, case_dark),
    ])


def monitor(frame, stand, screen=P["screen"], wide=False, glow=P["blue"]):
    w = 60 if wide else 50
    x = 32 - w / 2
    return "".join([
        floor_shadow(32, 60, 30), rect(26, 44, 12, 12, stand), rect(18, 55, 28, 4, stand, rx=2),
        rect(x, 8, w, 38, frame, rx=3), rect(x + 3, 11, w - 6, 30, screen, rx=1.5),
        rect(x + 6, 15, w * 0.45, 2.5, glow, rx=1), rect(x + 6, 20, w * 0.3, 2.5, P["teal"], rx=1),
        rect(x + 6, 25, w * 0.55, 2.5, P["yellow"], rx=1), rect(x + 6, 30, w * 0.25, 2.5, glow, rx=1),
    ])


def all_in_one(frame, chin, stand):
    return "".join([
        floor_shadow(32, 60, 30), path("M26 44 L38 44 L42 58 L22 58 Z", stand), rect(18, 56, 28, 3, stand, rx=1.5),
        rect(4, 6, 56, 40, frame, rx=3), rect(7, 9, 50, 29, P["screen"], rx=1), rect(4, 38, 56, 8, chin, rx=3),
        rect(4, 38, 56, 4, chin), circle(32, 42, 1.5, P["steel"]),
        path("M7 38 L20 9 L34 9 L21 38 Z", P["blue_light"], opacity="0.18"),
        rect(11, 14, 18, 2.5, P["blue"], rx=1), rect(11, 19, 12, 2.5, P["teal"], rx=1), rect(11, 24, 22, 2.5, P["yellow"], rx=1),
    ])


def smartphone(body, screen, accent):
    return "".join([
        rect(18, 4, 28, 56, body, rx=6), rect(21, 9, 22, 44, screen, rx=2), rect(28, 6, 8, 1.6, accent, rx=0.8),
        circle(32, 56.5, 1.8, accent), rect(24, 13, 7, 7, P["blue"], rx=2), rect(33, 13, 7, 7, P["green"], rx=2),
        rect(24, 22, 7, 7, P["orange"], rx=2), rect(33, 22, 7, 7, P["pink"], rx=2),
        path("M21 40 L43 22 L43 30 L21 48 Z", P["paper"], opacity="0.12"),
    ])


def tablet(body, screen):
    return "".join([
        rect(6, 12, 52, 40, body, rx=5), rect(10, 16, 44, 32, screen, rx=2), circle(56, 32, 1, P["steel"]),
        rect(14, 20, 16, 10, P["blue"], rx=2), rect(33, 20, 17, 4, P["teal"], rx=1), rect(33, 26, 12, 4, P["yellow"], rx=1),
        rect(14, 34, 36, 3, P["slate"], rx=1), rect(14, 40, 26, 3, P["slate"], rx=1),
        path("M10 44 L40 16 L50 16 L18 48 Z", P["paper"], opacity="0.1"),
    ])


def safe(body, body_dark, dial):
    return "".join([
        floor_shadow(32, 60, 50), rect(8, 10, 48, 46, body, rx=4), rect(12, 14, 40, 38, body_dark, rx=2.5),
        rect(14, 16, 36, 34, body, rx=2), circle(30, 33, 8, dial), circle(30, 33, 5.2, body_dark),
        line(30, 33, 30, 28.5, P["silver"], 1.6), rect(42, 28, 4, 10, dial, rx=2), rect(12, 56, 8, 3, body_dark, rx=1),
        rect(44, 56, 8, 3, body_dark, rx=1),
    ])


def key_cap(fill, top):
    return rect(0, 2, 18, 16, fill, rx=3) + rect(2, 0, 14, 13, top, rx=2.5)


DRAWINGS = {
    "table1": lambda: table(P["wood"], P["wood_dark"], P["wood_dark"]),
    "table2": lambda: table(P["walnut"], P["walnut_dark"], P["walnut_dark"], drawer=P["walnut_dark"]),
    "table3": lambda: table(P["white"], P["silver"], P["ink2"], drawer=P["silver"], modern=True),
    "bookcase1": lambda: bookcase(P["wood"], P["wood_dark"], P["wood_dark"],
                                  [[P["red"], P["blue"], P["yellow"]], [P["green"], P["orange"]], [P["purple"], P["teal"], P["red"]]]),
    "bookcase2": lambda: bookcase(P["walnut"], P["walnut_dark"], P["walnut_dark"],
                                  [[P["blue"], P["red"], P["green"], P["yellow"], P["purple"], P["orange"]],
                                   [P["teal"], P["blue_dark"], P["red_dark"], P["gold"]], [P["green_dark"], P["purple"], P["orange"], P["blue"], P["red"]]]),
    "bookcase3": lambda: bookcase(P["white"], P["silver"], P["silver"],
                                  [[P["ink2"], P["blue"], P["teal"], P["gold"], P["slate"]], [P["red"], P["ink2"]],
                                   [P["blue_dark"], P["teal_dark"], P["gold"], P["purple"], P["slate"], P["red"]]], plant=True),
    "fridge1": lambda: fridge(P["white"], P["silver"], P["steel"], height=44),
    "fridge2": lambda: fridge(P["silver"], P["steel"], P["slate"]),
    "fridge3": lambda: fridge(P["steel"], P["slate"], P["silver"], doors=2, display=True, height=56),
    "lamp1": lambda: desk_lamp(P["green"], P["ink2"], P["ink2"]),
    "lamp2": lambda: floor_lamp(P["orange"], P["orange_dark"], P["ink2"]),
    "lamp3": lambda: arc_lamp(P["white"], P["steel"], P["ink2"]),
    "lamp4": lambda: floor_lamp(P["gold"], P["gold_dark"], P["ink"]),
    "kettle2": lambda: kettle(P["white"], P["silver"], base=P["ink2"]),
    "kettle3": lambda: kettle(P["silver"], P["steel"], base=P["ink"]),
    "tower2": lambda: tower(P["silver"], P["steel"], P["green"]),
    "tower3": lambda: tower(P["ink2"], P["ink"], P["blue"]),
    "monitor2": lambda: monitor(P["silver"], P["steel"]),
    "monitor3": lambda: monitor(P["ink2"], P["ink"], glow=P["purple"]),
    "monitor_wide": lambda: monitor(P["ink"], P["ink2"], wide=True),
    "all_in_one": lambda: all_in_one(P["ink"], P["silver"], P["silver"]),
    "phone_black": lambda: smartphone(P["ink"], P["screen_glow"], P["slate"]),
    "phone_gold": lambda: smartphone(P["gold"], P["screen_glow"], P["gold_dark"]),
    "tablet_dark": lambda: tablet(P["ink2"], P["screen_glow"]),
    "tablet_silver": lambda: tablet(P["silver"], P["screen"]),
    "safe": lambda: safe(P["slate"], P["ink2"], P["silver"]),
    "key_cap": lambda: key_cap(P["ink2"], P["slate"]),
}
