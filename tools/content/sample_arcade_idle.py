"""The arcade-idle sample scene, samples/arcade_idle: a small tiled yard seen from above and behind, where the faller
walks with an on-screen stick, takes crystals at a mine, pays them to a beacon, cuts trees, turns the wood into coins
at a sawmill, pays coins to raise a new field, and buys a faster walk at the shop standing on it. A chain of goals
with a pointer shows the way, one line of text says what to do, and the HUD counts what the faller holds."""

from build import comp, image, obj, particles, rect, shaped_image, stretch, text
from materials import toon
from player import model as faller_model
from sprites import box, circle, draw, polygon, segment, union

HOME = "samples/arcade_idle/"
TILE = 2.0
TILE_LAYER = 9
# The yard: columns of tiles across x, rows along z (away from the camera); the new field lies beyond its far edge.
COLUMNS = (-5, -3, -1, 1, 3, 5)
ROWS = (-3, -1, 1, 3, 5, 7, 9, 11, 13)
FIELD_ROWS = (15, 17, 19)
FIELD_Z = 17.0
CAMERA_OFFSET = (0, 17.5, -12.5)
CAMERA_PITCH = 52
# Walking speed: the mover takes the stat times the physics step as its velocity (250 is 5 units a second).
SPEED = 300
SPEED_STEP = 100
INK = (0.1, 0.09, 0.16, 1)
CREAM = (0.99, 0.95, 0.86, 1)
GREEN = (0.24, 0.74, 0.38, 1)

PLACES = {
    "Mine": (-3.5, 3.0),
    "Beacon": (3.5, 3.0),
    "Grove": (-3.5, 10.0),
    "Sawmill": (3.5, 10.0),
    "Land Sink": (0.0, 13.6),
    "Shop": (2.6, 17.4),
}
TREES = [(-4.6, 8.6), (-2.6, 9.2), (-4.2, 11.2), (-2.2, 11.6)]
# What each step costs and gives.
MINE_GIVES = 5
BEACON_WANTS = 5
WOOD_PER_TREE = 2
TREE_REGROWS = 10
MILL_TAKES = 4
LAND_WANTS = 4
SHOP_PRICES = [4, 6, 8]

PALETTE = {
    "grass": ([0.46, 0.78, 0.38, 1], 0.0),
    "grass_dark": ([0.4, 0.71, 0.34, 1], 0.0),
    "soil": ([0.55, 0.4, 0.28, 1], 0.0),
    "field": ([0.85, 0.74, 0.4, 1], 0.0),
    "field_dark": ([0.8, 0.68, 0.35, 1], 0.0),
    "pad": ([0.98, 0.95, 0.85, 1], 0.0),
    "rock": ([0.55, 0.56, 0.64, 1], 0.03),
    "crystal": ([0.35, 0.7, 1.0, 1], 0.02),
    "bark": ([0.52, 0.34, 0.2, 1], 0.03),
    "leaves": ([0.2, 0.6, 0.3, 1], 0.03),
    "planks": ([0.85, 0.6, 0.34, 1], 0.03),
    "roof": ([0.86, 0.3, 0.3, 1], 0.03),
    "metal": ([0.62, 0.65, 0.74, 1], 0.03),
    "gold": ([1.0, 0.8, 0.2, 1], 0.02),
    "beacon_light": ([1.0, 0.92, 0.45, 1], 0.0),
    "awning": ([0.3, 0.55, 0.95, 1], 0.03),
}
# World units that a zone's model stands behind the zone's middle, so that the player standing in the zone is seen in
# front of it.
BEHIND = 1.0
GLOWING = {"crystal", "beacon_light", "pad", "gold"}


def path(name):
    return HOME + name


def template(name):
    """Templates are found under templates/ only: the sample's stand in a folder of their own there."""
    return "templates/" + HOME + name


def m(name, shape, material, position=None, scale=None, rotation=None, children=()):
    """A primitive in one of the sample's materials, or the game's ("materials/..." names pass through)."""
    material = material if material.startswith("materials/") else path("materials/" + material)
    return obj(name, [comp("MeshFilter", mesh=shape), comp("MeshRenderer", materials=[material])], children,
               position=position, rotation=rotation, scale=scale)


