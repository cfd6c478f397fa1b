#pragma once

namespace ps {

// The context's meeting-interface options.
class IPSMeetingUIConfig {
 public:
  virtual ~IPSMeetingUIConfig() = default;
  // 1 when the option that keeps meeting controls from hiding is checked;
  // sets *locked when it knows whether the option is locked.
  virtual int IsCheckedNotAllowAutoHideInterfaces(bool* locked) = 0;
};

}  // namespace ps
