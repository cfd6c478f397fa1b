/*
 * Reads a component's version out of a framework's property list.
 */
#include "Download/Components/VLCodeSnippetDownloadObject.h"

#include <filesystem>

#include "Foundation/NSPropertyListSerialization.h"

std::string VLCodeSnippetDownloadObject::currentVersionInPath(const std::string& path) {
  auto files = relatedFiles();
  // Only the first related file is consulted. With path "/P" and first file "A.framework", the
  // list read is "/P/A.framework/Versions/A/Resources/Info.plist".
  if (path.empty() || files.empty() || files.front().empty()) return {};
  auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(
      std::filesystem::path(path) / (files.front() + "/Versions/A/Resources/Info.plist"));
  if (!list || !list->is_object()) return {};
  auto version = list->find("CFBundleVersion");
  return version != list->end() && version->is_string() ? version->get<std::string>() : std::string();
}
