#!/usr/bin/env python3
"""Draws the main window's picture (assets/Image1.jpg, 548 x 1192) and the program's icon
(app/org.quenlo.Quenlo.png, 128 x 128) with ImageMagick's convert: a lattice mast with a
beam antenna under a dusk sky, radio waves, and "CQ TEST" in Morse code.

Run it from anywhere; it needs python3 and imagemagick. The output is kept in the repository,
so only a change of the picture needs a run.
"""
import pathlib
import random
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 548, 1192
MORSE_CQ_TEST = "-.-. --.- / - . ... -"


def mast(cx, top, bottom, half_base, half_top):
    """The lattice mast: two legs and cross braces, as MVG draw commands."""
    cmds = ["stroke '#1b1b2f' stroke-width 9 fill none",
            f"line {cx - half_base},{bottom} {cx - half_top},{top}",
            f"line {cx + half_base},{bottom} {cx + half_top},{top}"]
    cmds.append("stroke-width 4")
    sections = 14
    for i in range(sections):
        y0 = bottom - (bottom - top) * i / sections
        y1 = bottom - (bottom - top) * (i + 1) / sections
        w0 = half_base - (half_base - half_top) * i / sections
        w1 = half_base - (half_base - half_top) * (i + 1) / sections
        cmds.append(f"line {cx - w0:.0f},{y0:.0f} {cx + w1:.0f},{y1:.0f}")
        cmds.append(f"line {cx + w0:.0f},{y0:.0f} {cx - w1:.0f},{y1:.0f}")
        cmds.append(f"line {cx - w1:.0f},{y1:.0f} {cx + w1:.0f},{y1:.0f}")
    return cmds


def beam(cx, y, boom, elements):
    """A beam antenna seen from the side: a boom with its elements."""
    cmds = ["stroke '#e8e8e8' stroke-width 7", f"line {cx - boom},{y} {cx + boom},{y}", "stroke-width 5"]
    for i, half in enumerate(elements):
        x = cx - boom + 12 + i * (2 * boom - 24) / (len(elements) - 1)
        cmds.append(f"line {x:.0f},{y - half} {x:.0f},{y + half}")
    return cmds


def waves(cx, cy, count, start, step, colour):
    cmds = [f"stroke '{colour}' stroke-width 6 fill none"]
    for i in range(count):
        r = start + i * step
        cmds.append(f"arc {cx - r},{cy - r} {cx + r},{cy + r} 200,250")
        cmds.append(f"arc {cx - r},{cy - r} {cx + r},{cy + r} 290,340")
    return cmds


def morse(x, y, text, unit):
    cmds = ["stroke none fill '#ffd34d'"]
    for symbol in text:
        if symbol == ".":
            cmds.append(f"circle {x + unit / 2:.0f},{y:.0f} {x + unit / 2:.0f},{y - unit / 2:.0f}")
            y += 2 * unit
        elif symbol == "-":
            cmds.append(f"roundrectangle {x:.0f},{y - unit / 2:.0f} {x + unit:.0f},{y + 2.5 * unit:.0f} 6,6")
            y += 4 * unit
        else:
            y += 2 * unit
    return cmds


def picture():
    rng = random.Random(2004)
    stars = ["stroke none fill '#fffbe6'"]
    for _ in range(70):
        x, y, r = rng.randrange(WIDTH), rng.randrange(520), rng.choice([1, 1, 2, 2, 3])
        stars.append(f"circle {x},{y} {x + r},{y}")
    hills = ["stroke none fill '#243b2a'",
             f"path 'M 0,{HEIGHT} L 0,1010 Q 140,930 300,990 T {WIDTH},960 L {WIDTH},{HEIGHT} Z'",
             "fill '#1a2b1f'",
             f"path 'M 0,{HEIGHT} L 0,1090 Q 200,1020 380,1080 T {WIDTH},1060 L {WIDTH},{HEIGHT} Z'"]
    cx, top = 250, 250
    draw = (stars + waves(cx, top - 10, 4, 70, 55, "#7fd3ff") + mast(cx, top, 1110, 110, 16)
            + beam(cx, top - 10, 150, [70, 62, 56, 50, 46]) + beam(cx, top + 120, 120, [52, 46, 42, 38])
            + hills + morse(480, 120, MORSE_CQ_TEST, 14))
    subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "gradient:#0b1a4a-#f08a3c",
                    "-draw", " ".join(draw),
                    "-font", "Liberation-Sans-Bold", "-pointsize", "64", "-fill", "#ffffff",
                    "-gravity", "south", "-annotate", "+0+40", "CQ TEST",
                    "-quality", "90", "-sampling-factor", "4:2:0", "-strip",
                    str(ROOT / "assets" / "Image1.jpg")], check=True)


def icon():
    draw = (["stroke none fill '#123a7a'", "roundrectangle 4,4 123,123 22,22"]
            + waves(64, 46, 2, 26, 18, "#7fd3ff")
            + ["stroke '#ffffff' stroke-width 6", "line 64,46 64,116", "stroke-width 5", "line 30,116 64,46",
               "line 98,116 64,46"]
            + beam(64, 46, 40, [20, 17, 14]))
    subprocess.run(["convert", "-size", "128x128", "xc:none", "-draw", " ".join(draw), "-depth", "8", "-strip",
                    str(ROOT / "app" / "org.quenlo.Quenlo.png")], check=True)


if __name__ == "__main__":
    picture()
    icon()
