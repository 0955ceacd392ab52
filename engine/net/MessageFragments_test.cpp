/*
 * Packs one RPC event of about 9 KB, splits it into fragments and feeds them to a fresh
 * FragmentJoiner in several orders. An unbroken run from the first fragment completes; a gap, a
 * swap or a low size limit does not. A completed run is parsed with MessageReader to show that the
 * joined bytes form a whole message.
 */
#include "engine/net/MessageFragments.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/net/MessageReader.h"
#include "engine/net/MessageWriter.h"

namespace Engine::Net {
namespace {

const std::uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

TEST(MessageFragments, JoinsALargeMessageAndDropsBrokenRuns) {
  MessageWriter w(MessageType::RpcEvent, 4);
  // Each string stays under kMaxStringBytes (4096), so the reader accepts the message, while the
  // three together need several fragments.
  w.Int(1).Int(2).String("Hit").Array({std::string(4000, 'a'), std::string(4000, 'b'), std::string(1000, 'c')});
  const auto fragments = SplitIntoFragments(w.Data(), w.Size(), 1024);
  // The cases below touch indexes 1 and 2, so fewer than three fragments must stop the test here.
  ASSERT_GT(fragments.size(), 2u);
  for (const auto& f : fragments) EXPECT_TRUE(IsFragment(Bytes(f), f.size()));
  // A whole message never reads as a fragment.
  EXPECT_FALSE(IsFragment(reinterpret_cast<const std::uint8_t*>(w.Data()), w.Size()));

  struct Case {
    const char* name;
    std::vector<std::size_t> order;  // indexes of the fragments fed in
    std::size_t maxBytes;
    bool complete;
  };
  std::vector<std::size_t> inOrder(fragments.size());
  for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
  auto skipped = inOrder;
  skipped.erase(skipped.begin() + 1);
  auto swapped = inOrder;
  std::swap(swapped[1], swapped[2]);
  auto restarted = inOrder;
  restarted.insert(restarted.begin(), {0, 1});  // a cut-off run, then the whole message
  // clang-format off
  const std::vector<Case> cases = {
      {"in order", inOrder, kMaxMessageBytes, true},
      {"one missing", skipped, kMaxMessageBytes, false},
      {"two swapped", swapped, kMaxMessageBytes, false},
      {"a new run after a cut-off one", restarted, kMaxMessageBytes, true},
      {"larger than allowed", inOrder, 4096, false},
  };
  // clang-format on
  for (const auto& test : cases) {
    FragmentJoiner joiner(test.maxBytes);
    bool complete = false;
    for (std::size_t index : test.order) {
      std::string error;
      // Each call overwrites the flag, so only the result for the last fragment fed in counts.
      complete = joiner.Add(Bytes(fragments[index]), fragments[index].size(), error) ==
                 FragmentJoiner::Result::Complete;
    }
    EXPECT_EQ(complete, test.complete) << test.name;
    if (!complete) continue;
    MessageReader m;
    std::string error;
    ASSERT_TRUE(m.Parse(joiner.Message().data(), joiner.Message().size(), error, kMaxMessageBytes)) << error;
    EXPECT_EQ(m.Type(), MessageType::RpcEvent) << test.name;
    PropertyArray arguments;
    ASSERT_TRUE(ReadArray(m.Field(3), arguments));
    EXPECT_EQ(arguments.size(), 3u);
  }
}

}  // namespace
}  // namespace Engine::Net
