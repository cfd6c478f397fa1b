#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/NSError.h"

enum CTFontManagerScope : unsigned {
  kCTFontManagerScopeNone = 0,
  kCTFontManagerScopeProcess = 1,
  kCTFontManagerScopePersistent = 2,
  kCTFontManagerScopeSession = 3,
};

// Makes the fonts of a file usable by this process. Only the process scope
// is offered. With fontconfig the file joins the process's application
// fonts and must be a font it can read; without it the file must exist.
bool CTFontManagerRegisterFontsForURL(const std::filesystem::path& fontURL, CTFontManagerScope scope,
                                      NSErrorPtr* error = nullptr);

namespace coretext_controls {
// The files registered, in order.
std::vector<std::string> registeredFonts();
// Forgets the registrations (and fontconfig's application fonts).
void reset();
}  // namespace coretext_controls
