/*
 * Declares the meeting-side answers to the questions the effects manager puts through
 * VLVirtualEffectsBackend. Calls arrive through the base's virtual methods, and replies go back
 * raw, with nullopt standing for a missing interface. No data members are declared here, so an
 * answer cannot come from a value cached in this class. Base operations such as cameras(),
 * storedFilters() and appearanceSettings() are not overridden here, which leaves the class
 * abstract: a subclass has to supply them before an object can be made.
 */
#pragma once

#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

class IBskConfContext;
class IBskVideoAPI;

// The meeting process's backend: the conference interfaces of the current session.
class VLVEConferenceBackend : public VLVirtualEffectsBackend {
 public:
  // The meeting's router posts without a sender.
  const void* eventSender() const override { return nullptr; }
  // This name and the one below are string literals, so callers may keep the pointers and must not
  // free them.
  const char* capabilityInterfaceName() const override { return "pVideoApi"; }
  const char* capabilityOperationName(VLVECapability capability) const override;
  const char* backgroundTypeFieldName() const override { return "vbData.bkg_type_"; }

  std::optional<std::int64_t> policySwitch(VLVEPolicySwitch which) override;
  std::optional<std::int64_t> capability(VLVECapability which) override;
  std::optional<std::int64_t> cameraOption(VLVECameraOption which) override;
  void setCameraOption(VLVECameraOption which, bool enable) override;
  std::optional<VLVEAppearanceState> appearanceState() override;
  std::optional<VLVEBackgroundSetting> backgroundSetting() override;
  std::optional<std::int64_t> cartoonAvatarCount() override;
  // The plain bool answers have no nullopt, so a caller cannot tell a missing interface from a no.
  bool isAvatarOpened() override;
  bool isLipsyncOpened() override;
  bool isSelectedAvatarPhotorealistic() override;
  std::shared_ptr<NSView> fetchBindedRenderView() override;
  void refreshEffects() override;
  std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> appliedFaceMakeups() override;
  bool hasBackgroundListInterfaces() override;
  std::optional<std::vector<BackgroundRecord>> backgroundRecords() override;
  RecordState backgroundRecordState(const BackgroundRecord& record) override;
  std::optional<BackgroundRecord> findBackgroundByGUID(const std::string& guid) override;
  std::optional<BackgroundRecord> findBackgroundByPath(const std::string& path) override;
  std::optional<bool> removeBackground(const std::string& path) override;
  std::optional<std::int64_t> downloadBackgroundOriginal(const BackgroundRecord& record) override;
  bool updateBackgroundSetting(const std::function<void(VLVEBackgroundSetting&)>& change) override;
  std::optional<BackgroundRecord> addBackgroundImage(const ImageAdd& add) override;
  std::optional<BackgroundRecord> addBackgroundVideo(const std::string& path) override;
  std::optional<BackgroundRecord> findDuplicate(const std::string& path, const std::string& sha256) override;
  bool isImmersiveDisableVB() override;

  // Static, so code that holds no backend object can reach the session's interfaces too.
  static IBskVideoAPI* videoApi();
  static IBskConfContext* instanceContext();
};
