#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGeometry.h"

class NSView;

// The attributes a string is drawn with.
struct NSStringAttributes {
  NSColor color;
  NSFont font;
  int alignment = 0;
  // Paragraph style: line breaking (NSLineBreakMode) and the least height of a line.
  int lineBreakMode = 0;
  double minimumLineHeight = 0;
  // 1: a single strikethrough line.
  int strikethroughStyle = 0;
  // NSLinkAttributeName: the run is a link to this address (empty: no link);
  // the link's underline colour and the cursor over it.
  std::string link{};
  std::optional<NSColor> underlineColor{};
  std::string cursor{};
  // NSAttachmentAttributeName: a view shown in the run's place (its text is
  // the object replacement character).
  std::shared_ptr<NSView> attachment{};
};

// Text with a font. size() is one line measured by the font's deterministic
// metric (NSFont::advance per character, NSFont::lineHeight).
class NSAttributedString {
 public:
  NSAttributedString(std::string string, NSFont font) : string_(std::move(string)), font_(font) {}
  NSAttributedString(std::string string, const NSStringAttributes& attributes)
      : string_(std::move(string)),
        font_(attributes.font),
        color_(attributes.color),
        alignment_(attributes.alignment) {}
  const std::string& string() const { return string_; }
  const NSFont& font() const { return font_; }
  const NSColor& color() const { return color_; }
  int alignment() const { return alignment_; }
  NSSize size() const;

 private:
  std::string string_;
  NSFont font_;
  NSColor color_;
  int alignment_ = 0;
};
