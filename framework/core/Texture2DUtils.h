#pragma once
// Texture2DUtils: images read from and written to files, and the cache of other applications'
// store icons (ConstSettings::GetStorageIconPath). Every failure is logged and answered with
// false or nothing; an icon file that no longer decodes is deleted, so the next look-up
// fetches it again instead of failing on it for good.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace ORBEX {

class Texture2DUtils {
 public:
  // The decoded image (PNG or JPEG) with trilinear filtering; a 2 x 2 texture when the data
  // does not decode (logged by the decoder).
  static std::shared_ptr<Engine::Texture2D> Create(std::span<const std::uint8_t> data);
  // True with the file's image when the file exists and decodes.
  static bool TryLoad(const std::string& path, std::shared_ptr<Engine::Texture2D>& result);
  static std::vector<std::uint8_t> EncodeToPNG(const Engine::Texture2D& texture) { return texture.EncodeToPNG(); }
  static std::vector<std::uint8_t> EncodeToJPG(const Engine::Texture2D& texture) { return texture.EncodeToJPG(); }
  // A sprite over the whole image, pivot in the middle; a file that does not decode is deleted.
  static bool TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& result);
  static void CacheLikeIconFor(const std::string& alias, const Engine::Texture2D& icon);
  static bool TryLoadIconFor(const std::string& alias, std::shared_ptr<Engine::Sprite>& result);
};

}  // namespace ORBEX
