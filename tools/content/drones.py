"""The drones: a patrolling one that keeps its height, a flying one that comes straight at the faller, a
patrolling one with a springy head that throws a stomping faller back up, and an armoured patrolling one that takes
more shots; their wreck and their last burst."""

from build import DEBRIS, ENEMY, IGNORE_RAYCAST, comp, image, mesh, obj, particles, rect, shaped_image

# Per frame at 60 frames a second: 0.04 is 2.4 units a second.
KINDS = {
    "patrol": dict(material="drone_patrol", mover="HorizontalMover", moveSpeed=0.04, health=2, score=10,
                   hitDelay=1.4, stoppingDistance=1.7, hitForce=9, sensor=("box", [7, 3.2, 4], [0, -1.2, 0])),
    "bouncy": dict(material="drone_bouncy", mover="HorizontalMover", moveSpeed=0.035, health=3, score=15,
                   hitDelay=1.4, stoppingDistance=1.7, hitForce=9, sensor=("box", [6, 3, 4], [0, -1.2, 0]),
                   bouncy=True),
    "flyer": dict(material="drone_flyer", mover="PlanarMover", moveSpeed=0.06, health=2, score=20,
                  hitDelay=1.6, stoppingDistance=2.2, hitForce=10, sensor=("sphere", 6.5, [0, 0, 0])),
    # Slower, and five hits to bring down: a stomp still takes it at once.
    "heavy": dict(material="drone_heavy", mover="HorizontalMover", moveSpeed=0.03, health=5, score=30,
                  hitDelay=1.4, stoppingDistance=1.7, hitForce=11, sensor=("box", [7, 3.2, 4], [0, -1.2, 0])),
}


HEALTH_BAR = (0, 0.95)  # over the drone's centre


def model(kind, material):
    parts = [
        mesh("Shell", "Sphere", material, (0, 0, 0), (1.1, 0.84, 1.1)),
        mesh("Band", "Cylinder", "drone_metal", (0, -0.06, 0), (1.16, 0.06, 1.16)),
        obj("Eye", children=[
            mesh("White", "Sphere", "drone_eye", (0, 0, 0), (0.44, 0.44, 0.22)),
            mesh("Pupil", "Sphere", "drone_pupil", (0, 0, 0.08), (0.2, 0.22, 0.1)),
        ], position=(0, 0.06, 0.48)),
        mesh("ArmA", "Box", "drone_metal", (-0.62, -0.12, 0), (0.42, 0.08, 0.12), rotation=(0, 0, 25)),
        mesh("ArmB", "Box", "drone_metal", (0.62, -0.12, 0), (0.42, 0.08, 0.12), rotation=(0, 0, -25)),
    ]
    if kind == "bouncy":
        parts += [
            mesh("Spring", "Cylinder", "drone_spring", (0, 0.5, 0), (0.42, 0.1, 0.42)),
            mesh("Coil", "Cylinder", "drone_metal", (0, 0.62, 0), (0.3, 0.05, 0.3)),
            mesh("Pad", "Cylinder", "drone_spring", (0, 0.72, 0), (0.62, 0.05, 0.62)),
            obj("Prop", children=[
                mesh("BladeA", "Box", "drone_metal", (0, 0, 0), (0.5, 0.03, 0.08)),
                mesh("BladeB", "Box", "drone_metal", (0, 0, 0), (0.08, 0.03, 0.5)),
            ], position=(0, -0.5, 0)),
        ]
    else:
        parts += [
            mesh("Mast", "Cylinder", "drone_metal", (0, 0.48, 0), (0.07, 0.1, 0.07)),
            obj("Prop", children=[
                mesh("BladeA", "Box", "drone_metal", (0, 0, 0), (1.15, 0.035, 0.12)),
                mesh("BladeB", "Box", "drone_metal", (0, 0, 0), (0.12, 0.035, 1.15)),
                mesh("Hub", "Sphere", material, (0, 0.02, 0), (0.16, 0.1, 0.16)),
            ], position=(0, 0.6, 0)),
        ]
    if kind == "heavy":
        parts += [
            mesh("PlateA", "Box", "drone_armour", (-0.5, 0.02, -0.05), (0.22, 0.5, 0.9), rotation=(0, 0, 18)),
            mesh("PlateB", "Box", "drone_armour", (0.5, 0.02, -0.05), (0.22, 0.5, 0.9), rotation=(0, 0, -18)),
            mesh("Brow", "Box", "drone_armour", (0, 0.3, -0.42), (0.7, 0.12, 0.2)),
        ]
    if kind == "flyer":
        parts += [
            mesh("WingA", "Box", material, (-0.75, 0.05, 0), (0.5, 0.06, 0.4), rotation=(0, 0, -12)),
            mesh("WingB", "Box", material, (0.75, 0.05, 0), (0.5, 0.06, 0.4), rotation=(0, 0, 12)),
        ]
    return obj("Model", children=parts)


def clip(name, fade=0.15):
    return {"clip": "animations/drone/" + name, "fadeDuration": fade}


def health_bar(facing_side):
    """A world-space bar over the drone; a drone that turns to face its way shows its side to the camera."""
    return obj("HealthBar", [
        comp("Canvas", renderMode="WorldSpace"),
        rect(position=HEALTH_BAR, size=(120, 16)),
    ], [
        obj("Back", [rect((0, 0), (1, 1), size=(8, 8)), image((0.08, 0.06, 0.12, 0.85))]),
        shaped_image("Fill", "Filled", rect((0, 0), (1, 1), size=(0, 0)), (1, 0.32, 0.35, 1),
                     fillMethod="Horizontal", fillAmount=1),
    ], position=(HEALTH_BAR[0], HEALTH_BAR[1], 0), rotation=(0, 90, 0) if facing_side else None,
       scale=(0.01, 0.01, 0.01))


