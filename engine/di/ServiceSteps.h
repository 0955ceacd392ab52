#pragma once
// The container steps a bound service can take part in by implementing these interfaces.
// DiContainer runs Initialize once after it is built and Tick once per frame, both in
// binding order, and Dispose at shutdown, also in binding order.
namespace Engine {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Engine
