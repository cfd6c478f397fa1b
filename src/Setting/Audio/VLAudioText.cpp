/*
 * Looks a text up by its key and puts the value, numbers as decimal text, in place of the first
 * placeholder.
 */
#include "Setting/Audio/VLAudioText.h"

#include "Helper/VLTextPlaceholder.h"
#include "Starling/VLUtil.h"

std::string VLAudioLocalizedFormat(const std::string& key, const std::string& value) {
  return VLReplaceFirstPlaceholder(localizedString(key), {"%lu", "%ld", "%d", "%u", "%@", "%s"}, value);
}

std::string VLAudioLocalizedFormat(const std::string& key, long long value) {
  return VLAudioLocalizedFormat(key, std::to_string(value));
}