def drone(kind):
    values = KINDS[kind]
    shape, size, center = values["sensor"]
    if shape == "box":
        sensor_collider = comp("BoxCollider", isTrigger=True, size=size, center=center)
    else:
        sensor_collider = comp("SphereCollider", isTrigger=True, radius=size, center=center)
    mover = comp(values["mover"]) if values["mover"] == "HorizontalMover" else comp("PlanarMover", allowRotation=False)
    turns = values["mover"] == "HorizontalMover"
    components = [
        comp("Rigidbody", mass=1, useGravity=False, constraints="FreezeAll"),
        comp("SphereCollider", radius=0.55),
        comp("Enemy", bouncyHead=values.get("bouncy", False)),
        comp("Damageable", health=values["health"]),
        comp("EnemyMover", moveSpeed=values["moveSpeed"], hitDelay=values["hitDelay"], waypointsParent="Waypoints",
             ownDamageable="", damagePerHit=1, attackOnFirstTouch=True,
             stoppingDistance=values["stoppingDistance"], hitForce=values["hitForce"]),
        mover,
        comp("StatePlayer"),
        comp("EnemyVisuals", enemy="", mover="", idle=clip("idle"), afraid=clip("afraid", 0.05),
             move=clip("move"), attack=clip("attack", 0.05)),
        comp("DroneVisuals", rigid="", damageable=""),
        comp("EnemyFeedback", damageable="", hitFb="HitFb", onDeadEffect="templates/effects/drone_burst",
             scoreBonus=values["score"]),
        comp("ReplaceOnDie", sound="sounds/burst", damageable="", replaceWith="templates/drone_wreck",
             resetScale=True),
        comp("PlayerView", damageable="", healthImage="HealthBar/Fill"),
    ]
    children = [
        model(kind, values["material"]),
        obj("Sensor", [sensor_collider, comp("EnemySensor", selfDamageable="", mover="")], layer=IGNORE_RAYCAST),
        # Patrol points, relative to where the drone is placed; a level moves them or adds more.
        obj("Waypoints", children=[obj("A", position=(-2.5, 0, 0)), obj("B", position=(2.5, 0, 0))]),
        obj("HitFb", [
            comp("FeedbackPlayer"),
            comp("FlashStep", duration=0.15, renderer="Model/Shell", property="_Color", color=[1, 1, 1, 1]),
            comp("ScalePunchStep", duration=0.25, target="Model", punch=[0.3, 0.3, 0.3], vibrato=6,
                 elasticity=0.6),
            comp("ParticlesStep", particles="HitFb/Sparks"),
            # A tink for each shot that lands.
            comp("AudioSource", playOnAwake=False),
            comp("SoundStep", clip="sounds/hit", volume=0.7),
        ], [
            # Where the faller's shots come in: the top of the shell.
            obj("Sparks", [particles(playOnStart=False, duration=0.05, lifetime=[0.15, 0.3], speed=[2.5, 5],
                                     size=[0.12, 0.22], endSize=0.05, startColor=[1, 0.97, 0.7, 1],
                                     endColor=[1, 0.6, 0.2, 0], rate=0, bursts=[{"time": 0, "count": 7}],
                                     shape="Sphere", radius=0.1, gravity=0.4)], position=(0, 0.45, -0.3)),
        ]),
        health_bar(turns),
    ]
    return obj("Drone " + kind.capitalize(), components, children, layer=ENEMY)


def wreck():
    """What a drone leaves: a grey hull that tumbles down the shaft, smoking, and is gone after a few seconds."""
    # Every puff lives as long, so that the wreck, which goes when its smoke has cleared, lasts the same time
    # whatever the draws of the random source: it is a body that bullets and the faller can meet.
    smoke = particles(duration=3.5, looping=False, playOnStart=True, lifetime=[0.75, 0.75], speed=[0.5, 1.2],
                      size=[0.3, 0.5], endSize=2.2, startColor=[0.35, 0.33, 0.38, 0.7],
                      endColor=[0.3, 0.3, 0.33, 0], rate=14, shape="Sphere", radius=0.2, gravity=-0.08,
                      stopAction="Destroy")
    return obj("Drone Wreck", [
        comp("Rigidbody", mass=1, drag=0.3, angularDrag=0.5),
        comp("SphereCollider", radius=0.45),
        smoke,
    ], [
        mesh("Hull", "Sphere", "wreck", (0, 0, 0), (1.0, 0.72, 1.0)),
        mesh("Plate", "Box", "drone_metal", (0.2, 0.3, 0.1), (0.5, 0.06, 0.4), rotation=(10, 20, 30)),
        mesh("Stub", "Cylinder", "wreck", (-0.3, 0.4, 0), (0.07, 0.12, 0.07), rotation=(0, 0, 35)),
    ], layer=DEBRIS)


def burst():
    return obj("Drone Burst", [
        particles(duration=0.3, looping=False, playOnStart=True, lifetime=[0.35, 0.75], speed=[3, 8],
                  size=[0.3, 0.55], endSize=0.2, startColor=[1, 0.85, 0.35, 1], endColor=[1, 0.3, 0.15, 0],
                  rate=0, bursts=[{"time": 0, "count": 28}], shape="Sphere", radius=0.3, gravity=0.6,
                  stopAction="Destroy"),
    ])
