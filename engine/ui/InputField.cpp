/*
 * Edits a UTF-8 string by code points, the unit the caret counts in as well. Typed characters go
 * through Insert and text set from code through SetTextInternal; both ask Validate about each
 * character and stop at the limit. Selection, a left click or submit leads to ActivateInputField,
 * which saves the text for Cancel; OnUpdateSelected then handles the keys until EndEdit clears the
 * focus and raises the end events. UpdateLabel must follow a text change for the label and
 * placeholder to show it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UnicodeClass.h"
#include "engine/ui/Utf8.h"

namespace Engine::UI {

namespace {
// Numbers must parse, so their digits are ASCII only; see ContentType for the other rules.
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetterOrDigit(char32_t c) { return UnicodeClass::IsLetter(c) || UnicodeClass::IsDecimalDigit(c); }
// Case changes are made for ASCII and Cyrillic.
char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // The two Cyrillic ranges have different offsets: 0x430 becomes 0x410, while 0x451 becomes
  // 0x401.
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}
char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}
bool IsHidden(InputField::ContentType t) {
  return t == InputField::ContentType::Password || t == InputField::ContentType::Pin;
}
constexpr std::u32string_view kEmailPunctuation = U"!#$%&'*+-/=?^_`{|}~.";
}  // namespace

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  if (_focused) EndEdit(false);
  Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = std::max(0, limit);
  SetTextInternal(_text, true);
}

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  // Restricted types drop to a single line before the text is checked again, because Validate
  // refuses line breaks according to the line type. Switching "ab1" to Pin leaves "1" and raises
  // onValueChanged.
  if (type != ContentType::Standard && type != ContentType::Autocorrected && type != ContentType::Password &&
      type != ContentType::Custom)
    _lineType = LineType::SingleLine;
  SetTextInternal(_text, true);
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  UpdateLabel();
}

char32_t InputField::Validate(const std::u32string& text, std::size_t pos, char32_t ch) const {
  if (ch == 0 || ch == U'\r' || ch == 0xFFFD) return 0;
  if (ch == U'\n' && !MultiLine()) return 0;
  if (ch < 0x20 && ch != U'\n' && ch != U'\t') return 0;
  const char32_t before = pos > 0 ? text[pos - 1] : 0;
  switch (_contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom: return ch;
    case ContentType::Pin: return IsAsciiDigit(ch) ? ch : 0;
    case ContentType::IntegerNumber:
      // With the caret before the minus of "-5" a digit is refused, since typing 3 there would
      // give "3-5".
      if (IsAsciiDigit(ch)) return (pos == 0 && !text.empty() && text[0] == U'-') ? 0 : ch;
      if (ch == U'-' && pos == 0 && (text.empty() || text[0] != U'-')) return ch;
      return 0;
    case ContentType::DecimalNumber:
      if (IsAsciiDigit(ch)) return (pos == 0 && !text.empty() && text[0] == U'-') ? 0 : ch;
      if (ch == U'-' && pos == 0 && (text.empty() || text[0] != U'-')) return ch;
      // A comma is stored as a dot, so searching for '.' alone finds an earlier separator of
      // either kind: "1,5" becomes "1.5" and a second comma is refused.
      if ((ch == U'.' || ch == U',') && text.find(U'.') == std::u32string::npos &&
          !(pos == 0 && !text.empty() && text[0] == U'-'))
        return U'.';
      return 0;
    case ContentType::Alphanumeric: return IsLetterOrDigit(ch) ? ch : 0;
    case ContentType::Name: {
      if (UnicodeClass::IsLetter(ch)) {
        const bool wordStart = pos == 0 || before == U' ';
        // A letter after an apostrophe keeps its typed case: "o'Neil" becomes "O'Neil", while
        // "mARY" becomes "Mary".
        return wordStart ? ToUpper(ch) : (before == U'\'' ? ch : ToLower(ch));
      }
      const char32_t after = pos < text.size() ? text[pos] : 0;
      if (ch == U' ' || ch == U'\'') {
        // Both neighbours count, because the caret may stand mid-text: a space typed just before
        // an existing one is refused.
        if (pos == 0 || before == U' ' || before == U'\'' || after == U' ' || after == U'\'') return 0;
        if (ch == U'\'' && text.find(U'\'') != std::u32string::npos) return 0;
        return ch;
      }
      return 0;
    }
    case ContentType::EmailAddress:
      if (IsLetterOrDigit(ch)) return ch;
      if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
      if (kEmailPunctuation.find(ch) != std::u32string_view::npos) return (ch == U'.' && before == U'.') ? 0 : ch;
      return 0;
  }
  return 0;
}

void InputField::SetTextInternal(const std::string& text, bool sendCallback) {
  std::u32string accepted;
  // Rebuilds the text from nothing, checking each character against those accepted before it.
  // Refused ones do not use up the limit: with limit 2, Pin turns "a1b2" into "12".
  for (char32_t ch : Utf8::Decode(text)) {
    if (_characterLimit > 0 && static_cast<int>(accepted.size()) >= _characterLimit) break;
    if (char32_t v = Validate(accepted, accepted.size(), ch)) accepted.push_back(v);
  }
  const std::string result = Utf8::Encode(accepted);
  const bool changed = result != _text;
  _text = result;
  _caret = std::min(_caret, static_cast<int>(accepted.size()));
  // Without focus the caret goes to the end; during an edit it moves only if the text became
  // shorter than its position.
  if (!_focused) _caret = static_cast<int>(accepted.size());
  UpdateLabel();
  if (changed && sendCallback) _onValueChanged.Invoke(_text);
}

// Changes only the text and caret; the caller refreshes the label and raises onValueChanged, so a
// run of characters gives one event.
bool InputField::Insert(char32_t ch) {
  std::u32string text = Utf8::Decode(_text);
  if (_characterLimit > 0 && static_cast<int>(text.size()) >= _characterLimit) return false;
  const std::size_t pos = static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(text.size())));
  const char32_t v = Validate(text, pos, ch);
  if (!v) return false;
  text.insert(pos, 1, v);
  _text = Utf8::Encode(text);
  _caret = static_cast<int>(pos) + 1;
  return true;
}

void InputField::Append(const std::string& typed) {
  if (_readOnly) return;
  bool changed = false;
  // Insert stands first so that || cannot skip it once changed is true.
  for (char32_t ch : Utf8::Decode(typed)) changed = Insert(ch) || changed;
  if (!changed) return;
  UpdateLabel();
  _onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
  // OnSelect and OnPointerClick both call this; without the focus check, a click during an edit
  // would overwrite the text kept for Cancel.
  if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  _focused = true;
  _textBeforeEdit = _text;
  _caret = static_cast<int>(Utf8::Length(_text));
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (_focused) EndEdit(false);
}

void InputField::EndEdit(bool submit) {
  // Cleared first, so a handler that calls DeactivateInputField does not end the edit a second
  // time.
  _focused = false;
  UpdateLabel();
  _onEndEdit.Invoke(_text);
  _onEndEditBound.Invoke(_text);
  if (submit) _onSubmit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  _onSelect.Invoke(_text);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // Ends the edit first, so onEndEdit comes before onDeselect.
  DeactivateInputField();
  _onDeselect.Invoke(_text);
  Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData& eventData) {
  if (!IsActiveAndEnabled() || !IsInteractable() || _focused) return;
  ActivateInputField();
  eventData.Use();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!_focused) return;
  bool changed = false;
  for (UIInputSource* source : UISystem::Get().Sources()) {
    if (source->KeyDown(UIKey::Cancel)) {
      const bool differs = _text != _textBeforeEdit;
      _text = _textBeforeEdit;
      // Listeners hear of the restored text before onEndEdit; EndEdit then refreshes the label.
      if (differs) _onValueChanged.Invoke(_text);
      EndEdit(false);
      eventData.Use();
      return;
    }
    if (!_readOnly) {
      std::u32string text = Utf8::Decode(_text);
      if (source->KeyDown(UIKey::Backspace) && _caret > 0 && _caret <= static_cast<int>(text.size())) {
        text.erase(static_cast<std::size_t>(_caret - 1), 1);
        --_caret;
        changed = true;
      }
      if (source->KeyDown(UIKey::Delete) && _caret < static_cast<int>(text.size())) {
        text.erase(static_cast<std::size_t>(_caret), 1);
        changed = true;
      }
      // Insert decodes _text afresh, so deletions must be written back before typed characters are
      // added.
      if (changed) _text = Utf8::Encode(text);
      for (char32_t ch : Utf8::Decode(source->TypedText())) changed = Insert(ch) || changed;
    }
    const int length = static_cast<int>(Utf8::Length(_text));
    if (source->KeyDown(UIKey::Left)) _caret = std::max(0, _caret - 1);
    if (source->KeyDown(UIKey::Right)) _caret = std::min(length, _caret + 1);
    if (source->KeyDown(UIKey::Home)) _caret = 0;
    if (source->KeyDown(UIKey::End)) _caret = length;
    if (source->KeyDown(UIKey::Submit)) {
      if (_lineType == LineType::MultiLineNewline) {
        changed = Insert(U'\n') || changed;
      } else {
        // Pending changes are announced before the edit ends, giving onValueChanged, onEndEdit,
        // onSubmit in that order.
        if (changed) {
          UpdateLabel();
          _onValueChanged.Invoke(_text);
        }
        EndEdit(true);
        eventData.Use();
        return;
      }
    }
  }
  if (changed) {
    UpdateLabel();
    _onValueChanged.Invoke(_text);
  }
  eventData.Use();  // a focused field owns the keys: no navigation while typing
}

void InputField::UpdateLabel() {
  if (Text* label = _textComponent.Get()) {
    label->SetSupportRichText(false);  // typed '<' is text, not markup
    // One asterisk per code point, not per byte, so a two-byte letter shows as one.
    if (IsHidden(_contentType)) label->SetText(std::string(Utf8::Length(_text), '*'));
    else label->SetText(_text);
  }
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

}  // namespace Engine::UI
