"""The scene objects of the scene-placed level flow, for the level scripts that build such levels.

A level script builds its own world (platforms, numbered checkpoints, the finish, the starters)
and adds what `objects()` returns to its scene; `write_texts()` puts the flow's window texts
into both text tables. The objects:

- "LevelFlow": the level initializer (it initialises the character placed in the scene, plays
  the map preview on a fresh run and starts the play), its set-up (the wiring of states,
  windows and HUD before play, with the map selection's record of the level) and the
  game-over state.
- "Level": the checkpoint system over the level's checkpoints and the level context.
- "Character": the player's character, an instance of the character template at the spawn.
- "MapPreview" (when the level gives a preview path): the camera flight over the level, a
  dolly cart and a camera following one waypoint path while looking at a point of the level.
- "InputSystems": the older input layer (keyboard, gamepad and on-screen systems, their
  manager and the feed that drives the character through them); the HUD's touch controls are
  its on-screen system, with the finger hint over the joystick.
- "AdBreaks" (when the level script calls `with_ad_breaks`): the timed ad breaks.
- "LevelUI": an overlay canvas with the window switcher and its five windows in the UI skin
  (gameplay HUD, game over, pause, finish with its rewards, time to break). The HUD holds the
  coin counter, the checkpoint progress bar, the pause button, the jump-booster button, the
  skip-preview button and the touch controls.

    import level_flow
    objects += level_flow.objects(spawn=(0, 1, -6), checkpoints=["Checkpoints/Checkpoint0", ...],
                                  preview_path=[(0, 3, -14), ...], preview_look_at=(0, 6, 0),
                                  free_rewards=[("Coins", 50)], ads_rewards=[("Coins", 100), ("Diamonds", 5)])
    level_flow.write_texts(data_folder)

- "LevelCameras": the level's real camera with its rig brain, and the follow camera behind the
  character on a virtual camera of that rig, so the preview's camera outranks it during the
  flight and the brain blends (or, skipped, cuts) back to it. The HUD's range slider sets its
  distance.

The level's own objects the flow refers to, by default: the main starter "Starters" and the bot
system "BotSystem" (tools/make_bot.py adds it to GameScene; give bots=None to a level without one).
The checkpoint system is "Level" and the switcher "LevelUI", for the level's own objects that
need them (a bot system's checkpointsSystem, a timed ad break).

Standard library only; the same arguments give the same objects byte for byte.
"""
import json
import os

import view_effects as effects
import text_tables
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar

UI = "LevelUI"
GAMEPLAY = f"{UI}/Gameplay"
WHITE = [1, 1, 1, 1]
GOLD = "#FFC83DFF"
GREEN = "#3FA760FF"
BLUE = "#4F7FBFFF"
GREY = "#5A6478FF"
RED = "#C9473FFF"

# key: (English, Russian)
TEXTS = {
    "level_game_over": ("Game over", "Игра окончена"),
    "level_resume": ("Resume", "Продолжить"),
    "level_skip_checkpoint": ("Skip checkpoint", "Пропустить чекпоинт"),
    "level_main_menu": ("Main menu", "Главное меню"),
    "level_pause": ("Pause", "Пауза"),
    "level_finish": ("Level complete!", "Уровень пройден!"),
    "level_reward": ("Your reward", "Ваша награда"),
    "level_ads_reward": ("Watch an ad for more", "Больше за рекламу"),
    "level_home": ("Home", "Домой"),
    "level_time_to_break": ("Ad break in", "Реклама через"),
    "level_skip_preview": ("Skip", "Пропустить"),
    "level_booster": ("Jump boost", "Прыжок+"),
}

# The speed of the preview flight over its way, in waypoints a second: slow over the start and
# the top, quicker between.
PREVIEW_SPEED_CURVE = [[0, 0.5], [0.4, 0.9], [1, 0.5]]
# Above the follow camera, which the flight hands back to.
PREVIEW_PRIORITY = 200
CAMERAS = "LevelCameras"
FOLLOW_CAMERA = f"{CAMERAS}/FollowCamera"
FOLLOW_PRIORITY = 10
# Behind and over the character, near enough to see the next pad; the slider reaches from a
# close-up to a view of a few pads.
FOLLOW_OFFSET = (0, 2, -7)
CAMERA_RANGE = (4, 14)


