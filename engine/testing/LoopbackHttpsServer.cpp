/*
 * Serves HTTPS from a background thread to clients in the same process, under a certificate made
 * anew for each server. The constructor makes the key and certificate, keeps the PEM text and
 * hands both objects to httplib. Get() and Post() wrap a test's route in a handler that first
 * counts the request, then turns the returned Response into an httplib one. Handlers run on the
 * server's threads, so the counts they share with Requests() are guarded by the mutex. Start()
 * binds the port that Url() needs.
 */
#include "engine/testing/LoopbackHttpsServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Engine::Testing {
namespace {

// Frees both objects when the scope ends, also when MakeSelfSigned throws halfway; OpenSSL's free
// functions accept null.
struct KeyAndCertificate {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  ~KeyAndCertificate() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
};

void AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // Issuer and subject are the same certificate, because it signs itself.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) throw std::runtime_error("LoopbackHttpsServer: cannot make a certificate extension");
  // Adds a copy at the end (-1), so the extension made here must still be freed.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A P-256 key and a certificate for 127.0.0.1 signed by itself, valid for a day.
void MakeSelfSigned(KeyAndCertificate& made) {
  made.key = EVP_EC_gen("P-256");
  made.certificate = X509_new();
  if (!made.key || !made.certificate) throw std::runtime_error("LoopbackHttpsServer: cannot make a key");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(made.certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made.certificate), 1);
  // Starts a minute in the past, so that the certificate is already valid at the first handshake.
  X509_gmtime_adj(X509_getm_notBefore(made.certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(made.certificate), 24 * 60 * 60);
  X509_set_pubkey(made.certificate, made.key);
  X509_NAME* name = X509_get_subject_name(made.certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(made.certificate, name);
  AddExtension(made.certificate, NID_basic_constraints, "critical,CA:TRUE");
  // Clients match an address in a URL against the IP entry; the DNS entry serves requests to
  // localhost.
  AddExtension(made.certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Signing comes last, as the signature covers every field set above.
  if (X509_sign(made.certificate, made.key, EVP_sha256()) == 0)
    throw std::runtime_error("LoopbackHttpsServer: cannot sign the certificate");
}

std::string ToPem(X509* certificate) {
  BIO* memory = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(memory, certificate);
  char* data = nullptr;
  // data points into the BIO's own buffer, so the text is copied before BIO_free.
  const long size = BIO_get_mem_data(memory, &data);
  std::string pem(data, static_cast<std::size_t>(size));
  BIO_free(memory);
  return pem;
}

}  // namespace

struct LoopbackHttpsServer::Impl {
  std::unique_ptr<httplib::SSLServer> server;
};

LoopbackHttpsServer::LoopbackHttpsServer() : _impl(std::make_unique<Impl>()) {
  KeyAndCertificate made;
  MakeSelfSigned(made);
  _certificatePem = ToPem(made.certificate);
  _impl->server = std::make_unique<httplib::SSLServer>(made.certificate, made.key);  // takes its own references
  if (!_impl->server->is_valid()) throw std::runtime_error("LoopbackHttpsServer: the TLS context was refused");
  _impl->server->set_keep_alive_max_count(1);  // no idle connection holds up stop()
}

// Joining first matters: running handlers use _mutex and _requests, which are destroyed after this
// body. Without Start() there is no thread to stop.
LoopbackHttpsServer::~LoopbackHttpsServer() {
  if (_thread.joinable()) {
    _impl->server->stop();
    _thread.join();
  }
}

void LoopbackHttpsServer::Get(const std::string& path, Route route) {
  _impl->server->Get(path, [this, path, route](const httplib::Request&, httplib::Response& res) {
    {
      // The lock ends before route() runs, so a route may call Requests() and a slow one does not
      // block other counts.
      std::lock_guard lock(_mutex);
      ++_requests[path];
    }
    const Response response = route();
    res.status = response.status;
    if (response.paceSeconds > 0) {
      constexpr std::size_t pieces = 20;
      // Rounds up so that twenty pieces are enough: 1010 bytes give (1010 + 19) / 20 = 51, so
      // nineteen pieces of 51 and a last one of 41. The minimum of 1 matters only for an empty
      // body.
      const std::size_t piece = std::max<std::size_t>(1, (response.body.size() + pieces - 1) / pieces);
      const auto pause = std::chrono::duration<double>(response.paceSeconds / pieces);
      // httplib calls the provider after this handler has returned, so the lambda keeps its own
      // copy of the body.
      res.set_content_provider(response.body.size(), response.contentType.c_str(),
                               [body = response.body, piece, pause](std::size_t offset, std::size_t,
                                                                    httplib::DataSink& sink) {
                                 std::this_thread::sleep_for(pause);
                                 sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                                 return true;
                               });
      return;
    }
    // The default declaredLength of 0 ends here for every body; only a length above the body's
    // size goes on.
    if (response.declaredLength <= response.body.size()) {
      res.set_content(response.body, response.contentType.c_str());
      return;
    }
    // Promise more than the body and drop the connection after it: a cut-off download.
    res.set_content_provider(response.declaredLength, response.contentType.c_str(),
                             [body = response.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // With 10 bytes of body and 100 declared, the call at offset 0
                               // sends the 10 and returns true; the next, at offset 10, returns
                               // false, which makes httplib give up the response.
                               if (offset < body.size()) sink.write(body.data() + offset, body.size() - offset);
                               return offset < body.size();
                             });
  });
}

void LoopbackHttpsServer::Post(const std::string& path, PostRoute route) {
  _impl->server->Post(path, [this, path, route](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(_mutex);
      ++_requests[path];
    }
    const Response response = route(req.body);
    res.status = response.status;
    res.set_content(response.body, response.contentType.c_str());
  });
}

void LoopbackHttpsServer::Start() {
  // Binding before the thread starts makes the port known, and a failure throws on the caller's
  // thread.
  _port = _impl->server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("LoopbackHttpsServer: no free loopback port");
  _thread = std::thread([this] { _impl->server->listen_after_bind(); });
  while (!_impl->server->is_running()) std::this_thread::yield();
}

std::string LoopbackHttpsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(_port) + path;
}

int LoopbackHttpsServer::Requests(const std::string& path) const {
  std::lock_guard lock(_mutex);
  const auto found = _requests.find(path);
  return found == _requests.end() ? 0 : found->second;
}

}  // namespace Engine::Testing
