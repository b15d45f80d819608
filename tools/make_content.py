#!/usr/bin/env python3
"""Writes the falling game's content under assets/: the faller, the drones, the gates, the shaft's parts, the
screens, their clips, materials, icons and stats, the level scenes "1" to "10" with the build list, and the sample
scenes under scenes/samples/ (one module content/sample_NAME.py each); and, for the play tests and benchmarks, the
test player's route through each level in tools/playthroughs/routes.json.

Run it again after changing a number here; it rewrites only the files whose text changed. Standard library only.
"""

import glob
import importlib
import json
import os
import sys

# The modules below are part of this tool, not a package: leave no compiled copies beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "content"))

import animations  # noqa: E402
import data  # noqa: E402
import drones  # noqa: E402
import levels  # noqa: E402
import materials  # noqa: E402
import player  # noqa: E402
import screens  # noqa: E402
import shaft  # noqa: E402
import sprites  # noqa: E402
from jsonout import Writer, dumps  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")


def main():
    out = Writer(ASSETS)
    for name, picture in sprites.icons().items():
        out.binary(f"sprites/{name}.png", picture)
    for name, material in materials.materials().items():
        out.json("materials/" + name, material)
    for name, clip in animations.player_clips().items():
        out.json("animations/player/" + name, clip)
    for name, clip in animations.drone_clips().items():
        out.json("animations/drone/" + name, clip)
    for name, material in levels.level_materials().items():
        out.json("materials/" + name, material)
    for path, asset in data.data_assets().items():
        out.json(path, asset)

    templates = {
        "player": player.player(),
        "bullet": player.bullet(),
        "drone_patrol": drones.drone("patrol"),
        "drone_flyer": drones.drone("flyer"),
        "drone_bouncy": drones.drone("bouncy"),
        "drone_heavy": drones.drone("heavy"),
        "drone_wreck": drones.wreck(),
        "effects/drone_burst": drones.burst(),
        "platform": shaft.platform(),
        "start_pad": shaft.platform(start=True),
        "wall_segment": shaft.wall_segment(),
        "gate_dual": shaft.power_gate("dual", shaft.INNER),
        "gate_spread": shaft.power_gate("spread", shaft.INNER),
        "gate_stats_good_left": shaft.stat_gate_pair("left"),
        "gate_stats_good_right": shaft.stat_gate_pair("right"),
        "win_line": shaft.win_line(),
    }
    for name, block in shaft.background_blocks().items():
        templates["background/" + name] = block
    for name, screen in screens.screens().items():
        templates["screens/" + name] = screen
    for name, template in templates.items():
        out.json("templates/" + name, template)

    base_stats = {variable: value for variable, (_, value, _) in data.STATS.items()}
    for name in levels.LEVELS:
        out.json("scenes/" + name, levels.scene(name, base_stats, player.SHOOTER["dualShotGap"], player.MUZZLE_ANGLE))
    build_list = os.path.join(ASSETS, "build.json")
    with open(build_list, encoding="utf-8") as f:
        listed = json.load(f)["scenes"]
    wanted = ["boot"] + list(levels.LEVELS) + [s for s in listed if s not in levels.LEVELS and s != "boot"]
    if wanted != listed:
        out.text("build.json", json.dumps({"scenes": wanted}) + "\n")
    # After the last level the loader replays levels from repeatFrom to totalLevels: the later, harder ones.
    settings_file = os.path.join(ASSETS, "data", "general_settings.json")
    with open(settings_file, encoding="utf-8") as f:
        settings = json.load(f)
    settings["levelSettings"] = {"repeatFrom": min(levels.REPEAT_FROM, len(levels.LEVELS)),
                                 "totalLevels": len(levels.LEVELS)}
    out.text("data/general_settings.json", dumps(settings))
    # The test player's route through each level, for the play tests and the benchmarks; not part of the game.
    routes = {name: level["route"] for name, level in levels.LEVELS.items()}
    routes_file = os.path.join(os.path.dirname(ASSETS), "tools", "playthroughs", "routes.json")
    routes_text = json.dumps(routes, indent=1) + "\n"
    if not os.path.exists(routes_file) or open(routes_file, encoding="utf-8").read() != routes_text:
        with open(routes_file, "w", encoding="utf-8") as f:
            f.write(routes_text)
        print("tools/playthroughs/routes.json written")
    # Each sample scene and its own assets come from a module of its own.
    for path in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "content", "sample_*.py"))):
        importlib.import_module(os.path.splitext(os.path.basename(path))[0]).write(out)
    print(f"{len(out.written)} files under {ASSETS}")


if __name__ == "__main__":
    main()
