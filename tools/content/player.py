"""The faller: a character of primitive meshes on jointed bones, its motor, gun, sensors and reactions."""

from build import BULLET, IGNORE_RAYCAST, PLAYER, RAGDOLL, STOMP_MASK, comp, mesh, obj, particles

# Tuned together (see the report): units, seconds, units a second.
MOVER = dict(
    MaxStableMoveSpeed=7,
    StableMovementSharpness=15,
    OrientationSharpness=10,
    MaxAirMoveSpeed=9,
    AirAccelerationSpeed=7,
    Drag=0.1,
    JumpSpeed=11,
    Gravity=[0, -26, 0],
    maxFallVelocity=13,
)
SWERVE_STRENGTH = 0.09
HEALTH = 3
SHOOTER = dict(recoilVelocity=2.5, minimumFallVelocityToAddRecoil=1, dualShotGap=1.0)
MUZZLE_ANGLE = 5
# The bullets appear this far below the feet, clear of the capsule even at full fall speed.
MUZZLE_DROP = 0.9

# Units: a bullet is a point that hits what it flies into. Bullets meet neither one another nor the faller (each
# level's layer rules).
BULLET_RADIUS = 0.01

CAPSULE_RADIUS = 0.38
CAPSULE_HEIGHT = 1.8


def bone(name, position, collider, mass, connected, children, swing=40, twist=(-20, 20)):
    """A limb of the ragdoll: carried by the animation while the faller lives (kinematic, its collider a trigger)."""
    parts = [
        # Not interpolated: an interpolated bone below the motor's interpolated root is put back where it is shown
        # every step, and the dead faller would never fall.
        comp("Rigidbody", mass=mass, drag=0.4, angularDrag=2, isKinematic=True),
        collider,
    ]
    if connected is not None:
        parts.append(comp("CharacterJoint", connectedBody=connected, anchor=[0, 0, 0], axis=[0, 1, 0],
                          swingAxis=[1, 0, 0], lowTwistLimit=twist[0], highTwistLimit=twist[1],
                          swing1Limit=swing, swing2Limit=swing))
    return obj(name, parts, children, position=position, layer=RAGDOLL)


def capsule(center, radius, height):
    return comp("CapsuleCollider", isTrigger=True, center=list(center), radius=radius, height=height, direction=1)


def model():
    """The faller's meshes alone, for scenes that show it without its bones' bodies, joints, colliders or ragdoll."""
    def meshes(entry):
        kept = [c for c in entry.get("components", []) if c["type"] in ("MeshFilter", "MeshRenderer")]
        made = {k: v for k, v in entry.items() if k not in ("components", "children", "layer")}
        if kept:
            made["components"] = kept
        children = [meshes(child) for child in entry.get("children", [])]
        if children:
            made["children"] = children
        return made
    return meshes(body())


