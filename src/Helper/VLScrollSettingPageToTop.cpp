/*
 * Maps a settings page number to a scroll view name and asks the UI environment to scroll it to
 * the top.
 */
#include "Helper/VLScrollSettingPageToTop.h"

#include "Dunlin/Environment.h"

void VLScrollSettingPageToTop(std::int32_t pageID) {
  static constexpr const char* kScrollViews[] = {
      "general.scrollView",      "audio.scrollView",    "notification.scrollView",  "meeting.scrollView",
      "recording.scrollView",    "shareScreen.scrollView", "phone.scrollView",      "velts.scrollView",
      "hiveChat.scrollView",     "accessibility.scrollView", "setting.search.scrollView"};
  constexpr std::int32_t kFirstPage = 9;
  constexpr std::int32_t kLastPage = 19;
  // Keeps the index inside the 11 names: page 9 gives "general.scrollView", 19 gives
  // "setting.search.scrollView", others do nothing.
  if (pageID < kFirstPage || pageID > kLastPage) return;
  if (vui::gEnvironment) vui::gEnvironment->ScrollToTop(kScrollViews[pageID - kFirstPage]);
}
