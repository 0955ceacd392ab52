// The media test scene run headless on the virtual clock: the animated cube, its looping 3D
// sound as a sound device would receive it, and the camera orbiting the cube.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FreeLookCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

// Loads the MediaTest scene into a fresh runtime for each test, steps it at sixty frames a second
// and checks the result against numbers worked out from the clip, the audio source and the orbit
// settings. The fixture looks up the cube, the orbit center and the camera once, and the tests
// read their transforms between calls to RunFor. For sound, a recording backend stands in for the
// device and logs each Sync, so that a frame's voices can be compared with the positions of that
// same frame.
constexpr float kFrame = 1.0f / 60;

// What the device would be told each frame, with where the cube and camera stood then.
struct Heard {
  AudioListenerPose listener;
  std::vector<AudioVoiceState> voices;
  Vector3 cube, camera;
};

// Positions are read inside Sync because by the time RunFor returns the cube and camera have moved
// on. Both objects must exist by name whenever Sync runs, as the lookups are dereferenced
// unchecked.
class RecordingBackend final : public AudioBackend {
 public:
  explicit RecordingBackend(std::vector<Heard>& log) : _log(log) {}
  void Sync(const AudioListenerPose& listener, const std::vector<AudioVoiceState>& voices) override {
    _log.push_back({listener, voices, GameObject::Find("Cube")->GetTransform()->Position(),
                    GameObject::Find("Main Camera")->GetTransform()->Position()});
  }

 private:
  std::vector<Heard>& _log;
};

// Degrees about world up from +Z to the direction's horizontal part, -180..180.
float Heading(Vector3 direction) {
  // Dropping y keeps pitch out of the heading, so a camera looking down at the cube still yields a
  // pure turn about up.
  return Vector::SignedAngle(Vectors::Forward, {direction.x, 0, direction.z}, Vectors::Up);
}

class MediaTestScene : public ::testing::Test {
 protected:
  static RuntimeOptions Options() {
    RuntimeOptions options;
    options.application.dataDir = std::string(TC_SOURCE_DIR) + "/data";
    options.frameDelta = kFrame;
    return options;
  }
  void SetUp() override {
    // The capture has to exist before the load, or warnings logged while the file is read would
    // not be counted.
    Testing::LogCapture log;
    ASSERT_NE(SceneManager::LoadSceneNow("MediaTest"), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0)
        << "every type and field of the file is known";
    cube = GameObject::Find("Cube")->GetTransform();
    center = GameObject::Find("Orbit Center")->GetTransform();
    camera = GameObject::Find("Main Camera")->GetTransform();
  }
  // Built with the fixture, before SetUp, so the scene has a runtime to load into.
  Runtime runtime{Options()};
  Transform* cube = nullptr;
  Transform* center = nullptr;
  Transform* camera = nullptr;
};

TEST_F(MediaTestScene, CubeSpinsAndBobsAsItsClipSays) {
  auto* animator = cube->GetGameObject()->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->RuntimeAnimatorController(), nullptr);
  // A 4 s loop: one turn about up, and two bobs between 0.75 and 1.25 eased at the ends.
  struct Row {
    float seconds;
    float height;
    float heading;
  };
  // A turn in 4 s is 90 degrees a second: 3.5 s gives 315, written -45, and 5 s is 1 s into the
  // second loop, hence the same row as 1 s.
  const Row rows[] = {{0.5f, 1.0f, 45}, {1.0f, 1.25f, 90}, {2.0f, 0.75f, 180}, {3.5f, 1.0f, -45}, {5.0f, 1.25f, 90}};
  double elapsed = 0;
  for (const Row& row : rows) {
    // RunFor takes a duration, not a time, so the steps are 0.5, 0.5, 1, 1.5 and 1.5 s.
    runtime.RunFor(static_cast<float>(row.seconds - elapsed));
    elapsed = row.seconds;
    // The clip may trail the clock by the frame that entered the state.
    EXPECT_NEAR(cube->Position().y, row.height, 0.02f) << "at " << row.seconds << " s";
    // DeltaAngle wraps, so -179 against 180 counts as 1 degree off, not 359. The 2 degree
    // tolerance covers one frame of lag, which is 1.5 degrees.
    EXPECT_NEAR(Mathf::DeltaAngle(Heading(cube->Forward()), row.heading), 0, 2.0f) << "at " << row.seconds << " s";
    EXPECT_NEAR(cube->Position().x, 0, 1e-5f);
    EXPECT_NEAR(cube->Position().z, 0, 1e-5f);
    EXPECT_NEAR(Vector::Dot(cube->Up(), Vectors::Up), 1, 1e-4f) << "spins about up only";
  }
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("SpinBob"));
}

