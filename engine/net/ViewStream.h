#pragma once
// ViewStream: the bytes of one view update. The owner's observers write into it and the
// copies' observers read the same fields back in the same order, so one Serialize function
// serves both sides. Reading past the end leaves the value unchanged and marks the stream bad.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine::Net {

class ViewStream {
 public:
  ViewStream() : _writing(true) {}  // writing
  ViewStream(const std::uint8_t* data, std::size_t size) : _writing(false), _bytes(data, data + size) {}

  bool IsWriting() const { return _writing; }
  bool IsReading() const { return !_writing; }
  bool IsGood() const { return _good; }
  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

  void Serialize(float& value) { Raw(&value, sizeof(value)); }
  void Serialize(std::int32_t& value) { Raw(&value, sizeof(value)); }
  void Serialize(bool& value) {
    std::uint8_t b = value ? 1 : 0;
    Raw(&b, 1);
    if (IsReading() && _good) value = b != 0;
  }
  void Serialize(Vector3& v) { Serialize(v.x), Serialize(v.y), Serialize(v.z); }
  void Serialize(Quaternion& q) { Serialize(q.w), Serialize(q.x), Serialize(q.y), Serialize(q.z); }

 private:
  // Host byte order: every machine the game runs on is little-endian.
  void Raw(void* value, std::size_t size) {
    if (_writing) {
      const auto* p = static_cast<const std::uint8_t*>(value);
      _bytes.insert(_bytes.end(), p, p + size);
      return;
    }
    if (!_good || _read + size > _bytes.size()) {
      _good = false;
      return;
    }
    std::memcpy(value, _bytes.data() + _read, size);
    _read += size;
  }

  bool _writing;
  bool _good = true;
  std::vector<std::uint8_t> _bytes;
  std::size_t _read = 0;
};

}  // namespace Engine::Net
