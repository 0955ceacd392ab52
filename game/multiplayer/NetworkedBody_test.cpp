/*
 * Checks with two clients in one room that a networked body is simulated at its owner and
 * kinematic on the other player's copy, and that it stays as it was when no room is involved.
 * MakeBodies teaches a client to build the object, the owner instantiates it, and the test waits
 * for the copy before comparing both bodies.
 */
#include "game/multiplayer/NetworkedBody.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Scripts::CustomNet {
namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Net::NetworkClient;

void MakeBodies(NetworkClient& client) {
  // Each client needs the hook, since each builds its own object for the same path.
  client.SetInstantiateHook([](const std::string& path, Engine::Vector3, Engine::Quaternion) {
    GameObject* object = GameObject::Create(path);
    object->AddComponent<Engine::Net::NetworkView>();
    object->AddComponent<Rigidbody>();
    object->AddComponent<NetworkedBody>();
    return object;
  });
}

class NetworkedBodyTest : public Engine::Net::Testing::NetTest {};

TEST_F(NetworkedBodyTest, OnlyTheOwnersBodyIsSimulated) {
  NetworkClient& owner = Creator("Ann", "Bodies");
  NetworkClient& other = Joiner("Bob", "Bodies");
  MakeBodies(owner);
  MakeBodies(other);
  GameObject* mine = owner.Instantiate("Body", Engine::Vector3(0), Engine::IdentityRotation());
  const int viewId = mine->GetComponent<Engine::Net::NetworkView>()->ViewId();
  // The view id is the same on both sides, which is how the copy is found.
  ASSERT_TRUE(Pump([&] { return other.FindView(viewId) != nullptr; }));
  runtime.Step();  // past both objects' first frame
  EXPECT_FALSE(mine->GetComponent<Rigidbody>()->IsKinematic());
  EXPECT_TRUE(other.FindView(viewId)->GetComponent<Rigidbody>()->IsKinematic());

  // Outside a room the body is left as it is.
  GameObject* plain = GameObject::Create("Plain");
  // This view has no client, so Start returns before it touches the body.
  plain->AddComponent<Engine::Net::NetworkView>();
  plain->AddComponent<Rigidbody>();
  plain->AddComponent<NetworkedBody>();
  runtime.Step();
  EXPECT_FALSE(plain->GetComponent<Rigidbody>()->IsKinematic());
}

}  // namespace
}  // namespace Game::Scripts::CustomNet
