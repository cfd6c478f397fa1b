/*
 * Builds the edit menu for the tile's avatar and carries out what is chosen in it. onEditButton
 * shows the menu from getEditModeMenu, whose entries call back into the tile through weak
 * captures. Deleting first passes checkPopDeleAvatarAlertIfNeed, then goes to deleteAvatarItem
 * either at once or from the panel's confirm button, and from there to the backend by avatar type.
 * The steps read model() afresh and stop when there is none. The tile keeps the last menu and
 * panel so that it can close them before making new ones.
 */
#pragma once

// The avatar tile's edit menu and what its entries do; included by
// VLVirtualEffectsAvatarTile.h.

#include "AppKit/NSCollectionView.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"

// Pops the menu up under the clicked button, in the collection view, as a
// child of its window.
template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::onEditButton(NSView& sender) {
  VL_CHECK_MAIN_THREAD();
  if (editModeMenu_) editModeMenu_->close();
  editModeMenu_ = getEditModeMenu();
  if (!editModeMenu_) return;
  auto list = collectionView();
  auto parent = sender.superview();
  NSPoint origin = sender.frame().origin;
  // A frame's origin is in its superview's coordinates, so the parent does the conversion to the
  // list's. The drop is subtracted afterwards and is thus measured in the list's coordinates.
  if (parent) origin = parent->convertPointToView(origin, list.get());
  origin.y -= kMenuDrop;
  editModeMenu_->popupAtPosition(origin, list, kMenuAnchorCorner, true);
}

template <class Copy>
std::shared_ptr<VLHMenu> VLVirtualEffectsAvatarTile<Copy>::getEditModeMenu() {
  auto item = model();
  if (!item) return nullptr;
  auto menu = std::make_shared<VLHMenu>();
  auto weak = weakSelf(this);
  auto entry = [&](const char* title, void (VLVirtualEffectsAvatarTile::*action)()) {
    auto row = VLHMenuItem::itemWithTitle(localizedString(title));
    // Captures by value, because the row's action runs long after this function and its locals are
    // gone.
    row->setAction([weak, action] {
      if (auto self = weak.lock()) ((*self).*action)();
    });
    return row;
  };
  // Only cartoon avatars get Edit, Duplicate and the separator; any other type gets a menu with
  // Delete alone.
  if (item->itemType() == kVLVEAvatarCartoon) {
    auto edit = entry(kEdit, &VLVirtualEffectsAvatarTile::onEditMenuActionEdit);
    edit->setEnable(item->dataReady());
    menu->addItem(edit);
    auto duplicate = entry(kDuplicate, &VLVirtualEffectsAvatarTile::onEditMenuActionDuplicate);
    // The test is strict: one below the limit still allows a copy, while reaching it disables the
    // entry and adds the tooltip that says why.
    duplicate->setEnable(humanAvatarCount() < kCartoonLimit);
    if (!duplicate->enable()) duplicate->setToolTip(localizedString(kReachLimitTip));
    menu->addItem(duplicate);
    menu->addItem(VLHMenuItem::separatedItem());
  }
  menu->addItem(entry(kDelete, &VLVirtualEffectsAvatarTile::onEditMenuActionDelete));
  return menu;
}

// Opens the editor once the avatar's data is here; else fetches it and
// redraws this tile.
template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::onEditMenuActionEdit() {
  auto item = model();
  if (!item) return;
  if (!item->dataReady()) {
    item->startDownloadData();
    // Reloaded after the download has been asked for, so the redraw comes with the request already
    // made. The editor isn't opened later by itself; the user has to choose Edit again.
    if (auto list = collectionView()) list->reloadItemsAtIndexPaths({indexPath()});
    return;
  }
  if (!isValid(item->custom3DAvatarId())) return;
  if (auto d = delegate()) d->collectionViewAvatarItemShowHumanAvatarWindow(*this, item);
}

