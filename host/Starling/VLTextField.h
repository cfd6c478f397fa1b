#pragma once

#include <string.h>

#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSTextField.h"

// The kit's text field: border, radius, placeholder, allowed input sources
// (recorded only: this system has no such filter) and a secret-text switch.
// A secret field shows only its length in any printed tree and overwrites its
// old text before giving the memory back.
class VLTextField : public NSTextField {
 public:
  using NSTextField::NSTextField;
  ~VLTextField() override { wipe(); }
  bool acceptsFirstResponder() const override { return isEditable() || isSelectable(); }

  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; }
  const NSColor& borderColor() const { return borderColor_; }
  void setBorderColor(NSColor color) { borderColor_ = std::move(color); }
  double radius() const { return radius_; }
  void setRadius(double radius) { radius_ = radius; }
  const std::string& placeholderString() const { return placeholder_; }
  void setPlaceholderString(std::string text) { placeholder_ = std::move(text); }
  // A placeholder with its own look; its text is the placeholder string too.
  const std::optional<NSAttributedString>& placeholderAttributedString() const { return attributedPlaceholder_; }
  void setPlaceholderAttributedString(NSAttributedString text) {
    placeholder_ = text.string();
    attributedPlaceholder_ = std::move(text);
  }
  // Space between the text and the field's edges; the kit's own until set.
  const std::optional<NSEdgeInsets>& margins() const { return margins_; }
  void setMargins(NSEdgeInsets margins) { margins_ = margins; }
  const std::vector<std::string>& allowedInputSourceLocales() const { return locales_; }
  void setAllowedInputSourceLocales(std::vector<std::string> locales) { locales_ = std::move(locales); }
  bool isSecretText() const { return secret_; }
  void setSecretText(bool on) { secret_ = on; }

  void setStringValue(std::string value) {
    wipe();
    NSTextField::setStringValue(std::move(value));
  }
  void typeTextForTesting(std::string text) {
    wipe();
    NSTextField::typeTextForTesting(std::move(text));
  }

 protected:
  std::string describeSelf() const override {
    if (!secret_) return NSTextField::describeSelf();
    return "text=(" + std::to_string(stringValue().size()) + " characters)";
  }

 private:
  // The whole buffer: a text that shrank keeps older characters past its end.
  void wipe() {
    if (!secret_) return;
    auto& text = const_cast<std::string&>(stringValue());
    text.resize(text.capacity());
    explicit_bzero(text.data(), text.size());
    text.clear();
  }

  double borderWidth_ = 0, radius_ = 0;
  NSColor borderColor_;
  std::string placeholder_;
  std::optional<NSAttributedString> attributedPlaceholder_;
  std::optional<NSEdgeInsets> margins_;
  std::vector<std::string> locales_;
  bool secret_ = false;
};

// Text that is to be shown as it is, not looked up for a localisation.
inline std::string unlocalized(std::string text) { return text; }