def body():
    """Feet at the origin, face toward -z (the camera), about 1.95 units tall."""
    hips = "Body/Hips"
    torso = hips + "/Torso"
    # The legs stand a little behind the body's weight, so that a dead faller folds up instead of staying upright on
    # them.
    leg = lambda name, x: bone(name, (x, -0.06, 0), capsule((0, -0.36, 0.14), 0.1, 0.74), 1.2, hips, [
        mesh("Thigh", "Capsule", "hero_suit", (0, -0.3, 0), (0.19, 0.3, 0.19)),
        mesh("Boot", "Box", "hero_dark", (0, -0.66, -0.04), (0.24, 0.16, 0.32)),
    ], swing=85, twist=(-40, 40))
    arm = lambda name, x, extra: bone(name, (x, 0.36, 0), capsule((0, -0.22, 0), 0.08, 0.5), 0.6, torso, [
        mesh("Sleeve", "Capsule", "hero_suit", (0, -0.2, 0), (0.15, 0.22, 0.15)),
        mesh("Glove", "Sphere", "hero_dark", (0, -0.44, 0), (0.17, 0.17, 0.17)),
        *extra,
    ], swing=85, twist=(-40, 40))
    face = obj("Face", children=[
        mesh("Skin", "Sphere", "hero_skin", (0, 0, 0), (0.4, 0.36, 0.3)),
        mesh("EyeA", "Sphere", "hero_eye", (-0.08, 0.03, -0.14), (0.07, 0.1, 0.04)),
        mesh("EyeB", "Sphere", "hero_eye", (0.08, 0.03, -0.14), (0.07, 0.1, 0.04)),
    ], position=(0, 0.19, -0.14))
    head = bone("Head", (0, 0.48, 0), comp("SphereCollider", isTrigger=True, center=[0, 0.22, 0], radius=0.25),
                0.8, torso, [
                    mesh("Helmet", "Sphere", "hero_helmet", (0, 0.23, 0.03), (0.54, 0.52, 0.52)),
                    face,
                    mesh("Antenna", "Cylinder", "hero_dark", (0, 0.55, 0.05), (0.035, 0.09, 0.035)),
                    mesh("AntennaTip", "Sphere", "hero_visor", (0, 0.68, 0.05), (0.1, 0.1, 0.1)),
                ], swing=45)
    blaster = [mesh("Blaster", "Box", "blaster", (0, -0.56, -0.04), (0.13, 0.32, 0.15)),
               mesh("BlasterTip", "Cylinder", "hero_visor", (0, -0.74, -0.04), (0.08, 0.03, 0.08))]
    torso_bone = bone("Torso", (0, 0.12, 0), capsule((0, 0.2, 0), 0.24, 0.56), 3, hips, [
        mesh("Chest", "Capsule", "hero_suit", (0, 0.2, 0), (0.5, 0.26, 0.36)),
        mesh("Badge", "Sphere", "hero_helmet", (0, 0.26, -0.17), (0.13, 0.13, 0.06)),
        mesh("Pack", "Box", "blaster", (0, 0.24, 0.2), (0.34, 0.36, 0.16)),
        head,
        arm("ArmA", -0.3, []),
        arm("ArmB", 0.3, blaster),
    ], swing=45, twist=(-20, 20))
    hips_bone = bone("Hips", (0, 0.82, 0), comp("BoxCollider", isTrigger=True, size=[0.46, 0.26, 0.3]), 3, None, [
        mesh("Pelvis", "Box", "hero_dark", (0, 0, 0), (0.46, 0.26, 0.32)),
        torso_bone,
        leg("LegA", -0.13),
        leg("LegB", 0.13),
    ])
    # A ragdoll's root needs an Animator to switch off; the animation itself runs on the player's StatePlayer.
    return obj("Body", [comp("Animator"), comp("PlayerRagdoll")], [hips_bone])


def transition(name, fade=0.12, speed=1.0):
    return {"clip": "animations/player/" + name, "fadeDuration": fade, "speed": speed}


