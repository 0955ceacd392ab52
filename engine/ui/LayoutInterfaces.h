#pragma once
// The parts of the layout pass (see LayoutRebuilder.h):
//   ILayoutElement     reports min / preferred / flexible sizes; negative means "no value"
//   ILayoutController  sets the sizes or positions of rect transforms (its own children)
//   ILayoutSelfController  a controller that sets its own object's rectangle (fitters)
//   ILayoutIgnorer     takes its object out of its parent's layout group
namespace Engine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual int LayoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine::UI
