/*
 * Holds an attributed text together with the switches and link styling that go with it. The
 * setters replace stored values and do nothing else: none triggers a redraw or adjusts another
 * setting. The printed description is built from the current text storage.
 */
#pragma once

#include <string>

#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSView.h"

// The kit's text view: its text storage replaced whole, selection and
// editing switches, and the look its links take.
class VLTextView : public NSView {
 public:
  using NSView::NSView;
  // The reference stays bound to the view's own storage, so it shows the new text after
  // setTextStorage and must not outlive the view.
  const NSMutableAttributedString& textStorage() const { return text_; }
  void setTextStorage(NSMutableAttributedString text) { text_ = std::move(text); }
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  bool isEditable() const { return editable_; }
  // Independent of selectable: turning editing on or off leaves selection as it was.
  void setEditable(bool on) { editable_ = on; }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }
  double lineFragmentPadding() const { return lineFragmentPadding_; }
  void setLineFragmentPadding(double padding) { lineFragmentPadding_ = padding; }
  bool needDrawFocusRingAttribute() const { return focusRing_; }
  void setNeedDrawFocusRingAttribute(bool on) { focusRing_ = on; }
  const NSStringAttributes& linkTextAttributes() const { return linkAttributes_; }
  void setLinkTextAttributes(NSStringAttributes attributes) { linkAttributes_ = std::move(attributes); }
  // The role and role description VoiceOver gives links.
  void setLinkAccessibility(std::string role, std::string description) {
    linkRole_ = std::move(role), linkRoleDescription_ = std::move(description);
  }
  const std::string& linkRoleDescription() const { return linkRoleDescription_; }

 protected:
  // Prints the whole text, with quotes and line breaks left unescaped; a storage holding hi gives
  // text="hi".
  std::string describeSelf() const override { return "text=\"" + text_.string() + "\""; }

 private:
  NSMutableAttributedString text_;
  // A new view starts selectable, editable and with its background drawn; callers wanting static
  // text must switch these off.
  bool selectable_ = true, editable_ = true, drawsBackground_ = true, focusRing_ = false;
  double lineFragmentPadding_ = 5;
  NSStringAttributes linkAttributes_;
  std::string linkRole_, linkRoleDescription_;
};
