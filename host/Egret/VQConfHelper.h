#pragma once

#include <memory>

// The meeting process's view of the main application.
class VQConfHelper {
 public:
  static std::shared_ptr<VQConfHelper> sharedConfHelper();
  bool isPTLogin() const;
};
