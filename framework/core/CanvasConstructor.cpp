/*
 * Builds UI objects from code along one path: AddObject creates a game object under its parent
 * with a rect transform, Place sets its anchors and size, and each control then adds its
 * components and, where needed, a text child. Canvases are roots of their own and bring an event
 * system with them. The default font is the one thing kept between calls, and a reset hook drops
 * it with the runtime.
 */
#include "framework/core/CanvasConstructor.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/ServiceContainer.h"

namespace ORBEX {
namespace {

using Engine::UI::RectTransform;

// Dividing by 255 turns 8-bit channels into the 0 to 1 range.
constexpr Engine::Color kControlColor{190 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
constexpr Engine::Color kFlagOnColor{150 / 255.0f, 220 / 255.0f, 160 / 255.0f, 1};
constexpr Engine::Color kFlagOffColor{215 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};
constexpr Engine::Color kRectViewColor{0.8f, 0.8f, 0.8f, 0.3f};
// Anchors at the parent's two opposite corners; with a zero size delta the child covers the parent
// exactly.
constexpr Engine::Vector4 kFill{0, 0, 1, 1};

// `rect` is not an area within the parent: its width and height are added to the span between the
// anchors. A width of 0 with x anchors 0 and 1 therefore means as wide as the parent.
void Place(RectTransform* rt, Engine::Vector4 anchor, Engine::Rect rect, float pivotX, float pivotY) {
  rt->SetPivot({pivotX, pivotY});
  rt->SetAnchorMin({anchor.x, anchor.y});
  rt->SetAnchorMax({anchor.z, anchor.w});
  rt->SetAnchoredPosition({rect.x, rect.y});
  rt->SetSizeDelta({rect.width, rect.height});
}

// `searched` is separate from `font` because a failed search leaves the font null; without it each
// new text would search and warn again.
struct DefaultFontSlot {
  bool searched = false;
  std::shared_ptr<Engine::UI::Font> font;
};

// A static inside the function is built on first use, so static initialisers of other sources can
// call this in any order.
DefaultFontSlot& DefaultFont() {
  static DefaultFontSlot slot;
  return slot;
}

// Exists for its side effect: the initialiser adds the reset hook at start-up. The hook puts back
// an unsearched slot, which releases the font and lets the next runtime look for its own.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { DefaultFont() = DefaultFontSlot{}; });
  return true;
}();

// Used for horizontal rows; AddVertical leaves its group at the engine's spacing and padding.
void SetLayoutSpacing(Engine::UI::HorizontalOrVerticalLayoutGroup* group) {
  group->SetSpacing(10);
  group->SetPadding({5, 5, 5, 5});
}

}  // namespace

// --- ChangeToggle ---

CanvasConstructor::ChangeToggle::ChangeToggle(Engine::UI::Image* background, Engine::UI::Text* label,
                                              Engine::UI::Toggle* toggle)
    : background(background), label(label), toggle(toggle) {}

// On puts the flag's x anchors at 0 and 0.5, the left half; off puts them at 0.5 and 1. AddToggle
// gave the flag a zero size delta, so it fills exactly that half.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  if (Engine::UI::Image* flag = background.Get()) {
    auto* rt = RectTransform::Of(flag->GetGameObject());
    rt->SetAnchorMin(isOn ? Engine::Vector2{0, 0} : Engine::Vector2{0.5f, 0});
    rt->SetAnchorMax(isOn ? Engine::Vector2{0.5f, 1} : Engine::Vector2{1, 1});
    flag->SetColor(isOn ? kFlagOnColor : kFlagOffColor);
  }
  // Raised after the redraw, so a listener that changes the flag or label has the last word. It is
  // raised even when there is no flag image to redraw.
  _onChangeEvent.Invoke(*this, isOn);
}

// --- roots and canvases ---

CanvasConstructor::CanvasConstructor(const std::string& nameObj)
    : CanvasConstructor(nameObj, ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(const std::string& nameObj, RectTransform* canvasRect) {
  // AddObject needs a plain pointer to write to, which baseTran, a Ref, is not.
  RectTransform* rt = nullptr;
  baseObject = AddObject(nameObj, canvasRect, rt, kFill, Engine::Rect{0, 0, 0, 0});
  baseTran = rt;
}

std::shared_ptr<Engine::UI::Font> CanvasConstructor::defaultFont() {
  // The engine has one built-in font; it stands for the named system fonts of other hosts.
  // Found once per runtime: a font belongs to the run that made it.
  DefaultFontSlot& slot = DefaultFont();
  if (!slot.searched) {
    // Set before the search, so a search that throws counts as done too.
    slot.searched = true;
    try {
      // A failure here is logged and not passed on: the slot stays null and AddText then leaves
      // the font alone.
      slot.font = Engine::UI::Font::Default();
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("CanvasConstructor: no built-in font, texts keep the engine default: ") +
                           e.what());
    }
  }
  return slot.font;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
  // An event system that is already there is kept as it is, so this can be called for each new
  // canvas.
  if (Engine::UI::EventSystem::Current()) return;
  Engine::GameObject* go = Engine::GameObject::Create("EventSystem");
  go->AddComponent<Engine::UI::EventSystem>();
  go->AddComponent<Engine::UI::StandaloneInputModule>()->SetForceModuleActive(true);
}