// A copy of the look with a thumbnail file of its own: the source's file
// read again (through the checked reader), or one drawn from the look.
template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::onEditMenuActionDuplicate() {
  auto item = model();
  if (!item || !isValid(item->custom3DAvatarId())) return;
  const auto& source = item->custom3DAvatarId();
  auto& backend = Copy::backend();
  auto record = backend.cartoonAvatarById(source.type, source.index);
  if (!record) return;
  // Stays empty if the source's thumbnail can't be read or turned into a bitmap; the copy is
  // created all the same.
  std::string path;
  if (!record->thumbPath.empty()) {
    auto image = vl_thumbnailWithContentsOfURL(record->thumbPath, kThumbnailPixels);
    auto bitmap = image ? vlBitmapImageRep(*image) : nullptr;
    if (bitmap) path = backend.saveAvatarThumbnail(bitmap);
  } else {
    path = backend.renderAvatarThumbnail(record->component);
  }
  backend.createCartoonAvatar(record->component, path);
  // Comes after the creation, so a reload can take in the new avatar.
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>())
    manager->reloadDataIfNeed();
}

template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::onEditMenuActionDelete() {
  // True means a panel has taken over and its confirm button will do the deletion; false means
  // nothing needs asking and it happens now.
  if (!checkPopDeleAvatarAlertIfNeed()) deleteAvatarItem();
}

// Asks only before the avatar in use goes, as the copy decides; a fresh
// panel each time, attached to the page's window, or its own in a host page.
template <class Copy>
bool VLVirtualEffectsAvatarTile<Copy>::checkPopDeleAvatarAlertIfNeed() {
  VL_CHECK_MAIN_THREAD();
  auto item = model();
  if (!item) return false;
  auto text = Copy::backend().avatarDeleteConfirmationText(item->isEffective());
  // No text from the backend means no confirmation is needed.
  if (!text) return false;
  if (deleAvatarAlert_) deleAvatarAlert_->close();
  auto panel = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
  auto weak = weakSelf(this);
  panel->addButtonWithTitle(localizedString(kConfirm), VLAlertPanel::ActionBlock([weak](VLAlertPanel&, bool* close) {
                              *close = true;
                              // If the tile is gone by the time of the click, the panel just
                              // closes and nothing is deleted.
                              if (auto self = weak.lock()) self->deleteAvatarItem();
                            }),
                            true, kAlertLayoutDirection);
  panel->addButtonWithTitle(localizedString(kCancel),
                            VLAlertPanel::ActionBlock([](VLAlertPanel&, bool* close) { *close = true; }), false,
                            kAlertLayoutDirection);
  panel->setMaxSize(kAlertMaxSize);
  panel->setMinSize(kAlertMinSize);
  panel->setImageIcon({});
  panel->setInfomationText(localizedString(*text));
  deleAvatarAlert_ = panel;
  if (scene_ == kHostPageScene) {
    // Layout runs before centring, because the centred position depends on the panel's final size.
    panel->layoutIfNeeded();
    panel->center();
    panel->makeKeyAndOrderFront();
  } else if (auto* host = dynamic_cast<VLAlertWindowHost*>(view()->window().get())) {
    host->setAlertWindow(panel);
  }
  return true;
}

template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::deleteAvatarItem() {
  VL_CHECK_MAIN_THREAD();
  auto item = model();
  if (!item) return;
  // The type is read from the local item, so at most one branch matches; an avatar of another type
  // is left alone.
  if (item->itemType() == kVLVEAvatarCartoon) deleteCartoonAvatarItem();
  if (item->itemType() == kVLVEAvatarRealistic) deletePhotorealisticAvatarItem();
}

template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::deleteCartoonAvatarItem() {
  auto item = model();
  auto& backend = Copy::backend();
  if (!item || !backend.hasCartoonAvatarStore() || !isValid(item->custom3DAvatarId())) return;
  // A copy, not a reference into the model, since the backend is handed the deletion as a callback
  // and the item may be gone when it runs. Whether the avatar is selected is read now, before
  // anything is removed.
  auto id = item->custom3DAvatarId();
  backend.removeAvatarInOrder(item->isSelected(), [&backend, id] { backend.deleteCartoonAvatar(id.type, id.index); });
}

template <class Copy>
void VLVirtualEffectsAvatarTile<Copy>::deletePhotorealisticAvatarItem() {
  auto item = model();
  auto& backend = Copy::backend();
  // Checks the realistic store and the photorealistic id; the cartoon path uses a separate store
  // and id, so the two can't be mixed.
  if (!item || !backend.hasRealisticAvatarStore() || !isValid(item->photorealisticAvatarId())) return;
  auto id = item->photorealisticAvatarId();
  backend.removeAvatarInOrder(item->isSelected(), [&backend, id] { backend.removeRealisticAvatar(id.type, id.index); });
}
