#pragma once

#include <memory>
#include <optional>

// The main process's source of the auto-hide answers: the settings service's
// scene-1 context and its meeting sub-interface.
class VLSTAutoHideSource {
 public:
  virtual ~VLSTAutoHideSource() = default;
  virtual int isWebEnableAutoHideInterfaces() = 0;
  // None when the context lacks the sub-interface; sets *locked when it reports it.
  virtual std::optional<int> isCheckedNotAllowAutoHideInterfaces(bool* locked) = 0;
};

// Class-method facade for the meeting option that keeps the meeting controls
// from hiding automatically.
class VLSTMeetingHelper {
 public:
  static bool isWebEnableAutoHideInterfaces();
  // YES (and *locked untouched) without a source; *locked starts as YES.
  static bool isCheckedNotAllowAutoHideInterfaces(bool* locked);
  static void toggleAutoHideInterfaces();

  // Until the settings-service context answers these questions, the main
  // process's source is given here; none means the context is missing.
  static void setAutoHideSourceForTesting(std::shared_ptr<VLSTAutoHideSource> source);
};
