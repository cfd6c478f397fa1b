#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"

// One option of the chat notification settings, keyed by its type. A caller
// sets the type and the pre-set fields, asks, and reads what it needs.
struct NotificationSettingOption {
  std::int32_t type = 0;
  std::int32_t value = 0;  // non-zero: on
  Bsk::CStringT<char> text;
  std::vector<Bsk::CStringT<char>> texts1, texts2;
  std::int32_t hintLineMode = 1;
  std::int32_t reserved = 0;
  std::int32_t privateUnreadBadge = 1;
  std::int32_t cmcUnreadCount = 1;
  std::int32_t receiveMode = 0;
  std::int32_t receiveSubMode = 0;
};

// The main application's chat notification-settings manager.
class NotificationSettingMgr {
 public:
  virtual ~NotificationSettingMgr() = default;
  // Non-zero when it filled the record.
  virtual std::int32_t GetOption(NotificationSettingOption& option) = 0;
  virtual std::int32_t SetSidebarOption(std::int32_t& type, std::int32_t& value) = 0;
  // Non-zero when the option is on; the mandatory flag goes out.
  virtual std::int32_t GetSidebarOption(std::int32_t& type, std::int32_t& mandatory) = 0;
  // 1 when done; mode 1 starts at the first unread, 2 does not.
  virtual std::int32_t SetHintLine(std::int32_t mode) = 0;
  virtual void SetPrivateUnreadBadge(bool show) = 0;
  virtual std::int32_t SetCMCUnreadCount(bool show) = 0;
  virtual std::int32_t GetInCallMute(std::int32_t& value, std::int32_t second) = 0;
  virtual std::int32_t SetInCallMute(std::int32_t& value) = 0;
};
