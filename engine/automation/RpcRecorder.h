#pragma once
// RpcRecorder: answers the remote calls named in `methods` on its object's NetworkView by
// logging them and keeping them for the scenario's "net rpcseen" condition. Put it on a
// template that scenarios instantiate over the network.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/NetworkView.h"

namespace Engine::Automation {

class RpcRecorder : public Component {
 public:
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void Awake() override;

 private:
  void Receive(const std::string& method, const Net::PropertyArray& arguments, const Net::RpcInfo& info);

  std::vector<std::string> _methods;
};

}  // namespace Engine::Automation
