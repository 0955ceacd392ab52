/*
 * Turns values into text by .NET-style format strings. Numbers are first reduced to a sign,
 * decimal digits and a scale, so rounding and layout work on decimal digits instead of binary
 * fractions. A composite pattern is cut into placeholders; the value of each goes through
 * TryToText, and numbers go on to NumberToText, which picks a standard letter format or the custom
 * format engine, before the result is padded. Faults travel back as false, and only the ToText and
 * FormatList wrappers log them.
 */
#include "engine/io/TextFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kFloatDigits = 7;    // significant digits a float prints with
constexpr int kDoubleDigits = 15;  // and a double

// A decimal number: value = 0.digits × 10^scale. Zero has no digits.
struct Number {
  std::string digits;  // no leading or trailing zeros
  // Position of the decimal point relative to the digits: 12.5 is "125" with scale 2, and 0.05 is
  // "5" with scale -1.
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

// Restores the rule that digits have no outer zeros. Dropping a leading zero lowers the scale,
// while dropping a trailing one leaves the value alone: "0050" with scale 3 becomes "5" with scale
// 1. Zero also loses its sign, so -0.001 rounded to two decimals prints as 0.00 without a minus.
void Normalize(Number& n) {
  std::size_t first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    n.digits.clear();
  } else {
    n.digits.erase(0, first);
    n.scale -= static_cast<int>(first);
    n.digits.erase(n.digits.find_last_not_of('0') + 1);
  }
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

// The scale is the digit count before trimming: 1200 becomes "12" with scale 4.
Number FromInteger(std::uint64_t magnitude, bool negative) {
  Number n;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  Normalize(n);
  return n;
}

// Reads the "d.ddddde±XX" text of std::to_chars into a Number.
Number FromScientific(std::string_view text, bool negative) {
  Number n;
  n.negative = negative;
  // Relies on the 'e' being there, which holds for finite values; TryToText answers NaN and
  // infinities before coming here.
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') n.digits.push_back(text[i]);
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  // std::from_chars does not accept a leading plus sign.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  // Moves the point from after the first digit to before it: 1.25e+01 becomes 0.125 with scale 2.
  n.scale = exponent + 1;
  Normalize(n);
  return n;
}

// With 0 significant digits, std::to_chars picks the shortest text that reads back as the same T,
// so float and double give different digits. Otherwise one digit stands before the point, hence
// the precision of one less.
template <typename T>
Number FromFloating(T value, int significantDigits) {
  char buffer[64];
  const T magnitude = std::fabs(value);
  const auto result = significantDigits > 0
                          ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                          significantDigits - 1)
                          : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void Round(Number& n, int keep) {
  // The rounding place lies so far left of the first digit that the value cannot reach half a
  // unit: 0.001 at one decimal gives keep -1 and becomes zero.
  if (keep < 0) {
    n.digits.clear();
  } else if (keep < static_cast<int>(n.digits.size())) {
    // A keep of 0 is valid here: 0.6 at no decimals has only the digit 6 to look at, and rounds up
    // to 1.
    const bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
      // Carries over trailing nines. 9.96 kept to two digits leaves "99", runs off the front and
      // becomes "1" with the scale raised from 1 to 2, which is 10.
      int j = keep - 1;
      while (j >= 0 && n.digits[j] == '9') --j;
      if (j < 0) {
        n.digits = "1";
        n.scale += 1;
      } else {
        ++n.digits[j];
        // The nines passed over are now zeros, which are not stored: 1.296 kept to three digits
        // becomes "13", not "130".
        n.digits.resize(j + 1);
      }
    }
  }
  Normalize(n);
}

// Positions outside the stored digits read as zero, so callers need no bounds checks. For 0.05,
// with scale -1, the first decimal is index -1 and reads 0, the second is index 0 and reads 5.
char DigitAt(const Number& n, int index) {
  return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[index] : '0';
}

// Ignores the sign, which callers add themselves. Trailing zeros dropped by Normalize return here:
// "12" with scale 4 gives 1200.
std::string IntegerPart(const Number& n) {
  if (n.scale <= 0) return "0";
  std::string text;
  for (int i = 0; i < n.scale; ++i) text.push_back(DigitAt(n, i));
  return text;
}

// Expects digits without a sign. A comma follows a digit when the number of digits still to come
// is a positive multiple of three, as in 1,234,567.
std::string Grouped(const std::string& integer) {
  std::string text;
  const int length = static_cast<int>(integer.size());
  for (int i = 0; i < length; ++i) {
    text.push_back(integer[i]);
    const int left = length - 1 - i;
    if (left > 0 && left % 3 == 0) text.push_back(',');
  }
  return text;
}

