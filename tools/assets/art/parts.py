"""Computer parts in three generations: one drawing per kind, the generation picks the board
colours (green, blue, black with gold)."""

from svg import P, rect, circle, path, line

GENERATIONS = {
    1: {"board": P["green_dark"], "light": P["green"], "chip": P["ink2"], "metal": P["silver"], "accent": P["yellow"]},
    2: {"board": P["blue_dark"], "light": P["blue"], "chip": P["ink"], "metal": P["silver"], "accent": P["teal"]},
    3: {"board": P["ink"], "light": P["ink2"], "chip": P["ink2"], "metal": P["gold"], "accent": P["gold_light"]},
}


def motherboard(c):
    parts = [rect(6, 6, 52, 52, c["board"], rx=3), rect(9, 9, 46, 46, c["light"], rx=2, opacity="0.35"),
             rect(12, 12, 18, 18, c["metal"], rx=2), rect(15, 15, 12, 12, c["chip"], rx=1)]
    for i in range(4):
        parts.append(rect(36 + i * 4.5, 12, 2.5, 26, c["chip"], rx=1))
    parts += [rect(12, 36, 20, 5, c["chip"], rx=1), rect(12, 45, 20, 5, c["chip"], rx=1),
              circle(44, 48, 4, c["accent"]), circle(44, 48, 2, c["board"])]
    for x in (8, 54):
        for y in (8, 54):
            parts.append(circle(x + (1 if x < 30 else -1), y + (1 if y < 30 else -1), 1.3, c["metal"]))
    return "".join(parts)


def cpu(c):
    parts = []
    for i in range(6):
        o = 15 + i * 6.6
        parts += [rect(o, 4, 2.4, 8, c["metal"], rx=1), rect(o, 52, 2.4, 8, c["metal"], rx=1),
                  rect(4, o, 8, 2.4, c["metal"], rx=1), rect(52, o, 8, 2.4, c["metal"], rx=1)]
    parts += [rect(10, 10, 44, 44, c["board"], rx=4), rect(17, 17, 30, 30, c["metal"], rx=3),
              rect(22, 22, 20, 20, c["chip"], rx=2), circle(15, 15, 1.6, c["accent"])]
    return "".join(parts)


def ram(c):
    parts = [rect(4, 18, 56, 24, c["board"], rx=2), rect(4, 38, 56, 4, c["light"]),
             rect(29, 38, 3, 4, P["paper"], opacity="0")]
    for i in range(4):
        parts.append(rect(8 + i * 13, 22, 10, 12, c["chip"], rx=1.2))
    for i in range(18):
        parts.append(rect(6 + i * 3, 42, 2, 5, c["metal"]))
    parts.append(rect(31, 40, 3, 7, P["white"]))
    return "".join(parts)


def hdd(c):
    return "".join([
        rect(10, 4, 44, 56, c["metal"], rx=4), rect(14, 8, 36, 48, c["light"], rx=3, opacity="0.55"),
        circle(32, 26, 15, c["metal"]), circle(32, 26, 13, P["white"]), circle(32, 26, 4, c["chip"]),
        line(32, 26, 44, 42, c["chip"], 3), circle(44, 42, 3, c["accent"]),
        rect(16, 48, 14, 4, c["board"], rx=1), circle(14, 8, 1.2, c["chip"]), circle(50, 8, 1.2, c["chip"]),
        circle(14, 56, 1.2, c["chip"]), circle(50, 56, 1.2, c["chip"]),
    ])


def video(c):
    return "".join([
        rect(4, 14, 50, 30, c["board"], rx=3), rect(54, 14, 6, 36, c["metal"], rx=1),
        circle(20, 29, 11, c["chip"]), circle(20, 29, 8.5, c["light"]), circle(20, 29, 2.5, c["chip"]),
        circle(42, 29, 8, c["chip"]), circle(42, 29, 6, c["light"]), circle(42, 29, 2, c["chip"]),
        path("M20 20.5 L22 29 L20 29 Z M11.5 29 L20 27 L20 29 Z", c["chip"]),
        rect(10, 44, 30, 5, c["metal"]), rect(55.5, 20, 3, 5, c["chip"], rx=1), rect(55.5, 30, 3, 5, c["chip"], rx=1),
        rect(6, 16, 6, 2, c["accent"], rx=1),
    ])


def lan(c):
    return "".join([
        rect(6, 16, 44, 26, c["board"], rx=3), rect(50, 12, 8, 38, c["metal"], rx=1),
        rect(14, 22, 14, 12, c["chip"], rx=1.5), rect(32, 22, 6, 6, c["chip"], rx=1),
        rect(51.5, 22, 5, 8, c["chip"], rx=0.8), rect(52.5, 24, 3, 2, c["accent"]),
        rect(12, 42, 24, 5, c["metal"]), circle(42, 36, 2, c["accent"]), circle(36, 36, 2, P["green_light"]),
        path("M46 4 Q56 4 60 10", "none", stroke=c["accent"], stroke_width="2.4", stroke_linecap="round"),
        path("M48 8 Q54 8 56 11", "none", stroke=c["accent"], stroke_width="2.4", stroke_linecap="round"),
    ])


KINDS = {"mother": motherboard, "core": cpu, "ram": ram, "hdd": hdd, "video": video, "lan": lan}

DRAWINGS = {f"comp_{kind}_{gen}": (lambda k=kind, g=gen: KINDS[k](GENERATIONS[g]))
            for kind in KINDS for gen in GENERATIONS}
