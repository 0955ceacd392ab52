#pragma once
// TypeRegistry: the types that data files may create by name (components and data assets),
// with their fields. A type registers once, at static initialisation, from a static data
// member of its own (whose initialiser may name private fields):
//
//   const bool Mover::registered = Engine::TypeBuilder<Mover>("Mover")
//       .Base<Engine::Behaviour>()
//       .Field("_speed", &Mover::_speed)
//       .Field("target", &Mover::target)
//       .Done();
//
// Field values in files use the codecs of FieldCodec.h. An unknown field is reported with
// the file and object and skipped; the other fields still apply.
//
// A type also names the methods that data files may bind to UI events (see BoundEvent.h),
// each with no argument or one of bool, int, float or text:
//
//       .Method("TogglePannel", &DialoguePanel::TogglePannel)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

namespace Engine {

using Json = nlohmann::ordered_json;

struct FieldInfo {
  std::string name;
  std::function<void(Object&, const Json&, LoadContext&)> read;
  std::function<Json(const Object&)> write;  // empty for fields that cannot be written back
  std::function<void(Object& dst, const Object& src, const ReferenceRemap& remap)> copy;
};

// The argument of a bound call: none, or one simple value.
using BoundValue = std::variant<std::monostate, bool, int, float, std::string>;
enum class BoundArgument { None, Bool, Int, Float, Text };

template <typename A>
constexpr BoundArgument BoundArgumentOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) return BoundArgument::Bool;
  else if constexpr (std::is_same_v<D, int>) return BoundArgument::Int;
  else if constexpr (std::is_same_v<D, float>) return BoundArgument::Float;
  else if constexpr (std::is_same_v<D, std::string>) return BoundArgument::Text;
  else static_assert(sizeof(D) == 0, "a bound method takes no argument or one of bool, int, float, std::string");
}

struct MethodInfo {
  std::string name;
  BoundArgument argument = BoundArgument::None;
  // The value holds the alternative of `argument` (monostate for none).
  std::function<void(Object&, const BoundValue&)> invoke;
};

struct TypeInfo {
  std::string name;
  const std::type_info* type = nullptr;
  std::function<std::unique_ptr<Object>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;
  // Bases by C++ type, looked up when used: a base registered in another file may not be
  // registered yet when this type registers.
  std::vector<const std::type_info*> bases;

  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  // True for this type and for the types that name it as a base, directly or not.
  bool IsBaseOf(const TypeInfo& other) const;
  // Sets every field named in the object (keys not naming a field are reported, except
  // "type"); returns false when any key was unknown.
  bool Apply(Object& target, const Json& values, LoadContext& context) const;
  // The writable fields with their current values, bases first.
  Json Write(const Object& source) const;
  // Copies every field, bases first.
  void Copy(Object& target, const Object& source, const ReferenceRemap& remap) const;
};

class TypeRegistry {
 public:
  static TypeInfo& Add(std::string name, const std::type_info& type);
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  // The registered type of an object's dynamic type, or of its nearest registered base.
  static const TypeInfo* FindFor(const Object& object);
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name) : _info(&TypeRegistry::Add(std::move(name), typeid(T))) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      if constexpr (std::is_base_of_v<Component, T>)
        _info->create = [] { return std::unique_ptr<Object>(MakeComponent<T>().release()); };
      else _info->create = [] { return std::unique_ptr<Object>(new T()); };
    }
  }

  template <typename B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info->bases.push_back(&typeid(B));
    return *this;
  }

  template <typename F, typename Owner>
  TypeBuilder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](Object& o, const Json& v, LoadContext& ctx) {
      ReadField(v, static_cast<T&>(o).*member, ctx);
    };
    if constexpr (FieldCodecWritable<F>) {
      field.write = [member](const Object& o) { return WriteField(static_cast<const T&>(o).*member); };
    }
    field.copy = [member](Object& dst, const Object& src, const ReferenceRemap& remap) {
      FieldCopy<F>::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
    };
    _info->fields.push_back(std::move(field));
    return *this;
  }

  // A field set through the type's own setter (for values that need work when they change).
  // Only for value types: a reference must be a Field, since it is resolved after loading.
  template <typename F>
  TypeBuilder& Property(std::string name, std::function<F(const T&)> get, std::function<void(T&, F)> set) {
    FieldInfo field;
    field.name = std::move(name);
    // Starts from the current value, so a value the codec rejects leaves the field as it was.
    field.read = [get, set](Object& o, const Json& v, LoadContext& ctx) {
      F value = get(static_cast<const T&>(o));
      ReadField(v, value, ctx);
      set(static_cast<T&>(o), std::move(value));
    };
    if constexpr (FieldCodecWritable<F>) {
      field.write = [get](const Object& o) { return WriteField(get(static_cast<const T&>(o))); };
    }
    field.copy = [get, set](Object& dst, const Object& src, const ReferenceRemap&) {
      set(static_cast<T&>(dst), get(static_cast<const T&>(src)));
    };
    _info->fields.push_back(std::move(field));
    return *this;
  }

  // A method that data files may bind to an event; its result, if any, is dropped.
  template <typename R, typename Owner>
  TypeBuilder& Method(std::string name, R (Owner::*method)()) {
    static_assert(std::is_base_of_v<Owner, T>);
    _info->methods.push_back({std::move(name), BoundArgument::None,
                              [method](Object& o, const BoundValue&) { (static_cast<T&>(o).*method)(); }});
    return *this;
  }
  template <typename R, typename Owner, typename A>
  TypeBuilder& Method(std::string name, R (Owner::*method)(A)) {
    static_assert(std::is_base_of_v<Owner, T>);
    using D = std::decay_t<A>;
    _info->methods.push_back({std::move(name), BoundArgumentOf<A>(), [method](Object& o, const BoundValue& v) {
                                (static_cast<T&>(o).*method)(std::get<D>(v));
                              }});
    return *this;
  }

  bool Done() const { return true; }

 private:
  TypeInfo* _info;
};

}  // namespace Engine
