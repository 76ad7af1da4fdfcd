"""Controls of the interface, the computer views of the coding dialog and a few scene pieces.
Each entry gives its own pixel size, since controls are drawn at the size the layouts use."""

from svg import P, rect, circle, ellipse, path, line, polygon, text, floor_shadow

BUTTON_COLOURS = {"green": ("green", "green_dark"), "blue": ("blue", "blue_dark"), "orange": ("orange", "orange_dark"),
                  "red": ("red", "red_dark"), "gray": ("steel", "slate"), "gold": ("gold", "gold_dark")}


def button(colour, w=240, h=88):
    face, edge = (P[c] for c in BUTTON_COLOURS[colour])
    r = h * 0.32
    return (rect(0, 6, w, h - 6, edge, rx=r) + rect(0, 0, w, h - 10, face, rx=r) +
            rect(r * 0.6, 7, w - r * 1.2, (h - 10) * 0.28, P["paper"], rx=(h - 10) * 0.14, opacity="0.25"))


def round_button(colour, glyph, size=88):
    face, edge = (P[c] for c in BUTTON_COLOURS[colour])
    c = size / 2
    return (circle(c, c + 3, c - 1, edge) + circle(c, c - 1, c - 4, face) +
            ellipse(c, c * 0.55, c * 0.55, c * 0.2, P["paper"], opacity="0.25") + glyph(c, size))


def glyph_close(c, s):
    d = s * 0.17
    return line(c - d, c - d - 1, c + d, c + d - 1, P["paper"], s * 0.1) + line(c + d, c - d - 1, c - d, c + d - 1, P["paper"], s * 0.1)


def glyph_arrow(direction):
    def draw(c, s):
        d = s * 0.16
        sign = -1 if direction == "left" else 1
        return path(f"M{c - sign * d * 0.7} {c - d * 1.3 - 1} L{c + sign * d} {c - 1} L{c - sign * d * 0.7} {c + d * 1.3 - 1}",
                    "none", stroke=P["paper"], stroke_width=s * 0.1, stroke_linecap="round", stroke_linejoin="round")
    return draw


def glyph_back(c, s):
    d = s * 0.18
    return (path(f"M{c - d * 0.2} {c - d - 1} L{c - d * 1.2} {c - 1} L{c - d * 0.2} {c + d - 1}", "none", stroke=P["paper"],
                 stroke_width=s * 0.09, stroke_linecap="round", stroke_linejoin="round") +
            line(c - d * 1.1, c - 1, c + d * 1.2, c - 1, P["paper"], s * 0.09))


def glyph_menu(c, s):
    d = s * 0.2
    return "".join(line(c - d, c - 1 + o, c + d, c - 1 + o, P["paper"], s * 0.08) for o in (-d * 0.8, 0, d * 0.8))


def glyph_plus(c, s):
    d = s * 0.2
    return line(c - d, c - 1, c + d, c - 1, P["paper"], s * 0.11) + line(c, c - d - 1, c, c + d - 1, P["paper"], s * 0.11)


def glyph_minus(c, s):
    d = s * 0.2
    return line(c - d, c - 1, c + d, c - 1, P["paper"], s * 0.11)


def glyph_play(c, s):
    d = s * 0.17
    return polygon([(c - d * 0.7, c - d - 1), (c + d * 1.1, c - 1), (c - d * 0.7, c + d - 1)], P["paper"])


def glyph_pause(c, s):
    d = s * 0.15
    return rect(c - d * 1.1, c - d * 1.2 - 1, d * 0.7, d * 2.4, P["paper"], rx=2) + rect(c + d * 0.4, c - d * 1.2 - 1, d * 0.7, d * 2.4, P["paper"], rx=2)


def glyph_share(c, s):
    d = s * 0.16
    return (circle(c + d, c - d - 1, d * 0.45, P["paper"]) + circle(c - d, c - 1, d * 0.45, P["paper"]) +
            circle(c + d, c + d - 1, d * 0.45, P["paper"]) + line(c - d, c - 1, c + d, c - d - 1, P["paper"], s * 0.05) +
            line(c - d, c - 1, c + d, c + d - 1, P["paper"], s * 0.05))


def glyph_check(c, s):
    d = s * 0.18
    return path(f"M{c - d} {c - 1} L{c - d * 0.2} {c + d * 0.8 - 1} L{c + d * 1.1} {c - d * 0.9 - 1}", "none", stroke=P["paper"],
                stroke_width=s * 0.1, stroke_linecap="round", stroke_linejoin="round")