def materials():
    made = {}
    for name, (color, outline) in PALETTE.items():
        made[name] = toon(color, outline, shadow=(0.92, 0.92, 0.92, 1) if name in GLOWING else (0.7, 0.7, 0.8, 1))
    return made


def sprites():
    wood = (0.62, 0.4, 0.22, 1)
    light_wood = (0.9, 0.7, 0.45, 1)
    return {
        "log": draw(96, [
            (box(0.5, 0.5, 0.4, 0.2, 0.18), wood),
            (circle(0.8, 0.5, 0.17), light_wood),
            (circle(0.8, 0.5, 0.07), wood),
        ]),
        # Points along +x: the pointer's off-screen form, turned towards its target.
        "arrow_side": draw(128, [
            (union(polygon([(0.95, 0.5), (0.45, 0.12), (0.45, 0.88)]), box(0.3, 0.5, 0.22, 0.14, 0.04)),
             INK),
            (union(polygon([(0.88, 0.5), (0.5, 0.2), (0.5, 0.8)]), box(0.32, 0.5, 0.19, 0.09, 0.03)),
             (1.0, 0.82, 0.2, 1)),
        ]),
        # Points down onto its target: the on-screen form.
        "arrow_down": draw(128, [
            (union(polygon([(0.5, 0.95), (0.12, 0.45), (0.88, 0.45)]), box(0.5, 0.3, 0.14, 0.22, 0.04)),
             INK),
            (union(polygon([(0.5, 0.88), (0.2, 0.5), (0.8, 0.5)]), box(0.5, 0.32, 0.09, 0.19, 0.03)),
             (1.0, 0.82, 0.2, 1)),
        ]),
        # A boot with speed lines behind it.
        "boot": draw(128, [
            (union(box(0.5, 0.42, 0.17, 0.3, 0.07), box(0.62, 0.7, 0.3, 0.14, 0.12)), INK),
            (union(box(0.5, 0.42, 0.13, 0.26, 0.05), box(0.62, 0.7, 0.26, 0.1, 0.09)), (1.0, 0.55, 0.16, 1)),
            (box(0.5, 0.2, 0.15, 0.06, 0.03), CREAM),
            (box(0.62, 0.82, 0.28, 0.045, 0.02), INK),
            (segment(0.08, 0.42, 0.22, 0.42, 0.035), CREAM),
            (segment(0.04, 0.58, 0.22, 0.58, 0.035), CREAM),
            (segment(0.1, 0.74, 0.24, 0.74, 0.035), CREAM),
        ]),
    }


def data():
    fly_in = {"type": "MoveDynamicBase", "_moveSpeed": 30}
    fly_out = {"type": "MoveStaticBase", "duration": 0.3}
    goal = lambda priority, *before: {"type": "Checkpoint", "priority": priority,
                                      "preconditions": [path("data/goals/" + b) for b in before]}
    return {
        "data/fly_in": fly_in,
        "data/lamp_pop": {"type": "TweenAnimationJumpAndSettle", "duration": 0.6, "jumpPower": 1, "elasticity": 0.5,
                          "vibration": 4},
        "data/fly_out": fly_out,
        "data/crystal": {"type": "ResourceData", "resourceId": 1, "unitPreviewSprite": "sprites/gem",
                         "unitPreviewObject": template("crystal_unit")},
        "data/wood": {"type": "PlantResourceData", "resourceId": 2, "unitPreviewSprite": path("sprites/log"),
                      "unitPreviewObject": template("wood_unit"), "cutSound": "sounds/cut",
                      "unitReductionPerHit": 1, "unitsPerResource": WOOD_PER_TREE,
                      "resourceVisuals": [path("data/tree_looks")]},
        "data/tree_looks": {"type": "ResourceVisualData",
                            "resourceVisuals": [template("stump"), template("tree")]},
        "data/coin": {"type": "ResourceData", "resourceId": 3, "unitPreviewSprite": "sprites/coin",
                      "unitPreviewObject": template("coin_unit")},
        # The stat's file name is what the shop shows.
        "data/Speed": {"type": "Stat", "statPreview": path("sprites/boot"), "defaultValue": SPEED,
                       "currentValue": SPEED, "increaseByEachLevel": SPEED_STEP, "maxLevel": len(SHOP_PRICES) + 1},
        "data/speed_prices": {"type": "CostData", "levels": [1, len(SHOP_PRICES)],
                              "levelCosts": [{"level": i + 1, "cost": c} for i, c in enumerate(SHOP_PRICES)]},
        "data/coins": {"type": "CurrencyProviderData", "id": 1, "currencySprite": "sprites/coin"},
        "data/goals/take_crystals": goal(5),
        "data/goals/light_beacon": goal(4, "take_crystals"),
        "data/goals/make_coins": goal(3, "light_beacon"),
        "data/goals/raise_field": goal(2, "make_coins"),
        "data/goals/open_shop": goal(1, "raise_field"),
        "data/goals/done": goal(0, "open_shop"),
    }


