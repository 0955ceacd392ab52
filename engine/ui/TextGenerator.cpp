/*
 * Turns marked-up text into positioned runs. Build parses the text into spans, flattens them into
 * one atom per character or sprite, and breaks the atoms into measured lines. Generate calls it
 * repeatedly when searching for the best fit size, then once more at the chosen size, drops the
 * lines that do not fit, and places the rest by alignment, merging neighbouring atoms of equal
 * style into runs. The preferred sizes use the same line building, but always at the given font
 * size, with no best fit search.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace Engine::UI {

namespace {

constexpr float kFitTolerance = 0.01f;  // px: rounding slack when comparing with the rectangle

// The smallest unit that wrapping can move: one character or one whole sprite. A sprite has
// codepoint 0 and counts neither as a space nor as a break, so it wraps like a letter.
struct Atom {
  char32_t codepoint = 0;
  const TextSpan* span = nullptr;
  float width = 0;
  bool IsSpace() const { return span->sprite.empty() && (codepoint == U' ' || codepoint == U'\t'); }
  bool IsBreak() const { return span->sprite.empty() && codepoint == U'\n'; }
};

struct Line {
  std::vector<Atom> atoms;
  float width = 0;  // without trailing spaces
  float height = 0;
  float ascent = 0;
};

FontStyle StyleOf(const TextSpan& s) {
  if (s.bold && s.italic) return FontStyle::BoldAndItalic;
  if (s.bold) return FontStyle::Bold;
  if (s.italic) return FontStyle::Italic;
  return FontStyle::Normal;
}

// Leaves trailing spaces out, so that a wrapped "one " is centred or right-aligned by its letters
// alone.
float VisibleWidth(const std::vector<Atom>& atoms) {
  std::size_t end = atoms.size();
  while (end > 0 && atoms[end - 1].IsSpace()) --end;
  float w = 0;
  for (std::size_t i = 0; i < end; ++i) w += atoms[i].width;
  return w;
}

// The atoms in the lines point into spans, so both must stay together. Moving a Built keeps the
// pointers good because the vector's storage moves along; a copy's atoms would still point into
// the source's spans.
struct Built {
  std::vector<TextSpan> spans;
  std::vector<Line> lines;
};

Built Build(std::string_view text, const TextGenerationSettings& s, float baseSize, float maxWidth, bool wrap) {
  Built built;
  const Font& font = s.font ? *s.font : *Font::Default();
  built.spans = RichText::Parse(text, s.richText, s.color, s.fontSize, s.fontStyle);
  for (TextSpan& span : built.spans)
    if (span.size == s.fontSize) span.size = baseSize;  // sized tags keep their own size

  std::vector<Atom> atoms;
  for (const TextSpan& span : built.spans) {
    if (!span.sprite.empty()) {
      atoms.push_back({0, &span, span.size});
      continue;
    }
    for (char32_t cp : span.text) {
      // Dropping the carriage return makes "\r\n" a single line break.
      if (cp == U'\r') continue;
      atoms.push_back({cp, &span, font.Advance(cp, span.size, StyleOf(span))});
    }
  }

  auto finish = [&](std::vector<Atom> lineAtoms) {
    Line line;
    line.atoms = std::move(lineAtoms);
    line.width = VisibleWidth(line.atoms);
    float size = baseSize;
    bool any = false;
    for (const Atom& a : line.atoms) {
      // The first atom replaces the base size rather than competing with it, so a line made only
      // of small text becomes lower. An empty line keeps the base size and still takes up height.
      size = any ? std::max(size, a.span->size) : a.span->size;
      any = true;
    }
    line.height = font.LineHeight(size) * s.lineSpacing;
    line.ascent = font.Ascent(size);
    built.lines.push_back(std::move(line));
  };

  std::vector<Atom> current;
  float width = 0;
  int lastBreak = -1;  // index in `current` after which the line may break
  for (const Atom& atom : atoms) {
    if (atom.IsBreak()) {
      finish(std::move(current));
      current.clear();
      width = 0;
      lastBreak = -1;
      continue;
    }
    // Spaces never trigger a wrap; they may hang past the edge. The check for a non-empty line
    // lets an atom wider than the whole rectangle stand alone instead of producing empty lines.
    if (wrap && !atom.IsSpace() && !current.empty() && width + atom.width > maxWidth + kFitTolerance) {
      std::vector<Atom> rest;
      // With a space on the line, the atoms after it move down. For "ab cdefg" with 5 px letters
      // and a 30 px limit, "f" would reach 35, so "ab " is finished and "cde" starts the next line
      // at width 15. Without a space, the line is cut right before the current atom.
      if (lastBreak >= 0) {
        rest.assign(current.begin() + lastBreak + 1, current.end());
        current.resize(static_cast<std::size_t>(lastBreak) + 1);
      }
      finish(std::move(current));
      current = std::move(rest);
      width = 0;
      for (const Atom& a : current) width += a.width;
      lastBreak = -1;
    }
    current.push_back(atom);
    width += atom.width;
    if (atom.IsSpace()) lastBreak = static_cast<int>(current.size()) - 1;
  }
  // Runs even when no atoms are left, so empty text gives one line and a final "\n" adds an empty
  // one.
  finish(std::move(current));
  return built;
}

float TotalHeight(const std::vector<Line>& lines) {
  float h = 0;
  for (const Line& l : lines) h += l.height;
  return h;
}

float MaxWidth(const std::vector<Line>& lines) {
  float w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}

bool Fits(const Built& b, const TextGenerationSettings& s, Rect rect) {
  if (TotalHeight(b.lines) > rect.height + kFitTolerance) return false;
  // Under Wrap the lines were already broken to the width, so only the height decides.
  return s.horizontalOverflow == HorizontalWrapMode::Wrap || MaxWidth(b.lines) <= rect.width + kFitTolerance;
}

}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s, Rect rect) {
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  float size = s.fontSize;
  if (s.resizeTextForBestFit) {
    int lo = std::max(1, std::min(s.resizeTextMinSize, s.resizeTextMaxSize));
    int hi = std::max(lo, s.resizeTextMaxSize);
    int best = lo;
    while (lo <= hi) {  // fitting is monotonic in the size
      const int mid = (lo + hi) / 2;
      // Each probe lays out the whole text again, since wrapping changes with the size. If no size
      // fits, best stays at the lower bound.
      if (Fits(Build(text, s, static_cast<float>(mid), rect.width, wrap), s, rect)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  Built built = Build(text, s, size, rect.width, wrap);

  TextLayout layout;
  layout.fontSizeUsed = size;
  std::size_t shown = built.lines.size();
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0;
    shown = 0;
    for (const Line& line : built.lines) {
      // Stops at the first line that does not fit, so a first line taller than the rectangle
      // leaves nothing shown.
      if (h + line.height > rect.height + kFitTolerance) break;
      h += line.height;
      ++shown;
    }
    layout.truncated = shown < built.lines.size();
  }
  built.lines.resize(shown);
  layout.lineCount = static_cast<int>(shown);
  layout.height = TotalHeight(built.lines);
  layout.width = MaxWidth(built.lines);

  const float h = HorizontalFraction(s.alignment);
  const float v = VerticalFraction(s.alignment);
  // The y axis points up, so lines go down from the top edge. A block taller than the rectangle
  // makes the gap negative: 60 in 50 at the middle starts 5 above the top and ends 5 below the
  // bottom.
  float top = rect.YMax() - (rect.height - layout.height) * v;
  for (std::size_t li = 0; li < built.lines.size(); ++li) {
    const Line& line = built.lines[li];
    const float baseline = top - line.ascent;
    float x = rect.x + (rect.width - line.width) * h;
    TextRun* run = nullptr;
    for (const Atom& atom : line.atoms) {
      const TextSpan& span = *atom.span;
      const bool sprite = !span.sprite.empty();
      // A sprite always gets a run of its own, and text after one starts anew. Since run is null
      // at the start of each line, a run never spans two lines.
      if (sprite || !run || run->size != span.size || run->color != span.color || run->bold != span.bold ||
          run->italic != span.italic || !run->sprite.empty()) {
        TextRun next;
        next.sprite = span.sprite;
        next.position = {x, baseline};
        next.size = span.size;
        next.color = span.color;
        next.bold = span.bold;
        next.italic = span.italic;
        next.line = static_cast<int>(li);
        layout.runs.push_back(std::move(next));
        // Taken again after each push_back, which may move the runs in memory.
        run = &layout.runs.back();
      }
      if (!sprite) run->text.push_back(atom.codepoint);
      run->width += atom.width;
      x += atom.width;
    }
    top -= line.height;
  }
  return layout;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextGenerationSettings& s) {
  // The width of 0 is ignored because wrapping is off; only explicit breaks split the text.
  return MaxWidth(Build(text, s, s.fontSize, 0, false).lines);
}

float TextGenerator::PreferredHeight(std::string_view text, const TextGenerationSettings& s, float width) {
  return TotalHeight(Build(text, s, s.fontSize, width, s.horizontalOverflow == HorizontalWrapMode::Wrap).lines);
}

}  // namespace Engine::UI
