#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The main router's record of the signed-in user as the avatar shows it:
// name, e-mail and how they signed in, and the chat and billing switches.
class IVLPTUserAvatarMgr {
 public:
  virtual ~IVLPTUserAvatarMgr() = default;
  virtual std::optional<std::string> getUserName() = 0;
  virtual std::optional<std::string> getEmail() = 0;
  // 11: signed in with a phone number.
  virtual std::int32_t getLoginType() = 0;
  virtual bool IMEnable() = 0;
  virtual bool isIMChatEnabled() = 0;
  virtual bool isAccountChatDisable() = 0;
  virtual bool isEnableShowPlansBilling() = 0;
};
