#!/usr/bin/env python3
"""Fill translations into the catalogues.

usage: scripts/i18n_fill.py TRANSLATIONS.json [more.json ...]

Each file holds a list of entries:
  {"context": "qv::Store", "source": "...", "comment": "",   # comment optional
   "tr": {"en": "...", "de": "...", ...}}
For a text with %n, a language's value may be a list of plural forms; such a
text also needs "es" (the Spanish catalogue holds only the plural forms).
Run `cmake --build build --target update_translations` first, so the
catalogues hold the new source texts; run it again afterwards to normalise.
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

I18N = Path(__file__).resolve().parent.parent / "resources" / "i18n"


def load_entries(paths):
    entries = {}
    for p in paths:
        for e in json.loads(Path(p).read_text(encoding="utf-8")):
            key = (e["context"], e["source"], e.get("comment", ""))
            entries[key] = e["tr"]
    return entries


def fill(ts_path, lang, entries):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    changed = 0
    for ctx in root.iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            source = msg.findtext("source")
            comment = msg.findtext("comment") or ""
            tr = entries.get((name, source, comment))
            if tr is None or lang not in tr:
                continue
            value = tr[lang]
            t = msg.find("translation")
            if t is None:
                t = ET.SubElement(msg, "translation")
            t.attrib.pop("type", None)
            for child in list(t):
                t.remove(child)
            if msg.get("numerus") == "yes":
                forms = value if isinstance(value, list) else [value]
                t.text = None
                for f in forms:
                    ET.SubElement(t, "numerusform").text = f
            else:
                t.text = value
            changed += 1
    body = ET.tostring(root, encoding="unicode")
    ts_path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                       encoding="utf-8")
    return changed


def held_keys(ts_path):
    root = ET.parse(ts_path).getroot()
    return {(ctx.findtext("name"), msg.findtext("source"), msg.findtext("comment") or "")
            for ctx in root.iter("context") for msg in ctx.iter("message")}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    entries = load_entries(sys.argv[1:])
    missing = []
    for ts in sorted(I18N.glob("brindlewick-qvx_*.ts")):
        lang = ts.stem.split("_", 1)[1]
        n = fill(ts, lang, entries)
        print(f"{ts.name}: {n} filled")
        # Spanish holds only the plural texts: only those need its forms.
        held = held_keys(ts) if lang == "es" else None
        for key, tr in entries.items():
            if lang not in tr and (held is None or key in held):
                missing.append((lang, key[1]))
    for lang, src in missing:
        print(f"no {lang} translation for: {src}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
