#pragma once

#include <memory>

#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Page/VUIRootView.h"

namespace vui {
class View;
}

// A page that shows its tab's declarative panel. The panel's root view is
// built when the page is about to appear or the user starts a search, kept
// while the page lives, and removed when the tab releases the page. Main
// thread only.
class VLSettingDeclarativePage : public VLSettingItemViewController {
 public:
  // YES while the root view exists; its only owner is the main view.
  bool DunlinViewLoaded() const { return !DunlinView_.expired(); }
  void setVUIViewLoaded(bool loaded);
  std::shared_ptr<VUIRootView> DunlinView() const { return DunlinView_.lock(); }

  void viewWillAppear() override;
  void userWillSearch() override;
  void cleanUp() override;

 protected:
  // The page's panel, made anew for every load.
  virtual std::unique_ptr<vui::View> makePanel() const = 0;
  // After each build of the panel's root view.
  virtual void panelDidLoad() {}

 private:
  std::weak_ptr<VUIRootView> DunlinView_;
};

// The usual declarative page: its panel is a Panel made with the arguments.
template <class Panel, bool... kArguments>
class VLSettingPanelPage : public VLSettingDeclarativePage {
 protected:
  std::unique_ptr<vui::View> makePanel() const override { return std::make_unique<Panel>(kArguments...); }
};
