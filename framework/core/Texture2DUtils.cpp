/*
 * Turns image bytes and files into textures and sprites, and stores application icons as PNG files
 * found by alias. CacheLikeIconFor writes an icon and TryLoadIconFor reads it back through
 * TryLoadSprite, which builds on TryLoad; both icon methods take the path from ConstSettings, so
 * they agree on the file.
 */
#include "framework/core/Texture2DUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "framework/core/CatchedException.h"
#include "framework/core/ConstSettings.h"

namespace ORBEX {
namespace {

// False means only that the file did not open; an empty file gives true with no bytes and is left
// to the decoder to judge.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

std::shared_ptr<Engine::Texture2D> Texture2DUtils::Create(std::span<const std::uint8_t> data) {
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  texture->LoadImage(data);
  texture->SetFilterMode(Engine::FilterMode::Trilinear);
  return texture;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Engine::Texture2D>& result) {
  // Clearing the result first means that a failed load never leaves the caller with an earlier
  // image.
  result.reset();
  try {
    if (path.empty() || !std::filesystem::exists(path)) return false;
    std::vector<std::uint8_t> bytes;
    // Throwing here sends the failure to the catch below, which logs it; a missing file has
    // already returned without a log entry.
    if (!ReadFile(path, bytes)) throw std::runtime_error("cannot open " + path);
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) return false;
    result = std::move(texture);
    return true;
  } catch (...) {
    CatchedException::LogCurrent("Read texture");
    return false;
  }
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& result) {
  result.reset();
  std::error_code missing;
  // The error_code overload reports trouble without throwing, as this check stands outside a try
  // block.
  if (path.empty() || !std::filesystem::exists(path, missing)) return false;
  std::shared_ptr<Engine::Texture2D> texture;
  if (TryLoad(path, texture)) {
    result = Engine::Sprite::Create(texture, Engine::Rect{0, 0, float(texture->Width()), float(texture->Height())},
                                    {0.5f, 0.5f});
    return result != nullptr;
  }
  // Only a file that was found gets this far, so a missing icon is neither logged nor deleted.
  Engine::Log::Error("Can't read content at " + path);
  try {
    std::filesystem::remove(path);
  } catch (...) {
    CatchedException::LogCurrent("Delete corrupted cache");
  }
  return false;
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const Engine::Texture2D& icon) {
  try {
    const std::string path = ConstSettings::GetStorageIconPath(alias);
    if (path.empty()) throw std::runtime_error("no icon path for the alias '" + alias + "'");
    const std::vector<std::uint8_t> png = icon.EncodeToPNG();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // File streams do not throw by default; this one check covers both a failed open and a failed
    // write.
    if (!file) throw std::runtime_error("cannot write " + path);
  } catch (...) {
    CatchedException::LogCurrent("Save Icon.");
  }
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, std::shared_ptr<Engine::Sprite>& result) {
  return TryLoadSprite(ConstSettings::GetStorageIconPath(alias), result);
}

}  // namespace ORBEX
