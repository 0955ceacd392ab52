/*
 * Draws numbers, points and rotations from the current runtime's generator, so a seed and the
 * calls made after it decide the results. The float, point and rotation draws are all built on
 * Value. Guid uses an engine of its own and leaves that sequence alone.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::mt19937& Generator() { return Runtime::Current().RandomGenerator(); }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both bounds, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
  // check above keeps its bounds in order.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
  // 24 random bits over 2^24 - 1: both 0 and 1 can come out.
  return static_cast<float>(Generator()() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

Vector2 Random::InsideUnitCircle() {
  float angle = Value() * 2.0f * Mathf::PI;
  // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives radius
  // 0.5. Without it they would crowd the centre.
  float r = std::sqrt(Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so an even z gives even points.
  float z = Range(-1.0f, 1.0f);
  float angle = Value() * 2.0f * Mathf::PI;
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion Random::RotationUniform() {
  float u1 = Value(), u2 = Value() * 2 * Mathf::PI, u3 = Value() * 2 * Mathf::PI;
  // The squares of a and b sum to 1, so the result is already of unit length but for rounding.
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return glm::normalize(Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

std::string Guid::NewGuid() {
  // One engine per thread, so concurrent calls need no lock.
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  std::uint64_t hi = engine(), lo = engine();
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10xx
  char text[37];
  std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

bool Guid::IsValid(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash != (text[i] == '-')) return false;
    // The cast matters because isxdigit is undefined for negative char values. Upper-case digits
    // pass, and the version and variant are not checked.
    if (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace Engine
