// The engine's services working together in one headless run, as the game uses them: a
// container-built service ticking every frame and firing a signal, a tween that runs on
// unscaled time while the game is paused, and an HTTP request to a loopback server whose
// completion arrives on the main thread.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/ServiceSteps.h"
#include "engine/di/SignalBus.h"
#include "engine/io/HttpRequest.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

namespace {

struct SecondPassedSignal {
  int seconds;
};

// Counts frames of unscaled time and fires a signal each whole second.
class PlayClock : public ITickable {
 public:
  explicit PlayClock(std::shared_ptr<SignalBus> bus) : _bus(std::move(bus)) {}
  void Tick() override {
    ++ticks;
    _elapsed += Time::UnscaledDeltaTime();
    while (_elapsed >= 1.0f) {
      _elapsed -= 1.0f;
      _bus->Fire(SecondPassedSignal{++_seconds});
    }
  }
  int ticks = 0;

 private:
  std::shared_ptr<SignalBus> _bus;
  float _elapsed = 0;
  int _seconds = 0;
};

}  // namespace

// A loopback HTTP server for the length of a test.
class MotdServer {
 public:
  MotdServer() {
    _server.Get("/motd",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("climb on", "text/plain"); });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~MotdServer() {
    _server.stop();
    _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/motd"; }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
};

TEST(EngineServices, AServiceTicksASignalFiresATweenRunsWhilePausedAndHttpCompletesOnTheMainThread) {
  MotdServer server;
  {
    Testing::TestWorld world;
    auto& context = ProjectContext::Get();
    SignalBus::InstallInto(context.Container());
    context.Container().BindInterfacesAndSelfTo<PlayClock, ITickable>().WithArguments<SignalBus>().NonLazy();
    context.Build();
    auto bus = context.Container().Resolve<SignalBus>();
    bus->DeclareSignal<SecondPassedSignal>();
    std::vector<int> seconds;
    bus->Subscribe<SecondPassedSignal>([&](const SecondPassedSignal& s) { seconds.push_back(s.seconds); });

    Transform* banner = GameObject::Create("Banner")->GetTransform();
    Tweens::LocalMove(banner, {0, 3, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);  // the game is paused; the banner still slides in

    std::string motd;
    bool onMainThread = false;
    auto request = HttpRequest::Get(server.Url(), [&](HttpRequest& r) {
      motd = r.Text();
      onMainThread = world.runtime().IsMainThread();
    });

    world.runtime().RunFor(2.1f);  // virtual time: two whole seconds of play
    // The transfer takes real time on a worker; its completion arrives in the next frame.
    ASSERT_TRUE(request->WaitForTransfer(std::chrono::seconds(30)));
    world.runtime().Step();
    auto clock = context.Container().Resolve<PlayClock>();
    EXPECT_GT(clock->ticks, 100);
    EXPECT_EQ(seconds[0], 1);
    EXPECT_EQ(seconds[1], 2);
    EXPECT_NEAR(banner->LocalPosition().y, 3.0f, 1e-4f);
    EXPECT_EQ(motd, "climb on");
    EXPECT_TRUE(onMainThread);
  }
}
