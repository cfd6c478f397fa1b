#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSButton.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSMutableAttributedString.h"
#include "Starling/VLButtonPigmentProtocol.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLUtil.h"

// The kit's button: a colour style (0 primary, 3 destructive, ...), a button
// style, a corner radius, side margins, a tag and a fixed size that holds the
// button while set (the zero size releases it) over a plain button.
class VLButton : public NSButton {
 public:
  using NSButton::NSButton;
  // buttonWithTitle:target:action:frame:; the action holds its target as the caller chose.
  static std::shared_ptr<VLButton> buttonWithTitle(std::string title, Action action, NSRect frame) {
    auto button = std::make_shared<VLButton>(frame);
    button->setTitle(std::move(title));
    button->setAction(std::move(action));
    return button;
  }
  static std::shared_ptr<VLButton> buttonWithColorStyle(int colorStyle) {
    auto button = std::make_shared<VLButton>();
    button->setColorStyle(colorStyle);
    return button;
  }
  // An image button whose click runs the action (the kit's target and action).
  template <class Button = VLButton>
  static std::shared_ptr<Button> vl_buttonWithImage(std::shared_ptr<NSImage> image, NSControl::Action action) {
    auto button = std::make_shared<Button>();
    button->setImage(std::move(image));
    button->setImagePosition(1);
    button->setBordered(false);
    button->setAction(std::move(action));
    return button;
  }
  static std::shared_ptr<VLButton> createButtonByStyle(int buttonStyle) {
    auto button = std::make_shared<VLButton>();
    button->setButtonStyle(buttonStyle);
    return button;
  }
  // The dialog buttons: a confirming one (colour style 0) and a Cancel (title "Cancel").
  static std::shared_ptr<VLButton> createComfirmButton() {
    auto button = std::make_shared<VLButton>();
    button->setColorStyle(0);
    return button;
  }
  static std::shared_ptr<VLButton> createCancelButton() {
    auto button = std::make_shared<VLButton>();
    button->setColorStyle(1);
    button->setTitle(localizedString("Cancel"));
    return button;
  }
  int colorStyle() const { return colorStyle_; }
  void setColorStyle(int style) { colorStyle_ = style; }
  int buttonStyle() const { return buttonStyle_; }
  void setButtonStyle(int style) { buttonStyle_ = style; }
  double radius() const { return radius_; }
  void setRadius(double radius) { radius_ = radius; }
  void setMargins(double left, double right) { leftMargin_ = left, rightMargin_ = right; }
  void setLeftMargin(double margin) { leftMargin_ = margin; }
  void setRightMargin(double margin) { rightMargin_ = margin; }
  void setTopMargin(double margin) { topMargin_ = margin; }
  void setBottomMargin(double margin) { bottomMargin_ = margin; }
  double leftMargin() const { return leftMargin_; }
  double rightMargin() const { return rightMargin_; }
  double topMargin() const { return topMargin_; }
  double bottomMargin() const { return bottomMargin_; }
  // The title shows beside the image (0) or not at all (1, image only).
  int imagePosition() const { return imagePosition_; }
  void setImagePosition(int position) { imagePosition_ = position; }
  const std::optional<NSColor>& backgroundColor() const { return background_; }
  void setBackgroundColor(std::optional<NSColor> color) { background_ = std::move(color); }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  const std::optional<NSColor>& borderColor() const { return borderColor_; }
  void setBorderColor(NSColor color) { borderColor_ = std::move(color); }
  // A selected button draws its border in the selected colour.
  bool isSelected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  const std::optional<NSColor>& selectedBorderColor() const { return selectedBorderColor_; }
  void setSelectedBorderColor(NSColor color) { selectedBorderColor_ = std::move(color); }
  const std::optional<NSColor>& shownBorderColor() const {
    return selected_ && selectedBorderColor_ ? selectedBorderColor_ : borderColor_;
  }
  // The value a screen reader reads (a radio button's 1 or 0); none until set.
  const std::optional<std::int64_t>& accessibilityValue() const { return accessibilityValue_; }
  void setAccessibilityValue(std::optional<std::int64_t> value) { accessibilityValue_ = value; }
  // Keys that click the button while it has the keyboard.
  void addClickKey(std::uint16_t keyCode) { clickKeys_.push_back(keyCode); }
  const std::vector<std::uint16_t>& clickKeys() const { return clickKeys_; }
  // Asked first with every key while the button has the keyboard; YES
  // takes the key.
  using KeyDownHandler = std::function<bool(const NSEvent& event)>;
  void setHandleKeyDown(KeyDownHandler handler) { handleKeyDown_ = std::move(handler); }
  void keyDown(const NSEvent& event) override {
    if (handleKeyDown_ && handleKeyDown_(event)) return;
    if (std::find(clickKeys_.begin(), clickKeys_.end(), event.keyCode) != clickKeys_.end()) return performClick();
    NSButton::keyDown(event);
  }
  // The image at its own size rather than fitted to the button.
  bool drawImageOrigalSize() const { return drawImageOrigalSize_; }
  void setDrawImageOrigalSize(bool on) { drawImageOrigalSize_ = on; }
  // The kit's answer when the window moves the keyboard here (YES unless a
  // test says otherwise).
  bool becomeFirstResponder() override { return refusesFocus_ ? false : NSButton::becomeFirstResponder(); }
  bool resignFirstResponder() override { return refusesFocus_ ? false : NSButton::resignFirstResponder(); }
  void setRefusesFirstResponderForTesting(bool on) { refusesFocus_ = on; }
  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }
  void setFixedSize(NSSize size) {
    fixedSize_ = size;
    if (size.width > 0 || size.height > 0) setFrameSize(size);
  }
  NSSize fixedSize() const { return fixedSize_; }
  // Title colours by state (0 normal, 1 hover, 2 press) and the hover and press fills.
  void setTitleColor(NSColor color, int state) { titleColors_[state] = std::move(color); }
  const NSColor* titleColor(int state) const {
    auto it = titleColors_.find(state);
    return it == titleColors_.end() ? nullptr : &it->second;
  }
  void setHoverBackgroundColor(NSColor color) { hoverBackground_ = std::move(color); }
  void setPressBackgoundColor(NSColor color) { pressBackground_ = std::move(color); }
  const std::optional<NSColor>& hoverBackgroundColor() const { return hoverBackground_; }
  // The images shown while the pointer is over the button and while it is pressed.
  const std::shared_ptr<NSImage>& hoverImage() const { return hoverImage_; }
  void setHoverImage(std::shared_ptr<NSImage> image) { hoverImage_ = std::move(image); }
  const std::shared_ptr<NSImage>& disabledImage() const { return disabledImage_; }
  void setDisabledImage(std::shared_ptr<NSImage> image) { disabledImage_ = std::move(image); }
  const std::shared_ptr<NSImage>& pressImage() const { return pressImage_; }
  void setPressImage(std::shared_ptr<NSImage> image) { pressImage_ = std::move(image); }
  const std::optional<NSColor>& pressBackgroundColor() const { return pressBackground_; }
  // The hover action runs when the pointer enters and when it leaves;
  // isHovered tells which.
  void setHoverAction(Action action) { buttonHoverAction_ = std::move(action); }
  bool isHovered() const { return hovered_; }
  void mouseEntered(const NSEvent& event) override {
    NSButton::mouseEntered(event);
    hovered_ = true;
    if (buttonHoverAction_) buttonHoverAction_(*this);
  }
  void mouseExited(const NSEvent& event) override {
    NSButton::mouseExited(event);
    hovered_ = false;
    if (buttonHoverAction_) buttonHoverAction_(*this);
  }
  // Test control: the pointer enters (YES) or leaves (NO).
  void hoverForTesting(bool on) {
    auto event = NSEvent::mouse(on ? NSEvent::Type::MouseEntered : NSEvent::Type::MouseExited, NSPoint{0, 0});
    on ? mouseEntered(event) : mouseExited(event);
  }
  // As wide as the title and the side margins, at least minWidth, and as
  // high as a line and the top and bottom margins.
  void sizeToFitWithMinWidth(double minWidth) {
    auto text = NSAttributedString(title(), font()).size();
    setFrameSize(
        {std::max(minWidth, text.width + leftMargin_ + rightMargin_), text.height + topMargin_ + bottomMargin_});
  }
  // The role a screen reader names, asked each time it is read.
  void setAccessibilityRoleDescriptionBlock(std::function<std::string()> block) {
    roleDescriptionBlock_ = std::move(block);
  }
  std::string vlAccessibilityRoleDescription() const {
    return roleDescriptionBlock_ ? roleDescriptionBlock_() : accessibilityRoleDescription();
  }
  // The spoken description, asked each time it is read.
  void setAccessibilityDescriptionBlock(std::function<std::string()> block) { descriptionBlock_ = std::move(block); }
  bool hasAccessibilityDescriptionBlock() const { return static_cast<bool>(descriptionBlock_); }
  std::string accessibilityDescription() const { return descriptionBlock_ ? descriptionBlock_() : std::string(); }
  // The title's colour while disabled, and whether the button follows the pointer.
  const std::optional<NSColor>& disableTitleColor() const { return disableTitleColor_; }
  void setDisableTitleColor(NSColor color) { disableTitleColor_ = std::move(color); }
  bool hoverEnabled() const { return hoverEnabled_; }
  void setHoverEnabled(bool on) { hoverEnabled_ = on; }
  // Runs in place of the kit's background when the button draws.
  const VLButtonBackgroundDrawer& backgroundDrawer() const { return backgroundDrawer_; }
  void setBackgroundDrawer(VLButtonBackgroundDrawer drawer) { backgroundDrawer_ = std::move(drawer); }
  void drawRect(NSRect dirtyRect) override {
    if (backgroundDrawer_) backgroundDrawer_(bounds());
    NSButton::drawRect(dirtyRect);
  }
  // A fixed size wins over the title's.
  NSSize intrinsicContentSize() const override {
    if (fixedSize_.width > 0 || fixedSize_.height > 0) return fixedSize_;
    return NSButton::intrinsicContentSize();
  }

 protected:
  std::string describeSelf() const override {
    return NSButton::describeSelf() + (isEnabled() ? "" : " disabled") + (selected_ ? " selected" : "") +
           " style=" + std::to_string(colorStyle_);
  }

 private:
  int colorStyle_ = 0;
  int buttonStyle_ = 0;
  double radius_ = 0;
  double leftMargin_ = 0, rightMargin_ = 0, topMargin_ = 0, bottomMargin_ = 0;
  int imagePosition_ = 0;
  std::optional<NSColor> background_, borderColor_, selectedBorderColor_;
  bool selected_ = false;
  std::optional<std::int64_t> accessibilityValue_;
  double borderWidth_ = 0;
  std::vector<std::uint16_t> clickKeys_;
  KeyDownHandler handleKeyDown_;
  bool drawImageOrigalSize_ = false;
  bool refusesFocus_ = false;
  std::int64_t tag_ = 0;
  NSSize fixedSize_{0, 0};
  std::map<int, NSColor> titleColors_;
  std::optional<NSColor> hoverBackground_, pressBackground_;
  std::shared_ptr<NSImage> disabledImage_;
  std::shared_ptr<NSImage> hoverImage_, pressImage_;
  bool hovered_ = false;
  Action buttonHoverAction_;
  std::function<std::string()> descriptionBlock_, roleDescriptionBlock_;
  VLButtonBackgroundDrawer backgroundDrawer_;
  std::optional<NSColor> disableTitleColor_;
  bool hoverEnabled_ = false;
};

