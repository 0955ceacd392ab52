/*
 * Filters the cached rooms by name and shows one row for each match. Every search first returns
 * the active rows to the pool and then takes rows back out, so a new row is made only when the
 * pool runs dry. A row carries this list's handler only while it is active, and its press is
 * passed on through OnTryJoinRoom.
 */
#include "game/multiplayer/RoomsList.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectTemplate.h"

namespace Game::Scripts::Menu::RoomsSelection::Extras {

namespace {

// Room names are typed by players; ASCII folding is what the search has always done, and
// other letters match only as typed.
std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of non-ASCII names can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

RoomsList::RoomsList(Engine::Ref<RoomItem> rowTemplate, Engine::Ref<Engine::Transform> rowsHolder,
                     Engine::Ref<Engine::UI::ScrollRect> scroller)
    : _template(std::move(rowTemplate)), _rowsHolder(std::move(rowsHolder)), _scroller(std::move(scroller)) {}

RoomsList::~RoomsList() {
  // Rows belong to the scene and may outlive this list, so their handlers must go; pooled rows
  // have already lost theirs.
  for (auto& row : _activeRooms)
    if (row) row->OnTryJoin().RemoveTarget(this);
}

void RoomsList::SearchRooms(const std::string& input) {
  if (_scroller) _scroller->SetNormalizedPosition({1, 1});
  std::vector<const Engine::Net::RoomInfo*> shown;
  const std::string wanted = Lower(input);
  // The pointers refer into _cachedRooms, so the cache must not be replaced before ShowRooms
  // returns.
  for (const auto& room : _cachedRooms)
    if (wanted.empty() || Lower(room.Name).find(wanted) != std::string::npos) shown.push_back(&room);
  ShowRooms(shown);
}

void RoomsList::ShowRooms(const std::vector<const Engine::Net::RoomInfo*>& rooms) {
  HideAllRooms();
  for (const Engine::Net::RoomInfo* room : rooms) {
    RoomItem* row = TakeRow();
    // Without a template every further room would fail and log the same error, so the loop ends
    // here.
    if (!row) return;
    row->Init(*room);
    row->GetGameObject()->SetActive(true);
    _activeRooms.emplace_back(row);
    row->OnTryJoin().Add({this, &RoomsList::RowPressed});
  }
}

void RoomsList::HideAllRooms() {
  for (auto& row : _activeRooms) {
    if (!row) continue;
    row->GetGameObject()->SetActive(false);
    // Unsubscribing before pooling keeps a reused row from reporting one press twice.
    row->OnTryJoin().RemoveTarget(this);
    _roomsPool.push_back(row);
  }
  _activeRooms.clear();
}

RoomItem* RoomsList::TakeRow() {
  while (!_roomsPool.empty()) {
    Engine::Ref<RoomItem> row = _roomsPool.front();
    _roomsPool.erase(_roomsPool.begin());
    // A row destroyed while pooled reads as empty and is dropped, and the search goes on to the
    // next.
    if (row) return row.Get();
  }
  if (!_template) {
    Engine::Log::Error("RoomsList: no row template; the room list cannot show its rooms");
    return nullptr;
  }
  Engine::GameObject* made = Engine::Instantiate(*_template->GetGameObject(), _rowsHolder.Get());
  auto* row = made ? made->GetComponent<RoomItem>() : nullptr;
  if (!row) Engine::Log::Error("RoomsList: the row template made no room row");
  return row;
}

}  // namespace Game::Scripts::Menu::RoomsSelection::Extras
