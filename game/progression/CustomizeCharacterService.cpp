/*
 * Builds a look by walking the slot kinds in enumeration order, with the accessory slots visited
 * where the kind Accessories stands, and taking for each slot the catalogue item of the wanted id
 * or else the default look's item. LoadSavedSkin gets the ids from the preference store and can
 * write to it, while LoadSkinSync gets them from parsed strings and leaves the store alone. Both
 * walks end in AddDefault, whose save flag makes that difference, and both string parsers are
 * ParseRecords with another enumeration.
 */
#include "game/progression/CustomizeCharacterService.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/EnumNames.h"
#include "game/progression/CustomizeCharacterSaveLoad.h"

namespace Game::Scripts::Infrastructure {
namespace {

using CustomizeCharacterSystem::AccessoryType;
using CustomizeCharacterSystem::CharacterCustomizeItemType;
using CustomizeCharacterSystem::CharacterSkinData;
using CustomizeCharacterSystem::CustomizeCharacterSaveLoad;
using CustomizeCharacterSystem::CustomizeItemDataList;
using CustomizeCharacterSystem::CustomizeItemDataSO;
using CustomizeCharacterSystem::FullCharacterSkinDataSO;

// Empty pieces are kept: "Hair:2;" split at ';' gives "Hair:2" and "", and ":2" split at ':' gives
// "" and "2". An empty text gives one empty piece, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

bool OnlyWhiteSpace(const std::string& text) {
  // The bytes are read as unsigned char because isspace is undefined for negative values, which a
  // plain char can hold. An empty text counts as white space, so the piece after a final semicolon
  // causes no error.
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

// A signed 32-bit decimal, white space around it allowed.
bool ParseId(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  while (end != begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
  // from_chars takes a leading minus but no plus, so the plus is stepped over here and "+3" gives
  // 3.
  if (begin != end && *begin == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, out);
  // The number must use up the whole text: "1x" converts but stops before the x and fails, and
  // "99999999999" fails as out of range.
  return error == std::errc() && stop == end && begin != end;
}

// E is the enumeration whose names stand before the colon, and Record a struct with a Key of that
// type and an Id. The text in what only labels the log message.
template <typename E, typename Record>
std::vector<Record> ParseRecords(const std::string& text, const char* what) {
  std::vector<Record> out;
  for (const std::string& piece : Split(text, ';')) {
    if (OnlyWhiteSpace(piece)) continue;
    std::vector<std::string> parts = Split(piece, ':');
    Record record;
    int id = 0;
    // The count is tested first because parts[1] exists only when the piece held a colon. TryParse
    // writes straight into record.Key, and a record that fails is dropped with it.
    if (parts.size() != 2 || !ParseId(parts[1], id) || !Engine::EnumNames<E>::TryParse(parts[0], record.Key)) {
      Engine::Log::Error(std::string("CustomizeCharacterService: skipped the malformed ") + what + " record '" + piece +
                         "' of '" + text + "'");
      continue;
    }
    record.Id = id;
    out.push_back(record);
  }
  return out;
}

// With save set, the default's id replaces whatever the slot had in the store. Where the default
// look has no item for the slot, nothing is added and a stored id stays as it was.
void AddDefault(CustomizeItemDataList& items, const std::shared_ptr<CustomizeItemDataSO>& item, bool save) {
  if (!item) return;
  items.push_back(item);
  if (save) CustomizeCharacterSaveLoad::SaveEquipItem(*item);
}

void AppendRecord(std::string& text, const std::string& name, int id) { text += name + ":" + std::to_string(id) + ";"; }

}  // namespace

CustomizeCharacterService::CustomizeCharacterService(std::shared_ptr<IStaticDataService> staticDataService)
    : _staticDataService(std::move(staticDataService)) {}

CustomizeCharacterDatabase* CustomizeCharacterService::GetCustomizeCharacterDatabase() {
  auto data = _staticDataService ? _staticDataService->Data() : nullptr;
  // The static data keeps ownership of the database. The result is null when the service, its data
  // or the database is absent, and the walks below then fall back to defaults.
  return data ? data->CustomizeCharacterDatabase.get() : nullptr;
}

std::shared_ptr<FullCharacterSkinDataSO> CustomizeCharacterService::DefaultSkin() {
  CustomizeCharacterDatabase* database = GetCustomizeCharacterDatabase();
  return database ? database->DefaultSkin() : nullptr;
}

std::vector<AccessoryData> CustomizeCharacterService::ParseAccessorySkins(const std::string& text) {
  return ParseRecords<AccessoryType, AccessoryData>(text, "accessory");
}

std::vector<SkinData> CustomizeCharacterService::ParseSkins(const std::string& text) {
  return ParseRecords<CharacterCustomizeItemType, SkinData>(text, "skin");
}

CharacterSkinData CustomizeCharacterService::LoadSkin(std::string& outAccessories, std::string& outItems) {
  // This shared pointer keeps the default look alive while LoadSavedSkin reads it through a raw
  // one.
  const auto defaults = DefaultSkin();
  return LoadSavedSkin(GetCustomizeCharacterDatabase(), defaults.get(), outAccessories, outItems);
}

CharacterSkinData CustomizeCharacterService::LoadSavedSkin(CustomizeCharacterDatabase* database,
                                                           const FullCharacterSkinDataSO* defaults,
                                                           std::string& outAccessories, std::string& outItems) {
  const CharacterSkinData defaultLook = defaults ? defaults->Skin() : CharacterSkinData();
  CustomizeItemDataList items;
  std::string accessories, skin;
  for (CharacterCustomizeItemType kind : CustomizeCharacterSystem::kAllCharacterCustomizeItemTypes) {
    if (kind == CharacterCustomizeItemType::Accessories) {
      for (AccessoryType slot : CustomizeCharacterSystem::kAllAccessoryTypes) {
        std::shared_ptr<CustomizeItemDataSO> found;
        if (CustomizeCharacterSaveLoad::IsHaveSavedItem(slot)) {
          const int id = CustomizeCharacterSaveLoad::LoadEquipItemId(slot);
          // The record is written before the catalogue is asked, so the string carries the stored
          // id even if it is unknown. A saved Hair of -1 with no such item gives "Hair:-1;", while
          // the look gets the default hair and the store its id; the next load then writes that
          // id.
          AppendRecord(accessories, Engine::EnumNames<AccessoryType>::Name(slot), id);
          if (database) found = database->GetDataByTypeID(slot, id);
        }
        if (found) items.push_back(found);
        else AddDefault(items, defaultLook.TryGetAccessoryItem(slot), true);
      }
      continue;
    }
    std::shared_ptr<CustomizeItemDataSO> found;
    if (CustomizeCharacterSaveLoad::IsHaveSavedItem(kind)) {
      const int id = CustomizeCharacterSaveLoad::LoadEquipItemId(kind);
      AppendRecord(skin, Engine::EnumNames<CharacterCustomizeItemType>::Name(kind), id);
      if (database) found = database->GetDataByTypeID(kind, id);
    }
    if (found) items.push_back(found);
    else AddDefault(items, defaultLook.TryGetItem(kind), true);
  }
  // The results replace whatever the caller's strings held, so a load with nothing saved leaves
  // both empty.
  outAccessories = accessories;
  outItems = skin;
  return CharacterSkinData(std::move(items));
}

CharacterSkinData CustomizeCharacterService::LoadSkinSync(const std::string& accessories, const std::string& skin) {
  CustomizeCharacterDatabase* database = GetCustomizeCharacterDatabase();
  const auto defaults = DefaultSkin();
  const CharacterSkinData defaultLook = defaults ? defaults->Skin() : CharacterSkinData();
  const std::vector<AccessoryData> accessoryRecords = ParseAccessorySkins(accessories);
  const std::vector<SkinData> skinRecords = ParseSkins(skin);
  CustomizeItemDataList items;
  for (CharacterCustomizeItemType kind : CustomizeCharacterSystem::kAllCharacterCustomizeItemTypes) {
    if (kind == CharacterCustomizeItemType::Accessories) {
      for (AccessoryType slot : CustomizeCharacterSystem::kAllAccessoryTypes) {
        std::shared_ptr<CustomizeItemDataSO> found;
        // The first record of a slot decides, even when the catalogue lacks its id: if 7 is
        // unknown, "Neck:7;Neck:3;" gives the default neck item and the second record is not
        // tried.
        for (const AccessoryData& record : accessoryRecords)
          if (record.Key == slot) {
            if (slot != AccessoryType::None && database) found = database->GetDataByTypeID(slot, record.Id);
            break;
          }
        if (found) items.push_back(found);
        else AddDefault(items, defaultLook.TryGetAccessoryItem(slot), false);
      }
      continue;
    }
    std::shared_ptr<CustomizeItemDataSO> found;
    for (const SkinData& record : skinRecords)
      if (record.Key == kind) {
        // None is a name that parses, but it is not looked up, so a received "None:1;" cannot
        // bring in an item.
        if (kind != CharacterCustomizeItemType::None && database) found = database->GetDataByTypeID(kind, record.Id);
        break;
      }
    // Defaults are added without saving here, since storing them would overwrite this player's own
    // saved look with parts of a received one.
    if (found) items.push_back(found);
    else AddDefault(items, defaultLook.TryGetItem(kind), false);
  }
  return CharacterSkinData(std::move(items));
}

}  // namespace Game::Scripts::Infrastructure
