/*
 * Collects buttons, a check box and accessory views, puts each into the content view, and runs
 * their callbacks on clicks and Escape. Block callbacks are wrapped so that they get the panel and
 * a close flag; a raised flag leads to close(), which also ends a sheet. The constructor does not
 * run initWithContentRect, so that must come before the first view is added: without a content
 * view, views are only kept in the members. resetAlert empties the buttons and texts so that the
 * same panel can be filled again.
 */
#include "Kestrel/VLAlertPanel.h"

#include "Starling/VLButton.h"

VLAlertPanel::VLAlertPanel(NSRect contentRect, bool closable, bool miniaturizable, bool resizable, bool generateWidgets)
    : NSPanel(contentRect, styleMaskFor(closable, miniaturizable, resizable)), generateWidgets_(generateWidgets) {}

unsigned VLAlertPanel::styleMaskFor(bool closable, bool miniaturizable, bool resizable) {
  unsigned mask = NSWindowStyleMaskTitled;
  if (closable) mask |= NSWindowStyleMaskClosable;
  if (miniaturizable) mask |= NSWindowStyleMaskMiniaturizable;
  if (resizable) mask |= NSWindowStyleMaskResizable;
  return mask;
}

void VLAlertPanel::initWithContentRect(NSRect contentRect, unsigned) {
  // Only the size is taken from contentRect, because the content view sits at 0,0 in the window's
  // own coordinates.
  setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
}

std::shared_ptr<NSButton> VLAlertPanel::addButtonWithTitle(const std::string& title, std::function<void()> action,
                                                           bool isDefault, int) {
  auto button = std::make_shared<VLButton>();
  button->setTitle(title);
  if (action) button->setAction([action](NSControl&) { action(); });
  buttons_.push_back(button);
  // Held weakly, as buttons_ owns the button; a later default button replaces an earlier one.
  if (isDefault) defaultButton_ = button;
  if (auto content = contentView()) content->addSubview(button);
  return button;
}

std::shared_ptr<NSButton> VLAlertPanel::addButtonWithTitle(const std::string& title, ActionBlock block, bool isDefault,
                                                           int layoutDirection) {
  // The panel owns the button, so a strong reference in the button's action would keep both alive
  // for good. shared_from_this() also means the panel must already be held by a shared_ptr.
  std::weak_ptr<NSWindow> weak = std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  // The lambda takes no arguments, so this picks the std::function<void()> overload and does not
  // call itself.
  return addButtonWithTitle(
      title,
      [weak, block = std::move(block)] {
        auto self = std::dynamic_pointer_cast<VLAlertPanel>(weak.lock());
        if (!self) return;
        bool close = false;
        if (block) block(*self, &close);
        if (close) self->close();
      },
      isDefault, layoutDirection);
}

void VLAlertPanel::setEscBlock(ActionBlock block) {
  std::weak_ptr<NSWindow> weak = std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  escBlock_ = [weak, block = std::move(block)] {
    auto self = std::dynamic_pointer_cast<VLAlertPanel>(weak.lock());
    if (!self) return;
    bool close = false;
    if (block) block(*self, &close);
    if (close) self->close();
  };
}

void VLAlertPanel::resetAlert() {
  if (auto content = contentView())
    for (const auto& button : buttons_) button->removeFromSuperview();
  buttons_.clear();
  // Styles are keyed by button address, so a stale entry could give its style to a new button
  // allocated at the same place.
  panelButtonStyles_.clear();
  defaultButton_.reset();
  escBlock_ = nullptr;
  titleText_.clear();
  messageText_.clear();
  attributedMessage_.reset();
  informationText_.reset();
  informationRuns_.clear();
  setAccessibilityLabel({});
}

void VLAlertPanel::close() {
  // A sheet leaves its parent before the window closes; once the parent is destroyed, isSheet() is
  // false and only the close runs.
  if (isSheet()) endSheet();
  NSPanel::close();
}

bool VLAlertPanel::pressButtonForTesting(const std::string& title) {
  for (const auto& button : buttons_)
    if (button->title() == title) {
      auto keep = button;  // the action may reset the alert
      keep->performClick();
      // Returns at once, since the action may have changed buttons_ and made the loop's iterators
      // invalid.
      return true;
    }
  return false;
}

std::shared_ptr<NSButton> VLAlertPanel::addCheckBoxWithTitle(const std::string& title, std::function<void()> action) {
  auto box = std::make_shared<VLCheckButton>();
  box->setTitle(title);
  box->setAction([action = std::move(action)](NSControl&) {
    if (action) action();
  });
  // There is one check box at a time: a second call takes the first out of its superview.
  if (checkBox_) checkBox_->removeFromSuperview();
  checkBox_ = box;
  if (auto content = contentView()) content->addSubview(box);
  return box;
}

bool VLAlertPanel::tickCheckBoxForTesting() {
  if (!checkBox_) return false;
  checkBox_->performClick();
  return true;
}

void VLAlertPanel::cancelOperation() {
  if (escBlock_) escBlock_();
}

void VLAlertPanel::addAccessoryView(std::shared_ptr<NSView> view) {
  if (!view) return;
  if (auto content = contentView()) content->addSubview(view);
  accessoryViews_.push_back(std::move(view));
}

std::shared_ptr<NSView> VLAlertPanel::viewWithIdentifier(const std::string& identifier) const {
  // Buttons are searched first, so a button wins over an accessory view with the same identifier.
  for (const auto& button : buttons_)
    if (button->identifier() == identifier) return button;
  for (const auto& view : accessoryViews_)
    if (view->identifier() == identifier) return view;
  return nullptr;
}

void VLAlertPanel::setFrameCenter(NSPoint center) {
  NSRect f = frame();
  // A 400 by 200 frame centred on (500, 300) gets the origin (300, 200).
  f.origin = {center.x - f.size.width / 2, center.y - f.size.height / 2};
  setFrame(f);
}

void VLAlertPanel::beginSheetOnWindow(const std::shared_ptr<NSWindow>& window) {
  if (!window) return;
  auto self = std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  window->beginSheet(self);
  sheetParent_ = window;
  orderFront();
}

void VLAlertPanel::endSheet() {
  auto parent = sheetParent_.lock();
  // Cleared before the parent is called, so isSheet() is already false during that call.
  sheetParent_.reset();
  if (parent) parent->endSheet(this);
  orderOut();
}
