#pragma once

#include <string>

namespace Bsk {
// The folder custom backgrounds are written to, under the user's home.
std::string GetVeltVideoBkgndCustomPath();
// The folder of custom 3D-avatar photos, in its "~/..." form.
std::string GetVeltVideoCustom3DAvatarPath();
}  // namespace Bsk
