/*
 * Joins a label's stored fields to the text generator. Layout takes a snapshot of the settings and
 * the rectangle, compares them and the text with what the cached layout was made from, and
 * generates again only on a difference. A changed field is therefore noticed at the next Layout
 * call, without the setters clearing anything. The preferred sizes start from the same snapshot
 * but leave this cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurements.h"

namespace Engine::UI {

namespace {
// Has to cover each field of TextGenerationSettings: if one were left out, Layout would keep
// returning the old result after it changed. Fonts compare by pointer, so a change inside the same
// Font object is not a difference.
bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color &&
         a.richText == b.richText && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
         a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
         a.resizeTextForBestFit == b.resizeTextForBestFit && a.resizeTextMinSize == b.resizeTextMinSize &&
         a.resizeTextMaxSize == b.resizeTextMaxSize;
}
}  // namespace

void Text::SetFontSize(int size) {
  if (size <= 0) {
    Log::Error("Text '" + Name() + "': font size must be positive, got " + std::to_string(size));
    return;
  }
  SetLayoutSetting(this, _fontSize, size);
}

std::string Text::VisibleText() const { return RichText::Strip(_text, _richText); }

TextGenerationSettings Text::Settings() const {
  TextGenerationSettings s;
  s.font = _font;
  // SetFontSize refuses sizes below 1; the clamp holds whatever the field contains, so a stored 0
  // is laid out at size 1.
  s.fontSize = static_cast<float>(std::max(1, _fontSize));
  s.fontStyle = _fontStyle;
  s.color = GetColor();
  s.richText = _richText;
  s.lineSpacing = _lineSpacing;
  s.alignment = _alignment;
  s.horizontalOverflow = _horizontalOverflow;
  s.verticalOverflow = _verticalOverflow;
  s.resizeTextForBestFit = _bestFit;
  s.resizeTextMinSize = _minSize;
  s.resizeTextMaxSize = _maxSize;
  return s;
}

// The reference points into the cache: a later call that generates again overwrites what an
// earlier caller still holds, so copy the layout to keep it.
const TextLayout& Text::Layout() const {
  const TextGenerationSettings settings = Settings();
  const Rect rect = GetRectTransform()->GetRect();
  // The valid flag is needed because a fresh cache holds default values, which an empty label
  // could match before a layout exists.
  if (!_cache.valid || _cache.text != _text || !(_cache.rect == rect) || !SameSettings(_cache.settings, settings)) {
    _cache.layout = TextGenerator::Generate(_text, settings, rect);
    _cache.text = _text;
    _cache.rect = rect;
    _cache.settings = settings;
    _cache.valid = true;
  }
  return _cache.layout;
}

float Text::PreferredWidth() const { return TextMeasurements::PreferredWidth(_text, Settings()); }

float Text::PreferredHeight() const {
  return TextMeasurements::PreferredHeight(_text, Settings(), GetRectTransform()->GetRect().width);
}

namespace {
// Registration is a side effect of initializing this constant. The && chain stops at the first
// Register that returns false, so the enums after it would stay unregistered.
const bool names = EnumNames<TextAnchor>::Register({{TextAnchor::UpperLeft, "UpperLeft"},
                                                    {TextAnchor::UpperCenter, "UpperCenter"},
                                                    {TextAnchor::UpperRight, "UpperRight"},
                                                    {TextAnchor::MiddleLeft, "MiddleLeft"},
                                                    {TextAnchor::MiddleCenter, "MiddleCenter"},
                                                    {TextAnchor::MiddleRight, "MiddleRight"},
                                                    {TextAnchor::LowerLeft, "LowerLeft"},
                                                    {TextAnchor::LowerCenter, "LowerCenter"},
                                                    {TextAnchor::LowerRight, "LowerRight"}}) &&
                   EnumNames<FontStyle>::Register({{FontStyle::Normal, "Normal"},
                                                   {FontStyle::Bold, "Bold"},
                                                   {FontStyle::Italic, "Italic"},
                                                   {FontStyle::BoldAndItalic, "BoldAndItalic"}}) &&
                   EnumNames<HorizontalWrapMode>::Register(
                       {{HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}}) &&
                   EnumNames<VerticalWrapMode>::Register(
                       {{VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}});
}  // namespace

}  // namespace Engine::UI
