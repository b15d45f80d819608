"""The level scenes: what every level holds (installers, driver, camera rig, shaft, player, screens) and each level's
own run of platforms, drones, gates and the win line."""

import math

from build import BULLET, DEFAULT, ENEMY, DEBRIS, IGNORE_RAYCAST, PLAYER, RAGDOLL, comp, obj, place
from materials import toon
from shaft import INNER, SEGMENT, WALL_X, wall

CAMERA_OFFSET = (0, -3.0, -18.0)  # from the player's feet: the fall ahead gets the larger part of the screen
FIELD_OF_VIEW = 60
PLAYER_RADIUS = 0.38
# Narrowest way past a platform: the faller is 0.76 across and steers with some slack.
MIN_GAP = 2.3
# Least height between platforms above one another: the faller (1.95 tall) jumps 2.3 high on a held finger.
MIN_STOREY = 6.0
# Shots a second, units of range: below these the gun no longer keeps a drone off (range: past the muzzle and a
# drone's reach).
MIN_FIRE_RATE = 1.0
MIN_RANGE = 4.0
# The slowest bullet outruns the fastest fall (the faller's maxFallVelocity) by half again, or the faller meets its
# own shots.
FASTEST_FALL = 13.0
# After the last level the game replays levels from this one to the last.
REPEAT_FROM = 4
PLATFORM_TOP_HALF = 0.3
SCREENS = ("pre_game", "hud", "currency", "win", "lose")

