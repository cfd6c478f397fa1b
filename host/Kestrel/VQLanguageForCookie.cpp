/*
 * Keeps one process-wide language string behind a mutex; readers get a copy, and setting an empty
 * value puts the default back.
 */
#include "Kestrel/VQLanguageForCookie.h"

#include <mutex>

namespace {
constexpr const char* kDefaultLanguage = "en-US";
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::string& language() {
  static std::string l = kDefaultLanguage;
  return l;
}
}  // namespace

std::string VQLanguageForCookie() {
  std::lock_guard lock(mutex());
  return language();
}

void VQSetLanguageForCookieForTesting(std::string value) {
  std::lock_guard lock(mutex());
  language() = value.empty() ? kDefaultLanguage : std::move(value);
}
