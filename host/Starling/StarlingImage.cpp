#include "Starling/StarlingImage.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>

#include "Foundation/RecordLimit.h"
#include "Foundation/VLDataDirectory.h"
#include "Starling/Controls.h"

namespace {
std::mutex gMutex;
std::filesystem::path gDirectory;
std::set<std::string> gMissing;
// The named images handed out, read once; any change of the facts forgets them.
std::map<std::string, std::shared_ptr<NSImage>> gNamed;
// The sizes of the SVG files read, by path: every tile asks for its icons, and
// reading and scanning the file each time was most of a list's reload.
std::map<std::string, NSSize> gSvgSizes;
// Sizes a test gives named images in place of their files'.
std::map<std::string, NSSize> gSizeOverrides;
// The files asked for that the folder does not hold.
std::set<std::string> gNotFound;

void noteNotFound(std::string file) {
  std::lock_guard lock(gMutex);
  if (gNotFound.size() < kMaxRecorded) gNotFound.insert(std::move(file));
}

double attribute(const std::string& svg, const std::regex& pattern) {
  std::smatch match;
  return std::regex_search(svg, match, pattern) ? std::atof(match[1].str().c_str()) : 0;
}
}  // namespace

namespace starling_controls {
void setResourceDirectory(const std::filesystem::path& directory) {
  std::lock_guard lock(gMutex);
  gDirectory = directory;
  gNamed.clear();
  gSvgSizes.clear();
}

std::filesystem::path resourceDirectory() {
  std::lock_guard lock(gMutex);
  if (!gDirectory.empty()) return gDirectory;
  if (const char* env = std::getenv("VELT_RESOURCE_DIR"); env && *env) return env;
  return VLDataDirectory("resources", VELT_SOURCE_RESOURCE_DIR);
}

void setImageMissing(const std::string& name, bool missing) {
  std::lock_guard lock(gMutex);
  gNamed.clear();
  gSvgSizes.clear();
  if (missing)
    gMissing.insert(name);
  else
    gMissing.erase(name);
}
void setImageSize(const std::string& name, std::optional<NSSize> size) {
  std::lock_guard lock(gMutex);
  gNamed.clear();
  if (size)
    gSizeOverrides[name] = *size;
  else
    gSizeOverrides.erase(name);
}
std::set<std::string> imagesNotFound() {
  std::lock_guard lock(gMutex);
  return gNotFound;
}
void resetImages() {
  std::lock_guard lock(gMutex);
  gDirectory.clear();
  gMissing.clear();
  gNotFound.clear();
  gSizeOverrides.clear();
  gNamed.clear();
  gSvgSizes.clear();
}
}  // namespace starling_controls

namespace {
// Resource names are plain names, never paths.
bool isResourceName(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
  std::lock_guard lock(gMutex);
  return !gMissing.count(name);
}
}  // namespace

std::shared_ptr<NSImage> resourceSvgImage(const std::string& name) {
  if (!isResourceName(name)) return nullptr;
  const auto path = (starling_controls::resourceDirectory() / "images" / (name + ".svg")).string();
  {
    std::lock_guard lock(gMutex);
    if (auto it = gSizeOverrides.find(name); it != gSizeOverrides.end())
      return std::make_shared<NSImage>(name, it->second);
    // A fresh image each time, as callers may change theirs; only the read is kept.
    if (auto it = gSvgSizes.find(path); it != gSvgSizes.end()) return std::make_shared<NSImage>(name, it->second);
  }
  std::ifstream in(path);
  if (!in) {
    noteNotFound(name + ".svg");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  // Compiled once: themes load many images.
  static const std::regex width("\\bwidth=\"([0-9.]+)");
  static const std::regex height("\\bheight=\"([0-9.]+)");
  const NSSize size{attribute(svg, width), attribute(svg, height)};
  std::lock_guard lock(gMutex);
  gSvgSizes.emplace(path, size);
  return std::make_shared<NSImage>(name, size);
}

std::shared_ptr<NSImage> resourceImage(const std::string& name) {
  if (!isResourceName(name)) return nullptr;
  auto image =
      NSImage::initWithContentsOfFile((starling_controls::resourceDirectory() / "images" / (name + ".png")).string());
  if (!image) noteNotFound(name + ".png");
  return image ? std::make_shared<NSImage>(name, image->size()) : nullptr;
}

std::shared_ptr<NSImage> resourceNamedImage(const std::string& name) {
  // Keyed by where it is read from, as the folder may change.
  const auto key = (starling_controls::resourceDirectory() / name).string();
  {
    std::lock_guard lock(gMutex);
    if (auto it = gNamed.find(key); it != gNamed.end()) return it->second;
  }
  auto image = resourceSvgImage(name);
  std::lock_guard lock(gMutex);
  if (image) gNamed.emplace(key, image);
  return image;
}
