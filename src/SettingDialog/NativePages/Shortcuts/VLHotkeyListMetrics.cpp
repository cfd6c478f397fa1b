/*
 * Measures a shortcut's name and turns that height into the height of its row. The wrapping width
 * and font must match those the shortcut cell gives its text field, or names would be cut off.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"

#include <cmath>

#include "AppKit/NSMutableAttributedString.h"
#include "Starling/VLFont.h"
#include "Starling/VLUtil.h"

double VLShortcutNameHeight(const std::string& name) {
  NSStringAttributes attributes;
  attributes.font = VLFont::bodyFont();
  attributes.lineBreakMode = 0;  // wrap at words
  NSMutableAttributedString text(name, attributes);
  return VLUtil::heightForWidth(VLHotkeyListMetrics::kNameWidth, text);
}

double VLShortcutRowHeight(double nameHeight) {
  using namespace VLHotkeyListMetrics;
  double padded = nameHeight + kRowPadding;
  // A name 8 points high gives exactly 40 and keeps the minimum. One of 20.5 gives 52.5, rounded
  // up to 53 so no text is lost.
  return padded > kGroupRowHeight ? std::ceil(padded) : kGroupRowHeight;
}
