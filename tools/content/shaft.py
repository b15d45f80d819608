"""The shaft's parts: platforms, wall segments, background blocks, the gates and the win line."""

from build import DEFAULT, IGNORE_RAYCAST, comp, image, mesh, obj, particles, place, rect, shaped_image, text

WALL_X = 5.0          # WallAdjustment's maxSpread: the walls' centres
WALL_THICKNESS = 1.0
INNER = WALL_X - WALL_THICKNESS / 2   # the inner faces, where the open shaft ends
DEPTH = 2.4           # along z: what the faller, constrained to z = 0, can meet
SEGMENT = 10.0        # height of one wall segment and of one background block
SIGN = (0, 1.25)      # a gate's sign, over its zone
BANNER = (0, 1.3)     # the win line's banner
PAIR_OFFSET = (INNER - 0.05) / 2 + 0.05  # the x of each side of a stat gate pair


def platform(start=False):
    """One unit wide: a level scales it across (scale x) to the width it needs."""
    slab = "start_pad" if start else "platform"
    return obj("Start Pad" if start else "Platform", [
        comp("BoxCollider", size=[1, 0.6, DEPTH]),
    ], [
        mesh("Slab", "Box", slab, (0, 0, 0), (1, 0.6, DEPTH)),
        mesh("Top", "Box", "platform_top", (0, 0.28, 0), (1.0, 0.08, DEPTH + 0.02)),
        mesh("Under", "Box", "platform_stripe", (0, -0.22, -0.01), (1.0, 0.1, DEPTH + 0.02)),
    ], layer=DEFAULT)


def wall_segment():
    """Ten units of wall, top at its origin, drawn only: the wall's one long collider is on its parent."""
    parts = [mesh("Block", "Box", "wall", (0, -SEGMENT / 2, 0), (WALL_THICKNESS, SEGMENT, 3))]
    for i, y in enumerate((-1.5, -4.2, -6.9, -9.2)):
        parts.append(mesh(f"Rib{i}", "Box", "wall_rib", (0, y, -1.52), (WALL_THICKNESS + 0.02, 0.28, 0.04)))
    parts.append(mesh("Light", "Sphere", "wall_light", (0, -5.6, -1.5), (0.22, 0.22, 0.08)))
    parts.append(mesh("Bolt", "Box", "wall_rib", (0, -2.85, -1.52), (0.3, 0.3, 0.04), rotation=(0, 0, 45)))
    return obj("Wall Segment", children=parts)


