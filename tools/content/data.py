"""Data assets: the shooting stats and their per-level variables, the kill bonus, and the level scene's installer
of the swerve input."""

# Base values: shots a second, units of range, units a second of bullet speed. Every gate in the levels changes
# them by less than these, so no choice of gates leaves a gun that cannot fire.
STATS = {
    # file of the variable: (display name of the base stat, value, step per upgrade level)
    "shots_per_second": ("Fire Rate", 4.0, 1.0),
    "shot_range": ("Range", 11.0, 1.0),
    "shot_speed": ("Bullet Speed", 32.0, 2.0),
}


def data_assets():
    made = {}
    for variable, (name, value, step) in STATS.items():
        icon = {"shots_per_second": "rate", "shot_range": "range", "shot_speed": "speed"}[variable]
        made[f"data/stats/base/{name}"] = {"type": "Stat", "statPreview": "sprites/" + icon, "defaultValue": value,
                                           "currentValue": value, "increaseByEachLevel": step, "maxLevel": 10}
        made["data/stats/" + variable] = {"type": "StatVariable", "stat": f"data/stats/base/{name}"}
    made["data/kill_bonus"] = {"type": "ResourceData", "resourceId": 1, "unitPreviewSprite": "sprites/gem"}
    made["data/runner_installer"] = {"type": "RunnerInstaller"}
    return made
