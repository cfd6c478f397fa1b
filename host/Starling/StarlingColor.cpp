#include "Starling/StarlingColor.h"

#include <map>

NSColor StarlingColor::colorWithTokenName(const std::string& token, bool dark) {
  // The stand-in's own values for the tokens drawn into images.
  static const std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> forms = {
      {"textStrongNeutral", {0x131619, 0xFFFFFF}},
      {"borderSubtleNeutral", {0xEDEDF0, 0x2E2E33}},
  };
  auto it = forms.find(token);
  if (it == forms.end()) return NSColor::withToken(token);
  std::uint32_t value = dark ? it->second.second : it->second.first;
  return NSColor::withHex(value, value);
}
