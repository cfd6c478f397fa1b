#pragma once

#include <memory>

class VLConfHelper;
class VQConfHelper;

// The meeting's conference session: none while no meeting runs here.
class VLConfSession {
 public:
  static std::shared_ptr<VLConfSession> currentSession();
  static std::shared_ptr<VLConfSession> defaultSession();
  std::shared_ptr<VLConfHelper> vlConfHelper() const;
  std::shared_ptr<VQConfHelper> vqConfHelper() const;
};
