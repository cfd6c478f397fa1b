#pragma once

#include <memory>
#include <string>

#include "AppKit/NSView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// What the two review screens share: their texts' styles and their layout,
// which differs in two gaps.
namespace vl_pg_review {
inline constexpr NSSize kImageSize{496, 279};
inline constexpr double kInset = 16;
inline constexpr double kImageGap = 12;
inline constexpr double kButtonHeight = 32;
inline constexpr double kButtonGap = 12;

std::shared_ptr<VLLabel> titleLabel(const std::string& key);
std::shared_ptr<VLLabel> descriptionLabel(const std::string& key);
// A button of the colour style whose click runs the action.
std::shared_ptr<VLButton> button(int colorStyle, const std::string& key, NSControl::Action action);

struct Views {
  std::shared_ptr<NSView> title, description, image, secondary, primary;
};
// Adds the views to the root in order and constrains them.
void layout(const std::shared_ptr<NSView>& root, const Views& views, double descriptionGap, double buttonGap);
}  // namespace vl_pg_review
