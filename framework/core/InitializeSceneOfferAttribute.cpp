/*
 * Holds the process-wide table that Mark fills through Add and Marked hands out, built on first
 * use so that marking works in any order of static initialisation.
 */
#include "framework/core/InitializeSceneOfferAttribute.h"

namespace ORBEX::SceneManagement {
namespace {
std::vector<InitializeSceneOfferAttribute::Entry>& Table() {
  static std::vector<InitializeSceneOfferAttribute::Entry> table;
  return table;
}
}  // namespace

bool InitializeSceneOfferAttribute::Add(Entry entry) {
  Table().push_back(std::move(entry));
  return true;
}

const std::vector<InitializeSceneOfferAttribute::Entry>& InitializeSceneOfferAttribute::Marked() { return Table(); }

}  // namespace ORBEX::SceneManagement
