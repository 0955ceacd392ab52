/*
 * Checks and shortens addresses by plain text search, without validating the rest of the address.
 */
#include "engine/sdk/HttpTransport.h"

namespace Engine::Sdk {

bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string RedactedUrl(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return "(not an address)";
  const auto start = scheme + 3;
  // Cutting at the path first keeps a later '@' out of the search; u:p@h then leaves h.
  auto end = url.find_first_of("/?#", start);
  std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (const auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  return url.substr(0, start) + host;
}

}  // namespace Engine::Sdk
