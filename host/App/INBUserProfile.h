#pragma once

#include "Plover/CStringT.h"

// The signed-in user's profile as the settings service's context hands it out.
class INBUserProfile {
 public:
  virtual ~INBUserProfile() = default;
  virtual Bsk::CStringT<char> GetUserName() = 0;
  virtual Bsk::CStringT<char> GetAccountID() = 0;
  virtual Bsk::CStringT<char> GetUserID() = 0;
};
