#pragma once
// TimeTrackData: timer name -> the instant the timer started, as UTC ticks (100-ns units
// since 0001-01-01), so a change of time zone or daylight-saving time moves no cooldown.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Game::Scripts::Infrastructure {

struct TimeTrackData {
  std::map<std::string, std::int64_t> TimeTracks;

  TimeTrackData() = default;
  explicit TimeTrackData(std::map<std::string, std::int64_t> timeTracks) : TimeTracks(std::move(timeTracks)) {}

  static void JsonFields(auto& field) { field("TimeTracks", &TimeTrackData::TimeTracks); }
};

}  // namespace Game::Scripts::Infrastructure
