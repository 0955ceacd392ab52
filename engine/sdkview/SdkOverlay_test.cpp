#include "engine/sdkview/SdkOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/video/TestMovieWriter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdPlacement.h"
#include "engine/sdk/InGameAds.h"
#include "engine/sdk/MoviePlayer.h"
#include "engine/sdkview/SdkViewTest.h"
#include "engine/ui/UITestFixture.h"

namespace Engine::SdkView {
namespace {

class SdkOverlayTest : public Testing::SdkViewTest {
 protected:
  SdkOverlayTest() {
    // The game's UI: one full-screen image that records its pointer events.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    canvas->AddComponent<UI::GraphicRaycaster>();
    GameObject* image = GameObject::Create("GameUi");
    image->GetTransform()->SetParent(canvas->GetTransform(), false);
    // Anchors at 0 and 1 with a zero size delta stretch the image over its whole parent, so a tap
    // at any screen point would hit it.
    auto* rect = UI::RectTransform::Ensure(image);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    image->AddComponent<UI::Image>();
    image->AddComponent<UI::Testing::EventRecorder>(&uiLog);
    UI::EventSystem::EnsureExists();
    // Lays the canvas out now, so the image has its full size before the first tap.
    UI::Canvas::ForceUpdateCanvases();
  }

  void Tap(Vector2 point) {
    ScriptedInput& input = InputSystem::Current().Scripted();
    input.Tap(point);
    while (input.Busy()) runtime().Step();
    runtime().RunFrames(2);
  }
  // Searches everything logged since the last clear, so a loop over cases has to clear uiLog to
  // see its own click.
  bool UiClicked() const { return std::find(uiLog.begin(), uiLog.end(), "GameUi:click") != uiLog.end(); }

