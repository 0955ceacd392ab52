/*
 * Turns controller JSON into an AnimatorController and provides the lookups and building calls it
 * is made with. FromJson is the core: it reads parameters, then clips, then states, then
 * transitions, because each step resolves names against what the earlier ones added. LoadFromFile
 * and the resource loader both parse a file and hand the result to it. Names become indices and
 * hashes at load time, so later code works with integers. A refused file leaves the output pointer
 * null.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {
using nlohmann::json;

namespace {

// Matches the exact, case-sensitive spelling. An unknown word, including the empty string that
// stands for a missing "type", returns false and leaves out untouched.
bool ParseType(const std::string& text, AnimatorControllerParameterType& out) {
  static const std::unordered_map<std::string, AnimatorControllerParameterType> names = {
      {"Float", AnimatorControllerParameterType::Float},
      {"Int", AnimatorControllerParameterType::Int},
      {"Bool", AnimatorControllerParameterType::Bool},
      {"Trigger", AnimatorControllerParameterType::Trigger}};
  auto it = names.find(text);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

// Works like ParseType, for condition modes. Whether the mode suits its parameter is a separate
// question, answered by ModeFits.
bool ParseMode(const std::string& text, AnimatorConditionMode& out) {
  static const std::unordered_map<std::string, AnimatorConditionMode> names = {
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
  auto it = names.find(text);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

// Which condition modes make sense for a parameter type.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorControllerParameterType;
  // Has no default label, so a compiler can warn when a new parameter type lacks its row here.
  // Floats get no Equals or NotEqual; ints take all four comparisons.
  switch (type) {
    case T::Bool:
    case T::Trigger: return mode == M::If || mode == M::IfNot;
    case T::Float: return mode == M::Greater || mode == M::Less;
    case T::Int: return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
  }
  return false;
}

// Reads an optional number. A missing key gives the fallback and leaves ok alone; a value that is
// no number, or not finite as a float, gives the fallback and clears ok. Since ok is never set
// back to true, several reads can share one flag and be checked once at the end, as readTransition
// does.
float FiniteOr(const json& j, const char* key, float fallback, bool& ok) {
  // The key must be tested first: operator[] on a const json needs the key to exist.
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number() || !std::isfinite(j[key].get<float>())) {
    ok = false;
    return fallback;
  }
  return j[key].get<float>();
}

// Resources::Load<AnimatorController>: a controller file by resource path. Other JSON assets
// share the extension, so a file that is no controller (no "states") is passed over quietly.
std::shared_ptr<Object> LoadControllerResource(const std::string& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("AnimatorController: cannot read resource file " + file);
    return nullptr;
  }
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value and
  // can be logged with the resource path.
  const json data = json::parse(in, nullptr, false);
  if (data.is_discarded()) {
    Log::Error("AnimatorController: resource " + path + " is not valid JSON");
    return nullptr;
  }
  if (!data.is_object() || !data.contains("states")) return nullptr;
  std::shared_ptr<AnimatorController> controller;
  // FromJson has already logged the reason, so nothing is added here.
  if (!AnimatorController::FromJson(data, "resource " + path, controller)) return nullptr;
  // "Animations/Slide" gives the name "Slide". A name written in the file wins.
  if (controller->Name().empty()) controller->SetName(std::filesystem::path(path).filename().string());
  return controller;
}

// The constant exists for its initializer, which registers the loader as a side effect. Its value
// is not read.
const bool resourceLoader = [] {
  Resources::RegisterLoader(typeid(AnimatorController), {".json"}, LoadControllerResource);
  return true;
}();

}  // namespace

// Linear search over both hashes, so "Idle" and "Base Layer.Idle" find the same state. The index
// stays valid while states are only appended, which is all the methods here do.
int AnimatorController::FindState(int nameHash) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].nameHash == nameHash || _states[i].fullPathHash == nameHash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Does not look for a duplicate. FromJson checks the name beforehand, because FindParameter would
// return just the first of two equal hashes.
int AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = name;
  p.nameHash = Animator::StringToHash(name);
  p.type = type;
  _parameters.push_back(std::move(p));
  return static_cast<int>(_parameters.size()) - 1;
}

// Appends the state and returns its index. The push may move the vector's storage, so a reference
// obtained earlier from State() must not be used afterwards.
int AnimatorController::AddState(const std::string& name, AnimationClipPtr clip) {
  AnimatorState s;
  s.name = name;
  s.nameHash = Animator::StringToHash(name);
  s.fullPathHash = Animator::StringToHash("Base Layer." + name);
  s.clip = std::move(clip);
  // Lists a clip once however many states share it. For file-loaded controllers FromJson has
  // filled _clips already, so this adds nothing and the file order survives.
  if (s.clip && std::find(_clips.begin(), _clips.end(), s.clip) == _clips.end()) _clips.push_back(s.clip);
  _states.push_back(std::move(s));
  return static_cast<int>(_states.size()) - 1;
}

bool AnimatorController::FromJson(const json& data, const std::string& where,
                                  std::shared_ptr<AnimatorController>& out) {
  // Clears the caller's pointer before anything can fail, so an old controller is not mistaken for
  // the result.
  out.reset();
  // Logs and returns false in one expression, so each refusal can be written as "return fail(...)"
  // and produces one error.
  auto fail = [&](const std::string& why) {
    Log::Error("AnimatorController " + where + ": " + why);
    return false;
  };
  // Typed value() calls throw when a key holds the wrong type, for example "name": 5 or
  // "hasExitTime": "yes". The catch below turns that into an ordinary refusal.
  try {
    if (!data.is_object()) return fail("the controller must be a JSON object");
    auto made = std::make_shared<AnimatorController>();
    made->SetName(data.value("name", std::string()));

    for (const auto& p : data.value("parameters", json::array())) {
      AnimatorControllerParameterType type;
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
          !ParseType(p.value("type", std::string()), type))
        return fail("a parameter needs a \"name\" and a \"type\" of Float, Int, Bool or Trigger");
      const std::string name = p["name"].get<std::string>();
      // Compares hashes, not text, so two different names with the same hash are refused as well.
      // That keeps every later lookup by hash unambiguous.
      if (made->FindParameter(Animator::StringToHash(name)) >= 0)
        return fail("parameter '" + name + "' is declared twice");
      auto& param = made->Parameter(made->AddParameter(name, type));
      // The default must match the declared type: an Int rejects 1.5, a Float accepts 1. A Trigger
      // matches no branch, so giving it any default refuses the file.
      if (p.contains("default")) {
        const json& d = p["default"];
        if (type == AnimatorControllerParameterType::Float && d.is_number()) param.defaultFloat = d.get<float>();
        else if (type == AnimatorControllerParameterType::Int && d.is_number_integer()) param.defaultInt = d.get<int>();
        else if (type == AnimatorControllerParameterType::Bool && d.is_boolean()) param.defaultBool = d.get<bool>();
        else return fail("parameter '" + name + "' has a default of the wrong type");
      }
    }

    std::unordered_map<std::string, AnimationClipPtr> clips;
    for (const auto& c : data.value("clips", json::array())) {
      AnimationClipPtr clip;
      // The clip parser reports its own errors. Calling fail here would log the same refusal
      // twice.
      if (!AnimationClip::FromJson(c, where, clip)) return false;
      if (clips.contains(clip->Name())) return fail("clip '" + clip->Name() + "' is declared twice");
      clips[clip->Name()] = clip;
      // Added before the states are read, so clips that no state uses are listed too.
      made->_clips.push_back(clip);
    }

    // This copy is walked again for the transitions, so it outlives the first loop.
    const json states = data.value("states", json::array());
    if (!states.is_array() || states.empty()) return fail("a controller needs at least one state");
    for (const auto& s : states) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail("a state needs a \"name\"");
      const std::string name = s["name"].get<std::string>();
      if (made->FindState(Animator::StringToHash(name)) >= 0) return fail("state '" + name + "' is declared twice");
      AnimationClipPtr clip;
      if (s.contains("clip")) {
        // A "clip" that is not a string is sent to clips.end(), so it shares the error for an
        // unknown name.
        auto it = s["clip"].is_string() ? clips.find(s["clip"].get<std::string>()) : clips.end();
        if (it == clips.end()) return fail("state '" + name + "' names an unknown clip");
        clip = it->second;
      }
      // The reference holds for the rest of this pass, since the next AddState comes with the next
      // state.
      AnimatorState& state = made->State(made->AddState(name, clip));
      bool ok = true;
      state.speed = FiniteOr(s, "speed", 1.0f, ok);
      if (!ok) return fail("state '" + name + "' has a bad \"speed\"");
      if (s.contains("speedParameter")) {
        // A non-string value becomes -1 and fails the same check as an unknown name. The index is
        // tested before it is used to look up the type.
        const int index = s["speedParameter"].is_string()
                              ? made->FindParameter(Animator::StringToHash(s["speedParameter"].get<std::string>()))
                              : -1;
        if (index < 0 ||
            made->_parameters[static_cast<std::size_t>(index)].type != AnimatorControllerParameterType::Float)
          return fail("state '" + name + "' names an unknown float speed parameter");
        state.speedParameter = index;
      }
      for (const auto& b : s.value("behaviours", json::array())) {
        if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
          return fail("state '" + name + "': a behaviour needs a \"type\"");
        const std::string type = b["type"].get<std::string>();
        // Checked at load, so a mistyped name refuses the whole file instead of surfacing when an
        // animator is bound. Behaviour types must therefore be registered before any controller
        // using them is loaded.
        if (!StateMachineBehaviour::IsRegistered(type))
          return fail("state '" + name + "': no behaviour type '" + type + "' is registered");
        state.behaviours.emplace_back(type, std::make_shared<const json>(b.value("fields", json::object())));
      }
    }

    // Fills one transition, for states and any-state alike; from only labels the errors. Its out
    // parameter hides the controller pointer of the same name.
    auto readTransition = [&](const json& t, const std::string& from, AnimatorStateTransition& out) -> bool {
      if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
        return fail(from + ": a transition needs \"to\"");
      out.destination = made->FindState(Animator::StringToHash(t["to"].get<std::string>()));
      if (out.destination < 0) return fail(from + ": transition to unknown state '" + t["to"].get<std::string>() + "'");
      bool ok = true;
      out.hasExitTime = t.value("hasExitTime", false);
      // Passing the field as its own fallback keeps the defaults in the struct: 0.75 for exitTime,
      // 0.25 s for duration, 0 for offset.
      out.exitTime = FiniteOr(t, "exitTime", out.exitTime, ok);
      out.duration = FiniteOr(t, "duration", out.duration, ok);
      out.offset = FiniteOr(t, "offset", out.offset, ok);
      out.canTransitionToSelf = t.value("canTransitionToSelf", true);
      if (!ok || out.duration < 0 || out.exitTime < 0) return fail(from + ": a transition has a bad time");
      for (const auto& c : t.value("conditions", json::array())) {
        AnimatorCondition condition;
        const int index = c.is_object() && c.contains("parameter") && c["parameter"].is_string()
                              ? made->FindParameter(Animator::StringToHash(c["parameter"].get<std::string>()))
                              : -1;
        if (index < 0) return fail(from + ": a condition names an unknown parameter");
        // A missing mode means If, which fits bools and triggers. A condition on a float or int
        // must therefore spell its mode out.
        if (!ParseMode(c.value("mode", std::string("If")), condition.mode) ||
            !ModeFits(condition.mode, made->_parameters[static_cast<std::size_t>(index)].type))
          return fail(from + ": a condition's mode does not fit its parameter");
        condition.parameter = index;
        condition.threshold = FiniteOr(c, "threshold", 0.0f, ok);
        if (!ok) return fail(from + ": a condition has a bad threshold");
        out.conditions.push_back(condition);
      }
      // With no conditions to fail and no exit time to wait for, the transition would fire as soon
      // as it was looked at.
      if (!out.hasExitTime && out.conditions.empty())
        return fail(from + ": a transition without exit time needs a condition");
      return true;
    };

    // A second pass, because a transition may lead to a state declared later in the file. Every
    // accepted entry added exactly one state, so states[i] and _states[i] are the same state.
    for (std::size_t i = 0; i < states.size(); ++i) {
      for (const auto& t : states[i].value("transitions", json::array())) {
        AnimatorStateTransition transition;
        if (!readTransition(t, "state '" + made->_states[i].name + "'", transition)) return false;
        made->_states[i].transitions.push_back(std::move(transition));
      }
    }
    for (const auto& t : data.value("anyStateTransitions", json::array())) {
      AnimatorStateTransition transition;
      if (!readTransition(t, "any state", transition)) return false;
      made->_anyState.push_back(std::move(transition));
    }
    // Without the key _defaultState keeps its initial 0, the first state. A value that is not a
    // string becomes -1 and is refused.
    if (data.contains("defaultState")) {
      made->_defaultState = data["defaultState"].is_string()
                                ? made->FindState(Animator::StringToHash(data["defaultState"].get<std::string>()))
                                : -1;
      if (made->_defaultState < 0) return fail("the default state is not one of the states");
    }
    // Published only after every check has passed, so callers do not see a half-built controller.
    out = std::move(made);
    return true;
  } catch (const json::exception& e) {
    return fail(std::string("malformed value: ") + e.what());
  }
}

bool AnimatorController::LoadFromFile(const std::string& path, std::shared_ptr<AnimatorController>& out) {
  out.reset();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("AnimatorController: cannot open '" + path + "'");
    return false;
  }
  // Parses without exceptions, so a syntax error gets a message naming the file.
  json data = json::parse(in, nullptr, false);
  if (data.is_discarded()) {
    Log::Error("AnimatorController: '" + path + "' is not valid JSON");
    return false;
  }
  return FromJson(data, "'" + path + "'", out);
}

}  // namespace Engine
