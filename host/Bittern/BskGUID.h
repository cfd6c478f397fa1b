#pragma once

#include <string>

namespace Bsk {

// A new random identifier each time one is made.
class BskGUID {
 public:
  BskGUID();
  // 36 characters, upper case, hyphenated (8-4-4-4-12); the format argument is 0.
  std::string GetStr(int format) const;

 private:
  unsigned char bytes_[16];
};

}  // namespace Bsk