std::string Fixed(Number n, int decimals, bool grouping) {
  // The digits to keep are those before the point plus the decimals. This must come before the
  // integer part is taken, because a carry can lengthen it: 9.96 at one decimal prints 10.0.
  Round(n, n.scale + decimals);
  std::string integer = IntegerPart(n);
  std::string text = n.negative ? "-" : "";
  text += grouping ? Grouped(integer) : integer;
  if (decimals > 0) {
    text.push_back('.');
    for (int k = 0; k < decimals; ++k) text.push_back(DigitAt(n, n.scale + k));
  }
  return text;
}

// Always writes a sign and pads to the minimum width: 5 with three digits gives +005.
std::string ExponentText(int exponent, int minimumDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minimumDigits) digits.insert(0, minimumDigits - digits.size(), '0');
  return std::string(exponent < 0 ? "-" : "+") + digits;
}

std::string Scientific(Number n, int decimals, char letter) {
  // One digit stands before the point, so one more than the decimals is kept. The exponent is read
  // from the scale afterwards, to include a carry.
  Round(n, decimals + 1);
  std::string text = n.negative ? "-" : "";
  text.push_back(DigitAt(n, 0));
  if (decimals > 0) {
    text.push_back('.');
    for (int k = 1; k <= decimals; ++k) text.push_back(DigitAt(n, k));
  }
  text.push_back(letter);
  // Zero has scale 0, which would otherwise give an exponent of -1.
  text += ExponentText(n.IsZero() ? 0 : n.scale - 1, 3);
  return text;
}

// Rounds to the precision, then chooses the notation by the exponent of the rounded value. With
// precision 7, 1234567 stays plain, while 12345678 becomes 1.234568E+07. Trailing zeros are absent
// because the digits are already trimmed.
std::string General(Number n, int precision, char letter) {
  Round(n, precision);
  if (n.IsZero()) return "0";
  const int exponent = n.scale - 1;
  std::string text = n.negative ? "-" : "";
  const int count = static_cast<int>(n.digits.size());
  // Small values stay plain down to exponent -4: 0.0001 prints as such, 0.00001 as 1E-05.
  if (exponent > -5 && exponent < precision) {
    if (n.scale <= 0) {
      text += "0.";
      // The negative scale is the number of zeros after the point: 0.05 has scale -1 and gets one.
      text.append(-n.scale, '0');
      text += n.digits;
    } else {
      text += IntegerPart(n);
      if (count > n.scale) text += "." + n.digits.substr(n.scale);
    }
  } else {
    text.push_back(n.digits[0]);
    if (count > 1) text += "." + n.digits.substr(1);
    text.push_back(letter);
    text += ExponentText(exponent, 2);
  }
  return text;
}

// --- custom formats ---

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      // Skips the escaped character, so an escaped ';' does not split.
      ++i;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is added even when empty, so the result has at least one section and Custom can
  // take the first without checking. The pieces are views into the format and must not outlive it.
  sections.push_back(format.substr(start));
  return sections;
}

// What Custom must know before it writes the first character: how many digits will be placed,
// padded or trimmed depends on placeholders further right.
struct SectionLayout {
  int integerPlaceholders = 0;
  int zeroWidth = 0;  // integer digits always shown: from the first '0' to the decimal point
  int fractionPlaceholders = 0;
  int minimumFraction = 0;  // fraction digits up to the last '0'
  bool grouping = false;
  int percents = 0;
};

// Scans one section without producing text. Quotes, escapes and the first '.' must be treated as
// in the writing loop of Custom, or the counts would not match the placeholders met there.
SectionLayout Analyze(std::string_view section) {
  SectionLayout layout;
  int firstZero = -1;
  bool decimal = false, commaPending = false;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '\'':
      case '"': quote = c; break;
      case '\\': ++i; break;
      case '0':
      case '#':
        if (decimal) {
          ++layout.fractionPlaceholders;
          // Takes the count so far, so a '#' before a later '0' is also forced: "0.#0#" always
          // shows two decimals.
          if (c == '0') layout.minimumFraction = layout.fractionPlaceholders;
        } else {
          // A comma counts as grouping only when another integer placeholder follows it, as in
          // "#,##0".
          if (commaPending) layout.grouping = true;
          if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
          ++layout.integerPlaceholders;
        }
        break;
      case '.': decimal = true; break;
      case ',':
        if (!decimal && layout.integerPlaceholders > 0) commaPending = true;
        break;
      case '%': ++layout.percents; break;
      default: break;
    }
  }
  // For "#,##0" the first '0' is the fourth placeholder, so the width is 4 - 3 = 1 and zero still
  // prints a digit.
  layout.zeroWidth = firstZero < 0 ? 0 : layout.integerPlaceholders - firstZero;
  return layout;
}

