#include "Avatar/VLSTRealisticAvatarHelper.h"

#include "Base/VLSingleton.h"

std::shared_ptr<VLSTRealisticAvatarHelper> VLSTRealisticAvatarHelper::shared() {
  return VLSingleton<VLSTRealisticAvatarHelper>::shared();
}
