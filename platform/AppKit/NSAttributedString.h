#pragma once

#include <string>

#include "AppKit/NSFont.h"
#include "AppKit/NSGeometry.h"

// Text with a font. size() is a deterministic metric, not real shaping:
// each composed character is 0.6 of the point size wide, one line is 1.25 of
// it high.
class NSAttributedString {
 public:
  NSAttributedString(std::string string, NSFont font) : string_(std::move(string)), font_(font) {}
  const std::string& string() const { return string_; }
  const NSFont& font() const { return font_; }
  NSSize size() const;

 private:
  std::string string_;
  NSFont font_;
};
