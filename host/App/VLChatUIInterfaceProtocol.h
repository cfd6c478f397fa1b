#pragma once

#include <memory>
#include <string>
#include <vector>

// A chat group as the chat module keeps it.
struct VLChatSessionGroup {
  std::string m_gID;
};

// One chat session of the chat module.
class VLChatSession {
 public:
  virtual ~VLChatSession() = default;
  virtual bool isGroup() const = 0;
  // Null when the session has no group record.
  virtual std::shared_ptr<VLChatSessionGroup> getSessionGroup() const = 0;
};

// Router singleton of the chat module's user interface.
class VLChatUIInterfaceProtocol {
 public:
  virtual ~VLChatUIInterfaceProtocol() = default;
  virtual std::vector<std::shared_ptr<VLChatSession>> chatSessions() { return {}; }
};
