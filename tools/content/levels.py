"""The level scenes: what every level holds (installers, driver, camera rig, shaft, player, screens) and each level's
own run of platforms, drones, gates and the win line."""

import math

from build import comp, obj, place
from shaft import INNER, SEGMENT, WALL_X, wall

CAMERA_OFFSET = (0, -3.0, -18.0)  # from the player's feet: the fall ahead gets the larger part of the screen
FIELD_OF_VIEW = 60
PLAYER_RADIUS = 0.38
# Narrowest way past a platform: the faller is 0.76 across and steers with some slack.
MIN_GAP = 2.3
# Least height between platforms above one another: the faller (1.95 tall) jumps 2.3 high on a held finger.
MIN_STOREY = 6.0
PLATFORM_TOP_HALF = 0.3
SCREENS = ("pre_game", "hud", "currency", "win", "lose")

# Each level, top to bottom. Platforms by the span of their top (x from, x to) at height y; drones by kind, place and,
# for patrols, the x of their turning points; stat gate pairs by the stat and amount of each side; power gates by the
# side of the shaft they fill.
LEVELS = {
    "1": dict(
        drone_speed=1.0,
        mood=dict(light=[1, 0.97, 0.92, 1], ambient=[0.3, 0.32, 0.42, 1], fog=[0.07, 0.08, 0.13, 1]),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "patrol", 0, -16, (-3.0, 3.0)),
            ("platform", -1.5, 4.5, -24),
            ("stat", -32, ("shots_per_second", 1), ("shot_range", -3)),
            ("platform", -4.5, -0.6, -42),
            ("platform", 2.4, 4.5, -42),
            ("drone", "bouncy", 0.9, -36.5, (-1.5, 3.0)),
            ("drone", "flyer", -2.6, -56.5, ()),
            ("power", "dual", "left", -61),
            ("platform", 0.6, 4.5, -59),
            ("drone", "patrol", 0, -71, (-3.2, 3.2)),
            ("platform", -2.2, 4.5, -81),
            ("drone", "patrol", -2.5, -91, (-3.4, 0.0)),
            ("drone", "patrol", 2.5, -95, (0.5, 3.4)),
            ("platform", -4.5, 1.6, -104),
            ("power", "spread", "right", -113),
            ("drone", "flyer", -2.2, -122, ()),
            ("platform", -2.0, 2.0, -131),
            ("drone", "patrol", 0, -141, (-3.4, 3.4)),
            ("drone", "bouncy", -2.8, -150, (-3.4, -1.2)),
            ("platform", -4.5, 0.6, -160),
            ("platform", 1.4, 4.5, -170),
            ("drone", "flyer", -2.0, -180, ()),
            ("drone", "flyer", 2.5, -184, ()),
            ("platform", -1.6, 4.5, -193),
            ("win", -204),
        ],
    ),
    "2": dict(
        drone_speed=1.15,
        # Deeper down the shaft runs warmer.
        mood=dict(light=[1, 0.9, 0.82, 1], ambient=[0.36, 0.27, 0.36, 1], fog=[0.11, 0.06, 0.1, 1]),
        items=[
            ("platform", -4.5, 1.2, -9),
            ("drone", "patrol", 0, -15, (-3.4, 3.4)),
            ("drone", "flyer", -2.5, -21, ()),
            ("platform", -1.2, 4.5, -27),
            ("stat", -41, ("shot_range", -3), ("shots_per_second", 1)),
            ("drone", "bouncy", -3.0, -46.5, (-4.0, -1.8)),
            ("platform", -4.5, -1.0, -50),
            ("platform", 1.9, 4.5, -50),
            ("drone", "flyer", 0, -60, ()),
            ("power", "spread", "right", -68),
            ("platform", -4.5, -0.6, -66),
            ("drone", "patrol", -1, -78, (-3.4, 3.4)),
            ("drone", "patrol", 1, -83, (-3.4, 3.4)),
            ("platform", -2.0, 4.5, -91),
            ("drone", "flyer", -3.0, -100, ()),
            ("platform", -4.5, 1.8, -110),
            ("stat", -119, ("shots_per_second", -1), ("shot_speed", 8)),
            ("drone", "bouncy", -2.5, -128, (-3.4, -0.5)),
            ("drone", "patrol", 2.5, -131, (0.5, 3.4)),
            ("platform", -1.0, 4.5, -139),
            ("power", "dual", "left", -147),
            ("drone", "flyer", 2.8, -152, ()),
            ("drone", "patrol", 0, -160, (-3.4, 3.4)),
            ("platform", -4.5, 0.0, -168),
            ("platform", 2.3, 4.5, -176),
            ("drone", "flyer", -2.5, -186, ()),
            ("drone", "flyer", 2.0, -190, ()),
            ("drone", "patrol", 0, -198, (-3.4, 3.4)),
            ("platform", -4.5, -1.0, -206),
            ("platform", 1.6, 4.5, -206),
            ("drone", "bouncy", 0.3, -201, (-2.0, 2.5)),
            ("drone", "patrol", 0, -216, (-3.4, 3.4)),
            ("drone", "flyer", -2.0, -224, ()),
            ("platform", -2.0, 4.5, -232),
            ("drone", "patrol", -1.5, -242, (-3.4, 1.0)),
            ("drone", "flyer", 2.5, -250, ()),
            ("platform", -4.5, 1.0, -258),
            ("win", -270),
        ],
    ),
}

