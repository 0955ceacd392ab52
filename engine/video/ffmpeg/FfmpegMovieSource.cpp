// FfmpegMovieSource: the decoder plug-in's MovieSource, reading the video stream of a movie
// file frame by frame with FFmpeg. Only movie containers (MP4/QuickTime, Matroska/WebM, AVI)
// are opened, and only as local files, so a file's content can never make the decoder read
// another file or reach the network.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "engine/video/MovieSource.h"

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

class FfmpegMovieSource final : public MovieSource {
 public:
  ~FfmpegMovieSource() override {
    sws_freeContext(_scaler);
    av_frame_free(&_frame);
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
  }

  // Empty when the file is open, else why not.
  std::string Open(const std::string& filePath) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a name with a colon from being read as another protocol.
    int rc = avformat_open_input(&_format, ("file:" + filePath).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) return fmt::format("not a movie file (MP4, Matroska or AVI) that can be read: {}", ErrorText(rc));
    if ((rc = avformat_find_stream_info(_format, nullptr)) < 0)
      return fmt::format("its streams cannot be read: {}", ErrorText(rc));

    // An MP4 cut short loses its index and with it every stream.
    if (_format->nb_streams == 0) return "the file has no streams: it is truncated or not a movie";
    const AVCodec* decoder = nullptr;
    _stream = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (_stream == AVERROR_STREAM_NOT_FOUND) return "the file has no video stream";
    if (_stream < 0 || !decoder) return "no decoder for its video stream";
    AVStream* stream = _format->streams[_stream];
    _width = stream->codecpar->width;
    _height = stream->codecpar->height;
    if (_width <= 0 || _height <= 0)
      return fmt::format("its video stream has no picture size ({}x{}): the file is truncated or damaged", _width,
                         _height);

    _codec = avcodec_alloc_context3(decoder);
    if (!_codec || avcodec_parameters_to_context(_codec, stream->codecpar) < 0) return "its decoder cannot be set up";
    // A damaged frame is an error rather than a smeared picture: the file is bad.
    _codec->err_recognition |= AV_EF_EXPLODE;
    if ((rc = avcodec_open2(_codec, decoder, nullptr)) < 0)
      return fmt::format("its decoder cannot be opened: {}", ErrorText(rc));
    _packet = av_packet_alloc();
    _frame = av_frame_alloc();
    if (!_packet || !_frame) return "out of memory";

    _timeBase = av_q2d(stream->time_base);
    const AVRational rate = av_guess_frame_rate(_format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) _frameRate = av_q2d(rate);
    _declaredFrames = stream->nb_frames;
    return {};
  }

  Vector2Int Size() const override { return {_width, _height}; }
  double FrameRate() const override { return _frameRate; }

  Read Next(std::vector<std::uint8_t>* rgba, double& dueSeconds, std::string& error) override {
    while (true) {
      int rc = avcodec_receive_frame(_codec, _frame);
      if (rc == 0) {
        const std::int64_t timestamp = _frame->best_effort_timestamp;
        if (timestamp == AV_NOPTS_VALUE) {
          dueSeconds = double(_framesRead) / _frameRate;
        } else {
          if (_firstTimestamp == AV_NOPTS_VALUE) _firstTimestamp = timestamp;
          dueSeconds = std::max(0.0, double(timestamp - _firstTimestamp) * _timeBase);
        }
        ++_framesRead;
        if (rgba && !Convert(*rgba, error)) return Read::Error;
        av_frame_unref(_frame);
        return Read::Frame;
      }
      if (rc == AVERROR_EOF) return Finish(error);
      if (rc != AVERROR(EAGAIN))
        return Fail(error, fmt::format("frame {} cannot be decoded: {}", _framesRead + 1, ErrorText(rc)));

      rc = av_read_frame(_format, _packet);
      if (rc == AVERROR_EOF) {
        if (_draining) return Finish(error);
        _draining = true;
        avcodec_send_packet(_codec, nullptr);  // flushes the frames the decoder holds back
        continue;
      }
      if (rc < 0)
        return Fail(error, fmt::format("the file cannot be read after frame {}: {}", _framesRead, ErrorText(rc)));
      const bool ours = _packet->stream_index == _stream;
      const bool corrupt = (_packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
      rc = ours && !corrupt ? avcodec_send_packet(_codec, _packet) : 0;
      av_packet_unref(_packet);
      if (ours && corrupt)
        return Fail(error, fmt::format("the file is truncated or corrupt after frame {}", _framesRead));
      if (rc < 0) return Fail(error, fmt::format("frame {} cannot be decoded: {}", _framesRead + 1, ErrorText(rc)));
    }
  }

 private:
  static Read Fail(std::string& error, std::string why) {
    error = std::move(why);
    return Read::Error;
  }

  Read Finish(std::string& error) {
    if (_framesRead == 0) return Fail(error, "the file has no frames");
    if (_declaredFrames > _framesRead)
      return Fail(error, fmt::format("the file ends after {} of its {} frames: it is truncated", _framesRead,
                                     _declaredFrames));
    return Read::End;
  }

  bool Convert(std::vector<std::uint8_t>& rgba, std::string& error) {
    // A stream may change its picture size; every frame is scaled to the first size.
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height, AVPixelFormat(_frame->format), _width,
                                   _height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) {
      error = fmt::format("frame {} has a picture format that cannot be converted", _framesRead);
      return false;
    }
    const int stride = _width * 4;
    rgba.resize(std::size_t(stride) * std::size_t(_height));
    // Written from the last row up, so that row 0 is the bottom as textures want it.
    std::uint8_t* planes[4] = {rgba.data() + std::size_t(stride) * std::size_t(_height - 1), nullptr, nullptr, nullptr};
    int strides[4] = {-stride, 0, 0, 0};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    return true;
  }

  AVFormatContext* _format = nullptr;
  AVCodecContext* _codec = nullptr;
  AVPacket* _packet = nullptr;
  AVFrame* _frame = nullptr;
  SwsContext* _scaler = nullptr;
  int _stream = -1;
  int _width = 0, _height = 0;
  double _timeBase = 0;
  double _frameRate = kFallbackFrameRate;
  std::int64_t _firstTimestamp = AV_NOPTS_VALUE;
  std::int64_t _declaredFrames = 0;  // from the container, 0 when it does not say
  int _framesRead = 0;
  bool _draining = false;
};

}  // namespace
}  // namespace Engine

extern "C" __attribute__((visibility("default"))) std::unique_ptr<Engine::MovieSource> TcOpenMovieSource(
    const std::string& filePath, std::string& error) {
  // A boundary between libraries: nothing thrown here may cross it.
  try {
    Engine::SilenceLibraryLog();
    auto source = std::make_unique<Engine::FfmpegMovieSource>();
    error = source->Open(filePath);
    if (!error.empty()) return nullptr;
    return source;
  } catch (const std::exception& e) {
    error = fmt::format("the decoder failed: {}", e.what());
  } catch (...) {
    error = "the decoder failed";
  }
  return nullptr;
}

// The loader finds the entry point by name; this keeps its type the one the loader expects.
[[maybe_unused]] static constexpr Engine::OpenMovieSource kEntryPoint = &TcOpenMovieSource;
