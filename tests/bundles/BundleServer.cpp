// bundle-server: the storage root of the bundle scenarios, a test process of its own so the
// game never carries the test helpers. It serves every file under FOLDER over HTTPS on a free
// loopback port at its path relative to FOLDER (the streaming folder's layout is the storage
// root's), with a fresh self-signed certificate.
//   bundle-server FOLDER WORK [SLOW_FILE SECONDS]
// The files named SLOW_FILE are sent over SECONDS, so a download can be seen part way.
// Writes WORK/certificate.pem for the game to trust, then appends each request's path to
// WORK/requests.log before answering it, and prints "bundle-server: listening on ROOT" once
// it listens. Runs until SIGTERM or SIGINT.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/testing/LoopbackHttpsServer.h"

namespace fs = std::filesystem;
using Engine::Testing::LoopbackHttpsServer;

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: bundle-server FOLDER WORK [SLOW_FILE SECONDS]\n");
    return 2;
  }
  const fs::path folder = argv[1], work = argv[2];
  const std::string slowFile = argc == 5 ? argv[3] : "";
  const double slowSeconds = argc == 5 ? std::atof(argv[4]) : 0.0;
  // Blocked before the server's threads start, so they inherit the mask and sigwait below
  // is the only one to hear the stop.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  LoopbackHttpsServer server;
  std::mutex logMutex;
  std::ofstream log(work / "requests.log", std::ios::app);
  int files = 0;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string path = "/" + fs::relative(entry.path(), folder).generic_string();
    const double pace = entry.path().filename() == slowFile ? slowSeconds : 0.0;
    server.Get(path, [&, path, pace, body = bytes.str()] {
      {
        std::lock_guard lock(logMutex);
        log << path << std::endl;
      }
      LoopbackHttpsServer::Response response{200, body, "application/octet-stream"};
      response.paceSeconds = pace;
      return response;
    });
    ++files;
  }
  if (ec || files == 0) {
    std::fprintf(stderr, "bundle-server: no files to serve in %s%s\n", folder.c_str(),
                 ec ? (": " + ec.message()).c_str() : "");
    return 1;
  }
  std::ofstream(work / "certificate.pem") << server.CertificatePem();
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bundle-server: %s\n", e.what());
    return 1;
  }
  std::printf("bundle-server: %d files, listening on %s\n", files, server.Url("/").c_str());
  std::fflush(stdout);
  int heard = 0;
  sigwait(&stopSignals, &heard);
  return 0;
}
