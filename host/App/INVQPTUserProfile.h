#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The signed-in user's profile, as the main application keeps it.
class INVQPTUserProfile {
 public:
  virtual ~INVQPTUserProfile() = default;
  virtual std::int32_t GetLoginType() = 0;
  virtual Bsk::CStringT<char> GetEmailAddress() = 0;
  virtual Bsk::CStringT<char> GetPictureLocalPath() = 0;
  virtual Bsk::CStringT<char> GetDisplayName() = 0;
  virtual Bsk::CStringT<char> GetFirstName() = 0;
  virtual Bsk::CStringT<char> GetLastName() = 0;

  // The phone and meeting assistant as the web configures it.
  virtual int IsWebEnableVeltAssistant() = 0;
  virtual int IsWebEnableHideVeltPhoneAssistantOnIdle() = 0;
  virtual int IsWebLockedVeltAssistantForPhone() = 0;
  virtual int IsWebEnableVeltAssistantForMeeting() = 0;
  virtual int IsWebLockedVeltAssistantForMeeting() = 0;
  virtual int IsSupportVeltAssistentForMeeting() = 0;
  virtual int IsWebEnableVeltAssistantForPhone() = 0;
  virtual int HasWebModifiedVeltAssistantPhoneManually() = 0;

  virtual int IsVeltClipsEnabled() = 0;
  virtual int IsVeltClipsCreateNewAllowed() = 0;
  virtual int IsCalendarSidePanelEnabled() = 0;
  // The host's notice about the account's plan is to be shown instead of its details.
  virtual int IsNoticeTipEnabled() { return 0; }
};
