#pragma once
// ProjectContext: the project-wide container of the current runtime.
//
//   auto& context = ProjectContext::Get();
//   SignalBus::InstallInto(context.Container());
//   installer.InstallBindings(context.Container());
//   context.Build();
//
// Build() builds the container (NonLazy services, then Initialize steps) and from then on
// ticks it once per frame from the Tasks stage, before awaiting tasks resume (FrameOrder.h):
// after every component's Update and the routines, so tick services see this frame's input
// and Update results. The runtime's teardown disposes the container.
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"

namespace Engine {

class ProjectContext final : public RuntimeSystem {
 public:
  static ProjectContext& Get() { return Runtime::Current().GetSystem<ProjectContext>(); }

  ProjectContext();
  ~ProjectContext() override;

  DiContainer& Container() { return _container; }
  void Build();

 private:
  Runtime& _runtime;
  DiContainer _container;
  int _tickHandler = 0;
};

}  // namespace Engine
