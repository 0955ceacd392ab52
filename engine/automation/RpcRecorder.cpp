/*
 * Registers a handler on the object's view for each name in _methods; a call that arrives is
 * turned into text by Receive, logged, and handed to the current NetworkScenario, where steps can
 * look it up.
 */
#include "engine/automation/RpcRecorder.h"

#include <fmt/format.h>

#include "engine/automation/NetworkScenario.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine::Automation {

void RpcRecorder::Awake() {
  auto* view = GetComponent<Net::NetworkView>();
  if (!view) view = GetGameObject()->AddComponent<Net::NetworkView>();
  for (const std::string& method : _methods) {
    // The name is captured by copy because the handler outlives this loop's reference to it.
    view->RegisterRpc(method, [this, method](const Net::PropertyArray& arguments, const Net::RpcInfo& info) {
      Receive(method, arguments, info);
    });
  }
}

void RpcRecorder::Receive(const std::string& method, const Net::PropertyArray& arguments, const Net::RpcInfo& info) {
  ReceivedRpc call{method, info.SenderActor, info.View ? info.View->ViewId() : 0, {}};
  std::string joined;
  for (const auto& argument : arguments) {
    call.Arguments.push_back(NetworkScenario::ValueText(argument));
    joined += (joined.empty() ? "" : " ") + call.Arguments.back();
  }
  // Logging comes before Record, since the move there leaves the call's fields unusable; a call
  // without a view is shown as view 0.
  Log::Info(fmt::format("rpc {} from actor {} on view {}: {}", method, call.SenderActor, call.ViewId, joined));
  NetworkScenario::Current().Record(std::move(call));
}

const bool RpcRecorder::registered =
    TypeBuilder<RpcRecorder>("RpcRecorder").Base<Component>().Field("_methods", &RpcRecorder::_methods).Done();

}  // namespace Engine::Automation
