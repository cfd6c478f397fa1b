// The Settings window's hooks, through its test API.

#include <memory>

#include "IVeltHostWindowHooks.h"
#include "VeltHostHooksRegistry.h"
#include "testing/Window/SettingWindowTestApi.h"
#include "testing/Window/WindowSnapshot.h"

namespace {

using velt_testing::SettingWindowTestApi;

// Holds no fields: a test API object is made for each call, and methods that need several readings
// keep one for their duration. Answers are returned directly, without waiting for posted work
// here.
class WindowHooks final : public IVeltHostWindowHooks {
 public:
  std::vector<VeltHostTab> tabs() override {
    std::vector<VeltHostTab> tabs;
    for (const auto& t : SettingWindowTestApi().tabs())
      tabs.push_back({t.tabID, t.title, t.priority, t.visible, t.hasPage});
    return tabs;
  }

  std::string tree() override { return SettingWindowTestApi().describeTree(); }

  std::optional<VeltHostSideBar> sideBar() override {
    SettingWindowTestApi window;
    // No value means that the window isn't shown, which differs from a shown window with an empty
    // side bar.
    if (!window.isShown()) return std::nullopt;
    return VeltHostSideBar{window.sideBarRows(), window.selectedRow(), window.hoveredRow()};
  }

  std::optional<VeltHostSearch> search() override {
    auto search = SettingWindowTestApi().search();
    if (!search) return std::nullopt;
    // The results start empty and are filled below, so a search without hits still gives a value,
    // unlike no search at all.
    VeltHostSearch out{search->text, search->sideBarHidden, search->pageShown, search->focusResultItemId, {}};
    for (const auto& r : search->results) out.results.push_back({r.kind, r.title, r.itemId, r.advanced});
    return out;
  }

  VeltHostWindowState window() override {
    SettingWindowTestApi window;
    bool shown = window.isShown();
    // The extra width is read even when the window is hidden. The tab is asked for only while it
    // is shown, so 0 means hidden or nothing selected.
    return {window.mgr()->languageExtraWidth(), shown, shown ? window.selectedTab().value_or(0) : 0};
  }

  velt_testing::Result<> clickSideBarRow(std::int64_t row) override {
    return SettingWindowTestApi().clickSideBarRow(row);
  }

  VeltHostKeyWindow pressKey(std::uint16_t code, unsigned long long modifierFlags) override {
    // Mapped by name so that the two enums needn't share numeric values. None leaves the switch
    // and gets the final return.
    switch (SettingWindowTestApi().pressKey(code, modifierFlags)) {
      case SettingWindowTestApi::KeyTarget::Settings:
        return VeltHostKeyWindow::Settings;
      case SettingWindowTestApi::KeyTarget::Other:
        return VeltHostKeyWindow::Other;
      case SettingWindowTestApi::KeyTarget::None:
        break;
    }
    return VeltHostKeyWindow::None;
  }

  velt_testing::Result<> typeSearch(const std::string& text) override {
    return SettingWindowTestApi().typeSearch(text);
  }

  velt_testing::Result<std::string> snapshot(const std::string& windowName) override {
    // Finds the window by its name rather than through the Settings window's test API.
    return velt_testing::svgOfWindowNamed(windowName);
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostWindowHooks>(std::make_unique<WindowHooks>());

}  // namespace