def panel(fill, edge, w=512, h=512):
    return rect(0, 8, w, h - 8, edge, rx=36) + rect(0, 0, w, h - 8, fill, rx=36)


def header(w=512, h=96):
    return rect(0, 0, w, h, P["blue"], rx=30) + rect(0, h - 30, w, 30, P["blue_dark"], rx=0, opacity="0.3")


def bar(fill, light, w=400, h=36):
    return rect(0, 0, w, h, fill, rx=h / 2) + rect(h * 0.3, 5, w - h * 0.6, h * 0.28, light, rx=h * 0.14, opacity="0.6")


def bar_back(w=400, h=36):
    return rect(0, 0, w, h, P["ink"], rx=h / 2, opacity="0.55") + rect(2, 2, w - 4, h - 4, P["ink2"], rx=h / 2 - 2, opacity="0.6")


def toggle(on, w=120, h=64):
    track = P["green"] if on else P["steel"]
    knob_x = w - h / 2 if on else h / 2
    return rect(0, 0, w, h, track, rx=h / 2) + circle(knob_x, h / 2, h / 2 - 6, P["paper"])


def tab(on, w=220, h=88):
    if on:
        return rect(0, 0, w, h, P["paper"], rx=24) + rect(0, h - 24, w, 24, P["paper"]) + rect(20, 8, w - 40, 6, P["blue"], rx=3)
    return rect(4, 12, w - 8, h - 12, P["silver"], rx=22) + rect(4, h - 22, w - 8, 22, P["silver"])


def badge(w=160, h=56):
    return rect(0, 0, w, h, P["paper"], rx=h / 2) + rect(3, 3, w - 6, h - 6, P["white"], rx=h / 2 - 3, stroke=P["silver"], stroke_width="3")


def level_badge(s=96):
    c = s / 2
    pts = []
    import math
    for i in range(16):
        r = c - 2 if i % 2 == 0 else c - 10
        a = math.pi * 2 * i / 16
        pts.append((round(c + r * math.sin(a), 2), round(c - r * math.cos(a), 2)))
    return polygon(pts, P["gold_dark"]) + circle(c, c, c - 14, P["gold"]) + circle(c, c, c - 20, P["gold_light"], opacity="0.35")


def alert(s=48):
    c = s / 2
    return circle(c, c, c - 1, P["red_dark"]) + circle(c, c - 1, c - 4, P["red"]) + rect(c - 3, c * 0.45, 6, c * 0.8, P["paper"], rx=3) + circle(c, c * 1.5, 3.2, P["paper"])


def ribbon(w=120, h=56):
    return (polygon([(0, 6), (w, 6), (w - 14, h / 2 + 3), (w, h), (0, h), (14, h / 2 + 3)], P["red_dark"]) +
            rect(10, 0, w - 20, h - 8, P["gold"], rx=8) + text(w / 2, h * 0.62, "x2", h * 0.5, P["red_dark"]))


def input_field(w=480, h=88):
    return rect(0, 0, w, h, P["silver"], rx=20) + rect(3, 3, w - 6, h - 6, P["paper"], rx=18) + rect(3, 3, w - 6, 10, P["silver"], rx=5, opacity="0.4")


def list_row(w=640, h=160):
    return rect(0, 6, w, h - 6, P["silver"], rx=24) + rect(0, 0, w, h - 8, P["paper"], rx=24)


def top_panel(face, edge, w=720, h=200):
    """The strip behind the top panel; each room theme has its own colours."""
    return rect(0, 0, w, h, face, opacity="0.94") + rect(0, h - 8, w, 8, edge)


# The three themes of the scenes: the home flats and the scenes that share their look.
THEMES = {"room1": (P["walnut"], P["wood"]), "room2": (P["blue_dark"], P["blue_light"]), "room3": (P["ink"], P["blue"])}


def portrait_frame(s=256):
    c = s / 2
    return circle(c, c, c - 6, "none", stroke=P["gold"], stroke_width="12") + circle(c, c, c - 14, "none", stroke=P["gold_light"], stroke_width="3")


