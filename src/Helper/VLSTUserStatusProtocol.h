#pragma once

// Changes of the signed-in user's assistant options, posted to every target.
class VLSTUserStatusProtocol {
 public:
  virtual ~VLSTUserStatusProtocol() = default;
  virtual void onUserVeltAssistantOptionChanged() {}
  virtual void onUserVeltAssistantMeetingOptionChanged() {}
  virtual void onUserVeltAssistantPhoneOptionChanged() {}
  virtual void onUserVeltAssistantPhoneHideOptionChanged() {}
};
