/*
 * Exercises the icon cache and the decoder on files in a test world's persistent data folder. The
 * tests cover how an alias becomes a path, a round trip from texture to PNG to sprite, the
 * different treatment of missing and broken files, and decoding from memory.
 */
#include "framework/core/Texture2DUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/ConstSettings.h"

namespace ORBEX {
namespace {

namespace fs = std::filesystem;

// Whatever follows the slash in an alias is dropped, so two of the cases share one file, and an
// empty alias gives an empty path.
TEST(StoreIconCache, AnIconPathIsTheAliasHeadInThePromoFolderWhichItMakes) {
  Engine::Testing::TestWorld world;
  const std::string folder = Engine::Application::PersistentDataPath() + "/ORBEXPromo/";
  struct Case {
    const char* alias;
    std::string path;
  };
  // clang-format off
  const Case cases[] = {
      {"com.example.climb",        folder + "com.example.climb.png"},
      {"com.example.climb/extra",  folder + "com.example.climb.png"},
      {"",                         ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ConstSettings::GetStorageIconPath(c.alias), c.path) << c.alias;
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(StoreIconCache, ACachedIconLoadsBackAsAWholeSpriteAndAnUnreadableOneIsDeleted) {
  Engine::Testing::TestWorld world;
  Engine::Testing::LogCapture log;
  Engine::Texture2D icon(4, 3);
  icon.Fill(Engine::Color{1, 0, 0, 1});
  // One blue corner in a red image shows up a flipped or cropped result, since the blue channel is
  // 0 everywhere else.
  icon.SetPixel(3, 2, Engine::Color{0, 0, 1, 1});
  Texture2DUtils::CacheLikeIconFor("com.example.icon", icon);

  std::shared_ptr<Engine::Sprite> sprite;
  ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.example.icon", sprite));
  EXPECT_EQ(sprite->GetTexture()->Width(), 4);
  EXPECT_EQ(sprite->GetTexture()->Height(), 3);
  EXPECT_EQ(sprite->GetTexture()->GetPixel(3, 2).b, 1.0f) << "the same pixels";
  EXPECT_EQ(sprite->NormalizedPivot().x, 0.5f);
  EXPECT_EQ(sprite->NormalizedPivot().y, 0.5f);

  // The sprite still holds the icon loaded above, so the null check that follows shows that a
  // failed look-up clears it.
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.example.absent", sprite));
  EXPECT_FALSE(sprite);
  // This has to come before the broken file below, which logs this very text.
  EXPECT_FALSE(log.Contains("Can't read content")) << "a missing icon is no error";

  const std::string broken = ConstSettings::GetStorageIconPath("com.example.broken");
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // look-up reads them.
  std::ofstream(broken, std::ios::binary) << "not an image";
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.example.broken", sprite));
  EXPECT_TRUE(log.Contains("Can't read content at " + broken));
  EXPECT_FALSE(fs::exists(broken)) << "deleted, so the next look-up fetches it again";
}

TEST(StoreIconCache, CreateDecodesTheDataWithTrilinearFiltering) {
  Engine::Testing::TestWorld world;
  // The width of 5 tells the decoded image from the 2 x 2 texture Create starts with; a height of
  // 2 could not.
  Engine::Texture2D image(5, 2);
  const auto texture = Texture2DUtils::Create(Texture2DUtils::EncodeToPNG(image));
  EXPECT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->GetFilterMode(), Engine::FilterMode::Trilinear);
}

}  // namespace
}  // namespace ORBEX
