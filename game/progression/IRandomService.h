#pragma once
// IRandomService: a choice by weight. The choice of a value is a template over the one
// virtual pick of an index, so any value type can be drawn through the same service. An empty
// list draws the value type's default.
#include <cstddef>
#include <utility>
#include <vector>

#include "game/shell/IService.h"

namespace Game::Scripts::Infrastructure {

class IRandomService : public IService {
 public:
  template <typename T>
  struct WeightType {
    WeightType(T value, float weight) : value(std::move(value)), weight(weight) {}
    T value;
    float weight;
  };

  template <typename T>
  T RandomWithWeight(const std::vector<WeightType<T>>& weightTypes) {
    if (weightTypes.empty()) return T{};
    std::vector<float> weights;
    weights.reserve(weightTypes.size());
    for (const auto& entry : weightTypes) weights.push_back(entry.weight);
    return weightTypes.at(RandomIndexWithWeight(weights)).value;
  }

 protected:
  // weights is never empty; the index is within it.
  virtual std::size_t RandomIndexWithWeight(const std::vector<float>& weights) = 0;
};

}  // namespace Game::Scripts::Infrastructure
