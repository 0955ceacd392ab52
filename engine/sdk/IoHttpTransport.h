#pragma once
// IoHttpTransport: HttpTransport over the runtime's own HTTP client (engine/io), so the
// stand-in clouds take the same HTTP path as the rest of the program (one client, its
// trusted certificates, its limits). Called on a worker thread: each request is handed to
// the main thread, sent there, and the worker waits for its completion. Shutdown() ends
// every wait at once, for an owner that stops its worker while the main thread waits on it.
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/HttpRequest.h"
#include "engine/sdk/HttpTransport.h"

namespace Engine::Sdk {

class IoHttpTransport : public HttpTransport {
 public:
  explicit IoHttpTransport(Runtime& runtime) : _runtime(runtime) {}
  bool Post(const std::string& url, const std::string& body, const std::string& contentType, float timeoutSeconds,
            std::string& error) override;
  bool Get(const std::string& url, float timeoutSeconds, std::string& body, std::string& error) override;
  void Shutdown() override;

 private:
  struct Reply;
  bool Run(HttpRequestDef definition, std::string* body, std::string& error);

  Runtime& _runtime;
  std::mutex _mutex;
  bool _shutdown = false;
  std::vector<std::weak_ptr<Reply>> _waiting;
};

}  // namespace Engine::Sdk
