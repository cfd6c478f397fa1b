/*
 * Calls members of the settings window controller one at a time before its window exists, and
 * compares each answer, turned into text, with the one expected for that state. The calls are rows
 * of a table, and a single test loops over them. Each row gets its own controller, so no row
 * depends on what an earlier one did. After each call the queued work is run and the window must
 * still be unloaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "App/SimulatedHost.h"
#include "AppKit/NSTableView.h"
#include "AppKit/NSView.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/PVLTextInputField.h"
#include "support/TaskEnvironment.h"

namespace {
// What a member answers: "YES", "NO", "nil", a number, or "" for nothing.
struct Call {
  // Used as the trace label, so a failure names the member that caused it.
  const char* member;
  // Turning results into text lets members with different return types share one table. For a
  // member that returns nothing, the comma operator runs the call and then yields an empty string,
  // so such a row checks that the call completes and that the window stays unloaded.
  std::function<std::string(VLSettingMgr&)> call;
  const char* answer;
};

std::string yesNo(bool b) { return b ? "YES" : "NO"; }
template <class T>
std::string nilOr(const T& p) {
  // Works for whatever converts to bool, such as a shared pointer, and reports only presence, not
  // which object it is.
  return p ? "object" : "nil";
}

// Has static storage, so the lambdas below can use it without capturing it.
const NSNotification kNote{"note", nullptr, {}};

// The public members that must not build the window, on a controller whose
// window was never loaded.
const Call kCalls[] = {
    {"makeItemSelected(nil)", [](VLSettingMgr& m) { return yesNo(m.makeItemSelected(nullptr)); }, "NO"},
    {"makeItemSelected(page)",
     [](VLSettingMgr& m) { return yesNo(m.makeItemSelected(std::make_shared<VLSettingItemViewController>())); }, "NO"},
    {"createSearchViewController",
     [](VLSettingMgr& m) {
       // The accessor is read afterwards because the point is what the call left behind: without a
       // window, no search controller is made.
       m.createSearchViewController();
       return nilOr(m.searchViewController());
     },
     "nil"},
    {"findTheShowingItem", [](VLSettingMgr& m) { return nilOr(m.findTheShowingItem()); }, "nil"},
    {"selectedItem", [](VLSettingMgr& m) { return nilOr(m.selectedItem()); }, "nil"},
    {"selectedRow", [](VLSettingMgr& m) { return std::to_string(m.selectedRow()); }, "-1"},
    {"isWindowLoadedAndVisible", [](VLSettingMgr& m) { return yesNo(m.isWindowLoadedAndVisible()); }, "NO"},
    {"alertView", [](VLSettingMgr& m) { return nilOr(m.alertView()); }, "nil"},
    {"reloadTabs", [](VLSettingMgr& m) { return yesNo(m.reloadTabs()); }, "NO"},
    {"aItemWillDelete",
     [](VLSettingMgr& m) {
       // The page passed in was never among the items, so the list stays empty and the answer is
       // "0".
       m.aItemWillDelete(std::make_shared<VLSettingItemViewController>());
       return std::to_string(m.settingItems().size());
     },
     "0"},
    {"focusToSelectedResult", [](VLSettingMgr& m) { return yesNo(m.focusToSelectedResult()); }, "NO"},
    {"quitSearching:", [](VLSettingMgr& m) { return m.quitSearching(true), std::string(); }, ""},
    {"quitSearching", [](VLSettingMgr& m) { return m.quitSearching(), std::string(); }, ""},
    {"textInputField:didUpdate:",
     [](VLSettingMgr& m) {
       auto field = PVLTextInputField::searchFieldWithFrame({}, "Search");
       // Line breaks are stripped from the field even without a window: "a\r\nb" becomes "ab". The
       // "nil" after it shows that typing did not create the search controller.
       m.textInputFieldDidUpdate(*field, "a\r\nb");
       return field->text() + " " + nilOr(m.searchViewController());
     },
     "ab nil"},
    {"textInputField:shouldProcessKeyAction:",
     [](VLSettingMgr& m) {
       auto field = PVLTextInputField::searchFieldWithFrame({}, "Search");
       return yesNo(m.textInputFieldShouldProcessKeyAction(*field, 0));
     },
     "NO"},
    {"vl_moveHoverToNext", [](VLSettingMgr& m) { return m.vl_moveHoverToNext(true), std::string(); }, ""},
    {"selectHoveredRow", [](VLSettingMgr& m) { return m.selectHoveredRow(), std::string(); }, ""},
    {"mouseMovedOnView", [](VLSettingMgr& m) { return m.mouseMovedOnView(nullptr), std::string(); }, ""},
    {"mouseExitedView", [](VLSettingMgr& m) { return m.mouseExitedView(nullptr), std::string(); }, ""},
    {"numberOfRowsInTableView",
     [](VLSettingMgr& m) {
       // A bare table is enough, since the count of 0 comes from the controller's own empty list.
       NSTableView table;
       return std::to_string(m.numberOfRowsInTableView(table));
     },
     "0"},
    {"tableView:viewForTableColumn:row:",
     [](VLSettingMgr& m) {
       NSTableView table;
       // Row 0 does not exist here, yet a cell must still come back, only without any info. "no
       // cell" keeps a missing cell, or one of another class, distinct from the expected "nil".
       auto cell =
           std::dynamic_pointer_cast<VLSettingSideBarCellView>(m.tableViewViewForTableColumn(table, nullptr, 0));
       return cell ? nilOr(cell->cellInfo()) : "no cell";
     },
     "nil"},
    {"tableViewSelectionDidChange:",
     [](VLSettingMgr& m) { return m.tableViewSelectionDidChange(kNote), std::string(); }, ""},
    {"tableViewSelectedRowDidChange", [](VLSettingMgr& m) { return m.tableViewSelectedRowDidChange(), std::string(); },
     ""},
    {"windowWillClose:", [](VLSettingMgr& m) { return m.windowWillClose(kNote), std::string(); }, ""},
    {"windowWillMiniaturize:", [](VLSettingMgr& m) { return m.windowWillMiniaturize(kNote), std::string(); }, ""},
    {"windowDidDeminiaturize:", [](VLSettingMgr& m) { return m.windowDidDeminiaturize(kNote), std::string(); }, ""},
    {"windowDidBecomeKey:", [](VLSettingMgr& m) { return m.windowDidBecomeKey(kNote), std::string(); }, ""},
    {"close", [](VLSettingMgr& m) { return m.close(), std::string(); }, ""},
    {"cancelOperation:", [](VLSettingMgr& m) { return m.cancelOperation(), std::string(); }, ""},
    {"closeWindowButtonDidClick:", [](VLSettingMgr& m) { return m.closeWindowButtonDidClick(), std::string(); }, ""},
    {"cleanUp", [](VLSettingMgr& m) { return m.cleanUp(), std::string(); }, ""},
    {"machineWillSleep", [](VLSettingMgr& m) { return m.machineWillSleep(), std::string(); }, ""},
    {"chatUIDidLoad", [](VLSettingMgr& m) { return m.chatUIDidLoad(), std::string(); }, ""},
    {"onVirtualBackgroundSettingStatusChanged",
     [](VLSettingMgr& m) { return m.onVirtualBackgroundSettingStatusChanged(), std::string(); }, ""},
    {"didLogin", [](VLSettingMgr& m) { return m.didLogin(), std::string(); }, ""},
    {"didLogout", [](VLSettingMgr& m) { return m.didLogout(), std::string(); }, ""},
    {"onCallStatusChange:", [](VLSettingMgr& m) { return m.onCallStatusChange(1), std::string(); }, ""},
    {"isValidForMenuItem:", [](VLSettingMgr& m) { return yesNo(m.isValidForMenuItem(1, nullptr)); }, "YES"},
    {"tableView:rowViewForRow:",
     [](VLSettingMgr& m) {
       // Here too an object is returned for a row that does not exist.
       NSTableView table;
       return nilOr(m.tableViewRowViewForRow(table, 0));
     },
     "object"},
};
}  // namespace

TEST(NeverLoadedWindowTest, EveryMemberAnswersItsNilCaseWithoutBuildingTheWindow) {
  // Declared before the loop so that it outlives each controller made inside it.
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  for (const auto& c : kCalls) {
    SCOPED_TRACE(c.member);
    // A new instance rather than the shared one; otherwise state left by one row, such as a loaded
    // window, could change the answers of the next.
    auto mgr = std::make_shared<VLSettingMgr>();
    EXPECT_EQ(c.call(*mgr), c.answer);
    // A member might only queue work that loads the window, so the queue is drained before the
    // check below.
    env.runUntilIdle();
    EXPECT_FALSE(mgr->isWindowLoaded());
  }
}
