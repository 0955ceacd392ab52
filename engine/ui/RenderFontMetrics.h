#pragma once
// RenderFontMetrics: text layout with the metrics of the render module's glyph atlas font,
// so laid-out text matches what the painter draws. Windowed runs make it the default font of
// UI texts (see UIPainter); headless runs keep the fixed metrics.
#include <memory>

#include "engine/render/Font.h"
#include "engine/ui/Font.h"

namespace Engine::UI {

class RenderFontMetrics final : public Font {
 public:
  RenderFontMetrics(std::shared_ptr<Engine::Font> regular, std::shared_ptr<Engine::Font> bold);

  float Advance(char32_t codepoint, float size, FontStyle style) const override;
  float LineHeight(float size) const override { return _regular->LineHeight(size); }
  float Ascent(float size) const override { return _regular->Ascent(size); }

 private:
  std::shared_ptr<Engine::Font> _regular, _bold;
};

}  // namespace Engine::UI
