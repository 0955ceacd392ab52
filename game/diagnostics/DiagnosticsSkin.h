#pragma once
// DiagnosticsSkin: dresses the code-built diagnostics pages in the game's UI skin: buttons,
// toggles and fields get the skin's sliced sprites (keeping their tint), panels its panel.
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game::Scripts::Diagnostics {

class DiagnosticsSkin {
 public:
  // Every button, toggle and input field under `root`.
  static void Apply(Engine::UI::RectTransform* root);
  static void Panel(Engine::UI::Image* image);
  // The row's controls share its width and take its height.
  static void FitRow(Engine::UI::RectTransform* row);
};

}  // namespace Game::Scripts::Diagnostics
