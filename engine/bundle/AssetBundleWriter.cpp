/*
 * Lays out a bundle archive as one string: header, dependency names, asset entries, then the
 * joined asset bytes. Add and AddDependency only queue what they are given, in call order, and
 * Write builds everything from those queues without changing them. Names are not checked here, so
 * a repeated one is written as it stands.
 */
#include "engine/bundle/AssetBundleWriter.h"

namespace Engine {
namespace {

// Least significant byte first; bits above `width` bytes are dropped. 0x0102 in 2 bytes gives 02
// 01.
void Put(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The length takes one byte, so a name must not be longer than 255 bytes.
void PutName(std::string& out, const std::string& name) {
  Put(out, name.size(), 1);
  out += name;
}

}  // namespace

AssetBundleWriter& AssetBundleWriter::Add(std::string name, AssetKind kind, std::string bytes) {
  _assets.push_back({std::move(name), kind, std::move(bytes)});
  return *this;
}

AssetBundleWriter& AssetBundleWriter::AddDependency(std::string bundleName) {
  _dependencies.push_back(std::move(bundleName));
  return *this;
}

std::string AssetBundleWriter::Write() const {
  std::string data;
  // Joined first because the header states the total size. The offsets below are running sums in
  // this same order: assets of 926 and 9 bytes get offsets 0 and 926.
  for (const auto& asset : _assets) data += asset.bytes;
  std::string out(AssetBundle::magic);
  Put(out, AssetBundle::formatVersion, 2);
  Put(out, 0, 2);
  Put(out, _assets.size(), 4);
  Put(out, _dependencies.size(), 4);
  Put(out, data.size(), 8);
  for (const auto& dependency : _dependencies) PutName(out, dependency);
  std::uint64_t offset = 0;
  for (const auto& asset : _assets) {
    PutName(out, asset.name);
    Put(out, static_cast<std::uint64_t>(asset.kind), 1);
    Put(out, offset, 8);
    Put(out, asset.bytes.size(), 8);
    const Hash128 hash = Hash128::Md5(asset.bytes);
    // Highest byte first, unlike Put, so the digest's bytes keep their own order.
    for (const std::uint32_t word : hash.words)
      for (int b = 3; b >= 0; --b) out.push_back(static_cast<char>((word >> (8 * b)) & 0xff));
    offset += asset.bytes.size();
  }
  return out + data;
}

}  // namespace Engine
