/*
 * Looks up each message by its key through Text, with the English wording passed along as the
 * default. Messages that state a minimum length then go through WithNumber, and PasswordRefusal
 * first maps a server message to one of two keys.
 */
#include "game/multiplayer/RoomsMenuTexts.h"

#include "engine/net/ErrorCode.h"
#include "framework/core/LocalizationManager.h"

namespace Game::Scripts::Menu::RoomsSelection {

namespace {

std::string Text(const char* key, const char* english) { return ORBEX::LocalizationManager::GetString(key, english); }

// Replaces the first {0} and nothing more; a translation without the mark comes back unchanged, so
// the number is dropped. With 3, "at least {0} characters*" becomes "at least 3 characters*".
std::string WithNumber(std::string text, int number) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

}  // namespace

std::string RoomsMenuTexts::FieldMustBeFilled() { return Text("rooms_field_must_be_filled", "Field must be filled*"); }

std::string RoomsMenuTexts::NameTooShort(int minimum) {
  return WithNumber(Text("rooms_name_too_short", "Room name must be at least {0} characters*"), minimum);
}

std::string RoomsMenuTexts::NameExists() { return Text("rooms_name_exists", "Room with this name already exists*"); }

std::string RoomsMenuTexts::PasswordTooShort(int minimum) {
  return WithNumber(Text("rooms_password_too_short", "Password must be at least {0} characters*"), minimum);
}

std::string RoomsMenuTexts::PasswordRefusal(const std::string& serverMessage) {
  using Engine::Net::ErrorCode;
  using Engine::Net::ErrorCodeMessage;
  // A refusal is recognised by its whole text, so the match holds just while the server sends
  // exactly what ErrorCodeMessage returns here.
  if (serverMessage == ErrorCodeMessage(ErrorCode::WrongPassword))
    return Text("rooms_wrong_password", "Wrong password*");
  if (serverMessage == ErrorCodeMessage(ErrorCode::TooManyPasswordTries))
    return Text("rooms_too_many_tries", "Too many tries, wait a moment*");
  return "";
}

std::string RoomsMenuTexts::Wait(const std::string& message) { return Text("rooms_wait", "WAIT: ") + message; }
std::string RoomsMenuTexts::Connection() { return Text("rooms_connection", "CONNECTION..."); }
std::string RoomsMenuTexts::Disconnection() { return Text("rooms_disconnection", "DISCONNECTION..."); }

}  // namespace Game::Scripts::Menu::RoomsSelection
