/*
 * Steps an index around a list of ints and keeps a label in line with it. Both arrows end in Step,
 * which moves the index, redraws and then raises the change event, while Awake and Clear only
 * redraw.
 */
#include "game/multiplayer/ArrowsField.h"

#include <string>

#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

const bool ArrowsField::registered = Engine::TypeBuilder<ArrowsField>("ArrowsField")
                                         .Base<Engine::Behaviour>()
                                         .Field("_values", &ArrowsField::_values)
                                         .Field("valueLabel", &ArrowsField::valueLabel)
                                         .Field("nextButton", &ArrowsField::nextButton)
                                         .Field("previousButton", &ArrowsField::previousButton)
                                         .Done();

void ArrowsField::Awake() {
  if (nextButton) nextButton->OnClick().Add({this, &ArrowsField::Next});
  if (previousButton) previousButton->OnClick().Add({this, &ArrowsField::Previous});
  Show();
}

// The handlers carry this object's pointer, so they are taken off before it goes, as the buttons
// may outlive it.
void ArrowsField::OnDestroy() {
  if (nextButton) nextButton->OnClick().RemoveTarget(this);
  if (previousButton) previousButton->OnClick().RemoveTarget(this);
}

void ArrowsField::Clear() {
  _curIndex = 0;
  Show();
}

// Needs the index to lie inside the list. SetValues leaves the index as it was, so call Clear
// after putting in a shorter list.
int ArrowsField::Value() const { return _values.empty() ? 0 : _values[static_cast<std::size_t>(_curIndex)]; }

void ArrowsField::Step(int direction) {
  if (_values.empty()) return;
  const int count = static_cast<int>(_values.size());
  // The remainder of a negative number is negative in C++, hence the added count: stepping back
  // from 0 in three values gives -1, then 2, the last index.
  _curIndex = ((_curIndex + direction) % count + count) % count;
  Show();
  _onValueChange.Invoke(Value());
}

void ArrowsField::Show() {
  if (valueLabel) valueLabel->SetText(std::to_string(Value()));
}

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