def text(key, size, color=WHITE, align="MiddleCenter", localized=True, rich=False):
    shown = TEXTS[key][0] if localized else key
    parts = [text_component(shown, size, color, align, horizontalOverflow="Overflow")]
    if rich:
        parts[0]["supportRichText"] = True
    if localized:
        parts.append(text_key(key))
    return parts


def button(path, name, key, size, position, color, anchor=(0.5, 0.5)):
    return {"name": name, "components": [
        rect(anchor, anchor, size, position),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": color},
        {"type": "Button", "targetGraphic": f"{path}/{name}"},
    ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1], (-16, 0))] + text(key, 26)}]}


def panel(name, component, title_key, frame_size, content, fields=None, active=False):
    """A window over a dimmed screen: a skinned frame with its title bar and its content."""
    window = {"type": component}
    window.update(fields or {})
    made = {"name": name, "components": [rect([0, 0], [1, 1]), window], "children": [
        {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
        {"name": "Frame", "components": [
            rect([0.5, 0.5], [0.5, 0.5], frame_size),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"}], "children": [
            title_bar([{"name": "Title", "components": [rect([0, 0], [1, 1], (-40, 0))] + text(title_key, 28)}]),
            {"name": "Content", "components": [rect([0, 0], [1, 1], (-48, -112), (0, -32))], "children": content},
        ]},
    ]}
    if not active:
        made["active"] = False
    return made


def game_over_window():
    path = f"{UI}/GameOver/Frame/Content"
    return panel("GameOver", "GameOverWindow", "level_game_over", (560, 380), [
        button(path, "Resume", "level_resume", (380, 66), (0, 80), GREEN),
        button(path, "Skip", "level_skip_checkpoint", (380, 66), (0, 0), BLUE),
        button(path, "MainMenu", "level_main_menu", (380, 66), (0, -80), GREY),
    ], {"_mainMenuButton": f"{path}/MainMenu", "_resumeButton": f"{path}/Resume", "_skipLevelButton": f"{path}/Skip",
        "_gameOverState": "LevelFlow", "_checkpointsSystem": "Level"})


def pause_window():
    path = f"{UI}/Pause/Frame/Content"
    return panel("Pause", "PauseWindow", "level_pause", (520, 300), [
        button(path, "Resume", "level_resume", (360, 66), (0, 40), GREEN),
        button(path, "MainMenu", "level_main_menu", (360, 66), (0, -44), GREY),
    ], {"_mainMenuButton": f"{path}/MainMenu", "_resumeButton": f"{path}/Resume"})


def finish_window():
    path = f"{UI}/Finish/Frame/Content"
    return panel("Finish", "FinishLevelWindow", "level_finish", (640, 440), [
        {"name": "Heading", "components": [rect([0, 1], [1, 1], (0, 40), (0, -4), pivot=(0.5, 1))] +
            text("level_reward", 26)},
        {"name": "Reward", "components": [
            rect([0.5, 1], [0.5, 1], (420, 64), (0, -82)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#101830D9",
             "raycastTarget": False}], "children": [
            {"name": "Text", "components": [rect([0, 0], [1, 1], (-20, 0))] +
                text("", 36, GOLD, localized=False, rich=True)}]},
        {"name": "AdsReward", "components": [
            rect([0.5, 0], [0.5, 0], (420, 70), (0, 130)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": BLUE},
            {"type": "Button", "targetGraphic": f"{path}/AdsReward"}], "children": [
            {"name": "Label", "components": [rect([0, 0.5], [1, 1], (-16, 0))] + text("level_ads_reward", 22)},
            {"name": "Text", "components": [rect([0, 0], [1, 0.55], (-16, 0))] +
                text("", 26, GOLD, localized=False, rich=True)}]},
        button(path, "Home", "level_home", (300, 64), (0, 44), GREEN, anchor=(0.5, 0)),
    ], {"rewardInfoText": f"{path}/Reward/Text", "rewardAdsInfoText": f"{path}/AdsReward/Text",
        "homeButton": f"{path}/Home", "adsRewardButton": f"{path}/AdsReward", "winSound": "Sounds/NonLanguage/STGR_Success_Energetic_Happy"})


def time_to_break_window():
    path = f"{UI}/TimeToBreak/Frame/Content"
    return panel("TimeToBreak", "TimeToBreakWindow", "level_time_to_break", (460, 300), [
        {"name": "Countdown", "components": [rect([0.5, 0.5], [0.5, 0.5], (200, 140))] +
            text("3", 96, GOLD, localized=False)},
    ], {"countdownText": f"{path}/Countdown"})


def progress_bar():
    path = f"{GAMEPLAY}/Progress"
    return {"name": "Progress", "components": [
        rect([0.5, 1], [0.5, 1], (480, 40), (0, -44)),
        {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced", "color": "#1B2233E6",
         "raycastTarget": False},
        {"type": "CheckpointsProgressBar", "_progressBar": f"{path}/Fill", "_text": f"{path}/Text",
         "_checkpointsSystem": "Level"}], "children": [
        {"name": "Fill", "components": [
            rect([0, 0], [1, 1], (-8, -8)),
            {"type": "Image", "color": GOLD, "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
             "raycastTarget": False}]},
        {"name": "Text", "components": [rect([0, 0], [1, 1])] + text("0/0 (0%)", 24, localized=False)},
    ]}


def booster_button():
    path = f"{GAMEPLAY}/Booster"
    return {"name": "Booster", "components": [
        rect([1, 0.5], [1, 0.5], (150, 150), (-100, 40)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#7A4FBFFF"},
        {"type": "Button", "targetGraphic": path},
        {"type": "JumpBoosterButton", "_button": path, "_progressBar": f"{path}/Fill",
         "timerRestartText": f"{path}/Restart", "_characterJumpBooster": "Character"}], "children": [
        {"name": "Fill", "components": [
            rect([0, 0], [1, 1], (-10, -10)),
            {"type": "Image", "color": [1, 1, 1, 0.35], "imageType": "Filled", "fillMethod": "Vertical",
             "fillAmount": 0, "raycastTarget": False}]},
        {"name": "Label", "components": [rect([0, 0.5], [1, 1], (-12, 0))] + text("level_booster", 24)},
        {"name": "Restart", "active": False, "components": [rect([0, 0], [1, 0.5])] +
            text("15.0", 34, GOLD, localized=False)},
    ]}


def camera_range():
    """The follow camera's distance: a slider under the pause button, its label written by the camera."""
    path = f"{GAMEPLAY}/CameraRange"
    return {"name": "CameraRange", "components": [rect([1, 1], [1, 1], (300, 64), (-170, -134))], "children": [
        {"name": "Label", "components": [rect([0, 0.5], [1, 1])] + text("", 20, localized=False)},
        {"name": "Slider", "components": [
            rect([0, 0], [1, 0.5], (0, 0)),
            {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced", "color": "#1B2233E6"},
            {"type": "Slider", "minValue": CAMERA_RANGE[0], "maxValue": CAMERA_RANGE[1], "value": -FOLLOW_OFFSET[2],
             "fillRect": f"{path}/Slider/FillArea/Fill", "handleRect": f"{path}/Slider/HandleArea/Handle"}],
         "children": [
            {"name": "FillArea", "components": [rect([0, 0], [1, 1], (-8, -8))], "children": [
                {"name": "Fill", "components": [rect([0, 0], [1, 1]), {
                    "type": "Image", "sprite": "UI/Skin/SliderFill", "imageType": "Sliced", "color": "#5B8FE8FF",
                    "raycastTarget": False}]}]},
            {"name": "HandleArea", "components": [rect([0, 0], [1, 1], (-20, 0))], "children": [
                {"name": "Handle", "components": [rect([0, 0], [0, 1], (30, 10)), {
                    "type": "Image", "sprite": "UI/Skin/SliderHandle"}]}]}]},
    ]}


def cameras(character="Character"):
    """The real camera and the follow camera that the rig's brain shows through it."""
    return {"name": CAMERAS, "children": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fieldOfView": 60, "clearFlags": "Skybox"},
            {"type": "CameraBrain", "_defaultBlend": {"style": "EaseInOut", "time": 0.5}},
            {"type": "AudioListener"}]},
        {"name": "FollowCamera", "components": [
            {"type": "VirtualCamera", "_priority": FOLLOW_PRIORITY, "_lens": {"fieldOfView": 60}},
            {"type": "FollowCamera", "target": character, "offset": list(FOLLOW_OFFSET),
             "sliderRange": f"{GAMEPLAY}/CameraRange/Slider", "cameraSliderValueText": f"{GAMEPLAY}/CameraRange/Label"}]},
    ]}


def gameplay_window(with_preview):
    children = [
        {"template": "Prefabs/UI/TouchControls", "name": "TouchControls"},
        {"template": "Prefabs/UI/CoinsView", "name": "Coins",
         "overrides": {"": {"RectTransform": {"anchoredPosition": [24, -24]}}}},
        progress_bar(),
        button(GAMEPLAY, "PauseButton", "level_pause", (170, 64), (-109, -56), BLUE, anchor=(1, 1)),
        booster_button(),
        camera_range(),
    ]
    if with_preview:
        children.append(dict(button(GAMEPLAY, "SkipPreview", "level_skip_preview", (240, 70), (0, 80), RED,
                                    anchor=(0.5, 0)), active=False))
    return {"name": "Gameplay", "components": [rect([0, 0], [1, 1]), {"type": "GameplayWindow"}],
            "children": children}


def level_ui(with_preview):
    ui = {"type": "UI", "CheckpointsProgressBar": f"{GAMEPLAY}/Progress", "JumpBoosterButton": f"{GAMEPLAY}/Booster",
          "WindowsSystem": UI, "pauseButton": f"{GAMEPLAY}/PauseButton"}
    if with_preview:
        ui["skipMapPreviewButton"] = f"{GAMEPLAY}/SkipPreview"
    return {"name": UI, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(10) + [
        {"type": "WindowsSystem", "_gameplayWindow": GAMEPLAY, "_gameOverWindow": f"{UI}/GameOver",
         "_pauseWindow": f"{UI}/Pause", "_finishLevelWindow": f"{UI}/Finish",
         "_timeToBreakWindow": f"{UI}/TimeToBreak"},
        ui,
    ], "children": [gameplay_window(with_preview), game_over_window(), pause_window(), finish_window(),
                    time_to_break_window()]}


def map_preview(path_points, look_at):
    return {"name": "MapPreview", "active": False, "components": [
        {"type": "MapPreviewPlayer", "dollyCart": "MapPreview/Cart", "virtualCamera": "MapPreview/Camera",
         "speedCurve": PREVIEW_SPEED_CURVE, "speedMultiplier": 1,
         "previewPriority": PREVIEW_PRIORITY}], "children": [
        {"name": "Path", "components": [{"type": "WaypointPath", "_waypoints": [
            {"position": [round(v, 3) for v in point]} for point in path_points]}]},
        {"name": "Cart", "components": [{"type": "DollyCart", "enabled": False, "_path": "MapPreview/Path"}]},
        {"name": "LookAt", "position": [round(v, 3) for v in look_at]},
        {"name": "Camera", "components": [
            {"type": "VirtualCamera", "_lookAt": "MapPreview/LookAt", "_priority": 0},
            {"type": "PathFollower", "_path": "MapPreview/Path"}]},
    ]}


def rewards(pairs):
    return [{"resourceType": kind, "resourceCount": count} for kind, count in pairs]


def objects(spawn, checkpoints, preview_path=None, preview_look_at=(0, 0, 0), free_rewards=(), ads_rewards=(),
            spawn_yaw=0.0, main_starter="Starters", bots="BotSystem", character_template="Prefabs/Character"):
    """The flow's objects for a level whose checkpoints are the objects at the given paths (in ID
    order); the main starter and the bot system are the level's own objects at those paths (None
    when it has none)."""
    with_preview = bool(preview_path)
    initializer = {"type": "LevelInitializer", "_levelContext": "Level", "_gameOverState": "LevelFlow",
                   "_character": "Character", "_levelSetup": "LevelFlow", "_followCamera": FOLLOW_CAMERA,
                   "freeRewardResourceInfo": rewards(free_rewards), "adsRewardResourceInfo": rewards(ads_rewards)}
    if with_preview:
        initializer["mapPreviewPlayer"] = "MapPreview"
    if main_starter:
        initializer["mainStarter"] = main_starter
    if bots:
        initializer["_botSystem"] = bots
    setup = {"type": "LevelSetup", "_ui": UI}
    game_over = {"type": "GameOverState"}
    made = [
        cameras(),
        {"name": "LevelFlow", "components": [initializer, setup, game_over]},
        {"name": "Level", "components": [
            {"type": "CheckpointsSystem", "_checkpoints": list(checkpoints)},
            {"type": "LevelContext", "CheckpointSystem": "Level", "WindowsSystem": UI}]},
        {"template": character_template, "name": "Character", "position": [round(v, 3) for v in spawn],
         "rotation": [0, round(spawn_yaw, 3), 0]},
    ]
    if with_preview:
        made.append(map_preview(preview_path, preview_look_at))
    made.append(level_ui(with_preview))
    made += view_effects()
    return with_input_layer(made)


def write_texts(data):
    """Puts the flow's keys into both text tables, replacing what it wrote before."""
    text_tables.replace_texts(os.path.join(data, "resources"), TEXTS)


# --- the older input layer and the timed ad breaks ---

TOUCH_CONTROLS = "Prefabs/UI/TouchControls"
TOUCH = f"{GAMEPLAY}/TouchControls"
INPUT = "InputSystems"


def find(objects, name):
    return next(o for o in objects if o.get("name") == name)


def component(entry, kind):
    return next(c for c in entry["components"] if c["type"] == kind)


def retarget(value, old, new):
    """The template's own references, made paths of the scene."""
    if isinstance(value, str) and (value == old or value.startswith(old + "/")):
        return new + value[len(old):]
    if isinstance(value, dict):
        return {k: retarget(v, old, new) for k, v in value.items()}
    if isinstance(value, list):
        return [retarget(v, old, new) for v in value]
    return value


def finger_hint():
    """The hint over the joystick: a tapping finger a little below its centre, taking no presses."""
    path = f"{TOUCH}/Joystick/FingerHint"
    return {"name": "FingerHint", "components": [
        rect([0.5, 0.5], [0.5, 0.5], (90, 112), (28, -34)),
        {"type": "FingerTapAnimation", "fingerImage": f"{path}/Finger"}], "children": [
        {"name": "Finger", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (90, 112)),
            {"type": "Image", "sprite": "UI/Hints/Finger", "raycastTarget": False}]}]}


