/*
 * Implements the non-template half of the scene lookup helpers: child listing, the check for
 * missing references, and the console texts that the header's templates log. The child functions
 * read the transform's child list afresh on each call and keep no state. The tests compare the
 * message texts character for character, so a change in spelling or tags has to be made in both
 * places.
 */
#include "framework/game/FindComponentExtensions.h"

namespace Extensions {

using Engine::Transform;

std::vector<Transform*> FindComponentExtensions::GetChildren(const Transform& parent) { return parent.Children(); }

int FindComponentExtensions::ChildOneLevelCount(const Transform& parent) { return parent.ChildCount(); }

// Compares by identity and looks one level down, so a grandchild gives false.
bool FindComponentExtensions::HasChild(const Transform& parent, const Transform* child) {
  for (const Transform* c : parent.Children())
    if (c == child) return true;
  return false;
}

namespace {
// Adds a child before descending into it, which gives the parent-first order: for root with A
// (holding A1) and B the result is A, A1, B. The starting transform itself is not added. A leaf
// ends the recursion because its loop has no rounds, and the call depth follows the depth of the
// tree.
void AppendDescendants(const Transform& parent, std::vector<Transform*>& out) {
  for (Transform* child : parent.Children()) {
    out.push_back(child);
    AppendDescendants(*child, out);
  }
}
}  // namespace

std::vector<Transform*> FindComponentExtensions::GetAllChildren(const Transform& parent) {
  std::vector<Transform*> out;
  AppendDescendants(parent, out);
  return out;
}

// coponent serves just to name the owner in the log, so it may be null, which leaves the context
// empty. An empty list logs nothing.
void FindComponentExtensions::ValidateForNull(const Engine::Component* coponent,
                                              const std::vector<Engine::Ref<Engine::Object>>& objects) {
  for (const auto& object : objects) {
    if (!object) {
      // The log has no context-object slot: the component's object goes in the stack text,
      // where the console shows it under the line.
      const std::string context = coponent ? "context: " + coponent->GetGameObject()->Name() : std::string();
      Engine::Log::Write(Engine::LogType::Error, "Component have unassigned references!", context);
      // Stops at the first gap, so several missing references still produce one line.
      return;
    }
  }
}

std::string FindComponentExtensions::NoNestedObjectsMessage() {
  return "<color=red>В объекте нет вложенных объектов!!</color>";
}

std::string FindComponentExtensions::NoElementsOfTypeMessage(const std::string& typeName) {
  return "<color=red>Елементов типа(<color=green>" + typeName + "</color>) не найдено!!</color>";
}

std::string FindComponentExtensions::NoComponentsInSceneMessage(const std::string& typeName) {
  return "<color=red>Компоненты типа <color=green>" + typeName + "</color> не найдены в сцене.</color>";
}

// Takes the object name first and the type name second; both are strings, so swapped arguments
// would compile unnoticed.
std::string FindComponentExtensions::MissingComponentMessage(const std::string& objectName,
                                                             const std::string& typeName) {
  return "<color=red>Объект <b>" + objectName + "</b> не содержит компонент <color=green>" + typeName +
         "</color>.</color>";
}

std::string FindComponentExtensions::CreatedComponentMessage(const std::string& objectName,
                                                             const std::string& typeName) {
  return "<color=red>В объекте - (" + objectName + "), нет компонента(<color=green>" + typeName +
         "</color>) и он автоматически был создан!!</color>";
}

}  // namespace Extensions
