#include "Plover/BskPaths.h"

#include "Foundation/NSPathUtilities.h"

namespace Bsk {
std::string GetVeltVideoBkgndCustomPath() {
  auto home = NSHomeDirectory();
  return home.empty() ? std::string() : home + "/Library/Application Support/Velt/data/VirtualBkgnd_Custom";
}
std::string GetVeltVideoCustom3DAvatarPath() { return "~/Library/Application Support/Velt/data/Custom3DAvatar"; }
}  // namespace Bsk
