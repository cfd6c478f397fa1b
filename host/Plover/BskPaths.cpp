/*
 * Answers two data folders in different forms: the background folder as a full path under the home
 * directory, the avatar folder as a "~" path or whatever setCustom3DAvatarPath last set.
 */
#include "Plover/BskPaths.h"

#include <mutex>
#include <optional>

#include "Foundation/NSPathUtilities.h"
#include "Foundation/VLKitShared.h"
#include "Plover/Controls.h"

namespace {
constexpr const char* kCustom3DAvatarPath = "~/Library/Application Support/Velt/data/Custom3DAvatar";
struct CustomAvatarPath {
  std::mutex mutex;
  std::optional<std::string> path;
};
CustomAvatarPath& customAvatarPath() { return *VLKitShared<CustomAvatarPath>(); }
}  // namespace

namespace Bsk {
std::string GetVeltVideoBkgndCustomPath() {
  auto home = NSHomeDirectory();
  // Without a home the answer is empty, not a path that starts at the root's "/Library".
  return home.empty() ? std::string() : home + "/Library/Application Support/Velt/data/VirtualBkgnd_Custom";
}
std::string GetVeltVideoCustom3DAvatarPath() {
  std::lock_guard lock(customAvatarPath().mutex);
  // The default's "~" is left in, so a caller has to expand it before opening files.
  return customAvatarPath().path.value_or(kCustom3DAvatarPath);
}
}  // namespace Bsk

namespace plover_controls {
void setCustom3DAvatarPath(std::optional<std::string> path) {
  std::lock_guard lock(customAvatarPath().mutex);
  customAvatarPath().path = std::move(path);
}
}  // namespace plover_controls
