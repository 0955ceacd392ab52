#include "engine/sdk/IoHttpTransport.h"

#include <chrono>

namespace Engine::Sdk {

// The outcome of one request, handed from the main thread to the waiting worker. A reply
// dropped without an answer (the request ended with the runtime) answers as a failure.
struct IoHttpTransport::Reply {
  struct Outcome {
    bool ok = false;
    std::string error, body;
  };
  std::promise<Outcome> promise;
  std::once_flag answered;

  void Answer(Outcome outcome) {
    std::call_once(answered, [&] { promise.set_value(std::move(outcome)); });
  }
  ~Reply() { Answer({false, "the request ended before it was answered", {}}); }
};

bool IoHttpTransport::Post(const std::string& url, const std::string& body, const std::string& contentType,
                           float timeoutSeconds, std::string& error) {
  HttpRequestDef definition;
  definition.method = HttpMethod::Post;
  definition.url = url;
  definition.body = body;
  definition.contentType = contentType;
  definition.timeoutSeconds = timeoutSeconds;
  return Run(std::move(definition), nullptr, error);
}

bool IoHttpTransport::Get(const std::string& url, float timeoutSeconds, std::string& body, std::string& error) {
  HttpRequestDef definition;
  definition.url = url;
  definition.timeoutSeconds = timeoutSeconds;
  return Run(std::move(definition), &body, error);
}

void IoHttpTransport::Shutdown() {
  std::vector<std::shared_ptr<Reply>> waiting;
  {
    std::lock_guard lock(_mutex);
    _shutdown = true;
    for (const auto& weak : _waiting)
      if (auto reply = weak.lock()) waiting.push_back(std::move(reply));
    _waiting.clear();
  }
  for (const auto& reply : waiting) reply->Answer({false, "the transport was shut down", {}});
}

bool IoHttpTransport::Run(HttpRequestDef definition, std::string* body, std::string& error) {
  if (_runtime.IsMainThread()) {
    error = "a blocking request on the main thread would never be answered";
    return false;
  }
  auto reply = std::make_shared<Reply>();
  std::future<Reply::Outcome> answer = reply->promise.get_future();
  const float timeout = definition.timeoutSeconds;
  {
    std::lock_guard lock(_mutex);
    if (_shutdown) {
      error = "the transport was shut down";
      return false;
    }
    _waiting.push_back(reply);
  }
  _runtime.PostToMainThread([definition = std::move(definition), reply]() mutable {
    HttpRequest::Send(std::move(definition), [reply](HttpRequest& request) {
      reply->Answer({request.Succeeded(), request.Error(), request.Text()});
    });
  });
  reply.reset();  // the main thread's copies now decide when it is answered
  // The request has its own time-out; the margin covers the frames around it.
  const auto limit = std::chrono::duration<float>(timeout > 0 ? timeout + 5.0f : 60.0f);
  if (answer.wait_for(limit) != std::future_status::ready) {
    error = "no answer in time";
    return false;
  }
  Reply::Outcome outcome = answer.get();
  error = std::move(outcome.error);
  if (body) *body = std::move(outcome.body);
  return outcome.ok;
}

}  // namespace Engine::Sdk
