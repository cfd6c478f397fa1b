/*
 * Resumes avatar choices that had to wait for a download, and opens the avatar window once the
 * default parts are there. A photorealistic avatar needs both the shared video model and its own
 * data: the handler that finds the other part missing defers, and the later one goes on. Both then
 * call checkPackage with one callback that saves the tile and another that rebuilds the section
 * and reloads the view.
 */
#pragma once

// What the human avatar section does when a download ends: the video model,
// an avatar's elements, the default parts; part of
// VLVirtualEffectsHumanAvatarSection.

template <class Copy>
void VLVirtualEffectsHumanAvatarSection<Copy>::onVideoModelDownloaded(bool success) {
  VLSettingLog("onVideoModelDownloaded success:%d", success ? 1 : 0);
  // Done before the success test, so the tiles are refreshed after a failure too.
  reloadCollectionView();
  if (!success) return;
  auto tile = selectedPhotorealisticAvatar();
  if (!tile) return;
  // The avatar's own download note picks the choice up later, when its data has arrived.
  if (!tile->dataReady()) {
    VLSettingLog("video model ready but avatar data not ready, defer apply");
    return;
  }
  applyPhotorealisticAvatarPassively(tile);
}

template <class Copy>
void VLVirtualEffectsHumanAvatarSection<Copy>::applyPhotorealisticAvatarPassively(const std::shared_ptr<Model>& tile) {
  // Only the log line depends on this test; checkPackage is called either way.
  if (!isPackageInstalled()) VLSettingLog("avatar plugins not installed, start download");
  // Section, tile and view are held weakly because the callbacks may run after the page has
  // changed; if the tile is gone by then, nothing is saved.
  auto weak = weakSelf();
  std::weak_ptr<Model> weakTile = tile;
  std::weak_ptr<VLContentCollectionView> weakView = this->collectionView();
  // This path always has the page's window as parent.
  checkPackage(
      collectionWindow(), true,
      [weak, weakTile] {
        auto self = weak.lock();
        auto item = weakTile.lock();
        if (self && item) self->save3DAvatarSettingPassivelyWithModel(item);
      },
      [weak, weakView] {
        if (auto self = weak.lock()) self->reloadData();
        if (auto view = weakView.lock()) view->reloadData();
      });
}

template <class Copy>
void VLVirtualEffectsHumanAvatarSection<Copy>::onCustom3DAvatarAllElementsInAvatarDownloaded(
    const NSNotification& note) {
  VLSettingLog("%s", note.userInfo.dump().c_str());
  auto type = number(note, "type"), index = number(note, "index");
  bool result = number(note, "result") != 0;
  std::shared_ptr<Model> found;
  for (const auto& item : dataSource_)
    if (item->type() == type && item->index() == index) {
      found = item;
      break;
    }
  if (!result) {
    VLSettingLog("result = %d", 0);
    // A failure of the selected avatar goes to the manager; for another tile, or without a
    // manager, reloading the view is enough.
    auto manager = this->manager();
    if (found && found->isSelected() && manager)
      manager->reloadDataIfNeed();
    else
      reloadCollectionView();
    return;
  }
  // A download for a tile no longer selected must not replace the newer choice, so only the view
  // is refreshed.
  if (!found || !found->isSelected()) {
    VLSettingLog("downloadedModel=%s, downloadedModel.isSelected=%d", found ? found->name().c_str() : "(null)",
                 found && found->isSelected() ? 1 : 0);
    reloadCollectionView();
    return;
  }
  // The counterpart of the deferral in onVideoModelDownloaded, which applies the selected avatar
  // once the model is there.
  if (found->itemType() == kVLVEAvatarRealistic && !Realistic::shared()->isVideoModelDownloaded()) {
    VLSettingLog("AI avatar data ready but video model not ready, defer apply");
    reloadCollectionView();
    return;
  }
  auto weak = weakSelf();
  std::weak_ptr<Model> weakTile = found;
  std::weak_ptr<VLContentCollectionView> weakView = this->collectionView();
  checkPackage(
      promptParent(), false,
      [weak, weakTile] {
        auto self = weak.lock();
        auto item = weakTile.lock();
        if (self && item) self->saveHumanAvatarSettingWithItem(item);
      },
      [weak, weakView] {
        if (auto self = weak.lock()) self->reloadData();
        if (auto view = weakView.lock()) view->reloadData();
      });
}

template <class Copy>
void VLVirtualEffectsHumanAvatarSection<Copy>::onCustom3DAvatarAllElementsInDefaultComponentDownloaded(
    const NSNotification& note) {
  VLSettingLog("%s", note.userInfo.dump().c_str());
  // A non-null text says what is missing; it is logged and the handler stops before touching the
  // view.
  if (auto missing = Copy::backend().customAvatarInterfaceMissing()) {
    VLSettingLog("%s", missing);
    return;
  }
  auto window = collectionWindow();
  if (!window || !window->isVisible()) {
    VLSettingLog("window not visible");
    return;
  }
  reloadCollectionView();
  if (number(note, "result") == 0) {
    VLSettingLog("result = %d", 0);
    return;
  }
  auto manager = this->manager();
  bool p = realisticAvailable();
  bool c = manager && manager->isCustom3DAvatarEnabled();
  if (p && c) {
    // With both kinds on offer, only both limits together stop the window: a full cartoon list
    // still leaves room for a realistic avatar.
    if (manager->isCartoonAvatarReachedLimit() && Realistic::shared()->isRealisticAvatarReachedLimit()) {
      VLSettingLog("AvatarsCount limit");
      return;
    }
  } else if (c) {
    if (manager->isCartoonAvatarReachedLimit()) {
      VLSettingLog("cartoonAvatarReachedLimit");
      return;
    }
  } else if (p) {
    // This test applies only when realistic avatars are the sole kind on offer; in a meeting the
    // window then stays closed whatever the count.
    if (VLSettingHelper::isInMeeting()) {
      VLSettingLog("isInMeeting");
      return;
    }
    if (Realistic::shared()->isRealisticAvatarReachedLimit()) {
      VLSettingLog("realisticAvatarReachedLimit");
      return;
    }
  }
  showHumanAvatarWindow({-1, -1});
}