def wall(name, x, height, dress=None):
    """A side wall from y = 8 down to 8 - height, at x, for WallAdjustment to place. dress: what the segments set
    on their parts, for a level's own colours. Each segment has a collider of its own: the physics library's
    overlap and sweep queries lose their precision against a collider as long as a whole shaft, and a character
    pressed against one can slip through it."""
    count = int(height // SEGMENT) + 1
    segments = [place("templates/wall_segment", f"Segment{i}", position=(0, 8 - SEGMENT * i, 0), set_=dress)
                for i in range(count)]
    colliders = [obj(f"Collider{i}", [comp("BoxCollider", size=[WALL_THICKNESS, SEGMENT, 3])],
                     position=(0, 8 - SEGMENT * (i + 0.5), 0), layer=DEFAULT) for i in range(count)]
    return obj(name, children=segments + colliders, position=(x, 0, 0), layer=DEFAULT)


def background_blocks():
    """Four looks for the far side of the shaft, each ten units tall with its top at its origin."""
    z = 0.0
    width = 2 * INNER + 0.4

    def back(material, extra):
        return [mesh("Back", "Box", material, (0, -SEGMENT / 2, z + 0.3), (width, SEGMENT + 0.02, 0.4))] + extra

    def pipe(name, x, material="back_pipe", radius=0.35):
        return mesh(name, "Cylinder", material, (x, -SEGMENT / 2, z), (radius, SEGMENT / 2 + 0.01, radius))

    def beam(name, y, material="back_pipe"):
        return mesh(name, "Box", material, (0, y, z - 0.05), (width, 0.35, 0.3))

    def lamp(name, x, y, material="back_lamp"):
        return mesh(name, "Sphere", material, (x, y, z - 0.15), (0.3, 0.3, 0.2))

    def window(name, x, y, w, h):
        return mesh(name, "Box", "back_window", (x, y, z + 0.05), (w, h, 0.1))

    def fan(name, x, y):
        return obj(name, children=[
            mesh("Ring", "Cylinder", "back_pipe", (0, 0, 0), (1.6, 0.08, 1.6), rotation=(90, 0, 0)),
            mesh("Hub", "Sphere", "back_pipe_warm", (0, 0, -0.1), (0.35, 0.35, 0.2)),
            mesh("BladeA", "Box", "back_pipe_warm", (0, 0, -0.05), (1.3, 0.18, 0.05), rotation=(0, 0, 20)),
            mesh("BladeB", "Box", "back_pipe_warm", (0, 0, -0.05), (1.3, 0.18, 0.05), rotation=(0, 0, 110)),
        ], position=(x, y, z - 0.1))

    blocks = {
        "pipes": back("back_a", [
            pipe("PipeA", -2.8), pipe("PipeB", -2.1, "back_pipe_warm", 0.25), pipe("PipeC", 3.0),
            beam("Beam", -3.0), lamp("LampA", -0.5, -2.0), lamp("LampB", 1.5, -7.5, "back_lamp_cold"),
        ]),
        "windows": back("back_b", [
            window("WinA", -1.8, -2.5, 1.8, 1.2), window("WinB", 1.8, -2.5, 1.8, 1.2),
            window("WinC", -1.8, -6.5, 1.8, 1.2), window("WinD", 1.8, -6.5, 1.8, 1.2),
            beam("Beam", -9.2), lamp("Lamp", 0, -4.5, "back_lamp_cold"),
        ]),
        "fan": back("back_c", [
            fan("Fan", 0.8, -4.5), pipe("Pipe", -3.2, "back_pipe_warm", 0.3), beam("BeamA", -1.0),
            beam("BeamB", -8.5), lamp("Lamp", -2.0, -6.8),
        ]),
        "vents": back("back_a", [
            mesh("VentA", "Box", "back_pipe", (-2, -3, z - 0.05), (2.2, 1.6, 0.2)),
            mesh("VentB", "Box", "back_pipe", (2.2, -7, z - 0.05), (1.6, 2.4, 0.2)),
            mesh("SlatA", "Box", "back_b", (-2, -2.7, z - 0.18), (2.0, 0.15, 0.06)),
            mesh("SlatB", "Box", "back_b", (-2, -3.3, z - 0.18), (2.0, 0.15, 0.06)),
            pipe("Pipe", 3.4), lamp("LampA", 0.5, -1.2), lamp("LampB", -3, -8.5, "back_lamp_cold"),
        ]),
    }
    return {name: obj("Background " + name.capitalize(), children=parts) for name, parts in blocks.items()}


def sign(zone, width, height, icon_size=100, verdict=None):
    """A gate's world-space face: icon, label and amount on a coloured panel, 100 canvas units a world unit, over
    its zone. zone: the path of the gate's zone from the template's root. The canvas is laid out from the zone, so
    its anchored position is the sign's place over the zone. verdict: "good" or "bad" for the two gates of a stat
    pair, shown as a tick or a cross beside the amount, so that the two read apart by shape as well as by colour."""
    at = zone + "/Sign/"
    badge = []
    if verdict is not None:
        badge = [obj("Verdict", [rect((1, 0), (1, 0), (0.5, 0.5), (-50, 44), (72, 72)),
                                 image((1, 1, 1, 1), "verdict_" + verdict)])]
    return obj("Sign", [
        comp("Canvas", renderMode="WorldSpace"),
        rect(position=SIGN, size=(width, height)),
        comp("TriggerVisual", backgroundImg=at + "Background", previewImg=at + "Icon", labelText=at + "Label",
             amountText=at + "Amount", positiveColor=[0.22, 0.72, 0.35, 0.94], negativeColor=[0.86, 0.22, 0.24, 0.94]),
    ], [
        shaped_image("Background", "Sliced", rect((0, 0), (1, 1), size=(0, 0)), sprite="panel",
                     border=[20, 20, 20, 20]),
        obj("Icon", [rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 0), (icon_size, icon_size)),
                     image((1, 1, 1, 1), preserveAspect=True)]),
        obj("Label", [rect((0, 0.5), (1, 1), (0, 0.5), (icon_size + 24, -2), (-(icon_size + 40), 0)),
                      text("", 42, alignment="MiddleLeft", outline=3, outline_color=(0.1, 0.1, 0.15, 1))]),
        obj("Amount", [rect((0, 0), (1, 0.5), (0, 0.5), (icon_size + 24, 4), (-(icon_size + 40), 0)),
                       text("", 64, alignment="MiddleLeft", outline=4, outline_color=(0.1, 0.1, 0.15, 1))]),
        *badge,
    ], position=(SIGN[0], SIGN[1], -0.3), scale=(0.01, 0.01, 0.01))


