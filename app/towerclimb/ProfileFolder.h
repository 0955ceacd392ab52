#pragma once
// ProfileFolder: checks at start that the folder of the player's preferences and saved data
// can be made and written, so a run that could not keep the player's progress says so before
// the player plays, not only at the quit save.
#include <string>

namespace TowerClimb {

class ProfileFolder {
 public:
  // Makes the folder when missing and writes (then removes) a small file in it. False with
  // `problem` naming the folder and the reason when either fails.
  static bool MakeWritable(const std::string& folder, std::string& problem);
};

}  // namespace TowerClimb
