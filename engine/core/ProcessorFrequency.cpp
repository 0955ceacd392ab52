/*
 * Turns kernel text into a clock in whole MHz. Read tries the cpuinfo text first and uses the kHz
 * file only when that gives no positive number. A file that can't be opened becomes empty text,
 * which both parsers turn into -1.
 */
#include "engine/core/ProcessorFrequency.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

// A whole positive number of the text after leading blanks, or -1.
double PositiveNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old value would reject a good
  // number.
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno != 0 || !std::isfinite(value) || value <= 0) return -1;
  return value;
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int ProcessorFrequency::FromCpuInfo(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const double mhz = PositiveNumber(line.substr(colon + 1));
    // An unreadable value does not end the search; the next matching line still counts.
    if (mhz > 0) return static_cast<int>(std::lround(mhz));
  }
  return -1;
}

int ProcessorFrequency::FromKilohertz(const std::string& text) {
  const double khz = PositiveNumber(text);
  return khz > 0 ? static_cast<int>(std::lround(khz / 1000.0)) : -1;
}

int ProcessorFrequency::Read(const std::string& cpuInfoPath, const std::string& maxFrequencyPath) {
  const int mhz = FromCpuInfo(ReadAll(cpuInfoPath));
  return mhz > 0 ? mhz : FromKilohertz(ReadAll(maxFrequencyPath));
}

}  // namespace Engine
