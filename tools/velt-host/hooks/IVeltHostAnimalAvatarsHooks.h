#pragma once

// The animal avatars section of the effects page on screen (the stand-alone
// window's, else the first live page's), as its user works it. Refused
// without this process's effects manager or an effects page.

#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/AvatarTilesRecords.h"
#include "testing/Result.h"

class IVeltHostAnimalAvatarsHooks : public VeltHostHookArea {
 public:
  virtual velt_testing::Result<velt_testing::AnimalAvatarsState> animalAvatars() = 0;
  // Whether the section took the click on the tile of that name.
  virtual velt_testing::Result<bool> clickAnimal(const std::string& name) = 0;
  virtual velt_testing::Result<> flipAnimalSwitch() = 0;
};
