// Figures of the room server under three hostile loads, each against a server in a child
// process (so its memory is its own) on loopback:
//   - a byte hog: one client sends 17.6 MB of instantiations as fast as it can; the server's
//     peak resident memory, and whether the hog was kicked;
//   - a connect flood: 200 source ports of another address send connects that never answer
//     the challenge, and connects with made-up cookies, while 6 real clients connect; how many
//     of them get in within 5 s;
//   - a locked-room loop: one client creates and leaves locked rooms as fast as the server
//     answers it, while 6 others in a room time the round trip of a property change; their
//     p99 with the loop running against that without it, measured in the same run.
#include <enet/enet.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/ChallengedConnect.h"
#include "engine/net/ConnectChallenge.h"
#include "engine/net/EnetLibrary.h"
#include "engine/net/MessageFragments.h"
#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"
#include "engine/net/RoomServer.h"

namespace {

using namespace Engine::Net;
using Clock = std::chrono::steady_clock;

// Polled by the server's Run. Setting an atomic flag is about all a signal handler may do, so the
// shutdown itself happens outside the handler.
std::atomic<bool> gStop{false};
void OnTerm(int) { gStop = true; }

// A room server in a child process; the parent reads its port from a pipe.
struct ServerProcess {
  // Stays -1 if the pipe or the fork fails. The destructor must then send no signal, since kill
  // with -1 addresses every process the user may signal.
  pid_t pid = -1;
  std::uint16_t port = 0;

  // Returns only in the parent, and only once the child has reported its port or closed the pipe,
  // so clients can connect right after construction. A port of 0 means that no server is
  // listening.
  explicit ServerProcess(ServerOptions options) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      signal(SIGTERM, OnTerm);
      Engine::Log::SetEcho(false);
      // Port 0 lets the system pick a free one, which is why the child has to report the number
      // back.
      options.port = 0;
      RoomServer server(options);
      std::uint16_t bound = server.Start() ? server.Port() : 0;
      if (write(fds[1], &bound, sizeof(bound)) != sizeof(bound)) _exit(1);
      close(fds[1]);
      server.Run(gStop);
      // Unlike exit, this does not flush the stdio buffers copied from the parent, which would
      // print pending output twice.
      _exit(0);
    }
    // While the parent holds a write end, read would never see the end of the pipe if the child
    // died before writing.
    close(fds[1]);
    if (read(fds[0], &port, sizeof(port)) != sizeof(port)) port = 0;
    close(fds[0]);
  }
  // Peak resident memory in kB.
  long PeakKb() const {
    // Linux keeps this high-water mark itself, so a short peak between two calls is not missed. It
    // has to be read while the child still runs; -1 means no figure was found.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
  }
  // Waits for the child after the signal, so no zombie remains and one load's server is gone
  // before the next load starts.
  ~ServerProcess() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
  }
};

// One client through the challenge, with its received message types.
struct Client {
  ENetHost* host = nullptr;
  std::unique_ptr<ChallengedConnect> connect;
  FragmentJoiner fragments{kMaxMessageBytes};
  // Both flags latch: a later disconnect does not clear connected.
  bool connected = false, disconnected = false;
  std::vector<MessageType> received;

