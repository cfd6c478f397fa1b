/*
 * Drives the Settings window through its shared manager: it opens tabs, selects side-bar rows,
 * sends keys and types in the search field, and reads back what the window holds. Acts that need
 * something on screen check for it first and answer with a refusal or a KeyTarget. Reads go to the
 * manager's live objects on each call, with no copy kept here. describeTree() builds on layOut(),
 * whose report marks the views left unsolved in both the window and its alert slot.
 */
#include "testing/Window/SettingWindowTestApi.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Curlew/SettingPanelSearch.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUnsharablePanel.h"

namespace velt_testing {

SettingWindowTestApi::SettingWindowTestApi(std::shared_ptr<VLSettingMgr> mgr) : mgr_(std::move(mgr)) {}

void SettingWindowTestApi::show(VLSettingTabID tab, const std::string& deeplink) { mgr_->showWithTabID(tab, deeplink); }

bool SettingWindowTestApi::isShown() const { return mgr_->isWindowLoadedAndVisible(); }

// Visibility is tested before the table is touched, then the range: with 5 rows, 0 to 4 are taken
// and 5 is refused. The false passed on selection replaces the current row instead of extending
// it.
Result<> SettingWindowTestApi::clickSideBarRow(std::int64_t row) {
  if (!isShown()) return Result<>::refused("the Settings window is not on screen");
  auto table = mgr_->leftTableView();
  if (row < 0 || row >= table->numberOfRows()) return Result<>::refused("no side-bar row " + std::to_string(row));
  table->selectRowIndexes(row, false);
  return Result<>::done();
}

// Picks the window that gets the key and answers which kind it was. Settings is chosen when it is
// shown and either it is the key window or there is none; otherwise the key goes to another titled
// key window, or nowhere.
SettingWindowTestApi::KeyTarget SettingWindowTestApi::pressKey(std::uint16_t code, unsigned long long modifierFlags) {
  auto key = NSApplication::shared().keyWindow();
  if (isShown() && (!key || key == mgr_->window())) {
    // A dialog in the window's alert slot has the keyboard.
    auto slot = mgr_->panel()->alertViewWindow();
    // Through the application, so the local key monitors see it first.
    NSApplication::shared().sendEvent(NSEvent::keyDown(code, modifierFlags),
                                      slot && slot->isVisible() ? slot : mgr_->window());
    return KeyTarget::Settings;
  }
  // The host's own windows are not the module's to press keys in.
  if (!key || !key->isVisible() || !key->isKeyWindow() || key->title().empty()) return KeyTarget::None;
  // Reached only with a visible, titled key window, when Settings is not shown or another window
  // holds the keyboard.
  NSApplication::shared().sendEvent(NSEvent::keyDown(code, modifierFlags), key);
  return KeyTarget::Other;
}

Result<> SettingWindowTestApi::typeSearch(const std::string& text) {
  auto field = mgr_->searchField();
  auto window = field ? field->window() : nullptr;
  if (!window || !window->isVisible()) return Result<>::refused("no search field on screen");
  // Focus comes before the text, so the field is the window's first responder while it is typed
  // into.
  window->makeFirstResponder(field);
  field->typeTextForTesting(text);
  return Result<>::done();
}

std::vector<VLSettingTabID> SettingWindowTestApi::sideBarRows() const {
  std::vector<VLSettingTabID> rows;
  for (const auto& page : mgr_->settingItems()) rows.push_back(page->tabID());
  return rows;
}

std::int64_t SettingWindowTestApi::selectedRow() const { return mgr_->leftTableView()->selectedRow(); }

std::int64_t SettingWindowTestApi::hoveredRow() const {
  auto table = mgr_->leftTableView();
  return table->rowForView(table->latestHoveredRowView().get());
}

std::optional<VLSettingTabID> SettingWindowTestApi::selectedTab() const {
  auto item = mgr_->selectedItem();
  if (!item) return std::nullopt;
  return item->tabID();
}

std::vector<SettingWindowTestApi::Tab> SettingWindowTestApi::tabs() const {
  std::vector<Tab> tabs;
  VLSettingTabRegisterCenter::shared()->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    auto info = tab->info();
    // Leaves only the callback, so a tab without info is skipped and the walk goes on. Tabs marked
    // not visible are still listed, with that flag recorded.
    if (!info) return;
    tabs.push_back({info->tabID(), info->tabTitle(), info->priority(), info->visible(), tab->item() != nullptr});
  });
  return tabs;
}

std::optional<SettingWindowTestApi::Search> SettingWindowTestApi::search() const {
  // No answer at all until the window is loaded and has a search field. After that a missing
  // results page is no failure: it reads as not shown, with no focused item and no results.
  if (!mgr_->isWindowLoaded() || !mgr_->searchField()) return std::nullopt;
  auto page = mgr_->searchViewController();
  auto panel = page ? page->searchPanel() : nullptr;
  Search search;
  search.text = mgr_->searchField()->text();
  search.sideBarHidden = mgr_->leftScrollView()->isHidden();
  search.pageShown = page && !page->hidden();
  search.focusResultItemId = page ? page->focusResultItemId() : std::string();
  // Results are copied only while the page is shown, so those a hidden page may still hold are not
  // reported as on screen.
  if (search.pageShown && panel) search.results = panel->results();
  return search;
}

LayoutReport SettingWindowTestApi::layOut() const {
  if (!mgr_->isWindowLoaded()) return {};
  auto report = layOutWindow(*mgr_->window());
  auto slot = mgr_->panel()->alertViewWindow();
  // The alert slot is a window of its own, so laying out the main window does not reach it. Its
  // findings are appended to the same report, and callers see one list for both.
  if (slot && slot->isVisible()) {
    auto alert = layOutWindow(*slot);
    report.unevaluated.insert(report.unevaluated.end(), alert.unevaluated.begin(), alert.unevaluated.end());
    report.unsolved.insert(report.unsolved.end(), alert.unsolved.begin(), alert.unsolved.end());
  }
  return report;
}

std::string SettingWindowTestApi::describeTree() const {
  if (!mgr_->isWindowLoaded()) return {};
  // Laid out first, since the marks in the tree come from this report. The lambda below refers to
  // it, so it must live until both descriptions are built.
  auto report = layOut();
  auto unsolved = [&](const NSView& view) { return report.isUnsolved(view); };
  auto content = mgr_->window()->contentView();
  std::string tree = content ? content->describeTree(unsolved) : std::string();
  // The alert view sits in a slot window of its own, over the content.
  if (auto alert = mgr_->alertView()) tree += "alert view:\n" + alert->describeTree(unsolved);
  return tree;
}

}  // namespace velt_testing