# Each level, top to bottom. Platforms by the span of their top (x from, x to) at height y; drones by kind, place and,
# for patrols, the x of their turning points; stat gate pairs by the stat and amount of each side; power gates by the
# side of the shaft they fill. A level from 3 on has its own palette: the walls and the platforms' colours, beside
# the mood of its light; each level lies a little deeper and stranger than the one before.
LEVELS = {
    "1": dict(
        drone_speed=1.0,
        mood=dict(light=[1, 0.97, 0.92, 1], ambient=[0.3, 0.32, 0.42, 1], fog=[0.07, 0.08, 0.13, 1]),
        # The test player's way down: the gates it takes, the drones it lands on, whether it hunts the rest.
        route=dict(
            gates=["Stat gates 1/Good", "Dual shot gate 1/Gate", "Spread shot gate 1/Gate", "Win Line"],
            stomps=["Bouncy 1", "Patrol 2"]),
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
        route=dict(gates=["Stat gates 1/Good", "Win Line"]),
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
    "3": dict(
        # Patrols: drones that keep their height and sweep the ledges.
        drone_speed=1.2,
        mood=dict(light=[1, 0.86, 0.7, 1], ambient=[0.38, 0.28, 0.26, 1], fog=[0.13, 0.07, 0.06, 1]),
        palette=dict(wall=[0.5, 0.3, 0.26, 1], rib=[0.36, 0.2, 0.18, 1], platform=[0.95, 0.62, 0.32, 1],
                     top=[1.0, 0.82, 0.5, 1]),
        route=dict(gates=["Dual shot gate 1/Gate", "Stat gates 1/Good", "Win Line"], hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "patrol", 0, -16, (-3.4, 3.4)),
            ("platform", -1.0, 4.5, -24),
            ("drone", "patrol", -2, -31, (-3.4, 0.5)),
            ("platform", -4.5, 0.5, -39),
            ("drone", "patrol", 1.5, -46, (-1.0, 3.4)),
            ("drone", "patrol", -1.5, -51, (-3.4, 1.0)),
            ("platform", -1.5, 4.5, -58),
            ("power", "dual", "left", -66),
            ("platform", -4.5, -1.0, -74),
            ("platform", 1.5, 4.5, -74),
            ("drone", "patrol", 0, -82, (-3.4, 3.4)),
            ("platform", -2.0, 2.0, -92),
            ("drone", "patrol", -2.5, -101, (-3.4, -0.5)),
            ("platform", -4.5, 0.8, -112),
            ("stat", -120, ("shots_per_second", 1), ("shot_range", -2)),
            ("drone", "patrol", 0, -128, (-3.4, 3.4)),
            ("platform", -0.8, 4.5, -136),
            ("drone", "patrol", -2, -144, (-3.4, 1.0)),
            ("drone", "patrol", 2, -150, (-1.0, 3.4)),
            ("platform", -4.5, 1.2, -158),
            ("drone", "patrol", 0, -166, (-3.4, 3.4)),
            ("platform", -1.2, 4.5, -176),
            ("drone", "patrol", -1, -186, (-3.4, 2.0)),
            ("platform", -4.5, -1.0, -198),
            ("platform", 1.5, 4.5, -198),
            ("drone", "patrol", 0, -206, (-3.4, 3.4)),
            ("platform", -2.0, 2.0, -214),
            ("win", -226),
        ],
    ),
    "4": dict(
        # Flyers: drones that leave their post and come straight at the faller, among the patrols.
        drone_speed=1.2,
        mood=dict(light=[0.86, 1, 0.9, 1], ambient=[0.24, 0.36, 0.32, 1], fog=[0.04, 0.11, 0.1, 1]),
        palette=dict(wall=[0.22, 0.42, 0.4, 1], rib=[0.14, 0.3, 0.3, 1], platform=[0.62, 0.86, 0.42, 1],
                     top=[0.82, 1.0, 0.6, 1]),
        route=dict(gates=["Spread shot gate 1/Gate", "Stat gates 1/Good", "Win Line"], hunt=True),
        items=[
            ("platform", -4.5, 0.8, -9),
            ("drone", "flyer", 2.5, -17, ()),
            ("platform", -0.8, 4.5, -25),
            ("drone", "patrol", -1.5, -33, (-3.4, 1.5)),
            ("platform", -4.5, 1.0, -42),
            ("drone", "flyer", -2.5, -51, ()),
            ("power", "spread", "right", -56),
            ("platform", -1.5, 4.5, -62),
            ("drone", "flyer", -3.0, -72, ()),
            ("platform", -4.5, -1.2, -80),
            ("platform", 1.4, 4.5, -80),
            ("drone", "patrol", 0, -89, (-3.4, 3.4)),
            ("platform", -2.2, 2.2, -98),
            ("drone", "flyer", 3.0, -108, ()),
            ("stat", -114, ("shot_speed", 6), ("shots_per_second", -1)),
            ("platform", -4.5, 1.0, -122),
            ("drone", "flyer", 2.8, -131, ()),
            ("drone", "patrol", -1.0, -138, (-3.4, 1.0)),
            ("platform", -1.0, 4.5, -146),
            ("drone", "flyer", -2.6, -156, ()),
            ("platform", -4.5, 0.5, -165),
            ("drone", "patrol", 1.5, -173, (-1.0, 3.4)),
            ("platform", -0.5, 4.5, -182),
            ("drone", "flyer", -3.0, -191, ()),
            ("drone", "flyer", 2.8, -199, ()),
            ("platform", -4.5, -1.0, -207),
            ("platform", 1.5, 4.5, -207),
            ("drone", "patrol", 0, -216, (-3.4, 3.4)),
            ("platform", -2.0, 2.0, -225),
            ("win", -237),
        ],
    ),
    "5": dict(
        # Bouncy heads: springy drones over the gaps that throw a stomping faller back up.
        drone_speed=1.25,
        mood=dict(light=[1, 0.84, 0.95, 1], ambient=[0.36, 0.24, 0.38, 1], fog=[0.12, 0.05, 0.13, 1]),
        palette=dict(wall=[0.44, 0.26, 0.48, 1], rib=[0.3, 0.16, 0.34, 1], platform=[0.98, 0.6, 0.72, 1],
                     top=[1.0, 0.8, 0.88, 1]),
        route=dict(
            gates=["Stat gates 1/Good", "Dual shot gate 1/Gate", "Win Line"],
            stomps=["Bouncy 2", "Bouncy 4"],
            hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "bouncy", 2.4, -15, (1.4, 3.4)),
            ("platform", -1.0, 4.5, -24),
            ("drone", "patrol", -1.5, -32, (-3.4, 1.0)),
            ("platform", -4.5, 0.6, -41),
            ("drone", "bouncy", 2.6, -47, (1.6, 3.6)),
            ("stat", -54, ("shots_per_second", 1), ("shot_range", -2)),
            ("platform", -1.4, 4.5, -62),
            ("drone", "flyer", -3.0, -71, ()),
            ("platform", -4.5, -1.0, -80),
            ("platform", 1.5, 4.5, -80),
            ("drone", "bouncy", 0.2, -86, (-1.0, 1.2)),
            ("platform", -2.0, 2.0, -96),
            ("drone", "patrol", 2.5, -104, (0.5, 3.4)),
            ("platform", -4.5, 0.8, -113),
            ("drone", "bouncy", 2.6, -119, (1.6, 3.6)),
            ("power", "dual", "left", -127),
            ("platform", -0.8, 4.5, -134),
            ("drone", "bouncy", -2.6, -141, (-3.6, -1.6)),
            ("drone", "flyer", 2.8, -150, ()),
            ("platform", -4.5, 1.2, -158),
            ("drone", "bouncy", 2.8, -164, (2.0, 3.6)),
            ("platform", -1.2, 4.5, -176),
            ("drone", "patrol", -1.0, -184, (-3.4, 1.0)),
            ("platform", -4.5, -1.0, -194),
            ("platform", 1.5, 4.5, -194),
            ("drone", "bouncy", 0.2, -200, (-1.0, 1.2)),
            ("drone", "flyer", -2.5, -210, ()),
            ("platform", -2.0, 2.0, -218),
            ("win", -230),
        ],
    ),
    "6": dict(
        # Heavies: armoured patrols that take five shots; a stomp still brings one down at once.
        drone_speed=1.25,
        mood=dict(light=[1, 0.8, 0.68, 1], ambient=[0.4, 0.24, 0.2, 1], fog=[0.15, 0.05, 0.04, 1]),
        palette=dict(wall=[0.46, 0.22, 0.2, 1], rib=[0.32, 0.14, 0.14, 1], platform=[0.88, 0.74, 0.5, 1],
                     top=[1.0, 0.9, 0.62, 1]),
        route=dict(gates=["Spread shot gate 1/Gate", "Stat gates 1/Good", "Win Line"], hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "heavy", 0, -17, (-3.0, 3.0)),
            ("platform", -1.0, 4.5, -26),
            ("drone", "patrol", -2.0, -34, (-3.4, 0.5)),
            ("platform", -4.5, 0.6, -43),
            ("power", "spread", "right", -50),
            ("drone", "heavy", 1.5, -56, (-0.5, 3.4)),
            ("platform", -1.4, 4.5, -65),
            ("drone", "flyer", -3.0, -74, ()),
            ("platform", -4.5, -1.0, -83),
            ("platform", 1.5, 4.5, -83),
            ("drone", "heavy", 0, -91, (-2.0, 2.0)),
            ("platform", -2.0, 2.0, -101),
            ("drone", "bouncy", -2.6, -107, (-3.6, -1.6)),
            ("stat", -114, ("shots_per_second", 2), ("shot_speed", -6)),
            ("platform", -4.5, 0.8, -122),
            ("drone", "heavy", 2.4, -130, (1.0, 3.4)),
            ("platform", -0.8, 4.5, -140),
            ("drone", "patrol", -1.5, -148, (-3.4, 1.0)),
            ("platform", -4.5, 1.2, -158),
            ("drone", "heavy", 2.6, -166, (1.2, 3.4)),
            ("platform", -1.2, 4.5, -176),
            ("drone", "flyer", -2.8, -185, ()),
            ("platform", -4.5, -1.0, -194),
            ("platform", 1.5, 4.5, -194),
            ("drone", "heavy", 0, -202, (-2.0, 2.0)),
            ("platform", -2.0, 2.0, -212),
            ("win", -224),
        ],
    ),
    "7": dict(
        # Dual and spread: a choice of the two at one height, then the other one further down.
        drone_speed=1.3,
        mood=dict(light=[0.85, 0.95, 1, 1], ambient=[0.24, 0.32, 0.42, 1], fog=[0.04, 0.09, 0.15, 1]),
        palette=dict(wall=[0.24, 0.38, 0.56, 1], rib=[0.16, 0.26, 0.42, 1], platform=[0.62, 0.84, 0.98, 1],
                     top=[0.86, 0.96, 1.0, 1]),
        route=dict(gates=["Spread shot gate 1/Gate", "Dual shot gate 2/Gate", "Win Line"], hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "patrol", 0, -16, (-3.4, 3.4)),
            ("platform", -1.0, 4.5, -24),
            ("power", "dual", "left", -32),
            ("power", "spread", "right", -32),
            ("drone", "flyer", -2.5, -40, ()),
            ("platform", -4.5, 0.6, -47),
            ("drone", "heavy", 2.5, -55, (1.0, 3.4)),
            ("platform", -1.4, 4.5, -64),
            ("drone", "bouncy", -2.6, -70, (-3.6, -1.6)),
            ("platform", -4.5, -1.0, -79),
            ("platform", 1.5, 4.5, -79),
            ("drone", "patrol", 0, -87, (-3.0, 3.0)),
            ("platform", -2.0, 2.0, -96),
            ("power", "spread", "left", -104),
            ("power", "dual", "right", -104),
            ("drone", "flyer", 2.8, -112, ()),
            ("platform", -4.5, 0.8, -120),
            ("drone", "heavy", 2.4, -128, (1.0, 3.4)),
            ("platform", -0.8, 4.5, -138),
            ("drone", "patrol", -1.5, -146, (-3.4, 1.0)),
            ("platform", -4.5, 1.2, -156),
            ("drone", "flyer", 2.8, -165, ()),
            ("platform", -1.2, 4.5, -174),
            ("drone", "heavy", -1.5, -182, (-3.4, 0.5)),
            ("platform", -4.5, -1.0, -192),
            ("platform", 1.5, 4.5, -192),
            ("drone", "bouncy", 0.2, -198, (-1.0, 1.2)),
            ("drone", "patrol", 0, -208, (-3.4, 3.4)),
            ("platform", -2.0, 2.0, -217),
            ("win", -230),
        ],
    ),
    "8": dict(
        # Stat gates: five pairs of a good and a bad one, on either side.
        drone_speed=1.3,
        mood=dict(light=[1, 0.95, 0.75, 1], ambient=[0.38, 0.34, 0.22, 1], fog=[0.12, 0.1, 0.04, 1]),
        palette=dict(wall=[0.46, 0.4, 0.24, 1], rib=[0.32, 0.27, 0.14, 1], platform=[0.96, 0.86, 0.4, 1],
                     top=[1.0, 0.95, 0.64, 1]),
        route=dict(
            gates=[
                "Stat gates 1/Good", "Stat gates 2/Good", "Stat gates 3/Good", "Stat gates 4/Good",
                "Stat gates 5/Good", "Win Line"
            ],
            hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "patrol", 0, -16, (-3.4, 3.4)),
            ("platform", -1.0, 4.5, -24),
            ("stat", -32, ("shots_per_second", 1), ("shot_range", -2)),
            ("drone", "flyer", -2.5, -40, ()),
            ("platform", -4.5, 0.6, -47),
            ("drone", "bouncy", 2.6, -53, (1.6, 3.6)),
            ("platform", -1.4, 4.5, -62),
            ("stat", -70, ("shots_per_second", -1), ("shot_speed", 6)),
            ("drone", "heavy", -2.0, -76, (-3.4, 0.0)),
            ("platform", -4.5, -1.0, -84),
            ("platform", 1.5, 4.5, -84),
            ("drone", "patrol", 0, -92, (-3.0, 3.0)),
            ("platform", -2.0, 2.0, -101),
            ("stat", -110, ("shots_per_second", 1), ("shot_speed", -6)),
            ("drone", "flyer", 2.8, -117, ()),
            ("platform", -4.5, 0.8, -124),
            ("drone", "heavy", 2.4, -132, (1.0, 3.4)),
            ("platform", -0.8, 4.5, -142),
            ("stat", -150, ("shot_range", -2), ("shot_speed", 4)),
            ("drone", "patrol", -1.5, -157, (-3.4, 1.0)),
            ("platform", -4.5, 1.2, -165),
            ("drone", "flyer", 2.8, -173, ()),
            ("platform", -1.2, 4.5, -182),
            ("stat", -190, ("shots_per_second", 1), ("shots_per_second", -1)),
            ("drone", "bouncy", -2.6, -196, (-3.6, -1.6)),
            ("platform", -4.5, -1.0, -204),
            ("platform", 1.5, 4.5, -204),
            ("drone", "heavy", 0, -212, (-2.0, 2.0)),
            ("platform", -2.0, 2.0, -222),
            ("win", -235),
        ],
    ),
    "9": dict(
        # Everything together, deeper.
        drone_speed=1.35,
        mood=dict(light=[0.92, 0.86, 1, 1], ambient=[0.3, 0.26, 0.44, 1], fog=[0.07, 0.05, 0.15, 1]),
        palette=dict(wall=[0.34, 0.28, 0.56, 1], rib=[0.22, 0.18, 0.42, 1], platform=[0.78, 0.66, 1.0, 1],
                     top=[0.92, 0.86, 1.0, 1]),
        route=dict(
            gates=[
                "Stat gates 1/Good", "Spread shot gate 1/Gate", "Stat gates 2/Good", "Stat gates 3/Good", "Win Line"
            ],
            hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "patrol", 0, -16, (-3.4, 3.4)),
            ("platform", -1.0, 4.5, -24),
            ("stat", -32, ("shots_per_second", 1), ("shot_range", -2)),
            ("drone", "flyer", -2.5, -40, ()),
            ("platform", -4.5, 0.6, -47),
            ("drone", "bouncy", 2.6, -53, (1.6, 3.6)),
            ("platform", -1.4, 4.5, -62),
            ("power", "dual", "left", -70),
            ("power", "spread", "right", -70),
            ("drone", "heavy", -2.0, -77, (-3.4, 0.0)),
            ("platform", -4.5, -1.0, -85),
            ("platform", 1.5, 4.5, -85),
            ("drone", "patrol", 0, -93, (-3.0, 3.0)),
            ("platform", -2.0, 2.0, -102),
            ("drone", "flyer", 2.8, -111, ()),
            ("stat", -117, ("shot_speed", 6), ("shots_per_second", -1)),
            ("platform", -4.5, 0.8, -125),
            ("drone", "heavy", 2.4, -133, (1.0, 3.4)),
            ("platform", -0.8, 4.5, -143),
            ("drone", "bouncy", -2.6, -149, (-3.6, -1.6)),
            ("drone", "flyer", 2.8, -157, ()),
            ("platform", -4.5, 1.2, -165),
            ("power", "spread", "right", -172),
            ("drone", "patrol", 1.5, -179, (-1.0, 3.4)),
            ("platform", -1.2, 4.5, -188),
            ("drone", "heavy", -1.5, -196, (-3.4, 0.5)),
            ("platform", -4.5, -1.0, -206),
            ("platform", 1.5, 4.5, -206),
            ("drone", "bouncy", 0.2, -212, (-1.0, 1.2)),
            ("stat", -220, ("shots_per_second", 1), ("shot_speed", -6)),
            ("drone", "flyer", -2.5, -228, ()),
            ("platform", -2.0, 2.0, -236),
            ("drone", "patrol", -2.5, -244, (-3.4, -0.5)),
            ("platform", -4.5, 0.5, -254),
            ("drone", "heavy", 2.4, -262, (1.0, 3.4)),
            ("platform", -0.5, 4.5, -272),
            ("win", -285),
        ],
    ),
    "10": dict(
        # The bottom of the shaft: everything, fastest, in the red of the emergency lights.
        drone_speed=1.4,
        mood=dict(light=[1, 0.78, 0.74, 1], ambient=[0.36, 0.2, 0.24, 1], fog=[0.13, 0.03, 0.05, 1]),
        palette=dict(wall=[0.3, 0.2, 0.26, 1], rib=[0.5, 0.16, 0.18, 1], platform=[0.9, 0.5, 0.44, 1],
                     top=[1.0, 0.76, 0.6, 1]),
        route=dict(
            gates=[
                "Spread shot gate 1/Gate", "Stat gates 1/Good", "Stat gates 2/Good", "Dual shot gate 2/Gate",
                "Stat gates 3/Good", "Win Line"
            ],
            hunt=True),
        items=[
            ("platform", -4.5, 1.0, -9),
            ("drone", "flyer", 2.5, -17, ()),
            ("platform", -1.0, 4.5, -25),
            ("power", "spread", "left", -32),
            ("power", "dual", "right", -32),
            ("drone", "heavy", 0, -39, (-3.0, 3.0)),
            ("platform", -4.5, 0.6, -48),
            ("drone", "bouncy", 2.6, -54, (1.6, 3.6)),
            ("stat", -61, ("shot_range", -2), ("shots_per_second", 1)),
            ("platform", -1.4, 4.5, -69),
            ("drone", "patrol", -2.0, -77, (-3.4, 0.5)),
            ("drone", "flyer", 2.8, -84, ()),
            ("platform", -4.5, -1.0, -92),
            ("platform", 1.5, 4.5, -92),
            ("drone", "bouncy", 0.2, -98, (-1.0, 1.2)),
            ("platform", -2.0, 2.0, -108),
            ("drone", "heavy", -2.5, -116, (-3.4, -0.5)),
            ("stat", -123, ("shots_per_second", -1), ("shot_speed", 6)),
            ("platform", -4.5, 0.8, -131),
            ("drone", "flyer", 2.8, -139, ()),
            ("drone", "patrol", 2.0, -146, (0.5, 3.4)),
            ("platform", -0.8, 4.5, -155),
            ("power", "dual", "left", -162),
            ("drone", "heavy", -1.5, -169, (-3.4, 0.5)),
            ("platform", -4.5, 1.2, -178),
            ("drone", "bouncy", 2.8, -184, (2.0, 3.6)),
            ("platform", -1.2, 4.5, -194),
            ("drone", "flyer", -2.8, -203, ()),
            ("stat", -209, ("shot_speed", -6), ("shots_per_second", 1)),
            ("platform", -4.5, -1.0, -217),
            ("platform", 1.5, 4.5, -217),
            ("drone", "heavy", 0, -225, (-2.0, 2.0)),
            ("platform", -2.0, 2.0, -235),
            ("drone", "patrol", 2.5, -243, (0.5, 3.4)),
            ("platform", -4.5, 0.5, -253),
            ("drone", "flyer", -2.8, -262, ()),
            ("drone", "bouncy", 2.4, -268, (1.4, 3.6)),
            ("platform", -0.5, 4.5, -276),
            ("drone", "heavy", -2.0, -284, (-3.4, 0.0)),
            ("platform", -4.5, 1.0, -294),
            ("win", -307),
        ],
    ),
}

