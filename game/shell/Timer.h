#pragma once
// Timer: a countdown its owner advances by hand with Update(deltaTime).
namespace Game::Scripts::TimerModule {

class Timer {
 public:
  explicit Timer(float duration) : _duration(duration) {}

  float Duration() const { return _duration; }
  bool IsRunning() const { return _isRunning; }
  bool IsCompleted() const { return _elapsedTime >= _duration; }

  void Start() {
    _isRunning = true;
    _elapsedTime = 0;
  }
  void Stop() { _isRunning = false; }  // keeps the elapsed time
  void Reset() {
    _elapsedTime = 0;
    _isRunning = false;
  }
  // Only while running and not yet complete; the last step may carry past the duration.
  void Update(float deltaTime) {
    if (_isRunning && _elapsedTime < _duration) _elapsedTime += deltaTime;
  }
  float GetElapsedTime() const { return _elapsedTime; }
  float GetRemainingTime() const { return _duration - _elapsedTime > 0 ? _duration - _elapsedTime : 0.0f; }

 private:
  float _duration;
  float _elapsedTime = 0;
  bool _isRunning = false;
};

}  // namespace Game::Scripts::TimerModule
