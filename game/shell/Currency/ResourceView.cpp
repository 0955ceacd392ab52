/*
 * Keeps a label in step with one currency. Awake subscribes the view to the currency's change
 * event and to a runtime-wide refresh event; both paths end in SetTextCount, which writes the
 * label. OnDestroy takes both subscriptions back.
 */
#include "game/shell/Currency/ResourceView.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Currency/ResourceSystem.h"
#include "game/shell/Currency/TextResourceView.h"

namespace GameResources {
namespace {

// Held by the runtime instead of a static, so the listeners belong to one runtime only.
struct ForceUpdate final : Engine::RuntimeSystem {
  Engine::Event<> event;
};

}  // namespace

const bool ResourceView::registered = Engine::TypeBuilder<ResourceView>("ResourceView")
                                          .Base<Engine::Behaviour>()
                                          .Field("_resourceType", &ResourceView::_resourceType)
                                          .Field("_text", &ResourceView::_text)
                                          .Field("_updateTextByEvent", &ResourceView::_updateTextByEvent)
                                          .Field("_isUpdateOnStart", &ResourceView::_isUpdateOnStart)
                                          .Field("_isUpdateOnAwake", &ResourceView::_isUpdateOnAwake)
                                          .Field("_withSprite", &ResourceView::_withSprite)
                                          .Method("ForceUpdateTextCount", &ResourceView::ForceUpdateTextCount)
                                          .Done();

Engine::Event<>& ResourceView::OnForceUpdateAll() { return Engine::Runtime::Current().GetSystem<ForceUpdate>().event; }

void ResourceView::ForceUpdateAll() { OnForceUpdateAll().Invoke(); }

void ResourceView::Awake() {
  // Has to come before the update below, because ForceUpdateTextCount does nothing while _resource
  // is empty.
  Listen(_resourceType);
  OnForceUpdateAll().Add(Engine::Delegate<void()>(this, &ResourceView::ForceUpdateTextCount));
  if (_isUpdateOnAwake) ForceUpdateTextCount();
}

void ResourceView::Start() {
  if (_isUpdateOnStart) ForceUpdateTextCount();
}

void ResourceView::OnDestroy() {
  StopListening();
  OnForceUpdateAll().RemoveTarget(this);
}

void ResourceView::Listen(ResourceType type) {
  _resourceType = type;
  // Coins and Diamonds give the shared resource, so changes made elsewhere reach this view. None
  // gives a new one that no other user holds.
  _resource = ResourceSystem::GetResource(type);
  _resource->OnCountUpdate().Add(Engine::Delegate<void(int, int)>(this, &ResourceView::OnCountUpdate));
}

void ResourceView::StopListening() {
  if (_resource) _resource->OnCountUpdate().RemoveTarget(this);
  _resource.reset();
}

// The old subscription goes first: once Listen replaces _resource, the view could no longer reach
// the old currency to unsubscribe.
void ResourceView::SetType(ResourceType type) {
  StopListening();
  Listen(type);
}

void ResourceView::OnCountUpdate(int, int current) {
  if (_updateTextByEvent) SetTextCount(current);
}

void ResourceView::ForceUpdateTextCount() {
  if (_resource) SetTextCount(_resource->Count());
}

void ResourceView::SetTextCount(int value) {
  // Stored before the label check, so TextCount is right even when no label is set.
  _textCount = value;
  if (!_text) return;
  if (_withSprite) TextResourceView::SetResourceText(*_text, value, _resourceType);
  else _text->SetText(std::to_string(value));
}

}  // namespace GameResources
