#pragma once
// ILoadable: a piece of work a scene transition waits for while the screen is dark (a text
// table, a bundle, the remote configuration). The scene loader's runner steps each queued
// loadable once per transition.
#include <memory>
#include <string>

#include "framework/core/LoadEnumerator.h"

namespace ORBEX {

class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual std::string identifier() const = 0;
  virtual bool isDone() const = 0;
  virtual float progress() const = 0;  // 0..1
  // The download text ("1.5/3.25 Mb"), or empty.
  virtual std::string GetProgressBytesString() const = 0;
  // The work; none when there is nothing to step.
  virtual EnumeratorPtr GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

using LoadablePtr = std::shared_ptr<ILoadable>;

}  // namespace ORBEX
