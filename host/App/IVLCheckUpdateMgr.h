#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Router singleton of the host's updater: update checks, release notes and
// the update channel (the dogfood channels and their history builds).
class IVLCheckUpdateMgr {
 public:
  virtual ~IVLCheckUpdateMgr() = default;
  virtual bool isNeedAddDogFoodUpdateChannel() = 0;
  virtual bool isEnableManualCheckUpdate() = 0;
  virtual bool requestUserUpdateCheckWithMode(std::int64_t mode) = 0;
  virtual void openReleaseNotes(std::uint64_t source) = 0;
  virtual std::optional<std::string> getAU2UpdatingChannel() = 0;
  virtual std::vector<std::string> getAU2ChannelList() = 0;
  virtual std::vector<std::string> getHistoryChannel() = 0;
  virtual void setAU2UpdatingChannel(const std::string& channel, bool forDogfood) = 0;
  virtual void setAU2UpdatingChannel(const std::string& channel, bool forDogfood, const std::string& subVersion) = 0;
};