DRONE_KIND_TEMPLATE = {"patrol": "templates/drone_patrol", "flyer": "templates/drone_flyer",
                       "bouncy": "templates/drone_bouncy", "heavy": "templates/drone_heavy"}
BASE_DRONE_SPEED = {"patrol": 0.04, "flyer": 0.06, "bouncy": 0.035, "heavy": 0.03}


def check_layout(name, items):
    """Faults of a layout: no straight fall may reach the win line untouched, no gap may be too narrow, and no
    platform may keep the faller from going on down."""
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
        # A ledge from wall to wall is a floor: nothing leads off it.
        if a <= -INNER and b >= INNER:
            faults.append(f"level {name}: the platform at y = {y} closes the shaft")
        for c, d, y2 in platforms:
            if y2 == y and c > b and c - b < MIN_GAP:
                faults.append(f"level {name}: the platforms at y = {y} leave a gap of {c - b:.2f}")
            if y2 == y and (c, d) != (a, b) and c <= b and d >= a:
                faults.append(f"level {name}: the platforms at y = {y} overlap")
            if y2 < y and y - y2 < MIN_STOREY and c < b and d > a:
                faults.append(f"level {name}: the platforms at y = {y} and {y2} are too close above one another")
            # Side by side at nearly one height: the faller that walks off the one meets the other's edge with no
            # room to stand up between them, wedged.
            if y2 < y and y - y2 < MIN_STOREY and (0 <= c - b < MIN_GAP or 0 <= a - d < MIN_GAP):
                faults.append(f"level {name}: the platforms at y = {y} and {y2} leave no way down between them")
    return faults


