#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/NSObject.h"

class NSView;

// The page's tabs, by tag.
enum VLVirtualEffectsTabTag : std::int32_t {
  kVLVirtualEffectsTabBackgrounds = 1,
  kVLVirtualEffectsTabAvatars = 2,
  kVLVirtualEffectsTabFilters = 3,
  kVLVirtualEffectsTabStudio = 4,
  kVLVirtualEffectsTabVideo = 5,
  kVLVirtualEffectsTabAppearance = 6,
};

// One result the page offers the settings search.
class VLVirtualEffectsSearchableBase : public NSObject {
 public:
  // Is the view the entry's control.
  using MatchBlock = std::function<bool(const VLVirtualEffectsSearchableBase& entry, NSView& view)>;
  // Places the highlight view for the matched control.
  using HighlightBlock = std::function<void(NSView& matched, NSView& highlight)>;

  std::string stringToMatch;
  std::string stringToDisplay;
  std::int32_t tabItemType = 0;
  // The result sits at the end of its section: the page scrolls to the end.
  bool toBottom = false;
  MatchBlock howToMatch;
  HighlightBlock howToHighlight;

  // Drops the blocks, which hold the page.
  virtual void cleanUp() {
    howToHighlight = nullptr;
    howToMatch = nullptr;
  }
};

class VLVESearchable : public VLVirtualEffectsSearchableBase {};
class VLSTVirtualEffectsSearchable : public VLVirtualEffectsSearchableBase {};
