#pragma once
// HttpTransport: the small HTTP surface the stand-in clouds need (post a body, get a body),
// called on worker threads. IoHttpTransport is the real one; tests put in their own.
#include <memory>
#include <string>

namespace Engine::Sdk {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // False with `error` set on a transport failure or a status outside 200..299.
  virtual bool Post(const std::string& url, const std::string& body, const std::string& contentType,
                    float timeoutSeconds, std::string& error) = 0;
  virtual bool Get(const std::string& url, float timeoutSeconds, std::string& body, std::string& error) = 0;
  // Any thread: requests still waiting end now as failures (their owner is stopping).
  virtual void Shutdown() {}
};

// The address without its path, query or user part, for log lines (a query may hold a key).
std::string RedactedUrl(const std::string& url);
// True for an http:// or https:// address.
bool IsHttpUrl(const std::string& url);

}  // namespace Engine::Sdk
