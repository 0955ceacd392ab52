#include "engine/video/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// Demuxer names FFmpeg matches against ("mov" covers MP4, "matroska" covers WebM). Text
// formats such as playlists are left out: they would open other files.
constexpr const char* kContainers = "mov,matroska,avi";
constexpr double kFallbackFrameRate = 25;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// FFmpeg's own messages would go to stderr beside ours; each failure gets our one line.
void SilenceLibraryLog() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

struct MovieDecoder::Streams {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  int width = 0, height = 0;
  double timeBase = 0;
  double frameRate = kFallbackFrameRate;
  std::int64_t firstTimestamp = AV_NOPTS_VALUE;
  std::int64_t declaredFrames = 0;  // from the container, 0 when it does not say

  ~Streams() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Fail(const std::string& why) {
  _failed = true;
  _streams.reset();
  Log::Error(fmt::format("Movie {}: {}", _name, why));
  return false;
}

bool MovieDecoder::Open(const std::string& filePath, const std::string& name) {
  SilenceLibraryLog();
  _name = name;
  _failed = _ended = _draining = false;
  _framesRead = 0;
  std::error_code error;
  if (!std::filesystem::is_regular_file(filePath, error)) return Fail("no such file");

  _streams = std::make_unique<Streams>();
  Streams& s = *_streams;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  // The "file:" prefix keeps a name with a colon from being read as another protocol.
  int rc = avformat_open_input(&s.format, ("file:" + filePath).c_str(), nullptr, &options);
  av_dict_free(&options);
  if (rc < 0) return Fail(fmt::format("not a movie file (MP4, Matroska or AVI) that can be read: {}", ErrorText(rc)));
  if ((rc = avformat_find_stream_info(s.format, nullptr)) < 0)
    return Fail(fmt::format("its streams cannot be read: {}", ErrorText(rc)));

  // An MP4 cut short loses its index and with it every stream.
  if (s.format->nb_streams == 0) return Fail("the file has no streams: it is truncated or not a movie");
  const AVCodec* decoder = nullptr;
  s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s.stream == AVERROR_STREAM_NOT_FOUND) return Fail("the file has no video stream");
  if (s.stream < 0 || !decoder) return Fail("no decoder for its video stream");
  AVStream* stream = s.format->streams[s.stream];
  s.width = stream->codecpar->width;
  s.height = stream->codecpar->height;
  if (s.width <= 0 || s.height <= 0)
    return Fail(fmt::format("its video stream has no picture size ({}x{}): the file is truncated or damaged", s.width,
                            s.height));
  if (s.width > Texture2D::kMaxSize || s.height > Texture2D::kMaxSize)
    return Fail(fmt::format("a picture size of {}x{} is larger than can be shown", s.width, s.height));

  s.codec = avcodec_alloc_context3(decoder);
  if (!s.codec || avcodec_parameters_to_context(s.codec, stream->codecpar) < 0)
    return Fail("its decoder cannot be set up");
  // A damaged frame is an error rather than a smeared picture: the file is bad.
  s.codec->err_recognition |= AV_EF_EXPLODE;
  if ((rc = avcodec_open2(s.codec, decoder, nullptr)) < 0)
    return Fail(fmt::format("its decoder cannot be opened: {}", ErrorText(rc)));
  s.packet = av_packet_alloc();
  s.frame = av_frame_alloc();
  if (!s.packet || !s.frame) return Fail("out of memory");

  s.timeBase = av_q2d(stream->time_base);
  const AVRational rate = av_guess_frame_rate(s.format, stream, nullptr);
  if (rate.num > 0 && rate.den > 0) s.frameRate = av_q2d(rate);
  s.declaredFrames = stream->nb_frames;
  return true;
}

Vector2Int MovieDecoder::Size() const { return _streams ? Vector2Int{_streams->width, _streams->height} : Vector2Int{0, 0}; }

double MovieDecoder::FrameRate() const { return _streams ? _streams->frameRate : kFallbackFrameRate; }

bool MovieDecoder::Finish() {
  if (_framesRead == 0) return Fail("the file has no frames");
  if (const std::int64_t declared = _streams->declaredFrames; declared > _framesRead)
    return Fail(fmt::format("the file ends after {} of its {} frames: it is truncated", _framesRead, declared));
  _ended = true;
  return false;
}

bool MovieDecoder::NextFrame(std::vector<std::uint8_t>* rgba, double& dueSeconds) {
  while (!_failed && !_ended && _streams) {
    Streams& s = *_streams;
    int rc = avcodec_receive_frame(s.codec, s.frame);
    if (rc == 0) {
      const std::int64_t timestamp = s.frame->best_effort_timestamp;
      if (timestamp == AV_NOPTS_VALUE) {
        dueSeconds = double(_framesRead) / s.frameRate;
      } else {
        if (s.firstTimestamp == AV_NOPTS_VALUE) s.firstTimestamp = timestamp;
        dueSeconds = std::max(0.0, double(timestamp - s.firstTimestamp) * s.timeBase);
      }
      ++_framesRead;
      if (rgba && !Convert(*rgba)) return false;  // the failure freed the frame with the streams
      av_frame_unref(s.frame);
      return true;
    }
    if (rc == AVERROR_EOF) return Finish();
    if (rc != AVERROR(EAGAIN))
      return Fail(fmt::format("frame {} cannot be decoded: {}", _framesRead + 1, ErrorText(rc)));

    rc = av_read_frame(s.format, s.packet);
    if (rc == AVERROR_EOF) {
      if (_draining) return Finish();
      _draining = true;
      avcodec_send_packet(s.codec, nullptr);  // flushes the frames the decoder holds back
      continue;
    }
    if (rc < 0) return Fail(fmt::format("the file cannot be read after frame {}: {}", _framesRead, ErrorText(rc)));
    const bool ours = s.packet->stream_index == s.stream;
    const bool corrupt = (s.packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
    rc = ours && !corrupt ? avcodec_send_packet(s.codec, s.packet) : 0;
    av_packet_unref(s.packet);
    if (ours && corrupt)
      return Fail(fmt::format("the file is truncated or corrupt after frame {}", _framesRead));
    if (rc < 0) return Fail(fmt::format("frame {} cannot be decoded: {}", _framesRead + 1, ErrorText(rc)));
  }
  return false;
}

bool MovieDecoder::Convert(std::vector<std::uint8_t>& rgba) {
  Streams& s = *_streams;
  // A stream may change its picture size; every frame is scaled to the first size.
  s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height, AVPixelFormat(s.frame->format), s.width,
                                  s.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s.scaler) return Fail(fmt::format("frame {} has a picture format that cannot be converted", _framesRead));
  const int stride = s.width * 4;
  rgba.resize(std::size_t(stride) * std::size_t(s.height));
  // Written from the last row up, so that row 0 is the bottom as textures want it.
  std::uint8_t* planes[4] = {rgba.data() + std::size_t(stride) * std::size_t(s.height - 1), nullptr, nullptr, nullptr};
  int strides[4] = {-stride, 0, 0, 0};
  sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, planes, strides);
  return true;
}

}  // namespace Engine