  Client(std::uint16_t port, const char* from = "127.0.0.1") {
    // The local port stays 0, so each client gets a source port of its own.
    ENetAddress local{}, server{};
    enet_address_set_host_ip(&local, from);
    enet_address_set_host_ip(&server, "127.0.0.1");
    server.port = port;
    host = enet_host_create(&local, 1, kChannelCount, 0, 0);
    connect = std::make_unique<ChallengedConnect>(host, server, kProtocolVersion);
  }
  ~Client() {
    // The connect was given the host pointer, so it goes before the host is destroyed.
    connect.reset();
    enet_host_destroy(host);
  }
  // Without a peer the message is dropped, not queued. ENet copies the bytes into the packet, so
  // the writer may be a temporary; they leave at the next service or flush.
  void Send(const MessageWriter& w) {
    if (!connect->Peer()) return;
    enet_peer_send(connect->Peer(), kReliableChannel,
                   enet_packet_create(w.Data(), w.Size(), ENET_PACKET_FLAG_RELIABLE));
  }
  // Takes what has arrived without waiting, so one thread can serve many clients in turn. It has
  // to be called often, since it also sends queued packets and moves the challenge along.
  void Poll() {
    ENetEvent e;
    while (enet_host_service(host, &e, 0) > 0) {
      if (e.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (e.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true;
      if (e.type != ENET_EVENT_TYPE_RECEIVE) continue;
      MessageReader m;
      std::string error;
      const auto* d = e.packet->data;
      const std::size_t n = e.packet->dataLength;
      // Only the fragment that completes a message yields a type, so a split message counts once.
      // What does not parse is left out.
      if (IsFragment(d, n)) {
        if (fragments.Add(d, n, error) == FragmentJoiner::Result::Complete &&
            m.Parse(fragments.Message().data(), fragments.Message().size(), error, kMaxMessageBytes))
          received.push_back(m.Type());
      } else if (m.Parse(d, n, error)) {
        received.push_back(m.Type());
      }
      // A received packet belongs to the receiver, and d points into it, so it is freed only after
      // parsing.
      enet_packet_destroy(e.packet);
    }
    connect->Update();
  }
  // Counts over the whole history, so the figure never falls; to wait for something new, compare
  // it with an earlier count.
  long Count(MessageType type) const { return std::count(received.begin(), received.end(), type); }
};

// Spins without sleeping and relies on the condition to do the polling, which callers put before a
// comma. The condition is tested before the deadline, so it runs at least once.
template <typename F>
bool Until(F condition, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!condition())
    if (Clock::now() > deadline) return false;
  return true;
}

void Hello(Client& c, const std::string& name) {
  MessageWriter hello(MessageType::Hello, 3);
  hello.String(name).String("1.0").String(name + "-0123456789abcdef");
  c.Send(hello);
  enet_host_flush(c.host);  // before the server's short wait for a hello is over
}

void CreateRoom(Client& c, const std::string& name, const std::string& password) {
  // The number given to the writer is the count of top-level values that follow: name, table,
  // password, table.
  MessageWriter w(MessageType::CreateRoom, 4);
  w.String(name).Table({}).String(password).Table({});
  c.Send(w);
}

void ByteHog() {
  ServerProcess server{ServerOptions{}};
  const long before = server.PeakKb();
  Client hog(server.port);
  Until([&] { return hog.Poll(), hog.connected; }, 5);
  Hello(hog, "Hog");
  CreateRoom(hog, "Hoard", "");
  Until([&] { return hog.Poll(), hog.Count(MessageType::JoinedRoom) > 0; }, 5);
  // Each message is a little over 4000 bytes, so 17.6 MB take just under 4400 of them.
  const std::string text(4000, 'x');
  std::size_t sent = 0;
  for (int i = 1; sent < 17'600'000 && !hog.disconnected; ++i) {
    // Five values: the id, the prefab name, an array of three floats, an array of four, and an
    // array with the text. The floats belong to the headers before them.
    MessageWriter w(MessageType::Instantiate, 5);
    // The ids run from kViewIdsPerActor + 1 to 2 * kViewIdsPerActor - 1 and then repeat. If the
    // constant were 1000, i = 1 would give 1002, i = 998 would give 1999 and i = 999 would give
    // 1001.
    w.Int(kViewIdsPerActor + (i % (kViewIdsPerActor - 1)) + 1).String("Prefabs/Character");
    w.ArrayHeader(3).Float(0).Float(0).Float(0).ArrayHeader(4).Float(1).Float(0).Float(0).Float(0);
    w.Array({text});
    hog.Send(w);
    sent += w.Size();
    // Polling rarely lets messages pile up, yet still sends them and notices a kick at most 16
    // messages late.
    if (i % 16 == 0) hog.Poll();
  }
  // A kick may still be on its way when the last message is queued. The peak is read afterwards,
  // while the server is alive.
  Until([&] { return hog.Poll(), hog.disconnected; }, 3);
  std::printf("byte hog: sent %.1f MB; kicked: %s; server peak memory %.1f MB (%.1f MB before the hog)\n",
              static_cast<double>(sent) / 1e6, hog.disconnected ? "yes" : "no",
              static_cast<double>(server.PeakKb()) / 1024, static_cast<double>(before) / 1024);
}

void ConnectFlood() {
  ServerProcess server{ServerOptions{}};
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server.port;
  std::vector<ENetHost*> flood;
  for (int i = 0; i < 200; ++i) {
    ENetAddress local{};
    // A second loopback address with the port left at 0 gives 200 source ports on one address, so
    // limits kept per address count the flood apart from the real clients on 127.0.0.1.
    enet_address_set_host_ip(&local, "127.0.0.2");
    ENetHost* host = enet_host_create(&local, 1, kChannelCount, 0, 0);
    // Odd hosts send the plain probe. Even ones claim to hold a cookie with made-up bits: host 2
    // sends 2 * 7919 = 15838 with kCookieBit set.
    enet_host_connect(host, &address, kChannelCount,
                      i % 2 ? ProbeConnectData(kProtocolVersion) : (kCookieBit | static_cast<std::uint32_t>(i * 7919)));
    flood.push_back(host);
  }
  // ENet resends unanswered connects only while a host is serviced, so this keeps the flood going;
  // what comes back is freed and never acted on.
  auto serviceFlood = [&] {
    ENetEvent e;
    for (ENetHost* h : flood)
      while (enet_host_service(h, &e, 0) > 0)
        if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
  };
  const auto floodStart = Clock::now();
  // The flood runs alone for half a second, so the real clients meet a server already under load.
  Until([&] { return serviceFlood(), Clock::now() - floodStart > std::chrono::milliseconds(500); }, 1);
  std::vector<std::unique_ptr<Client>> real;
  for (int i = 0; i < 6; ++i) real.push_back(std::make_unique<Client>(server.port));
  std::vector<bool> greeted(real.size());
  Until(
      [&] {
        serviceFlood();
        int welcomed = 0;
        for (std::size_t i = 0; i < real.size(); ++i) {
          real[i]->Poll();
          // connected stays true on later passes, so greeted keeps the hello to one per client.
          if (real[i]->connected && !greeted[i]) Hello(*real[i], "Real" + std::to_string(i)), greeted[i] = true;
          welcomed += real[i]->Count(MessageType::Welcome) > 0 ? 1 : 0;
        }
        return welcomed == static_cast<int>(real.size());
      },
      5);
  // Counted again because the tally above is local to the condition, which may also have timed out
  // with only some clients in.
  int joined = 0;
  for (auto& c : real) joined += c->Count(MessageType::Welcome) > 0 ? 1 : 0;
  std::uint64_t sent = 0, received = 0;
  // The totals are read before the host that holds them is destroyed. Set against each other, they
  // show whether the server answers a source with more bytes than it received.
  for (ENetHost* h : flood) sent += h->totalSentData, received += h->totalReceivedData, enet_host_destroy(h);
  std::printf(
      "connect flood: %d of %zu real clients joined within 5 s; the 200 flood ports sent %llu bytes and got %llu\n",
      joined, real.size(), static_cast<unsigned long long>(sent), static_cast<unsigned long long>(received));
}

// Takes a copy because it sorts. The index is rounded down: 200 samples give index 198, the second
// largest, and 50 give index 49, the largest. A result of 0 stands for no samples.
double P99(std::vector<double> ms) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void LockedRoomLoop() {
  ServerOptions options;
  options.maxPeersPerAddress = 16;  // all of these clients connect from loopback
  options.maxPendingPerAddress = 16;
  ServerProcess server{options};
  std::vector<std::unique_ptr<Client>> players;
  for (int i = 0; i < 6; ++i) players.push_back(std::make_unique<Client>(server.port));
  Client looper(server.port);
  Until(
      [&] {
        looper.Poll();
        bool all = looper.connected;
        for (auto& p : players) p->Poll(), all = all && p->connected;
        return all;
      },
      5);
  Hello(looper, "Looper");
  for (std::size_t i = 0; i < players.size(); ++i) {
    Hello(*players[i], "P" + std::to_string(i));
    if (i == 0) {
      CreateRoom(*players[0], "Tower", "");
      // The room must exist before the others ask to join it by name.
      Until([&] { return players[0]->Poll(), players[0]->Count(MessageType::JoinedRoom) > 0; }, 5);
    } else {
      MessageWriter join(MessageType::JoinRoom, 4);
      join.String("Tower").String("").Bool(false).Table({});
      players[i]->Send(join);
    }
  }
  Until(
      [&] {
        bool all = true;
        for (auto& p : players) p->Poll(), all = all && p->Count(MessageType::JoinedRoom) > 0;
        return all;
      },
      5);
  // The players take turns: one changes its own property and times the server's echo; only
  // one change is on its way at a time, so the next PropertiesChanged it hears is its own.
  auto measure = [&](double seconds, bool loop) {
    std::vector<double> rtts;
    int loops = 0;
    long answered = 0;
    bool looperWaiting = false;
    std::size_t turn = 0;
    bool probing = false;
    long echoes = 0;
    Clock::time_point sentAt;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
      if (loop) {
        looper.Poll();
        // Success and refusal both count as an answer, so a throttled request does not stall the
        // loop.
        const long done = looper.Count(MessageType::JoinedRoom) + looper.Count(MessageType::OperationFailed);
        if (!looperWaiting || done > answered) {
          // There is a room to leave only if the last request succeeded. Leave and the next create
          // use the same reliable channel, so they arrive in that order.
          if (looperWaiting && looper.received.back() == MessageType::JoinedRoom)
            looper.Send(MessageWriter(MessageType::LeaveRoom, 1).Bool(false));
          answered = done;
          CreateRoom(looper, "Lock" + std::to_string(loops++), "secret");
          enet_host_flush(looper.host);
          looperWaiting = true;
        }
      }
      for (auto& p : players) p->Poll();
      Client& p = *players[turn];
      if (probing && p.Count(MessageType::PropertiesChanged) > echoes) {
        rtts.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
        probing = false;
        turn = (turn + 1) % players.size();
      } else if (!probing) {
        // Read afresh before each probe, since the count includes every change this player has
        // heard so far.
        echoes = p.Count(MessageType::PropertiesChanged);
        MessageWriter w(MessageType::SetProperties, 2);
        // Addresses the player by actor number, which relies on the players having entered the
        // room in index order.
        w.Int(static_cast<int>(turn) + 1).Table({{"tick", static_cast<int>(rtts.size())}});
        p.Send(w);
        enet_host_flush(p.host);
        // The clock starts after the flush, so building and queueing the message are not part of
        // the round trip.
        sentAt = Clock::now();
        probing = true;
      }
    }
    return std::make_pair(P99(rtts), loops);
  };
  // The quiet run comes first, on the same server and room, so no leftover work of the looper
  // weighs on the baseline.
  const auto [quiet, none] = measure(2, false);
  const auto [loaded, loops] = measure(3, true);
  std::printf(
      "locked-room loop: other clients' p99 round trip %.2f ms while one client asked for %d locked rooms in 3 s "
      "(%ld made, the rest throttled); %.2f ms without the loop\n",
      loaded, loops, looper.Count(MessageType::RoomCreated), quiet);
  (void)none;
}

}  // namespace

int main() {
  Engine::Log::SetEcho(false);
  // Has to come before the first host is created; done ahead of the forks, it also holds for the
  // children.
  EnsureEnetInitialized();
  ByteHog();
  ConnectFlood();
  LockedRoomLoop();
  return 0;
}
