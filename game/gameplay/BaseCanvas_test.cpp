/*
 * Runs the in-world canvas panels inside a test world and checks where they sit, how they turn,
 * when they fade and what they show. MakePanel builds a panel in code and hands it the fake camera
 * registry and fake character service through Construct. Initialize then gives it a target, and
 * RunFrames lets its per-frame work happen before anything is measured. The fakes keep the
 * handlers and cancellation tokens they receive, so a test can see what a panel has left behind.
 * The tests of shipped panels load the real templates instead and check that their parts are
 * wired.
 */
#include "game/gameplay/BaseCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/task/Tasks.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BrainrotCanvas.h"
#include "game/gameplay/Character.h"
#include "game/gameplay/HpCanvas.h"
#include "game/gameplay/ICameraControllerService.h"
#include "game/gameplay/ICharacterService.h"
#include "game/gameplay/InteractionButton.h"

namespace Game::Scripts::UI {
namespace {

using Engine::Vector3;
using Infrastructure::ICameraControllerService;

// Keeps just the main camera and the ready handlers; the calls on camera IDs and camera sets are
// inert. Tests write main directly for a camera known from the start, or call RegisterBaseCamera
// for one that arrives late.
class FakeCameras final : public ICameraControllerService {
 public:
  Engine::Ref<Engine::Camera> main;
  std::vector<CameraReadyHandler> handlers;

  std::string ActiveCameraId() override { return {}; }
  void ActivateCamera(const std::string&, std::function<void()>) override {}
  void RegisterCameras(Controllers) override {}
  void RegisterBaseCamera(Engine::Camera* camera) override {
    main = camera;
    // Loops over a copy, because a handler may call RemoveOnCameraReady while it runs, and erasing
    // from the vector being walked would invalidate the loop.
    for (const auto& handler : std::vector<CameraReadyHandler>(handlers)) handler();
  }
  Engine::Camera* GetMainCamera() override { return main.Get(); }
  void AddOnCameraReady(CameraReadyHandler handler) override { handlers.push_back(std::move(handler)); }
  void RemoveOnCameraReady(const CameraReadyHandler& handler) override {
    // Drops every handler equal to the given one, so a panel has to pass a handler that compares
    // equal to the one it added. An unknown handler changes nothing.
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
  }
};

class FakeCharacters final : public Infrastructure::ICharacterService {
 public:
  Engine::Ref<Level::Character> character;
  std::vector<Engine::CancellationToken> waits;

  Level::Character* Character() override { return character.Get(); }
  Vector3 LastSpawnPos() override { return {}; }
  void SetLastSpawnPos(Vector3) override {}
  Engine::Task<Level::Character*> WaitForCharacter(Engine::CancellationToken token) override {
    // The token is stored before the wait begins, so a test can ask whether it was cancelled even
    // when the wait never yields a character.
    waits.push_back(token);
    // The condition reads the character member, so Register is enough to end the wait. It captures
    // this, so the fake must live as long as the wait does.
    auto wait = Engine::Tasks::WaitUntil([this] { return static_cast<bool>(character); }, token);
    co_await wait;
    co_return character.Get();
  }
  void Register(Level::Character* c, Vector3, Engine::Quaternion) override { character = c; }
  void RespawnOnPoint(Vector3) override {}
};

// A panel with its content, a target at the origin, and the level's camera 4 m in front of it.
class BaseCanvasTest : public ::testing::Test {
 protected:
  BaseCanvasTest() {
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->GetTransform()->SetPosition({0, 0, -4});
    targetObject->GetTransform()->SetPosition({0, 0, 0});
  }

