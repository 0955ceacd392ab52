/*
 * Counts lines per kind within an interval, lets the first few through and turns the held-back
 * rest into one summary line. An interval is closed either by the next line of its kind or by
 * collecting summaries, whichever comes first after it runs out.
 */
#include "engine/net/LogRateLimit.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Net {

LogRateLimit::LogRateLimit(int linesPerInterval, std::uint64_t intervalMs)
    : _linesPerInterval(std::max(1, linesPerInterval)), _intervalMs(std::max<std::uint64_t>(1, intervalMs)) {}

void LogRateLimit::Summarize(const std::string& kind, Count& count, std::vector<std::string>& out) const {
  if (count.held > 0)
    out.push_back(fmt::format("server: {} more \"{}\" lines held back in {} ms", count.held, kind, _intervalMs));
  count.held = 0;
  count.written = 0;
}

bool LogRateLimit::Allow(const std::string& kind, std::uint64_t nowMs) {
  Count& count = _counts[kind];
  // A new interval starts at the line that finds the old one over, not on a fixed grid.
  if (nowMs - count.intervalStart >= _intervalMs) {
    Summarize(kind, count, _summaries);
    count.intervalStart = nowMs;
  }
  if (count.written < _linesPerInterval) return ++count.written, true;
  ++count.held;
  return false;
}

std::vector<std::string> LogRateLimit::TakeSummaries(std::uint64_t nowMs) {
  std::vector<std::string> out = std::move(_summaries);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  _summaries.clear();
  for (auto it = _counts.begin(); it != _counts.end();) {
    if (nowMs - it->second.intervalStart < _intervalMs) {
      ++it;
      continue;
    }
    Summarize(it->first, it->second, out);
    it = _counts.erase(it);  // a quiet kind starts afresh
  }
  return out;
}

}  // namespace Engine::Net
