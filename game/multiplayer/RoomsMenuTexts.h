#pragma once
// RoomsMenuTexts: the rooms menu's messages from the text tables, with the English text as
// the fallback while no table is loaded.
#include <string>

namespace Game::Scripts::Menu::RoomsSelection {

struct RoomsMenuTexts {
  static std::string FieldMustBeFilled();
  static std::string NameTooShort(int minimum);
  static std::string NameExists();
  static std::string PasswordTooShort(int minimum);
  // The menu's words for a refused join the password window shows; empty when the refusal
  // is not about the password (the connection keeper answers those).
  static std::string PasswordRefusal(const std::string& serverMessage);
  static std::string Wait(const std::string& message);
  static std::string Connection();
  static std::string Disconnection();
};

}  // namespace Game::Scripts::Menu::RoomsSelection
