#pragma once

#include <cstdint>
#include <memory>

class VLConfHelper;
class VQConfHelper;
class VLVideoHelper;
class VLUserHelper;

// The meeting's conference session: none while no meeting runs here. The
// simulated meeting numbers its sessions from 1; the default session (0)
// reaches the current one's interfaces.
class VLConfSession {
 public:
  explicit VLConfSession(std::uint32_t number = 0) : number_(number) {}
  static std::shared_ptr<VLConfSession> currentSession();
  static std::shared_ptr<VLConfSession> defaultSession();
  // None while the simulated meeting lacks it ("VLConfHelper").
  std::shared_ptr<VLConfHelper> vlConfHelper() const;
  std::shared_ptr<VQConfHelper> vqConfHelper() const;
  // None while the session hands out no helpers.
  std::shared_ptr<VLVideoHelper> vlVideoHelper() const;
  std::shared_ptr<VLUserHelper> vlUserHelper() const;
  std::uint32_t numberForTesting() const { return number_; }

 private:
  std::uint32_t number_;
};
