#pragma once
// Resource: the amount of one currency, kept in the preference store under three keys that
// end with the currency's member name:
//   "ResourceCount-" + type      integer  the current amount
//   "ResourcePrevCount-" + type  integer  the amount before the last change
//   "ResourceGUID-" + type       text     a change stamp, renewed at every change
// Every change writes all three keys and flushes the store before any listener hears of it,
// so whatever a listener does next (pay out, open a window) happens after the amount is on
// disk. Constructing a resource reads the stored keys (the first amount when there are none)
// and writes them back at once.
//
// Amounts stay within 0 .. the largest int: Add saturates instead of wrapping, and a stored or
// written amount below zero is taken as zero (and logged).
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/Uuid.h"
#include "game/shell/Currency/ResourceType.h"

namespace GameResources {

class Resource {
 public:
  static constexpr const char* RESOURCE_COUNT_KEY = "ResourceCount-";
  static constexpr const char* RESOURCE_PREV_COUNT_KEY = "ResourcePrevCount-";
  static constexpr const char* GUID_PREV_KEY = "ResourceGUID-";

  // count: the first amount, used when nothing is stored yet.
  Resource(int count, ResourceType resourceType);
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  ResourceType Type() const { return _resourceType; }
  int Count() const { return _count; }
  int PrevCount() const { return _prevCount; }
  // The change stamp in its 36-character text form (all zeros before the first change or load).
  std::string Guid() const { return _guid.ToString(); }
  std::string CountKey() const;
  std::string PrevCountKey() const;
  std::string GuidKey() const;

  // Sets the amount, renews the stamp, saves and flushes, then raises OnCountUpdate(previous,
  // new), also when the amount is unchanged.
  void SetCount(int value) { ChangeCountValue(value); }
  // Count + amount without wrapping (either sign), through SetCount.
  void Add(int amount);
  // True when the amount covers the price; never for a negative price.
  [[nodiscard]] bool IsCanConsume(int price) const;

  void LoadCountFromPrefs();
  void SaveCountToPrefs();
  // Sends the analytics event named after the type with "count_" + count; a milestone amount
  // sends it a second time.
  static void SendAnalytics(int count, ResourceType type);

  // (previous amount, new amount)
  Engine::Event<int, int>& OnCountUpdate() { return _onCountUpdate; }

 private:
  void ChangeCountValue(int value);
  static int Bounded(std::int64_t value, const std::string& key);
  static void SendMessage(int count, ResourceType type);

  ResourceType _resourceType;
  int _count = 0;
  int _prevCount = 0;
  Engine::Uuid _guid;
  Engine::Event<int, int> _onCountUpdate;
};

}  // namespace GameResources
