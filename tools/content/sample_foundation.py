"""The foundation library's demo scenes under scenes/samples/: the routine builder, the time scale, the easing curves,
colours, vectors and sequences, one scene each, in the look of the game's screens. Their materials lie under
samples/foundation/."""

from build import comp, image, obj, rect, stretch, text
from materials import toon
from screens import CARD, CREAM, GREEN, INK, ORANGE, label, panel

BACKGROUND = [0.07, 0.08, 0.13, 1]
DIM_CREAM = (0.99, 0.95, 0.86, 0.7)
OFF = (0.35, 0.36, 0.5, 1)
ASSETS = "samples/foundation/"

MATERIALS = {
    "cube": toon([1.0, 0.55, 0.16, 1], 0.03),
    "rail": toon([0.22, 0.26, 0.4, 1], 0.0),
    "floor": toon([0.3, 0.35, 0.52, 1], 0.03),
    "rotor": toon([0.35, 0.7, 1.0, 1], 0.03),
    "hub": toon([0.94, 0.95, 1.0, 1], 0.03),
    "ball": toon([0.98, 0.42, 0.62, 1], 0.03),
    "marker": toon([1.0, 0.88, 0.55, 1], 0.0, shadow=(0.92, 0.92, 0.92, 1)),
    "board": toon([0.86, 0.88, 0.93, 1], 0.0, shadow=(0.92, 0.92, 0.92, 1)),
    "quad": toon([0.5, 0.5, 0.5, 1], 0.0, shadow=(0.92, 0.92, 0.92, 1)),
}


def shape(name, kind, material, position=None, scale=None, rotation=None, children=()):
    return obj(name, [comp("MeshFilter", mesh=kind), comp("MeshRenderer", materials=[ASSETS + material])], children,
               position=position, rotation=rotation, scale=scale)


def stage(position=(0, 0, -12), look=(0, 0, 0), field_of_view=50):
    """The camera and the light of a demo."""
    return [
        obj("Main Camera", [comp("Camera", fieldOfView=field_of_view, nearClip=0.3, farClip=80,
                                 backgroundColor=BACKGROUND)], position=position, rotation=look, tag="MainCamera"),
        obj("Lighting", [comp("Light", color=[1, 0.97, 0.92, 1], intensity=1),
                         comp("SceneLighting", lighting={"ambientLight": [0.32, 0.33, 0.44, 1]})],
            rotation=(32, -28, 0)),
    ]


def heading(title, hint, children=()):
    """The demo's canvas: its name at the top, a line on what to do, and its controls."""
    return obj("Canvas", [comp("Canvas", sortingOrder=10)], [
        obj("Panel", [stretch()], [
            label("Title", title, 110, ORANGE, (0, 800), (1000, 150), outline=8),
            label("Hint", hint, 48, DIM_CREAM, (0, 700), (980, 80), outline=0),
            *children,
        ]),
    ])


def call(target, component, action, argument=None):
    entry = {"target": target, "component": component, "action": action}
    if argument is not None:
        entry["argument"] = argument
    return entry


def push_button(name, caption, color, position, calls, size=(480, 140), caption_size=58):
    entry = panel(name, rect(position=position, size=size), color, children=[
        obj("Label", [stretch(), text(caption, caption_size, (1, 1, 1, 1), outline=4, outline_color=INK)]),
    ], components=[comp("Button", calls=calls)])
    entry["components"][1]["raycastTarget"] = True
    return entry


def toggle(name, caption, position, path, calls, size=(480, 140)):
    """A switch: a box on the left that shows a mark while it is on."""
    entry = panel(name, rect(position=position, size=size), CARD, children=[
        panel("Box", rect((0, 0.5), (0, 0.5), position=(70, 0), size=(80, 80)), OFF, children=[
            obj("Check", [rect(size=(50, 50)), image(GREEN, "round")], active=False),
        ]),
        obj("Label", [rect((0, 0), (1, 1), position=(60, 0), size=(-140, 0)),
                      text(caption, 52, (1, 1, 1, 1), alignment="MiddleLeft", outline=4, outline_color=INK)]),
    ], components=[comp("Button"), comp("SampleToggle", checkmark=path + "/Box/Check", onValueChanged=calls)])
    entry["components"][1]["raycastTarget"] = True
    return entry


