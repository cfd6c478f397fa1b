#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSObject.h"

class VLHMenu;

// A custom row view hears when its row becomes selected or unselected.
class VLHMenuItemSelectable {
 public:
  virtual ~VLHMenuItemSelectable() = default;
  virtual void enclosingMenuItemSelected(bool selected) = 0;
};

// One entry of the kit's pop-up menu: a title and the action it sends, or a
// custom view; optionally sub-items shown in a sub-window.
class VLHMenuItem : public NSObject {
 public:
  static std::shared_ptr<VLHMenuItem> itemWithTitle(std::string title, std::string informative = {},
                                                    std::string image = {}) {
    auto item = std::make_shared<VLHMenuItem>();
    item->title_ = std::move(title);
    item->informative_ = std::move(informative);
    item->image_ = std::move(image);
    return item;
  }
  static std::shared_ptr<VLHMenuItem> itemWithCustomView(std::shared_ptr<NSView> view) {
    auto item = std::make_shared<VLHMenuItem>();
    item->view_ = std::move(view);
    return item;
  }
  const std::string& title() const { return title_; }
  const std::string& informative() const { return informative_; }
  void setAction(std::function<void()> action) { action_ = std::move(action); }
  void perform() const {
    if (action_) action_();
  }
  const std::shared_ptr<NSView>& view() const { return view_; }
  bool enable() const { return enable_; }
  void setEnable(bool on) { enable_ = on; }
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  const std::vector<std::shared_ptr<VLHMenuItem>>& subItems() const { return subItems_; }
  void setSubItems(std::vector<std::shared_ptr<VLHMenuItem>> items) { subItems_ = std::move(items); }
  std::string description() const { return "<VLHMenuItem title=" + title_ + ">"; }

 private:
  std::string title_, informative_, image_;
  std::function<void()> action_;
  std::shared_ptr<NSView> view_;
  std::vector<std::shared_ptr<VLHMenuItem>> subItems_;
  bool enable_ = true;
  long tag_ = 0;
};

// What the menu tells its delegate. Every call is optional: the answering
// ones return nothing when the delegate leaves them unanswered.
class VLHMenuDelegate {
 public:
  virtual ~VLHMenuDelegate() = default;
  virtual void menuClickedItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) { (void)menu, (void)item; }
  virtual void menuWillShow(VLHMenu& menu) { (void)menu; }
  virtual void menuWillClose(VLHMenu& menu) { (void)menu; }
  virtual void menuDidClosed(VLHMenu& menu) { (void)menu; }
  virtual void menuWillShowSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
    (void)menu, (void)item;
  }
  virtual void menuDidShowSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
    (void)menu, (void)item;
  }
  virtual void menuDidCloseSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
    (void)menu, (void)item;
  }
  virtual std::optional<bool> menuShouldCloseWithEvent(VLHMenu& menu) {
    (void)menu;
    return std::nullopt;
  }
  virtual std::optional<bool> menuShouldAcceptMouseMove(VLHMenu& menu) {
    (void)menu;
    return std::nullopt;
  }
  virtual void menuViewDidCreatedWithMenuItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) {
    (void)menu, (void)item;
  }
};

