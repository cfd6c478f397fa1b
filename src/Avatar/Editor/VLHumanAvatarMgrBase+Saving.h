#pragma once

// Leaving the editor: the unsaved-changes question, Cancel and Apply.
// Included by VLHumanAvatarMgrBase+Editor.h.

#include "Avatar/Editor/VLHumanAvatarMgrBase+EditorData.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLThreadCheck.h"

template <class Copy>
bool VLHumanAvatarMgrBase<Copy>::needShowExitView() {
  VL_CHECK_MAIN_THREAD();
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return false;
  Component reference;
  if (isValid(avatarID_)) {
    auto record = backend.avatarByID(editorID(avatarID_));
    if (!record) return false;
    if (record->createOnSave != 0) return true;
    reference = std::move(record->component);
  } else {
    reference = backend.defaultComponent();
  }
  if (reference.elements.empty()) return false;
  auto current = getSelectComponentData();
  // A none-capable tab puts {-1, -1} for a category the avatar lacks: no change.
  using vl_human_avatar::validElements;
  return validElements(reference.elements) != validElements(current.elements) || reference.colors != current.colors ||
         reference.effects != current.effects;
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::humanAvatarDidCancel() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogSignature(VL_LOG_FUNCTION, __LINE__);
  updataHumanAvatarActiveLabel(0);
  closeHumanAvatarWindow();
}

// Saves a new avatar, or the edited one, with a thumbnail of the preview,
// makes it current, then closes whatever the store answered. An edit whose
// new thumbnail could not be written is not saved: the record keeps its
// picture, which an empty path would replace.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::humanAvatarDidSave() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogSignature(VL_LOG_FUNCTION, __LINE__);
  updataHumanAvatarActiveLabel(0);
  auto& backend = Copy::backend();
  if (!backend.hasStore()) return;
  Id newID{-1, -1};
  auto component = getSelectComponentData();
  std::shared_ptr<NSImageRep> image;
  if (viewController_) image = backend.snapshotPreview(static_cast<NSView*>(viewController_->videoPreview().get()));
  auto thumbnail = saveImageWithImageRep(image);
  bool isNew = !isValid(avatarID_);
  if (!isNew) {
    auto record = backend.avatarByID(editorID(avatarID_));
    isNew = record && record->createOnSave != 0;
  }
  VLSettingLog("isNewCreate:%d", isNew ? 1 : 0);
  auto setting = backend.currentSetting();
  bool success;
  if (isNew) {
    auto created = editorID(newID);
    success = backend.createAvatar(component, thumbnail, created) == 1;
    newID = {created.type, created.index};
    // An id the store cannot have made counts as a failure.
    success = success && isValid(newID);
    if (success) setting.id = created;
  } else if (thumbnail.empty()) {
    VLSettingLog("no thumbnail written, avatar %d/%d kept as it was", avatarID_.type, avatarID_.index);
    success = false;
  } else {
    success = backend.updateAvatar(editorID(avatarID_), component, thumbnail) != 0;
    if (success) setting.id = editorID(avatarID_);
  }
  const auto& saved = isNew ? newID : avatarID_;
  VLSettingLog("isSuccess:%d avatar %d/%d", success ? 1 : 0, saved.type, saved.index);
  if (success) backend.applySetting(setting);
  closeHumanAvatarWindow();
}
