"""Every drawing of ours by name: (width, height, view box, defs, body)."""

import furniture
import parts
import scenes
import ui

UNIT = 64  # the grid of icons, furniture, parts and scene pieces


def drawings():
    out = {}
    for table in (furniture.DRAWINGS, parts.DRAWINGS, ui.PIECES):
        for name, draw in table.items():
            out[name] = (UNIT, UNIT, "", draw())
    for i in range(len(scenes.PORTRAIT_BACKS)):
        out[f"face_background{i + 1}"] = (UNIT, UNIT, scenes.PORTRAIT_DEFS, scenes.portrait_back(i))
    for name, draw in scenes.SCENES.items():
        out[name] = (scenes.W, scenes.H, "", draw())
    for table in (ui.CONTROLS, ui.CODING):
        for name, ((w, h), draw) in table.items():
            out[name] = (w, h, "", draw())
    return out
