#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Plover/Custom3DAvatarElement.h"
#include "Plover/PhotorealisticAvatarElement.h"

// The editor's own records where the two services' differ.
// An avatar by kind and index; {-1, -1} is none.
struct VLHumanAvatarId {
  std::int32_t type = -1;
  std::int32_t index = -1;
};
// The avatar every scene uses. The meeting's setting has a third value,
// kept as read; the settings service's has none (0).
struct VLHumanAvatarSetting {
  VLHumanAvatarId id;
  std::int32_t third = 0;
};
// What the editor reads of a stored avatar.
struct VLHumanAvatarRecord {
  velt_data::Custom3DAvatarComponent component;
  // Non-zero: Apply saves a new avatar instead of overwriting this one.
  std::int32_t createOnSave = 0;
};

// The renderer a preview started on, as its backend answered it. Only that
// backend reads it: a preview stops on the renderer it started on.
class VLHumanAvatarPreviewRenderer;

// Every call the avatar editor makes to its process's services: the
// meeting's (VLHumanAvatarConferenceBackend) or the settings service's of
// scene 1 (VLSTHumanAvatarServiceBackend). Each call looks its interface up
// afresh and answers nothing (0, null, nullopt, none) without it.
class VLHumanAvatarEditorBackend {
 public:
  virtual ~VLHumanAvatarEditorBackend() = default;

  // The avatar store: the meeting's custom-avatar data, scene 1's 3D-avatar
  // configuration.
  virtual bool hasStore() = 0;
  virtual std::int32_t elementCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElement_s* elementAt(std::int32_t category, std::int32_t index) = 0;
  virtual std::int32_t colorCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementColor_s* colorAt(std::int32_t category, std::int32_t index) = 0;
  virtual std::int32_t effectCount(std::int32_t category) = 0;
  virtual const velt_data::Custom3DAvatarElementEffect_s* effectAt(std::int32_t category, std::int32_t index) = 0;
  virtual velt_data::Custom3DAvatarComponent defaultComponent() = 0;
  virtual std::optional<VLHumanAvatarRecord> avatarByID(const VLHumanAvatarId& id) = 0;
  // The store's answers: 1 when created (with the new id), non-zero when updated.
  virtual int createAvatar(const velt_data::Custom3DAvatarComponent& component, const std::string& thumb,
                           VLHumanAvatarId& id) = 0;
  virtual int updateAvatar(const VLHumanAvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                           const std::string& thumb) = 0;

  // The current avatar setting, and applying one.
  virtual VLHumanAvatarSetting currentSetting() = 0;
  virtual void applySetting(const VLHumanAvatarSetting& setting) = 0;

  // The live preview's renderer: the meeting's video interface, scene 1's
  // render manager. Null without it.
  virtual VLHumanAvatarPreviewRenderer* previewRenderer() = 0;
  virtual void startAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) = 0;
  virtual void stopAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) = 0;
  virtual void releasePreviewView(VLHumanAvatarPreviewRenderer& renderer, void* view) = 0;
  virtual void applyAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view,
                                  const velt_data::Custom3DAvatarComponent& component) = 0;
  virtual void setAvatarPreviewCategory(VLHumanAvatarPreviewRenderer& renderer, void* view, int category) = 0;
  // The renderer's interface as the not-available line names it.
  virtual const char* rendererName() const = 0;
  // The preview's picture for the thumbnail; nil without its renderer.
  virtual std::shared_ptr<NSImageRep> snapshotPreview(void* view) = 0;
  // The look drawn at that size; nullopt without the renderer, and whatever
  // it answered (maybe no picture) otherwise.
  virtual std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(
      const velt_data::Custom3DAvatarComponent& component, double width, double height) = 0;

  // An element's data: the service's answer, nullopt without its interface.
  virtual std::optional<int> elementDataReady(const velt_data::Custom3DAvatarElementId& id) = 0;
  virtual std::optional<int> elementDownloading(const velt_data::Custom3DAvatarElementId& id) = 0;
  virtual std::optional<int> downloadElement(const velt_data::Custom3DAvatarElementId& id) = 0;

  // Clears the user's be-right-back state: the meeting's reactions, or the
  // meeting processes over the bus.
  virtual void cleanBRBIfNeeded() = 0;

  // The object the process's service posts its router events with (scene
  // 1's context; none in a meeting).
  virtual const void* eventSender() const = 0;
};