def effects():
    land = particles(playOnStart=False, duration=0.2, lifetime=[0.3, 0.5], speed=[1.5, 3], size=[0.25, 0.4],
                     endSize=1.6, startColor=[0.9, 0.85, 0.8, 0.8], endColor=[0.9, 0.85, 0.8, 0], rate=0,
                     bursts=[{"time": 0, "count": 10}], shape="Sphere", radius=0.2, gravity=-0.05)
    stomp = particles(playOnStart=False, duration=0.2, lifetime=[0.35, 0.6], speed=[3, 6], size=[0.25, 0.45],
                      endSize=0.2, startColor=[1, 0.95, 0.5, 1], endColor=[1, 0.5, 0.2, 0], rate=0,
                      bursts=[{"time": 0, "count": 18}], shape="Sphere", radius=0.3)
    flash = particles(playOnStart=False, duration=0.05, lifetime=[0.08, 0.14], speed=[1, 3], size=[0.3, 0.45],
                      endSize=0.3, startColor=[1, 0.95, 0.55, 1], endColor=[1, 0.6, 0.2, 0], rate=0,
                      bursts=[{"time": 0, "count": 4}], shape="Sphere", radius=0.05, space="Local")
    # Death: sparks fly out of the suit, and a few slow wisps rise.
    die = particles(playOnStart=False, duration=0.3, lifetime=[0.5, 0.9], speed=[3, 7], size=[0.2, 0.4],
                    endSize=0.1, startColor=[1, 0.62, 0.25, 1], endColor=[0.95, 0.2, 0.25, 0], rate=0,
                    bursts=[{"time": 0, "count": 26}], shape="Sphere", radius=0.35, gravity=0.5)
    wisps = particles(playOnStart=False, duration=0.6, lifetime=[0.8, 1.3], speed=[0.6, 1.4], size=[0.35, 0.6],
                      endSize=1.8, startColor=[0.85, 0.85, 0.9, 0.6], endColor=[0.6, 0.6, 0.7, 0], rate=0,
                      bursts=[{"time": 0, "count": 8}], shape="Sphere", radius=0.4, gravity=-0.1)
    # The win: a ring of gold stars around the faller.
    win = particles(playOnStart=False, duration=0.3, lifetime=[0.6, 1.0], speed=[4, 7], size=[0.25, 0.4],
                    endSize=0.1, startColor=[1, 0.9, 0.35, 1], endColor=[1, 0.75, 0.2, 0], rate=0,
                    bursts=[{"time": 0, "count": 24}], shape="Sphere", radius=0.3, gravity=0.3)
    return obj("Effects", children=[
        obj("Land", [land]),
        obj("Stomp", [stomp]),
        obj("Die", [die], [obj("Wisps", [wisps])], position=(0, 1, 0)),
        obj("Win", [win], position=(0, 1, 0)),
    ]), flash


def feedbacks():
    chest = "Body/Hips/Torso/Chest"
    return obj("Feedback", children=[
        obj("Hurt", [
            comp("FeedbackPlayer"),
            comp("FlashStep", duration=0.25, renderer=chest, property="_Color", color=[1, 0.15, 0.15, 1]),
            comp("ScalePunchStep", duration=0.3, target="Body", punch=[0.25, -0.2, 0.25], vibrato=6,
                 elasticity=0.6),
            comp("CameraShakeStep", duration=0.3, amplitude=[0.35, 0.25, 0], frequency=18),
        ]),
        obj("Gate", [
            comp("FeedbackPlayer"),
            comp("ScalePunchStep", duration=0.3, target="Body", punch=[0.3, 0.3, 0.3], vibrato=5, elasticity=0.5),
        ]),
        obj("Shoot", [
            comp("FeedbackPlayer"),
            comp("PositionPunchStep", duration=0.08, target="Body/Hips/Torso/ArmB", punch=[0, 0.06, 0], vibrato=2,
                 elasticity=0.5),
        ]),
        obj("Die", [
            comp("FeedbackPlayer"),
            comp("ParticlesStep", particles="Effects/Die"),
            comp("CameraShakeStep", duration=0.45, amplitude=[0.5, 0.4, 0], frequency=16),
        ]),
        obj("Win", [
            comp("FeedbackPlayer"),
            comp("ParticlesStep", particles="Effects/Win"),
            comp("ScalePunchStep", duration=0.4, target="Body", punch=[0.3, 0.3, 0.3], vibrato=4, elasticity=0.5),
        ]),
        obj("Stomp", [
            comp("FeedbackPlayer"),
            comp("CameraShakeStep", duration=0.2, amplitude=[0.15, 0.3, 0], frequency=20),
            comp("ScalePunchStep", duration=0.25, target="Body", punch=[0.2, -0.25, 0.2], vibrato=4,
                 elasticity=0.5),
        ]),
    ])


