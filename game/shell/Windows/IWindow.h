#pragma once
// IWindow: a window of a level's own window set, opened and closed by its identifier.
namespace Game::Scripts::Windows {

template <typename T>
class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual T Identifier() const = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

}  // namespace Game::Scripts::Windows
