#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Heron/IBskMQService.h"

class BskMQModule;

// The in-memory registry behind BskMQ_GetService. Looked up from any thread.
class BskMQService : public IBskMQService {
 public:
  static BskMQService& shared();

  IBskMQModule* GetModule(const std::string& moduleID) override;

  void registerInterface(const std::string& moduleID, const std::string& interfaceID, void* interface);
  void unregisterInterface(const std::string& moduleID, const std::string& interfaceID);
  void setAvailable(bool available);
  bool available() const;
  void reset();

 private:
  friend struct VLKitSharedAccess;
  BskMQService();
  ~BskMQService() override;

  mutable std::mutex mutex_;
  bool available_ = true;
  // Modules are never freed while the process runs: callers may hold them.
  std::map<std::string, std::unique_ptr<BskMQModule>> modules_;
  std::vector<std::unique_ptr<BskMQModule>> retired_;
};
