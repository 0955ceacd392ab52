/*
 * Keeps a linked stack of registered views and tells them to show or hide when the top order or
 * the global visibility changes. AddView and RemoveView walk the chain from the top, dropping
 * nodes whose view is gone on the way, and Refresh then brings what the views were last told into
 * line with their order. Views are called back in the middle of this work and may alter the stack
 * themselves, which is why nodes carry a _linked flag. The state lives in one static object that a
 * runtime reset replaces.
 */
#include "framework/core/OrderedViewsManager.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

using Node = OrderedViewsManager::ViewNode;

struct State {
  bool initialised = false;
  bool globalVisible = true;
  // Owns the chain: a node owns the one below it through _low, while _high is weak, so the links
  // form no ownership cycle.
  std::shared_ptr<Node> top;
};

State& RawState() {
  static State state;
  return state;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { RawState() = State{}; });
  return true;
}();

// The first touch listens to the ad state. A fullscreen ad already on screen then keeps
// every view hidden, so a view registered during an ad never shows over it.
State& S() {
  State& s = RawState();
  if (!s.initialised) {
    s.initialised = true;
    s.globalVisible = !ADS::Core::AdsInterop::isFullscreenAdVisible();
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += &OrderedViewsManager::OnFullscreenAdVisibilityChanged;
  }
  return s;
}

}  // namespace

OrderedViewsManager::ViewNode::ViewNode(IOrderedView* view, int order) : _order(order), _weakVal(view) {}

std::shared_ptr<Node> OrderedViewsManager::MakeNode(IOrderedView* view, int order) {
  auto node = std::make_shared<Node>(view, order);
  // The node needs a weak link to itself to hand out shared pointers to its own object; its
  // constructor could not set it.
  node->_self = node;
  return node;
}

std::shared_ptr<Node> OrderedViewsManager::ViewNode::up() const {
  // The top's _high leads to the lowest node, so following it would turn an upward walk into a
  // loop.
  if (RawState().top.get() == this) return nullptr;
  return _high.lock();
}

bool OrderedViewsManager::ViewNode::IsLost() const {
  if (value()) return false;
  Engine::Log::Warning("Ordered Views: The view with order " + std::to_string(_order) +
                       " was removed from memory before `this.RemoveView()` was called.\n"
                       "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.");
  return true;
}

bool OrderedViewsManager::ViewNode::Delete() {
  State& s = RawState();
  std::shared_ptr<Node> self = _self.lock();
  if (!self || !_linked) return false;
  _linked = false;
  bool wasTop = s.top == self;
  // Read before s.top moves, because the link to the lowest node is kept in the old top. When the
  // last node is removed, s.top becomes null and no link is needed.
  std::shared_ptr<Node> lowest = s.top->_high.lock();
  if (wasTop) {
    s.top = _low;
    if (s.top) s.top->_high = lowest;
  } else {
    std::shared_ptr<Node> above = _high.lock();
    above->_low = _low;
    if (_low) _low->_high = above;
    else s.top->_high = above;  // the lowest node went: the one above it is the new lowest
  }
  // Clearing the links means that a walk must fetch the next node before it deletes this one.
  _low.reset();
  _high.reset();
  return wasTop;
}

std::shared_ptr<Node> OrderedViewsManager::ViewNode::InsertBefore(IOrderedView* view, int order) {
  State& s = RawState();
  std::shared_ptr<Node> self = _self.lock();
  std::shared_ptr<Node> added = MakeNode(view, order);
  added->_low = self;
  if (s.top == self) {
    added->_high = _high;  // the new top takes over the link to the lowest node
    s.top = added;
  } else {
    std::shared_ptr<Node> above = _high.lock();
    above->_low = added;
    added->_high = above;
  }
  _high = added;
  return added;
}

std::shared_ptr<Node> OrderedViewsManager::ViewNode::InsertAfter(IOrderedView* view, int order) {
  State& s = RawState();
  std::shared_ptr<Node> added = MakeNode(view, order);
  added->_low = _low;
  added->_high = _self;
  if (_low) _low->_high = added;
  else s.top->_high = added;  // inserted at the bottom
  _low = added;
  return added;
}

bool OrderedViewsManager::ViewNode::TryVisibilityChange(bool visible, bool force) {
  IOrderedView* view = value();
  if (!view) return false;
  if (!force && visible == _visible) return true;
  // Recorded before the call, so a nested Refresh from inside the callback does not repeat the
  // same message to this view.
  _visible = visible;
  try {
    view->OnVisibilityChanged(visible);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Ordered View");
    return false;
  } catch (...) {
    Utils::LogUnknownException("Ordered View");
    return false;
  }
  return true;
}

