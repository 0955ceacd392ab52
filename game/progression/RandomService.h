#pragma once
// RandomService: draws r uniformly in [0, total weight] (both ends included) and walks the
// weights in order, taking the first one that r falls under; when none does (r is the total, or
// every weight is 0) the last entry is taken, so a choice is always made.
#include <functional>

#include "game/progression/IRandomService.h"

namespace Game::Scripts::Infrastructure {

class RandomService final : public IRandomService {
 public:
  // draw(total) gives r; by default the runtime's shared generator.
  using Draw = std::function<float(float total)>;
  RandomService();
  explicit RandomService(Draw draw);

 protected:
  std::size_t RandomIndexWithWeight(const std::vector<float>& weights) override;

 private:
  Draw _draw;
};

}  // namespace Game::Scripts::Infrastructure