def spinner(s=96):
    c = s / 2
    r = c - 8
    return (circle(c, c, r, "none", stroke=P["silver"], stroke_width="10", opacity="0.4") +
            path(f"M{c} {c - r} A{r} {r} 0 0 1 {c + r} {c}", "none", stroke=P["blue"], stroke_width="10", stroke_linecap="round"))


def caret(w=6, h=52):
    return rect(0, 0, w, h, P["blue"], rx=3)


def bubble(w=560, h=300):
    return (path(f"M40 {h - 70} L10 {h - 4} L110 {h - 70} Z", P["paper"]) + rect(0, 0, w, h - 60, P["paper"], rx=40) +
            rect(12, h - 80, w - 24, 14, P["silver"], rx=7, opacity="0.35"))


def flag_en(w=128, h=96):
    return (rect(0, 0, w, h, "#2B4E9E", rx=10) +
            line(0, 0, w, h, P["paper"], 18, cap="butt") + line(w, 0, 0, h, P["paper"], 18, cap="butt") +
            line(0, 0, w, h, P["red"], 6, cap="butt") + line(w, 0, 0, h, P["red"], 6, cap="butt") +
            rect(w / 2 - 14, 0, 28, h, P["paper"]) + rect(0, h / 2 - 14, w, 28, P["paper"]) +
            rect(w / 2 - 8, 0, 16, h, P["red"]) + rect(0, h / 2 - 8, w, 16, P["red"]))


def flag_ru(w=128, h=96):
    return (rect(0, 0, w, h, P["paper"], rx=10) + rect(0, h / 3, w, h / 3, "#2B4E9E") +
            rect(0, h * 2 / 3, w, h / 3, P["red"], rx=10) + rect(0, h * 2 / 3, w, 12, P["red"]))


def logo(s=512):
    c = s / 2
    return (rect(16, 40, s - 32, s - 56, P["blue_dark"], rx=90) + rect(16, 16, s - 32, s - 56, P["blue"], rx=90) +
            rect(70, 64, s - 140, 40, P["paper"], rx=20, opacity="0.25") +
            text(c, c + 70, "K", 300, P["paper"]) + rect(c + 90, c + 10, 22, 90, P["yellow"], rx=6))


def box_opened(s=64):
    return "".join([
        floor_shadow(32, 60, 48), path("M10 30 L54 30 L50 58 L14 58 Z", P["red_dark"]), rect(10, 30, 44, 8, P["red"]),
        rect(28, 30, 8, 28, P["gold"]), polygon([(6, 22), (30, 14), (34, 20), (10, 28)], P["red"]),
        rect(18, 17, 6, 8, P["gold"], transform="rotate(-18 21 21)"),
        circle(20, 10, 2, P["yellow"]), circle(44, 8, 2.5, P["teal"]), circle(52, 20, 2, P["pink"]), circle(38, 18, 1.6, P["gold"]),
        path("M30 28 L32 18 L34 28 Z", P["gold_light"], opacity="0.8"),
    ])


def workplace(s=64):
    return "".join([
        floor_shadow(32, 60, 58), rect(4, 30, 56, 5, P["white"], rx=1.5), rect(6, 35, 3, 22, P["steel"]), rect(55, 35, 3, 22, P["steel"]),
        rect(18, 10, 28, 18, P["ink2"], rx=2), rect(20, 12, 24, 14, P["screen"], rx=1), rect(22, 15, 10, 1.8, P["teal"], rx=0.9),
        rect(22, 19, 14, 1.8, P["yellow"], rx=0.9), rect(29, 28, 6, 2, P["ink2"]), rect(22, 30, 20, 1.5, P["silver"]),
        ellipse(32, 46, 9, 4, P["blue_dark"]), rect(24, 38, 16, 9, P["blue"], rx=3), rect(31, 49, 2, 7, P["ink2"]),
        rect(25, 56, 14, 2, P["ink2"], rx=1), rect(48, 26, 5, 4, P["orange"], rx=1),
    ])


# -- Coding dialog: the computer seen by the player, a monitor above its keyboard -----------------

MONITORS = {  # bezel, bezel edge, trim (gold variants replace the trim)
    1: ("#E4DCC8", "#C7BC9F", "#B3A783"),
    2: (P["silver"], P["steel"], P["slate"]),
    3: (P["ink2"], P["ink"], P["blue"]),
    4: (P["white"], P["silver"], P["steel"]),
}


