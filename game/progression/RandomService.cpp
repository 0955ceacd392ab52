/*
 * Picks an index with a chance in proportion to its weight, using one draw per choice.
 */
#include "game/progression/RandomService.h"

#include "engine/core/Random.h"

namespace Game::Scripts::Infrastructure {

RandomService::RandomService() : RandomService([](float total) { return Engine::Random::Range(0.0f, total); }) {}

RandomService::RandomService(Draw draw) : _draw(std::move(draw)) {}

std::size_t RandomService::RandomIndexWithWeight(const std::vector<float>& weights) {
  float total = 0;
  for (float weight : weights) total += weight;
  float r = _draw(total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights {1, 2, 3} and r = 2.5, index 0 fails, r drops to 1.5, and 1.5 < 2 picks index
    // 1.
    if (r < weights[i]) return i;
    r -= weights[i];
  }
  return weights.size() - 1;
}

}  // namespace Game::Scripts::Infrastructure
