#pragma once
// What the sequence helpers need to know about elements: the element type of a range, the
// default value returned when nothing is picked, and whether a value counts as null (a null
// pointer, an empty handle or a Ref whose object is gone).
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Scripts::Extensions {

template <typename Range>
using SequenceElement = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
bool IsNullElement(const T& value) {
  if constexpr (IsOptional<T>::value) return !value.has_value();
  // Texts compare with nullptr through their C-string overload: never null here.
  else if constexpr (std::is_convertible_v<const T&, std::string_view>) return false;
  else if constexpr (requires { value == nullptr; }) return value == nullptr;
  else return false;
}

// The elements of any range, copied into a list.
template <typename Range>
std::vector<SequenceElement<Range>> ToList(const Range& source) {
  std::vector<SequenceElement<Range>> list;
  for (const auto& element : source) list.push_back(element);
  return list;
}

}  // namespace Game::Scripts::Extensions
