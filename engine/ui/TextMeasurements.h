#pragma once
// TextMeasurements: the preferred sizes of texts, kept per string, font, size and the other
// settings a measurement reads, so that laying a window out again measures only the texts
// that changed. The cache is bounded (kCapacity entries, emptied when full) and emptied when
// a runtime is torn down.
#include <string>

#include "engine/ui/TextGenerator.h"

namespace Engine::UI {

class TextMeasurements {
 public:
  static constexpr std::size_t kCapacity = 2048;

  // TextGenerator::PreferredWidth / PreferredHeight, remembered.
  static float PreferredWidth(const std::string& text, const TextGenerationSettings& settings);
  static float PreferredHeight(const std::string& text, const TextGenerationSettings& settings, float width);
  static std::size_t Size();
};

}  // namespace Engine::UI
