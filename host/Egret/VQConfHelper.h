#pragma once

#include <memory>
#include <string>

// The meeting process's view of the main application.
class VQConfHelper {
 public:
  static std::shared_ptr<VQConfHelper> sharedConfHelper();
  bool isPTLogin() const;
  // The access token a host-join carries; empty when none. Only ever tested
  // for emptiness, never logged.
  std::string getHostJoinVak() const;
  // YES in a second meeting joined from the same application.
  bool IsMultiJoinSubProcess() const;
};