# The goals in order: name, what the line of text says, what the pointer points at.
GOALS = [
    ("take_crystals", "Walk to the mine to pick up crystals", "Mine"),
    ("light_beacon", f"Carry {BEACON_WANTS} crystals to the beacon", "Beacon"),
    ("make_coins", f"Cut trees, then bring {MILL_TAKES} wood to the sawmill", "Sawmill"),
    ("raise_field", f"Pay {LAND_WANTS} coins to raise a new field", "Land Sink"),
    ("open_shop", "Visit the shop on the new field", "Land/North Field/Shop"),
    ("done", "Trees grow back: cut more for coins and buy faster boots!", None),
]


def unit(name, children):
    return obj(name, children=children)


def templates():
    return {
        "crystal_unit": unit("Crystal", [m("Gem", "Sphere", "crystal", (0, 0.2, 0), (0.32, 0.42, 0.32))]),
        "wood_unit": unit("Wood", [m("Log", "Cylinder", "bark", (0, 0.12, 0), (0.24, 0.3, 0.24), (0, 0, 90))]),
        "coin_unit": unit("Coin", [m("Face", "Cylinder", "gold", (0, 0.1, 0), (0.4, 0.04, 0.4), (90, 0, 0))]),
        "tree": obj("Tree", [comp("SphereCollider", isTrigger=True, center=[0, 1, 0], radius=0.9)], [
            m("Trunk", "Cylinder", "bark", (0, 0.6, 0), (0.3, 0.6, 0.3)),
            m("Crown", "Sphere", "leaves", (0, 1.6, 0), (1.2, 1.1, 1.2)),
            m("Top", "Sphere", "leaves", (0.1, 2.2, 0.05), (0.75, 0.7, 0.75)),
        ], tag="Resource"),
        "sparkle": obj("Sparkle", [comp(
            "ParticleSystem", duration=0.3, looping=False, playOnStart=True, lifetime=[0.4, 0.8], speed=[2, 5],
            size=[0.25, 0.45], endSize=0.1, startColor=[1, 0.95, 0.5, 1], endColor=[1, 0.7, 0.2, 0], rate=0,
            bursts=[{"time": 0, "count": 24}], shape="Sphere", radius=0.3, gravity=0.3, stopAction="Destroy")]),
        "stump": obj("Stump", [comp("SphereCollider", isTrigger=True, radius=0.3)], [
            m("Cut", "Cylinder", "bark", (0, 0.15, 0), (0.34, 0.15, 0.34)),
        ], tag="Resource"),
    }


def tile(name, x, z, material):
    return obj(name, [comp("BoxCollider", size=[TILE, 1, TILE], center=[0, -0.5, 0]), comp("TileBase")], [
        m("Top", "Box", material, (0, -0.5, 0), (TILE - 0.03, 1, TILE - 0.03)),
    ], position=(x, 0, z), layer=TILE_LAYER)


def ground():
    tiles = [tile(f"Tile {c} {r}", c, r, "grass" if (c + r) % 4 == 0 else "grass_dark")
             for r in ROWS for c in COLUMNS]
    # The earth under the yard, seen at its edges.
    soil = m("Soil", "Box", "soil", (0, -1.4, (ROWS[0] + ROWS[-1]) / 2),
             (len(COLUMNS) * TILE + 0.2, 1.6, len(ROWS) * TILE + 0.2))
    return obj("Ground", children=tiles + [soil])


