/*
 * Sends one blocking HTTP request per call, each on its own curl handle. Post and Get share one
 * path: check the scheme, set up the handle, run the transfer on the calling thread, then turn
 * curl errors and statuses outside 200..299 into false with an error text. Post drops the response
 * body.
 */
#include "engine/sdk/CurlHttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace Engine::Sdk {

namespace {

// call_once makes threads that race to the first request wait until the global setup is done.
void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl may deliver a body in several pieces, so each is appended. Returning any other count would
// make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool Perform(const std::string& url, const std::string* postBody, const std::string& contentType, float timeout,
             std::string& response, std::string& error) {
  if (!IsHttpUrl(url)) {
    error = "not an http(s) address";
    return false;
  }
  InitOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    error = "curl could not start";
    return false;
  }
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Seconds become whole milliseconds: 2.5 gives 2500. This limit covers the whole transfer,
  // connecting included.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
  // Declared outside the branch because curl keeps only the pointer, so the list must live until
  // the transfer ends.
  std::unique_ptr<curl_slist, ListDeleter> headers;
  if (postBody) {
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // curl does not copy this body; the explicit size lets it hold zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
  }
  const CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK) {
    error = curl_easy_strerror(code);
    return false;
  }
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) {
    error = fmt::format("HTTP status {}", status);
    return false;
  }
  return true;
}

}  // namespace

bool CurlHttpTransport::Post(const std::string& url, const std::string& body, const std::string& contentType,
                             float timeoutSeconds, std::string& error) {
  std::string response;
  return Perform(url, &body, contentType, timeoutSeconds, response, error);
}

bool CurlHttpTransport::Get(const std::string& url, float timeoutSeconds, std::string& body, std::string& error) {
  body.clear();
  return Perform(url, nullptr, "", timeoutSeconds, body, error);
}

}  // namespace Engine::Sdk
