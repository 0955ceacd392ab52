#pragma once
// SimpleValidator: reports the checked fields of an object that hold no value. C++ has no
// reflection, so a type lists its checked fields (its public and serialized ones) once:
//
//   const bool registered = SimpleValidator::Register<Door>()
//       .Base<Lockable>()
//       .Field("target", &Door::target)
//       .Field("_title", &Door::_title)
//       .Done();
//
// A field fails when it holds a null pointer, an empty handle or function, or a text that
// is empty or only white space. The null test is a plain reference test: a Ref to an object
// that was destroyed still passes. Value fields never fail.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace Game::Scripts::Additional {

class SimpleValidator {
 public:
  enum class FieldState { Filled, Null, BlankText };

  struct CheckedField {
    std::string name;
    std::function<FieldState(const void* target)> check;
  };

  template <typename T>
  class Registration {
   public:
    template <typename B>
    requires std::is_base_of_v<B, T> Registration& Base() {
      Bases(typeid(T)).push_back(
          {typeid(B), [](const void* p) -> const void* { return static_cast<const B*>(static_cast<const T*>(p)); }});
      return *this;
    }
    template <typename F, typename Owner>
    requires std::is_base_of_v<Owner, T> Registration& Field(std::string name, F Owner::*member) {
      Fields(typeid(T)).push_back(
          {std::move(name), [member](const void* p) { return StateOf(static_cast<const T*>(p)->*member); }});
      return *this;
    }
    bool Done() const { return true; }
  };

  template <typename T>
  static Registration<T> Register() {
    return {};
  }

  // True when every checked field holds a value; each failing field is logged as an error.
  // A null target logs "Объект не задан".
  template <typename T>
  static bool Validate(const T* target) {
    if (!target) return Validate(nullptr, typeid(void));
    if constexpr (std::is_polymorphic_v<T>) {
      // The runtime type's fields; a dynamic cast to void* finds its start.
      return Validate(dynamic_cast<const void*>(target), typeid(*target));
    } else {
      return Validate(static_cast<const void*>(target), typeid(T));
    }
  }
  static bool Validate(const void* target, const std::type_info& type);

 private:
  struct BaseLink {
    std::type_index type;
    std::function<const void*(const void*)> toBase;
  };
  static std::vector<CheckedField>& Fields(std::type_index type);
  static std::vector<BaseLink>& Bases(std::type_index type);
  static bool Check(const void* target, const std::type_index& type, const std::string& typeName);

  static FieldState StateOfText(std::string_view text);
  template <typename F>
  static FieldState StateOf(const F& value) {
    if constexpr (std::is_convertible_v<const F&, std::string_view>) {
      if constexpr (std::is_pointer_v<F>) {
        if (!value) return FieldState::Null;
      }
      return StateOfText(std::string_view(value));
    } else if constexpr (requires { value.Raw(); }) {
      return value.Raw() ? FieldState::Filled : FieldState::Null;  // Ref: a plain reference test
    } else if constexpr (requires { value == nullptr; }) {
      return value == nullptr ? FieldState::Null : FieldState::Filled;
    } else {
      return FieldState::Filled;
    }
  }
};

}  // namespace Game::Scripts::Additional