def world_label(name, caption, height, size=(420, 90), font=52, z=0.0, color=(1, 1, 1, 1)):
    """A caption over a zone, tilted to face the camera; the zone must stand at the scene's root."""
    return obj(name, [comp("Canvas", renderMode="WorldSpace"), rect(position=(0, height), size=size)], [
        obj("Text", [stretch(), text(caption, font, color, outline=5, outline_color=INK)]),
    ], position=(0, height, z), rotation=(CAMERA_PITCH, 0, 0), scale=(0.01, 0.01, 0.01))


def pad(color="pad"):
    return m("Pad", "Box", color, (0, 0.01, 0), (2.3, 0.04, 2.3))


def sink_panel(name, height):
    """The sink's face: the resource's icon, what is still wanted, and a bar that fills as it is paid."""
    at = name + "/Panel/"
    return obj("Panel", [comp("Canvas", renderMode="WorldSpace"), rect(position=(0, height), size=(240, 120))], [
        shaped_image("Back", "Sliced", stretch(), (0.08, 0.09, 0.16, 0.8), "panel", border=[20, 20, 20, 20]),
        obj("Preview", [rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 12), (72, 72)), image(preserveAspect=True)]),
        obj("Required", [rect((0, 0.5), (1, 0.5), (0, 0.5), (100, 12), (-110, 76)),
                         text("", 60, alignment="MiddleLeft", outline=4, outline_color=INK)]),
        shaped_image("Track", "Sliced", rect((0, 0), (1, 0), (0.5, 0), (0, 12), (-30, 22)), (0, 0, 0, 0.5), "panel",
                     border=[10, 10, 10, 10]),
        shaped_image("Fill", "Filled", rect((0, 0), (1, 0), (0.5, 0), (0, 12), (-30, 22)), (0.35, 0.85, 0.45, 1),
                     fillMethod="Horizontal", fillAmount=0),
    ], position=(0, height, BEHIND), rotation=(CAMERA_PITCH, 0, 0), scale=(0.01, 0.01, 0.01))


def sink(name, resource, amount, key, model, hide=False, height=2.6):
    x, z = PLACES[name]
    return obj(name, [
        comp("BoxCollider", isTrigger=True, size=[2.2, 2, 2.2], center=[0, 1, 0]),
        comp("ResourceTriggerSink", requiredResource=path("data/" + resource), requiredAmount=amount,
             resetTrigger=False, hideAfterSatisfy=hide, animationRoot=name + "/Model"),
        comp("ResourceFillerView", ui=name + "/Panel", requiredText=name + "/Panel/Required",
             fillImg=name + "/Panel/Fill", previewImg=name + "/Panel/Preview"),
        comp("ResourceTriggerEntity"),
        comp("ResourceTriggerEntitySaver", key=key),
    ], [pad(), obj("Model", children=model, position=(0, 0, BEHIND)), sink_panel(name, height)], position=(x, 0, z),
        tag="Trigger")


def mine():
    x, z = PLACES["Mine"]
    spikes = [m(f"Spike {i}", "Sphere", "crystal", (px, py, pz), (0.35, 0.9, 0.35), (rx, 0, rz))
              for i, (px, py, pz, rx, rz) in enumerate([(0, 1.2, 0.2, 0, 0), (-0.45, 1.0, 0.1, 0, 25),
                                                         (0.45, 0.95, 0, 10, -30), (0.1, 0.9, -0.4, -25, 5)])]
    return obj("Mine", [
        comp("BoxCollider", isTrigger=True, size=[2.2, 2, 2.2], center=[0, 1, 0]),
        comp("ResourceTriggerSource", value=MINE_GIVES, resource=path("data/crystal")),
    ], [
        # Taking crystals is the first goal: a zone of its own, since a goal hears the first trigger of its object.
        obj("Goal", [comp("BoxCollider", isTrigger=True, size=[2.2, 2, 2.2], center=[0, 1, 0]),
                     comp("TriggerInstantSatisfy")], tag="Trigger"),
        pad(),
        obj("Model", children=[
            m("Rock", "Sphere", "rock", (0, 0.45, 0.3), (1.6, 0.9, 1.3)),
            m("RockB", "Sphere", "rock", (0.6, 0.3, -0.2), (0.8, 0.6, 0.8)),
            *spikes,
        ], position=(0, 0, BEHIND)),
        world_label("Label", "MINE", 2.5, z=BEHIND),
    ], position=(x, 0, z), tag="Trigger")