// Hands back both the canvas and, through `rectTransform`, its rect, so the other overloads can
// finish the set-up without looking either up.
Engine::UI::Canvas* CanvasConstructor::CreateCanvas(const std::string& nameObj, Engine::UI::RenderMode renderMode,
                                                    RectTransform*& rectTransform) {
  Engine::GameObject* go = Engine::GameObject::Create(nameObj);
  rectTransform = RectTransform::Ensure(go);
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->SetRenderMode(renderMode);
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(Engine::UI::CanvasScaler::ScreenMatchMode::Expand);
  CreateEventSystemIfNotExist();
  return canvas;
}

RectTransform* CanvasConstructor::CreateCanvas(const std::string& nameObj, Engine::UI::RenderMode renderMode,
                                               int sortingOrder) {
  RectTransform* rt = nullptr;
  CreateCanvas(nameObj, renderMode, rt)->SetSortingOrder(sortingOrder);
  return rt;
}

RectTransform* CanvasConstructor::CreateSimpleCanvas() {
  RectTransform* rt = nullptr;
  Engine::UI::Canvas* canvas = CreateCanvas("SimpleCanvas", Engine::UI::RenderMode::ScreenSpaceOverlay, rt);
  canvas->SetSortingOrder(-500);
  // CreateCanvas has already added the scaler, so this lookup finds it.
  canvas->GetComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({700, 700});
  return rt;
}

// --- layout rows and objects ---

RectTransform* CanvasConstructor::AddHorizontal(RectTransform* parent) {
  RectTransform* rt = nullptr;
  // Passing a Transform picks the overload without placement: the row keeps its default rect until
  // the caller or a layout group on the parent sizes it.
  AddObject("Horizontal", parent->GetTransform(), rt);
  SetLayoutSpacing(rt->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>());
  return rt;
}

RectTransform* CanvasConstructor::AddHorizontal(RectTransform* parent, float height, float positionY) {
  RectTransform* rt = nullptr;
  // Both y anchors and the pivot are at the top, and y grows upwards, hence the minus. With height
  // 30 and positionY 40 the row covers 40 to 70 units below the parent's top.
  AddObject("Horizontal", parent, rt, {0, 1, 1, 1}, Engine::Rect{0, -positionY, 0, height}, 0.5f, 1);
  SetLayoutSpacing(rt->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>());
  return rt;
}

RectTransform* CanvasConstructor::AddVertical(RectTransform* parent) {
  RectTransform* rt = nullptr;
  AddObject("Vertical", parent->GetTransform(), rt);
  rt->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  return rt;
}

// The step the other overloads build on. It sets no anchors or size, which suits children that a
// layout group arranges.
Engine::GameObject* CanvasConstructor::AddObject(const std::string& name, Engine::Transform* parent,
                                                 RectTransform*& rectTran) {
  Engine::GameObject* go = Engine::GameObject::Create(name);
  go->GetTransform()->SetParent(parent, false);
  rectTran = RectTransform::Ensure(go);
  return go;
}

// Unlike the overload above, this one reads `parent` at once, so it must not be null.
Engine::GameObject* CanvasConstructor::AddObject(const std::string& name, RectTransform* parent,
                                                 RectTransform*& rectTran, Engine::Vector4 anchor, Engine::Rect rect,
                                                 float pivotX, float pivotY) {
  Engine::GameObject* go = AddObject(name, parent->GetTransform(), rectTran);
  Place(rectTran, anchor, rect, pivotX, pivotY);
  return go;
}

// For callers that need the object but not its rect.
Engine::GameObject* CanvasConstructor::AddObject(const std::string& name, RectTransform* parent, Engine::Vector4 anchor,
                                                 Engine::Rect rect, float pivotX, float pivotY) {
  RectTransform* rt = nullptr;
  return AddObject(name, parent, rt, anchor, rect, pivotX, pivotY);
}

// --- controls ---

Engine::UI::Text* CanvasConstructor::AddText(RectTransform* parent, Engine::Vector4 anchor, Engine::Rect rect,
                                             float pivotX, float pivotY) {
  auto* text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->AddComponent<Engine::UI::Text>();
  if (auto font = defaultFont()) text->SetFont(font);
  // Best fit takes the letter size from the rect, so the rect given here decides how large the
  // text appears.
  text->SetResizeTextForBestFit(true);
  text->SetColor(Engine::Color::Black());
  text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
  return text;
}

