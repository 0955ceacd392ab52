/*
 * Reads one movie through a source from the decoder plug-in and turns its failures into log lines
 * and a lasting state. Open resets that state, so a decoder can be used again; NextFrame then
 * reads until the end or an error and afterwards keeps returning false. Both report through Fail,
 * which drops the source.
 */
#include "engine/video/MovieDecoder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {
// Returned while no source is open, so that 1 / FrameRate() stays finite even after a failure.
constexpr double kFallbackFrameRate = 25;
}  // namespace

MovieDecoder::MovieDecoder(MovieDecoderPlugin& plugin) : _plugin(plugin) {}
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Fail(const std::string& why) {
  _failed = true;
  _source.reset();
  Log::Error(fmt::format("Movie {}: {}", _name, why));
  return false;
}

bool MovieDecoder::Open(const std::string& filePath, const std::string& name) {
  _name = name;
  _failed = _ended = false;
  _framesRead = 0;
  _source.reset();
  std::error_code error;
  if (!std::filesystem::is_regular_file(filePath, error)) return Fail("no such file");
  const OpenMovieSource open = _plugin.Opener();
  if (!open) return Fail(_plugin.Error());
  std::string why;
  _source = open(filePath, why);
  if (!_source) return Fail(why);
  const Vector2Int size = _source->Size();
  if (size.x > Texture2D::kMaxSize || size.y > Texture2D::kMaxSize)
    return Fail(fmt::format("a picture size of {}x{} is larger than can be shown", size.x, size.y));
  return true;
}

Vector2Int MovieDecoder::Size() const { return _source ? _source->Size() : Vector2Int{0, 0}; }

double MovieDecoder::FrameRate() const { return _source ? _source->FrameRate() : kFallbackFrameRate; }

bool MovieDecoder::NextFrame(std::vector<std::uint8_t>* rgba, double& dueSeconds) {
  // Asking again after a failure ends here, so the error is not logged twice.
  if (_failed || _ended || !_source) return false;
  std::string why;
  switch (_source->Next(rgba, dueSeconds, why)) {
    case MovieSource::Read::Frame: ++_framesRead; return true;
    case MovieSource::Read::End: _ended = true; return false;
    case MovieSource::Read::Error: break;
  }
  return Fail(why);
}

}  // namespace Engine
