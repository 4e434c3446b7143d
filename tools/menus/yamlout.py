"""A small YAML writer for scene files: objects and components in block style, values in flow style."""

import json
import re

PLAIN = re.compile(r"^[A-Za-z_][A-Za-z0-9_ ./-]*$")
LINE = 118
RESERVED = {"true", "false", "yes", "no", "on", "off", "null", "~"}


def scalar(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return format(value, "g") if isinstance(value, float) else str(value)
    text = str(value)
    if PLAIN.match(text) and text.lower() not in RESERVED and not text.endswith(" "):
        return text
    return json.dumps(text)


def flow(value):
    if isinstance(value, dict):
        return "{" + ", ".join(f"{k}: {flow(v)}" for k, v in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(flow(v) for v in value) + "]"
    return scalar(value)


def write_field(lead, item_pad, key, value, out):
    """One component field; a long list goes one entry a line."""
    text = flow(value)
    if isinstance(value, list) and len(lead) + len(key) + len(text) > LINE:
        out.append(f"{lead}{key}:")
        out.extend(f"{item_pad}- {flow(item)}" for item in value)
    else:
        out.append(f"{lead}{key}: {text}")


def write_object(obj, indent, out):
    pad = " " * indent
    out.append(f"{pad}- name: {scalar(obj['name'])}")
    for key in ("tag", "active", "rect", "position", "rotation", "scale"):
        if key in obj:
            out.append(f"{pad}  {key}: {flow(obj[key])}")
    if obj.get("components"):
        out.append(f"{pad}  components:")
        for component in obj["components"]:
            first = True
            for key, value in component.items():
                lead = "- " if first else "  "
                write_field(f"{pad}    {lead}", f"{pad}        ", key, value, out)
                first = False
    if obj.get("children"):
        out.append(f"{pad}  children:")
        for child in obj["children"]:
            write_object(child, indent + 4, out)


def scene_text(header, objects):
    out = [f"# {line}" if line else "#" for line in header]
    out.append("objects:")
    for obj in objects:
        write_object(obj, 2, out)
    return "\n".join(out) + "\n"