def beacon():
    return sink("Beacon", "crystal", BEACON_WANTS, "sample_beacon", [
        m("Base", "Cylinder", "rock", (0, 0.3, 0), (0.9, 0.3, 0.9)),
        m("Pillar", "Cylinder", "metal", (0, 1.0, 0), (0.35, 0.7, 0.35)),
        obj("Light", [comp("TriggeredUnlockable", trigger="Beacon", model="Beacon/Model/Light/Lamp",
                           tweenAnimation=path("data/lamp_pop"), spawnEffectTemplate=template("sparkle"))], [
            dict(m("Lamp", "Sphere", "beacon_light", (0, 1.95, 0), (0.7, 0.7, 0.7)), active=False),
        ]),
    ], height=3.4)


def sawmill():
    x, z = PLACES["Sawmill"]
    return obj("Sawmill", [
        comp("BoxCollider", isTrigger=True, size=[2.2, 2, 2.2], center=[0, 1, 0]),
        comp("ResourceTriggerConverter", requiredResource=path("data/wood"), requiredAmount=MILL_TAKES,
             convertTo=path("data/coin"), moveAnimation=path("data/fly_in"), machineAnimation="Sawmill"),
        comp("ConverterAnimation", root="Sawmill/Machine", bottomDrawer="Sawmill/Machine/Drawer",
             topCover="Sawmill/Machine/Cover", convertSound="sounds/cut"),
    ], [
        pad(),
        obj("Machine", position=(0, 0, BEHIND), children=[
            m("Body", "Box", "planks", (0, 0.6, 0.2), (1.5, 1.2, 1.2)),
            m("Blade", "Cylinder", "metal", (0, 1.1, -0.45), (0.8, 0.05, 0.8), (90, 0, 0)),
            m("Drawer", "Box", "metal", (0, 0.25, -0.5), (1.1, 0.3, 0.5)),
            m("Cover", "Box", "roof", (0, 1.35, 0.2), (1.7, 0.18, 1.4)),
        ]),
        world_label("Label", "SAWMILL", 2.9, z=BEHIND),
    ], position=(x, 0, z), tag="Trigger")


def grove():
    # They grow back a while after they are cut down, so wood (and coins for the shop) never run out.
    trees = [obj(f"Tree {i + 1}", [comp("ResourceRevivable", resourceData=path("data/wood"), meshHeight=0.3,
                                        reviveAfter=TREE_REGROWS)],
                 position=(tx, 0, tz)) for i, (tx, tz) in enumerate(TREES)]
    return obj("Grove", children=trees)


def land_sink():
    return sink("Land Sink", "coin", LAND_WANTS, "sample_land_sink", [
        m("Post", "Box", "planks", (-0.8, 0.5, -0.4), (0.15, 1.0, 0.15)),
        m("PostB", "Box", "planks", (0.8, 0.5, -0.4), (0.15, 1.0, 0.15)),
        m("Rope", "Box", "roof", (0, 0.9, -0.4), (1.7, 0.08, 0.08)),
    ], hide=True, height=2.2)


def field():
    tiles = [tile(f"Tile {c} {r}", c, r - FIELD_Z, "field" if (c + r) % 4 == 0 else "field_dark")
             for r in FIELD_ROWS for c in COLUMNS]
    soil = m("Soil", "Box", "soil", (0, -1.4, 0), (len(COLUMNS) * TILE + 0.2, 1.6, len(FIELD_ROWS) * TILE + 0.2))
    sx, sz = PLACES["Shop"]
    shop = obj("Shop", [
        comp("BoxCollider", isTrigger=True, size=[2.2, 2, 2.2], center=[0, 1, 0]),
        comp("ShopOpenTrigger", delay=0.6, fillPanel="Screens/Hud/Opening", filler="Screens/Hud/Opening/Fill",
             shopView="Screens/Shop/Panel"),
    ], [
        pad("awning"),
        m("Counter", "Box", "planks", (0, 0.5, 1.3), (2.0, 1.0, 0.6)),
        m("PoleA", "Box", "planks", (-0.95, 1.3, 1.5), (0.12, 2.6, 0.12)),
        m("PoleB", "Box", "planks", (0.95, 1.3, 1.5), (0.12, 2.6, 0.12)),
        m("Awning", "Box", "awning", (0, 2.6, 1.3), (2.3, 0.15, 1.0), (-12, 0, 0)),
        m("Coin", "Cylinder", "gold", (0, 1.35, 1.3), (0.5, 0.05, 0.5), (90, 0, 0)),
    ], position=(sx, 0, sz - FIELD_Z), tag="Trigger")
    return obj("Land", [
        comp("LandManager", landObjectsParent="Land"),
        comp("LandBlocksEntity"),
        comp("LandEntitySaver", key="sample_land"),
    ], [
        obj("North Field", [comp("LandBlockPath", trigger="Land Sink"), comp("Node")], tiles + [soil, shop],
            position=(0, 0, FIELD_Z)),
    ])


