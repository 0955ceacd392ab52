#pragma once
// PointType: what a level's spawn point is for.
namespace Game::Scripts::Logic {

enum class PointType : int { None = 0, Player = 1 };

}  // namespace Game::Scripts::Logic
