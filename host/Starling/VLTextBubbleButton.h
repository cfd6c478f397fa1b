/*
 * Stores the settings of a button's hover bubble beside the state inherited from NSButton. Each
 * setter keeps its value as given, with no range check and no redraw, so a caller reads back
 * exactly what it set.
 */
#pragma once

#include <string>

#include "AppKit/NSButton.h"

// A button that shows a bubble of text on hover.
class VLTextBubbleButton : public NSButton {
 public:
  using NSButton::NSButton;
  int colorStyle() const { return colorStyle_; }
  void setColorStyle(int style) { colorStyle_ = style; }
  // Returns a reference into the button: copy the text if it must outlast the button or the next
  // setBubbleText.
  const std::string& bubbleText() const { return bubbleText_; }
  void setBubbleText(std::string text) { bubbleText_ = std::move(text); }
  bool ignoresMultiClick() const { return ignoresMultiClick_; }
  void setIgnoresMultiClick(bool on) { ignoresMultiClick_ = on; }
  int preferredBubbleEdge() const { return bubbleEdge_; }
  void setPreferredBubbleEdge(int edge) { bubbleEdge_ = edge; }
  int bubbleBehavior() const { return bubbleBehavior_; }
  void setBubbleBehavior(int behavior) { bubbleBehavior_ = behavior; }
  double bubbleMaxWidth() const { return bubbleMaxWidth_; }
  void setBubbleMaxWidth(double width) { bubbleMaxWidth_ = width; }

 private:
  int colorStyle_ = 0;
  std::string bubbleText_;
  bool ignoresMultiClick_ = false;
  int bubbleEdge_ = 0;
  int bubbleBehavior_ = 0;
  double bubbleMaxWidth_ = 0;
};
