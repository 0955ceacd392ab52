#pragma once
// TimeSpan: the game's time-span value, a signed count of 100-nanosecond ticks (the
// resolution the stored spans and their texts were made for).
#include <chrono>
#include <cstdint>

namespace Game::Scripts::Infrastructure::RootComposition {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Game::Scripts::Infrastructure::RootComposition
