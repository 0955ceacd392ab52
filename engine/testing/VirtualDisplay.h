#pragma once
// Runs windowed tests on a virtual display. A test that needs a window calls
// RunSelfUnderVirtualDisplay with its own name: the test binary starts itself again under
// xvfb-run with only that test selected, and the child (InVirtualDisplayChild() true) does
// the drawing. So no test depends on, or disturbs, a real desktop.
#include <string>

namespace Engine::Testing {

// True inside the child that RunSelfUnderVirtualDisplay started.
bool InVirtualDisplayChild();
// The path of xvfb-run on PATH; empty when it is not installed.
std::string FindXvfbRun();
// Runs this test binary under xvfb-run with --gtest_filter=<testName> on a screen of the
// given size; true when the child exits with 0. Its output goes to this process's output.
bool RunSelfUnderVirtualDisplay(const std::string& testName, int screenWidth = 1024, int screenHeight = 768);

}  // namespace Engine::Testing
