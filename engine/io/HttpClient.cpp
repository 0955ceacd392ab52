/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle. Start checks a request
 * on the main thread and queues it; WorkerLoop takes the queues over, gives each request a
 * Transfer with its own easy handle, and lets libcurl drive them together. A finished transfer
 * becomes an Outcome, which the request stores before its Deliver is posted to the main thread.
 * The mutex guards what both threads touch, and Wake ends the worker's poll after a change, so the
 * change must be made before the call.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/HttpRequest.h"

namespace Engine {
namespace {

constexpr int kPollMilliseconds = 1000;  // ms: the worker also wakes on every queue change
constexpr long kMaxRedirects = 5;

// libcurl's global setup has to precede its other calls; the flag keeps it to one run per process,
// however many clients are made.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The address without its query and fragment: those may carry tokens, which stay out of logs.
std::string LoggableUrl(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A ':' would end the name early, and a blank, control character or byte from 0x7f up has no place
// in one.
bool ValidHeaderName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (c <= ' ' || c == ':' || c >= 0x7f) return false;
  return true;
}

// Why the definition cannot be sent, or empty.
std::string Refusal(const HttpRequestDef& def) {
  const std::string& url = def.url;
  auto startsWith = [&](const char* prefix) {
    const std::size_t n = std::char_traits<char>::length(prefix);
    if (url.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return "only http and https addresses are allowed";
  if (HasLineBreak(url) || url.find(' ') != std::string::npos) return "the address holds blanks or line breaks";
  for (const auto& [name, value] : def.headers)
    if (!ValidHeaderName(name) || HasLineBreak(value)) return "the header \"" + name + "\" is malformed";
  if (HasLineBreak(def.contentType)) return "the content type holds line breaks";
  return {};
}

}  // namespace

// One running request with its libcurl handles and buffers. libcurl keeps pointers to this object
// and to errorText, so it must not move: the worker holds it by unique_ptr, and growing or erasing
// from the list leaves its address alone.
struct HttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  std::string body;
  std::string trustedPem;  // empty: the system's certificate store
  bool tooLarge = false;

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // The check comes before the append, so body never exceeds the limit: with a limit of 1000 and
    // 900 bytes held, a block of 200 is refused whole.
    if (t->body.size() + n > t->request->Definition().maxResponseBytes) {
      t->tooLarge = true;
      return 0;  // makes libcurl stop with a write error
    }
    t->body.append(data, n);
    return n;
  }

  static int Progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(self);
    // libcurl counts in signed numbers; clamping at 0 keeps a negative one from turning into a
    // huge unsigned value.
    t->request->ReportProgress(static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0)),
                               static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    return 0;
  }

  bool Configure() {
    easy = curl_easy_init();
    if (!easy) return false;
    const HttpRequestDef& def = request->Definition();
    curl_easy_setopt(easy, CURLOPT_URL, def.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Without this libcurl may use signals for time-outs, which does not suit a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // libcurl calls the progress function only while this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // libcurl reads 0 ms as no limit, so a tiny time-out is raised to 1 ms: 0.0004 s gives 0.4,
    // cut to 0, and would otherwise never expire.
    if (def.timeoutSeconds > 0)
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(def.timeoutSeconds * 1000.0f)));
    for (const auto& [name, value] : def.headers) {
      // "Name;" sends a header with an empty value; "Name:" would remove it.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      // The list copies the line, so the temporary string may go.
      headers = curl_slist_append(headers, line.c_str());
    }
    if (def.method == HttpMethod::Post) {
      if (!def.contentType.empty()) headers = curl_slist_append(headers, ("Content-Type: " + def.contentType).c_str());
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(def.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, def.body.data());  // the request outlives the transfer
    }
    // libcurl does not copy this list; it must live until the easy handle is cleaned up.
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!trustedPem.empty()) {
      // The copy flag lets libcurl keep the certificates after this local blob is gone.
      curl_blob certificates{trustedPem.data(), trustedPem.size(), CURL_BLOB_COPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
    }
    return true;
  }

  // Reads the status first, so a failure after the response headers keeps it, as with a body over
  // the limit. That case is tested before code, which would only report a general write error. The
  // body is moved out, so this can be called once per transfer.
  HttpRequest::Outcome Outcome(CURLcode code) {
    HttpRequest::Outcome outcome;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
    if (tooLarge) {
      outcome.result = HttpResult::ConnectionError;
      outcome.error = "the response is larger than " + std::to_string(request->Definition().maxResponseBytes) +
                      " bytes";
    } else if (code != CURLE_OK) {
      outcome.result = HttpResult::ConnectionError;
      outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (outcome.statusCode >= 200 && outcome.statusCode < 300) {
      outcome.result = HttpResult::Success;
    } else {
      outcome.result = HttpResult::ProtocolError;
      outcome.error = "HTTP " + std::to_string(outcome.statusCode);
    }
    outcome.body = std::move(body);
    return outcome;
  }
};

