"""Tiny SVG writer shared by every drawing: flat shapes, no outlines, one palette."""

from xml.sax.saxutils import escape

# The game's palette. Every drawing takes its colours from here so that rooms, furniture,
# controls and parts look like one game next to the emoji icons.
P = {
    "ink": "#2B2F3A",
    "ink2": "#3D4354",
    "slate": "#566078",
    "steel": "#8C97AB",
    "silver": "#C9D1DC",
    "white": "#F4F6F9",
    "paper": "#FFFFFF",
    "wood": "#C98B5A",
    "wood_dark": "#9C6440",
    "wood_light": "#E2AC7C",
    "walnut": "#7A4B32",
    "walnut_dark": "#5C3624",
    "blue": "#3A8DDE",
    "blue_dark": "#2867A8",
    "blue_light": "#8CC4F5",
    "sky": "#BFE3FF",
    "teal": "#2EC4B6",
    "teal_dark": "#1F9286",
    "green": "#6BBF59",
    "green_dark": "#4A9A3D",
    "green_light": "#A8DE9B",
    "yellow": "#FFC83D",
    "yellow_dark": "#E0A21B",
    "gold": "#F2B632",
    "gold_dark": "#C98B16",
    "gold_light": "#FFE08A",
    "orange": "#FF9A3C",
    "orange_dark": "#E07518",
    "red": "#F0524D",
    "red_dark": "#C23631",
    "pink": "#F77FB0",
    "purple": "#8E6FD8",
    "purple_dark": "#6A4EB3",
    "screen": "#1E2430",
    "screen_glow": "#2E3A4F",
    "shadow": "#000000",
}


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        out.append(f'{key}="{value}"')
    return " ".join(out)


def rect(x, y, w, h, fill, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)}/>'


def circle(cx, cy, r, fill, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>'


def path(d, fill, **kw):
    return f'<path {attrs(d=d, fill=fill, **kw)}/>'


def line(x1, y1, x2, y2, stroke, width, cap="round", **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_linecap=cap, **kw)}/>'


def polygon(points, fill, **kw):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon {attrs(points=pts, fill=fill, **kw)}/>'


def text(x, y, content, size, fill, weight="bold", anchor="middle", family="Roboto, DejaVu Sans, sans-serif"):
    return (f'<text {attrs(x=x, y=y, font_size=size, fill=fill, font_weight=weight, text_anchor=anchor, font_family=family)}>'
            f"{escape(content)}</text>")


def group(*children, **kw):
    return f'<g {attrs(**kw)}>' + "".join(children) + "</g>"


def floor_shadow(cx, y, w):
    """The soft ellipse every standing object casts, so they sit on the room floor."""
    return ellipse(cx, y, w / 2, w / 12, P["shadow"], opacity="0.18")


def document(width, height, body, view=None, defs=""):
    vw, vh = view or (width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {vw} {vh}">' + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>\n")