  // The content has to be set before Construct, and Initialize is left to the test so that it can
  // change axis, offset or fade first. With cameraKnown false the registry's main camera is left
  // untouched, null in a fresh fixture, and the panel has to wait for RegisterBaseCamera.
  template <typename Panel = BrainrotCanvas>
  Panel* MakePanel(bool cameraKnown = true) {
    if (cameraKnown) cameras->main = camera;
    auto* object = Engine::GameObject::Create("Panel");
    auto* contentObject = Engine::GameObject::Create("Content");
    contentObject->GetTransform()->SetParent(object->GetTransform(), false);
    auto* rect = contentObject->AddComponent<Engine::UI::RectTransform>();
    auto* panel = object->AddComponent<Panel>();
    panel->SetContent(rect);
    panel->Construct(cameras, characters);
    return panel;
  }
  Level::Character* RegisterCharacter(Vector3 at) {
    auto* object = Engine::GameObject::Create("Character");
    object->GetTransform()->SetPosition(at);
    auto* character = object->AddComponent<Level::Character>();
    characters->Register(character, at, {});
    return character;
  }
  // Maps the Euler x angle into -180 up to but not including 180, so that looking up reads as a
  // negative pitch. 350 becomes 530, then 170 after the modulo, then -10; 45 becomes 225 and comes
  // back as 45. The extra 360 covers fmod keeping the sign of a negative input.
  static float SignedPitch(const Engine::Transform* t) {
    float x = std::fmod(t->EulerAngles().x + 180.0f, 360.0f);
    return (x < 0 ? x + 360.0f : x) - 180.0f;
  }

