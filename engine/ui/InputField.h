#pragma once
// InputField: an editable text. Clicking or selecting it focuses it; while focused it takes
// typed text, Backspace / Delete / Left / Right / Home / End, and Enter:
//   SingleLine, MultiLineSubmit   Enter ends editing: onEndEdit, then onSubmit
//   MultiLineNewline              Enter types a line break
// Cancel (Escape) restores the text from before editing and ends editing (onEndEdit).
// Losing the selection ends editing too. Every character passes the content type's rule
// (see ContentType) and characterLimit (code points; 0 = none); text set from code passes
// the same rules. The text component shows the text ('*' per character for passwords and
// PINs); the placeholder shows while the text is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
 public:
  // Standard / Autocorrected: anything; IntegerNumber: digits, '-' first; DecimalNumber: and
  // one '.'; Alphanumeric: letters and digits; Name: letters with single spaces or
  // apostrophes between words, each word capitalised; EmailAddress: letters, digits and the
  // address punctuation, one '@'; Password: anything, hidden; Pin: digits, hidden.
  // A letter is a Unicode letter of any script (capitalising changes ASCII and Cyrillic only).
  // A digit is any Unicode decimal digit for Alphanumeric and EmailAddress, but only ASCII 0-9
  // for IntegerNumber, DecimalNumber and Pin, whose text must parse as a number.
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& GetText() const { return _text; }
  void SetText(const std::string& text) { SetTextInternal(text, true); }
  void SetTextWithoutNotify(const std::string& text) { SetTextInternal(text, false); }
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return _contentType; }
  void SetContentType(ContentType type);
  LineType GetLineType() const { return _lineType; }
  void SetLineType(LineType type) { _lineType = type; }
  bool ReadOnly() const { return _readOnly; }
  void SetReadOnly(bool value) { _readOnly = value; }
  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  bool IsFocused() const { return _focused; }
  int CaretPosition() const { return _caret; }  // in code points
  bool MultiLine() const { return _lineType != LineType::SingleLine; }

  Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
  Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
  Event<const std::string&>& OnSubmitText() { return _onSubmit; }
  Event<const std::string&>& OnSelectText() { return _onSelect; }
  Event<const std::string&>& OnDeselectText() { return _onDeselect; }

  void ActivateInputField();
  void DeactivateInputField();
  // Types text at the caret as keys would (each character through the rules).
  void Append(const std::string& text);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTextInternal(const std::string& text, bool sendCallback);
  // The character to insert at `position` of `text` (possibly changed in case), or 0.
  char32_t Validate(const std::u32string& text, std::size_t position, char32_t ch) const;
  bool Insert(char32_t ch);
  void EndEdit(bool submit);
  void UpdateLabel();

  std::string _text;
  int _characterLimit = 0;
  ContentType _contentType = ContentType::Standard;
  LineType _lineType = LineType::SingleLine;
  bool _readOnly = false;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  Event<const std::string&> _onValueChanged, _onEndEdit, _onSubmit, _onSelect, _onDeselect;
  BoundEvent<std::string> _onEndEditBound;  // "onEndEdit" in data files
  bool _focused = false;
  int _caret = 0;
  std::string _textBeforeEdit;

  static const bool registered;
};

}  // namespace Engine::UI
