/*
 * Keeps one process-wide list of menu extensions and runs them a kind at a time. The Add functions
 * append an entry with a single callback filled in. The Call functions take their kind from
 * Collect in priority order and run each callback through Guard, which logs a throw and lets the
 * loop continue. Toggles take a separate path through HiddenMenuControls, which uses an installed
 * factory or builds them with CanvasConstructor.
 */
#include "framework/core/HiddenMenuExtension.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/CatchedException.h"

namespace ORBEX {
namespace {

// Built on first use, so modules can register from their static initialisers whatever order those
// run in.
std::vector<HiddenMenuExtensions::Entry>& Entries() {
  static std::vector<HiddenMenuExtensions::Entry> entries;
  return entries;
}

HiddenMenuControls::ToggleFactory& Factory() {
  static HiddenMenuControls::ToggleFactory factory;
  return factory;
}

// The constant true lets a registration initialise a static bool. Duplicates are not looked for:
// an extension added twice runs twice.
bool Add(HiddenMenuExtensions::Entry entry) {
  Entries().push_back(std::move(entry));
  return true;
}

// Only inside a catch block: reports whatever the extension threw.
void ReportFailure(const HiddenMenuExtensions::Entry& e) {
  // For an OnClosed entry with owner "Boundaries" and name "first" the text ends in "Target:
  // Boundaries.first", which the boundary test searches for.
  std::string message = std::string("Hidden menu attach ") + HiddenMenuExtensionName(e.kind) +
                        " extension failed. Target: " + e.owner + "." + e.name;
  CatchedException inner = CatchedException::Current("");
  Engine::Log::Write(Engine::LogType::Exception, message,
                     "inner:" + std::string(inner.what()) + "\n" + inner.StackTrace());
}

// The result lets callers count only the extensions that finished. Whatever a callback did before
// it threw stays done.
template <typename F>
bool Guard(const HiddenMenuExtensions::Entry& e, F&& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportFailure(e);
    return false;
  }
}

}  // namespace

const char* HiddenMenuExtensionName(HiddenMenuExtension kind) {
  switch (kind) {
    case HiddenMenuExtension::BuildInfo: return "BuildInfo";
    case HiddenMenuExtension::Utility: return "Utility";
    case HiddenMenuExtension::GUILine: return "GUILine";
    case HiddenMenuExtension::GUIBlock: return "GUIBlock";
    case HiddenMenuExtension::OnClosed: return "OnClosed";
  }
  // Reached only by a value outside the enum, such as one cast from an int.
  return "Utility";
}

bool HiddenMenuExtensions::AddBuildInfo(std::string owner, std::string name, int priority, BuildInfoFn fn) {
  // The last four initialisers follow the order of Entry's fields: buildInfo, parent, block,
  // closed. Only the slot that the kind's Call function invokes is filled; Utility and GUILine
  // share `parent`.
  return Add({HiddenMenuExtension::BuildInfo, std::move(owner), std::move(name), priority, std::move(fn), {}, {}, {}});
}
bool HiddenMenuExtensions::AddUtility(std::string owner, std::string name, int priority, ParentFn fn) {
  return Add({HiddenMenuExtension::Utility, std::move(owner), std::move(name), priority, {}, std::move(fn), {}, {}});
}
bool HiddenMenuExtensions::AddGUILine(std::string owner, std::string name, int priority, ParentFn fn) {
  return Add({HiddenMenuExtension::GUILine, std::move(owner), std::move(name), priority, {}, std::move(fn), {}, {}});
}
bool HiddenMenuExtensions::AddGUIBlock(std::string owner, std::string name, int priority, BlockFn fn) {
  return Add({HiddenMenuExtension::GUIBlock, std::move(owner), std::move(name), priority, {}, {}, std::move(fn), {}});
}
bool HiddenMenuExtensions::AddOnClosed(std::string owner, std::string name, int priority, ClosedFn fn) {
  return Add({HiddenMenuExtension::OnClosed, std::move(owner), std::move(name), priority, {}, {}, {}, std::move(fn)});
}

std::vector<const HiddenMenuExtensions::Entry*> HiddenMenuExtensions::Collect(HiddenMenuExtension kind) {
  // The pointers lead into the registry's vector, which may reallocate when it grows, so they must
  // not be used after another registration. In particular, an extension must not register one
  // while it is being called.
  std::vector<const Entry*> out;
  for (const auto& e : Entries())
    if (e.kind == kind) out.push_back(&e);
  std::stable_sort(out.begin(), out.end(), [](const Entry* a, const Entry* b) { return a->priority > b->priority; });
  return out;
}

void HiddenMenuExtensions::CallBuildInfo(std::string& text) {
  for (const Entry* e : Collect(HiddenMenuExtension::BuildInfo)) Guard(*e, [&] { e->buildInfo(text); });
}

void HiddenMenuExtensions::CallUtility(const std::function<Engine::Transform*(int)>& rowFor) {
  int added = 0;
  for (const Entry* e : Collect(HiddenMenuExtension::Utility)) {
    // If the second of three utilities throws, the rows requested are 0, 1 and 1, so the third
    // takes the failed one's place. rowFor itself runs outside Guard, and a throw from it reaches
    // the caller.
    Engine::Transform* row = rowFor(added);
    if (Guard(*e, [&] { e->parent(row); })) ++added;
  }
}

int HiddenMenuExtensions::CallGUILine(Engine::Transform* column) {
  int lines = 0;
  for (const Entry* e : Collect(HiddenMenuExtension::GUILine))
    if (Guard(*e, [&] { e->parent(column); })) ++lines;
  return lines;
}

float HiddenMenuExtensions::CallGUIBlock(Engine::UI::RectTransform* content, float height) {
  // Each block receives the height the previous one returned. A throw happens before the
  // assignment and leaves it unchanged: from 100, a block adding 40, one that throws and one
  // adding 20 give 160.
  for (const Entry* e : Collect(HiddenMenuExtension::GUIBlock)) Guard(*e, [&] { height = e->block(content, height); });
  return height;
}

void HiddenMenuExtensions::CallOnClosed() {
  for (const Entry* e : Collect(HiddenMenuExtension::OnClosed)) Guard(*e, [&] { e->closed(); });
}

void HiddenMenuControls::AddToggle(Engine::Transform* parent, const std::string& label, bool isOn,
                                   std::function<void(bool)> changed) {
  // An installed factory takes over completely and also receives a null parent, which is checked
  // only for the built-in toggles.
  if (Factory()) {
    Factory()(parent, label, isOn, std::move(changed));
    return;
  }
  if (!parent) {
    Engine::Log::Error("Hidden menu: the toggle \"" + label + "\" has no parent to go to");
    return;
  }
  // The callback is moved into the closure because it is needed after this call has returned; an
  // empty one is allowed and ignored.
  CanvasConstructor::AddToggle(Engine::UI::RectTransform::Ensure(parent->GetGameObject()), label, isOn,
                               [changed = std::move(changed)](CanvasConstructor::ChangeToggle&, bool on) {
                                 if (changed) changed(on);
                               });
}

// Passing an empty factory brings the built-in toggles back.
void HiddenMenuControls::SetToggleFactory(ToggleFactory factory) { Factory() = std::move(factory); }

}  // namespace ORBEX
