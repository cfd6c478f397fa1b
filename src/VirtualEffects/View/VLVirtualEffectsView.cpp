/*
 * Describes an effects page's root view in one line of text, read from the page that controls it.
 */
#include "VirtualEffects/View/VLVirtualEffectsView.h"

#include <cstdint>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
std::string sectionName(std::int32_t tab) {
  switch (tab) {
    case kVLVirtualEffectsTabBackgrounds:
      return "Backgrounds";
    case kVLVirtualEffectsTabAvatars:
      return "Avatars";
    case kVLVirtualEffectsTabFilters:
      return "Filters";
    case kVLVirtualEffectsTabStudio:
      return "Studio effects";
    case kVLVirtualEffectsTabVideo:
      return "Video";
    case kVLVirtualEffectsTabAppearance:
      return "Appearance";
    default:
      return {};
  }
}

// Quotes set a real value apart from the bare none that stands for empty text.
std::string quotedOrNone(const std::string& text) { return text.empty() ? "none" : "\"" + text + "\""; }
}  // namespace

// The Video tab without a hit gives section="Video" hit=none; without a page as controller the
// text is empty.
std::string VLVirtualEffectsView::describeSelf() const {
  auto page = std::dynamic_pointer_cast<VLVirtualEffectsPage>(controller());
  if (!page) return {};
  return "section=" + quotedOrNone(sectionName(page->selectedTab())) +
         " hit=" + quotedOrNone(page->highlightedSearchID());
}
