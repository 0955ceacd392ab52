#pragma once
// OrderedViewsManager: one stack of views sorted by order; exactly the views of the highest
// order are visible, every other view is hidden, and nothing is visible while a fullscreen
// ad is on screen (AdsInterop). Views register and unregister themselves; the manager holds
// them weakly and never keeps one alive.
//
// The stack is a chain from the top node down along `down()`, highest order first, the most
// recent insertion highest among equal orders. The top node's `high` link points at the
// lowest node, so both ends are one step away. Main thread only.
#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/IOrderedView.h"

namespace ORBEX {

class OrderedViewsManager {
 public:
  class ViewNode {
   public:
    ViewNode(IOrderedView* view, int order);

    int order() const { return _order; }
    bool visible() const { return _visible; }
    // The view, or none once it no longer exists.
    IOrderedView* value() const { return _weakVal.Get(); }
    bool Equals(const IOrderedView* view) const { return view && _weakVal.Raw() == view && value(); }
    // The node above (none for the top) and below (none for the lowest).
    std::shared_ptr<ViewNode> up() const;
    std::shared_ptr<ViewNode> Next() const { return up(); }
    std::shared_ptr<ViewNode> down() const { return _low; }
    std::shared_ptr<ViewNode> Previous() const { return _low; }

    // True (with a warning) when the view was destroyed without unregistering.
    bool IsLost() const;
    // Unlinks the node; true when it was the top, so the top changed.
    bool Delete();
    std::shared_ptr<ViewNode> InsertBefore(IOrderedView* view, int order);
    std::shared_ptr<ViewNode> InsertAfter(IOrderedView* view, int order);
    // Tells the view `visible` when it differs from what it was last told (or always with
    // `force`). False when the view is gone or threw.
    bool TryVisibilityChange(bool visible, bool force);

   private:
    std::weak_ptr<ViewNode> _high;
    int _order;
    std::shared_ptr<ViewNode> _low;
    Engine::Ref<IOrderedView> _weakVal;
    bool _visible = false;
    bool _linked = true;
    std::weak_ptr<ViewNode> _self;
    friend class OrderedViewsManager;
  };

  // Registers or moves a view; order 0 means above everything now on the stack.
  static void AddView(IOrderedView* view, int order);
  static void RemoveView(IOrderedView* view);
  static void Refresh();
  static void SetVisibility(bool visible);
  static void OnFullscreenAdVisibilityChanged(bool adVisible);
  static bool IsVisibilityAny();
  // The order just above the top (1 for an empty stack); it stays at the largest int once
  // the top has reached it.
  static int GetNextOrder();
  static std::shared_ptr<ViewNode> topNode();
  static std::shared_ptr<ViewNode> last() { return topNode(); }
  static std::shared_ptr<ViewNode> lowestNode();
  static std::shared_ptr<ViewNode> first() { return lowestNode(); }

 private:
  static std::shared_ptr<ViewNode> MakeNode(IOrderedView* view, int order);
  static int OrderAbove(int order);
  static void LogHiddenOnArrival(const ViewNode& added);
};

}  // namespace ORBEX
