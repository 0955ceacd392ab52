#pragma once
// HttpRequest: one GET or POST over HTTP(S), run by libcurl on the runtime's HTTP worker
// thread. The completion runs on the main thread, at the BeginFrame stage of a later frame,
// never inside Send(). Progress values may be read at any time; the result (status, text,
// bytes, error) once IsDone().
//
// Ownership: Send() returns a shared handle; the worker keeps its own reference until the
// transfer ends, so dropping the handle does not stop the request (Abort() does). When the
// runtime ends first, its HTTP worker stops every transfer: the request reads as Aborted and
// its completion never runs; the handle stays valid.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

enum class HttpResult {
  InProgress,
  Success,          // a response with a 2xx status
  ProtocolError,    // a response with another status (404, 500...)
  ConnectionError,  // no response: refused, unreachable, timed out, refused URL or header
  Aborted,          // Abort() or the runtime ended
};

struct HttpRequestDef {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // http:// or https:// only
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;                                      // sent by POST
  std::string contentType;                               // of the POST body; empty: libcurl's form default
  float timeoutSeconds = 0;                              // s: the whole request, connection included; 0 = no limit
  std::size_t maxResponseBytes = std::size_t{64} << 20;  // bytes: a longer body fails the request
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  using Completion = std::function<void(HttpRequest&)>;

  // Main thread, with a current runtime. A definition that cannot be sent (a scheme other
  // than http or https, a header with line breaks) is logged and completes in a later frame
  // as ConnectionError.
  static std::shared_ptr<HttpRequest> Send(HttpRequestDef definition, Completion onComplete = {});
  static std::shared_ptr<HttpRequest> Get(std::string url, Completion onComplete = {});
  static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType,
                                           Completion onComplete = {});

  const HttpRequestDef& Definition() const { return _definition; }

  // --- main thread, meaningful once done ---
  bool IsDone() const { return _result != HttpResult::InProgress; }
  HttpResult Result() const { return _result; }
  bool Succeeded() const { return _result == HttpResult::Success; }
  long StatusCode() const { return _statusCode; }  // 0 without a response
  // Empty on success; the transport's message, or "HTTP <status>" for a protocol error.
  const std::string& Error() const { return _error; }
  const std::string& Text() const { return _body; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(_body.data()), _body.size()};
  }
  // Stops the transfer; the request is done at once as Aborted and its completion never runs.
  void Abort();

  // --- any thread ---
  std::uint64_t DownloadedBytes() const { return _downloaded.load(); }
  std::uint64_t TotalBytes() const { return _total.load(); }  // 0 while unknown
  float DownloadProgress() const;                             // 0..1; 1 once done
  // Blocks until the worker has finished the transfer (not until the completion ran); false
  // when the time-out passed first. For tools and tests that must wait on the network.
  bool WaitForTransfer(std::chrono::milliseconds timeout) const;

  // Internal: the HTTP worker's side.
  struct Outcome {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;
    std::string error;
    std::string body;
  };
  explicit HttpRequest(HttpRequestDef definition, Completion onComplete);
  void ReportProgress(std::uint64_t downloaded, std::uint64_t total);
  // `deliver` posts the completion to the main thread; it runs before waiters are woken, so
  // a waiter that then runs a frame always finds the completion queued.
  void FinishTransfer(Outcome outcome,
                      const std::function<void()>& deliver);  // worker: stores the outcome, wakes waiters
  void Deliver();                                             // main thread: publishes the outcome, runs the completion
  void EndWithoutDelivery(const std::string& reason);         // the runtime ended first

 private:
  HttpRequestDef _definition;
  Completion _onComplete;

  HttpResult _result = HttpResult::InProgress;  // main thread
  long _statusCode = 0;
  std::string _error;
  std::string _body;

  std::atomic<std::uint64_t> _downloaded{0}, _total{0};
  mutable std::mutex _mutex;
  mutable std::condition_variable _finishedSignal;
  bool _transferFinished = false;  // guarded by _mutex
  bool _aborted = false;           // guarded by _mutex
  Outcome _outcome;                // guarded by _mutex
};

}  // namespace Engine
