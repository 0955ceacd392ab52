/*
 * Checks the room list's filter, its row reuse and its join without a server. Rooms are pushed
 * through the provider as the service would push them, and searches go through the real field and
 * button. Expected rows are compared in list order, so both the filter and the order are covered.
 */
#include "game/multiplayer/RoomsList.h"

#include <gtest/gtest.h>

#include "game/multiplayer/RoomsMenuFixture.h"

namespace Game::Scripts::Menu::RoomsSelection::Testing {
namespace {

using Engine::Net::RoomInfo;

// A locked room is one that has the "pass" property, as IsLocked and the row's lock see it.
RoomInfo Listed(std::string name, int players, int maxPlayers, bool locked = false) {
  Engine::Net::PropertyTable properties;
  if (locked) properties = {{"pass", "locked"}};
  return RoomInfo{std::move(name), players, maxPlayers, true, std::move(properties)};
}

class RoomsListTest : public RoomsMenuFixture {
 protected:
  void SetUp() override {
    SetUpMenu(false);
    // The five rooms are cached before the list opens, so every test starts with five rows.
    Push({Listed("room#12", 1, 4), Listed("MyRoom", 4, 4, true), Listed("Lobby 3", 2, 3), Listed("Гостиная", 1, 2),
          Listed("Packed", 4, 4)});
    // Goes straight to the list, past the connection and its waits.
    controller->OpenComplete();
    world.runtime().Step();
  }

  std::vector<std::string> ShownRows() const {
    std::vector<std::string> names;
    for (const auto& row : controller->View().RoomsList->ActiveRooms()) names.push_back(row->Room().Name);
    return names;
  }
  void Search(const std::string& text) {
    Type(kList + "/Search", text);
    Click(kList + "/SearchButton");
  }
};

TEST_F(RoomsListTest, TheSearchButtonShowsTheRoomsWhoseNameHoldsTheTextInAnyCase) {
  struct Case {
    const char* typed;
    std::vector<std::string> shown;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"ROOM",     {"room#12", "MyRoom"}},
      {"lob",      {"Lobby 3"}},
      {"#1",       {"room#12"}},
      {"Гост",     {"Гостиная"}},
      {"nothing",  {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    controller->EnterRoomsListState();  // entering empties the field and shows every room
    EXPECT_EQ(ShownRows().size(), 5u) << c.typed;
    Search(c.typed);
    EXPECT_EQ(ShownRows(), c.shown) << c.typed;
  }
}

TEST_F(RoomsListTest, TypingAloneFiltersNothingButANewListIsFilteredByTheStoredText) {
  Type(kList + "/Search", "room");
  EXPECT_EQ(ShownRows().size(), 5u);
  // The stored "room" is found inside "Bedroom" but not in "Hall", so one row is left without a
  // press of the search button.
  Push({Listed("Bedroom", 1, 2), Listed("Hall", 1, 2)});
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Bedroom"}));
}

TEST_F(RoomsListTest, RowsShowNamePlayersAndLockAndAreReusedFromThePool) {
  EXPECT_EQ(TextAt(kRows + "/MyRoom/Players"), "4/4");
  EXPECT_TRUE(Shown(kRows + "/MyRoom/Lock"));
  EXPECT_EQ(TextAt(kRows + "/room#12/Players"), "1/4");
  EXPECT_FALSE(Shown(kRows + "/room#12/Lock"));
  Search("ROOM");
  // All five rows go back to the pool and two come out again for room#12 and MyRoom, which leaves
  // three.
  EXPECT_EQ(controller->View().RoomsList->PooledRooms(), 3u);
  controller->EnterRoomsListState();
  EXPECT_EQ(controller->View().RoomsList->PooledRooms(), 0u);  // five rows made once, all shown again
  EXPECT_EQ(ShownRows().size(), 5u);
}

TEST_F(RoomsListTest, AFullRoomIsListedAndItsJoinGoesToTheService) {
  EXPECT_EQ(TextAt(kRows + "/Packed/Players"), "4/4");
  // The menu does not stop a join to a full room. The client was never connected, so its log line
  // is the proof that the request got that far.
  Click(kRows + "/Packed/Join");
  EXPECT_TRUE(log.Contains("net: join room ignored while Disconnected")) << "the join reached the client";
}

}  // namespace
}  // namespace Game::Scripts::Menu::RoomsSelection::Testing
