/*
 * Runs real requests against servers on the loopback address and checks what a caller sees. The
 * usual pattern is to send, wait for the worker with WaitForTransfer, then run a frame, because
 * only the frame publishes the result. The fixture offers both steps as Finish; tests that look at
 * the state between them make the calls themselves. Other tests cover failures, aborts,
 * certificates and a runtime that ends before its requests.
 */
#include "engine/io/HttpRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/HttpClient.h"
#include "engine/testing/LoopbackHttpsServer.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
constexpr auto kNetworkTimeout = 30s;  // loopback answers in milliseconds; this only bounds a hang on a loaded machine

// A loopback HTTP server on a free port. "/stall" holds its answer until the fixture ends.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Answers with the header it received, so the text shows that the request's own headers
    // arrived.
    _server.Get("/text", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hello " + req.get_header_value("X-Player"), "text/plain");
    });
    _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, req.get_header_value("Content-Type"));
    });
    _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    _server.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(Payload(), "application/octet-stream");
    });
    _server.Get("/to-file",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    _server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(_mutex);
      // Waits for the destructor's signal, with 10 s as the upper bound. The predicate makes a
      // release that came before the wait count as well.
      _released.wait_for(lock, 10s, [this] { return _release; });
      res.set_content("late", "text/plain");
    });
    // The port is known before the thread starts, so Url needs no lock.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // stop() is lost on a server whose accept loop has not begun yet.
    const auto deadline = std::chrono::steady_clock::now() + kNetworkTimeout;
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(_mutex);
      // Released before the server stops, or the join below could be held up by a stalled handler
      // for the rest of its 10 s.
      _release = true;
    }
    _released.notify_all();
    _server.stop();
    _thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

  static const std::string& Payload() {
    static const std::string payload = [] {
      std::string bytes(100000, '\0');
      // Steps through the byte values by 7: index 37 gives 259 % 256 = 3. As 7 and 256 share no
      // factor, each run of 256 bytes holds every value once, zero included, so a body cut at a
      // zero byte would be noticed.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
      return bytes;
    }();
    // The server's thread and the test both read this; a local static is built once even if they
    // arrive together.
    return payload;
  }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  std::mutex _mutex;
  std::condition_variable _released;
  bool _release = false;
};

// A loopback port that refuses connections: bound (so no other test can take it) but never
// listening, for as long as the object lives.
class RefusingLoopbackPort {
 public:
  RefusingLoopbackPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, which asks the system to pick a free one; getsockname then reads which it
    // was.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
  }
  ~RefusingLoopbackPort() { ::close(_fd); }
  // A copy would close the same descriptor a second time.
  RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
  RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;
  int Port() const { return _port; }

 private:
  int _fd;
  int _port = 0;
};

class HttpRequestTest : public ::testing::Test {
 protected:
  // Waits for the worker, then runs the one frame that delivers the completion.
  bool Finish(HttpRequest& request) {
    // A false return means the time-out passed, and no frame is run then.
    if (!request.WaitForTransfer(kNetworkTimeout)) return false;
    runtime.Step();
    return request.IsDone();
  }

  // Declared before the runtime and so destroyed after it: the runtime stops its transfers while
  // the server still exists.
  LoopbackServer server;
  Runtime runtime;
};

TEST_F(HttpRequestTest, GetCompletesOnTheMainThreadInALaterFrame) {
  int calls = 0;
  bool onMainThread = false;
  std::uint64_t frameOfCompletion = 0;
  HttpRequestDef def;
  // Built by hand and not through Get, which has no way to pass headers.
  def.url = server.Url("/text");
  def.headers = {{"X-Player", "Ann"}};
  auto request = HttpRequest::Send(def, [&](HttpRequest& r) {
    ++calls;
    onMainThread = runtime.IsMainThread();
    frameOfCompletion = runtime.GetClock().frameCount;
    EXPECT_EQ(r.Text(), "hello Ann");
  });
  // Read before any frame has run, so the frame of the completion must be greater.
  const std::uint64_t frameOfSend = runtime.GetClock().frameCount;
  // From here the outcome is stored and its delivery queued, but no frame has run, so the request
  // must still look unfinished.
  ASSERT_TRUE(request->WaitForTransfer(kNetworkTimeout));
  EXPECT_FALSE(request->IsDone()) << "the result is published by the frame loop, not the worker";
  EXPECT_EQ(calls, 0);

  runtime.Step();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onMainThread);
  EXPECT_GT(frameOfCompletion, frameOfSend);
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Error(), "");

  // Further frames would reveal a completion that was queued twice or left in place.
  runtime.RunFrames(3);
  EXPECT_EQ(calls, 1) << "a completion runs once";
}

