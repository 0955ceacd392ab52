/*
 * Two overlay components that write a figure to a Text at intervals rather than on each frame.
 * FPSCounter adds up frames and unscaled time, and when the window is full it turns them into a
 * rate, a gradient position and a colour, then starts a new window. MemoryUsageCounter instead
 * compares the real-time clock with a deadline and reads the resident size from the Linux proc
 * file system. Both reset their timing in OnEnable and skip the output when no Text is set.
 */
#include "game/diagnostics/FPSCounter.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace DevTools {

// The strings are the names the fields are registered under, apart from the C++ members they point
// to. _gradient is not registered, so it comes from its default or from SetUp.
const bool FPSCounter::registered = Engine::TypeBuilder<FPSCounter>("FPSCounter")
                                        .Base<Engine::Behaviour>()
                                        .Field("_counter", &FPSCounter::_counter)
                                        .Field("_updateRate", &FPSCounter::_updateRate)
                                        .Field("_maxFps", &FPSCounter::_maxFps)
                                        .Field("_minFps", &FPSCounter::_minFps)
                                        .Done();

const bool MemoryUsageCounter::registered = Engine::TypeBuilder<MemoryUsageCounter>("MemoryUsageCounter")
                                                .Base<Engine::Behaviour>()
                                                .Field("text", &MemoryUsageCounter::text)
                                                .Field("updateRate", &MemoryUsageCounter::updateRate)
                                                .Done();

int FPSCounter::FramesPerSecond(int frames, float elapsed) {
  // 24 frames in 0.41 s are 58.5 a second and give 59. An elapsed time of zero gives 0 instead of
  // a division by zero.
  return elapsed > 0 ? static_cast<int>(std::ceil(frames / elapsed)) : 0;
}

float FPSCounter::GradientPosition(int fps) const {
  // An empty or reversed range would divide by zero or flip the gradient, so every rate then
  // counts as fast. With 15 and 60, a rate of 37 gives 22 / 45, about 0.49.
  if (_maxFps <= _minFps) return 1;
  return std::clamp(static_cast<float>(fps - _minFps) / static_cast<float>(_maxFps - _minFps), 0.0f, 1.0f);
}

void FPSCounter::SetUp(Engine::UI::Text* counter, Engine::Gradient gradient) {
  _counter = counter;
  _gradient = std::move(gradient);
}

// Drops a window left half full when the component was disabled, so old frames do not enter the
// new average.
void FPSCounter::OnEnable() { _frames = 0, _elapsed = 0; }

void FPSCounter::Update() {
  ++_frames;
  _elapsed += Engine::Time::UnscaledDeltaTime();
  if (_elapsed < _updateRate) return;
  // The window ends on the first frame that reaches _updateRate, so it can run longer. Dividing by
  // the time really elapsed keeps the rate right.
  const int fps = FramesPerSecond(_frames, _elapsed);
  if (_counter) {
    _counter->SetText(std::to_string(fps));
    _counter->SetColor(_gradient.Evaluate(GradientPosition(fps)));
  }
  _frames = 0, _elapsed = 0;
}

std::string MemoryUsageCounter::MemoryText(double bytes) {
  // 1048576 is 1024 * 1024, so the MB shown are binary megabytes.
  return fmt::format("Resident: {:.2f} MB", bytes / 1048576.0);
}

double MemoryUsageCounter::ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The first two numbers in statm are the total and the resident size, both in pages, so the
  // first is read only to get past it. If the file cannot be read the result is 0, shown as
  // "Resident: 0.00 MB".
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A deadline of 0 has already passed, so the first Update after enabling writes the figure at
// once.
void MemoryUsageCounter::OnEnable() { _nextUpdate = 0; }

void MemoryUsageCounter::Update() {
  const double now = Engine::Time::RealtimeSinceStartup();
  if (now < _nextUpdate) return;
  // The next deadline counts from now and not from the old one, so a long stall leads to one
  // refresh instead of a burst.
  _nextUpdate = now + updateRate;
  if (text) text->SetText(MemoryText(ResidentBytes()));
}

}  // namespace DevTools