  std::vector<std::string> uiLog;
};

TEST_F(SdkOverlayTest, TapsOnAFullscreenAdCloseOrClickItAndNeverReachTheUi) {
  struct Case {
    const char* name;
    bool onCloseButton;
    bool clicked;
  };
  // The close button ends the ad without counting as a click; a tap elsewhere clicks the ad and
  // leaves it up.
  const Case cases[] = {{"close button", true, false}, {"body", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uiLog.clear();
    auto manager = ShowInterstitial();
    bool clicked = false, closed = false;
    manager->Events(Sdk::AdType::Interstitial).Clicked.Add([&] { clicked = true; });
    manager->Events(Sdk::AdType::Interstitial).Closed.Add([&] { closed = true; });
    Sdk::FullscreenAdState ad;
    ASSERT_TRUE(Sdk::AdMediation::TryGetFullscreenAd(ad));
    // The centre is measured from the top edge, so y is flipped for the tap: 30 pixels below the
    // top of a 600-pixel screen becomes 570.
    const Vector2 centre = ad.closeButton.Center();
    Tap(c.onCloseButton ? Vector2(centre.x, kHeight - centre.y) : Vector2(200, 300));
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(closed, c.onCloseButton) << "the close button closes at once, ahead of the ad's length";
    EXPECT_FALSE(UiClicked());
    // Stricter than the check before it: no pointer event of any kind may reach the image. The
    // message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(uiLog.empty()) << uiLog.front();
    runtime().RunFor(4.0f);  // the body tap leaves the ad to run out
    EXPECT_FALSE(Sdk::AdMediation::IsFullscreenAdOnScreen());
  }
  // The same point as the body tap, so the ad's absence is the only difference.
  Tap({200, 300});
  EXPECT_TRUE(UiClicked()) << "with the ad gone, the UI gets taps again";
}

TEST_F(SdkOverlayTest, ABannerTapClicksTheBannerOnlyWhereItIs) {
  auto manager = Sdk::AdMediation::BuildManager().Build();
  auto view = manager->GetBannerView(Sdk::AdSize::Banner);
  view->SetPosition(Sdk::AdPosition::BottomCenter);
  view->SetActive(true);
  runtime().RunFor(2.0f);
  ASSERT_TRUE(view->IsVisible());
  int clicks = 0;
  view->OnClicked.Add([&](Sdk::AdBannerView&) { ++clicks; });
  const Rect r = view->RectInPixels();
  Tap({r.Center().x, kHeight - r.Center().y});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UiClicked());
  // Same column, but halfway up the screen and so off the strip. The log needs no clearing, as the
  // first tap was just shown to leave no click in it.
  Tap({r.Center().x, kHeight / 2});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UiClicked()) << "above the banner the UI is reached";
}

TEST_F(SdkOverlayTest, AMouseClickOrTheBackKeyEndsACancellableMovieAndNothingElseDoes) {
  ASSERT_TRUE(
      Engine::Testing::TestMovieWriter::Write(std::filesystem::path(Application::StreamingAssetsPath()) / "splash.avi",
                                              {}));
  struct Case {
    const char* name;
    Sdk::MovieControlMode mode;
    // Called twice, with down true and then false, with a step in between so that press and
    // release fall in different frames.
    std::function<void(ScriptedInput&, bool down)> input;
    bool ends;
  };
  const Case cases[] = {
      {"mouse click", Sdk::MovieControlMode::CancelOnInput,
       [](ScriptedInput& s, bool down) {
         // Moves the pointer before pressing, so the press has a known position.
         down ? (s.MouseMove({400, 300}), s.MouseDown(0)) : s.MouseUp(0);
       },
       true},
      {"back key", Sdk::MovieControlMode::CancelOnInput,
       [](ScriptedInput& s, bool down) { down ? s.KeyDown(KeyCode::Escape) : s.KeyUp(KeyCode::Escape); }, true},
      {"another key", Sdk::MovieControlMode::CancelOnInput,
       [](ScriptedInput& s, bool down) { down ? s.KeyDown(KeyCode::Space) : s.KeyUp(KeyCode::Space); }, false},
      {"back key, movie not cancellable", Sdk::MovieControlMode::Hidden,
       [](ScriptedInput& s, bool down) { down ? s.KeyDown(KeyCode::Escape) : s.KeyUp(KeyCode::Escape); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uiLog.clear();
    ASSERT_TRUE(
        Sdk::MoviePlayer::PlayFullScreen("splash.avi", Color::Black(), c.mode, Sdk::MovieScalingMode::AspectFit));
    ScriptedInput& input = InputSystem::Current().Scripted();
    c.input(input, true);
    runtime().Step();
    c.input(input, false);
    runtime().RunFrames(3);
    // Read only a few frames after the press, so a movie that ignored the input is still running.
    EXPECT_EQ(Sdk::MoviePlayer::IsPlaying(), !c.ends);
    EXPECT_FALSE(UiClicked());
    // Lets an uncancelled movie play out, so the next case starts with none on screen.
    EXPECT_TRUE(runtime().RunUntil([] { return !Sdk::MoviePlayer::IsPlaying(); }, 30.0f));
  }
}

// What the game sees of one kind of input: held, went down and went up this frame.
struct Seen {
  bool held = false;
  bool down = false;
  bool up = false;
};

// One way of pressing something and the matching way for the game to read it. set changes the
// source; read reports the current frame only, so it has to run inside a frame to catch an edge.
struct InputKind {
  const char* name;
  std::function<void(InputSystem&, bool pressed)> set;
  std::function<Seen()> read;
};

// Each kind goes through the same steps: pressed before the ad, held as it appears, released and
// pressed again under it, still held when it closes, then released and pressed anew. Only the
// first and last presses may reach the game.
TEST_F(SdkOverlayTest, WhileAnInterstitialShowsTheGameGetsNoInputAndNoPhantomPressAfterIt) {
  InputAction confirm("Confirm", InputActionType::Button, "<Keyboard>/enter");
  confirm.Enable();
  OnScreenControl onScreenStick("<Gamepad>/leftStick");
  constexpr int kFinger = 7;
  const InputKind kinds[] = {
      {"key", [](InputSystem& in, bool p) { in.QueueKey(KeyCode::Space, p); },
       [] {
         return Seen{Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)};
       }},
      {"mouse button", [](InputSystem& in, bool p) { in.QueueMouseButton(1, p); },
       [] {
         return Seen{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
       }},
      {"button axis from a gamepad", [](InputSystem& in, bool p) { in.Scripted().GamepadControl("buttonSouth", p); },
       [] {
         // up is left at its default of false here and in the other rows that give two values, so
         // the release check below proves nothing for them.
         return Seen{Input::GetButton("Jump"), Input::GetButtonDown("Jump")};
       }},
      {"key axis", [](InputSystem& in, bool p) { in.QueueKey(KeyCode::D, p); },
       [] {
         return Seen{Input::GetAxis("Horizontal") != 0, Input::GetButtonDown("Horizontal")};
       }},
      {"gamepad stick",
       [](InputSystem& in, bool p) {
         in.Scripted().GamepadStick("leftStick", {0, p ? -1.0f : 0});
       },
       [] {
         return Seen{Input::GetAxisRaw("Vertical") != 0, Input::GetButtonDown("Vertical")};
       }},
      {"scripted axis",
       [](InputSystem& in, bool p) {
         in.Scripted().Axis("Mouse X", {p ? 0.7f : 0, 0});
       },
       [] {
         // An axis has no press edge, so down is fixed at false and the checks that expect one let
         // this row through by name.
         return Seen{Input::GetAxis("Mouse X") != 0, false};
       }},
      {"touch",
       [](InputSystem& in, bool p) {
         in.QueueTouch(kFinger, p ? TouchAction::Down : TouchAction::Up, {40, 40});
       },
       [] {
         Seen seen;
         for (const Touch& t : Input::Touches()) {
           seen.held = seen.held || t.IsInProgress();
           seen.down = seen.down || t.phase == TouchPhase::Began;
           seen.up = seen.up || t.phase == TouchPhase::Ended;  // canceled is how an overlay ends it
         }
         return seen;
       }},
      {"action", [](InputSystem& in, bool p) { in.QueueKey(KeyCode::Return, p); },
       // A held action is canceled when the ad comes up.
       [&] {
         return Seen{confirm.IsPressed(), confirm.WasPerformedThisFrame()};
       }},
      {"on-screen stick",
       [&](InputSystem&, bool p) {
         // Goes through the control itself, not the input system passed in.
         onScreenStick.SendValue({p ? 1.0f : 0, 0});
       },
       [] {
         return Seen{Input::GetAxisRaw("Horizontal") != 0, Input::GetButtonDown("Horizontal")};
       }},
  };
  InputSystem& input = InputSystem::Current();
  const InputKind* current = nullptr;
  Seen everSeen;  // over every frame since the last reset, read where the game reads
  // Sampled in each frame because down and up last a single frame; reading after the run would
  // miss them.
  runtime().AddStageHandler(FrameStage::Tasks, [&] {
    if (!current) return;
    const Seen now = current->read();
    everSeen.held = everSeen.held || now.held;
    everSeen.down = everSeen.down || now.down;
    everSeen.up = everSeen.up || now.up;
  });
  // Clears the record and returns what was seen in any of the frames: a press edge in the first of
  // two frames still gives down as true.
  auto frames = [&](int count) {
    everSeen = {};
    runtime().RunFrames(count);
    return everSeen;
  };
  for (const InputKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    current = &kind;
    kind.set(input, true);
    Seen seen = frames(2);
    // Turning one side into a std::string makes this compare the text and not the pointers.
    ASSERT_TRUE(seen.held && (seen.down || kind.name == std::string("scripted axis"))) << "the game reads it";

    // The ad is not brought up through frames(), so the record is cleared by hand to catch a
    // release reported during the call.
    everSeen = {};
    auto manager = ShowInterstitial();
    EXPECT_FALSE(everSeen.up) << "let go for the ad without a release the player did not make";
    bool closed = false;
    manager->Events(Sdk::AdType::Interstitial).Closed.Add([&] { closed = true; });
    seen = frames(2);
    EXPECT_FALSE(seen.held) << "held through the ad: reads as released";
    // The result is ignored; these frames only let the release take effect before the next press.
    kind.set(input, false);
    frames(2);
    kind.set(input, true);
    seen = frames(3);
    EXPECT_FALSE(seen.held || seen.down) << "pressed again under the ad";

    // The half-second limit is shorter than the ad's countdown, so it is the back key that closes
    // the ad and not its running out.
    input.Scripted().PressKey(KeyCode::Escape);
    EXPECT_TRUE(runtime().RunUntil([&] { return closed; }, 0.5f)) << "back closes the ad";
    seen = frames(3);
    EXPECT_FALSE(seen.held || seen.down) << "still held from under the ad: no phantom press";
    kind.set(input, false);
    seen = frames(2);
    EXPECT_FALSE(seen.held || seen.down) << "let go";
    kind.set(input, true);
    seen = frames(2);
    EXPECT_TRUE(seen.held) << "pressed anew after the ad";
    EXPECT_TRUE(seen.down || kind.name == std::string("scripted axis"));
    // Released again so the next kind starts with nothing held; for the pointer kinds this release
    // also completes the click counted at the end.
    kind.set(input, false);
    frames(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Escape))
        << "the back press stayed the ad's";
  }
  current = nullptr;
  // The log is not cleared between kinds, so this counts over the whole loop. The press held as
  // the ad appears and the one made under it give no click; the fresh press gives one for the
  // mouse row and one for the touch row.
  EXPECT_EQ(std::count(uiLog.begin(), uiLog.end(), "GameUi:click"), 2)
      << "only the fresh touch and mouse presses after the ad click the UI";
}

// Two boards seen straight on from a camera at z = -10: a small near one in front of a
// larger far one.
class AdBoardTapTest : public SdkOverlayTest {
 protected:
  AdBoardTapTest() {
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->GetGameObject()->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    // A board spans half its scale to each side: the near one covers x from -1 to 1 at z = 0, the
    // far one x from -3 to 3 at z = 5.
    near = AddBoard("near", {0, 0, 0}, {2, 1, 1});
    far = AddBoard("far", {0, 0, 5}, {6, 4, 1});
    // The boards show ads only once the in-game ad SDK has been started.
    Sdk::InGameAds::SetConsent(true);
    Sdk::InGameAds::Start();
  }
  static Sdk::AdPlacement* AddBoard(const char* name, Vector3 position, Vector3 scale) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    return object->AddComponent<Sdk::AdPlacement>();
  }
  // Projects a world point to pixels and drops the depth. The result already counts from the
  // bottom, so it goes to Tap() without a flip.
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  Camera* camera = nullptr;
  Sdk::AdPlacement* near = nullptr;
  Sdk::AdPlacement* far = nullptr;
};

TEST_F(AdBoardTapTest, ATapClicksTheNearestBoardUnderItAndGoesNoFurther) {
  struct Case {
    const char* name;
    Vector3 world;  // the point tapped, seen through the camera
    bool nearClickable;
    int nearClicks, farClicks;
    bool reachesGame;
  };
  // From the camera at z = -10, the line to (2, 0, 5) crosses z = 0 at x = 2 * 10 / 15 = 1.33,
  // past the near board's edge at 1, and lands on the far one. The line to (4, 0, 5) crosses at
  // 2.67 and ends beyond the far edge at 3. A near board that takes no clicks still shields the
  // far one, and the tap goes to the game.
  const Case cases[] = {
      {"both boards under it", {0, 0, 0}, true, 1, 0, false},
      {"only the far board", {2, 0, 5}, true, 0, 1, false},
      {"beside both", {4, 0, 5}, true, 0, 0, true},
      {"the near board takes no clicks", {0, 0, 0}, false, 0, 0, true},
  };
  bool gameSawTouch = false;
  // Watched during the frames, since the touch is over by the time Tap() returns.
  runtime().AddStageHandler(FrameStage::Tasks, [&] { gameSawTouch = gameSawTouch || Input::TouchCount() > 0; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    near->SetClickInteraction(c.nearClickable);
    // The counts run on from case to case, so each case compares against its own start.
    const int nearBefore = near->ClickCount(), farBefore = far->ClickCount();
    uiLog.clear();
    gameSawTouch = false;
    Tap(OnScreen(c.world));
    EXPECT_EQ(near->ClickCount() - nearBefore, c.nearClicks);
    EXPECT_EQ(far->ClickCount() - farBefore, c.farClicks);
    EXPECT_EQ(UiClicked(), c.reachesGame);
    EXPECT_EQ(gameSawTouch, c.reachesGame);
  }
}

}  // namespace
}  // namespace Engine::SdkView
