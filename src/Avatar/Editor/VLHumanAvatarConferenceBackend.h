#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"
#include "Egret/BskDeviceInfo.h"
#include "Egret/BskVideoEffects.h"

class IBskCustomAvatarDataAPI;
class IBskVideoAPI;
class VLConfSession;

// The meeting process's editor backend: the current session's video
// interface and its custom-avatar data, the meeting window's reactions.
// Alone it has the photo-generated screens' calls
// (VLHumanAvatarConferenceBackend+PhotoGenerated.cpp).
class VLHumanAvatarConferenceBackend final : public VLHumanAvatarEditorBackend {
 public:
  bool hasStore() override;
  std::int32_t elementCount(std::int32_t category) override;
  const velt_data::Custom3DAvatarElement_s* elementAt(std::int32_t category, std::int32_t index) override;
  std::int32_t colorCount(std::int32_t category) override;
  const velt_data::Custom3DAvatarElementColor_s* colorAt(std::int32_t category, std::int32_t index) override;
  std::int32_t effectCount(std::int32_t category) override;
  const velt_data::Custom3DAvatarElementEffect_s* effectAt(std::int32_t category, std::int32_t index) override;
  velt_data::Custom3DAvatarComponent defaultComponent() override;
  std::optional<VLHumanAvatarRecord> avatarByID(const VLHumanAvatarId& id) override;
  int createAvatar(const velt_data::Custom3DAvatarComponent& component, const std::string& thumb,
                   VLHumanAvatarId& id) override;
  int updateAvatar(const VLHumanAvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                   const std::string& thumb) override;
  // Through the video interface, whatever the store.
  VLHumanAvatarSetting currentSetting() override;
  void applySetting(const VLHumanAvatarSetting& setting) override;

  VLHumanAvatarPreviewRenderer* previewRenderer() override;
  void startAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  void stopAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  void releasePreviewView(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  // With the meeting's options record, all zero.
  void applyAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view,
                          const velt_data::Custom3DAvatarComponent& component) override;
  void setAvatarPreviewCategory(VLHumanAvatarPreviewRenderer& renderer, void* view, int category) override;
  const char* rendererName() const override { return "IBskVideoAPI"; }
  std::shared_ptr<NSImageRep> snapshotPreview(void* view) override;
  std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(const velt_data::Custom3DAvatarComponent& component,
                                                                   double width, double height) override;

  // The download's second argument is the meeting's 0.
  std::optional<int> elementDataReady(const velt_data::Custom3DAvatarElementId& id) override;
  std::optional<int> elementDownloading(const velt_data::Custom3DAvatarElementId& id) override;
  std::optional<int> downloadElement(const velt_data::Custom3DAvatarElementId& id) override;

  void cleanBRBIfNeeded() override;
  const void* eventSender() const override { return nullptr; }

  // The photo-generated screens' calls, through the current session fetched
  // afresh, or the session a camera preview was started in; each answers
  // nothing (empty, NO, null, nullopt) without the video interface.
  using Session = std::shared_ptr<VLConfSession>;
  Session currentConfSession();
  bool hasVideoApi(const Session& session);
  std::string currentCameraId();
  std::vector<BskDeviceInfo> cameraList();
  bool startCameraPreview(const Session& session, void* view, const std::string& deviceID);
  void stopCameraPreview(const Session& session, void* view);
  // The frame the preview shows now; null when the capture fails or gives none.
  std::shared_ptr<NSBitmapImageRep> capturePreviewPicture(const Session& session, void* view);
  bool isMyVideoMirrored(const Session& session);
  std::optional<bool> createAvatarByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& ids,
                                          std::int32_t& status);
  bool hasCustomAvatarData();
  bool hasCustomAvatar(const AvatarId& id);
  bool isCustomAvatarDataReady(const AvatarId& id);
  bool downloadCustomAvatar(const AvatarId& id);

 private:
  // The session's video interface, the current session's, and its
  // custom-avatar data: fetched afresh on every call.
  static IBskVideoAPI* videoApiOf(const Session& session);
  static IBskVideoAPI* currentVideoApi();
  static IBskCustomAvatarDataAPI* customAvatarData();
};
