#pragma once
// IRandomService: a choice by weight. The choice of a value is a template over the one
// virtual pick of an index, so any value type can be drawn through the same service.
#include <cstddef>
#include <utility>
#include <vector>

namespace Game::Scripts::Infrastructure {

class IRandomService {
 public:
  template <typename T>
  struct WeightType {
    WeightType(T value, float weight) : value(std::move(value)), weight(weight) {}
    T value;
    float weight;
  };

  virtual ~IRandomService() = default;

  template <typename T>
  T RandomWithWeight(const std::vector<WeightType<T>>& weightTypes) {
    std::vector<float> weights;
    weights.reserve(weightTypes.size());
    for (const auto& entry : weightTypes) weights.push_back(entry.weight);
    return weightTypes.at(RandomIndexWithWeight(weights)).value;
  }

 protected:
  virtual std::size_t RandomIndexWithWeight(const std::vector<float>& weights) = 0;
};

}  // namespace Game::Scripts::Infrastructure
