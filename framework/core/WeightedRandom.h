#pragma once
// WeightedRandom: a random index drawn by weight, through cumulative normalised weights
// ("lookups") and a binary search, so a table of weights can be prepared once and drawn from
// often. An entry of weight 0 is never drawn; with no positive weight (an empty or all-zero
// table) the draw gives -1.
#include <vector>

namespace ORBEX {

class WeightedRandom {
 public:
  // lookups[i] = (w[0] + ... + w[i]) / sum; all zero when the weights sum to 0 or less.
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  static int RandomW(const std::vector<float>& weights);
  // A uniform draw in [0, 1] looked up by Search.
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
  // The index for the value v: the first entry whose cumulative value reaches v, passing over
  // entries of weight 0 (an exact hit on the boundary of such an entry included).
  static int Search(const std::vector<float>& lookups, float v);
};

}  // namespace ORBEX