// A checkbox: a click flips its state, then runs its action. Bound to a
// hot-key id (setValueIdentifier), its state is that id's stored state.
class VLCheckButton : public VLButton {
 public:
  // The box and the gap before the title; one line of title is at least the box high.
  static constexpr double kBoxWidth = 20;
  static constexpr double kBoxHeight = 16;
  using VLButton::VLButton;
  // checkboxWithTitle:target:action:frame:; the action holds its target as the caller chose.
  static std::shared_ptr<VLCheckButton> checkboxWithTitle(std::string title, Action action, NSRect frame) {
    auto box = std::make_shared<VLCheckButton>(frame);
    box->setTitle(std::move(title));
    box->setAction(std::move(action));
    box->checkbox_ = true;
    return box;
  }
  const NSColor* normalTitleColor() const { return titleColor(0); }
  void setNormalTitleColor(NSColor color) { setTitleColor(std::move(color), 0); }
  // A check box made as one: the box beside the title on one line.
  NSSize intrinsicContentSize() const override {
    if (!checkbox_) return VLButton::intrinsicContentSize();
    auto text = NSAttributedString(title(), font()).size();
    return {kBoxWidth + text.width, std::max(text.height, kBoxHeight)};
  }
  // The height the title needs wrapped at the width (the box's part taken off).
  double getHeightToFitByWidth(double width) const {
    NSStringAttributes attributes;
    attributes.font = font();
    NSMutableAttributedString text(title(), attributes);
    auto rect = text.boundingRectWithSize({std::max(width - kBoxWidth, 1.0), 0}, NSStringDrawingUsesLineFragmentOrigin);
    return std::max(rect.size.height, kBoxHeight);
  }
  void performClick() override {
    if (!isEnabled()) return;
    setState(state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn);
    VLButton::performClick();
  }
  void setValueIdentifier(std::string identifier, bool global) {
    valueIdentifier_ = std::move(identifier);
    valueGlobal_ = global;
  }
  const std::string& valueIdentifier() const { return valueIdentifier_; }
  long state() const override {
    if (valueIdentifier_.empty()) return VLButton::state();
    return VLHotkeyConfiguration::getHotkeyState(valueIdentifier_, valueGlobal_) ? NSControlStateValueOn
                                                                                 : NSControlStateValueOff;
  }
  void setState(long state) override {
    if (valueIdentifier_.empty()) return VLButton::setState(state);
    VLHotkeyConfiguration::setHotkeyState(state == NSControlStateValueOn, valueIdentifier_, valueGlobal_);
  }

 protected:
  std::string describeSelf() const override {
    return std::string(state() == NSControlStateValueOn ? "[x] " : "[ ] ") + VLButton::describeSelf();
  }

 private:
  std::string valueIdentifier_;
  bool valueGlobal_ = false;
  bool checkbox_ = false;
};
