"""The curved-world sample under scenes/samples/: a long floor of the shaft's platforms between rows of wall
segments, bent down and aside by the curved-world controller, with signs on posts that the bend carries and that
turn to the camera; and the shell's screen effects on its camera. Its materials lie under samples/curved_world/."""

from build import comp, obj, place, rect, stretch, text
from materials import toon
from screens import CARD, CREAM, INK, ORANGE, label, panel
from shell_effects import camera_effects, effect_buttons

ASSETS = "samples/curved_world/"
SKY = [0.55, 0.74, 0.93, 1]
TILE = 2.4      # a platform's depth along z
TILES = 44
WIDTH = 7.0     # the floor's width, across the platforms
PILLAR_X = WIDTH / 2 + 0.6
CURVATURE = 3.5
SIDEWAYS = -3.0

MATERIALS = {
    "post": toon([0.3, 0.32, 0.42, 1], 0.02),
}

# Caption, x, z; drawn over the world in this order, so the farthest first.
SIGNS = [("30 M", 1.2, 40), ("20 M", 2.6, 30), ("10 M", -2.2, 20), ("START", 2.0, 10)]
SIGN_HEIGHT = 2.4


def floor():
    tiles = [place("templates/start_pad" if i % 6 == 0 else "templates/platform", f"Tile{i}",
                   position=(0, 0, TILE * i), scale=(WIDTH, 1, 1)) for i in range(TILES)]
    pillars = []
    for i in range(0, TILES, 4):
        for side, x in (("L", -PILLAR_X), ("R", PILLAR_X)):
            pillars.append(place("templates/wall_segment", f"Pillar{side}{i}", position=(x, 6, TILE * i + 1),
                                 scale=(1, 0.6, 0.5)))
    return [obj("Floor", children=tiles), obj("Pillars", children=pillars)]


def sign(caption, x, z):
    """A post drawn by the shaders' bend, and a face that TransformStaticPositionCurve puts where that bend draws
    the post's top, turned to the camera. Its canvas is turned about, for the face's forward points at the camera."""
    post = obj("Post", [comp("MeshFilter", mesh="Cylinder"), comp("MeshRenderer", materials=[ASSETS + "post"])],
               position=(x, 0.3 + SIGN_HEIGHT / 2, z), scale=(0.14, SIGN_HEIGHT / 2, 0.14))
    face = obj("Face", [comp("TransformStaticPositionCurve")], [
        obj("Turn", [comp("LookAtCamera", rotationSpeed=6)], [
            obj("Board", [comp("Canvas", renderMode="WorldSpace"), rect(size=(200, 80))], [
                panel("Back", stretch(), CARD),
                obj("Text", [stretch(), text(caption, 50, CREAM, outline=4, outline_color=INK)]),
            ], position=(0, 0.4, 0), rotation=(0, 180, 0), scale=(0.01, 0.01, 0.01)),
        ]),
    ], position=(x, 0.3 + SIGN_HEIGHT, z))
    return obj("Sign " + caption, children=[post, face])


def scene():
    return {"objects": [
        obj("Context", [comp("SceneContext", componentInstallers=["Context"]), comp("CurvedWorldInstaller")]),
        obj("Curved World", [comp("CurvedWorldController", curvature=CURVATURE, sideways=SIDEWAYS),
                             comp("CurveOnStart", curvedWorldController="Curved World", curvature=CURVATURE)],
            position=(0, 0, -2)),
        obj("Main Camera", [comp("Camera", fieldOfView=60, nearClip=0.3, farClip=70, backgroundColor=SKY),
                            *camera_effects()], position=(0, 6, -8), rotation=(17, 0, 0), tag="MainCamera"),
        obj("Lighting", [comp("Light", color=[1, 0.97, 0.92, 1], intensity=1),
                         comp("SceneLighting", lighting={"ambientLight": [0.34, 0.36, 0.46, 1], "fog": True,
                                                         "fogColor": SKY, "fogStart": 30, "fogEnd": 68})],
            rotation=(38, -30, 0)),
        *floor(),
        obj("Signs", children=[sign(caption, x, z) for caption, x, z in SIGNS]),
        obj("Canvas", [comp("Canvas", sortingOrder=10)], [
            obj("Panel", [stretch()], [
                label("Title", "CURVED WORLD", 110, ORANGE, (0, 800), (1000, 150), outline=8),
                label("Hint", "The floor bends away; the signs ride the bend", 46, (0.99, 0.95, 0.86, 0.8),
                      (0, 700), (1000, 80), outline=0),
            ]),
        ]),
        *effect_buttons("Main Camera"),
    ]}


def write(out):
    for name, material in MATERIALS.items():
        out.json(ASSETS + name, material)
    out.json("scenes/samples/curved_world", scene())
