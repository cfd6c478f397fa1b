#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"

#include "Dunlin/Environment.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"

void VLScrollSettingPageToTop(std::int32_t pageID) {
  // Every page has its id in the page table; 19 is the search page's.
  constexpr std::int32_t kSearchPage = 19;
  const char* scrollView = nullptr;
  if (pageID == kSearchPage)
    scrollView = "setting.search.scrollView";
  else if (auto* page = VLSettingPageWithScrollToTopID(pageID))
    scrollView = page->scrollView;
  if (scrollView && vui::gEnvironment) vui::gEnvironment->ScrollToTop(scrollView);
}