  // Declared ahead of targetObject, whose initialiser already creates a game object, so the world
  // exists by then and is torn down after the other members.
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  std::shared_ptr<FakeCameras> cameras = std::make_shared<FakeCameras>();
  std::shared_ptr<FakeCharacters> characters = std::make_shared<FakeCharacters>();
  Engine::Camera* camera = nullptr;
  Engine::GameObject* targetObject = Engine::GameObject::Create("Target");
};

// --- placement outside the target's bounds ---

struct PlacementCase {
  const char* name;
  BaseCanvas::Axis axis;
  bool collider;  // a 2 x 4 x 1 box at the target
  Vector3 offset;
  float radius;      // expected extent along the axis
  Vector3 expected;  // content's world position, camera at (0, 0, -4)
};

// clang-format off
const PlacementCase kPlacements[] = {
    {"no collider, towards the camera", BaseCanvas::Axis::Z, false, {0, 0, 0.1f},   0.5f, {0, 0, -0.6f}},
    {"box, towards the camera",         BaseCanvas::Axis::Z, true,  {0, 0, 0.1f},   0.5f, {0, 0, -0.6f}},
    {"box, above with a side offset",   BaseCanvas::Axis::Y, true,  {0.3f, 0.4f, 0}, 2.0f, {0.3f, 2.9f, 0}},
    {"box, to the right",               BaseCanvas::Axis::X, true,  {0, 0, 0.2f},   1.0f, {1.2f, 0, 0}},
};
// clang-format on

TEST_F(BaseCanvasTest, ContentSitsJustOutsideTheTargetOnTheOffsetAxis) {
  // The expected radius is half the box along the axis: 1, 2 and 0.5 for a 2 x 4 x 1 box, with 0.5
  // also expected without a collider. On X and Z the distance is the radius plus the offset's
  // length: 1 + 0.2 = 1.2 and 0.5 + 0.1 = 0.6. On Y the offset itself is added as well: (0.3, 0.4,
  // 0) has length 0.5, so y is 2 + 0.5 + 0.4 = 2.9 and x is 0.3.
  for (const PlacementCase& row : kPlacements) {
    SCOPED_TRACE(row.name);
    auto* target = Engine::GameObject::Create("Target");
    if (row.collider) target->AddComponent<Engine::BoxCollider>()->SetSize({2, 4, 1});
    BrainrotCanvas* panel = MakePanel();
    panel->SetOffsetAxis(row.axis);
    panel->SetOffset(row.offset);
    panel->Initialize(target->GetTransform());
    EXPECT_NEAR(panel->Radius(), row.radius, 1e-4f);
    world.runtime().RunFrames(2);
    const Vector3 at = panel->Content()->GetTransform()->Position();
    EXPECT_NEAR(at.x, row.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, row.expected.y, 1e-3f);
    EXPECT_NEAR(at.z, row.expected.z, 1e-3f);
    // Removed at once, so the next row's frames run without this row's panel and target.
    Engine::Object::DestroyImmediate(panel->GetGameObject());
    Engine::Object::DestroyImmediate(target);
  }
}

// --- facing the camera ---

struct FacingCase {
  const char* name;
  Vector3 cameraAt;
  float pitch;  // degrees, positive looking down
  float yaw;    // degrees, 0..360
};

// clang-format off
const FacingCase kFacings[] = {
    {"in front, level",   {0, 0, -4},  0,   0},
    {"behind, level",     {0, 0, 4},   0,   180},
    {"far above",         {0, 40, -1}, 45,  0},
    {"far below",         {0, -40, -1}, -10, 0},
    {"to the left, up 2", {-4, 2, 0},  26.565f, 90},
};
// clang-format on

TEST_F(BaseCanvasTest, ThePanelFacesTheCameraWithItsPitchHeldInRange) {
  // One panel serves all rows, so each row also checks that it turns on from the pose the previous
  // one left.
  BrainrotCanvas* panel = MakePanel();
  panel->Initialize(targetObject->GetTransform());
  // The forward axis points from the camera to the panel, so a camera at -z gives yaw 0 and one at
  // -x gives yaw 90. The raw pitch for 40 up and 1 back is atan(40), about 88.6 degrees, which is
  // held at 45; the same distance below is held at -10. The last row is inside the range: atan(2 /
  // 4) is 26.565.
  for (const FacingCase& row : kFacings) {
    SCOPED_TRACE(row.name);
    camera->GetTransform()->SetPosition(row.cameraAt);
    world.runtime().RunFrames(1);
    const Engine::Transform* t = panel->GetTransform();
    EXPECT_NEAR(SignedPitch(t), row.pitch, 0.05f);
    // Adding a turn before the modulo brings a yaw given as -180 to the table's 180.
    EXPECT_NEAR(std::fmod(t->EulerAngles().y + 360.0f, 360.0f), row.yaw, 0.05f);
    EXPECT_NEAR(t->EulerAngles().z, 0, 0.05f);
  }
}

// Under side gravity the rig holds the camera to a turned world-up reference: the panel stands
// upright to it, as the player sees the level, and holds its pitch against that up.
struct TurnedUpCase {
  const char* name;
  Vector3 reference;  // the rig's world-up reference, Euler degrees
  Vector3 cameraAt;   // in the reference's frame, the target at the origin
  float tilt;         // degrees between the panel's up and the reference's up
};

// clang-format off
const TurnedUpCase kTurnedUps[] = {
    {"gravity to the side, level",    {0, 0, 90},  {0, 0, -4},  0},
    {"on the tower's face, level",    {-90, 0, 0}, {0, 0, -4},  0},
    {"on the tower's face, above",    {-90, 0, 0}, {0, 40, -1}, 45},
    {"on the tower's face, beside",   {-90, 0, 0}, {-4, 2, 0},  26.565f},
};
// clang-format on

TEST_F(BaseCanvasTest, ThePanelStandsUprightToTheCamerasWorldUpReference) {
  auto* brain = camera->GetGameObject()->AddComponent<Engine::CameraBrain>();
  auto* reference = Engine::GameObject::Create("WorldUp")->GetTransform();
  // The override is set once and its transform is turned for each row, so the panel has to follow
  // the reference's current rotation.
  brain->SetWorldUpOverride(reference);
  BrainrotCanvas* panel = MakePanel();
  panel->Initialize(targetObject->GetTransform());
  for (const TurnedUpCase& row : kTurnedUps) {
    SCOPED_TRACE(row.name);
    reference->SetRotation(Engine::Rotation::Euler(row.reference));
    // Turns the row's camera position into world space. The offsets match those in kFacings, so
    // the expected tilts are the same pitches, 45 and 26.565, measured from the turned up.
    camera->GetTransform()->SetPosition(reference->Rotation() * row.cameraAt);
    world.runtime().RunFrames(1);
    const Engine::Transform* t = panel->GetTransform();
    EXPECT_NEAR(Engine::Vector::Angle(t->Up(), reference->Up()), row.tilt, 0.05f);
    // The target stands at the origin, so the negated camera position is the direction from the
    // camera to the panel.
    const Vector3 away = Engine::Vector::Normalized(-camera->GetTransform()->Position());
    EXPECT_NEAR(Engine::Vector::Dot(Engine::Vector::Normalized(t->Right()), away), 0, 1e-3f) << "it faces the camera";
    // The bound is loose because a held pitch can't point straight along the view. For the camera
    // above, 88.6 - 45 leaves about 43.6 degrees, whose cosine is about 0.72; a level row gives 1.
    EXPECT_GT(Engine::Vector::Dot(t->Forward(), away), 0.7f) << "it faces the camera";
  }
}

TEST_F(BaseCanvasTest, NothingMovesUntilTheCameraIsKnownAndATargetIsSet) {
  BrainrotCanvas* panel = MakePanel(false);
  panel->Initialize(targetObject->GetTransform());
  world.runtime().RunFrames(3);
  EXPECT_FALSE(panel->HasCamera());
  EXPECT_EQ(panel->Content()->GetTransform()->Position(), (Vector3{0, 0, 0}));
  // Asserted, because the rest of the test relies on the panel's handler being there for
  // RegisterBaseCamera to call.
  ASSERT_EQ(cameras->handlers.size(), 1u);

  cameras->RegisterBaseCamera(camera);
  world.runtime().RunFrames(1);
  EXPECT_TRUE(panel->HasCamera());
  // The same distance as the no-collider row of kPlacements, reached here with the panel's own
  // default axis and offset.
  EXPECT_NEAR(panel->Content()->GetTransform()->Position().z, -0.6f, 1e-3f);
}

// A panel destroyed during its start step left the camera registry calling into it and the
// character wait running for the rest of the run.
TEST_F(BaseCanvasTest, DestroyingAPanelBeforeItsStartEndsUnsubscribesAndCancelsItsWait) {
  BrainrotCanvas* panel = MakePanel(false);
  // One frame is enough for the panel to subscribe and begin its wait, while neither a camera nor
  // a character exists to let it finish.
  world.runtime().RunFrames(1);
  ASSERT_EQ(cameras->handlers.size(), 1u);
  ASSERT_EQ(characters->waits.size(), 1u);
  EXPECT_FALSE(characters->waits[0].IsCancellationRequested());

  Engine::Object::Destroy(panel->GetGameObject());
  world.runtime().RunFrames(1);
  EXPECT_TRUE(cameras->handlers.empty());
  EXPECT_TRUE(characters->waits[0].IsCancellationRequested());

  // Both things the panel was waiting for now happen. A handler or wait that outlived it would run
  // against a destroyed object, and the error log is where that would show.
  cameras->RegisterBaseCamera(camera);
  RegisterCharacter({0, 0, 0});
  world.runtime().RunFrames(2);
  EXPECT_TRUE(log.Errors().empty());
}

// --- the distance fade ---

TEST_F(BaseCanvasTest, TheDistanceFadeEndsAtItsAlphaWithinItsDuration) {
  BrainrotCanvas* panel = MakePanel();
  panel->SetUseDistanceFade(true);
  panel->Initialize(targetObject->GetTransform());
  Level::Character* player = RegisterCharacter({0, 0, -20});
  world.runtime().RunFrames(2);
  // The panel gets its player through WaitForCharacter, so frames have to pass after registration
  // before the fade has a distance to measure.
  ASSERT_EQ(panel->Player(), player->GetTransform());

  // 0.3 s at 60 frames a second, and a frame for the tween to start and one to end.
  const int fadeFrames = static_cast<int>(std::ceil(panel->FadeDuration() * 60)) + 2;
  world.runtime().RunFrames(fadeFrames);
  // Compared exactly: the tween has to write its end value, not stop a fraction short of it.
  EXPECT_EQ(panel->Group()->Alpha(), 0.0f);
  EXPECT_EQ(panel->FadeTarget(), 0.0f);

  // 20 m away counts as out of reach and 3 m as within it; the test doesn't pin down where between
  // them the change falls.
  player->GetTransform()->SetPosition({0, 0, -3});
  world.runtime().RunFrames(fadeFrames);
  EXPECT_EQ(panel->Group()->Alpha(), 1.0f);
}

TEST_F(BaseCanvasTest, WithoutTheDistanceFadeThePanelStaysVisibleFarAway) {
  BrainrotCanvas* panel = MakePanel();
  panel->Initialize(targetObject->GetTransform());
  RegisterCharacter({0, 0, -200});
  world.runtime().RunFrames(40);
  EXPECT_EQ(panel->Group()->Alpha(), 1.0f);
  // -1 lies outside the alpha range of 0 to 1 and shows that no fade was ever started, which an
  // alpha of 1 alone would not prove.
  EXPECT_EQ(panel->FadeTarget(), -1.0f);
}

// --- the health panel ---

class HpCanvasTest : public BaseCanvasTest {
 protected:
  // Builds the health panel's parts under the content. The slider and the canvas group share the
  // Bar object, so hiding the group when health is full leaves the name and counter, which are
  // separate objects, alone.
  HpCanvasTest() {
    hp = MakePanel<HpCanvas>();
    auto part = [&](const char* name) {
      auto* object = Engine::GameObject::Create(name);
      object->GetTransform()->SetParent(hp->Content()->GetTransform(), false);
      object->AddComponent<Engine::UI::RectTransform>();
      return object;
    };
    auto* fill = part("Fill")->AddComponent<Engine::UI::Image>();
    fill->SetColor(Engine::Color{0.2f, 0.8f, 0.2f, 1});
    auto* barObject = part("Bar");
    hp->SetParts(part("Name")->AddComponent<Engine::UI::Text>(), barObject->AddComponent<Engine::UI::Slider>(), fill,
                 part("Counter")->AddComponent<Engine::UI::Text>(), barObject->AddComponent<Engine::UI::CanvasGroup>());
  }
  HpCanvas* hp = nullptr;
};

// The bar is held between 0 and the maximum while the counter prints the number it was given: 150
// of 100 fills the bar to 100 but reads 150/100, and -5 empties it but reads -5/100. From 1000 on,
// numbers are shortened, so 1500 reads 1.5K and 999 stays as it is.
struct HpCase {
  int current, max;
  float bar, barMax;
  const char* counter;
  float hiddenAlpha;  // of the bar group with hideWhenFull
};

// clang-format off
const HpCase kHps[] = {
    {40,   100,  40,   100,  "40/100",   1},
    {100,  100,  100,  100,  "100/100",  0},
    {150,  100,  100,  100,  "150/100",  0},
    {-5,   100,  0,    100,  "-5/100",   1},
    {1500, 2000, 1500, 2000, "1.5K/2K",  1},
    {999,  1000, 999,  1000, "999/1K",   1},
};
// clang-format on

TEST_F(HpCanvasTest, HealthShowsOnTheBarAndTheCounter) {
  hp->SetHideWhenFull(true);
  for (const HpCase& row : kHps) {
    SCOPED_TRACE(row.counter);
    hp->SetHp(row.current, row.max);
    EXPECT_EQ(hp->Bar()->Value(), row.bar);
    EXPECT_EQ(hp->Bar()->MaxValue(), row.barMax);
    EXPECT_EQ(hp->Counter()->GetText(), row.counter);
    // The rows share one panel, so the -5 row also proves that the bar comes back after the full
    // rows before it have hidden it.
    EXPECT_EQ(hp->SliderGroup()->Alpha(), row.hiddenAlpha);
  }
  hp->SetHp(3, 0);  // no maximum: nothing changes
  // This text and the 1000 below are left over from the last row of kHps, so a change to that row
  // has to be carried over here.
  EXPECT_EQ(hp->Counter()->GetText(), "999/1K");
  EXPECT_EQ(hp->Bar()->MaxValue(), 1000);
}

TEST_F(HpCanvasTest, TheNameAndTheDamageFlash) {
  hp->SetName("Alice");
  EXPECT_EQ(hp->NameText(), "Alice");
  // Read before the flash, since the flash overwrites the fill's colour and has to restore exactly
  // this one.
  const Engine::Color own = hp->Fill()->GetColor();
  hp->FlashDamage();
  EXPECT_EQ(hp->Fill()->GetColor(), HpCanvas::kFlashColor);
  world.runtime().RunFrames(11);  // 183 ms
  EXPECT_EQ(hp->Fill()->GetColor(), HpCanvas::kFlashColor);
  // 13 frames in all, about 217 ms, so the flash has to end between 183 and 217 ms.
  world.runtime().RunFrames(2);
  EXPECT_EQ(hp->Fill()->GetColor(), own);
}

TEST_F(HpCanvasTest, AFlashOutlivingItsPanelTouchesNothing) {
  hp->FlashDamage();
  Engine::Object::Destroy(hp->GetGameObject());
  // 20 frames is about 333 ms, well past the point where the flash would restore the colour of a
  // fill that is now gone.
  world.runtime().RunFrames(20);
  EXPECT_TRUE(log.Errors().empty());
}

// The character's panel as shipped: every part it drives is found in its template.
TEST_F(BaseCanvasTest, TheShippedHealthPanelHasEveryPart) {
  for (const char* path : {"resources/Prefabs/Canvases/HpCanvas.json", "resources/UI/Skin/SliderTrack.png",
                           "resources/UI/Skin/SliderTrack.sprite", "resources/UI/Skin/SliderFill.png",
                           "resources/UI/Skin/SliderFill.sprite"}) {
    // Copies each file into the test world's data under the same relative path, where
    // Resources::Load looks for it. Binary mode keeps the image bytes unchanged.
    std::ifstream shipped(std::string(TC_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    ASSERT_TRUE(shipped) << path;
    world.WriteData(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
  }
  // The load path leaves out the resources folder and the .json ending that the copied file has.
  auto panelTemplate = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Canvases/HpCanvas");
  ASSERT_TRUE(panelTemplate);
  auto* hp = Engine::Instantiate(*panelTemplate, targetObject->GetTransform())->GetComponent<HpCanvas>();
  ASSERT_NE(hp, nullptr);
  ASSERT_NE(hp->Content(), nullptr);
  ASSERT_NE(hp->NameLabel(), nullptr);
  ASSERT_NE(hp->Bar(), nullptr);
  ASSERT_NE(hp->Fill(), nullptr);
  ASSERT_NE(hp->Counter(), nullptr);
  EXPECT_NE(hp->SliderGroup(), nullptr);
  EXPECT_EQ(hp->OffsetAxis(), BaseCanvas::Axis::Y);
  EXPECT_GT(hp->GetTransform()->LocalPosition().y, 1.0f);  // above the head before it follows anyone
  hp->SetHp(72, 100);
  EXPECT_EQ(hp->Counter()->GetText(), "72/100");
  EXPECT_EQ(hp->Bar()->Value(), 72);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

TEST_F(BaseCanvasTest, TheShippedPickupLabelFadesWithDistance) {
  for (const char* path : {"resources/Prefabs/Canvases/BrainrotCanvas.json", "resources/UI/Skin/Button.png",
                           "resources/UI/Skin/Button.sprite"}) {
    std::ifstream shipped(std::string(TC_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    ASSERT_TRUE(shipped) << path;
    world.WriteData(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
  }
  auto labelTemplate = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Canvases/BrainrotCanvas");
  ASSERT_TRUE(labelTemplate);
  auto* label = Engine::Instantiate(*labelTemplate)->GetComponent<BrainrotCanvas>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->Content(), nullptr);
  EXPECT_NE(label->Content()->GetGameObject()->GetComponentInChildren<Engine::UI::Text>(), nullptr);
  // The fade has to be switched on by the template, as a BrainrotCanvas made in code leaves it
  // off.
  EXPECT_TRUE(label->UseDistanceFade());
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

TEST_F(BaseCanvasTest, TheShippedInWorldButtonRaisesItsClick) {
  for (const char* path : {"resources/Prefabs/Canvases/InteractionButton.json", "resources/UI/Skin/Button.png",
                           "resources/UI/Skin/Button.sprite"}) {
    std::ifstream shipped(std::string(TC_SOURCE_DIR) + "/data/" + path, std::ios::binary);
    ASSERT_TRUE(shipped) << path;
    world.WriteData(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
  }
  auto buttonTemplate = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/Canvases/InteractionButton");
  ASSERT_TRUE(buttonTemplate);
  auto* panel = Engine::Instantiate(*buttonTemplate)->GetComponent<InteractionButton>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->GetButton(), nullptr);
  int clicks = 0;
  panel->OnButtonClick().Add([&] { ++clicks; });
  // Invokes the button's own event without pointer input. Exactly one click must reach the panel's
  // event; a double subscription would count two.
  panel->GetButton()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BaseCanvasTest, AnInteractionButtonRaisesItsClick) {
  auto* object = Engine::GameObject::Create("Chest Button");
  // Kept inactive while it is put together, so the panel already has its button when it is
  // switched on.
  object->SetActive(false);
  auto* button = object->AddComponent<Engine::UI::Button>();
  auto* panel = object->AddComponent<InteractionButton>();
  panel->SetButton(button);
  object->SetActive(true);
  int clicks = 0;
  panel->OnButtonClick().Add([&] { ++clicks; });
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Game::Scripts::UI
