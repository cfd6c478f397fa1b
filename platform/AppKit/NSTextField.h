/*
 * Models a text field or label as plain state. Becoming first responder starts an editing session
 * and resigning ends it, which can send the control's action through performClick. The delegate
 * hears of text typed through typeTextForTesting, while setStringValue changes the text silently.
 * Setters store what they are given without resizing the field, so a caller that wants the frame
 * to follow the text calls sizeToFit afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSControl.h"
#include "AppKit/NSTextFieldDelegate.h"

enum NSLineBreakMode : int {
  NSLineBreakByWordWrapping = 0,
  NSLineBreakByTruncatingTail = 4,
  NSLineBreakByTruncatingMiddle = 5
};

class NSTextField : public NSControl {
 public:
  // What the field's cell is set to do.
  struct Cell {
    bool usesSingleLineMode = false;
    bool truncatesLastVisibleLine = false;
    // Editing that ends sends the field's action.
    bool sendsActionOnEndEditing = false;
  };

  using NSControl::NSControl;
  // A non-editable, borderless label.
  static std::shared_ptr<NSTextField> labelWithString(std::string text) {
    // A new field starts editable, bordered and bezeled, so all three are switched off here;
    // selectable_ keeps its default.
    auto label = std::make_shared<NSTextField>();
    label->setStringValue(std::move(text));
    label->setEditable(false);
    label->setBordered(false);
    label->setBezeled(false);
    return label;
  }
  const std::string& stringValue() const { return stringValue_; }
  void setStringValue(std::string value) { stringValue_ = std::move(value); }
  const NSColor& textColor() const { return textColor_; }
  void setTextColor(NSColor color) { textColor_ = std::move(color); }
  bool isEditable() const { return editable_; }
  void setEditable(bool on) { editable_ = on; }
  bool isBordered() const { return bordered_; }
  void setBordered(bool on) { bordered_ = on; }
  bool isBezeled() const { return bezeled_; }
  void setBezeled(bool on) { bezeled_ = on; }
  NSFocusRingType focusRingType() const { return focusRingType_; }
  void setFocusRingType(NSFocusRingType type) { focusRingType_ = type; }
  Cell& cell() { return cell_; }
  const Cell& cell() const { return cell_; }
  // The field editor while the field edits (from becoming first responder
  // until it resigns); nil otherwise. Headless, the field is its own editor.
  const NSResponder* currentEditor() const { return editing_ ? this : nullptr; }
  bool becomeFirstResponder() override {
    // A field that is selectable but not editable gets an editor too. With both flags off the
    // field still becomes first responder, but currentEditor stays nil.
    editing_ = isEditable() || isSelectable();
    return true;
  }
  bool resignFirstResponder() override {
    // With no session to end, no action is sent.
    if (!editing_) return true;
    // Cleared before the action goes out, so its handler finds currentEditor nil, and resigning
    // again from there returns early instead of sending the action twice.
    editing_ = false;
    if (cell_.sendsActionOnEndEditing) performClick();
    return true;
  }
  int lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(int mode) { lineBreakMode_ = mode; }
  // Measures the current text and font on each call; border, bezel and line break mode take no
  // part.
  NSSize intrinsicContentSize() const { return NSAttributedString(stringValue_, font()).size(); }
  void sizeToFit() { setFrameSize(intrinsicContentSize()); }
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  const NSColor& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) { backgroundColor_ = std::move(color); }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }
  int alignment() const { return alignment_; }  // 0 left, 1 centre (the kit's NSTextAlignment)
  void setAlignment(int alignment) { alignment_ = alignment; }
  std::shared_ptr<NSTextFieldDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<NSTextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
  // The user replaces the text: the delegate hears controlTextDidChange:.
  void typeTextForTesting(std::string text) {
    // Stored first, so a delegate that reads stringValue during the call gets the new text.
    stringValue_ = std::move(text);
    if (auto d = delegate()) d->controlTextDidChange({"NSControlTextDidChangeNotification", this, {}});
  }

 protected:
  std::string describeSelf() const override { return "text=\"" + stringValue_ + "\""; }

 private:
  std::string stringValue_;
  NSColor textColor_;
  NSColor backgroundColor_;
  bool editable_ = true;
  bool bordered_ = true;
  bool bezeled_ = true;
  bool editing_ = false;
  NSFocusRingType focusRingType_ = NSFocusRingTypeDefault;
  Cell cell_;
  int lineBreakMode_ = NSLineBreakByWordWrapping;
  bool selectable_ = true;
  bool drawsBackground_ = true;
  int alignment_ = 0;
  // Held weakly, so the field does not keep its delegate alive; once it is gone, typing notifies
  // nobody.
  std::weak_ptr<NSTextFieldDelegate> delegate_;
};
