#pragma once

#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSGeometry.h"

enum NSStringDrawingOptions : unsigned {
  NSStringDrawingUsesLineFragmentOrigin = 1 << 0,
  NSStringDrawingUsesFontLeading = 1 << 1,
  NSStringDrawingTruncatesLastVisibleLine = 1 << 5,
};

// Text made of runs, each with its own attributes. Measuring uses the kit's
// fixed metric: a composed character is 0.6 of its font's point size wide; a
// line is as high as its tallest run (1.25 of the point size, rounded up) and
// at least its paragraph's minimum; lines end at "\n" and wrap before the
// character that would pass the width.
class NSMutableAttributedString {
 public:
  struct Run {
    std::string text;
    NSStringAttributes attributes;
  };

  NSMutableAttributedString() = default;
  NSMutableAttributedString(std::string text, const NSStringAttributes& attributes) {
    appendString(std::move(text), attributes);
  }

  void appendString(std::string text, const NSStringAttributes& attributes);
  void appendAttributedString(const NSMutableAttributedString& other);
  const std::vector<Run>& runs() const { return runs_; }
  std::string string() const;
  std::size_t length() const;

  // boundingRectWithSize:options:; zero for the empty string.
  NSRect boundingRectWithSize(NSSize size, unsigned options) const;
  // drawWithRect:options:, one recorded text operation per run.
  void drawWithRect(NSRect rect, unsigned options) const;

 private:
  std::vector<Run> runs_;
};
