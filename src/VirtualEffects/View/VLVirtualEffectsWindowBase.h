#pragma once

#include <memory>

#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPlainPanel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowDelegate.h"

// The stand-alone Background & Effects panel showing a scene-2 page: a
// borderless, non-activating floating panel with a rounded body, its title
// at the top left and a close button at the top right, the page below. It
// joins every Space, closes on Escape and its close button, and Tab and
// Shift-Tab move between its controls. Its tiles show their confirmations
// in its alert-view slot. Main thread only.
class VLVirtualEffectsWindowBase : public VLPlainPanel, public VLAlertWindowHost {
 public:
  static constexpr unsigned kNonactivatingPanelStyle = 128;
  static constexpr int kBackingBuffered = 2;
  static constexpr NSRect kContentRect = {{0, 0}, {480, 628}};
  static constexpr long kFloatingLevel = 3;
  // Can join all Spaces (1), a full-screen auxiliary window (256).
  static constexpr unsigned kCollectionBehavior = 0x101;
  static constexpr double kCornerRadius = 8;
  static constexpr double kInset = 16;
  static constexpr double kPageGap = 20;
  static constexpr std::uint16_t kTabKey = 48;
  static constexpr std::uint64_t kShiftFlag = 0x20000;
  static constexpr const char* kTitleKey = "LN_SettingVBTab_173114";
  static constexpr const char* kCloseImage = "Setting_Close";
  static constexpr const char* kCloseLabel = "Close background & effects window";

  // A new panel of the class, as the manager shows it.
  template <class Window>
  static std::shared_ptr<Window> make() {
    auto window = std::make_shared<Window>(kContentRect, kNonactivatingPanelStyle, kBackingBuffered, false);
    window->initWithContentRect(kContentRect);
    return window;
  }

  VLVirtualEffectsWindowBase(NSRect contentRect, unsigned styleMask, int backing, bool defer)
      : VLPlainPanel(contentRect, styleMask), backing_(backing), defer_(defer) {}
  int backingType() const { return backing_; }
  bool isDeferred() const { return defer_; }

  // The rest of initWithContentRect:styleMask:backing:defer: once made.
  void initWithContentRect(NSRect contentRect);
  // The panel takes key status although it is borderless and non-activating.
  bool canBecomeKeyWindow() const { return true; }
  // Escape.
  void cancelOperation() override { close(); }
  // Tab and Shift-Tab move the focus; other keys go to the panel.
  void keyDown(const NSEvent& event) override;
  void initSubviews();
  void onCloseButton() { close(); }
  // The panel closes, then its delegate hears it (when it implements that).
  void close() override;

  void setEffectsWindowDelegate(std::weak_ptr<VLVirtualEffectsWindowDelegate> delegate) {
    effectsDelegate_ = std::move(delegate);
  }
  std::shared_ptr<VLVirtualEffectsWindowDelegate> effectsWindowDelegate() const { return effectsDelegate_.lock(); }
  const std::shared_ptr<VLVirtualEffectsPage>& virtualEffectsViewController() const { return page_; }
  // Nil or the page shown already: nothing. Else the old page's view goes
  // and the new one fills the panel below the title.
  void setVirtualEffectsViewController(std::shared_ptr<VLVirtualEffectsPage> page);
  // Made on first read and kept; the setters replace them.
  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLButton>& closeButton();
  void setTitleLabel(std::shared_ptr<VLLabel> label) { titleLabel_ = std::move(label); }
  void setCloseButton(std::shared_ptr<VLButton> button) { closeButton_ = std::move(button); }
  void layoutIfNeeded() { ++layouts_; }
  int layoutCount() const { return layouts_; }

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override {
    return std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  }

 private:
  int backing_;
  bool defer_;
  std::weak_ptr<VLVirtualEffectsWindowDelegate> effectsDelegate_;
  std::shared_ptr<VLVirtualEffectsPage> page_;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLButton> closeButton_;
  int layouts_ = 0;
};
