#pragma once
// CanvasConstructor: simple UI built entirely from code (overlay canvases, an event system,
// layout rows, texts, buttons, on/off toggles, input fields, vertical scroll views), for the
// service canvas and the developer pages. Every Add* makes a new object of the given name
// under the parent, with a rect transform, placed in the parent's space (not keeping the
// world pose); sizes are in canvas units. Subclasses keep a root object stretched over a
// canvas and add their controls to it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Font;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace ORBEX {

class CanvasConstructor {
 public:
  // A code-built on/off switch: the flag sits on the left in green-grey while on and on the
  // right in red-grey while off. Lives as long as its toggle.
  class ChangeToggle {
   public:
    ChangeToggle(Engine::UI::Image* background, Engine::UI::Text* label, Engine::UI::Toggle* toggle);
    void OnChange(bool isOn);
    SafeEvent<void(ChangeToggle&, bool)>& OnChangeEvent() { return _onChangeEvent; }

    Engine::Ref<Engine::UI::Image> background;  // the flag
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Toggle> toggle;

   private:
    SafeEvent<void(ChangeToggle&, bool)> _onChangeEvent;
  };

  // The root on the service canvas.
  explicit CanvasConstructor(const std::string& nameObj);
  // The root `nameObj` stretched over `canvasRect`.
  CanvasConstructor(const std::string& nameObj, Engine::UI::RectTransform* canvasRect);
  virtual ~CanvasConstructor() = default;

  Engine::Ref<Engine::GameObject> baseObject;
  Engine::Ref<Engine::UI::RectTransform> baseTran;

  // The font every code-built text gets; found once (none: texts keep the engine default).
  static std::shared_ptr<Engine::UI::Font> defaultFont();

  static void CreateEventSystemIfNotExist();
  // A canvas in `renderMode` with a raycaster and a scaler that scales with the screen
  // (expand), then an event system if none exists.
  static Engine::UI::Canvas* CreateCanvas(const std::string& nameObj, Engine::UI::RenderMode renderMode,
                                          Engine::UI::RectTransform*& rectTransform);
  static Engine::UI::RectTransform* CreateCanvas(const std::string& nameObj, Engine::UI::RenderMode renderMode,
                                                 int sortingOrder);
  // "SimpleCanvas": an overlay at sorting order -500 with a 700 x 700 reference resolution.
  static Engine::UI::RectTransform* CreateSimpleCanvas();

  static Engine::UI::RectTransform* AddHorizontal(Engine::UI::RectTransform* parent);
  // A full-width row `height` high whose top edge is `positionY` below the parent's top.
  static Engine::UI::RectTransform* AddHorizontal(Engine::UI::RectTransform* parent, float height, float positionY);
  static Engine::UI::RectTransform* AddVertical(Engine::UI::RectTransform* parent);

  static Engine::GameObject* AddObject(const std::string& name, Engine::Transform* parent,
                                       Engine::UI::RectTransform*& rectTran);
  // anchor = (min x, min y, max x, max y); rect = (anchored x, anchored y, size delta x, y).
  static Engine::GameObject* AddObject(const std::string& name, Engine::UI::RectTransform* parent,
                                       Engine::UI::RectTransform*& rectTran, Engine::Vector4 anchor, Engine::Rect rect,
                                       float pivotX = 0.5f, float pivotY = 0.5f);
  static Engine::GameObject* AddObject(const std::string& name, Engine::UI::RectTransform* parent,
                                       Engine::Vector4 anchor, Engine::Rect rect, float pivotX = 0.5f,
                                       float pivotY = 0.5f);

  // Black, best fit, centred, in the default font.
  static Engine::UI::Text* AddText(Engine::UI::RectTransform* parent, Engine::Vector4 anchor, Engine::Rect rect,
                                   float pivotX = 0.5f, float pivotY = 0.5f);
  static Engine::UI::Text* AddText(Engine::UI::RectTransform* parent, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax, float height = 0);
  // A full-width line `height` high hung `positionY` below the parent's top.
  static Engine::UI::Text* AddText(const std::string& label, Engine::UI::RectTransform* parent, float height,
                                   float positionY);

  static Engine::UI::Button* AddButton(Engine::UI::RectTransform* parent, const std::string& label,
                                       std::function<void()> onClick);
  // `onChange` hears later changes only, not the initial value.
  static Engine::UI::Toggle* AddToggle(Engine::UI::RectTransform* parent, const std::string& label, bool isOn,
                                       std::function<void(ChangeToggle&, bool)> onChange);
  // A vertical scroll view; returns its content rect, `viewTran` gets the view's rect.
  static Engine::UI::RectTransform* AddRectView(Engine::UI::RectTransform* parent, float contentHeight,
                                                Engine::UI::RectTransform*& viewTran);
  static Engine::UI::InputField* AddInputField(Engine::UI::RectTransform* parent);
};

}  // namespace ORBEX
