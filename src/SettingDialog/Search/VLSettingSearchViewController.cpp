/*
 * Hosts the search-results panel and passes on what it reports: a chosen result goes to the block
 * given at creation, the focused result's id is kept for the owner to read, and announcements are
 * spoken. loadView builds the view and the panel's host, and searchPanel finds nothing before
 * that. cleanUp drops the block, after which choices lead nowhere.
 */
#include "SettingDialog/Search/VLSettingSearchViewController.h"

#include "Curlew/SettingPanelSearch.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/View.h"
#include "Dunlin/VuiNSView.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingDialog/Page/VLSettingItemMainView.h"
#include "SettingDialog/Page/VUIRootView.h"
#include "Starling/VLSpeecher.h"

std::shared_ptr<VLSettingSearchViewController> VLSettingSearchViewController::initWithOnSearchResult(
    SearchResultBlock onSearchResult) {
  VL_CHECK_MAIN_THREAD();
  auto page = std::make_shared<VLSettingSearchViewController>();
  page->onSearchResult_ = std::move(onSearchResult);
  return page;
}

void VLSettingSearchViewController::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  onSearchResult_ = nullptr;
}

void VLSettingSearchViewController::loadView() {
  VL_CHECK_MAIN_THREAD();
  auto mainView = VLSettingItemMainView::initWithViewController(weakSelf(this));
  mainView_ = mainView;
  mainView->setTranslatesAutoresizingMaskIntoConstraints(false);
  setView(mainView);
  auto host = [] {
    vui::CustomView<SettingPanelSearch> panel;
    return VuiNSView::initWithView(panel);
  }();
  // Only a weak reference stays here; the local host keeps the panel alive until it is placed in
  // the main view.
  DunlinView_ = host;
  VLSettingPlacePanelHostView(host, mainView);
}

std::shared_ptr<SettingPanelSearch> VLSettingSearchViewController::searchPanel() const {
  VL_CHECK_MAIN_THREAD();
  auto host = DunlinView();
  return host ? std::dynamic_pointer_cast<SettingPanelSearch>(host->rootNode()) : nullptr;
}

void VLSettingSearchViewController::setHidden(bool hidden) {
  VL_CHECK_MAIN_THREAD();
  view()->setHidden(hidden);
}

bool VLSettingSearchViewController::hidden() {
  VL_CHECK_MAIN_THREAD();
  return view()->isHidden();
}

void VLSettingSearchViewController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  switch (eventParam->eventId) {
    case 244: {
      // A copy that lives through the handler's call.
      const SearchResultItem item = eventParam->arg1.get<SearchResultItem>();
      // A choice that arrives after the search was quit, with the page hidden, is ignored.
      if (onSearchResult_ && !hidden()) {
        // The handler may lead to cleanUp, which resets onSearchResult_; calling a copy keeps the
        // running function from being destroyed under itself.
        auto handler = onSearchResult_;
        handler(item);
      }
      return;
    }
    case 245: {
      auto text = eventParam->arg1.stringValue();
      // Invalid UTF-8 is stored as an empty id, which reads as "no result has the focus".
      focusResultItemId_ = NSStringIsValidUTF8(text) ? text : std::string();
      return;
    }
    case 246: {
      auto text = eventParam->arg1.stringValue();
      if (!text.empty()) VLSpeecher::speakString(text);
      return;
    }
    default:
      return;
  }
}
