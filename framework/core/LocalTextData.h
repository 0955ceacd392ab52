#pragma once
// LocalTextData: one entry of a text table.
#include <string>

namespace ORBEX::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
  friend bool operator==(const LocalTextData&, const LocalTextData&) = default;
};

}  // namespace ORBEX::Localization
