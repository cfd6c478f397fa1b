#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"

// Router singleton: the main application's user-interface helper.
class IVLPTUIHelper {
 public:
  virtual ~IVLPTUIHelper() = default;
  virtual bool isInMeeting() = 0;
  virtual void restartTheApplication() {}
  // Sends a new profile picture to the account.
  virtual void uploadAvatar(std::shared_ptr<NSImage> image) { (void)image; }
  // Where the user works today: 1 office, 2 remote, 0 none.
  virtual bool setUserWorkLocation(std::int64_t location, std::string* requestId) {
    (void)location, (void)requestId;
    return false;
  }
  // The account's web domain and the version the client shows.
  virtual std::optional<std::string> VeltDomain() { return std::nullopt; }
  virtual std::optional<std::string> getVeltDisplayingVersionNumber() { return std::nullopt; }
  virtual void showAboutView() {}
  virtual bool isCoBrandEnable() { return false; }
  virtual bool isGovUser() { return false; }
  virtual bool isFeedbackOff() { return false; }
  // The administrator's policy against reporting a problem.
  virtual bool disableReportProblemGPO() { return false; }
  // Whether the feedback survey is offered.
  virtual bool isEnableSurveyFeedback() { return false; }
};
