#pragma once
// LogRateLimit: keeps a flood from growing the log without bound. Each kind of line gets a
// few lines per interval; the rest are counted, and once their interval is over one line
// says how many were held back. Times are the caller's (milliseconds), so it runs on any clock.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine::Net {

class LogRateLimit {
 public:
  LogRateLimit(int linesPerInterval, std::uint64_t intervalMs);

  // Whether a line of `kind` may be written now; counts it as held back when not.
  bool Allow(const std::string& kind, std::uint64_t nowMs);
  // One line per kind whose interval ended with lines held back.
  std::vector<std::string> TakeSummaries(std::uint64_t nowMs);

 private:
  struct Count {
    std::uint64_t intervalStart = 0;
    int written = 0;
    int held = 0;
  };
  void Summarize(const std::string& kind, Count& count, std::vector<std::string>& out) const;

  int _linesPerInterval;
  std::uint64_t _intervalMs;
  std::map<std::string, Count> _counts;
  std::vector<std::string> _summaries;  // of intervals that ended inside Allow
};

}  // namespace Engine::Net