def coding_monitor(kind, gold, w=600, h=440):
    bezel, edge, trim = MONITORS[kind]
    if gold:
        trim = P["gold"]
    thick = 44 if kind == 1 else 24
    body = [rect(w / 2 - 50, h - 60, 100, 50, edge), rect(w / 2 - 120, h - 18, 240, 18, edge, rx=9),
            rect(0, 0, w, h - 50, edge, rx=26), rect(0, 0, w, h - 58, bezel, rx=24),
            rect(thick, thick, w - thick * 2, h - 58 - thick * 2, P["screen"], rx=10),
            rect(thick - 6, thick - 6, w - thick * 2 + 12, h - 58 - thick * 2 + 12, "none", rx=14, stroke=trim, stroke_width="4")]
    if kind == 1:
        body += [circle(w - 30, h - 80, 8, P["green"]), rect(30, h - 86, 60, 10, edge, rx=5)]
    elif kind == 4:
        body += [rect(0, h - 120, w, 62, P["silver"], rx=0), rect(0, h - 120, w, 8, P["white"]), circle(w / 2, h - 88, 10, P["steel"])]
    else:
        body += [circle(w - 40, h - 70, 6, trim)]
    if gold:
        body += [rect(20, 6, w - 40, 8, P["gold_light"], rx=4, opacity="0.7")]
    return "".join(body)


KEY_ROWS = [(12, 0), (12, 0.25), (11, 0.5), (10, 0.75)]


def key_positions(w, h):
    keys = []
    kw = (w - 40) / 12.6
    for row, (count, offset) in enumerate(KEY_ROWS):
        for i in range(count):
            keys.append((20 + (offset + i) * kw * 1.05, 22 + row * 40, kw * 0.92, 34))
    keys.append((20 + 2.5 * kw, 22 + 4 * 40, kw * 7.5, 30))
    return keys


def coding_keyboard(kind, gold, w=600, h=220):
    bezel, edge, trim = MONITORS[kind]
    key = P["ink2"] if kind == 3 else P["white"]
    key_edge = P["ink"] if kind == 3 else P["silver"]
    body = [rect(0, 10, w, h - 10, edge, rx=22), rect(0, 0, w, h - 12, P["gold"] if gold else bezel, rx=22)]
    for (x, y, kw, kh) in key_positions(w, h):
        body += [rect(x, y + 3, kw, kh, key_edge, rx=7), rect(x, y, kw, kh - 3, key, rx=7)]
    body.append(rect(w - 110, 8, 80, 6, trim, rx=3))
    return "".join(body)


PRESSED_KEYS = {1: (3, 17, 28, 41, 46), 2: (7, 14, 25, 33, 44), 3: (1, 10, 21, 37, 45)}


def key_press(frame, gold, w=600, h=220):
    keys = key_positions(w, h)
    light = P["orange"] if gold else P["blue"]
    return "".join(rect(x, y + 3, kw, kh - 3, light, rx=7, opacity="0.85") for i, (x, y, kw, kh) in enumerate(keys)
                   if i in PRESSED_KEYS[frame])


CONTROLS = {}
for _colour in BUTTON_COLOURS:
    CONTROLS[f"button_{_colour}"] = ((240, 88), lambda c=_colour: button(c))
for _name, _colour, _glyph in [("close", "red", glyph_close), ("back", "blue", glyph_back), ("menu", "blue", glyph_menu),
                               ("prev", "blue", glyph_arrow("left")), ("next", "blue", glyph_arrow("right")),
                               ("plus", "green", glyph_plus), ("minus", "orange", glyph_minus), ("video", "green", glyph_play),
                               ("pause", "blue", glyph_pause), ("share", "blue", glyph_share), ("ok", "green", glyph_check)]:
    CONTROLS[f"button_{_name}"] = ((88, 88), lambda c=_colour, g=_glyph: round_button(c, g))


def glyph_backspace(c, s):
    d = s * 0.2
    return (path(f"M{c - d * 1.3} {c - 1} L{c - d * 0.5} {c - d - 1} L{c + d * 1.2} {c - d - 1} L{c + d * 1.2} {c + d - 1} "
                 f"L{c - d * 0.5} {c + d - 1} Z", "none", stroke=P["paper"], stroke_width=s * 0.06, stroke_linejoin="round") +
            line(c - d * 0.1, c - d * 0.45 - 1, c + d * 0.75, c + d * 0.45 - 1, P["paper"], s * 0.06) +
            line(c + d * 0.75, c - d * 0.45 - 1, c - d * 0.1, c + d * 0.45 - 1, P["paper"], s * 0.06))


