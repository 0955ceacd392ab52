/*
 * Follows a service from the project container into a component loaded from a scene file.
 * Construct stores the service and Awake records its score, so the recorded number tells whether
 * injection came first.
 */
#include <gtest/gtest.h>

#include "engine/di/InjectionRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

struct IScoreService {
  virtual ~IScoreService() = default;
  virtual int Score() = 0;
};
struct ScoreService : IScoreService {
  int Score() override { return 42; }
};

class ScoreLabel : public Behaviour {
 public:
  // -1 means Awake has not run, 0 that it ran without a service, 42 that it ran with one.
  int seenInAwake = -1;
  void Construct(std::shared_ptr<IScoreService> scores) { _scores = std::move(scores); }
  static const bool registered;

 protected:
  void Awake() override { seenInAwake = _scores ? _scores->Score() : 0; }

 private:
  std::shared_ptr<IScoreService> _scores;
};

// The component type is registered before its Construct; the comma expression makes the second
// operand true whatever Register returns.
const bool ScoreLabel::registered = TypeBuilder<ScoreLabel>("ScoreLabel").Base<Behaviour>().Done() &&
                                    (InjectionRegistry::Register(&ScoreLabel::Construct), true);

}  // namespace

TEST(SceneInjection, ObjectsOfALoadedSceneGetTheirServicesBeforeTheyAwake) {
  Testing::TestWorld world;
  world.WriteData("scenes/Hud.json", R"({"objects": [{"name": "Label", "components": [{"type": "ScoreLabel"}]}]})");
  auto& context = ProjectContext::Get();
  context.Container().Bind<IScoreService, ScoreService>();
  // Must precede the load, because Build installs the hook that injects built scenes.
  context.Build();
  ASSERT_NE(SceneManager::LoadSceneNow("Hud"), nullptr);
  auto* label = GameObject::Find("Label")->GetComponent<ScoreLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->seenInAwake, 42);
}
