#pragma once
// LoopbackHttpsServer: an HTTPS server on 127.0.0.1 in the test process, with a fresh
// self-signed certificate for that address. Give CertificatePem() to the runtime's
// HttpClient::SetTrustedCertificates so requests to Url() are verified like any other.
// Routes are added before Start(); every served request is counted by path.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine::Testing {

class LoopbackHttpsServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    // GET only: a length above the body's announces that many bytes and closes the
    // connection after the body, as a download cut off midway.
    std::size_t declaredLength = 0;
    // GET only: the body goes out in twenty pieces spread over this long, as on a slow line.
    double paceSeconds = 0;
  };
  using Route = std::function<Response()>;
  // Gets the request's body.
  using PostRoute = std::function<Response(const std::string& body)>;

  LoopbackHttpsServer();
  ~LoopbackHttpsServer();
  LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
  LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

  void Get(const std::string& path, Route route);
  void Post(const std::string& path, PostRoute route);
  void Start();
  // "https://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;
  const std::string& CertificatePem() const { return _certificatePem; }
  int Requests(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::string _certificatePem;
  int _port = 0;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::map<std::string, int> _requests;
};

}  // namespace Engine::Testing