int OrderedViewsManager::OrderAbove(int order) { return order == std::numeric_limits<int>::max() ? order : order + 1; }

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
  if (!view) {
    Engine::Log::Error("Ordered Views: You trying add is NULL");
    return;
  }
  State& s = S();
  if (s.top) {
    const int effective = order == 0 ? OrderAbove(s.top->_order) : order;
    bool topChanged = false;
    std::shared_ptr<Node> below;  // the highest node the new one goes above
    for (std::shared_ptr<Node> node = s.top; node;) {
      std::shared_ptr<Node> next = node->_low;
      if (node->IsLost()) {
        topChanged |= node->Delete();
      } else if (node->Equals(view)) {
        // Order 0 asks for the top, so a view that already shares the top order stays where it is
        // rather than climbing by one at each call.
        bool alreadyOnTop = order == 0 && node->_order == s.top->_order;
        if (node->_order == effective || alreadyOnTop) {
          if (topChanged) Refresh();
          return;
        }
        // A move is a removal followed by a fresh add. The refresh may run callbacks that change
        // the stack, so the add starts over instead of using the positions found so far.
        topChanged |= node->Delete();
        if (topChanged) Refresh();
        AddView(view, order);
        return;
      } else if (!below && node->_order <= effective) {
        // The first match from the top wins, so among equal orders the new view lands highest:
        // adding 5 to 7, 5, 3 puts it between 7 and the old 5.
        below = node;
      }
      node = next;
    }
    // The walk may have removed the last node as lost; the new view then starts an empty stack
    // below.
    if (s.top) {
      std::shared_ptr<Node> added = below ? below->InsertBefore(view, effective)
                                          : s.top->_high.lock()->InsertAfter(view, effective);
      if (added == s.top) {
        Refresh();
        return;
      }
      if (topChanged) Refresh();
      if (!added->_linked || added == s.top) return;  // the refresh settled it
      LogHiddenOnArrival(*added);
      // A new node starts with _visible false, so without force the view would hear nothing and
      // could stay on screen.
      if (!added->TryVisibilityChange(false, true)) added->Delete();
      return;
    }
  }
  s.top = MakeNode(view, order == 0 ? 1 : order);
  // A single node is top and lowest at once, so its high link points at itself.
  s.top->_high = s.top;
  Refresh();
}

void OrderedViewsManager::LogHiddenOnArrival(const ViewNode& added) {
  try {
    const std::shared_ptr<Node>& top = RawState().top;
    IOrderedView* topView = top->value();
    if (!topView) throw std::runtime_error("the top view no longer exists");
    Engine::Log::Info(
        "Ordered Views: You added new View with low order and call hide.\nYour order: " + std::to_string(added._order) +
        " < top order: " + std::to_string(top->_order) + " of " + Engine::DemangledTypeName(typeid(*topView)));
  } catch (const std::exception& e) {
    Utils::LogException(e, "");
  }
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
  if (!view) {
    Engine::Log::Error("Ordered Views: You trying remove is NULL view");
    return;
  }
  State& s = S();
  bool topChanged = false;
  for (std::shared_ptr<Node> node = s.top; node;) {
    std::shared_ptr<Node> next = node->_low;
    if (node->IsLost()) {
      topChanged |= node->Delete();
    } else if (node->Equals(view)) {
      topChanged |= node->Delete();
      // AddView keeps one node per view, so the walk can end here.
      break;
    }
    node = next;
  }
  if (topChanged) Refresh();
}

void OrderedViewsManager::Refresh() {
  State& s = S();
  bool restart = true;
  while (restart && s.top) {
    restart = false;
    const int topOrder = s.top->_order;
    for (std::shared_ptr<Node> node = s.top; node && !restart;) {
      std::shared_ptr<Node> next = node->_low;
      if (node->IsLost()) {
        restart = node->Delete();
      } else {
        bool visible = s.globalVisible && node->_order == topOrder;
        if (!node->TryVisibilityChange(visible, false)) {
          node->Delete();
          // A view that failed to hide leaves the top order as it was; one that failed to show may
          // have been the last of that order.
          restart = visible;  // the next order may now be the top
        }
        // A view that changed the stack from its own callback: walk again from the top.
        if (next && !next->_linked) restart = true;
      }
      node = next;
    }
  }
}

void OrderedViewsManager::SetVisibility(bool visible) {
  State& s = S();
  if (s.globalVisible == visible) return;
  s.globalVisible = visible;
  Refresh();
}

void OrderedViewsManager::OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

bool OrderedViewsManager::IsVisibilityAny() {
  State& s = S();
  // Answers from the flag and the stack alone, without asking the views.
  return s.globalVisible && s.top != nullptr;
}

int OrderedViewsManager::GetNextOrder() {
  State& s = S();
  return s.top ? OrderAbove(s.top->_order) : 1;
}

std::shared_ptr<Node> OrderedViewsManager::topNode() { return S().top; }

std::shared_ptr<Node> OrderedViewsManager::lowestNode() {
  State& s = S();
  return s.top ? s.top->_high.lock() : nullptr;
}

}  // namespace ORBEX
