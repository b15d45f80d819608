"""Writes content files as JSON that a person can read: what fits on a line stays on one."""

import json
import os

WIDTH = 110


def _scalar(value):
    if isinstance(value, float):
        text = f"{value:.4f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return json.dumps(value)


def _inline(value):
    if isinstance(value, dict):
        return "{" + ", ".join(f"{json.dumps(k)}: {_inline(v)}" for k, v in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(_inline(v) for v in value) + "]"
    return _scalar(value)


def _pretty(value, indent):
    flat = _inline(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list, tuple)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {_pretty(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _pretty(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def dumps(value):
    return _pretty(value, 0) + "\n"


class Writer:
    """Collects the files of one run under the assets folder and writes only those whose text changed."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def path(self, relative):
        return os.path.join(self.root, relative)

    def text(self, relative, text):
        full = self.path(relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        self.written.append(relative)

    def json(self, relative, value):
        self.text(relative + ".json", dumps(value))

    def binary(self, relative, data):
        full = self.path(relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        old = None
        if os.path.exists(full):
            with open(full, "rb") as f:
                old = f.read()
        if old != data:
            with open(full, "wb") as f:
                f.write(data)
        self.written.append(relative)
