#pragma once
// SafeEvent<Signature>: the framework's event. A handler is held at most once (handlers have
// identity, see Engine::Delegate), handlers run in the order they were added, and a handler
// that throws (anything, not only a std::exception) is logged (source "SafeEvent") and
// dropped instead of breaking the caller.
//
// During a raise: a handler added before the walk reaches the last entry runs in the same
// raise; one added while the last entry runs waits for the next raise; a removed handler is
// never called, and the walk goes on with the next live entry.
#include <cstddef>
#include <exception>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/Utils.h"

namespace ORBEX {

template <typename Signature>
class SafeEvent;

template <typename... Args>
class SafeEvent<void(Args...)> {
 public:
  using Handler = Engine::Delegate<void(Args...)>;

  SafeEvent() = default;
  SafeEvent(Handler call) { Add(std::move(call)); }  // NOLINT: implicit like a handler

  // event + call / event - call
  SafeEvent& operator+=(Handler call) {
    Add(std::move(call));
    return *this;
  }
  SafeEvent& operator-=(const Handler& call) {
    Remove(call);
    return *this;
  }
  void Add(Handler call) {
    if (!call) return;
    for (const auto& e : _entries)
      if (e.live && e.handler == call) return;
    _entries.push_back({std::move(call), true});
  }
  // Removes the first equal handler.
  void Remove(const Handler& call) {
    for (auto& e : _entries)
      if (e.live && e.handler == call) {
        e.live = false;
        break;
      }
    Compact();
  }
  explicit operator bool() const { return Count() > 0; }
  int Count() const {
    int n = 0;
    for (const auto& e : _entries) n += e.live ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& e : _entries) e.live = false;
    Compact();
  }
  std::vector<Handler> CopyToList() const {
    std::vector<Handler> out;
    for (const auto& e : _entries)
      if (e.live) out.push_back(e.handler);
    return out;
  }
  std::vector<Handler> GetInvocationList() const { return CopyToList(); }

  void Invoke(Args... args) {
    ++_walking;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      if (!_entries[i].live) continue;
      // Noted before the call: a handler added while the last entry runs waits for next time.
      const bool hasSuccessor = i + 1 < _entries.size();
      Handler handler = _entries[i].handler;
      try {
        handler(args...);
      } catch (const std::exception& e) {
        Utils::LogException(e, "SafeEvent");
        if (i < _entries.size()) _entries[i].live = false;
      } catch (...) {
        Utils::LogUnknownException("SafeEvent");
        if (i < _entries.size()) _entries[i].live = false;
      }
      if (!hasSuccessor) break;
    }
    --_walking;
    Compact();
  }

  // Calls every current handler once and leaves the event empty; handlers added meanwhile
  // stay for the next raise.
  void InvokeAndClear(Args... args) {
    if (Count() == 0) return;
    std::vector<Entry> old;
    old.swap(_entries);
    for (auto& e : old) {
      if (!e.live) continue;
      try {
        e.handler(args...);
      } catch (const std::exception& ex) {
        Utils::LogException(ex, "SafeEvent");
      } catch (...) {
        Utils::LogUnknownException("SafeEvent");
      }
    }
  }

 private:
  struct Entry {
    Handler handler;
    bool live;
  };
  void Compact() {
    if (_walking == 0) std::erase_if(_entries, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> _entries;
  int _walking = 0;
};

}  // namespace ORBEX
