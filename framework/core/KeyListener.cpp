/*
 * Polls the watched keys every frame and passes each press to the handlers. Handlers and keys live
 * in one static State rather than in the agent, so they can be changed while no agent exists. The
 * functions that change them also switch the agent on or off, which spares the polling when there
 * is nothing to report.
 */
#include "framework/core/KeyListener.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "framework/core/SceneLoaderBase.h"

namespace ORBEX {
namespace {

struct State {
  SafeEvent<void(Engine::KeyCode)> onKeyPressed;
  std::vector<Engine::KeyCode> keys{Engine::KeyCode::Escape};
};

State& S() {
  static State state;
  return state;
}

// A runtime reset drops all handlers and returns the key list to Escape alone.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = State{}; });
  return true;
}();

void SetAgentEnabled(bool enabled) {
  if (KeyListener* agent = KeyListener::Instance()) agent->SetEnabled(enabled);
}

}  // namespace

void KeyListener::AddPressHandler(Handler handler) {
  CheckAgent();
  S().onKeyPressed += std::move(handler);
  // Must follow the adding: an agent created by the check above would find no handlers in Awake
  // and disable itself.
  SetAgentEnabled(true);
}

void KeyListener::RemovePressHandler(const Handler& handler) {
  S().onKeyPressed -= handler;
  if (S().onKeyPressed.Count() == 0) SetAgentEnabled(false);
}

void KeyListener::AddKey(Engine::KeyCode key, Handler onPressed) {
  State& s = S();
  // Tested before the key is added, while the list can still be seen to be empty. This wakes an
  // agent that RemoveKey switched off with the last key, provided a handler exists or comes with
  // this call.
  if (s.keys.empty() && Instance() && (onPressed || s.onKeyPressed.Count() > 0)) SetAgentEnabled(true);
  if (std::find(s.keys.begin(), s.keys.end(), key) == s.keys.end()) s.keys.push_back(key);
  if (onPressed) AddPressHandler(std::move(onPressed));
}

void KeyListener::RemoveKey(Engine::KeyCode key) {
  State& s = S();
  std::erase(s.keys, key);
  if (s.keys.empty()) SetAgentEnabled(false);
}

const std::vector<Engine::KeyCode>& KeyListener::WatchedKeys() { return S().keys; }

void KeyListener::Awake() {
  AgentObject<KeyListener>::Awake();
  if (S().onKeyPressed.Count() == 0) SetEnabled(false);  // made with nobody listening yet
}

void KeyListener::Update() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  const std::vector<Engine::KeyCode> keys = S().keys;  // a handler may change the list
  // Two keys pressed in the same frame give two calls, in list order.
  for (Engine::KeyCode key : keys)
    if (Engine::Input::GetKeyDown(key)) S().onKeyPressed.Invoke(key);
}

}  // namespace ORBEX
