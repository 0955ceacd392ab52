#pragma once
// GameShellSteps: scenario steps that drive the game shell as its own menus and rooms will:
//   switch SCENE    a scene switch of the game (behind its curtain), SCENE a Scenes member
namespace TowerClimb {

// Adds the steps to the scenario runner; more calls change nothing.
void RegisterGameShellSteps();

}  // namespace TowerClimb
