/*
 * Declares a scene's wrapper around the share configuration and capture interfaces, together with
 * its hold on the shared capture sink. Settings can be used without registering; registerSink is
 * needed only for callbacks.
 */
#pragma once

#include <memory>
#include <optional>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

// A forward declaration is enough because the slot stores a plain pointer; the full type is needed
// where the sink is created and deleted.
class VLPSShareCaptureMgrSink;
namespace ps {
class IPSShareCaptureMgr;
class IPSShareConfig;
}  // namespace ps

// The scene's screen-share settings and capture.
class VLPSShareMgr : public VLPSObject {
 public:
  explicit VLPSShareMgr(VLPSScene scene);
  ~VLPSShareMgr() override;
  static std::shared_ptr<VLPSShareMgr> defaultShared();
  static std::shared_ptr<VLPSShareMgr> clipsShared();

  void registerSink();
  void unregisterSink();

  // Both lookups return null while there is no share agent, so callers must check the result.
  ps::IPSShareConfig* shareConfig() const;
  ps::IPSShareCaptureMgr* shareCaptureMgr() const;

  void setMagicWindowFilterOnOFF(bool on);
  void changeShareFilterWindowID(std::optional<long> windowID, bool on);
  void setSupportCaptureRetina(bool support);
  void updateShareFilterMode();
  void updateHighlightMouseClick(bool highlight);
  void setOptimizeForVideoCapture(bool optimize);
  // YES without the share configuration: desktop sharing is not offered.
  bool isShareDesktopDisabled();
  bool isMultiSelectAppShareTooltipDisabled();
  void disableMultiSelectAppShareTooltip(bool disable);
  bool isMultiSelectDesktopShareTooltipDisabled();
  void disableMultiSelectDesktopShareTooltip(bool disable);
  // 1 without the share configuration.
  long getMaxNumberSelectMultiDesktop();

 private:
  // The slot does not own the sink: other scenes may hold the same one.
  VLPSSharedSinkSlot<VLPSShareCaptureMgrSink> sink_;
};
