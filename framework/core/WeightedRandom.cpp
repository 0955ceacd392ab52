/*
 * Turns weights into running sums that end near 1 and finds where a uniform value falls among
 * them. RandomW prepares the table and draws in one go, and both draws end in Search, whose every
 * result for a non-empty table passes through Drawable.
 */
#include "framework/core/WeightedRandom.h"

#include "engine/core/Random.h"

namespace ORBEX {

namespace {

// A weight of 0 leaves the running sum unchanged, so the difference is exactly 0.
float WeightAt(const std::vector<float>& lookups, int i) { return lookups[i] - (i > 0 ? lookups[i - 1] : 0.0f); }

// The probed index, or the nearest entry that can really be drawn: forward to the next
// positive weight, else back to the last one; -1 when there is none.
int Drawable(const std::vector<float>& lookups, int probed) {
  const int n = static_cast<int>(lookups.size());
  for (int i = probed; i < n; ++i)
    if (WeightAt(lookups, i) > 0) return i;
  for (int i = probed - 1; i >= 0; --i)
    if (WeightAt(lookups, i) > 0) return i;
  return -1;
}

}  // namespace

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  float sum = 0;
  for (float w : weights) sum += w;
  std::vector<float> lookups(weights.size(), 0.0f);
  // Prevents a division by zero; Drawable then finds nothing in the zero table.
  if (sum <= 0) return lookups;
  for (std::size_t i = 0; i < weights.size(); ++i) lookups[i] = weights[i] / sum + (i > 0 ? lookups[i - 1] : 0.0f);
  return lookups;
}

int WeightedRandom::RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  return Search(lookups, Engine::Random::Value());
}

int WeightedRandom::Search(const std::vector<float>& lookups, float v) {
  const int n = static_cast<int>(lookups.size());
  if (n == 0) return -1;
  if (n < 2) return Drawable(lookups, 0);
  int lo = 0, hi = n - 1, mid = 0;
  while (lo < hi) {
    mid = (lo + hi) / 2;
    if (lookups[mid] < v) {
      lo = mid + 1;
    } else if (v < lookups[mid]) {
      hi = mid - 1;
    } else {
      return Drawable(lookups, mid);
    }
  }
  // For weights {1, 1, 2} and v = 0.3, the probe at 0.5 leaves only index 0; its 0.25 is below v,
  // so the answer is 1.
  if (lo == hi) return Drawable(lookups, lookups[lo] >= v ? lo : std::min(lo + 1, n - 1));
  return Drawable(lookups, mid);
}

}  // namespace ORBEX