// Works in two passes: it picks a section and rounds to its decimals, then walks the section
// again, replacing placeholders with digits and copying the rest.
std::string Custom(Number n, std::string_view format) {
  const auto sections = Sections(format);
  std::string_view section = sections[0];
  bool showSign = true;
  // The negative section supplies its own sign: -5 with "0;(0)" prints (5). An empty second
  // section falls back to the first, with a minus.
  if (n.negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    showSign = false;
  }
  SectionLayout layout = Analyze(section);
  // Each '%' multiplies by 100, so 0.456 with "0.0%" prints 45.6%. It must precede the rounding,
  // which counts decimals of the scaled value.
  n.scale += 2 * layout.percents;
  Number rounded = n;
  Round(rounded, rounded.scale + layout.fractionPlaceholders);
  // The zero section is chosen by the rounded value: 0.004 with "0.00;-0.00;zero" prints zero. The
  // new layout needs no second rounding, since the number is already zero.
  if (rounded.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
    showSign = false;
    layout = Analyze(section);
  }
  if (!showSign) rounded.negative = false;

  // Left empty below one, so "#.##" prints 0.5 as .5; a '0' placeholder brings the leading zero
  // back through the padding on the next line.
  std::string integer = rounded.scale > 0 ? IntegerPart(rounded) : "";
  if (static_cast<int>(integer.size()) < layout.zeroWidth) integer.insert(0, layout.zeroWidth - integer.size(), '0');
  std::string fraction;
  // Fetches a digit for each fraction placeholder, then drops trailing zeros down to the required
  // minimum: 1.5 with "0.0##" goes from "500" to "5".
  for (int k = 0; k < layout.fractionPlaceholders; ++k) fraction.push_back(DigitAt(rounded, rounded.scale + k));
  while (static_cast<int>(fraction.size()) > layout.minimumFraction && fraction.back() == '0') fraction.pop_back();

  const int length = static_cast<int>(integer.size());
  std::string text = rounded.negative ? "-" : "";
  // The separator follows the digit at positions 3, 6 and so on, counted from the units, so
  // literals between placeholders do not disturb the grouping.
  auto emitInteger = [&](int position) {  // position 0 is the units digit
    text.push_back(integer[length - 1 - position]);
    if (layout.grouping && position > 0 && position % 3 == 0) text.push_back(',');
  };
  int remaining = layout.integerPlaceholders;
  int fractionAt = 0;
  bool decimal = false, integerWritten = false;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      else text.push_back(c);
      continue;
    }
    switch (c) {
      case '\'':
      case '"': quote = c; break;
      case '\\':
        if (i + 1 < section.size()) text.push_back(section[++i]);
        break;
      case '0':
      case '#':
        if (decimal) {
          if (fractionAt < static_cast<int>(fraction.size())) text.push_back(fraction[fractionAt]);
          ++fractionAt;
        } else {
          // The digit position this placeholder stands for, counted from the right; the last
          // integer placeholder gets 0.
          const int position = --remaining;
          if (!integerWritten) {
            // A number longer than its placeholders loses nothing: the first placeholder also
            // writes the surplus digits. 1234 with "0-0" prints 123-4.
            for (int p = length - 1; p > position; --p) emitInteger(p);
            integerWritten = true;
          }
          // A '#' beyond the number's length writes nothing; for '0' the padding above has already
          // made the number long enough.
          if (position < length) emitInteger(position);
        }
        break;
      case '.':
        if (decimal) {
          text.push_back(c);
          break;
        }
        // Without an integer placeholder before the point, the integer digits are written here:
        // 12.5 with ".00" prints 12.50.
        if (!integerWritten) {
          for (int p = length - 1; p >= 0; --p) emitInteger(p);
          integerWritten = true;
        }
        decimal = true;
        // The point vanishes with the last decimal: 3 with "0.##" prints 3, not "3.".
        if (!fraction.empty()) text.push_back('.');
        break;
      case ',': break;
      default: text.push_back(c); break;
    }
  }
  return text;
}

// --- one value ---

bool IsCustom(std::string_view format) {
  if (format.empty()) return false;
  const char letter = format[0];
  // Standard formats start with a letter, so anything else, such as "0.0" or "#", is custom.
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return true;
  for (std::size_t i = 1; i < format.size(); ++i)
    if (format[i] < '0' || format[i] > '9') return true;
  // A standard format is a letter with at most two digits, which keeps the parsed precision within
  // 99; "F100" counts as custom.
  return format.size() > 3;
}