def character():
    """The faller's model on the walking player: feet at the origin, facing +z, the way it walks."""
    model = faller_model()
    return obj("Character", [
        comp("CharacterMotor", capsuleRadius=0.4, capsuleHeight=1.8, capsuleYOffset=0.9, groundSnapDistance=0.3),
        comp("PlayerTileSensor"),
        comp("PlayerMover", motor="Character", tileSensor="Character", speedStat=path("data/Speed"),
             gravity=[0, -10, 0]),
        comp("PlayerInput"),
        comp("PlayerStorageStack", possibleResources=[path("data/crystal"), path("data/wood"), path("data/coin")],
             stackables=[path("data/crystal"), path("data/wood")], fromStorageSeries=path("data/fly_out"),
             fromStorageParallel=path("data/fly_out"), toStorageSeries=path("data/fly_in"),
             seriesSendDelay=[0.08, 0.12], resourceReceiveClip="sounds/pickup", resourceSendSeriallyClip="sounds/send"),
        comp("ResourcesEntitySaver", key="sample_player"),
        comp("PlayerHud"),
        comp("PlayerEffects", walkTrail="Character/Trail"),
        comp("PlantHitter", sensor="Character/Sensor", hitsPerSecond=1.8,
             swing="Character/Body/Hips/Torso/ArmB"),
    ], [
        dict(model, rotation=[0, 180, 0]),
        obj("Sensor", [
            comp("CapsuleCollider", isTrigger=True, center=[0, 0.9, 0], radius=0.5, height=1.9, direction=1),
            comp("PlayerSensorTrigger"),
            comp("PlayerSensorResource"),
        ], layer=2),
        # Dust kicked up while the stick asks for a walk.
        obj("Trail", [particles(playOnStart=False, looping=True, duration=1, lifetime=[0.35, 0.6], speed=[0.3, 0.8],
                                size=[0.25, 0.4], endSize=0.7, startColor=[0.95, 0.9, 0.8, 0.7],
                                endColor=[0.95, 0.9, 0.8, 0], rate=12, shape="Sphere", radius=0.15, gravity=-0.05)],
            position=(0, 0.1, -0.2)),
        obj("Stack", [comp("LinearStackModule", stackRoot="Character/Stack", stackGap=0.42)],
            position=(0, 0.95, -0.5)),
    ], position=(0, 0, 0), rotation=(0, 180, 0))