// The kit's pop-up menu. Headless: it records where it was shown, makes a
// window per popup and tells its delegate what happens; test controls choose,
// select and open sub-windows as the user would.
class VLHMenu : public NSObject {
 public:
  struct Config {
    long appearance = 0;  // 1 light, 2 dark
    void setAppearance(long value) { appearance = value; }
  };
  Config& config() { return config_; }
  void setDelegate(std::weak_ptr<VLHMenuDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<VLHMenuDelegate> delegate() const { return delegate_.lock(); }
  void addItem(std::shared_ptr<VLHMenuItem> item) { items_.push_back(std::move(item)); }
  void setItems(std::vector<std::shared_ptr<VLHMenuItem>> items) { items_ = std::move(items); }
  const std::vector<std::shared_ptr<VLHMenuItem>>& items() const { return items_; }

  void popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView, long anchorCorner,
                       bool asChildWindow = false) {
    if (auto d = delegate()) d->menuWillShow(*this);
    position_ = position;
    view_ = inView;
    anchorCorner_ = anchorCorner;
    childWindow_ = asChildWindow;
    shown_ = true;
    ++popups_;
    window_ = NSWindow::make({position, {251, 300}}, 0);
    window_->orderFront();
  }
  void close() {
    if (!shown_) return;
    if (auto d = delegate()) d->menuWillClose(*this);
    closeSubWindow();
    shown_ = false;
    if (window_) window_->orderOut();
    window_.reset();
    if (auto d = delegate()) d->menuDidClosed(*this);
  }
  bool shown() const { return shown_; }
  bool isShowing() const { return shown_; }
  bool isShown() const { return shown_; }
  std::shared_ptr<NSWindow> rootWindow() const { return window_; }
  NSPoint popupPosition() const { return position_; }
  long anchorCorner() const { return anchorCorner_; }
  bool isChildWindow() const { return childWindow_; }
  int popupCount() const { return popups_; }

  void reloadMenuDataSource() { ++reloads_; }
  int reloadCount() const { return reloads_; }
  // Opens the item's sub-window (closing another one first).
  void showSubMenuWithItem(const std::shared_ptr<VLHMenuItem>& item) {
    if (!item || !shown_) return;
    closeSubWindow();
    if (auto d = delegate()) d->menuWillShowSubWindowWithItem(*this, item);
    subItem_ = item;
    ++subShows_;
    if (auto d = delegate()) d->menuDidShowSubWindowWithItem(*this, item);
  }
  std::shared_ptr<VLHMenuItem> openSubWindowItem() const { return subItem_; }
  int subWindowShowCount() const { return subShows_; }
  void selectNextItem(const void* sender) { (void)sender, ++nexts_; }
  void selectPreviousItem(const void* sender) { (void)sender, ++previouses_; }
  int selectNextCount() const { return nexts_; }
  int selectPreviousCount() const { return previouses_; }

  // The user picks the titled entry of the shown menu; NO when there is none.
  bool chooseItemForTesting(const std::string& title) {
    if (!shown_) return false;
    for (const auto& item : items_)
      if (item->title() == title) {
        shown_ = false;
        item->perform();
        return true;
      }
    return false;
  }
  // The user moves onto a row or off it: its custom view hears of it.
  void selectItemForTesting(const std::shared_ptr<VLHMenuItem>& item, bool selected) {
    if (!item) return;
    if (auto* view = dynamic_cast<VLHMenuItemSelectable*>(item->view().get()))
      view->enclosingMenuItemSelected(selected);
  }
  // The user's pointer leaves a row's sub-window, which closes.
  void closeSubWindowForTesting() { closeSubWindow(); }
  // The pointer moves over the menu: whether the menu follows it.
  bool mouseMoveForTesting() {
    auto d = delegate();
    return d ? d->menuShouldAcceptMouseMove(*this).value_or(true) : true;
  }

 private:
  void closeSubWindow() {
    auto item = std::move(subItem_);
    subItem_.reset();
    if (item)
      if (auto d = delegate()) d->menuDidCloseSubWindowWithItem(*this, item);
  }

  Config config_;
  std::weak_ptr<VLHMenuDelegate> delegate_;
  std::vector<std::shared_ptr<VLHMenuItem>> items_;
  NSPoint position_;
  std::weak_ptr<NSView> view_;
  std::shared_ptr<NSWindow> window_;
  std::shared_ptr<VLHMenuItem> subItem_;
  long anchorCorner_ = 0;
  bool shown_ = false, childWindow_ = false;
  int popups_ = 0, reloads_ = 0, subShows_ = 0, nexts_ = 0, previouses_ = 0;
};