def slider(name, caption, position, path, calls, low, high, value, width=760):
    fraction = (value - low) / (high - low)
    track = panel("Track", rect(position=(0, -30), size=(width, 56)), (0.06, 0.06, 0.12, 0.9), children=[
        obj("Fill", [rect((0, 0), (1, 1), size=(-16, -16)),
                     image(ORANGE, imageType="Filled", fillMethod="Horizontal", fillAmount=fraction)]),
        obj("Handle", [rect((fraction, 0.5), (fraction, 0.5), size=(90, 90)), image(CREAM, "round")]),
    ], components=[comp("SampleSlider", track=path + "/Track", handle=path + "/Track/Handle",
                        fill=path + "/Track/Fill", minValue=low, maxValue=high, value=value,
                        onValueChanged=calls)])
    entry = track["components"][1]
    entry["raycastTarget"] = True
    return obj(name, [rect(position=position, size=(width, 160))], [
        label("Label", caption, 48, CREAM, (0, 45), (width, 70), outline=4),
        track,
    ])


def routine_builder():
    return {"objects": stage() + [
        obj("Demo", [comp("CoroutineBuilderExample", _cube="Cube", _rend="Cube")]),
        shape("Rail", "Box", "rail", position=(0, 0, 0.9), scale=(0.25, 7.5, 0.25)),
        shape("Top", "Sphere", "marker", position=(0, 3, 0.9), scale=(0.5, 0.5, 0.5)),
        shape("Bottom", "Sphere", "marker", position=(0, -3, 0.9), scale=(0.5, 0.5, 0.5)),
        shape("Cube", "Box", "cube", position=(0, 3, 0), scale=(1.4, 1.4, 1.4), rotation=(20, 30, 0)),
        heading("ROUTINE BUILDER", "Down in 3 s, a bounce in 1.5 s, for ever", [
            panel("Note", rect(position=(0, -720), size=(900, 170)), CARD, children=[
                label("Text", "HOLD ANYWHERE TO CANCEL", 60, CREAM, box=(860, 120), outline=4),
            ]),
        ]),
    ]}


