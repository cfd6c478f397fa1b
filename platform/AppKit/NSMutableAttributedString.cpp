/*
 * Builds text from runs of UTF-8 bytes, each with its own attributes, then joins, counts, measures
 * or draws them. Counting and measuring step by code point, not by byte. Measuring walks all runs
 * as one stream, so a line may span several runs; drawing sends each run to the current graphics
 * context.
 */
#include "AppKit/NSMutableAttributedString.h"

#include <algorithm>
#include <cmath>

#include "AppKit/NSGraphicsContext.h"

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx, so "é" (C3 A9) counts once.
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

void NSMutableAttributedString::appendString(std::string text, const NSStringAttributes& attributes) {
  // Empty text adds no run, so having no runs means an empty string.
  if (!text.empty()) runs_.push_back({std::move(text), attributes});
}

void NSMutableAttributedString::appendAttributedString(const NSMutableAttributedString& other) {
  for (const auto& run : other.runs_) runs_.push_back(run);
}

std::string NSMutableAttributedString::string() const {
  std::string out;
  for (const auto& run : runs_) out += run.text;
  return out;
}

std::size_t NSMutableAttributedString::length() const {
  std::size_t n = 0;
  for (const auto& run : runs_)
    for (unsigned char c : run.text)
      if (!isContinuationByte(c)) ++n;
  return n;
}

NSRect NSMutableAttributedString::boundingRectWithSize(NSSize size, unsigned options) const {
  (void)options;
  if (runs_.empty()) return {};
  // A width of zero or less means no wrapping.
  const double maxWidth = size.width > 0 ? size.width : FLT_MAX_POINTS;
  double widest = 0, height = 0;
  double lineWidth = 0, lineHeight = 0;
  bool lineHasText = false;
  auto lineHeightOf = [](const NSStringAttributes& a) { return std::max(a.font.lineHeight(), a.minimumLineHeight); };
  auto endLine = [&] {
    widest = std::max(widest, lineWidth);
    height += lineHeight;
    lineWidth = lineHeight = 0;
    lineHasText = false;
  };
  const Run* last = nullptr;
  for (const auto& run : runs_) {
    last = &run;
    const double advance = run.attributes.font.advance();
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(run.text[i]);
      if (isContinuationByte(c)) continue;
      // Done before the line break test so that an empty line still gets the height of the run
      // holding its break.
      lineHeight = std::max(lineHeight, lineHeightOf(run.attributes));
      if (c == '\n') {
        endLine();
        continue;
      }
      // At 10 points a character is 6 wide: in a width of 20, "abcd" breaks before "d", as 18 + 6
      // passes 20, giving 18 by 26. A line without text never wraps, so a character wider than the
      // limit still gets placed.
      if (lineHasText && lineWidth + advance > maxWidth) endLine();
      // A wrap has just reset the height to zero, so the new line needs it again.
      lineHeight = std::max(lineHeight, lineHeightOf(run.attributes));
      lineWidth += advance;
      lineHasText = true;
    }
  }
  // A trailing line break still opens an (empty) last line.
  if (lineHasText || (last && !last->text.empty() && last->text.back() == '\n'))
    lineHeight = std::max(lineHeight, lineHeightOf(last->attributes));
  if (lineHeight > 0) endLine();
  return NSMakeRect(0, 0, std::ceil(widest), std::ceil(height));
}

void NSMutableAttributedString::drawWithRect(NSRect rect, unsigned options) const {
  (void)options;
  auto& context = NSGraphicsContext::currentContext();
  for (const auto& run : runs_) context.drawString(NSAttributedString(run.text, run.attributes), rect);
}