def gate_zone(name, width, modifier, pane, position=None, verdict=None):
    """A gate: the trigger zone, tagged for the player's sensor, with the modifier beside it. It sits one level
    below the gate's root, which the modifier removes once the gate is taken."""
    modifier = dict(modifier, triggerVisual=name + "/Sign")
    return obj(name, [
        comp("BoxCollider", isTrigger=True, size=[width, 1.0, 4]),
        comp("TriggerSatisfyOnEnter"),
        modifier,
    ], [
        mesh("Pane", "Box", pane, (0, 0, 0), (width - 0.1, 0.18, 1.6)),
        mesh("PostA", "Box", "gate_frame", (-width / 2, 0, 0), (0.18, 0.6, 1.7)),
        mesh("PostB", "Box", "gate_frame", (width / 2, 0, 0), (0.18, 0.6, 1.7)),
        sign(name, min(380, width * 100 - 30), 160, verdict=verdict),
    ], position=position, tag="Trigger", layer=IGNORE_RAYCAST)


def power_gate(kind, width):
    """"Dual Shot" or "Spread Shot"."""
    modifier = comp("DualShotTrigger" if kind == "dual" else "SpreadShotTrigger", preview="sprites/" + kind)
    return obj("Dual Shot Gate" if kind == "dual" else "Spread Shot Gate",
               children=[gate_zone("Gate", width, modifier, "gate_pane_power")])


def stat_gate_pair(good_side):
    """A good and a bad stat gate side by side under one parent: taking either removes both. good_side: "left" or
    "right". A level sets each gate's stat and amount."""
    half = INNER - 0.05
    good_x = -PAIR_OFFSET if good_side == "left" else PAIR_OFFSET
    return obj("Stat Gates", children=[
        gate_zone("Good", half, comp("StatModifyTrigger", statVariable="data/stats/shots_per_second",
                                     modifyAmount=1), "gate_pane_good", (good_x, 0, 0), "good"),
        gate_zone("Bad", half, comp("StatModifyTrigger", statVariable="data/stats/shot_range", modifyAmount=-1),
                  "gate_pane_bad", (-good_x, 0, 0), "bad"),
    ])


def confetti():
    """Three colours of paper, thrown up from the win line when the level is completed; the children play with
    the first."""
    def paper(color):
        return particles(playOnStart=False, duration=0.4, lifetime=[1.2, 1.8], speed=[7, 12], size=[0.22, 0.32],
                         endSize=0.8, startColor=color, endColor=color[:3] + [0], gravity=0.55, rate=0,
                         bursts=[{"time": 0, "count": 30}], shape="Cone", angle=35, radius=2.5)
    # Turned so that the cone's +z points up.
    return obj("Confetti", [paper([1, 0.55, 0.16, 1])], [
        obj("Blue", [paper([0.35, 0.75, 1, 1])]),
        obj("Yellow", [paper([1, 0.9, 0.3, 1])]),
    ], position=(0, 0.2, -0.8), rotation=(-90, 0, 0))


def win_line():
    width = 2 * INNER
    squares = []
    count = 18
    for i in range(count):
        for row in range(2):
            material = "finish_light" if (i + row) % 2 == 0 else "finish_dark"
            squares.append(mesh(f"Square{row}_{i}", "Box", material,
                                (-width / 2 + width / count * (i + 0.5), 0.12 - row * 0.24, -0.6),
                                (width / count, 0.24, 0.3)))
    return obj("Win Line", [comp("ConfettiManager", confetti="Confetti")], children=[
        confetti(),
        obj("Zone", [
            comp("BoxCollider", isTrigger=True, size=[width, 1.2, 4]),
            comp("TriggerSatisfyOnEnter"),
            comp("WinTrigger"),
        ], [
            obj("Checks", children=squares),
            obj("Banner", [comp("Canvas", renderMode="WorldSpace"), rect(position=BANNER, size=(500, 120))], [
                obj("Text", [rect((0, 0), (1, 1), size=(0, 0)),
                             text("FINISH", 96, (1, 0.92, 0.35, 1), outline=5, outline_color=(0.1, 0.08, 0.15, 1))]),
            ], position=(BANNER[0], BANNER[1], -0.6), scale=(0.01, 0.01, 0.01)),
        ], tag="Trigger", layer=IGNORE_RAYCAST),
    ])
