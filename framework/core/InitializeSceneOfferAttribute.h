#pragma once
// InitializeSceneOfferAttribute: the table of offer classes the scene loader makes one
// instance of when it first builds its offers registry. A module marks an offer class at
// static initialisation:
//
//   const bool SleeplessSceneOffer::marked =
//       SceneManagement::InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>("SleeplessSceneOffer");
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/ISceneOffer.h"

namespace ORBEX::SceneManagement {

class InitializeSceneOfferAttribute {
 public:
  struct Entry {
    std::string typeName;
    std::function<SceneOfferPtr()> create;
  };

  template <typename T>
  static bool Mark(std::string typeName) {
    static_assert(std::is_base_of_v<ISceneOffer, T>, "a marked offer must be an ISceneOffer");
    return Add({std::move(typeName), [] { return std::make_shared<T>(); }});
  }
  static bool Add(Entry entry);
  static const std::vector<Entry>& Marked();
};

}  // namespace ORBEX::SceneManagement
