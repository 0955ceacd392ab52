/*
 * Drives FFmpeg from raw RGBA pixels or silence to a finished file. Write and WriteAudioOnly each
 * make a writer on the stack and run its steps in a fixed order, stopping at the first that
 * returns false: container, stream, header, frames, trailer. The stream must exist before the
 * header is written, and the header before any packet. The steps share the FFmpeg contexts held as
 * members, and the destructor frees whatever had been made.
 */
#pragma once
// TestMovieWriter: writes tiny movies for the tests with FFmpeg's own encoders, one solid
// colour a frame, so no test needs a binary movie checked in.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine::Testing {

struct TestMovie {
  std::string encoder = "mjpeg";
  std::string container = "avi";
  int width = 64, height = 36, fps = 24;
  // The entry count sets the movie's length even when picture supplies the pixels: 12 entries at
  // 24 fps last half a second.
  std::vector<Color> frames = std::vector<Color>(12, Color{1, 0, 0, 1});
  // When set, every frame is this picture instead (y counts rows from the top).
  std::function<Color(int x, int y)> picture = {};
};

class TestMovieWriter {
 public:
  // False when FFmpeg refuses a step (a broken test set-up, not a case under test).
  static bool Write(const std::filesystem::path& file, const TestMovie& movie) {
    TestMovieWriter writer;
    return writer.Begin(file, movie.container) && writer.AddVideo(movie) && writer.Start(file) &&
           writer.WriteVideo(movie) && writer.End();
  }

  // A file of the container with one silent audio stream and no video.
  static bool WriteAudioOnly(const std::filesystem::path& file, const std::string& container = "matroska") {
    TestMovieWriter writer;
    return writer.Begin(file, container) && writer.AddSilence() && writer.Start(file) && writer.WriteSilence() &&
           writer.End();
  }

  // Also runs after a failed step, when some members are still null; FFmpeg's free functions
  // accept that.
  ~TestMovieWriter() {
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    // The file handle is a field of _format, so it must be closed before the context is freed.
    if (_format && _format->pb) avio_closep(&_format->pb);
    avformat_free_context(_format);
  }

 private:
  bool Begin(const std::filesystem::path& file, const std::string& container) {
    av_log_set_level(AV_LOG_QUIET);  // the encoders' notes would clutter the test output
    _packet = av_packet_alloc();
    // The container is chosen by its name, so the file's extension has no say in it.
    return _packet && avformat_alloc_output_context2(&_format, nullptr, container.c_str(), file.c_str()) >= 0;
  }

