#include "Avatar/VLRealisticAvatarHelper.h"

#include "Base/VLSingleton.h"

std::shared_ptr<VLRealisticAvatarHelper> VLRealisticAvatarHelper::shared() {
  return VLSingleton<VLRealisticAvatarHelper>::shared();
}
