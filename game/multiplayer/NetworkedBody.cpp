#include "game/multiplayer/NetworkedBody.h"

#include "engine/net/NetworkView.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::CustomNet {

// The client sets the view up when it makes the object, before its first frame.
void NetworkedBody::Start() {
  auto* view = GetComponent<Engine::Net::NetworkView>();
  if (!view || !view->Client() || view->IsMine()) return;
  if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
}

const bool NetworkedBody::registered =
    Engine::TypeBuilder<NetworkedBody>("NetworkedBody").Base<Engine::Behaviour>().Done();

}  // namespace Game::Scripts::CustomNet
