/*
 * Carries a result from the worker to the main thread in two steps. FinishTransfer stores it in
 * _outcome under the mutex and has Deliver posted; Deliver then moves it into the fields the plain
 * getters read, so those change only on the main thread. Abort and EndWithoutDelivery set
 * _aborted, which turns a Deliver already queued into a no-op.
 */
#include "engine/io/HttpRequest.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/HttpClient.h"

namespace Engine {

HttpRequest::HttpRequest(HttpRequestDef definition, Completion onComplete)
    : _definition(std::move(definition)), _onComplete(std::move(onComplete)) {}

std::shared_ptr<HttpRequest> HttpRequest::Send(HttpRequestDef definition, Completion onComplete) {
  // The request must be owned by a shared_ptr, because Abort calls shared_from_this.
  auto request = std::make_shared<HttpRequest>(std::move(definition), std::move(onComplete));
  Runtime& runtime = Runtime::Current();
  runtime.GetSystem<HttpClient>().Start(runtime, request);
  return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, Completion onComplete) {
  HttpRequestDef def;
  def.url = std::move(url);
  return Send(std::move(def), std::move(onComplete));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType,
                                               Completion onComplete) {
  HttpRequestDef def;
  def.method = HttpMethod::Post;
  def.url = std::move(url);
  def.body = std::move(body);
  def.contentType = std::move(contentType);
  return Send(std::move(def), std::move(onComplete));
}

void HttpRequest::Abort() {
  if (IsDone()) return;
  {
    std::lock_guard lock(_mutex);
    _aborted = true;
  }
  _result = HttpResult::Aborted;
  _error = "aborted";
  // Also releases whatever the completion captured.
  _onComplete = nullptr;
  if (Runtime* runtime = Runtime::CurrentOrNull())
    if (auto* client = runtime->FindSystem<HttpClient>()) client->Abort(shared_from_this());
}

float HttpRequest::DownloadProgress() const {
  {
    std::lock_guard lock(_mutex);
    if (_transferFinished) return 1.0f;
  }
  const std::uint64_t total = _total.load();
  if (total == 0) return 0.0f;
  // With 50000 of 100000 bytes this gives 0.5; the upper bound holds it at 1 if more bytes arrive
  // than announced.
  return std::min(1.0f, static_cast<float>(static_cast<double>(_downloaded.load()) / static_cast<double>(total)));
}

bool HttpRequest::WaitForTransfer(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  // The predicate is tested before waiting, so a transfer that ended earlier returns true at once,
  // and stray wake-ups are ignored.
  return _finishedSignal.wait_for(lock, timeout, [this] { return _transferFinished; });
}

void HttpRequest::ReportProgress(std::uint64_t downloaded, std::uint64_t total) {
  _downloaded.store(downloaded);
  _total.store(total);
}

void HttpRequest::FinishTransfer(Outcome outcome, const std::function<void()>& deliver) {
  {
    std::lock_guard lock(_mutex);
    _outcome = std::move(outcome);
  }
  // Runs after the outcome is stored, since the main thread may deliver it straight away, and
  // outside the lock, which Deliver takes too.
  deliver();
  {
    std::lock_guard lock(_mutex);
    _transferFinished = true;
  }
  _finishedSignal.notify_all();
}

void HttpRequest::Deliver() {
  Completion completion;
  {
    std::lock_guard lock(_mutex);
    if (_aborted || IsDone()) return;
    _statusCode = _outcome.statusCode;
    _error = std::move(_outcome.error);
    _body = std::move(_outcome.body);
    _result = _outcome.result;
    if (_downloaded.load() == 0) _downloaded.store(_body.size());
    // Moved out so it can run without the lock: a completion may call DownloadProgress, which
    // locks the same mutex.
    completion = std::move(_onComplete);
    _onComplete = nullptr;
  }
  if (!completion) return;
  try {
    completion(*this);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("HttpRequest: the completion of " + _definition.url.substr(0, _definition.url.find('?')) +
               " threw a non-standard exception");
  }
}

void HttpRequest::EndWithoutDelivery(const std::string& reason) {
  {
    std::lock_guard lock(_mutex);
    // An earlier Abort keeps its own error text.
    if (!_aborted) {
      _aborted = true;
      _result = HttpResult::Aborted;
      _error = reason;
    }
    _onComplete = nullptr;
    _transferFinished = true;
  }
  _finishedSignal.notify_all();
}

}  // namespace Engine
