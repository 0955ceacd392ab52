#pragma once
// UTF-8 to code points and back, for text layout and input fields. Malformed bytes decode
// as U+FFFD one byte at a time, so bad text never stops layout or editing.
#include <string>
#include <string_view>

namespace Engine::UI::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);
void Append(std::string& out, char32_t codepoint);
std::size_t Length(std::string_view text);  // in code points

}  // namespace Engine::UI::Utf8