DRONE_KIND_TEMPLATE = {"patrol": "templates/drone_patrol", "flyer": "templates/drone_flyer",
                       "bouncy": "templates/drone_bouncy"}
BASE_DRONE_SPEED = {"patrol": 0.04, "flyer": 0.06, "bouncy": 0.035}


def check_layout(name, items):
    """Faults of a layout: no straight fall may reach the win line untouched, and no gap may be too narrow."""
    platforms = [(a, b, y) for kind, a, b, y in (i for i in items if i[0] == "platform")]
    faults = []
    # Every column the faller can fall down in meets a platform.
    steps = int(round((2 * (INNER - PLAYER_RADIUS)) / 0.05))
    for i in range(steps + 1):
        x = -INNER + PLAYER_RADIUS + i * 0.05
        if not any(a - PLAYER_RADIUS < x < b + PLAYER_RADIUS for a, b, _ in platforms):
            faults.append(f"level {name}: a straight fall at x = {x:.2f} meets no platform")
    for a, b, y in platforms:
        for gap in (a + INNER, INNER - b):
            if 0 < gap < MIN_GAP:
                faults.append(f"level {name}: the platform at y = {y} leaves a gap of {gap:.2f} at the wall")
        for c, d, y2 in platforms:
            if y2 == y and c > b and c - b < MIN_GAP:
                faults.append(f"level {name}: the platforms at y = {y} leave a gap of {c - b:.2f}")
            if y2 < y and y - y2 < MIN_STOREY and c < b and d > a:
                faults.append(f"level {name}: the platforms at y = {y} and {y2} are too close above one another")
    return faults


def check_framing():
    """Faults of the camera: both walls must be in view while they stand at maxSpread."""
    half_height = abs(CAMERA_OFFSET[2]) * math.tan(math.radians(FIELD_OF_VIEW / 2))
    half_width = half_height * 1080 / 1920
    if half_width < WALL_X + 0.5:
        return [f"the camera sees {half_width:.2f} units either side, less than the walls' outer faces"]
    return []


def check_gun(name, items, stats, gap, angle):
    """Faults of the gates: whichever gates are taken, every stat stays above 0, and the two fans of a dual spread
    shot do not cross within the longest range (crossing bullets destroy each other)."""
    faults = []
    worst = dict(stats)
    best = dict(stats)
    for item in items:
        if item[0] != "stat":
            continue
        for variable, amount in (item[2], item[3]):
            if amount < 0:
                worst[variable] += amount
            else:
                best[variable] += amount
    for variable, value in worst.items():
        if value <= 0:
            faults.append(f"level {name}: taking every bad gate leaves {variable} at {value}")
    crossing = gap / math.tan(math.radians(angle))
    if crossing <= best["shot_range"]:
        faults.append(f"level {name}: dual spread fans cross at {crossing:.1f}, within a range of "
                      f"{best['shot_range']}")
    return faults


def installers(mood):
    return [
        obj("Context", [
            comp("SceneContext", installers=["data/sound_player_installer", "data/floating_image_text_installer",
                                             "data/runner_installer"], componentInstallers=["Context"]),
            comp("LevelInstaller", gameConfig="data/game_config"),
        ]),
        obj("Level", [comp("LevelManager"), comp("LevelSaver"), comp("UIUtils")]),
        obj("Services", [comp("SoundManager"), comp("FloatingImageTextSpawner")]),
        obj("Lighting", [
            comp("Light", color=mood["light"], intensity=1),
            comp("SceneLighting", lighting={"ambientLight": mood["ambient"], "fog": True, "fogColor": mood["fog"],
                                            "fogStart": 24, "fogEnd": 70}),
        ], rotation=(32, -28, 0)),
    ]


