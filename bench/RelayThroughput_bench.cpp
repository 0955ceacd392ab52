// Relayed transform updates per second through the room server (8 rooms x 8 players) against
// a bare ENet host that forwards the same packets to the same groups without looking at
// them, with the same clients in the same run. Also the wire bytes per delivered update
// against its 28-byte payload (a position and a rotation).
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/EmbeddedServer.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"

namespace {

using namespace Engine::Net;

constexpr int kRooms = 8;
constexpr int kPlayersPerRoom = 8;
constexpr std::size_t kPayload = 28;

struct Client {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  std::string update;  // the packet this client sends each round
  std::uint64_t delivered = 0;
  bool connected = false, joined = false;
};

void Send(Client& c, const std::string& bytes, bool reliable) {
  ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(c.peer, reliable ? kReliableChannel : kUnreliableChannel, p);
}

std::string Bytes(const MessageWriter& w) { return std::string(w.Data(), w.Size()); }

// Drains a client; counts updates (entries of relayed batches, or raw packets).
void Drain(Client& c, bool raw) {
  ENetEvent e;
  while (enet_host_service(c.host, &e, 0) > 0) {
    if (e.type == ENET_EVENT_TYPE_CONNECT) c.connected = true;
    if (e.type != ENET_EVENT_TYPE_RECEIVE) continue;
    if (raw) {
      ++c.delivered;
    } else {
      MessageReader m;
      std::string error;
      if (m.Parse(e.packet->data, e.packet->dataLength, error)) {
        if (m.Type() == MessageType::ViewUpdateEvents) c.delivered += m.Field(0).via.array.size / 2;
        if (m.Type() == MessageType::JoinedRoom) c.joined = true;
      }
    }
    enet_packet_destroy(e.packet);
  }
}

std::vector<Client> MakeClients(std::uint16_t port) {
  std::vector<Client> clients(kRooms * kPlayersPerRoom);
  for (auto& c : clients) {
    c.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    c.peer = enet_host_connect(c.host, &a, kChannelCount, kProtocolVersion);
  }
  return clients;
}

void Destroy(std::vector<Client>& clients) {
  for (auto& c : clients) enet_host_destroy(c.host);
}

template <typename F>
bool Until(std::vector<Client>& clients, bool raw, F condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    for (auto& c : clients) Drain(c, raw);
  }
  return true;
}