// A number in decimal form, along with the facts about its source type that the format letters
// depend on.
struct Numeric {
  Number number;
  bool integer = false;
  bool isFloat = false;
  std::uint64_t bits = 0;  // the integer's two's-complement value, for X
};

std::string ShortestText(const Numeric& v, double value) {
  // Starts again from the raw value, because the stored number is already cut to 7 or 15 digits.
  // The cast back to float matters: as a double, 0.1f would show about 0.100000001.
  Number n = v.isFloat ? FromFloating(static_cast<float>(value), 0) : FromFloating(value, 0);
  // 9 and 17 digits are enough to identify every float and double, so this rounding cuts nothing.
  return General(n, v.isFloat ? 9 : 17, 'E');
}

bool NumberToText(const Numeric& v, double raw, std::string_view format, std::string& out) {
  if (IsCustom(format)) {
    out = Custom(v.number, format);
    return true;
  }
  const char letter = format.empty() ? 'G' : format[0];
  const bool hasPrecision = format.size() > 1;
  // -1 stands for no precision given and also makes the padding tests of D and X fail, so nothing
  // is added.
  const int precision = hasPrecision ? std::atoi(std::string(format.substr(1)).c_str()) : -1;
  const int defaultDigits = v.integer ? 0 : (v.isFloat ? kFloatDigits : kDoubleDigits);
  switch (letter) {
    case 'F':
    case 'f': out = Fixed(v.number, hasPrecision ? precision : 2, false); return true;
    case 'N':
    case 'n': out = Fixed(v.number, hasPrecision ? precision : 2, true); return true;
    case 'P':
    case 'p': {
      Number percent = v.number;
      // Multiplies by 100 exactly, by moving the decimal point two places.
      if (!percent.IsZero()) percent.scale += 2;
      out = Fixed(percent, hasPrecision ? precision : 2, false) + " %";
      return true;
    }
    case 'E':
    case 'e': out = Scientific(v.number, hasPrecision ? precision : 6, letter); return true;
    case 'G':
    case 'g': {
      int digits = hasPrecision && precision > 0 ? precision : defaultDigits;
      // An integer without a precision keeps all its digits: a precision equal to the scale cuts
      // nothing and rules out the exponent form. Zero has scale 0, hence the minimum of 1.
      if (v.integer && digits == 0) digits = std::max(1, v.number.scale);
      out = General(v.number, digits, letter == 'g' ? 'e' : 'E');
      return true;
    }
    case 'R':
    case 'r':
      if (v.integer) {
        out = General(v.number, v.number.scale, 'E');
      } else {
        out = ShortestText(v, raw);
      }
      return true;
    case 'D':
    case 'd': {
      // Leaves the switch for the default text and the false result at the end, as X does for
      // non-integers.
      if (!v.integer) break;
      std::string digits = IntegerPart(v.number);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      // The sign comes after the padding and does not count towards it: -5 with D3 gives -005.
      out = (v.number.negative ? "-" : "") + digits;
      return true;
    }
    case 'X':
    case 'x': {
      if (!v.integer) break;
      static constexpr char kUpper[] = "0123456789ABCDEF", kLower[] = "0123456789abcdef";
      const char* table = letter == 'X' ? kUpper : kLower;
      std::string digits;
      std::uint64_t bits = v.bits;
      // Runs at least once, so zero prints a digit.
      do {
        digits.insert(digits.begin(), table[bits & 0xf]);
        bits >>= 4;
      } while (bits != 0);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      out = digits;
      return true;
    }
    default: break;
  }
  // Reached by unknown letters and by D or X on a floating-point value; the default text is still
  // delivered along with false.
  out = General(v.number, v.integer ? std::max(1, v.number.scale) : defaultDigits, 'E');
  return false;
}

std::string Aligned(std::string text, int alignment) {
  const int width = std::abs(alignment);
  // Pads by characters, not bytes, so UTF-8 texts line up.
  int characters = 0;
  // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte Cyrillic
  // letter counts once.
  for (unsigned char c : text) characters += (c & 0xc0) != 0x80;
  if (characters >= width) return text;
  std::string padding(width - characters, ' ');
  // A negative alignment puts the text on the left: 7 with -3 gives "7" and two spaces.
  return alignment < 0 ? text + padding : padding + text;
}

}  // namespace