def player():
    effect_parts, flash = effects()
    components = [
        comp("CharacterMotor", capsuleRadius=CAPSULE_RADIUS, capsuleHeight=CAPSULE_HEIGHT,
             capsuleYOffset=CAPSULE_HEIGHT / 2, maxStableSlopeAngle=50, groundSnapDistance=0.2,
             constrainToPlane=True, planeNormal=[0, 0, 1]),
        comp("SkarvMover", Motor="", landEffect="Effects/Land", landClip="sounds/land", **MOVER),
        comp("SkarvPlayer", Character="", swerveStrength=SWERVE_STRENGTH),
        comp("PlayerShooter", Motor="", Mover="", shootableTemplate="templates/bullet", startingShooter="Muzzle",
             shootSpeedStat="data/stats/shot_speed", shootDistanceStat="data/stats/shot_range",
             shootPerSecondStat="data/stats/shots_per_second", shootEffect="Muzzle/Flash",
             shootFeedback="Feedback/Shoot", shootClip="sounds/shot", **SHOOTER),
        comp("PlayerSensor", distance=2, mask=STOMP_MASK, dropEffect="Effects/Stomp", dropFeedback="Feedback/Stomp",
             dropClip="sounds/drop"),
        comp("Damageable", health=HEALTH),
        comp("PlayerController", bonusResource="data/kill_bonus", damageable="", healthReduceFb="Feedback/Hurt",
             hurtClip="sounds/hurt", shouldRestartFast=True, respawnOnFailAfter=2.5),
        comp("PlayerFeedbacks", triggerFb="Feedback/Gate", triggerSound="sounds/gate"),
        comp("PlayerEndFeedbacks", damageable="", dieFb="Feedback/Die", dieClip="sounds/die", winFb="Feedback/Win",
             winClip="sounds/win"),
        comp("StatePlayer"),
        comp("PlayerAnimation", playerSensor="", jumpStart=transition("jump_start", 0.05),
             jumpingUpLoop=transition("rising"), fallingDownLoop=transition("falling", 0.15),
             landComplete=transition("land", 0.04), idle=transition("idle", 0.2),
             droppingOnEnemy=transition("drop_on_enemy", 0.06), die=transition("die", 0)),
        comp("PlayerStorage", possibleResources=["data/kill_bonus"]),
        comp("RagdollOnDie", damageable="", ragdoll="Body"),
        # The health bar is the level's: the scene that places the player points healthImage at its HUD.
        comp("PlayerView", damageable=""),
    ]
    children = [
        body(),
        # What the trigger zones of gates and of the win line feel.
        obj("Sensor", [comp("CapsuleCollider", isTrigger=True, center=[0, CAPSULE_HEIGHT / 2, 0],
                            radius=CAPSULE_RADIUS + 0.05, height=CAPSULE_HEIGHT + 0.1, direction=1),
                       comp("PlayerSensorTrigger")], layer=IGNORE_RAYCAST),
        obj("Muzzle", [comp("Shooter", shootPivot="Muzzle", angle=MUZZLE_ANGLE)], [
            obj("Flash", [flash], position=(0, MUZZLE_DROP + 0.05, -0.1), rotation=(90, 0, 0)),
        ], position=(0, -MUZZLE_DROP, 0)),
        effect_parts,
        feedbacks(),
    ]
    return obj("Player", components, children, tag="Player", layer=PLAYER)


def bullet():
    """A tracer: the hitting point at the bottom, its glow trailing up toward the gun."""
    return obj("Bullet", [
        comp("SphereCollider", radius=BULLET_RADIUS),
        comp("Shootable", ease="Linear", damage=1),
    ], [
        mesh("Head", "Sphere", "bullet", (0, 0.05, 0), (0.2, 0.26, 0.2)),
        mesh("Trail", "Capsule", "bullet", (0, 0.45, 0), (0.09, 0.35, 0.09)),
    ], layer=BULLET)