def camera_rig(mood):
    return [
        obj("Main Camera", [
            comp("Camera", fieldOfView=FIELD_OF_VIEW, nearClip=0.5, farClip=120, backgroundColor=mood["fog"]),
            comp("CameraBrain"),
            comp("AudioListener"),
        ], position=CAMERA_OFFSET, tag="MainCamera"),
        obj("Player Camera", [
            comp("VirtualCamera", follow="Player", followOffset=list(CAMERA_OFFSET), followDamping=[0, 0.12, 0]),
            comp("LockCameraX", m_XPosition=0),
            comp("SkarvelCamera", cam="Player Camera"),
        ], position=CAMERA_OFFSET),
    ]


def shaft(depth):
    height = depth + 40
    blocks = math.ceil((depth + 30) / SEGMENT) + 1
    return [
        obj("Shaft", [comp("WallAdjustment", leftWall="Shaft/Left Wall", rightWall="Shaft/Right Wall",
                           maxSpread=WALL_X)], [
            wall("Left Wall", -WALL_X - 1, height),
            wall("Right Wall", WALL_X + 1, height),
        ]),
        obj("Background", [comp("BackgroundGenerator", blockTemplates=[
            "templates/background/pipes", "templates/background/windows", "templates/background/fan",
            "templates/background/vents"], yGap=SEGMENT, amount=blocks)], position=(0, 8, 3)),
    ]


def level_items(items, drone_speed):
    platforms, drones, gates = [], [], []
    win = None
    counts = {}

    def named(kind):
        counts[kind] = counts.get(kind, 0) + 1
        return f"{kind.capitalize()} {counts[kind]}"

    platforms.append(place("templates/start_pad", "Start Pad", position=(0, -PLATFORM_TOP_HALF, 0),
                           scale=(2.6, 1, 1)))
    for item in items:
        kind = item[0]
        if kind == "platform":
            _, a, b, y = item
            platforms.append(place("templates/platform", named("platform"),
                                   position=((a + b) / 2, y - PLATFORM_TOP_HALF, 0), scale=(b - a, 1, 1)))
        elif kind == "drone":
            _, species, x, y, route = item
            name = named(species)
            settings = {"EnemyMover": {"moveSpeed": round(BASE_DRONE_SPEED[species] * drone_speed, 4)}}
            children = []
            if route:
                settings["EnemyMover"]["waypointsParent"] = f"{name}/Route"
                children = [obj("Route", children=[obj(f"Point {i + 1}", position=(px - x, 0, 0))
                                                   for i, px in enumerate(route)])]
            else:
                settings["EnemyMover"]["waypointsParent"] = f"{name}/Hover"
                children = [obj("Hover")]
            drones.append(place(DRONE_KIND_TEMPLATE[species], name, position=(x, y, 0), set_=settings,
                                children=children))
        elif kind == "stat":
            _, y, left, right = item
            if (left[1] > 0) == (right[1] > 0):
                raise SystemExit(f"the stat gates at y = {y} are not a good one and a bad one")
            good, bad = (left, right) if left[1] > 0 else (right, left)
            settings = {side + "/StatModifyTrigger": {"statVariable": "data/stats/" + variable, "modifyAmount": amount}
                        for side, (variable, amount) in (("Good", good), ("Bad", bad))}
            template = "templates/gate_stats_good_" + ("left" if left[1] > 0 else "right")
            gates.append(place(template, named("stat gates"), position=(0, y, 0), set_=settings))
        elif kind == "power":
            _, which, side, y = item
            x = -INNER / 2 if side == "left" else INNER / 2
            gates.append(place("templates/gate_" + which, named(which + " shot gate"), position=(x, y, 0)))
        elif kind == "win":
            win = item[1]
    return platforms, drones, gates, win


def scene(name, stats, gap, angle):
    level = LEVELS[name]
    faults = check_layout(name, level["items"]) + check_framing() + check_gun(name, level["items"], stats, gap, angle)
    if faults:
        raise SystemExit("\n".join(faults))
    platforms, drones, gates, win = level_items(level["items"], level["drone_speed"])
    depth = -win
    objects = installers(level["mood"]) + camera_rig(level["mood"]) + shaft(depth + 20)
    objects.append(place("templates/player", "Player", position=(0, 0, 0),
                         set_={"PlayerView": {"healthImage": "Screens/Hud/Panel/Health/Bar/Fill"}}))
    objects.append(obj("Platforms", children=platforms))
    # Drones, gates and the win line stand at the root: a world-space canvas below a plain object is laid out in a
    # rect made of the positions of its ancestors below the root, so only there does it follow the object it is on.
    objects += drones + gates
    objects.append(place("templates/win_line", "Win Line", position=(0, win, 0)))
    # Catches the faller below the win line, out of the stopped camera's view.
    objects.append(place("templates/platform", "Floor", position=(0, win - 16, 0), scale=(2 * INNER, 1, 1)))
    if SCREENS:
        objects.append(obj("Screens", children=[place("templates/screens/" + screen) for screen in SCREENS]))
    return {"objects": objects}