CONTROLS["button_delete"] = ((88, 88), lambda: round_button("red", glyph_backspace))
CONTROLS["button_big"] = ((200, 200), lambda: round_button("orange", lambda c, s: "", size=200))
CONTROLS.update({
    "panel": ((512, 512), lambda: panel(P["paper"], P["silver"])),
    "panel_dark": ((512, 512), lambda: panel(P["ink2"], P["ink"])),
    "panel_wide": ((640, 480), lambda: panel(P["paper"], P["silver"], 640, 480)),
    "panel_tall": ((640, 1000), lambda: panel(P["paper"], P["silver"], 640, 1000)),
    "panel_header": ((512, 96), header),
    "bar_back": ((400, 36), bar_back),
    "bar_progress": ((400, 36), lambda: bar(P["blue"], P["blue_light"])),
    "bar_health": ((400, 36), lambda: bar(P["red"], "#FF9C98")),
    "bar_food": ((400, 36), lambda: bar(P["orange"], P["gold_light"])),
    "bar_energy": ((400, 36), lambda: bar(P["yellow"], P["gold_light"])),
    "bar_exp": ((400, 36), lambda: bar(P["teal"], "#A6EDE6")),
    "toggle_on": ((120, 64), lambda: toggle(True)),
    "toggle_off": ((120, 64), lambda: toggle(False)),
    "tab_on": ((220, 88), lambda: tab(True)),
    "tab_off": ((220, 88), lambda: tab(False)),
    "badge": ((160, 56), badge),
    "badge_level": ((96, 96), level_badge),
    "alert": ((48, 48), alert),
    "daily_bonus": ((120, 56), ribbon),
    "input_field": ((480, 88), input_field),
    "list_row": ((640, 160), list_row),
    "portrait_frame": ((256, 256), portrait_frame),
    "spinner": ((96, 96), spinner),
    "caret": ((6, 52), caret),
    "flag_en": ((128, 96), flag_en),
    "flag_ru": ((128, 96), flag_ru),
    "logo": ((512, 512), logo),
    "bubble": ((560, 300), bubble),
})

for _theme, (_face, _edge) in THEMES.items():
    CONTROLS[f"top_panel_{_theme}"] = ((720, 200), lambda f=_face, e=_edge: top_panel(f, e))

CODING = {}
for _kind in MONITORS:
    for _gold in (False, True):
        _suffix = "_gold" if _gold else ""
        CODING[f"pc{_kind}_monitor{_suffix}"] = ((600, 440), lambda k=_kind, g=_gold: coding_monitor(k, g))
        CODING[f"pc{_kind}_keyboard{_suffix}"] = ((600, 220), lambda k=_kind, g=_gold: coding_keyboard(k, g))
for _frame in PRESSED_KEYS:
    CODING[f"keys_press{_frame}"] = ((600, 220), lambda f=_frame: key_press(f, False))
    CODING[f"keys_press_gold{_frame}"] = ((600, 220), lambda f=_frame: key_press(f, True))

PIECES = {"box_opened": box_opened, "workplace": workplace}


def slash(s=64):
    return line(10, 54, 54, 10, P["paper"], 9) + line(10, 54, 54, 10, P["red"], 5.5)


PIECES["slash"] = slash


def wing(s=64):
    """A wing of the flying reward, hinged at its lower left corner so it can flap around there."""
    import math
    hinge_x, hinge_y = 10, 54
    feathers = []
    for i in range(5):
        angle = -80 + i * 14
        length = 50 - i * 6
        cx = hinge_x + math.cos(math.radians(angle)) * length / 2
        cy = hinge_y + math.sin(math.radians(angle)) * length / 2
        colour = P["paper"] if i % 2 == 0 else P["sky"]
        feathers.append(ellipse(round(cx, 2), round(cy, 2), length / 2, 6.5, colour,
                                transform=f"rotate({angle} {round(cx, 2)} {round(cy, 2)})"))
    return "".join(reversed(feathers)) + circle(hinge_x + 2, hinge_y - 2, 8, P["sky"]) + circle(hinge_x + 2, hinge_y - 2, 5, P["paper"])


PIECES["wing"] = wing
