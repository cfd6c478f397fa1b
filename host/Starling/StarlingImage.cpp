#include "Starling/StarlingImage.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>

#include "Starling/Controls.h"

namespace {
std::mutex gMutex;
std::filesystem::path gDirectory;
std::set<std::string> gMissing;

double attribute(const std::string& svg, const char* name) {
  std::regex pattern(std::string("\\b") + name + "=\"([0-9.]+)");
  std::smatch match;
  return std::regex_search(svg, match, pattern) ? std::atof(match[1].str().c_str()) : 0;
}
}  // namespace

namespace starling_controls {
void setResourceDirectory(const std::filesystem::path& directory) {
  std::lock_guard lock(gMutex);
  gDirectory = directory;
}

std::filesystem::path resourceDirectory() {
  std::lock_guard lock(gMutex);
  if (!gDirectory.empty()) return gDirectory;
  if (const char* env = std::getenv("VELT_RESOURCE_DIR"); env && *env) return env;
  return VELT_SOURCE_RESOURCE_DIR;
}

void setImageMissing(const std::string& name, bool missing) {
  std::lock_guard lock(gMutex);
  if (missing)
    gMissing.insert(name);
  else
    gMissing.erase(name);
}
void resetImages() {
  std::lock_guard lock(gMutex);
  gDirectory.clear();
  gMissing.clear();
}
}  // namespace starling_controls

std::shared_ptr<NSImage> resourceSvgImage(const std::string& name) {
  // Resource names are plain names, never paths.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
  {
    std::lock_guard lock(gMutex);
    if (gMissing.count(name)) return nullptr;
  }
  std::ifstream in(starling_controls::resourceDirectory() / "images" / (name + ".svg"));
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  return std::make_shared<NSImage>(name, NSSize{attribute(svg, "width"), attribute(svg, "height")});
}