// One round: every client sends its update, then the clients drain until every other
// member of its room has it (or a short time-out for lost datagrams).
std::uint64_t Round(std::vector<Client>& clients, bool raw) {
  std::uint64_t before = 0;
  for (auto& c : clients) before += c.delivered;
  for (auto& c : clients) {
    Send(c, c.update, false);
    enet_host_flush(c.host);
  }
  const std::uint64_t expected = before + clients.size() * (kPlayersPerRoom - 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  std::uint64_t now = before;
  while (now < expected && std::chrono::steady_clock::now() < deadline) {
    now = 0;
    for (auto& c : clients) Drain(c, raw), now += c.delivered;
  }
  return now - before;
}

double gServerRate = 0, gRawRate = 0;

void BM_ServerRelay(benchmark::State& state) {
  EnsureEnetInitialized();
  EmbeddedServer server;
  ServerOptions options;
  options.port = 0;
  options.maxClients = kRooms * kPlayersPerRoom;
  if (!server.Start(options)) return state.SkipWithError("server did not start");
  auto clients = MakeClients(server.Port());
  Until(clients, false, [&] { for (auto& c : clients) if (!c.connected) return false; return true; });
  for (std::size_t i = 0; i < clients.size(); ++i) {
    MessageWriter hello(MessageType::Hello, 3);
    hello.String("bench").String("1.0").String("bench-token-" + std::to_string(1000000 + i));
    Send(clients[i], Bytes(hello), true);
    const std::string room = "Room" + std::to_string(i / kPlayersPerRoom);
    if (i % kPlayersPerRoom == 0) {
      MessageWriter create(MessageType::CreateRoom, 4);
      create.String(room).Table({{"maxPlayers", kPlayersPerRoom}}).String("").Table({});
      Send(clients[i], Bytes(create), true);
      enet_host_flush(clients[i].host);
      Until(clients, false, [&] { return clients[i].joined; });
    } else {
      MessageWriter join(MessageType::JoinRoom, 4);
      join.String(room).String("").Bool(false).Table({});
      Send(clients[i], Bytes(join), true);
    }
    enet_host_flush(clients[i].host);
  }
  Until(clients, false, [&] { for (auto& c : clients) if (!c.joined) return false; return true; });
  for (std::size_t i = 0; i < clients.size(); ++i) {
    // Each player owns one object; its id comes from the actor number the room gave.
    const int actor = static_cast<int>(i % kPlayersPerRoom) + 1;
    MessageWriter inst(MessageType::Instantiate, 5);
    inst.Int(actor * kViewIdsPerActor + 1).String("Prefabs/Character").ArrayHeader(3).Float(0).Float(0).Float(0);
    inst.ArrayHeader(4).Float(1).Float(0).Float(0).Float(0).ArrayHeader(0);
    Send(clients[i], Bytes(inst), true);
    enet_host_flush(clients[i].host);
    const char payload[kPayload] = {1};
    MessageWriter update(MessageType::ViewUpdates, 1);
    update.ArrayHeader(2).Int(actor * kViewIdsPerActor + 1).Bytes(payload, kPayload);
    clients[i].update = Bytes(update);
  }
  for (auto& c : clients) Drain(c, false);
  for (auto& c : clients) c.host->totalReceivedData = 0, c.delivered = 0;
  std::uint64_t delivered = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) delivered += Round(clients, false);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::uint64_t received = 0;
  for (auto& c : clients) received += c.host->totalReceivedData;
  gServerRate = delivered / seconds;
  state.counters["updates/s"] = gServerRate;
  const double perUpdate = delivered ? static_cast<double>(received) / delivered : 0;
  state.counters["wire bytes/update"] = perUpdate;
  std::printf("wire bytes per transform update: %.1f for a %zu-byte payload (ratio %.2f)\n", perUpdate, kPayload,
              perUpdate / kPayload);
  Destroy(clients);
}

// The bare host: forwards each packet to the other members of the sender's group of 8.
void BM_RawEnetRelay(benchmark::State& state) {
  EnsureEnetInitialized();
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  a.port = 0;
  ENetHost* host = enet_host_create(&a, kRooms * kPlayersPerRoom + 4, kChannelCount, 0, 0);
  if (!host) return state.SkipWithError("raw host did not start");
  ENetAddress bound{};
  enet_socket_get_address(host->socket, &bound);
  std::atomic<bool> stop{false};
  std::vector<ENetPeer*> order;
  std::thread relay([&] {
    ENetEvent e;
    while (!stop) {
      if (enet_host_service(host, &e, 2) <= 0) continue;
      do {
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
          e.peer->data = reinterpret_cast<void*>(order.size());
          order.push_back(e.peer);
        } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
          const auto index = reinterpret_cast<std::size_t>(e.peer->data);
          const std::size_t group = index / kPlayersPerRoom * kPlayersPerRoom;
          for (std::size_t j = group; j < group + kPlayersPerRoom && j < order.size(); ++j)
            if (j != index) enet_peer_send(order[j], kUnreliableChannel, enet_packet_create(e.packet->data, e.packet->dataLength, 0));
          enet_packet_destroy(e.packet);
        }
      } while (enet_host_check_events(host, &e) > 0);
      enet_host_flush(host);
    }
  });
  auto clients = MakeClients(bound.port);
  // Connect one at a time so the relay's order matches the client order.
  for (auto& c : clients) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!c.connected && std::chrono::steady_clock::now() < deadline) Drain(c, true);
  }
  const char payload[kPayload] = {1};
  MessageWriter update(MessageType::ViewUpdates, 1);
  update.ArrayHeader(2).Int(1001).Bytes(payload, kPayload);
  for (auto& c : clients) c.update = Bytes(update);
  std::uint64_t delivered = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) delivered += Round(clients, true);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  gRawRate = delivered / seconds;
  state.counters["updates/s"] = gRawRate;
  Destroy(clients);
  stop = true;
  relay.join();
  enet_host_destroy(host);
}

BENCHMARK(BM_RawEnetRelay)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerRelay)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gRawRate > 0) std::printf("server relay ratio (server / raw ENet): %.2f\n", gServerRate / gRawRate);
  return 0;
}
