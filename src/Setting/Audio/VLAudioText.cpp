#include "Setting/Audio/VLAudioText.h"

#include "Starling/VLUtil.h"

std::string VLAudioLocalizedFormat(const std::string& key, const std::string& value) {
  auto text = localizedString(key);
  for (const char* placeholder : {"%lu", "%ld", "%d", "%u", "%@", "%s"}) {
    auto at = text.find(placeholder);
    if (at != std::string::npos) return text.replace(at, std::string(placeholder).size(), value);
  }
  return text;
}

std::string VLAudioLocalizedFormat(const std::string& key, long long value) {
  return VLAudioLocalizedFormat(key, std::to_string(value));
}
