#pragma once

#include <mutex>
#include <string>

namespace Bsk {
// 1 when the client's version lies in [minVersion, maxVersion): the lower
// end counts in, the upper one out. Versions are dotted numbers ("6.6.10");
// a missing or unreadable one answers 0.
int IsCurrentVersionValid(const char* minVersion, const char* maxVersion);
}  // namespace Bsk

// The client's version, a fact of the simulated host ("6.6.5" at start).
class ClientVersionStore {
 public:
  static constexpr const char* kFirstVersion = "6.6.5";
  static ClientVersionStore& shared();
  std::string version() const;
  void setVersion(std::string version);

 private:
  friend struct VLKitSharedAccess;
  ClientVersionStore() = default;
  mutable std::mutex mutex_;
  std::string version_ = kFirstVersion;
};
