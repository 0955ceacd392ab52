/*
 * Turns an entry of a bound-event list into a BoundCall at load time and runs it when the event
 * fires. Resolving goes from object to type, component and method, then settles whether the
 * argument comes from the file or from the event. Each step depends on the one before, and the
 * first that fails warns through the load context and ends the attempt.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

const char* ArgumentName(BoundArgument argument) {
  switch (argument) {
    case BoundArgument::None: return "no argument";
    case BoundArgument::Bool: return "a bool";
    case BoundArgument::Int: return "an int";
    case BoundArgument::Float: return "a float";
    case BoundArgument::Text: return "a text";
  }
  return "?";
}

// The kinds are checked strictly: Int refuses 2.0, while Float takes 2 as well as 2.5. `out` is
// written only when the kind fits.
bool ReadArgument(const Json& value, BoundArgument kind, BoundValue& out) {
  switch (kind) {
    case BoundArgument::None: return false;
    case BoundArgument::Bool:
      if (!value.is_boolean()) return false;
      out = value.get<bool>();
      return true;
    case BoundArgument::Int:
      if (!value.is_number_integer()) return false;
      out = value.get<int>();
      return true;
    case BoundArgument::Float:
      if (!value.is_number()) return false;
      out = value.get<float>();
      return true;
    case BoundArgument::Text:
      if (!value.is_string()) return false;
      out = value.get<std::string>();
      return true;
  }
  return false;
}

// Takes the first component whose type is `type` or derives from it, so an entry may name a base
// class. Components of unregistered types are passed over.
Component* FindComponentOf(GameObject& go, const TypeInfo& type) {
  for (const auto& c : go.Components())
    if (const TypeInfo* info = TypeRegistry::FindFor(*c); info && type.IsBaseOf(*info)) return c.get();
  return nullptr;
}

// A missing key and a value that is not a string both give an empty text, so neither throws here.
std::string Text(const Json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool ResolveBoundCall(const Json& entry, BoundArgument eventArgument, BoundCall& out, LoadContext& ctx) {
  const std::string where = "bound event: ";
  if (!entry.is_object()) {
    ctx.Warn(where + "a call is an object with target, component and method");
    return false;
  }
  const std::string targetPath = Text(entry, "target");
  const std::string typeName = Text(entry, "component");
  const std::string methodName = Text(entry, "method");
  GameObject* go = ctx.FindObject(targetPath);
  if (!go) {
    ctx.Warn(where + "no object '" + targetPath + "' in this file");
    return false;
  }
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) {
    ctx.Warn(where + "unknown component type '" + typeName + "'");
    return false;
  }
  Component* component = FindComponentOf(*go, *type);
  if (!component) {
    ctx.Warn(where + "object '" + targetPath + "' has no " + typeName);
    return false;
  }
  // The search starts at the type the entry names, not at the possibly derived type of the
  // component found.
  const MethodInfo* method = type->FindMethod(methodName);
  if (!method) {
    ctx.Warn(where + "unknown method '" + methodName + "' of " + typeName);
    return false;
  }
  // `out` is filled from here on although the argument checks can still fail, so a caller must use
  // it only after a true result.
  out.target = Ref<Component>(component);
  out.method = method;
  const auto argument = entry.find("argument");
  if (method->argument == BoundArgument::None) {
    // Presence alone counts, so even "argument": null is refused for such a method.
    if (argument != entry.end()) {
      ctx.Warn(where + typeName + "." + methodName + " takes no argument");
      return false;
    }
    return true;
  }
  if (argument != entry.end()) {
    // An argument in the file decides alone: when its kind is wrong the call is dropped, without
    // falling back to the event's value.
    if (ReadArgument(*argument, method->argument, out.argument)) return true;
    ctx.Warn(where + "the argument of " + typeName + "." + methodName + " must be " + ArgumentName(method->argument));
    return false;
  }
  // The kinds must be equal, with no conversion: a float event cannot feed an Int method. A click
  // carries None and never matches here, as methods without an argument have returned above.
  if (eventArgument == method->argument) {
    out.passEventValue = true;
    return true;
  }
  ctx.Warn(where + typeName + "." + methodName + " takes " + ArgumentName(method->argument) + ", the event gives " +
           ArgumentName(eventArgument) + " and the call no \"argument\"");
  return false;
}

// Exceptions stop here so that the loop in BoundEvent::Invoke goes on to the remaining calls.
void InvokeBoundCall(const BoundCall& call, const BoundValue& eventValue) {
  Component* target = call.target.Get();
  if (!target || !call.method) return;
  try {
    call.method->invoke(*target, call.passEventValue ? eventValue : call.argument);
  } catch (const std::exception& e) {
    Log::Error("Bound call " + call.method->name + " on '" + target->GetGameObject()->Name() + "' threw: " + e.what());
  } catch (...) {
    Log::Error("Bound call " + call.method->name + " on '" + target->GetGameObject()->Name() + "' threw");
  }
}

}  // namespace Engine
