// The search field above the side bar, the search page and the routing of a
// picked result.

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CSettingSearchDataInterface.h"
#include "Curlew/SearchResultItem.h"
#include "Dispatch/Dispatch.h"
#include "Dunlin/Environment.h"
#include "Foundation/NSString.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUtil.h"

namespace {
// Counted in UTF-16 units rather than bytes or visible characters, so a character outside the
// Basic Multilingual Plane uses up two of the 100.
constexpr std::size_t kMaxSearchUTF16Units = 100;
constexpr double kSideBarWidth = 228;
constexpr const char* kEffectsItemPrefix = "setting.item.";

// Joins the lines without putting a space between them: "a\r\nb" becomes "ab". The result holds
// neither "\r" nor "\n", so a second pass returns it unchanged and textInputFieldDidUpdate sees no
// difference to write back.
std::string withoutLineBreaks(const std::string& text) {
  auto t = NSStringByReplacingOccurrences(text, "\r\n", "");
  t = NSStringByReplacingOccurrences(t, "\n", "");
  return NSStringByReplacingOccurrences(t, "\r", "");
}

struct PanelTarget {
  std::shared_ptr<IVLSettingBaseTab> tab;
  std::string scrollView;
};

// A result's kind is the declarative tab type of its panel. The effects page
// (kind 1) searches itself; pages without scroll views have no route.
PanelTarget panelTargetOfKind(std::int32_t kind, bool advanced) {
  auto* page = VLSettingPageWithPanelType(kind);
  // An empty target carries a null tab, which selectPanelSearchItem takes as "no route" and
  // ignores.
  if (!page || !page->scrollView) return {};
  const char* scrollView = advanced ? page->advancedScrollView : page->scrollView;
  // The disabled page's scroll view replaces only the basic one; an advanced result keeps
  // advancedScrollView whatever isDisabled would answer. isDisabled is optional, hence the test
  // before the call.
  if (!advanced && page->isDisabled && page->isDisabled()) scrollView = page->disabledScrollView;
  return PanelTarget{page->tab(), scrollView};
}
}  // namespace

void VLSettingMgr::setUpSearchField() {
  const double e = languageExtraWidth_;
  searchField_ = PVLTextInputField::searchFieldWithFrame(NSMakeRect(14, 569, 201 + e, 32), localizedString("Search"));
  searchField_->setAutoresizingMask(NSViewMinYMargin);
  searchField_->setClearButtonTakesFocus(true);
  searchField_->setDelegate(std::weak_ptr<PVLTextInputFieldDelegate>(strongSelf(this)));
  // The manager owns the field and the field owns these blocks, so a strong capture would form a
  // cycle and keep both alive.
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  searchField_->setFirstResponderChangedBlock([weak](PVLTextInputField&, bool isFirstResponder) {
    if (auto self = weak.lock()) self->searchFieldFirstResponderChanged(isFirstResponder);
  });
  searchField_->setTabKeyBlock([weak] {
    if (auto self = weak.lock()) self->focusToSelectedResult();
  });
  leftView_->addSubview(searchField_);
}

// Losing the focus does nothing here. Gaining it announces the search to the register center if
// the side bar has items, then replays the text still in the field through
// textInputFieldDidUpdate, so the results page comes back without a new keystroke.
void VLSettingMgr::searchFieldFirstResponderChanged(bool isFirstResponder) {
  if (!isFirstResponder) return;
  if (!sideBar_->items().empty()) VLSettingTabRegisterCenter::shared()->userWillSearch();
  if (searchField_ && !searchField_->text().empty()) textInputFieldDidUpdate(*searchField_, searchField_->text());
}

// Turns each edit into a search, or into the end of one. Line breaks go first and the length is
// checked after, so the limit counts only characters that are really searched. The field is
// rewritten only when the text had to change.
void VLSettingMgr::textInputFieldDidUpdate(PVLTextInputField& field, const std::string& text) {
  std::string t = withoutLineBreaks(text);
  if (t != text) field.setText(t);
  // Text made of line breaks alone, such as a pasted "\r\n", ends up here too. The field is
  // already empty by now, so quitSearching need not clear it.
  if (t.empty()) {
    quitSearching(false);
    return;
  }
  // 105 units are cut to the first 100, and the field is set to the same text so that it shows
  // what is searched.
  if (NSStringUTF16Length(t) > kMaxSearchUTF16Units) {
    t = NSStringPrefixOfUTF16Length(t, kMaxSearchUTF16Units);
    field.setText(t);
  }
  auto* searchInterface = VLSettingHelper::searchInterface();
  // Leaving before anything is hidden keeps the side bar usable when there is no search engine to
  // ask.
  if (!searchInterface || !leftScrollView_) return;
  leftScrollView_->setHidden(true);
  // The page is in place before StartSearch, so the results have a panel to arrive in.
  createSearchViewController();
  searchViewController_->setHidden(false);
  searchInterface->StartSearch(t.c_str());
}

// Returning true tells the field that the key was handled here; other actions return false and
// stay with the field.
bool VLSettingMgr::textInputFieldShouldProcessKeyAction(PVLTextInputField& field, long keyAction) {
  if (!contentView_) return false;
  if (keyAction == 1) {
    vlSelectNextKeyView(*contentView_);
    return true;
  }
  if (keyAction == 0) {
    // The focused result comes first. Failing that, the focus moves on from the field: two key
    // views when it holds text, one when it is empty.
    if (focusToSelectedResult()) return true;
    if (!field.text().empty()) vlSelectNextKeyView(*contentView_);
    vlSelectNextKeyView(*contentView_);
    return true;
  }
  return false;
}

