/*
 * Keeps, for each type, a list of field checks and a list of base links, and walks them to log
 * every field without a value. Registration fills the lists and Validate starts the walk.
 */
#include "framework/game/SimpleValidator.h"

#include <cctype>
#include <map>

#include "engine/core/Log.h"

namespace Game::Scripts::Additional {

// The table is local to the function so that it exists on first use, even when registrations run
// during static initialization of other files. A type that was not registered gets an empty list
// and so passes.
std::vector<SimpleValidator::CheckedField>& SimpleValidator::Fields(std::type_index type) {
  static std::map<std::type_index, std::vector<CheckedField>> table;
  return table[type];
}

std::vector<SimpleValidator::BaseLink>& SimpleValidator::Bases(std::type_index type) {
  static std::map<std::type_index, std::vector<BaseLink>> table;
  return table[type];
}

SimpleValidator::FieldState SimpleValidator::StateOfText(std::string_view text) {
  // The unsigned type matters: std::isspace is undefined for negative values, which bytes of
  // non-ASCII text could give as plain char.
  for (unsigned char c : text)
    if (!std::isspace(c)) return FieldState::Filled;
  return FieldState::BlankText;
}

// Own fields come first, then each base recursively, with the pointer adjusted by toBase. typeName
// is passed down unchanged, so an inherited field is reported under the outer type's name.
bool SimpleValidator::Check(const void* target, const std::type_index& type, const std::string& typeName) {
  bool valid = true;
  for (const CheckedField& field : Fields(type)) {
    switch (field.check(target)) {
      case FieldState::Null:
        Engine::Log::Error(typeName + "." + field.name + " не заполнено");
        valid = false;
        break;
      case FieldState::BlankText:
        Engine::Log::Error(typeName + "." + field.name + " пустая строка");
        valid = false;
        break;
      case FieldState::Filled: break;
    }
  }
  // Every failing field is reported, so the walk goes on through the bases.
  for (const BaseLink& base : Bases(type))
    if (!Check(base.toBase(target), base.type, typeName)) valid = false;
  return valid;
}

// The target must point to the start of an object of exactly this type, because the checks cast
// the untyped pointer straight to it.
bool SimpleValidator::Validate(const void* target, const std::type_info& type) {
  if (!target) {
    Engine::Log::Error("Объект не задан");
    return false;
  }
  return Check(target, std::type_index(type), Engine::ShortTypeName(type));
}

}  // namespace Game::Scripts::Additional
