#pragma once

#include <string>

class IBskMQModule;

// The host's message-queue service registry: modules by id.
class IBskMQService {
 public:
  virtual ~IBskMQService() = default;
  virtual IBskMQModule* GetModule(const std::string& moduleID) = 0;
};

// The registry's service object, or null while the host has none.
IBskMQService* BskMQ_GetService();
