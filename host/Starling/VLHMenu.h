#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSImage.h"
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

// One entry of the kit's pop-up menu: a title and the action it sends, a
// custom view, or a separator; optionally sub-items shown in a sub-window.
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
  static std::shared_ptr<VLHMenuItem> itemWithView(std::shared_ptr<NSView> view) {
    auto item = std::make_shared<VLHMenuItem>();
    item->view_ = std::move(view);
    return item;
  }
  static std::shared_ptr<VLHMenuItem> separatedItem() {
    auto item = std::make_shared<VLHMenuItem>();
    item->separator_ = true;
    return item;
  }
  const std::string& title() const { return title_; }
  const std::string& informative() const { return informative_; }
  const std::string& image() const { return image_; }
  bool isSeparator() const { return separator_; }
  void setAction(std::function<void()> action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }
  // The object the action goes to, held weakly; the action itself is a block.
  std::shared_ptr<NSObject> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<NSObject> target) { target_ = std::move(target); }
  void perform() const {
    if (action_) action_();
  }
  const std::shared_ptr<NSView>& view() const { return view_; }
  bool enable() const { return enable_; }
  void setEnable(bool on) { enable_ = on; }
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string tip) { toolTip_ = std::move(tip); }
  long tag() const { return tag_; }
  void setTag(long tag) { tag_ = tag; }
  const std::vector<std::shared_ptr<VLHMenuItem>>& subItems() const { return subItems_; }
  void setSubItems(std::vector<std::shared_ptr<VLHMenuItem>> items) { subItems_ = std::move(items); }
  const std::shared_ptr<NSObject>& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::shared_ptr<NSObject> object) { representedObject_ = std::move(object); }
  // A represented object that is a string.
  const std::optional<std::string>& representedString() const { return representedString_; }
  void setRepresentedString(std::optional<std::string> text) { representedString_ = std::move(text); }

  // How the row shows: a second line, a text or image at its end (or a
  // view there), another image while hovered, and its least width.
  const std::string& alternateImage() const { return alternateImage_; }
  void setAlternateImage(std::string image) { alternateImage_ = std::move(image); }
  const std::string& subtitleText() const { return subtitle_; }
  void setSubtitleText(std::string text) { subtitle_ = std::move(text); }
  const std::optional<NSColor>& subtitleColor() const { return subtitleColor_; }
  void setSubtitleColor(NSColor color) { subtitleColor_ = std::move(color); }
  const std::string& tailTitleText() const { return tailTitle_; }
  void setTailTitleText(std::string text) { tailTitle_ = std::move(text); }
  bool needTailImage() const { return needTailImage_; }
  void setNeedTailImage(bool on) { needTailImage_ = on; }
  const std::shared_ptr<NSImage>& tailImage() const { return tailImage_; }
  void setTailImage(std::shared_ptr<NSImage> image) { tailImage_ = std::move(image); }
  const std::shared_ptr<NSView>& tailView() const { return tailView_; }
  void setTailView(std::shared_ptr<NSView> view) { tailView_ = std::move(view); }
  // Runs with the row when the pointer enters it.
  void setHoverBlock(std::function<void(VLHMenuItem&)> block) { hoverBlock_ = std::move(block); }
  void hoverForTesting() {
    if (hoverBlock_) hoverBlock_(*this);
  }
  double minWidth() const { return minWidth_; }
  void setMinWidth(double width) { minWidth_ = width; }
  // A row that cannot be selected takes no click (a header).
  bool canSelect() const { return canSelect_; }
  void setCanSelect(bool on) { canSelect_ = on; }
  const std::optional<NSColor>& titleColor() const { return titleColor_; }
  void setTitleColor(NSColor color) { titleColor_ = std::move(color); }
  const std::optional<NSFont>& titleFont() const { return titleFont_; }
  void setTitleFont(NSFont font) { titleFont_ = font; }
  // Shows a check mark.
  bool checked() const { return checked_; }
  void setChecked(bool on) { checked_ = on; }

  std::string description() const {
    if (separator_) return "<VLHMenuItem separator>";
    if (view_) return "<VLHMenuItem view=" + view_->className() + ">";
    return "<VLHMenuItem title=" + title_ + ">";
  }

 private:
  std::string title_, informative_, image_, alternateImage_, subtitle_, tailTitle_, toolTip_;
  std::function<void()> action_;
  std::function<void(VLHMenuItem&)> hoverBlock_;
  std::shared_ptr<NSView> view_, tailView_;
  std::shared_ptr<NSImage> tailImage_;
  std::shared_ptr<NSObject> representedObject_;
  std::optional<std::string> representedString_;
  std::weak_ptr<NSObject> target_;
  std::optional<NSColor> subtitleColor_;
  std::vector<std::shared_ptr<VLHMenuItem>> subItems_;
  bool enable_ = true, separator_ = false, needTailImage_ = false, canSelect_ = true, checked_ = false;
  std::optional<NSColor> titleColor_;
  std::optional<NSFont> titleFont_;
  long tag_ = 0;
  double minWidth_ = 0;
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

  // Opens a window of its own, or one that follows the view's window as its
  // child; the custom views go into rows stacked from the window's top.
  void popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView, long anchorCorner,
                       bool asChildWindow = false) {
    if (auto d = delegate()) d->menuWillShow(*this);
    position_ = position;
    view_ = inView;
    anchorCorner_ = anchorCorner;
    childWindow_ = asChildWindow;
    parentWindow_ = asChildWindow && inView ? inView->window() : nullptr;
    shown_ = true;
    ++popups_;
    window_ = NSWindow::make({position, {kWidth, 1}}, 0);
    layOutRows();
    window_->orderFront();
    if (auto self = weak_from_this().lock()) noteShownForTesting(std::static_pointer_cast<VLHMenu>(self));
  }
  void close() {
    if (!shown_) return;
    if (auto d = delegate()) d->menuWillClose(*this);
    closeSubWindow();
    shown_ = false;
    if (window_) window_->orderOut();
    window_.reset();
    parentWindow_.reset();
    if (auto d = delegate()) d->menuDidClosed(*this);
  }
  bool shown() const { return shown_; }
  bool isShowing() const { return shown_; }
  bool isShown() const { return shown_; }
  std::shared_ptr<NSWindow> rootWindow() const { return window_; }
  NSPoint popupPosition() const { return position_; }
  // The window the menu's window is a child of; nil for a menu of its own.
  std::shared_ptr<NSWindow> parentWindow() const { return parentWindow_.lock(); }
  long anchorCorner() const { return anchorCorner_; }
  bool isChildWindow() const { return childWindow_; }
  int popupCount() const { return popups_; }

  void reloadMenuDataSource() {
    ++reloads_;
    if (shown_) layOutRows();
  }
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

  // The user walks the shown menu down a path of titles (or the keys they
  // are localised from) and chooses the last, which closes the menu and runs
  // its action. NO when a title is not found, or the last is disabled, a
  // separator or a row with sub-items.
  bool chooseItemAtPathForTesting(const std::vector<std::string>& path);
  // The menu popped up last that is still shown; nil when none is.
  static std::shared_ptr<VLHMenu> topShownMenuForTesting();
  static void resetShownMenusForTesting();

  // The user picks the titled entry of the shown menu; NO when there is
  // none or it is disabled (a disabled row takes no click).
  bool chooseItemForTesting(const std::string& title) {
    if (!shown_) return false;
    for (const auto& item : items_)
      if (item->title() == title && !item->isSeparator()) {
        if (!item->enable() || !item->canSelect()) return false;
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
  static constexpr double kWidth = 251, kTitleRowHeight = 32, kSeparatorHeight = 9;

  void layOutRows() {
    double height = 0;
    for (const auto& item : items_)
      height += item->view()          ? item->view()->frame().height()
                : item->isSeparator() ? kSeparatorHeight
                                      : kTitleRowHeight;
    window_->setFrame({window_->frame().origin, {kWidth, std::max(height, 1.0)}});
    auto content = window_->contentView();
    for (auto row : std::vector<std::shared_ptr<NSView>>(content->subviews())) row->removeFromSuperview();
    double top = 0;
    for (const auto& item : items_) {
      const auto& view = item->view();
      if (!view) {
        top += item->isSeparator() ? kSeparatorHeight : kTitleRowHeight;
        continue;
      }
      double h = view->frame().height();
      auto row = std::make_shared<NSView>(NSRect{{0, content->frame().height() - top - h}, {kWidth, h}});
      content->addSubview(row);
      row->addSubview(view);
      view->setFrameOrigin({0, 0});
      top += h;
    }
  }
  static void noteShownForTesting(const std::shared_ptr<VLHMenu>& menu);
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
  std::weak_ptr<NSWindow> parentWindow_;
  std::shared_ptr<VLHMenuItem> subItem_;
  long anchorCorner_ = 0;
  bool shown_ = false, childWindow_ = false;
  int popups_ = 0, reloads_ = 0, subShows_ = 0, nexts_ = 0, previouses_ = 0;
};
