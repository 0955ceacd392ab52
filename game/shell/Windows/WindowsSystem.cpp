/*
 * Keeps the level's windows as a list of full-screen wrappers and finds the one to open or close
 * by its class's type_index. Awake builds the list from the window references, so these must be
 * set before it runs, and the two initialize methods pass on the states that the windows drive.
 * Opening a wrapper calls back into CloseAllWindows, so the other windows are hidden before the
 * wanted one shows.
 */
#include "game/shell/Windows/WindowsSystem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/Windows/FinishLevelWindow.h"
#include "game/shell/Windows/FullScreenWindow.h"
#include "game/shell/Windows/GameOverWindow.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/PauseWindow.h"
#include "game/shell/Windows/TimeToBreakWindow.h"

namespace Game::Scripts::Windows {

using namespace Implementations;

const bool WindowsSystem::registered = Engine::TypeBuilder<WindowsSystem>("WindowsSystem")
                                           .Base<Engine::Behaviour>()
                                           .Field("_gameplayWindow", &WindowsSystem::_gameplayWindow)
                                           .Field("_gameOverWindow", &WindowsSystem::_gameOverWindow)
                                           .Field("_pauseWindow", &WindowsSystem::_pauseWindow)
                                           .Field("_finishLevelWindow", &WindowsSystem::_finishLevelWindow)
                                           .Field("_timeToBreakWindow", &WindowsSystem::_timeToBreakWindow)
                                           .Done();

namespace {

template <typename W>
void Register(std::vector<std::unique_ptr<IWindow<std::type_index>>>& windows, const Engine::Ref<W>& window,
              IWindowsSystem& system) {
  // An unset window gets no wrapper, so asking for it later throws in Find. The wrapper keeps a
  // reference to the system, which holds for its whole life because the system owns the list.
  if (window) windows.push_back(std::make_unique<FullScreenWindow<std::type_index>>(window.Get(), system));
}

std::string ReadableName(std::type_index identifier) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure it returns
  // null, which free accepts, and the raw name is used.
  char* demangled = abi::__cxa_demangle(identifier.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : identifier.name();
  std::free(demangled);
  return name;
}

}  // namespace

// Only the references change here. The wrappers are made in Awake, so a later call does not alter
// which windows can be opened.
void WindowsSystem::SetWindows(Implementations::GameplayWindow* gameplay, Implementations::GameOverWindow* gameOver,
                               Implementations::PauseWindow* pause, Implementations::FinishLevelWindow* finish,
                               Implementations::TimeToBreakWindow* timeToBreak) {
  _gameplayWindow = gameplay;
  _gameOverWindow = gameOver;
  _pauseWindow = pause;
  _finishLevelWindow = finish;
  _timeToBreakWindow = timeToBreak;
}

// The time-to-break window is registered too, so the gameplay window that the ad break opens
// afterwards closes it like any other.
void WindowsSystem::Awake() {
  // Starting from an empty list keeps a repeated Awake from registering a window twice.
  _windows.clear();
  Register(_windows, _gameplayWindow, *this);
  Register(_windows, _gameOverWindow, *this);
  Register(_windows, _pauseWindow, *this);
  Register(_windows, _finishLevelWindow, *this);
  Register(_windows, _timeToBreakWindow, *this);
}

void WindowsSystem::Initialize(Level::GameOverState* gameOverState, Level::PauseState* pauseState,
                               CheckpointSystem::CheckpointsSystem* checkpointsSystem) {
  if (_gameOverWindow) _gameOverWindow->Initialize(gameOverState, checkpointsSystem);
  if (_pauseWindow) _pauseWindow->Initialize(pauseState);
}

void WindowsSystem::InitializeTimeToBreak(Level::TimeToBreakState* timeToBreakState) {
  if (_timeToBreakWindow) _timeToBreakWindow->Initialize(timeToBreakState);
}

IWindow<std::type_index>& WindowsSystem::Find(std::type_index identifier) {
  // A wrapper answers with the identifier it copied when it was made, so a window destroyed since
  // then is still found, and its wrapper skips the call to it.
  for (const auto& window : _windows)
    if (window->Identifier() == identifier) return *window;
  throw std::invalid_argument("WindowsSystem on '" + GetGameObject()->Name() + "': no window " +
                              ReadableName(identifier) + " is registered");
}

void WindowsSystem::OpenWindow(std::type_index identifier) {
  // Find throws before any window is closed, so an unknown identifier leaves the screen as it was.
  // For PauseWindow the order is: all windows close, the pause window enters its state and shows,
  // then listeners receive its identifier.
  Find(identifier).Open();
  _onWindowOpened.Invoke(identifier);
}

void WindowsSystem::CloseWindow(std::type_index identifier) {
  Find(identifier).Close();
  _onWindowClosed.Invoke(identifier);
}

void WindowsSystem::CloseAllWindows() {
  // Closes the wrappers directly, so listeners of _onWindowClosed hear nothing of it. Windows that
  // are already hidden get the call too, and so does the one about to open, so each Close must
  // cope with that.
  for (const auto& window : _windows) window->Close();
}

}  // namespace Game::Scripts::Windows
