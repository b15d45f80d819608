#!/usr/bin/env python3
"""Checks that includes point one way only: each layer of src/ includes only the layers beneath it."""
import re
import sys
from pathlib import Path

ALLOWED = {
    "engine": {"engine"},
    "modules": {"engine", "modules"},
    "foundation": {"engine", "modules", "foundation"},
    "framework": {"engine", "modules", "framework"},
    "runner": {"engine", "modules", "runner"},
    "shell": {"engine", "modules", "framework", "shell"},
    "arcade_idle": {"engine", "modules", "foundation", "framework", "shell", "arcade_idle"},
    "gameplay": {"engine", "modules", "foundation", "framework", "runner", "shell", "arcade_idle", "gameplay"},
    "app": {"engine", "modules", "foundation", "framework", "runner", "shell", "arcade_idle", "gameplay", "app"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main() -> int:
    root = Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        layer = path.relative_to(root).parts[0]
        allowed = ALLOWED.get(layer)
        if allowed is None:
            faults.append(f"{path.relative_to(root.parent)}: the folder src/{layer} is not a known layer")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1).split("/")[0]
            if target in ALLOWED and target not in allowed:
                faults.append(f"{path.relative_to(root.parent)}:{number}: {layer} may not include {match.group(1)}")
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
