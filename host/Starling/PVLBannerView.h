#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSView.h"
#include "Starling/VLTypography.h"

// The kit's banner: a body text of a sentiment, an optional title and two
// actions with their labels. Its height follows the body at its preferred
// width.
class PVLBannerView : public NSView {
 public:
  using Closure = std::function<void()>;
  struct Content {
    std::string body{};
    int sentiment = 0;
    std::string title{};
    std::string primaryLabel{};
    Closure primaryAction{};
    std::string secondaryLabel{};
    Closure secondaryAction{};
  };
  explicit PVLBannerView(Content content) : content_(std::move(content)) { setFrameSize(intrinsicContentSize()); }

  const std::string& body() const { return content_.body; }
  int sentiment() const { return content_.sentiment; }
  const std::string& title() const { return content_.title; }
  const std::string& primaryActionLabel() const { return content_.primaryLabel; }
  const std::string& secondaryActionLabel() const { return content_.secondaryLabel; }
  bool autoresizesWidth() const { return autoresizesWidth_; }
  void setAutoresizesWidth(bool on) { autoresizesWidth_ = on; }
  double preferredMaxLayoutWidth() const { return preferredWidth_; }
  void setPreferredMaxLayoutWidth(double width) {
    preferredWidth_ = width;
    setFrameSize(intrinsicContentSize());
  }
  // The body's lines at the preferred width (the kit's body font), the
  // action row and 12-point padding.
  NSSize intrinsicContentSize() const {
    double width = preferredWidth_ > 0 ? preferredWidth_ : 320;
    NSFont font = fontWithTypograph(6, false);
    double textWidth = NSAttributedString(content_.body, font).size().width;
    double lines = std::max(1.0, std::ceil(textWidth / std::max(1.0, width - 24)));
    return {width, 12 + lines * font.lineHeight() + 8 + 24 + 12};
  }

  // Test controls: the user presses an action.
  void pressPrimaryForTesting() const {
    if (content_.primaryAction) content_.primaryAction();
  }
  void pressSecondaryForTesting() const {
    if (content_.secondaryAction) content_.secondaryAction();
  }

 protected:
  std::string describeSelf() const override {
    return "body=\"" + content_.body + "\" actions=\"" + content_.primaryLabel + "\", \"" + content_.secondaryLabel +
           "\"";
  }

 private:
  Content content_;
  bool autoresizesWidth_ = true;
  double preferredWidth_ = 0;
};