// `height` is added to the anchored span. With both y anchors at 0.5 a height of 30 gives 30
// units; with 0.2 and 0.8 a height of 0 gives 60% of the parent.
Engine::UI::Text* CanvasConstructor::AddText(RectTransform* parent, Engine::Vector2 anchorMin,
                                             Engine::Vector2 anchorMax, float height) {
  return AddText(parent, {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}, Engine::Rect{0, 0, 0, height}, 0.5f,
                 0.5f);
}

Engine::UI::Text* CanvasConstructor::AddText(const std::string& label, RectTransform* parent, float height,
                                             float positionY) {
  // Placed like the row of AddHorizontal with the same height and positionY, so the two can be
  // stacked by the same sums.
  Engine::UI::Text* text = AddText(parent, {0, 1, 1, 1}, Engine::Rect{0, -positionY, 0, height}, 0.5f, 1);
  text->SetText(label);
  return text;
}

Engine::UI::Button* CanvasConstructor::AddButton(RectTransform* parent, const std::string& label,
                                                 std::function<void()> onClick) {
  RectTransform* rt = nullptr;
  Engine::GameObject* go = AddObject("Button", parent->GetTransform(), rt);
  auto* image = go->AddComponent<Engine::UI::Image>();
  image->SetColor(kControlColor);
  auto* button = go->AddComponent<Engine::UI::Button>();
  button->SetTargetGraphic(image);
  AddText(rt, kFill, Engine::Rect{0, 0, 0, 0})->SetText(label);
  // An empty function is not subscribed, since calling one throws.
  if (onClick) button->OnClick().Add(std::move(onClick));
  return button;
}

// Three layers: the track on the toggle's own object, then the flag, then the label as its
// children. The order of the calls at the end decides who hears the initial value.
Engine::UI::Toggle* CanvasConstructor::AddToggle(RectTransform* parent, const std::string& label, bool isOn,
                                                 std::function<void(ChangeToggle&, bool)> onChange) {
  RectTransform* rt = nullptr;
  Engine::GameObject* go = AddObject("Toggle", parent->GetTransform(), rt);
  go->AddComponent<Engine::UI::Image>()->SetColor(kControlColor);  // the track
  auto* toggle = go->AddComponent<Engine::UI::Toggle>();

  RectTransform* flagRect = nullptr;
  AddObject("Flag", rt, flagRect, kFill, Engine::Rect{0, 0, 0, 0});
  auto* flag = flagRect->GetGameObject()->AddComponent<Engine::UI::Image>();
  Engine::UI::Text* text = AddText(rt, kFill, Engine::Rect{0, 0, 0, 0});  // after the flag: drawn over it

  auto change = std::make_shared<ChangeToggle>(flag, text, toggle);
  toggle->SetTargetGraphic(flag);
  text->SetText(label);
  // Set before any listener is added, so this call reaches none of them.
  toggle->SetIsOn(isOn);
  // The toggle's event holds the switch, so it lives exactly as long as the toggle.
  toggle->OnValueChanged().Add([change](bool on) { change->OnChange(on); });
  // Draws the starting state by hand, because the toggle's event was not connected when the value
  // was set. Without it the flag would stay stretched over the whole track and uncoloured until
  // the first change.
  change->OnChange(isOn);
  // Added after that first draw, which is why the caller's function misses the initial value.
  if (onChange) change->OnChangeEvent() += std::move(onChange);
  return toggle;
}

// The view is its own viewport. Rows go under the returned content, while the caller places the
// view through `viewTran`, which gets just its pivot here.
RectTransform* CanvasConstructor::AddRectView(RectTransform* parent, float contentHeight, RectTransform*& viewTran) {
  Engine::GameObject* view = AddObject("RectView", parent->GetTransform(), viewTran);
  viewTran->SetPivot({0.5f, 1});
  auto* scroll = view->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetViewport(viewTran);
  // The image tints the view and is also the graphic that the mask on the same object clips to.
  view->AddComponent<Engine::UI::Image>()->SetColor(kRectViewColor);
  view->AddComponent<Engine::UI::Mask>();

  RectTransform* content = nullptr;
  // Hung from the view's top edge at full width. The height is fixed at contentHeight and does not
  // grow with what is added.
  AddObject("Content", viewTran, content, {0, 1, 1, 1}, Engine::Rect{0, 0, 0, contentHeight}, 0.5f, 1);
  scroll->SetContent(content);
  return content;
}

Engine::UI::InputField* CanvasConstructor::AddInputField(RectTransform* parent) {
  RectTransform* rt = nullptr;
  Engine::GameObject* go = AddObject("InputField", parent->GetTransform(), rt);
  go->AddComponent<Engine::UI::Image>();
  auto* field = go->AddComponent<Engine::UI::InputField>();
  Engine::UI::Text* text = AddText(rt, kFill, Engine::Rect{0, 0, 0, 0});
  // Typed tags such as <b> then show as typed and do not format the text.
  text->SetSupportRichText(false);
  field->SetTextComponent(text);
  return field;
}

}  // namespace ORBEX
