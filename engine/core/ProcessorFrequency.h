#pragma once
// ProcessorFrequency: the processor's clock in MHz as the system reports it, or -1 when it says
// nothing readable. The kernel's cpuinfo table names the current clock of each core; where it
// does not (some ARM kernels), the cpufreq folder names the top clock in kHz.
#include <string>

namespace Engine {

class ProcessorFrequency {
 public:
  static constexpr const char* kCpuInfoPath = "/proc/cpuinfo";
  static constexpr const char* kMaxFrequencyPath = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";

  // The first "cpu MHz" line of a cpuinfo text, rounded; -1 without a readable one.
  static int FromCpuInfo(const std::string& text);
  // A cpufreq value in kHz, as MHz; -1 when the text is no positive number.
  static int FromKilohertz(const std::string& text);
  // Reads the two files in that order; a missing or unreadable file counts as silence.
  static int Read(const std::string& cpuInfoPath = kCpuInfoPath,
                  const std::string& maxFrequencyPath = kMaxFrequencyPath);
};

}  // namespace Engine