def hud():
    """Top: what the faller holds; below it the line that says what to do; the pointer; the stick."""
    rows = obj("Resources", [rect((0, 1), (0, 1), (0, 1), (30, -30), (560, 110)),
                             comp("RowLayout", spacing=16, childAlignment="MiddleLeft")])
    goals = [obj(f"Goal {i + 1}", [stretch(), comp("CanvasGroup", alpha=0),
                                   comp("CheckpointPresenterView", checkpoint=path("data/goals/" + name), presentDelay=0.5,
                                        view=f"Screens/Hud/Goals/Goal {i + 1}")], [
        shaped_image("Card", "Sliced", stretch(), (0.08, 0.09, 0.16, 0.78), "panel", border=[20, 20, 20, 20]),
        obj("Text", [rect((0, 0), (1, 1), size=(-50, 0)), text(caption, 54, CREAM, outline=4, outline_color=INK,
                                                              wrap=True)]),
    ]) for i, (name, caption, _) in enumerate(GOALS)]
    return obj("Hud", [comp("Canvas", sortingOrder=5), comp("StorageUIBase", resourcesPanel="Screens/Hud/Resources",
                                                            resourcePanelUITemplate=template("resource_row"))], [
        rows,
        obj("Goals", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -170), (980, 150))], goals),
        obj("Pointer", [rect(size=(130, 130)), image(sprite=None), comp(
            "Indicator", pointerImg="Screens/Hud/Pointer", offScreenSprite=path("sprites/arrow_side"),
            onScreenSprite=path("sprites/arrow_down"), borderSize=90)]),
        obj("Opening", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 560), (420, 90)), comp("CanvasGroup", alpha=0)], [
            shaped_image("Back", "Sliced", stretch(), (0.08, 0.09, 0.16, 0.8), "panel", border=[20, 20, 20, 20]),
            shaped_image("Fill", "Filled", rect((0, 0), (1, 1), size=(-24, -24)), (0.3, 0.55, 0.95, 1),
                         fillMethod="Horizontal", fillAmount=0),
            obj("Text", [stretch(), text("OPENING SHOP", 46, outline=3, outline_color=INK)]),
        ]),
        obj("Stick", [stretch()], [
            obj("Ring", [rect((0, 0), (0, 0), size=(300, 300)), image((1, 1, 1, 0.35), "round")], [
                obj("Knob", [rect(size=(140, 140)), image((1, 1, 1, 0.85), "round")]),
            ]),
            obj("Hint", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 150), (900, 90)),
                         text("Drag anywhere down here to walk", 46, (1, 1, 1, 0.9), outline=4, outline_color=INK)]),
        ]),
    ])


def resource_row():
    return obj("Row", [rect(size=(170, 100)), comp("ResourcePanelUI", previewImg="Icon", amountText="Amount")], [
        shaped_image("Back", "Sliced", stretch(), (0.08, 0.09, 0.16, 0.7), "panel", border=[20, 20, 20, 20]),
        obj("Icon", [rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (76, 76)), image(preserveAspect=True)]),
        obj("Amount", [rect((0, 0), (1, 1), (0, 0.5), (92, 0), (-96, 0)),
                       text("0", 60, alignment="MiddleLeft", outline=4, outline_color=INK)]),
    ])


def shop_ui():
    at = "Screens/Shop/Panel/Card/Row/"
    return obj("Shop", [comp("Canvas", sortingOrder=8),
                        comp("ResourceCurrencyProvider", costData=path("data/speed_prices"),
                             resourceCurrency=path("data/coin"), currencyProviderData=path("data/coins"))], [
        obj("Panel", [stretch(), comp("CanvasGroup"),
                      comp("View", startVisible=False,
                           showAnimation={"duration": 0.25, "fade": True, "scale": True, "scaleFrom": 0.8},
                           hideAnimation={"duration": 0.2, "fade": True})], [
            shaped_image("Card", "Sliced", rect(position=(0, 330), size=(900, 520)), (0.08, 0.09, 0.16, 0.9),
                         "panel", border=[20, 20, 20, 20], children=[
                obj("Title", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -20), (800, 110)),
                              text("SHOP", 90, (1.0, 0.55, 0.16, 1), outline=6, outline_color=INK)]),
                obj("Row", [rect(position=(0, -40), size=(820, 300)), comp(
                    "StatHolderView", stat=path("data/Speed"), statImage=at + "Icon", statNameText=at + "Name",
                    statLevelText=at + "Level", upgradeText=at + "Buy/Price", upgradeCurrencyImage=at + "Buy/Coin",
                    upgradeButton=at + "Buy", currencyProvider="Screens/Shop")], [
                    obj("Icon", [rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 40), (150, 150)), image(preserveAspect=True)]),
                    obj("Name", [rect((0, 0.5), (0, 0.5), (0, 0.5), (180, 80), (320, 90)),
                                 text("", 72, alignment="MiddleLeft", outline=4, outline_color=INK)]),
                    obj("Level", [rect((0, 0.5), (0, 0.5), (0, 0.5), (180, 0), (320, 70)),
                                  text("", 56, CREAM, alignment="MiddleLeft", outline=4, outline_color=INK)]),
                    shaped_image("Buy", "Sliced", rect((1, 0.5), (1, 0.5), (1, 0.5), (-10, 40), (300, 150)), GREEN,
                                 "panel", border=[20, 20, 20, 20], raycast=True, components=[comp("Button")],
                                 children=[
                        obj("Coin", [rect((0, 0.5), (0, 0.5), (0, 0.5), (24, 0), (80, 80)), image(preserveAspect=True)]),
                        obj("Price", [rect((0, 0), (1, 1), (0, 0.5), (112, 0), (-120, 0)),
                                      text("", 76, alignment="MiddleLeft", outline=5, outline_color=INK)]),
                    ]),
                    obj("Note", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, -10), (800, 70)),
                                 text("Each level walks faster", 44, CREAM, outline=3, outline_color=INK)]),
                ]),
            ]),
        ]),
    ])


