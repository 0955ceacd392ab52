#pragma once
// Event<Args...>: the engine's multicast event. Handlers run in the order they were added;
// adding a handler that is already present is ignored; a handler removed while the event
// is being raised is not called afterwards, and one added during a raise runs from the
// next raise on. Exceptions from handlers are logged and do not stop the other handlers.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

void LogHandlerException(const std::exception* e, const char* where);

template <typename... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  // Returns the handler so a lambda's delegate can be kept for removal.
  Handler Add(Handler handler) {
    for (const auto& entry : _entries)
      if (entry.live && entry.handler == handler) return handler;
    _entries.push_back({handler, true});
    return handler;
  }
  void Remove(const Handler& handler) {
    for (auto& entry : _entries)
      if (entry.live && entry.handler == handler) entry.live = false;
    Compact();
  }
  // Removes every handler that calls a member of the object.
  void RemoveTarget(const void* object) {
    for (auto& entry : _entries)
      if (entry.live && entry.handler.Targets(object)) entry.live = false;
    Compact();
  }
  void Clear() {
    for (auto& entry : _entries) entry.live = false;
    Compact();
  }
  bool Contains(const Handler& handler) const {
    for (const auto& entry : _entries)
      if (entry.live && entry.handler == handler) return true;
    return false;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : _entries) n += entry.live ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++_raising;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!_entries[i].live) continue;
      Handler handler = _entries[i].handler;  // a copy: the vector may grow meanwhile
      try {
        handler(args...);
      } catch (const std::exception& e) {
        LogHandlerException(&e, "event handler");
      } catch (...) {
        LogHandlerException(nullptr, "event handler");
      }
    }
    --_raising;
    Compact();
  }

 private:
  struct Entry {
    Handler handler;
    bool live;
  };
  void Compact() {
    if (_raising > 0) return;
    std::erase_if(_entries, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> _entries;
  int _raising = 0;
};

}  // namespace Engine
