#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Avatar/Editor/VLHumanAvatarEditorBackend.h"

// The main process's editor backend: scene 1's 3D-avatar configuration and
// render manager of the settings service, and the bus to the meeting
// processes.
class VLSTHumanAvatarServiceBackend final : public VLHumanAvatarEditorBackend {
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
  // The avatar of every scene, asked and set with the service's first argument 1.
  VLHumanAvatarSetting currentSetting() override;
  void applySetting(const VLHumanAvatarSetting& setting) override;

  VLHumanAvatarPreviewRenderer* previewRenderer() override;
  void startAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  void stopAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  void releasePreviewView(VLHumanAvatarPreviewRenderer& renderer, void* view) override;
  void applyAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view,
                          const velt_data::Custom3DAvatarComponent& component) override;
  void setAvatarPreviewCategory(VLHumanAvatarPreviewRenderer& renderer, void* view, int category) override;
  const char* rendererName() const override { return "IPSRenderMgr"; }
  // The render manager's 240 x 240 picture.
  std::shared_ptr<NSImageRep> snapshotPreview(void* view) override;
  // No picture when the configuration fails.
  std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(const velt_data::Custom3DAvatarComponent& component,
                                                                   double width, double height) override;

  // The download takes the id alone.
  std::optional<int> elementDataReady(const velt_data::Custom3DAvatarElementId& id) override;
  std::optional<int> elementDownloading(const velt_data::Custom3DAvatarElementId& id) override;
  std::optional<int> downloadElement(const velt_data::Custom3DAvatarElementId& id) override;

  // The meeting processes hear it over the bus.
  void cleanBRBIfNeeded() override;
  const void* eventSender() const override;
};