TEST_F(MediaTestScene, LoopingSoundIsHeardFromTheCubeByTheCamera) {
  auto* source = cube->GetGameObject()->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "SFX_run_loop");
  EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);

  std::vector<Heard> heard;
  runtime.GetSystem<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(heard));
  runtime.RunFor(3.0f);  // several times the clip's length
  EXPECT_TRUE(source->IsPlaying()) << "looping carries it past its end";
  // Three seconds make about 180 frames; this bound also keeps the fixed indices 1 and 60 below in
  // range.
  ASSERT_GT(heard.size(), 150u);
  for (std::size_t i = 1; i < heard.size(); i += 30) {
    const Heard& frame = heard[i];
    ASSERT_EQ(frame.voices.size(), 1u) << "frame " << i;
    const AudioVoiceState& voice = frame.voices[0];
    EXPECT_TRUE(voice.spatial);
    EXPECT_TRUE(voice.loop);
    EXPECT_FALSE(voice.held);
    EXPECT_LT(Vector::Distance(voice.position, frame.cube), 1e-4f) << "frame " << i;
    EXPECT_LT(Vector::Distance(frame.listener.position, frame.camera), 1e-4f) << "frame " << i;
    const float distance = Vector::Distance(frame.cube, frame.camera);
    // Volume times attenuation is the whole gain only because the spatial blend was checked to be
    // 1.
    EXPECT_NEAR(voice.gain, source->Volume() * source->Attenuation(distance), 1e-4f) << "frame " << i;
  }
  // The two frames are 59 apart, nearly 1 s, which is about half a bob: from near the bottom to
  // near the top.
  EXPECT_NE(heard[1].voices[0].position.y, heard[60].voices[0].position.y) << "the sound rides the bobbing cube";
}

TEST_F(MediaTestScene, CameraOrbitsTheCubeAtTheMiddleOrbit) {
  auto* freeLook = GameObject::Find("Orbit Camera")->GetComponent<FreeLookCamera>();
  ASSERT_NE(freeLook, nullptr);
  const Orbit orbit = freeLook->MiddleOrbit();
  const float degreesPerSecond = freeLook->XAxis().maxSpeed * freeLook->XAxis().inputAxisValue;
  ASSERT_GT(std::fabs(degreesPerSecond), 1.0f) << "the heading turns by itself";

  runtime.RunFor(0.5f);
  ASSERT_EQ(Camera::Main(), camera->GetGameObject()->GetComponent<Camera>());
  EXPECT_EQ(camera->GetGameObject()->GetComponent<CameraBrain>()->ActiveVirtualCamera(), freeLook);
  float previous = Heading(camera->Position() - center->Position());
  for (int step = 0; step < 12; ++step) {  // a full turn, a second at a time
    runtime.RunFor(1.0f);
    const Vector3 offset = camera->Position() - cube->Position();
    EXPECT_NEAR(std::hypot(offset.x, offset.z), orbit.radius, 1e-3f) << "step " << step;
    // Height is measured from the orbit center because the cube bobs by 0.25 either way, far
    // beyond this tolerance; its x and z stay put, so the radius can use it.
    EXPECT_NEAR(camera->Position().y - center->Position().y, orbit.height, 1e-3f) << "step " << step;
    const float heading = Heading(camera->Position() - center->Position());
    // The wrapped difference keeps its sign across the 180 line: from 170 to -160 is a step of 30.
    EXPECT_NEAR(Mathf::DeltaAngle(previous, heading), degreesPerSecond, 0.5f) << "step " << step;
    previous = heading;
    const Vector3 toCenter = Vector::Normalized(center->Position() - camera->Position());
    // A dot product of 0.9999 allows about 0.8 degrees between the view direction and the center.
    EXPECT_GT(Vector::Dot(camera->Forward(), toCenter), 0.9999f) << "looks at the cube";
  }
}

}  // namespace
