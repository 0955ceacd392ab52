// The relay's own cost of transform updates in one room of 8 and of 32 players: the CPU time
// of the room server's thread per delivered update against that of a bare ENet host that
// forwards the same packets to the same group without looking at them, with the same clients. Each client sends its
// update at 20 Hz at its own phase of the period, as players' games do, so the relay meets a
// steady stream rather than bursts. Each iteration is one 50 ms period, timed by the relay
// thread's CPU clock; the two sides run as interleaved repetitions and the last lines print
// the ratio of their medians per update. Also the wire bytes per delivered update against its
// 28-byte payload (a position and a rotation).
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "InterleavedRuns.h"
#include "engine/core/Log.h"
#include "engine/net/ChallengedConnect.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/RoomServer.h"

namespace {

using namespace Engine::Net;

constexpr std::size_t kPayload = 28;
constexpr auto kSendPeriod = std::chrono::microseconds(50000);  // 20 Hz
constexpr auto kDrainPause = std::chrono::microseconds(250);

struct Client {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  std::unique_ptr<ChallengedConnect> connect;  // through the room server's connect challenge
  std::string update;                          // the packet this client sends each round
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
  if (c.connect) c.connect->Update(), c.peer = c.connect->Peer();
}

std::vector<Client> MakeClients(std::uint16_t port, bool challenged, int players) {
  std::vector<Client> clients(static_cast<std::size_t>(players));
  for (auto& c : clients) {
    c.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    ENetAddress a{};
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    if (challenged) {
      c.connect = std::make_unique<ChallengedConnect>(c.host, a, kProtocolVersion);
      c.peer = c.connect->Peer();
    } else {
      c.peer = enet_host_connect(c.host, &a, kChannelCount, kProtocolVersion);
    }
  }
  return clients;
}

void Destroy(std::vector<Client>& clients) {
  for (auto& c : clients) {
    c.connect.reset();
    enet_host_destroy(c.host);
  }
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

// The CPU time `thread` has used, in seconds.
double ThreadCpuSeconds(std::thread& thread) {
  clockid_t clock;
  timespec used{};
  if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 || clock_gettime(clock, &used) != 0) return 0;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// Each iteration is one send period: client k sends at k/n of it, and all clients drain in
// between. The iteration's time is the CPU the relay thread spent in it.
std::uint64_t PlayPeriods(benchmark::State& state, std::vector<Client>& clients, bool raw, std::thread& relay) {
  using Clock = std::chrono::steady_clock;
  std::uint64_t before = 0;
  for (auto& c : clients) before += c.delivered;
  const auto n = static_cast<long>(clients.size());
  auto periodStart = Clock::now();
  double cpu = ThreadCpuSeconds(relay);
  for (auto _ : state) {
    for (long k = 0; k < n; ++k) {
      const auto due = periodStart + kSendPeriod * k / n;
      while (Clock::now() < due) {
        for (auto& c : clients) Drain(c, raw);
        std::this_thread::sleep_until(std::min(due, Clock::now() + kDrainPause));
      }
      Client& c = clients[static_cast<std::size_t>(k)];
      Send(c, c.update, false);
      enet_host_flush(c.host);
    }
    periodStart += kSendPeriod;
    const double now = ThreadCpuSeconds(relay);
    state.SetIterationTime(now - cpu);
    cpu = now;
  }
  // The last period's updates are still on their way.
  const auto deadline = Clock::now() + std::chrono::milliseconds(200);
  const std::uint64_t expected = before +
                                 static_cast<std::uint64_t>(state.iterations()) * clients.size() * (clients.size() - 1);
  std::uint64_t now = before;
  while (now < expected && Clock::now() < deadline) {
    now = 0;
    for (auto& c : clients) Drain(c, raw), now += c.delivered;
  }
  return now - before;
}

void ReportRate(benchmark::State& state, std::uint64_t delivered, double cpuSeconds) {
  state.counters["updates"] = static_cast<double>(delivered);
  state.counters["relay CPU us/update"] = delivered ? cpuSeconds * 1e6 / static_cast<double>(delivered) : 0;
}

void BM_ServerRelay(benchmark::State& state) {
  EnsureEnetInitialized();
  const int players = static_cast<int>(state.range(0));
  ServerOptions options;
  options.port = 0;
  options.maxClients = players;
  // Every client of the benchmark connects from loopback.
  options.maxPeersPerAddress = options.maxClients + 4;
  options.maxPendingPerAddress = options.maxClients + 4;
  RoomServer server(options);
  if (!server.Start()) return state.SkipWithError("server did not start");
  std::atomic<bool> stop{false};
  std::thread relay([&] { server.Run(stop); });
  auto clients = MakeClients(server.Port(), true, players);
  Until(clients, false, [&] {
    for (auto& c : clients)
      if (!c.connected) return false;
    return true;
  });
  for (std::size_t i = 0; i < clients.size(); ++i) {
    MessageWriter hello(MessageType::Hello, 3);
    hello.String("bench").String("1.0").String("bench-token-" + std::to_string(1000000 + i));
    Send(clients[i], Bytes(hello), true);
    const std::string room = "Room";
    if (i == 0) {
      MessageWriter create(MessageType::CreateRoom, 4);
      create.String(room).Table({{"maxPlayers", players}}).String("").Table({});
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
  Until(clients, false, [&] {
    for (auto& c : clients)
      if (!c.joined) return false;
    return true;
  });
  for (std::size_t i = 0; i < clients.size(); ++i) {
    // Each player owns one object; its id comes from the actor number the room gave.
    const int actor = static_cast<int>(i) + 1;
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
  const double cpuBefore = ThreadCpuSeconds(relay);
  const std::uint64_t delivered = PlayPeriods(state, clients, false, relay);
  ReportRate(state, delivered, ThreadCpuSeconds(relay) - cpuBefore);
  std::uint64_t received = 0;
  for (auto& c : clients) received += c.host->totalReceivedData;
  const double perUpdate = delivered ? static_cast<double>(received) / static_cast<double>(delivered) : 0;
  state.counters["wire bytes/update"] = perUpdate;
  std::printf("%d players: wire bytes per transform update: %.1f for a %zu-byte payload (ratio %.2f)\n", players,
              perUpdate, kPayload, perUpdate / kPayload);
  Destroy(clients);
  stop = true;
  relay.join();
}

// The bare host: forwards each packet to every other client.
void BM_RawEnetRelay(benchmark::State& state) {
  EnsureEnetInitialized();
  const int players = static_cast<int>(state.range(0));
  ENetAddress a{};
  enet_address_set_host_ip(&a, "127.0.0.1");
  a.port = 0;
  ENetHost* host = enet_host_create(&a, static_cast<std::size_t>(players) + 4, kChannelCount, 0, 0);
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
          for (std::size_t j = 0; j < order.size(); ++j)
            if (j != index)
              enet_peer_send(order[j], kUnreliableChannel, enet_packet_create(e.packet->data, e.packet->dataLength, 0));
          enet_packet_destroy(e.packet);
        }
      } while (enet_host_check_events(host, &e) > 0);
      enet_host_flush(host);
    }
  });
  auto clients = MakeClients(bound.port, false, players);
  // Connect one at a time so the relay's order matches the client order.
  for (auto& c : clients) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!c.connected && std::chrono::steady_clock::now() < deadline) Drain(c, true);
  }
  const char payload[kPayload] = {1};
  MessageWriter update(MessageType::ViewUpdates, 1);
  update.ArrayHeader(2).Int(1001).Bytes(payload, kPayload);
  for (auto& c : clients) c.update = Bytes(update);
  const double cpuBefore = ThreadCpuSeconds(relay);
  const std::uint64_t delivered = PlayPeriods(state, clients, true, relay);
  ReportRate(state, delivered, ThreadCpuSeconds(relay) - cpuBefore);
  Destroy(clients);
  stop = true;
  relay.join();
  enet_host_destroy(host);
}

// 60 periods (3 s) a repetition, with 8 and 32 players in the room.
BENCHMARK(BM_RawEnetRelay)
    ->Arg(8)
    ->Arg(32)
    ->Iterations(60)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerRelay)
    ->Arg(8)
    ->Arg(32)
    ->Iterations(60)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Engine::Log::SetEcho(false);  // the server's log of 64 joins would bury the results
  const auto medians = Bench::RunInterleaved(argc, argv);
  // The relay's checks (budgets, send queues, the connect challenge's hook on every
  // datagram) may cost it at most a tenth against the bare host.
  for (const char* players : {"8", "32"}) {
    const std::string arg = std::string("/") + players;
    const double ratio = Bench::Ratio(medians, ("BM_RawEnetRelay" + arg).c_str(), ("BM_ServerRelay" + arg).c_str());
    std::printf("%s players: relay throughput ratio (raw ENet CPU / room server CPU): %.2f (floor 0.91)\n", players,
                ratio);
  }
  return 0;
}