def check_framing():
    """Faults of the camera: both walls must be in view while they stand at maxSpread."""
    half_height = abs(CAMERA_OFFSET[2]) * math.tan(math.radians(FIELD_OF_VIEW / 2))
    half_width = half_height * 1080 / 1920
    if half_width < WALL_X + 0.5:
        return [f"the camera sees {half_width:.2f} units either side, less than the walls' outer faces"]
    return []


def check_gun(name, items, stats, gap, angle):
    """Faults of the gates: whichever gates are taken, the gun still fires often enough, far enough and faster than
    the faller falls, and the two fans of a dual spread shot do not cross within the longest range (crossing bullets
    destroy each other)."""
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
    least = {"shots_per_second": MIN_FIRE_RATE, "shot_range": MIN_RANGE, "shot_speed": 1.5 * FASTEST_FALL}
    for variable, value in worst.items():
        if 0 < value < least.get(variable, 0):
            faults.append(f"level {name}: taking every bad gate leaves {variable} at {value}, below {least[variable]}")
    crossing = gap / math.tan(math.radians(angle))
    if crossing <= best["shot_range"]:
        faults.append(f"level {name}: dual spread fans cross at {crossing:.1f}, within a range of "
                      f"{best['shot_range']}")
    return faults


def level_materials():
    """The walls and platforms of the levels that have a palette of their own, as "levelN_part"."""
    made = {}
    for name, level in LEVELS.items():
        palette = level.get("palette")
        if not palette:
            continue
        made[f"level{name}_wall"] = toon(palette["wall"], 0.0)
        made[f"level{name}_rib"] = toon(palette["rib"], 0.0)
        made[f"level{name}_platform"] = toon(palette["platform"], 0.04)
        made[f"level{name}_top"] = toon(palette["top"], 0.0, shadow=(0.92, 0.92, 0.92, 1))
    return made


