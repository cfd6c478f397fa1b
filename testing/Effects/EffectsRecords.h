#pragma once

// What the effects page's test API reads, in standard types only: the hooks
// answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/Frame.h"

namespace velt_testing {

// A tab shown as a disabled notice: its text and link.
struct EffectsTabNotice {
  std::string content, linkText, link;
};

struct EffectsTab {
  std::string title;
  std::int64_t tag = 0;
  bool selected = false;
  std::optional<EffectsTabNotice> notice;
};

// The page's tab strip, in order, and the tab it is on.
struct EffectsStrip {
  std::int64_t scene = 0;
  std::vector<EffectsTab> tabs;
  std::int64_t selectedTag = 0;
};

// A section by its name and its header's frame in the list (none without a header).
struct EffectsSectionFrame {
  std::string name;
  std::optional<Frame> header;
};

// The page laid out: the preview, strip and list frames, the list's content
// height and scroll position, and the sections' headers.
struct EffectsFrames {
  std::int64_t scene = 0;
  Frame preview, strip, list;
  double content = 0;
  double scrolled = 0;
  std::vector<EffectsSectionFrame> sections;
  std::int64_t selectedTag = 0;
};

}  // namespace velt_testing
