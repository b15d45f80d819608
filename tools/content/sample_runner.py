"""The runner sample: the faller runs a generated path of three blocks with a Bezier hop over the pit between each
two, steered sideways by swipes; a slamming drone, a sliding drone and a swinging drone take coins on contact, an
acid pool drains them while the feet stay in it, and coins and a "+5" gate give them; the count shows at the top."""


import drones
import player
from build import IGNORE_RAYCAST, comp, image, mesh, obj, particles, place, rect, shaped_image, text

SCENE = "scenes/samples/runner"
OWN = "samples/runner/"
ROW = "templates/samples/runner/resource_row"
SPARKLE = "templates/samples/runner/coin_sparkle"
COINS = OWN + "coins"

# Along z: three blocks of floor with a pit between each two, hopped over by a raised node over its middle.
BLOCKS = [(0.0, 22.0), (28.0, 56.0), (62.0, 94.0)]
HOP = 2.6  # the path's transitionHeight: how far the hop rises over the blocks
TRACK_HALF = 3.0  # half the floor's width
LANE = 2.2  # how far the runner swerves either side of the path
RUN_SPEED = 7.0
SWERVE_STRENGTH = 0.3  # 540 reference pixels of swipe move the runner 2.7 units across
CAMERA_OFFSET = (0, 5.2, -8.5)
FOG = [0.16, 0.19, 0.3, 1]
INK = (0.08, 0.06, 0.12, 1)


def faller():
    """The faller's model alone: its bones' bodies, joints and ragdoll stay in the game, only the meshes come."""
    model = player.model()
    model["name"] = "Model"
    model["rotation"] = [0, 180, 0]  # its back to the camera, running away from it
    return model


def runner():
    sensor = obj("Sensor", [
        comp("Rigidbody", isKinematic=True, useGravity=False),
        # The body, from the knees up: it meets coins, gates and the drones, and stays clear of the acid.
        comp("CapsuleCollider", isTrigger=True, center=[0, 1.15, 0], radius=0.42, height=1.6, direction=1),
        comp("ResourceTriggerGain"),
        comp("ResourceTriggerDrop"),
    ], layer=IGNORE_RAYCAST)
    feet = obj("Feet", [
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("SphereCollider", isTrigger=True, center=[0, 0.1, 0], radius=0.12),
        comp("ResourceTriggerDropContinuous"),
    ], layer=IGNORE_RAYCAST)
    lane = obj("Lane", [
        comp("SwerveInputMovement", target="Runner/Lane", moveStrength=SWERVE_STRENGTH, moveMax=LANE),
    ], [faller(), sensor, feet])
    return obj("Runner", [
        comp("ComplexPathFollower", path="Track", followOnStart=True, moveSpeed=RUN_SPEED, stopOnTrigger=False),
        comp("PlayerResource_SingleResource"),
    ], [lane], tag="Player")


def node(name, z, y=0.0, **fields):
    return obj(name, [comp("NodeComplex", **fields)], position=(0, y, z))


