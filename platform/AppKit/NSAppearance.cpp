/*
 * Keeps two shared appearances, both made on the first call, so a repeated lookup returns the same
 * pointer.
 */
#include "AppKit/NSAppearance.h"

std::shared_ptr<NSAppearance> NSAppearance::appearanceNamed(const std::string& name) {
  static const auto aqua = std::make_shared<NSAppearance>(NSAppearanceNameAqua);
  static const auto darkAqua = std::make_shared<NSAppearance>(NSAppearanceNameDarkAqua);
  if (name == NSAppearanceNameAqua) return aqua;
  if (name == NSAppearanceNameDarkAqua) return darkAqua;
  return nullptr;
}