def scene():
    cam_x, cam_y, cam_z = CAMERA_OFFSET
    goals = obj("Goals", [
        comp("CheckpointController", checkpoints=[path("data/goals/" + name) for name, _, _ in GOALS]),
        comp("CheckpointEntitySaver", key="sample_goals"),
    ], [
        obj(f"Goal {i + 1}", [c for c in [
            comp("TriggerCheckpoint", trigger=trigger, checkpoint=path("data/goals/" + name)) if trigger else None,
            comp("CheckpointPresenterIndicator", checkpoint=path("data/goals/" + name), target=target,
                 indicatorOffset=[0, 4.2, 0]) if target else None,
        ] if c]) for i, ((name, _, target), trigger) in enumerate(zip(GOALS, [
            "Mine/Goal", "Beacon", "Sawmill", "Land Sink", "Land/North Field/Shop", None]))
    ])
    return {"objects": [
        obj("Context", [
            comp("SceneContext", installers=["data/sound_player_installer", "data/floating_image_text_installer"],
                 componentInstallers=["Context"]),
            comp("ArcadeIdleSampleInstaller"),
        ]),
        obj("Services", [comp("SoundManager"), comp("FloatingImageTextSpawner", time=0.8)]),
        obj("Progress", [comp("StatsHolder", stats=[path("data/Speed")]), comp("StatsHolderSaver", key="sample_stats")]),
        obj("Lighting", [
            comp("Light", color=[1, 0.97, 0.9, 1], intensity=1),
            comp("SceneLighting", lighting={"ambientLight": [0.55, 0.58, 0.66, 1], "fog": True,
                                            "fogColor": [0.62, 0.82, 0.95, 1], "fogStart": 30, "fogEnd": 70}),
        ], rotation=(50, -30, 0)),
        obj("Main Camera", [
            comp("Camera", fieldOfView=50, nearClip=0.5, farClip=120, backgroundColor=[0.62, 0.82, 0.95, 1]),
            comp("CameraBrain"),
            comp("AudioListener"),
        ], position=CAMERA_OFFSET, rotation=(CAMERA_PITCH, 0, 0), tag="MainCamera"),
        obj("Follow Camera", [comp("VirtualCamera", follow="Character", followOffset=[cam_x, cam_y, cam_z],
                                   followDamping=[0.15, 0.15, 0.15])],
            position=CAMERA_OFFSET, rotation=(CAMERA_PITCH, 0, 0)),
        ground(),
        mine(),
        beacon(),
        grove(),
        sawmill(),
        land_sink(),
        field(),
        character(),
        goals,
        obj("Screens", children=[hud(), shop_ui()]),
        obj("Stick Control", [comp("OnScreenStick", input="Character", ring="Screens/Hud/Stick/Ring",
                                   knob="Screens/Hud/Stick/Ring/Knob", radius=140, activeHeight=0.7)]),
    ]}


def write(out):
    for name, material in materials().items():
        out.json(path("materials/" + name), material)
    for name, picture in sprites().items():
        out.binary(path("sprites/" + name + ".png"), picture)
    for name, asset in data().items():
        out.json(path(name), asset)
    for name, entry in templates().items():
        out.json(template(name), entry)
    out.json(template("resource_row"), resource_row())
    out.json("scenes/samples/arcade_idle", scene())