  // The shared second half of AddVideo and AddSilence, which must have filled in _codec first. The
  // header flag has to be set before the encoder opens, and the stream parameters are copied
  // afterwards so that they include the extradata made on opening.
  bool Open(const AVCodec* encoder) {
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(_codec, encoder, nullptr) < 0) return false;
    _stream = avformat_new_stream(_format, nullptr);
    if (!_stream || avcodec_parameters_from_context(_stream->codecpar, _codec) < 0) return false;
    _stream->time_base = _codec->time_base;
    return true;
  }

  bool AddVideo(const TestMovie& movie) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(movie.encoder.c_str());
    if (!encoder || !(_codec = avcodec_alloc_context3(encoder))) return false;
    _codec->width = movie.width;
    _codec->height = movie.height;
    // One tick is one frame, so WriteVideo can use the frame index as pts.
    _codec->time_base = {1, movie.fps};
    _codec->framerate = {movie.fps, 1};
    _codec->pix_fmt = encoder->pix_fmts ? encoder->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    // Keyframes are at most four frames apart, so an encoder with inter frames still puts several
    // into 12 frames.
    _codec->gop_size = 4;
    return Open(encoder);
  }

  bool AddSilence() {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!encoder || !(_codec = avcodec_alloc_context3(encoder))) return false;
    _codec->sample_fmt = AV_SAMPLE_FMT_S16;
    _codec->sample_rate = 8000;
    _codec->time_base = {1, 8000};
    av_channel_layout_default(&_codec->ch_layout, 1);
    return Open(encoder);
  }

  bool Start(const std::filesystem::path& file) {
    std::error_code error;
    // The error is ignored because a missing folder makes avio_open fail just below.
    std::filesystem::create_directories(file.parent_path(), error);
    return avio_open(&_format->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(_format, nullptr) >= 0;
  }

  bool WriteVideo(const TestMovie& movie) {
    // Source and target sizes are equal, so this only converts the pixel format.
    SwsContext* scaler = sws_getContext(movie.width, movie.height, AV_PIX_FMT_RGBA, movie.width, movie.height,
                                        _codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    bool ok = scaler && frame;
    std::vector<std::uint8_t> rgba(std::size_t(movie.width) * std::size_t(movie.height) * 4);
    for (std::size_t i = 0; ok && i < movie.frames.size(); ++i) {
      for (std::size_t p = 0; p < rgba.size(); p += 4) {
        // Rows are stored one after another: at width 64, pixel 130 is x = 2, y = 2.
        const int pixel = int(p / 4);
        const Color c = movie.picture ? movie.picture(pixel % movie.width, pixel / movie.width) : movie.frames[i];
        // Adding 0.5 rounds to nearest, so 0.5 becomes 128 and 1 becomes 255. Channels must lie in
        // 0 to 1, as nothing clamps them.
        rgba[p] = std::uint8_t(c.r * 255 + 0.5f);
        rgba[p + 1] = std::uint8_t(c.g * 255 + 0.5f);
        rgba[p + 2] = std::uint8_t(c.b * 255 + 0.5f);
        rgba[p + 3] = 255;
      }
      // The encoder may still hold the last buffer, so each frame gets a new one; unref also
      // resets the fields set below.
      av_frame_unref(frame);
      frame->format = _codec->pix_fmt;
      frame->width = movie.width;
      frame->height = movie.height;
      ok = av_frame_get_buffer(frame, 0) >= 0;
      const std::uint8_t* source[1] = {rgba.data()};
      const int sourceStride[1] = {movie.width * 4};
      if (ok) sws_scale(scaler, source, sourceStride, 0, movie.height, frame->data, frame->linesize);
      frame->pts = std::int64_t(i);
      ok = ok && Encode(frame);
    }
    av_frame_free(&frame);
    sws_freeContext(scaler);
    return ok && Encode(nullptr);
  }

  bool WriteSilence() {
    AVFrame* frame = av_frame_alloc();
    bool ok = frame != nullptr;
    for (int i = 0; ok && i < 4; ++i) {
      av_frame_unref(frame);
      frame->format = _codec->sample_fmt;
      frame->sample_rate = _codec->sample_rate;
      // A tenth of a second at 8000 Hz, so the four frames make 0.4 seconds.
      frame->nb_samples = 800;
      ok = av_channel_layout_copy(&frame->ch_layout, &_codec->ch_layout) >= 0 && av_frame_get_buffer(frame, 0) >= 0;
      if (ok) std::fill_n(frame->data[0], frame->nb_samples * 2, std::uint8_t(0));
      frame->pts = std::int64_t(i) * frame->nb_samples;
      ok = ok && Encode(frame);
    }
    av_frame_free(&frame);
    return ok && Encode(nullptr);
  }

  // Sends a frame (null: the end) and writes the packets the encoder gives back.
  bool Encode(const AVFrame* frame) {
    if (avcodec_send_frame(_codec, frame) < 0) return false;
    while (true) {
      const int rc = avcodec_receive_packet(_codec, _packet);
      // EAGAIN means the encoder wants another frame, EOF that it is fully drained; both end this
      // call well.
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return false;
      if (_packet->duration == 0 && _codec->codec_type == AVMEDIA_TYPE_VIDEO) _packet->duration = 1;  // one frame
      // The muxer may have changed the stream's time base in the header: pts 12 at 1/24 becomes
      // 500 at 1/1000.
      av_packet_rescale_ts(_packet, _codec->time_base, _stream->time_base);
      _packet->stream_index = _stream->index;
      // Takes over the packet's reference and leaves it blank, so _packet can be reused.
      if (av_interleaved_write_frame(_format, _packet) < 0) return false;
    }
  }

  bool End() { return av_write_trailer(_format) >= 0; }

  AVFormatContext* _format = nullptr;
  AVCodecContext* _codec = nullptr;
  // Owned by _format and freed with it.
  AVStream* _stream = nullptr;
  AVPacket* _packet = nullptr;
};

}  // namespace Engine::Testing
