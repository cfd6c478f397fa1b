#pragma once

// Kept for the avatar creator's operations until they find their pages
// through their own test API; the realistic-avatar hooks use
// testing/Realistic/RealisticAvatarStepTestApi.h.

#include <memory>

#include "testing/Realistic/RealisticAvatarStepTestApi.h"

template <class Page>
std::shared_ptr<Page> VeltSettingRAPageIn(const std::shared_ptr<NSView>& view) {
  return velt_testing::RAPageIn<Page>(view);
}
