#pragma once
// The user's consent and the tagged audience, numbered as the mediation SDK numbers them.
#include <string_view>

namespace Engine::Sdk {

enum class ConsentStatus { Undefined = 0, Accepted = 1, Denied = 2 };
const char* ConsentStatusName(ConsentStatus status);
bool TryParseConsentStatus(std::string_view name, ConsentStatus& out);

enum class Audience { Mixed = 0, Children = 1, NotChildren = 2 };
const char* AudienceName(Audience audience);
bool TryParseAudience(std::string_view name, Audience& out);

}  // namespace Engine::Sdk
