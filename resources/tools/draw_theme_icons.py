#!/usr/bin/env python3
"""Writes our own pictures of the theme icons the program uses where the
stock themes have none (resources/icons/brindlewick-qvx/scalable/*.svg).

Each picture is a 16 by 16 symbolic glyph in one grey, drawn over a thin
white copy of itself: the grey reads on light menus and dialogs, the white
edge keeps it apart from a selection's colour and from a dark fence title.

Usage: resources/tools/draw_theme_icons.py   (from anywhere)
"""
import os

GLYPH = "#6b7078"
EDGE = "#ffffff"
EDGE_WIDTH = 1.0  # added to every shape's outline, half on each side

# name -> shapes; "stroke": a line of that width, "fill": a filled area.
ICONS = {
    "application-menu": [
        ("path", {"d": "M2 3.5h12M2 8h12M2 12.5h12", "stroke": 2, "stroke-linecap": "round"}),
    ],
    "chronometer": [
        ("circle", {"cx": 8, "cy": 9.25, "r": 5.5, "stroke": 1.5}),
        ("path", {"d": "M6 1.25h4M8 1.5v2.25M12.25 3.75l1.25 1.25", "stroke": 1.5, "stroke-linecap": "round"}),
        ("path", {"d": "M8 9.25V6", "stroke": 1.5, "stroke-linecap": "round"}),
        ("circle", {"cx": 8, "cy": 9.25, "r": 1.1, "fill": True}),
    ],
    "color-management": [
        ("circle", {"cx": 8, "cy": 5.5, "r": 3.75, "stroke": 1.5}),
        ("circle", {"cx": 5.5, "cy": 10, "r": 3.75, "stroke": 1.5}),
        ("circle", {"cx": 10.5, "cy": 10, "r": 3.75, "stroke": 1.5}),
    ],
    "color-picker": [
        ("path", {"d": "M10.2 1.8a2.1 2.1 0 0 1 3 3l-1.6 1.6.9.9-1.1 1.1-3.8-3.8 1.1-1.1.9.9z", "fill": True}),
        ("path", {"d": "M8.3 4.7L3 10v3h3l5.3-5.3", "stroke": 1.4, "stroke-linejoin": "round"}),
        ("path", {"d": "M1.5 14.5l1.5-1.5", "stroke": 1.4, "stroke-linecap": "round"}),
    ],
    "configure": [("circle", {"cx": 8, "cy": 8, "r": 3.75, "stroke": 2.5})] + [
        ("rect", {"x": 6.75, "y": 0.75, "width": 2.5, "height": 3.5, "rx": 0.5, "fill": True,
                  "transform": "rotate(%d 8 8)" % angle})
        for angle in range(0, 360, 45)
    ],
    "dialog-close": [
        ("path", {"d": "M3.5 3.5l9 9M12.5 3.5l-9 9", "stroke": 2, "stroke-linecap": "round"}),
    ],
    "document-export": [
        ("path", {"d": "M9 1.5H3.5v13h9V9", "stroke": 1.5, "stroke-linejoin": "round"}),
        ("path", {"d": "M6.5 9.5L13 3", "stroke": 1.6, "stroke-linecap": "round"}),
        ("path", {"d": "M10 1h5v5z", "fill": True}),
    ],
    "document-import": [
        ("path", {"d": "M9 1.5H3.5v13h9V9", "stroke": 1.5, "stroke-linejoin": "round"}),
        ("path", {"d": "M15 1.5L9.5 7", "stroke": 1.6, "stroke-linecap": "round"}),
        ("path", {"d": "M7 4.5v5h5z", "fill": True}),
    ],
    "edit-rename": [
        ("path", {"d": "M10.5 2.5l3 3-7.5 7.5H3v-3z", "stroke": 1.5, "stroke-linejoin": "round"}),
        ("path", {"d": "M8.75 4.25l3 3", "stroke": 1.5}),
        ("path", {"d": "M8 14.5h7", "stroke": 1.5}),
    ],
    "insert-horizontal-rule": [
        ("path", {"d": "M2 2.5h12M2 13.5h9", "stroke": 1, "opacity": 0.6}),
        ("path", {"d": "M1 8h14", "stroke": 2.5, "stroke-linecap": "round"}),
    ],
    "object-locked": [
        ("path", {"d": "M5 7.5V5a3 3 0 0 1 6 0v2.5", "stroke": 1.6}),
        ("path", {"d": "M4.5 7h7A1.5 1.5 0 0 1 13 8.5v5a1.5 1.5 0 0 1-1.5 1.5h-7A1.5 1.5 0 0 1 3 13.5v-5"
                       "A1.5 1.5 0 0 1 4.5 7zM7.25 9.5v3h1.5v-3z", "fill": True, "fill-rule": "evenodd"}),
    ],
    "view-grid": [
        ("path", {"d": "M1 1h4v4H1zM6 1h4v4H6zM11 1h4v4h-4zM1 6h4v4H1zM6 6h4v4H6zM11 6h4v4h-4z"
                       "M1 11h4v4H1zM6 11h4v4H6zM11 11h4v4h-4z", "fill": True}),
    ],
    "view-hidden": [
        ("path", {"d": "M1.5 8C3 5.2 5.3 3.8 8 3.8S13 5.2 14.5 8C13 10.8 10.7 12.2 8 12.2S3 10.8 1.5 8z",
                  "stroke": 1.5, "stroke-linejoin": "round"}),
        ("circle", {"cx": 8, "cy": 8, "r": 2, "fill": True}),
        ("path", {"d": "M2.5 14L13.5 2", "stroke": 1.6, "stroke-linecap": "round"}),
    ],
    "view-list-icons": [
        ("rect", {"x": x, "y": y, "width": 5.5, "height": 5.5, "rx": 1, "fill": True})
        for y in (1.5, 9) for x in (1.5, 9)
    ],
    "view-sort": [
        ("path", {"d": "M1 3h8M1 7h6M1 11h4", "stroke": 2}),
        ("path", {"d": "M12.25 2v9", "stroke": 1.5}),
        ("path", {"d": "M9 10.5h6.5L12.25 14.5z", "fill": True}),
    ],
}


def number(value):
    return "%g" % value if isinstance(value, (int, float)) else value


def element(tag, shape, colour, widen):
    attrs = {k: v for k, v in shape.items() if k not in ("stroke", "fill")}
    width = shape.get("stroke", 0)
    filled = shape.get("fill", False)
    if widen:
        attrs.pop("opacity", None)
        attrs.update({"fill": colour if filled else "none", "stroke": colour, "stroke-width": width + widen,
                      "stroke-linejoin": "round", "stroke-linecap": "round"})
    elif filled:
        attrs["fill"] = colour
    else:
        attrs.update({"fill": "none", "stroke": colour, "stroke-width": width})
    return "  <%s %s/>" % (tag, " ".join('%s="%s"' % (k, number(v)) for k, v in attrs.items()))


def picture(shapes):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">']
    lines += [element(tag, shape, EDGE, EDGE_WIDTH) for tag, shape in shapes]
    lines += [element(tag, shape, GLYPH, 0) for tag, shape in shapes]
    return "\n".join(lines + ["</svg>"]) + "\n"


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons", "brindlewick-qvx", "scalable")
    os.makedirs(out, exist_ok=True)
    for name, shapes in ICONS.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(picture(shapes))


if __name__ == "__main__":
    main()