TEST_F(HttpRequestTest, PostSendsBodyAndContentType) {
  const std::string json = R"({"name":"Ann","score":3})";
  auto request = HttpRequest::Post(server.Url("/echo"), json, "application/json");
  ASSERT_TRUE(Finish(*request));
  EXPECT_TRUE(request->Succeeded());
  // The handler sends back the body it received, so equal text shows that the POST body went out
  // and came back unchanged.
  EXPECT_EQ(request->Text(), json);
}

TEST_F(HttpRequestTest, BinaryBodyArrivesWholeWithProgress) {
  auto request = HttpRequest::Get(server.Url("/bytes"));
  ASSERT_TRUE(Finish(*request));
  ASSERT_TRUE(request->Succeeded());
  const std::string& expected = LoopbackServer::Payload();
  // The sizes must match first, because the comparison below reads as many bytes from expected as
  // the response holds.
  ASSERT_EQ(request->Bytes().size(), expected.size());
  EXPECT_TRUE(std::equal(request->Bytes().begin(), request->Bytes().end(),
                         reinterpret_cast<const std::uint8_t*>(expected.data())));
  // The count comes from the worker's progress reports, or from the body's size when those left it
  // at 0.
  EXPECT_EQ(request->DownloadedBytes(), expected.size());
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
}

TEST_F(HttpRequestTest, FailuresEndWithTheirKindAndText) {
  // Kept alive for the whole test, so the port stays taken and goes on refusing until the last
  // case has run.
  RefusingLoopbackPort refusing;
  const std::string refusedPort = std::to_string(refusing.Port());
  // One failure with the result, status, part of the error text and body it should end with; name
  // only labels the messages.
  struct Case {
    const char* name;
    HttpRequestDef def;
    HttpResult result;
    long status;
    const char* errorPart;
    const char* body;
  };
  // Defaults to no time-out and 67108864 bytes, the same as HttpRequestDef, so a case names only
  // what it changes.
  auto def = [](std::string url, float timeout = 0, std::size_t maxBytes = std::size_t{64} << 20) {
    HttpRequestDef d;
    d.url = std::move(url);
    d.timeoutSeconds = timeout;
    d.maxResponseBytes = maxBytes;
    return d;
  };
  HttpRequestDef badHeader = def(server.Url("/text"));
  // Sent as it stands, the line break would end this header and begin a second one, so the value
  // must be refused before any transfer starts.
  badHeader.headers = {{"X-Player", "Ann\r\nX-Admin: 1"}};
  // The time-out of 0.2 s is far below the 10 s the stalled answer may take. A status can stand
  // beside a connection error: the oversized body follows a 200 that had already arrived, and the
  // redirect's 302 is kept when libcurl will not follow it to a file address. Cases refused before
  // sending have status 0.
  const Case cases[] = {
      {"status 404", def(server.Url("/missing")), HttpResult::ProtocolError, 404, "HTTP 404", "nope"},
      {"refused", def("http://127.0.0.1:" + refusedPort + "/"), HttpResult::ConnectionError, 0, "", ""},
      {"time-out", def(server.Url("/stall"), 0.2f), HttpResult::ConnectionError, 0, "timed out", ""},
      {"too large", def(server.Url("/bytes"), 0, 1000), HttpResult::ConnectionError, 200, "larger than 1000", ""},
      {"file scheme", def("file:///etc/hostname"), HttpResult::ConnectionError, 0, "only http and https", ""},
      {"redirect to file", def(server.Url("/to-file")), HttpResult::ConnectionError, 302, "", ""},
      {"header injection", badHeader, HttpResult::ConnectionError, 0, "malformed", ""},
  };
  for (const auto& c : cases) {
    int calls = 0;
    auto request = HttpRequest::Send(c.def, [&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(Finish(*request)) << c.name;
    // A failed request still runs its completion, once.
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_FALSE(request->Succeeded()) << c.name;
    EXPECT_EQ(request->Result(), c.result) << c.name;
    EXPECT_EQ(request->StatusCode(), c.status) << c.name;
    EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << c.name << ": " << request->Error();
    // Holds for all cases, whatever part of the text they name: a failure has to explain itself.
    EXPECT_FALSE(request->Error().empty()) << c.name;
    EXPECT_EQ(request->Text(), c.body) << c.name;
  }
}

TEST_F(HttpRequestTest, RefusedRequestIsLoggedWithoutItsQuery) {
  std::vector<std::string> errors;
  // Collects errors only, so messages of other kinds do not disturb the count below.
  auto handler = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Error) errors.push_back(text);
  });
  auto request = HttpRequest::Get("ftp://example.invalid/file?token=secret");
  // The refusal is logged inside Get on this thread, so the handler can go at once. It refers to a
  // local vector and must not outlive it.
  Log::MessageReceived().Remove(handler);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ftp://example.invalid/file"), std::string::npos);
  EXPECT_EQ(errors[0].find("secret"), std::string::npos);
  EXPECT_FALSE(request->IsDone()) << "even a refusal completes in a later frame";
  runtime.Step();
  EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpRequestTest, AbortEndsAtOnceAndNeverCompletes) {
  int calls = 0;
  auto request = HttpRequest::Get(server.Url("/stall"), [&](HttpRequest&) { ++calls; });
  // No answer can be there yet, since the handler holds it back, so the abort meets an unfinished
  // request.
  runtime.Step();
  request->Abort();
  // Checked before the next frame: Abort sets the result itself and does not wait for the worker.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), HttpResult::Aborted);
  runtime.RunFrames(5);
  EXPECT_EQ(calls, 0);

  // A finished transfer aborted before its frame: still no completion.
  auto quick = HttpRequest::Get(server.Url("/text"), [&](HttpRequest&) { ++calls; });
  ASSERT_TRUE(quick->WaitForTransfer(kNetworkTimeout));
  // Deliver is already queued here. It finds the aborted flag when the frame runs it and returns
  // before touching the result or the completion.
  quick->Abort();
  runtime.RunFrames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(quick->Result(), HttpResult::Aborted);
}

