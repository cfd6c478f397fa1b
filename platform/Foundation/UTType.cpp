/*
 * Looks up type identifiers by file extension in a fixed table, and searches the same table by
 * identifier to tell whether a type is an image.
 */
#include "Foundation/UTType.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
struct Type {
  const char* identifier;
  bool image;
};
const std::map<std::string, Type>& table() {
  static const std::map<std::string, Type> types = {
      {"jpg", {"public.jpeg", true}},
      {"jpeg", {"public.jpeg", true}},
      {"png", {"public.png", true}},
      {"gif", {"com.compuserve.gif", true}},
      {"bmp", {"com.microsoft.bmp", true}},
      {"tif", {"public.tiff", true}},
      {"tiff", {"public.tiff", true}},
      {"heic", {"public.heic", true}},
      {"webp", {"org.webmproject.webp", true}},
      {"mp4", {"public.mpeg-4", false}},
      {"mov", {"com.apple.quicktime-movie", false}},
      {"txt", {"public.plain-text", false}},
      {"pdf", {"com.adobe.pdf", false}},
  };
  return types;
}
}  // namespace

namespace UTType {
// The extension comes without its dot and in any case: "JPG" is found, ".jpg" is not.
std::optional<std::string> preferredIdentifierForExtension(const std::string& extension) {
  std::string lower = extension;
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto it = table().find(lower);
  if (it == table().end()) return std::nullopt;
  return it->second.identifier;
}
bool conformsToImage(const std::string& identifier) {
  // The first match is enough: rows that share an identifier, such as "jpg" and "jpeg", carry the
  // same image flag.
  for (const auto& [extension, type] : table())
    if (identifier == type.identifier) return type.image;
  return false;
}
}  // namespace UTType
