#include "Avatar/VLSTRealisticAvatarHelper.h"

#include "Helper/VLSingleton.h"

std::shared_ptr<VLSTRealisticAvatarHelper> VLSTRealisticAvatarHelper::shared() {
  return VLSingleton<VLSTRealisticAvatarHelper>::shared();
}
