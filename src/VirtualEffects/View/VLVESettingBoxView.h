#pragma once

#include <memory>
#include <string>

#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"

// The bordered box a tab's settings sit in (the Video and Appearance tiles):
// flipped, a subtle 1-point border, corners of 10.
inline std::shared_ptr<VLBaseView> vl_makeSettingBoxView(const std::string& accessibilityIdentifier) {
  static constexpr double kBorderWidth = 1;
  static constexpr double kCornerRadius = 10;
  auto root = std::make_shared<VLBaseView>();
  root->setFlipped(true);
  root->setBorderColor(StarlingColor::colorWithTokenName("borderSubtleNeutral"));
  root->setBorderWidth(kBorderWidth);
  root->setCornerRadius(kCornerRadius);
  root->setAccessibilityIdentifier(accessibilityIdentifier);
  return root;
}
