#pragma once
// BoundEvent<Args...>: the calls that a scene or template file binds to a UI event (a
// button's click, a toggle's or slider's new value, an input field's end of editing). In a
// file the event is a list of calls, each naming an object by its path in the same file, a
// component type on it and a method that type registered (TypeBuilder::Method):
//
//   "onClick": [{"target": "Canvas/Pause", "component": "PausePanel", "method": "TogglePannel"},
//               {"target": "Canvas/Quit", "component": "QuitMenu", "method": "ShowQuitDialogue"}]
//
// A method with an argument gets the call's "argument" when the file gives one, otherwise
// the event's own value (a toggle's bool, a slider's float, a field's text) when the types
// agree. A call that names an unknown object, component or method, or whose argument does
// not fit, is reported with the file, object, field and name, and left out; the other calls
// and the rest of the file still load. The widget raises its bound calls after its code
// listeners; a call whose target was destroyed is skipped, one that throws is logged.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

struct BoundCall {
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  BoundValue argument;          // from the file, or monostate
  bool passEventValue = false;  // the method takes the event's value
};

// Resolves one call of a file's bound-event list; false (reported) when it cannot be made.
// `eventArgument` is the kind of value the event carries (None for a click).
bool ResolveBoundCall(const Json& entry, BoundArgument eventArgument, BoundCall& out, LoadContext& ctx);
void InvokeBoundCall(const BoundCall& call, const BoundValue& eventValue);

template <typename... Args>
class BoundEvent {
  static_assert(sizeof...(Args) <= 1, "a bound event carries at most one value");

 public:
  void Invoke(Args... args) const {
    const BoundValue value = EventValue(args...);
    const std::vector<BoundCall> calls = _calls;  // a call may reload or clear this event
    for (const BoundCall& call : calls) InvokeBoundCall(call, value);
  }
  std::size_t Count() const { return _calls.size(); }
  const std::vector<BoundCall>& Calls() const { return _calls; }
  std::vector<BoundCall>& MutableCalls() { return _calls; }

  static constexpr BoundArgument kEventArgument = [] {
    if constexpr (sizeof...(Args) == 0) return BoundArgument::None;
    else return BoundArgumentOf<Args...>();
  }();

 private:
  static BoundValue EventValue() { return {}; }
  template <typename A>
  static BoundValue EventValue(const A& value) {
    return BoundValue(std::in_place_type<std::decay_t<A>>, value);
  }

  std::vector<BoundCall> _calls;
};

template <typename... Args>
struct FieldCodec<BoundEvent<Args...>> {
  static void Read(const Json& v, BoundEvent<Args...>& out, LoadContext& ctx) {
    out.MutableCalls().clear();
    if (v.is_null()) return;
    if (!v.is_array()) {
      ctx.Warn("bound event: expected a list of calls");
      return;
    }
    BoundEvent<Args...>* target = &out;
    const std::string object = ctx.CurrentObject();
    const std::string field = ctx.CurrentField();
    ctx.Defer([target, v, object, field, &ctx] {
      ctx.SetCurrentObject(object);
      ctx.SetCurrentField(field);
      for (const Json& entry : v) {
        BoundCall call;
        if (ResolveBoundCall(entry, BoundEvent<Args...>::kEventArgument, call, ctx))
          target->MutableCalls().push_back(std::move(call));
      }
    });
  }
};

template <typename... Args>
struct FieldCopy<BoundEvent<Args...>> {
  static void Copy(BoundEvent<Args...>& dst, const BoundEvent<Args...>& src, const ReferenceRemap& remap) {
    dst.MutableCalls() = src.Calls();
    for (BoundCall& call : dst.MutableCalls())
      if (Component* c = call.target.Get()) call.target = Ref<Component>(dynamic_cast<Component*>(remap(c)));
  }
};

}  // namespace Engine
