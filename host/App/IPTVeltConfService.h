#pragma once

#include "App/CPTServicePtr.h"

// Kind of the conference service handle.
class IPTVeltConfService;

// Interface 34 of the conference service: the main application's meeting
// configuration.
class IPTVeltConfConfig : public IPTServiceInterface {
 public:
  virtual int IsMultiJoinSubProcess() = 0;
  virtual int CanAccessVeltWebService() = 0;
  virtual bool IsHideRecordingSetting() = 0;
  // 2 while the user is in a meeting.
  virtual int GetMeetingState() = 0;
};
