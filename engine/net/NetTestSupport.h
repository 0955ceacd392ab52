/*
 * Builds a test's network in layers: SetUp() starts the server, AddClient() makes a client for its
 * address, Connected() waits until that client is ready, and the lobby and room helpers send one
 * more request and wait again. The waiting happens in Pump(), which steps the shared runtime until
 * the state is reached or time is up.
 */
#pragma once
// Shared pieces of the network tests: a runtime, a room server on a free loopback port,
// clients pointed at it, and a bounded real-time pump. Included only by *_test.cpp files.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/EmbeddedServer.h"
#include "engine/net/NetworkClient.h"

namespace Engine::Net::Testing {

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(ServerOptions{}); }

  void StartServer(ServerOptions options) {
    // SetUp() has already started a server, so a test that calls this with its own options
    // replaces that one. Port 0 lets the system pick a free port.
    server.Stop();
    options.bindAddress = "127.0.0.1";
    options.port = 0;
    ASSERT_TRUE(server.Start(std::move(options)));
  }

  std::string Address() const { return "127.0.0.1:" + std::to_string(server.Port()); }

  NetworkClient& AddClient(const std::string& nickname) {
    NetworkSettings settings;
    settings.RegionAddresses["eu"] = Address();
    settings.StartEmbeddedServer = false;
    // Held by pointer so that references handed out earlier stay valid when the vector grows.
    clients.push_back(std::make_unique<NetworkClient>(settings));
    clients.back()->SetNickName(nickname);
    return *clients.back();
  }

  // Steps frames until the condition holds; false after `seconds` of real time.
  bool Pump(const std::function<bool()>& condition, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds at once.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      runtime.Step();
      std::this_thread::yield();
    }
    return true;
  }

  NetworkClient& Connected(const std::string& nickname) {
    NetworkClient& c = AddClient(nickname);
    EXPECT_TRUE(c.ConnectUsingSettings());
    // ASSERT cannot be used in a function that returns a value, so after a failure here the test
    // goes on with a client that is not ready.
    EXPECT_TRUE(Pump([&] { return c.IsConnectedAndReady(); })) << nickname << " did not connect";
    return c;
  }

  NetworkClient& InLobby(const std::string& nickname) {
    NetworkClient& c = Connected(nickname);
    c.JoinLobby();
    EXPECT_TRUE(Pump([&] { return c.InLobby(); })) << nickname << " did not reach the lobby";
    return c;
  }

  NetworkClient& Creator(const std::string& nickname, const std::string& room, const RoomOptions& options = {}) {
    NetworkClient& c = Connected(nickname);
    c.CreateRoom(room, options);
    EXPECT_TRUE(Pump([&] { return c.InRoom(); })) << nickname << " did not create " << room;
    return c;
  }

  NetworkClient& Joiner(const std::string& nickname, const std::string& room) {
    NetworkClient& c = Connected(nickname);
    c.JoinRoom(room);
    EXPECT_TRUE(Pump([&] { return c.InRoom(); })) << nickname << " did not join " << room;
    return c;
  }

  // Members are destroyed in reverse order: the clients, then the server, then the runtime.
  Runtime runtime;
  EmbeddedServer server;
  std::vector<std::unique_ptr<NetworkClient>> clients;
};

}  // namespace Engine::Net::Testing
