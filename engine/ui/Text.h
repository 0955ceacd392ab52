/*
 * Declares a label that keeps its settings as plain fields and derives the rest when asked. Each
 * setter hands its field to SetLayoutSetting, the font size after a range check. Settings gathers
 * the fields and the graphic's color into one value, from which both the drawn layout and the
 * preferred sizes are worked out.
 */
#pragma once
// Text: a label. Its layout (runs, lines, the size best fit chose) is computed on demand
// from the text, the settings and the rectangle, and cached until one of them changes.
// As a layout element it prefers the unwrapped width and the height wrapped to its width.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { SetLayoutSetting(this, _text, std::move(text)); }
  // The text without markup, as a reader sees it.
  std::string VisibleText() const;

  const std::shared_ptr<Font>& GetFont() const { return _font; }
  // The font is shared, not owned alone, and may be null; the generator then falls back to the
  // default font.
  void SetFont(std::shared_ptr<Font> font) { SetLayoutSetting(this, _font, std::move(font)); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style) { SetLayoutSetting(this, _fontStyle, style); }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { SetLayoutSetting(this, _lineSpacing, spacing); }
  bool SupportRichText() const { return _richText; }
  void SetSupportRichText(bool value) { SetLayoutSetting(this, _richText, value); }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { SetLayoutSetting(this, _alignment, alignment); }
  HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { SetLayoutSetting(this, _horizontalOverflow, mode); }
  VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { SetLayoutSetting(this, _verticalOverflow, mode); }
  bool ResizeTextForBestFit() const { return _bestFit; }
  void SetResizeTextForBestFit(bool value) { SetLayoutSetting(this, _bestFit, value); }
  int ResizeTextMinSize() const { return _minSize; }
  // Neither best fit bound is checked here. The generator raises the lower one to at least 1 and
  // copes with a minimum above the maximum: 40 and 10 leave only size 10 to try.
  void SetResizeTextMinSize(int size) { SetLayoutSetting(this, _minSize, size); }
  int ResizeTextMaxSize() const { return _maxSize; }
  void SetResizeTextMaxSize(int size) { SetLayoutSetting(this, _maxSize, size); }

  TextGenerationSettings Settings() const;
  const TextLayout& Layout() const;

  // Both passes are empty because the preferred sizes are computed at the moment they are read, so
  // there is nothing to prepare.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

 private:
  std::string _text;
  std::shared_ptr<Font> _font;
  // The base size only while best fit is off; with it on, the size comes from the _minSize to
  // _maxSize range instead.
  int _fontSize = 14;
  FontStyle _fontStyle = FontStyle::Normal;
  float _lineSpacing = 1.0f;
  bool _richText = true;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
  bool _bestFit = false;
  int _minSize = 10;
  int _maxSize = 40;

  // The last layout together with the inputs it was made from. The text is a full copy, so the
  // comparison in Layout still works after _text has been replaced, and the settings share the
  // font, which keeps it alive while it serves as part of the key.
  struct Cache {
    std::string text;
    TextGenerationSettings settings;
    Rect rect;
    Color color;
    TextLayout layout;
    bool valid = false;
  };
  // Mutable so that the const Layout can refill it on demand.
  mutable Cache _cache;

  static const bool registered;
};

}  // namespace Engine::UI
