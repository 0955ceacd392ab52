#pragma once
// UnicodeClass: the character classes text input needs, by the Unicode character database:
// letters of every script (general category L*) and decimal digits of every script (Nd).
// The ranges are generated (tools/make_unicode_tables.py writes UnicodeClassTables.inc).
namespace Engine::UI::UnicodeClass {

bool IsLetter(char32_t codepoint);
bool IsDecimalDigit(char32_t codepoint);  // '0'-'9' and e.g. the Arabic-Indic U+0660-U+0669

}  // namespace Engine::UI::UnicodeClass
