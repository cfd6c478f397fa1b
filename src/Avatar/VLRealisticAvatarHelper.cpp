#include "Avatar/VLRealisticAvatarHelper.h"

#include "Helper/VLSingleton.h"

std::shared_ptr<VLRealisticAvatarHelper> VLRealisticAvatarHelper::shared() {
  return VLSingleton<VLRealisticAvatarHelper>::shared();
}