// Does nothing when the page exists, so it can be called on each edit; one page serves successive
// searches until dropSearchViewController releases it.
void VLSettingMgr::createSearchViewController() {
  if (searchViewController_ || !leftView_) return;  // the page lives in the window's left view
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  searchViewController_ = VLSettingSearchViewController::initWithOnSearchResult([weak](const SearchResultItem& item) {
    if (auto self = weak.lock()) self->onSearchResult(item);
  });
  auto view = searchViewController_->view();
  leftView_->addSubview(view);
  // Follows the side bar's width including the extra room for the language: with an extra of 20
  // the page is 248 wide.
  const double width = kSideBarWidth + languageExtraWidth_;
  std::shared_ptr<NSView> left = leftView_, field = searchField_;
  vl_makeConstraints(view, [&](VLConstraintMaker& make) {
    make.leading().equalTo(left);
    make.top().equalTo(field, NSLayoutConstraint::Attribute::Bottom).offset(15);
    make.bottom().equalTo(left).offset(-20);
    make.width().equalTo(width);
  });
}

// The view is touched only if it was loaded, because asking for view() would otherwise build it
// just to remove it. cleanUp clears the result block, so a controller still held elsewhere no
// longer calls back.
void VLSettingMgr::dropSearchViewController() {
  if (!searchViewController_) return;
  if (searchViewController_->isViewLoaded()) searchViewController_->view()->removeFromSuperview();
  searchViewController_->cleanUp();
  searchViewController_ = nullptr;
}

bool VLSettingMgr::focusToSelectedResult() {
  std::string itemId = searchViewController_ ? searchViewController_->getFocusResultItemId() : std::string();
  // quitSearching hides the page but leaves its focused id in place; the test for an empty field
  // keeps such a leftover id from taking the focus. False lets the caller move the focus in
  // another way.
  if (itemId.empty() || !searchField_ || searchField_->text().empty()) return false;
  if (!vui::gEnvironment) {
    VLSettingLog("[VLSettingMgr] Interface not available");
    return false;
  }
  vui::gEnvironment->FocusToView(itemId.c_str());
  return true;
}

// Shows the side bar again and only hides the results page, which the next search reuses. Pass
// clear when the field may still hold text.
void VLSettingMgr::quitSearching(bool clear) {
  if (!searchField_) return;
  if (clear) searchField_->setText({});
  leftScrollView_->setHidden(false);
  if (searchViewController_) searchViewController_->setHidden(true);
  VLSettingTabRegisterCenter::shared()->userStopSearch();
}

// Ends the search for good: the text is cleared and the focus goes to the side bar's table.
// Without a visible window there is no focus to move, so nothing happens.
void VLSettingMgr::quitSearching() {
  if (!isWindowLoadedAndVisible()) return;
  quitSearching(true);
  window()->makeFirstResponder(leftTableView_);
}

// Result routing.

void VLSettingMgr::onSearchResult(const SearchResultItem& item) {
  if (item.kind == 1)
    selectEffectsSearchItem(item.itemId);
  else
    selectPanelSearchItem(item.kind, item.advanced, item.itemId);
}

void VLSettingMgr::selectEffectsSearchItem(const std::string& itemId) {
  if (!contentView_ || contentView_->isHidden()) return;
  // An id such as "setting.item.x" goes on; "item.x" or an empty id is dropped before any tab is
  // switched.
  if (itemId.empty() || !itemId.starts_with(kEffectsItemPrefix)) return;
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingVirtualTab>();
  auto page = tab ? tab->item() : nullptr;
  if (!page) return;
  if (!tab->isSelected() && !makeItemSelected(page)) return;
  // Runs in a later turn of the main queue, after the tab switch has returned. The id is captured
  // by copy because the result record is valid only during the callback.
  dispatch_async(dispatch_get_main_queue(), [tab, itemId] { tab->onSearchSelect(itemId); });
}

void VLSettingMgr::selectPanelSearchItem(std::int32_t kind, bool advanced, const std::string& itemId) {
  if (!contentView_ || contentView_->isHidden()) return;
  auto target = panelTargetOfKind(kind, advanced);
  auto page = target.tab ? target.tab->item() : nullptr;
  if (!page) return;
  auto info = target.tab->info();
  // Tabs whose implementedBy is 1 or 2 are not routed from here, and the current selection stays
  // as it is.
  if (!info || info->implementedBy() == 1 || info->implementedBy() == 2) return;
  // A tab that is already selected is not selected again; a refused selection ends the routing, so
  // no scroll reaches a page that is not shown.
  if (!target.tab->isSelected() && !makeItemSelected(page)) return;
  dispatch_async(dispatch_get_main_queue(), [page, advanced, scrollView = target.scrollView, itemId] {
    // The mode is set before the scroll, since the scroll view's name was chosen for that mode and
    // the advanced one belongs to the advanced page.
    page->setVUIAdvanceMode(advanced);
    if (!vui::gEnvironment) {
      VLSettingLog("[VLSettingMgr] Interface not available");
      return;
    }
    vui::gEnvironment->ScrollToView(scrollView.c_str(), itemId.c_str(), &vui::highlightBackground);
  });
}
