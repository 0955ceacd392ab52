/*
 * Turns consent and audience values into names and back, using tables whose positions equal the
 * enum numbers.
 */
#include "engine/sdk/AdConsent.h"

namespace Engine::Sdk {

namespace {
constexpr const char* kConsent[] = {"Undefined", "Accepted", "Denied"};
constexpr const char* kAudience[] = {"Mixed", "Children", "NotChildren"};

// The match is exact: "Denied" sits at index 2 and gives the value 2. An unknown name leaves out
// unchanged.
template <typename E, std::size_t N>
bool Parse(const char* const (&names)[N], std::string_view name, E& out) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
  // The unsigned cast makes a negative value huge, so one comparison covers both ends.
  const auto i = static_cast<unsigned>(status);
  return i < 3 ? kConsent[i] : kConsent[0];
}
bool TryParseConsentStatus(std::string_view name, ConsentStatus& out) { return Parse(kConsent, name, out); }

const char* AudienceName(Audience audience) {
  const auto i = static_cast<unsigned>(audience);
  return i < 3 ? kAudience[i] : kAudience[0];
}
bool TryParseAudience(std::string_view name, Audience& out) { return Parse(kAudience, name, out); }

}  // namespace Engine::Sdk