def time_scale():
    demo = "Demo"
    toggles = [
        ("Pause", "PAUSE", "Pause"),
        ("Slow", "SLOW x0.2", "SlowDown"),
        ("Fast", "FAST x5", "SpeedUp"),
        ("Override", "OVERRIDE x3", "SpeedUpOverride"),
        ("Modulate", "MODULATE", "Modulating"),
    ]
    controls = []
    for i, (name, caption, action) in enumerate(toggles):
        x = -250 if i % 2 == 0 else 250
        y = -330 - 160 * (i // 2)
        if i == 4:
            x = 0
        controls.append(toggle(name, caption, (x, y), "Canvas/Panel/" + name,
                               [call(demo, "TimeManagerUsage", action, False)]))
    controls.append(slider("Factor", "MODULATED FACTOR", (0, -845), "Canvas/Panel/Factor",
                           [call(demo, "TimeManagerUsage", "Slide", 0.5)], 0, 2, 0.5))
    return {"objects": stage(position=(0, 0.9, -9)) + [
        obj(demo, [comp("TimeManagerUsage", _rotator="Rotor", _bouncer="Ball")]),
        shape("Floor", "Box", "floor", position=(1.15, 0.15, 0), scale=(1.3, 0.3, 0.8)),
        shape("Ball", "Sphere", "ball", position=(1.15, 0.75, 0), scale=(0.9, 0.9, 0.9)),
        obj("Rotor", [], [
            shape("Blade", "Box", "rotor", scale=(2.1, 0.36, 0.3)),
            shape("Hub", "Cylinder", "hub", rotation=(90, 0, 0), scale=(0.5, 0.2, 0.5)),
        ], position=(-1.05, 1.6, 0)),
        heading("TIME SCALE", "Ease pauses, slow and fast motion in and out", controls),
    ]}


CURVES = [
    ("Bounce", "BOUNCE"),
    ("EaseInOut", "EASE IN OUT"),
    ("DelayedEaseOut", "DELAYED OUT"),
    ("EaseOut", "EASE OUT"),
    ("EaseIn", "EASE IN"),
    ("PingPong", "PING PONG"),
    ("Feed", "STOP (FEED)"),
]


def curves():
    controls = []
    for i, (value, caption) in enumerate(CURVES):
        x = -250 if i % 2 == 0 else 250
        y = -240 - 160 * (i // 2)
        if i == len(CURVES) - 1:
            x = 0
        controls.append(push_button(value, caption, GREEN if value != "Feed" else OFF, (x, y),
                                    [call("Demo", "LerpCurveSamples", "ChooseCurve", value)], size=(460, 130)))
    return {"objects": stage(position=(0, -4.15, -13)) + [
        obj("Demo", [comp("LerpCurveSamples", _debugObject="Ball", _lerpCurve="Bounce")]),
        shape("Low", "Box", "rail", position=(0, -3.45, 0.4), scale=(2.4, 0.12, 0.5)),
        shape("High", "Box", "rail", position=(0, -0.55, 0.4), scale=(2.4, 0.12, 0.5)),
        shape("Ball", "Sphere", "ball", position=(0, -3, 0), scale=(1.0, 1.0, 1.0)),
        heading("EASING CURVES", "One pass a second from height -3 to -1", controls),
    ]}


def colors():
    return {"objects": stage() + [
        obj("Demo", [comp("ColorSamples", _meshRenderers=["Quad 1", "Quad 2"])]),
        shape("Quad 1", "Quad", "quad", position=(-1.7, 1, 0), scale=(2.6, 2.6, 1)),
        shape("Quad 2", "Quad", "quad", position=(1.7, 1, 0), scale=(2.6, 2.6, 1)),
        heading("COLOUR HELPERS", "A coin flip sets one channel each second", [
            label("Left", "COIN FLIP", 54, CREAM, (-270, -120), (480, 90), outline=4),
            label("Right", "HSV 0.2, 1, 1", 54, CREAM, (270, -120), (480, 90), outline=4),
        ]),
    ]}


def vectors():
    return {"objects": stage(position=(0, -0.9, -10)) + [
        obj("Demo", [comp("VectorSamples", gridX=3, gridY=2)]),
        # A light board behind the lines, far enough back that the random rays (z in [-2, 2]) stay before it.
        shape("Board", "Quad", "board", position=(0, 0, 2.6), scale=(6.2, 4.6, 1)),
        heading("VECTOR HELPERS", "A 3 by 2 grid, a random point and a direction", [
            panel("Key", rect(position=(0, -640), size=(900, 300)), CARD, children=[
                label("Red", "RED: THE GRID", 52, (1, 0.45, 0.45, 1), (0, 80), (860, 80), outline=4),
                label("Black", "BLACK: ONE CELL AT RANDOM", 52, CREAM, (0, 0), (860, 80), outline=4),
                label("Green", "GREEN: A RANDOM RAY", 52, (0.45, 0.95, 0.55, 1), (0, -80), (860, 80), outline=4),
            ]),
        ]),
    ]}


def sequences():
    return {"objects": stage() + [
        obj("Demo", [comp("SequenceSamples")]),
        heading("SEQUENCE HELPERS", "Each step of the demo is written to the log", [
            panel("Note", rect(position=(0, 80), size=(900, 320)), CARD, children=[
                label("List", "5, 12, NULL, 3  +15  +18", 64, CREAM, (0, 60), (860, 110), outline=4),
                label("Steps", "SHUFFLE, KEEP ABOVE 5, FIND 12", 48, ORANGE, (0, -60), (860, 90), outline=4),
            ]),
        ]),
    ]}


SCENES = {
    "routine_builder": routine_builder,
    "time_scale": time_scale,
    "curves": curves,
    "colors": colors,
    "vectors": vectors,
    "sequences": sequences,
}


def write(out):
    for name, material in MATERIALS.items():
        out.json(ASSETS + name, material)
    for name, scene in SCENES.items():
        out.json("scenes/samples/foundation_" + name, scene())
