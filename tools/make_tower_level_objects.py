#!/usr/bin/env python3
"""Writes the tower's animated level objects, trigger zones and starters into
data/scenes/GameSceneRozudKrelo.json: one line per group, replaced in place when they exist,
so the rest of the hand-kept scene stays as it is.

Above the eighth platform the climb goes on over a turning platform, a platform that shuttles
on a path, a platform that lifts itself and a switch that reveals a bridge, beside a windmill
that turns only while the player is near."""
from tower_scene import CHARACTER_LAYER_MASK, box, localize, write_groups

MAT = "Materials/LevelObjects/"


def motion(**values):
    settings = {"enabled": True}
    settings.update(values)
    return settings


def level_objects():
    root = "LevelObjects/"
    turning = box("RotatingPlatform", [0, 13.8, 1.5], [3, 0.4, 3], "Materials/Tower/Platform", extra=[
        {"type": "AutoRotation", "rotationMovement": motion(startValue=[0, 0, 0], endValueOrStep=[0, 90, 0], duration=4)}])
    shuttle = box("MovingPlatform", [3.2, 15.2, 2.6], [2.2, 0.4, 2.2], MAT + "Mover", extra=[
        {"type": "AutoRotation", "positionMovement": motion(startValue=[3.2, 15.2, 2.6], endValueOrStep=[6.2, 15.2, 5.6],
                                                            duration=3, easeType="EaseInOut", delayBetweenCycles=0.6)}])
    lift = box("LiftPlatform", [6.5, 17, 8], [3, 0.4, 3], "Materials/Tower/Accent", extra=[
        {"type": "AutoRotation", "scaleMovement": motion(startValue=[3, 0.4, 3], endValueOrStep=[3, 2.0, 3], duration=2.5,
                                                         easeType="EaseInOut", delayBetweenCycles=1, pinMode="PinBottom",
                                                         scaleAxis="Y")}])
    landing = box("Landing", [4.6, 18.6, 12.6], [3, 0.4, 3], "Materials/Tower/Platform")
    switch_pad = box("SwitchPad", [4.6, 18.85, 12.6], [1.2, 0.1, 1.2], MAT + "SwitchOff", collider=False)
    switch_zone = {"name": "BridgeSwitch", "position": [4.6, 19.8, 12.6], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2, 2.4]},
        {"type": "TriggerZone", "triggerLayers": CHARACTER_LAYER_MASK, "oneTime": True, "events": [
            {"Name": "show the bridge", "actionType": "ToggleActive", "target": root + "HiddenBridge", "setActive": True},
            {"Name": "the bridge fades in", "actionType": "FadeObject", "target": root + "HiddenBridge",
             "fadeTargetAlpha": 1, "fadeSpeed": 1.2},
            {"Name": "the ghost wall fades out", "actionType": "FadeObject", "target": root + "GhostWall",
             "fadeTargetAlpha": 0, "fadeSpeed": 1, "delay": 0.3},
            {"Name": "the switch lights up", "actionType": "ChangeMaterial", "target": root + "SwitchPad",
             "materialToApply": MAT + "SwitchOn"},
            {"Name": "the gate lifts", "actionType": "MoveObject", "target": root + "Summit/Gate", "axisOption": "Y",
             "moveOffset": [0, 2.2, 0], "moveDuration": 1.5, "delay": 0.5},
            {"Name": "the chest opens", "actionType": "InvokeBoundEvent", "delay": 1,
             "onEvent": [{"target": root + "Summit/Chest/Lid", "component": "AutoRotation", "method": "Launch"}]}]}]}
    bridge = box("HiddenBridge", [2.3, 18.6, 13.55], [5.0, 0.3, 1.4], MAT + "Bridge", rotation=[0, -157.5, 0], active=False)
    ghost_wall = box("GhostWall", [6.3, 19.6, 12.6], [0.3, 2, 3], MAT + "GhostWall")
    chest = {"name": "Chest", "position": [0.8, 19.05, 15.0], "components": [
        {"type": "Chest", "compositeTweenObject": root + "Summit/Chest/Lid#AutoRotation"}], "children": [
        box("Body", [0.8, 19.05, 15.0], [1.0, 0.6, 0.7], MAT + "Wood", collider=False),
        {"name": "Lid", "position": [0.8, 19.35, 15.35], "components": [
            {"type": "AutoRotation", "enabled": False,
             "rotationMovement": motion(startValue=[0, 0, 0], endValueOrStep=[-70, 0, 0], duration=0.8, loop=False,
                                        easeType="EaseOut")}],
         "children": [box("LidBoard", [0.8, 19.45, 15.0], [1.05, 0.2, 0.75], "Materials/Tower/Accent", collider=False)]}]}
    gate = box("Gate", [-1.4, 19.8, 14.5], [0.3, 1.8, 3], "Materials/Tower/Stone")
    lanterns = [{"name": "Lantern%d" % i, "position": p, "components": [{"type": "ActivityObject"}], "children": [
        box("Glow", p, [0.3, 0.3, 0.3], MAT + "Lantern", collider=False)]}
        for i, p in enumerate([[1.2, 14.3, 0.3], [7.5, 17.5, 6.8], [5.7, 19.1, 13.7], [-0.9, 19.1, 15.6]])]
    summit = {"name": "Summit", "children": [
        box("SummitPlatform", [0, 18.6, 14.5], [3, 0.4, 3], "Materials/Tower/Accent"), chest, gate]}
    blades = [box("Blade%d" % i, [9, 15, 2], [0.5, 4.2, 0.1], MAT + "Sail", rotation=[0, 0, 45 * i], collider=False)
              for i in range(4)]
    windmill = {"name": "Windmill", "position": [9, 12, 2.6], "components": [{"type": "AnimateObjectsComposite"}], "children": [
        box("Tower", [9, 12, 2.6], [0.8, 6, 0.8], MAT + "Wood"),
        {"name": "Cap", "position": [9, 15, 2.6], "components": [
            {"type": "AutoRotationOld", "rotationAxis": [0, 1, 0], "rotationSpeed": 12, "isCanParantable": False}],
         "children": [{"name": "Hub", "position": [9, 15, 2], "components": [
             {"type": "AutoRotationOld", "rotationAxis": [0, 0, 1], "rotationSpeed": 60, "isCanParantable": False}],
             "children": blades}]}]}
    # Sparkles over the switch; they pause once the player has gone and stay paused after.
    sparkles = {"name": "Sparkles", "position": [5.9, 18.9, 13.9], "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "loop": True, "playOnAwake": True, "startLifetime": [0.8, 1.3],
         "startSpeed": [1.5, 2.5], "startSize": [0.08, 0.16], "startColor": [[1.0, 0.85, 0.3], [1.0, 1.0, 0.8]],
         "gravityModifier": 0.3, "rateOverTime": 24, "shapeAngle": 18},
        {"type": "ParticleSystemRenderer", "materials": [MAT + "Lantern"]},
        {"type": "ParticleStarterObject"}]}
    children = [turning, shuttle, lift, landing, switch_pad, switch_zone, bridge, ghost_wall, sparkles, summit, windmill] + lanterns
    return {"name": "LevelObjects", "children": children}


def starters():
    return {"name": "Starters", "components": [{"type": "MainStarter", "starterPoint": "StarterPoint", "radius": 14}]}


def starter_point():
    # Rides on the character once it exists; until then it watches the spawn.
    return {"name": "StarterPoint", "position": [0, 1, 0], "components": [{"type": "StarterPoint", "radius": 14}]}


def main():
    write_groups([localize(group) for group in (level_objects(), starters(), starter_point())])


if __name__ == "__main__":
    main()
