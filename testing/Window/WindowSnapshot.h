#pragma once

// A picture of a window as SVG, drawn from what its views keep: each shown
// view a group at its frame in window coordinates, its layer's fill and
// border, what its drawing code records (fills, strokes, texts, images),
// the texts of its fields and buttons, and its named images, inlined from
// the resource folder's <name>.svg. Colours are those of one appearance.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSWindow.h"
#include "testing/Result.h"

namespace velt_testing {

class WindowSnapshot {
 public:
  // A colour as drawn: 0xRRGGBB and its alpha.
  struct Paint {
    std::uint32_t rgb = 0;
    double alpha = 1;
  };

  // Images are read from `imagesFolder`/<name>.svg.
  WindowSnapshot(bool dark, std::filesystem::path imagesFolder);

  // The window laid out, then drawn.
  std::string svgOf(const NSWindow& window) const;
  // nullopt for a colour with no components (a pattern).
  std::optional<Paint> paintOf(const NSColor& color) const;

  // The appearance the window shows: its own, the application's, else the system's.
  static bool isDark(const NSWindow& window);

 private:
  bool dark_;
  std::filesystem::path imagesFolder_;
};

// In the window's own appearance, with the kit's resource images.
std::string svgOf(const NSWindow& window);
// The key window's picture (an empty title), or the shown window's of that title.
Result<std::string> svgOfWindowNamed(const std::string& title);

}  // namespace velt_testing
