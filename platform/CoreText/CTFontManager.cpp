/*
 * Registers font files for the process and records the paths that succeeded. One mutex covers both
 * that record and the fontconfig state, so a registration and a reset cannot interleave.
 */
#include "CoreText/CTFontManager.h"
#include "Foundation/RecordLimit.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#if VELT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
constexpr const char* kErrorDomain = "com.apple.CoreText.CTFontManagerErrorDomain";
constexpr long kErrorInvalidFontData = 104;
constexpr long kErrorUnsupportedScope = 307;

std::mutex gMutex;
bool gFontconfigUsed = false;
VLRecord<std::string>& registered() {
  static auto* files = new VLRecord<std::string>();
  return *files;
}

// Must be called with gMutex held, since it reads and sets gFontconfigUsed.
bool addFont(const std::filesystem::path& file) {
#if VELT_HAVE_FONTCONFIG
  // A reset turns the flag off again, but the static inside registers the exit handler just once
  // per process.
  if (!gFontconfigUsed) {
    // What fontconfig holds goes with the process, not as a leak.
    static const bool atExit = (std::atexit([] { FcFini(); }), true);
    (void)atExit;
  }
  gFontconfigUsed = true;
  auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
  return FcConfigAppFontAddFile(nullptr, name) == FcTrue;
#else
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
#endif
}
}  // namespace

bool CTFontManagerRegisterFontsForURL(const std::filesystem::path& fontURL, CTFontManagerScope scope,
                                      NSErrorPtr* error) {
  // Any scope but the process one keeps this code, so the call fails with 307 without looking at
  // the file.
  long code = kErrorUnsupportedScope;
  if (scope == kCTFontManagerScopeProcess) {
    std::lock_guard lock(gMutex);
    code = addFont(fontURL) ? 0 : kErrorInvalidFontData;
    if (code == 0) vl_recordBounded(registered(), fontURL.string());
  }
  if (code != 0 && error) *error = NSError::errorWithDomain(kErrorDomain, code, "font not registered");
  return code == 0;
}

namespace coretext_controls {
std::vector<std::string> registeredFonts() {
  std::lock_guard lock(gMutex);
  return registered();
}

void reset() {
  std::lock_guard lock(gMutex);
  registered().clear();
#if VELT_HAVE_FONTCONFIG
  // Everything fontconfig holds goes, its application fonts included.
  if (gFontconfigUsed) FcFini();
#endif
  // Keeps a second reset from calling FcFini again when no font was added in between.
  gFontconfigUsed = false;
}
}  // namespace coretext_controls
