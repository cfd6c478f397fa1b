#include "Foundation/NSLocale.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace {
std::mutex gMutex;
std::optional<std::vector<std::string>>& overridden() {
  static auto* languages = new std::optional<std::vector<std::string>>();
  return *languages;
}

// "de_DE.UTF-8@euro" as "de-DE"; empty for the C locale.
std::string toLanguageCode(std::string text) {
  text = text.substr(0, text.find_first_of(".@"));
  if (text.empty() || text == "C" || text == "POSIX") return {};
  for (auto& c : text)
    if (c == '_') c = '-';
  return text;
}

std::vector<std::string> systemLanguages() {
  std::vector<std::string> languages;
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    std::string rest = list;
    for (std::size_t start = 0; start <= rest.size();) {
      auto end = rest.find(':', start);
      if (end == std::string::npos) end = rest.size();
      if (auto code = toLanguageCode(rest.substr(start, end - start)); !code.empty()) languages.push_back(code);
      start = end + 1;
    }
    if (!languages.empty()) return languages;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    if (auto code = toLanguageCode(value); !code.empty()) languages.push_back(code);
    break;
  }
  return languages;
}
}  // namespace

std::vector<std::string> NSLocale::preferredLanguages() {
  {
    std::lock_guard lock(gMutex);
    if (overridden()) return *overridden();
  }
  return systemLanguages();
}

void NSLocale::setPreferredLanguagesForTesting(std::vector<std::string> languages) {
  std::lock_guard lock(gMutex);
  overridden() = std::move(languages);
}

void NSLocale::resetForTesting() {
  std::lock_guard lock(gMutex);
  overridden().reset();
}