// Chooses the conversion by the type held in the argument. The format matters only for finite
// numbers: nothing, truth values, texts, NaN and infinities ignore it and succeed.
bool TextFormatter::TryToText(const FormatArgument& value, std::string_view format, std::string& out) {
  return std::visit(
      [&](const auto& v) -> bool {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out.clear();
          return true;
        } else if constexpr (std::is_same_v<T, bool>) {
          out = v ? "True" : "False";
          return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
          out = v;
          return true;
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
          Numeric n;
          n.integer = true;
          n.bits = static_cast<std::uint64_t>(v);
          if constexpr (std::is_same_v<T, std::int64_t>) {
            // Negating in unsigned arithmetic also covers the smallest 64-bit integer, whose
            // magnitude does not fit the signed type.
            const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            n.number = FromInteger(magnitude, v < 0);
          } else {
            n.number = FromInteger(v, false);
          }
          return NumberToText(n, static_cast<double>(v), format, out);
        } else {
          // NaN and infinities have no decimal digits, so they must be answered before
          // FromFloating.
          if (std::isnan(v)) {
            out = "NaN";
            return true;
          }
          if (std::isinf(v)) {
            out = v < 0 ? "-Infinity" : "Infinity";
            return true;
          }
          Numeric n;
          n.isFloat = std::is_same_v<T, float>;
          // Cutting to 7 or 15 digits removes the binary tail, so 0.1f becomes the single digit 1
          // and later rounding sees the decimal value.
          n.number = FromFloating(v, n.isFloat ? kFloatDigits : kDoubleDigits);
          return NumberToText(n, static_cast<double>(v), format, out);
        }
      },
      value.Get());
}

std::string TextFormatter::ToText(const FormatArgument& value, std::string_view format) {
  std::string out;
  // The default text is returned even when the format is refused, so the caller has something to
  // show.
  if (!TryToText(value, format, out))
    Log::Error("TextFormatter: the format \"" + std::string(format) + "\" does not apply to this value");
  return out;
}

// Scans once from left to right and carries on after most faults, so one bad placeholder does not
// stop the others from being filled.
bool TextFormatter::TryFormat(std::string_view pattern, std::span<const FormatArgument> args, std::string& out) {
  out.clear();
  bool ok = true;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.push_back('}');
        i += 2;
      } else {
        ok = false;
        out.push_back('}');
        ++i;
      }
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // The first closing brace ends the placeholder, even if it stands inside a quoted part of the
    // format.
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      ok = false;
      out.append(pattern.substr(i));
      // With no closing brace, the rest is copied as it stands and the scan ends.
      break;
    }
    const std::string_view placeholder = pattern.substr(i, close + 1 - i);
    std::string_view body = pattern.substr(i + 1, close - i - 1);
    i = close + 1;

    std::string_view format;
    // The format is split off before the alignment, because it may contain commas itself: in
    // "{0:#,##0}" the comma belongs to the format.
    if (const std::size_t colon = body.find(':'); colon != std::string_view::npos) {
      format = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    std::string_view alignmentText;
    if (const std::size_t comma = body.find(','); comma != std::string_view::npos) {
      alignmentText = body.substr(comma + 1);
      body = body.substr(0, comma);
    }
    auto trim = [](std::string_view s) {
      while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
      while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
      return s;
    };
    body = trim(body);
    alignmentText = trim(alignmentText);
    std::size_t index = 0;
    int alignment = 0;
    const auto indexRead = std::from_chars(body.data(), body.data() + body.size(), index);
    // The index must fill the whole body and have an argument: "0x", "-1" and an empty body all
    // fail.
    bool valid = !body.empty() && indexRead.ec == std::errc() && indexRead.ptr == body.data() + body.size() &&
                 index < args.size();
    if (valid && !alignmentText.empty()) {
      const auto alignRead = std::from_chars(alignmentText.data(), alignmentText.data() + alignmentText.size(),
                                             alignment);
      valid = alignRead.ec == std::errc() && alignRead.ptr == alignmentText.data() + alignmentText.size();
    }
    std::string text;
    // On failure the default text in the local variable is dropped, and the original placeholder
    // is copied instead.
    if (valid) valid = TryToText(args[index], format, text);
    if (!valid) {
      ok = false;
      out.append(placeholder);
      continue;
    }
    out += Aligned(std::move(text), alignment);
  }
  return ok;
}

std::string TextFormatter::FormatList(std::string_view pattern, std::span<const FormatArgument> args) {
  std::string out;
  // Only the outcome is logged, once per call, however many placeholders were faulty.
  if (!TryFormat(pattern, args, out))
    Log::Error("TextFormatter: cannot format \"" + std::string(pattern) + "\" with " + std::to_string(args.size()) +
               " argument(s)");
  return out;
}

}  // namespace Engine
