#pragma once
// IRecordableObject: a level object that says whether a run's recording may capture its motion.
namespace Game::Scripts::Level {

class IRecordableObject {
 public:
  virtual ~IRecordableObject() = default;
  virtual bool CanRecord() const = 0;
};

}  // namespace Game::Scripts::Level
