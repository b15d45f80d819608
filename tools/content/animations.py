"""Keyframed clips of the faller and of the drones."""

# Bone paths below the player's root, where its StatePlayer sits.
BODY = "Body"
HIPS = "Body/Hips"
TORSO = "Body/Hips/Torso"
HEAD = "Body/Hips/Torso/Head"
ARM_A = "Body/Hips/Torso/ArmA"  # on the screen's left
ARM_B = "Body/Hips/Torso/ArmB"
LEG_A = "Body/Hips/LegA"
LEG_B = "Body/Hips/LegB"


def curve(path, channel, keys, interpolation="Smooth"):
    return {"path": path, "transform": channel, "interpolation": interpolation,
            "keys": [[float(t), float(v)] for t, v in keys]}


def clip(length, wrap, curves, events=None):
    entry = {"type": "AnimationClip", "length": length, "wrap": wrap, "curves": curves}
    if events:
        entry["events"] = events
    return entry


def rz(path, keys, interpolation="Smooth"):
    return curve(path, "localEulerAngles.z", keys, interpolation)


def rx(path, keys, interpolation="Smooth"):
    return curve(path, "localEulerAngles.x", keys, interpolation)


def squash(path, keys):
    """keys: (time, x, y) of a scale that keeps z as x."""
    return [curve(path, "localScale.x", [(t, x) for t, x, _ in keys]),
            curve(path, "localScale.y", [(t, y) for t, _, y in keys]),
            curve(path, "localScale.z", [(t, x) for t, x, _ in keys])]


def arms(a_keys, b_keys=None):
    """Arm angles about z: 0 hangs down; the arms raise outwards with a positive value, mirrored per side."""
    b_keys = b_keys if b_keys is not None else a_keys
    return [rz(ARM_A, [(t, -v) for t, v in a_keys]), rz(ARM_B, [(t, v) for t, v in b_keys])]


def legs(keys):
    return [rz(LEG_A, [(t, -v) for t, v in keys]), rz(LEG_B, [(t, v) for t, v in keys])]


def player_clips():
    made = {}
    made["idle"] = clip(1.6, "Loop", [
        *arms([(0, 8), (0.8, 14), (1.6, 8)]),
        *legs([(0, 2), (1.6, 2)]),
        rz(TORSO, [(0, 0), (0.8, 2), (1.6, 0)]),
        rx(HEAD, [(0, 0), (0.8, -4), (1.6, 0)]),
        *squash(BODY, [(0, 1, 1), (0.8, 1.02, 0.97), (1.6, 1, 1)]),
    ])
    made["jump_start"] = clip(0.18, "Once", [
        *arms([(0, 30), (0.18, 150)]),
        *legs([(0, 4), (0.18, 10)]),
        *squash(BODY, [(0, 1.18, 0.78), (0.09, 0.95, 1.1), (0.18, 0.97, 1.05)]),
    ])
    made["rising"] = clip(0.5, "Loop", [
        *arms([(0, 150), (0.25, 165), (0.5, 150)]),
        *legs([(0, 8), (0.25, 4), (0.5, 8)]),
        rx(HEAD, [(0, -10), (0.5, -10)]),
        *squash(BODY, [(0, 0.97, 1.05), (0.5, 0.97, 1.05)]),
    ])
    made["falling"] = clip(0.5, "Loop", [
        *arms([(0, 100), (0.25, 125), (0.5, 100)]),
        *legs([(0, 14), (0.25, 24), (0.5, 14)]),
        rz(TORSO, [(0, -3), (0.25, 3), (0.5, -3)]),
        rx(HEAD, [(0, 14), (0.5, 14)]),
        *squash(BODY, [(0, 1, 1), (0.5, 1, 1)]),
    ])
    made["land"] = clip(0.28, "Once", [
        *arms([(0, 60), (0.28, 10)]),
        *legs([(0, 20), (0.28, 2)]),
        *squash(BODY, [(0, 1.22, 0.72), (0.13, 0.95, 1.06), (0.28, 1, 1)]),
    ])
    made["drop_on_enemy"] = clip(0.45, "Once", [
        *arms([(0, 120), (0.15, 170), (0.45, 160)]),
        *legs([(0, 10), (0.15, 0), (0.45, 0)]),
        rx(HEAD, [(0, 25), (0.45, 25)]),
        *squash(BODY, [(0, 0.92, 1.1), (0.45, 0.95, 1.06)]),
    ])
    # Death hands the bones to the ragdoll: the clip moves only the eyes, which shut.
    eyes = "Body/Hips/Torso/Head/Face"
    made["die"] = clip(0.3, "Once", [
        curve(eyes + "/EyeA", "localScale.y", [(0, 0.1), (0.3, 0.02)], "Linear"),
        curve(eyes + "/EyeB", "localScale.y", [(0, 0.1), (0.3, 0.02)], "Linear"),
        curve(eyes + "/EyeA", "localScale.x", [(0, 0.07), (0.3, 0.11)], "Linear"),
        curve(eyes + "/EyeB", "localScale.x", [(0, 0.07), (0.3, 0.11)], "Linear"),
    ])
    return made


def drone_clips():
    model = "Model"
    prop = "Model/Prop"
    eye = "Model/Eye"
    made = {}
    made["idle"] = clip(1.2, "Loop", [
        curve(model, "localPosition.y", [(0, 0), (0.6, 0.12), (1.2, 0)]),
        rz(model, [(0, -4), (0.6, 4), (1.2, -4)]),
        rx(model, [(0, 0), (1.2, 0)]),
        curve(prop, "localEulerAngles.y", [(0, 0), (1.2, 1440)], "Linear"),
    ])
    made["move"] = clip(0.6, "Loop", [
        curve(model, "localPosition.y", [(0, 0.05), (0.3, -0.05), (0.6, 0.05)]),
        rx(model, [(0, 14), (0.6, 14)]),
        rz(model, [(0, 0), (0.6, 0)]),
        curve(prop, "localEulerAngles.y", [(0, 0), (0.6, 1440)], "Linear"),
    ])
    made["afraid"] = clip(0.45, "Once", [
        *squash(model, [(0, 1, 1), (0.1, 1.15, 0.85), (0.25, 0.92, 1.1), (0.45, 1, 1)]),
        *squash(eye, [(0, 1, 1), (0.1, 1.35, 1.35), (0.45, 1, 1)]),
        curve(model, "localPosition.y", [(0, 0), (0.15, -0.15), (0.45, 0)]),
    ])
    made["attack"] = clip(0.4, "Once", [
        curve(model, "localPosition.z", [(0, 0), (0.1, -0.2), (0.2, 0.55), (0.4, 0)]),
        rx(model, [(0, 0), (0.1, -15), (0.2, 25), (0.4, 0)]),
        *squash(model, [(0, 1, 1), (0.2, 0.9, 1.12), (0.4, 1, 1)]),
    ])
    return made
