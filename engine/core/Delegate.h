#pragma once
// Delegate<R(Args...)>: a callable with identity, so a handler can be removed by the same
// expression that added it.
//   - Delegate(&object, &Type::Method): equal to any other delegate of the same object and
//     member function.
//   - Delegate(&FreeFunction): equal to any delegate of the same function.
//   - Delegate(lambda): a fresh identity (its token); keep the delegate to remove it later.
// A delegate does not own the object it calls; the caller keeps it alive while subscribed.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

struct DelegateIdentity {
  const void* target = nullptr;   // object, free function or null for lambdas
  unsigned char method[16] = {};  // member function pointer bytes, if any
  std::uint64_t token = 0;        // unique id of a lambda delegate
  bool operator==(const DelegateIdentity& o) const {
    return target == o.target && token == o.token && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

std::uint64_t NextDelegateToken();

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <typename T, typename M>
  requires std::is_member_function_pointer_v<M> Delegate(T* object, M method)
      : _call([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }) {
    static_assert(sizeof(M) <= sizeof(DelegateIdentity::method), "member pointer too large");
    _id.target = object;
    std::memcpy(_id.method, &method, sizeof(M));
  }

  Delegate(R (*function)(Args...)) : _call(function) {  // NOLINT: implicit by design
    _id.target = reinterpret_cast<const void*>(function);
  }

  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
           std::is_invocable_r_v<R, F&, Args...>) Delegate(F&& callable)
      : _call(std::forward<F>(callable)) {  // NOLINT: implicit by design
    _id.token = NextDelegateToken();
  }

  R operator()(Args... args) const { return _call(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(_call); }
  bool operator==(const Delegate& other) const { return _id == other._id; }
  const DelegateIdentity& Identity() const { return _id; }
  // True when this delegate calls a member of the given object.
  bool Targets(const void* object) const { return object && _id.target == object; }

 private:
  std::function<R(Args...)> _call;
  DelegateIdentity _id;
};

}  // namespace Engine
