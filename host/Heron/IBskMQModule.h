#pragma once

#include <string>

// One module of the message-queue registry. Interfaces are handed out as
// untyped pointers that the caller casts to the class the id names; the
// module keeps ownership.
class IBskMQModule {
 public:
  virtual ~IBskMQModule() = default;
  virtual void* GetInterface(const std::string& interfaceID) = 0;
};