def installers(mood):
    return [
        obj("Context", [
            comp("SceneContext", installers=["data/sound_player_installer", "data/floating_image_text_installer",
                                             "data/runner_installer"], componentInstallers=["Context"]),
            comp("LevelInstaller", gameConfig="data/game_config"),
        ]),
        obj("Level", [comp("LevelManager"), comp("LevelSaver"), comp("UIUtils")]),
        # Bullets meet neither one another nor the faller; the living faller's limbs meet only platforms and walls;
        # trigger zones and sensors feel only the faller and one another, so they meet nothing else (a drone's sensor
        # reaches into the walls, and testing it against them was much of a frame's physics).
        obj("Physics Layers", [comp("PhysicsLayerRules", ignoredPairs=[
            [PLAYER, BULLET], [BULLET, BULLET],
            *([RAGDOLL, other] for other in (IGNORE_RAYCAST, PLAYER, BULLET, ENEMY, DEBRIS, RAGDOLL)),
            *([IGNORE_RAYCAST, other] for other in (DEFAULT, BULLET, ENEMY, DEBRIS)),
        ])]),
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


def shaft(depth, dress=None):
    height = depth + 40
    blocks = math.ceil((depth + 30) / SEGMENT) + 1
    return [
        obj("Shaft", [comp("WallAdjustment", leftWall="Shaft/Left Wall", rightWall="Shaft/Right Wall",
                           maxSpread=WALL_X)], [
            wall("Left Wall", -WALL_X - 1, height, dress),
            wall("Right Wall", WALL_X + 1, height, dress),
        ]),
        obj("Background", [comp("BackgroundGenerator", blockTemplates=[
            "templates/background/pipes", "templates/background/windows", "templates/background/fan",
            "templates/background/vents"], yGap=SEGMENT, amount=blocks)], position=(0, 8, 3)),
    ]


def level_items(items, drone_speed, slab=None):
    """slab: the set of the platforms' look, if the level has its own."""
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
                                   position=((a + b) / 2, y - PLATFORM_TOP_HALF, 0), scale=(b - a, 1, 1), set_=slab))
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
    dress, slab = None, None
    if "palette" in level:
        def look(part):
            return {"materials": [f"materials/level{name}_{part}"]}
        dress = {"Block/MeshRenderer": look("wall")}
        dress.update({f"Rib{i}/MeshRenderer": look("rib") for i in range(4)})
        slab = {"Slab/MeshRenderer": look("platform"), "Top/MeshRenderer": look("top")}
    platforms, drones, gates, win = level_items(level["items"], level["drone_speed"], slab)
    depth = -win
    objects = installers(level["mood"]) + camera_rig(level["mood"]) + shaft(depth + 20, dress)
    objects.append(place("templates/player", "Player", position=(0, 0, 0),
                         set_={"PlayerView": {"healthImage": "Screens/Hud/Panel/Health/Bar/Fill"}}))
    objects.append(obj("Platforms", children=platforms))
    # Drones, gates and the win line stand at the root: a world-space canvas below a plain object is laid out in a
    # rect made of the positions of its ancestors below the root, so only there does it follow the object it is on.
    objects += drones + gates
    objects.append(place("templates/win_line", "Win Line", position=(0, win, 0)))
    # The HUD's progress bar follows the depth fallen.
    objects.append(obj("Fall Progress", [comp("FallProgress", faller="Player", finish="Win Line")]))
    # Catches the faller below the win line, out of the stopped camera's view.
    objects.append(place("templates/platform", "Floor", position=(0, win - 16, 0), scale=(2 * INNER, 1, 1)))
    if SCREENS:
        objects.append(obj("Screens", children=[place("templates/screens/" + screen) for screen in SCREENS]))
    return {"objects": objects}
