#pragma once
// CurlHttpTransport: HttpTransport over libcurl. Only http and https are allowed (also on
// redirects), so a configured address can never make it read a file or another scheme.
#include "engine/sdk/HttpTransport.h"

namespace Engine::Sdk {

class CurlHttpTransport : public HttpTransport {
 public:
  bool Post(const std::string& url, const std::string& body, const std::string& contentType, float timeoutSeconds,
            std::string& error) override;
  bool Get(const std::string& url, float timeoutSeconds, std::string& body, std::string& error) override;
};

}  // namespace Engine::Sdk