def track():
    """The path: each block a slab of floor with its two nodes; the last child of the first two blocks is the
    raised Bezier node that connecting blocks leaves, so that the stretch over the pit becomes a hop."""
    blocks = []
    for i, (start, end) in enumerate(BLOCKS):
        length = end - start
        parts = [
            mesh("Slab", "Box", "platform", (0, -0.3, length / 2), (2 * TRACK_HALF, 0.6, length)),
            mesh("Top", "Box", "drone_metal", (0, -0.02, length / 2), (2 * TRACK_HALF - 0.3, 0.06, length - 0.3)),
            mesh("EdgeA", "Box", "platform", (-TRACK_HALF, 0.1, length / 2), (0.3, 0.3, length)),
            mesh("EdgeB", "Box", "platform", (TRACK_HALF, 0.1, length / 2), (0.3, 0.3, length)),
            *[mesh(f"Dash{row}_{k}", "Box", "wall_light", (x, 0.02, 1.5 + 4 * k), (0.08, 0.02, 1.6))
              for row, x in enumerate((-1.0, 1.0)) for k in range(int((length - 1) // 4))],
            node("Node 1", 0.0),
            node("Node 2", length),
        ]
        if i + 1 < len(BLOCKS):
            # Where the connector sits: over the middle of the pit, HOP above the higher of the two nodes.
            gap = BLOCKS[i + 1][0] - end
            parts.append(node("Node [Procedural]", length + gap / 2, HOP, isBezier=True))
        blocks.append(obj(f"Block {i + 1}", [comp("Block")], parts, position=(0, 0, start)))
    return obj("Track", [comp("Path", transitionHeight=HOP, resolution=10)], blocks)


def coin(name, x, z):
    return obj(name, [
        comp("SphereCollider", isTrigger=True, radius=0.45),
        comp("ResourceGainCollectible", resourceData=COINS, gain=1, destroyOnCollect=True,
             collectEffect=SPARKLE),
    ], [
        mesh("Face", "Cylinder", "bullet", (0, 0, 0), (0.62, 0.07, 0.62), rotation=(90, 0, 0)),
        mesh("Rim", "Cylinder", "gate_frame", (0, 0, 0.02), (0.7, 0.05, 0.7), rotation=(90, 0, 0)),
    ], position=(x, 1.1, z), tag="Resource")


def coins():
    rows = [(0.0, 3), (0.0, 5), (0.0, 7), (0.0, 9), (1.8, 16), (1.8, 18), (1.8, 20), (-1.8, 31), (-1.8, 33),
            (-1.8, 40), (-1.8, 42), (-1.8, 44), (1.6, 74), (1.6, 76), (0.0, 86), (0.0, 88), (0.0, 90)]
    return obj("Coins", children=[coin(f"Coin {i + 1}", x, z) for i, (x, z) in enumerate(rows)])


def plus_gate():
    """A gate of the game's look that gives five coins: its label and picture come from its gate data."""
    width = 2.4
    sign = obj("Sign", [
        comp("Canvas", renderMode="WorldSpace"),
        rect(position=(0, 2.2), size=(220, 120)),
    ], [
        shaped_image("Background", "Sliced", rect((0, 0), (1, 1), size=(0, 0)), (0.22, 0.72, 0.35, 0.94),
                     sprite="panel", border=[20, 20, 20, 20]),
        obj("Label", [rect((0, 0), (1, 1), size=(-20, 0)),
                      text("", 80, alignment="MiddleCenter", outline=5, outline_color=INK)]),
    ], position=(0, 2.2, -0.2), scale=(0.01, 0.01, 0.01))
    return obj("Plus Gate", [
        comp("BoxCollider", isTrigger=True, size=[width, 2.2, 0.6], center=[0, 1.1, 0]),
        comp("ResourceGainCollectible", resourceData=COINS, gain=5, destroyOnCollect=True,
             collectEffect=SPARKLE),
        comp("GateDataLoader", gateData=OWN + "plus_five", titleText="Plus Gate/Sign/Label", gateImg="Plus Gate/Icon"),
    ], [
        mesh("Pane", "Box", "gate_pane_good", (0, 1.1, 0), (width - 0.1, 2.1, 0.12)),
        mesh("PostA", "Box", "gate_frame", (-width / 2, 1.1, 0), (0.18, 2.3, 0.3)),
        mesh("PostB", "Box", "gate_frame", (width / 2, 1.1, 0), (0.18, 2.3, 0.3)),
        mesh("Lintel", "Box", "gate_frame", (0, 2.25, 0), (width + 0.18, 0.18, 0.3)),
        obj("Icon", [comp("SpriteRenderer", pixelsPerUnit=110)], position=(0, 3.3, -0.2)),
        sign,
    ], position=(1.5, 0, 50), tag="Resource")


def hazard_drop(amount):
    return comp("ResourceDrop", resourceData=COINS, drop=amount)


def obstacles():
    # A heavy drone slams down in the middle of the first block; its hit box stays above the feet even squashed.
    hammer = obj("Hammer", [
        comp("BoxCollider", isTrigger=True, size=[1.3, 1.0, 1.3], center=[0, 1.0, 0]),
        hazard_drop(2),
        comp("HammerDrop", hammer="Hammer", dropHeightFromNormal=2.6, dropTime=0.45),
    ], [dict(drones.model("heavy", "drone_heavy"), position=[0, 0.95, 0])], position=(0, 0, 13), tag="Resource")
    # A patrol drone slides across the second block.
    slider = obj("Slider", [
        comp("SphereCollider", isTrigger=True, radius=0.7),
        hazard_drop(2),
        comp("MoveLocalLoop", target="Slider", xDistanceFromCenter=2.2, moveDuration=1.1, moveEase="InOutSine"),
    ], [drones.model("patrol", "drone_patrol")], position=(0, 1.1, 35), tag="Resource")
    # A bouncy drone swings on a chain over the third block.
    chain = [mesh(f"Link {i}", "Cylinder", "drone_metal", (0, -0.45 - 0.55 * i, 0), (0.09, 0.25, 0.09))
             for i in range(6)]
    pendulum = obj("Pendulum", children=[
        mesh("Beam", "Box", "gate_frame", (0, 0.1, 0), (2 * TRACK_HALF + 0.6, 0.25, 0.35)),
        mesh("PostA", "Box", "gate_frame", (-TRACK_HALF - 0.3, -2.6, 0), (0.25, 5.6, 0.35)),
        mesh("PostB", "Box", "gate_frame", (TRACK_HALF + 0.3, -2.6, 0), (0.25, 5.6, 0.35)),
        obj("Arm", [comp("PendulumMotion", target="Pendulum/Arm", oscillateBy=50, duration=1.2,
                         ease="InOutSine")], [
            *chain,
            obj("Drone", [comp("SphereCollider", isTrigger=True, radius=0.75), hazard_drop(2)],
                [drones.model("bouncy", "drone_bouncy")], position=(0, -3.9, 0), tag="Resource"),
        ]),
    ], position=(0, 5.4, 82))
    # Acid over the left of the third block, where the lane's middle runs too: it drains the feet of one coin in all.
    # At this rate each physics step of 0.02 s takes exactly 1/32 of a coin, so the count shows short decimals.
    acid = obj("Acid", [
        comp("BoxCollider", isTrigger=True, size=[3.6, 0.2, 6], center=[0, 0.1, 0]),
        comp("ResourceDrop", resourceData=COINS, drop=1.5625, maxDrop=1),
    ], [
        mesh("Rim", "Box", "platform_stripe", (0, 0.01, 0), (3.6, 0.03, 6)),
        mesh("Pool", "Box", "drone_flyer", (0, 0.025, 0), (3.3, 0.03, 5.7)),
        *[obj(f"Bubbles {i + 1}", [particles(duration=1, looping=True, playOnStart=True, lifetime=[0.5, 0.9],
                                             speed=[0.2, 0.6], size=[0.12, 0.22], endSize=0.3,
                                             startColor=[0.6, 1, 0.85, 0.9], endColor=[0.6, 1, 0.85, 0], rate=8,
                                             shape="Sphere", radius=1.1, gravity=-0.1)],
              position=(0, 0.05, z)) for i, z in enumerate((-1.8, 0.0, 1.8))],
    ], position=(-1.0, 0, 69), tag="Resource")
    return [hammer, slider, pendulum, acid]


def backdrop():
    """The shaft's far wall, stood up along both sides of the track: its pipes, windows, fans and vents."""
    kinds = ("pipes", "windows", "fan", "vents")
    width = 9.4  # a background block's width
    walls = []
    for side, x, turn in (("Left", -7.5, -90), ("Right", 7.5, 90)):
        for i in range(12):
            kind = kinds[(i + (2 if side == "Right" else 0)) % len(kinds)]
            walls.append(place("templates/background/" + kind, f"{side} {i + 1}",
                               position=(x, 7, -6 + width * (i + 0.5)), rotation=(0, turn, 0)))
    # And across the far end, facing the camera.
    for i, x in enumerate((-width / 2, width / 2)):
        walls.append(place("templates/background/" + kinds[i + 1], f"End {i + 1}",
                           position=(x, 7, BLOCKS[-1][1] + 30)))
    return obj("Backdrop", children=walls)


def sparkle():
    return obj("Coin Sparkle", [
        particles(duration=0.2, looping=False, playOnStart=True, lifetime=[0.2, 0.4], speed=[1.5, 3.5],
                  size=[0.1, 0.18], endSize=0.3, startColor=[1, 0.95, 0.45, 1], endColor=[1, 0.7, 0.2, 0],
                  rate=0, bursts=[{"time": 0, "count": 16}], shape="Sphere", radius=0.25, gravity=0.2,
                  stopAction="Destroy"),
    ])


def finish():
    width = 2 * TRACK_HALF
    count = 12
    squares = [mesh(f"Square{row}_{i}", "Box", "finish_light" if (i + row) % 2 == 0 else "finish_dark",
                    (-width / 2 + width / count * (i + 0.5), 0.02, row * width / count), (width / count, 0.04,
                                                                                          width / count))
               for i in range(count) for row in range(2)]
    return obj("Finish", children=squares, position=(0, 0, BLOCKS[-1][1] - 1.5))


def hud():
    """The count of coins: a pill at the top, with the demo visualiser's row inside it."""
    return obj("Hud", [comp("Canvas", sortingOrder=5)], [
        shaped_image("Coins", "Sliced", rect(position=(0, 800), size=(640, 150)), (0.06, 0.06, 0.12, 0.75),
                     "panel", border=[20, 20, 20, 20], children=[
                         obj("Rows", [rect(size=(640, 150)),
                                      comp("Demo_ResourceVisualizer", resourceUITemplate=ROW,
                                           playerResource="Runner")]),
                     ]),
        obj("Hint", [rect(position=(0, -780), size=(900, 100)),
                     text("Swipe to swerve", 56, (1, 1, 1, 0.85), outline=4, outline_color=INK)]),
    ])


def resource_row():
    return obj("Resource Row", [
        rect(size=(640, 150)),
        comp("ResourceUI", image="Icon", value="Amount"),
    ], [
        obj("Icon", [rect(position=(-200, 0), size=(110, 110)), image((1, 1, 1, 1), preserveAspect=True)]),
        obj("Amount", [rect(position=(100, 0), size=(380, 130)),
                       text("0", 88, (1, 1, 1, 1), alignment="MiddleLeft", outline=6, outline_color=INK)]),
    ])


def scene():
    return {"objects": [
        obj("Context", [comp("SceneContext", installers=["data/runner_installer"])]),
        obj("Run Starter", [comp("Debug_StartRun")]),
        obj("Lighting", [
            comp("Light", color=[1, 0.97, 0.92, 1], intensity=1),
            comp("SceneLighting", lighting={"ambientLight": [0.3, 0.32, 0.42, 1], "fog": True, "fogColor": FOG,
                                            "fogStart": 30, "fogEnd": 70}),
        ], rotation=(40, -30, 0)),
        obj("Main Camera", [
            comp("Camera", fieldOfView=60, nearClip=0.3, farClip=90, backgroundColor=FOG),
            comp("CameraBrain"),
        ], position=CAMERA_OFFSET, rotation=(20, 0, 0), tag="MainCamera"),
        obj("Runner Camera", [
            comp("VirtualCamera", follow="Runner", followOffset=list(CAMERA_OFFSET), followDamping=[0, 0.35, 0]),
        ], position=CAMERA_OFFSET, rotation=(20, 0, 0)),
        track(),
        runner(),
        coins(),
        plus_gate(),
        *obstacles(),
        finish(),
        backdrop(),
        hud(),
    ]}


def write(out):
    out.json(OWN + "coins", {"type": "Ostwick.Runner.ResourceData", "id": 1, "preview": "sprites/coin"})
    out.json(OWN + "plus_five", {"type": "GateData", "text": "+5", "sprite": "sprites/coin"})
    out.json(ROW, resource_row())
    out.json(SPARKLE, sparkle())
    out.json(SCENE, scene())