HttpClient::HttpClient() {
  InitCurlOnce();
  _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  Wake();
  // The worker must have ended before the lines below: it uses the multi handle, and it could
  // otherwise finish a request while this thread is ending it.
  if (_worker.joinable()) _worker.join();
  // Covers queued, running and finished-but-undelivered requests alike: their posted
  // completions die with the runtime's queue.
  for (const auto& weak : _issued)
    if (auto request = weak.lock(); request && !request->IsDone()) request->EndWithoutDelivery("the runtime ended");
  if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// curl_multi_wakeup may be called from another thread while the worker polls. A wake-up sent
// before the poll begins is kept and ends that next poll at once.
void HttpClient::Wake() {
  if (_multi) curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void HttpClient::Start(Runtime& runtime, std::shared_ptr<HttpRequest> request) {
  // Drops finished and released requests here, so the list does not grow with every request ever
  // sent.
  std::erase_if(_issued, [](const auto& weak) {
    auto r = weak.lock();
    return !r || r->IsDone();
  });
  _issued.push_back(request);
  const std::string refusal = Refusal(request->Definition());
  if (!refusal.empty() || !_multi) {
    const std::string why = _multi ? refusal : "libcurl could not start";
    Log::Error("HttpRequest: " + LoggableUrl(request->Definition().url) + " not sent: " + why);
    // A refused request takes the same path as a finished one, so its completion also comes from
    // the main-thread queue and not from inside this call.
    request->FinishTransfer({HttpResult::ConnectionError, 0, why, {}},
                            [&] { runtime.PostToMainThread([request] { request->Deliver(); }); });
    return;
  }
  if (!_runtime) {
    // Set before the thread starts, because the worker reads it without the lock.
    _runtime = &runtime;
    _worker = std::thread([this] { WorkerLoop(); });
  }
  {
    std::lock_guard lock(_mutex);
    _toStart.push_back(std::move(request));
  }
  Wake();
}

void HttpClient::SetTrustedCertificates(std::string pem) {
  std::lock_guard lock(_mutex);
  _trustedPem = std::move(pem);
}

void HttpClient::Abort(std::shared_ptr<HttpRequest> request) {
  {
    std::lock_guard lock(_mutex);
    _toAbort.push_back(std::move(request));
  }
  Wake();
}

void HttpClient::WorkerLoop() {
  CURLM* multi = static_cast<CURLM*>(_multi);
  std::vector<std::unique_ptr<Transfer>> active;
  // Takes the transfer out of both the list and the multi handle and passes ownership to the
  // caller; null when the handle is not in the list. Dropping the result frees the transfer.
  auto remove = [&](CURL* easy) {
    auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
    std::unique_ptr<Transfer> transfer;
    if (it != active.end()) {
      transfer = std::move(*it);
      active.erase(it);
      curl_multi_remove_handle(multi, easy);
    }
    return transfer;
  };

  for (;;) {
    std::vector<std::shared_ptr<HttpRequest>> toStart, toAbort;
    std::string trustedPem;
    {
      std::lock_guard lock(_mutex);
      if (_stopping) break;
      // Swapping empties the shared queues in one short lock, so the main thread does not wait
      // while transfers are set up.
      toStart.swap(_toStart);
      toAbort.swap(_toAbort);
      trustedPem = _trustedPem;
    }
    for (auto& request : toStart) {
      auto transfer = std::make_unique<Transfer>();
      transfer->request = std::move(request);
      transfer->trustedPem = trustedPem;
      if (!transfer->Configure() || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        // The posted function needs its own reference, as the transfer is destroyed at the end of
        // this pass.
        auto finished = transfer->request;
        finished->FinishTransfer({HttpResult::ConnectionError, 0, "libcurl could not start the transfer", {}},
                                 [&] { _runtime->PostToMainThread([finished] { finished->Deliver(); }); });
        continue;
      }
      active.push_back(std::move(transfer));
    }
    // Aborts come after starts, so a request sent and aborted between two passes is already in the
    // list and gets found. One that has finished is no longer there and is passed over.
    for (auto& request : toAbort) {
      for (const auto& t : active) {
        if (t->request != request) continue;
        remove(t->easy);
        // The removal has changed the list under this loop, so it must not go on.
        break;
      }
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Copied before the removal, which makes the message's memory invalid.
      const CURLcode code = message->data.result;
      std::unique_ptr<Transfer> transfer = remove(message->easy_handle);
      if (!transfer) continue;
      HttpRequest::Outcome outcome = transfer->Outcome(code);
      if (outcome.result == HttpResult::ConnectionError)
        Log::Warning("HttpRequest: " + LoggableUrl(transfer->request->Definition().url) + " failed: " + outcome.error);
      std::shared_ptr<HttpRequest> request = transfer->request;
      request->FinishTransfer(std::move(outcome),
                              [&] { _runtime->PostToMainThread([request] { request->Deliver(); }); });
    }
    // Sleeps until a socket is ready, libcurl's own timer is due, Wake is called or the second is
    // over.
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }

  // Easy handles must leave the multi handle before they are cleaned up, which happens when the
  // list is destroyed on return.
  for (const auto& t : active) curl_multi_remove_handle(multi, t->easy);
}

}  // namespace Engine