def touch_controls(data_folder):
    """The HUD's touch controls as the on-screen input system's own: the template's objects in
    place, without the touch source's feeders (the input layer feeds the character), and with
    the finger hint on the joystick."""
    with open(os.path.join(data_folder, "resources", TOUCH_CONTROLS + ".json"), encoding="utf-8") as f:
        root = json.load(f)["objects"][0]
    root = dict(retarget(root, "TouchControls", TOUCH), name="TouchControls")
    for child in root["children"]:
        child["components"] = [c for c in child["components"] if c["type"] not in ("UiJoystickInput", "UiButtonInput")]
        if child["name"] == "Joystick":
            child["components"].append({"type": "UITutorial", "fingerHint": f"{TOUCH}/Joystick/FingerHint",
                                        "inactivityTime": 10})
            child["children"].append(finger_hint())
    return root


def with_input_layer(objects, data_folder=os.path.join(os.path.dirname(__file__), "..", "data")):
    """The flow's objects with the older input layer: the keyboard, gamepad and on-screen systems
    and their manager, whose combined system drives the character and shows the touch controls
    only while they are the device in hand."""
    ui = find(objects, UI)
    gameplay = find(ui["children"], "Gameplay")
    gameplay["children"] = [touch_controls(data_folder) if c.get("template") == TOUCH_CONTROLS else c
                            for c in gameplay["children"]]
    component(find(objects, "LevelFlow"), "LevelInitializer")["_inputSystemManager"] = INPUT
    component(ui, "UI")["UiInputSystem"] = INPUT
    objects.append({"name": INPUT, "components": [
        {"type": "KeyboardInputSystem"},
        {"type": "GamepadInputSystem"},
        {"type": "UiInputSystem", "joystick": f"{TOUCH}/Joystick", "jumpButton": f"{TOUCH}/Jump",
         "sprintButton": f"{TOUCH}/Sprint"},
        {"type": "InputSystemManager", "keyboardInputSystem": INPUT, "gamepadInputSystem": INPUT,
         "uInputSystem": INPUT},
        {"type": "ControlInputFeed", "_inputSystemManager": INPUT}]})
    return objects


def with_ad_breaks(objects, show_ads_time=90.0, auto_show=False):
    """Adds timed ad breaks: after show_ads_time seconds of play, the next checkpoint (or at once,
    with auto_show) counts down in the time-to-break window and shows an interstitial."""
    objects.append({"name": "AdBreaks", "components": [
        {"type": "ShowAdsByTimer", "showAdsTime": show_ads_time, "autoShow": auto_show, "_windowsSystem": UI,
         "_timeToBreakWindow": f"{UI}/TimeToBreak", "_checkpointsSystem": "Level"}]})
    return objects


def view_effects(character="Character"):
    """The view effects over the placed character (tools/view_effects.py): the fader of what hides
    it from the main camera, its blob shadow, the overview camera's aspect poses and a puff pool."""
    return effects.objects(character)
