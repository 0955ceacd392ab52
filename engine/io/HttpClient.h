#pragma once
// HttpClient: the runtime's HTTP worker. One thread drives every transfer through one libcurl
// multi handle; finished transfers post their completion to the runtime's main-thread queue.
// Made on the first HttpRequest::Send() of a runtime and destroyed with it: the destructor
// stops and joins the worker before the runtime goes, so no worker ever reaches a destroyed
// runtime. Requests still running then end as Aborted without a completion.
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

class HttpRequest;

class HttpClient : public RuntimeSystem {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Main thread. The first call starts the worker for this runtime.
  void Start(Runtime& runtime, std::shared_ptr<HttpRequest> request);
  void Abort(std::shared_ptr<HttpRequest> request);
  // Main thread. Every later transfer of this runtime trusts only these PEM certificates
  // instead of the system's store: for tests that serve HTTPS from a loopback server with a
  // certificate of their own. Empty: the system's store again.
  void SetTrustedCertificates(std::string pem);

 private:
  struct Transfer;
  void WorkerLoop();
  void Wake();

  Runtime* _runtime = nullptr;
  void* _multi = nullptr;  // CURLM*, owned
  std::thread _worker;
  std::mutex _mutex;  // guards the queues, the flag and the certificates below
  std::vector<std::shared_ptr<HttpRequest>> _toStart, _toAbort;
  bool _stopping = false;
  std::string _trustedPem;
  std::vector<std::weak_ptr<HttpRequest>> _issued;  // main thread: ended as Aborted at teardown
};

}  // namespace Engine