TEST_F(HttpRequestTest, CompletionExceptionIsLoggedAndContained) {
  std::vector<std::string> exceptions;
  auto handler = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
    if (type == LogType::Exception) exceptions.push_back(text);
  });
  auto request = HttpRequest::Get(server.Url("/text"), [](HttpRequest&) { throw std::runtime_error("bad handler"); });
  // Reaching the next line shows that the exception did not leave the frame: Deliver catches it
  // and hands it to the log.
  ASSERT_TRUE(Finish(*request));
  // Removed only after the frame, because the exception is logged while the completion is being
  // delivered.
  Log::MessageReceived().Remove(handler);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].find("bad handler"), std::string::npos);
}

// Requests outliving their runtime: running, and finished but not yet delivered.
TEST(HttpsRequest, AServerIsReachedOnlyWhenItsCertificateIsTrusted) {
  // The server makes its own certificate, which the system's store does not know, so the first
  // request has to fail in the handshake.
  Testing::LoopbackHttpsServer server;
  server.Get("/motd", [] { return Testing::LoopbackHttpsServer::Response{200, "climb on"}; });
  server.Start();
  Runtime runtime;
  // The first request logs a warning as part of the test, so echoing is off until both are
  // through.
  Log::SetEcho(false);
  auto untrusted = HttpRequest::Get(server.Url("/motd"));
  // The wait keeps the two apart: the worker copies the certificates when it starts a transfer, so
  // changing them now cannot affect the first one.
  ASSERT_TRUE(untrusted->WaitForTransfer(kNetworkTimeout));
  runtime.GetSystem<HttpClient>().SetTrustedCertificates(server.CertificatePem());
  auto trusted = HttpRequest::Get(server.Url("/motd"));
  ASSERT_TRUE(trusted->WaitForTransfer(kNetworkTimeout));
  // One frame publishes both results, as both deliveries are already queued.
  runtime.Step();
  Log::SetEcho(true);
  EXPECT_EQ(untrusted->Result(), HttpResult::ConnectionError);
  // Only the trusted request got as far as the handler; the other ended before any HTTP was
  // exchanged.
  EXPECT_EQ(server.Requests("/motd"), 1);
  EXPECT_TRUE(trusted->Succeeded());
  EXPECT_EQ(trusted->Text(), "climb on");
}

TEST(HttpRequestLifetime, RuntimeEndingFirstAbortsWithoutCompletion) {
  // Outside the inner scope, as are the handles and the counter, so they are still there to
  // inspect once the runtime has gone.
  LoopbackServer server;
  std::shared_ptr<HttpRequest> running, undelivered;
  int calls = 0;
  {
    Runtime runtime;
    running = HttpRequest::Get(server.Url("/stall"), [&](HttpRequest&) { ++calls; });
    undelivered = HttpRequest::Get(server.Url("/text"), [&](HttpRequest&) { ++calls; });
    // Makes sure this request has finished and its delivery is queued, while the other is still
    // held by the server. No frame runs, so the runtime ends with one request in each state.
    ASSERT_TRUE(undelivered->WaitForTransfer(kNetworkTimeout));
  }
  EXPECT_EQ(calls, 0);
  for (const auto& request : {running, undelivered}) {
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::Aborted);
    // This text comes from the client's destructor; a call to Abort would have left "aborted"
    // instead.
    EXPECT_EQ(request->Error(), "the runtime ended");
  }
}

}  // namespace
}  // namespace Engine
