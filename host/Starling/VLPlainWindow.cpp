/*
 * Makes titled windows, handles their Escape and Return keys, and attaches alerts to a host
 * window. An alert is either a window of its own or a view, which gets a window made for it here;
 * both kinds of window learn their host through setHost. Alert views change through swapViews, so
 * the controllers of the leaving and arriving views get their appearance steps around the change.
 */
#include "Starling/VLPlainWindow.h"

#include "AppKit/NSEvent.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"

namespace {
constexpr std::uint16_t kEscapeKey = 53;
constexpr std::uint16_t kReturnKey = 36;

// The enabled button whose key equivalent is Return, depth first.
std::shared_ptr<NSButton> returnButton(const std::shared_ptr<NSView>& view) {
  // A hidden view hides its subviews too, so the whole branch is skipped.
  if (!view || view->isHidden()) return nullptr;
  // A disabled Return button ends the search of its own branch, but its siblings are still tried.
  if (auto button = std::dynamic_pointer_cast<NSButton>(view); button && button->keyEquivalent() == "\r")
    return button->isEnabled() ? button : nullptr;
  for (const auto& sub : view->subviews())
    if (auto found = returnButton(sub)) return found;
  return nullptr;
}
}  // namespace

std::shared_ptr<VLPlainWindow> VLPlainWindow::initWithContentRect(NSRect contentRect, bool closable,
                                                                  bool miniaturizable, bool resizable,
                                                                  bool generateWidgets) {
  unsigned mask = NSWindowStyleMaskTitled;
  if (closable) mask |= NSWindowStyleMaskClosable;
  if (miniaturizable) mask |= NSWindowStyleMaskMiniaturizable;
  if (resizable) mask |= NSWindowStyleMaskResizable;
  auto window = std::make_shared<VLPlainWindow>(contentRect, mask);
  window->setContentView(std::make_shared<VLBaseView>(NSRect{{0, 0}, contentRect.size}));
  window->generateWidgets_ = generateWidgets;
  return window;
}

void VLPlainWindow::keyDown(const NSEvent& event) {
  if (responseESC_ && event.keyCode == kEscapeKey) {
    close();
    return;
  }
  // Without a matching button, Return goes on to NSWindow like other keys.
  if (event.keyCode == kReturnKey)
    if (auto button = returnButton(contentView())) {
      button->performClick();
      return;
    }
  NSWindow::keyDown(event);
}

void VLAlertWindowHost::setHost(const std::shared_ptr<NSWindow>& window, const std::shared_ptr<NSWindow>& host) {
  // The cast yields null for a null window or one that is no alert host, and both are left alone.
  if (auto* attached = dynamic_cast<VLAlertWindowHost*>(window.get())) attached->hostWindow_ = host;
}

void VLAlertWindowHost::setAlertWindow(std::shared_ptr<NSWindow> window) {
  if (alertWindow_ == window) {
    // Closed while attached: presenting it again shows it again.
    if (alertWindow_ && !alertWindow_->isVisible()) alertWindow_->makeKeyAndOrderFront();
    return;
  }
  auto dropped = std::move(alertWindow_);
  if (dropped) {
    setHost(dropped, nullptr);
    dropped->orderOut();
  }
  alertWindow_ = std::move(window);
  if (alertWindow_) {
    setHost(alertWindow_, attachmentWindow());
    alertWindow_->makeKeyAndOrderFront();
  }
  // Told last, when alertWindow_ already holds the successor, so the callback sees the finished
  // change; dropped keeps the old window alive until then.
  if (auto* attached = dynamic_cast<VLAlertWindowHost*>(dropped.get())) attached->didRemoveFromHostWindow();
}

void VLAlertWindowHost::setAlertViewController(std::shared_ptr<VLBaseViewController> controller) {
  auto view = controller ? controller->view() : nullptr;
  setAlertView(view);
  // The swap runs appearance steps that may set another alert view, so the controller is kept only
  // if its view is still in place.
  if (view && alertView_ == view) alertViewController_ = std::move(controller);
}

void VLAlertWindowHost::setAlertView(std::shared_ptr<NSView> view) {
  // A view of its own replaces the controller's, which lives through its
  // view's leaving steps.
  std::shared_ptr<VLBaseViewController> former;
  if (alertViewController_ && (!view || alertViewController_->view() != view)) former = std::move(alertViewController_);
  auto leaving = alertView_;
  VLBaseViewController::swapViews(leaving, view, [&] { placeAlertView(std::move(view)); });
}

void VLAlertWindowHost::placeAlertView(std::shared_ptr<NSView> view) {
  if (alertView_) alertView_->removeFromSuperview();
  // The old view's window goes before a new one is made, so at most one stands.
  if (alertViewWindow_) {
    setHost(alertViewWindow_, nullptr);
    alertViewWindow_->orderOut();
    alertViewWindow_.reset();
  }
  alertView_ = std::move(view);
  if (!alertView_) return;
  auto slot = VLPlainWindow::initWithContentRect(alertView_->frame(), false, false, false, false);
  slot->contentView()->addSubview(alertView_);
  setHost(slot, attachmentWindow());
  alertViewWindow_ = slot;
  slot->orderFront();
}
