/*
 * Takes a background from a click on the Add tile to a saved setting, and follows up the notes
 * that arrive afterwards. A click leads, directly or through a menu, to the open panel, and the
 * chosen files go down an image path or a video path. Images are checked on a background queue,
 * recorded on the main queue, and the last one is applied at once; a video is only recorded, and
 * is applied when its thumbnail note arrives. The end of a download comes in as a note too, and is
 * applied only if it belongs to the selected tile. Menu, panels and activity indicator are built
 * on first use and kept in members, and the callbacks into the view model hold it weakly.
 */
#pragma once

// Adding backgrounds from the Add tile, the section's alert panels and the
// notes it follows; part of VLVirtualEffectsVBViewModel.

#include <filesystem>

#include "App/VLCEventTrackerProtocol.h"
#include "AppKit/NSScrollView.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSView+VLAppearance.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace vl_vb_add {
inline constexpr std::int32_t kTrackSource = 0, kTrackFeature = 6, kTrackOpenPanelLocation = 50;
inline constexpr std::int32_t kTrackFilesChosen = 39, kTrackPanelCancelled = 20;
inline constexpr long kMenuAppearanceLight = 1, kMenuAppearanceDark = 2, kMenuAnchorCorner = 8;
inline constexpr std::int32_t kLayoutDirection = 1;
inline constexpr std::int64_t kDownloadFailed = 0, kDownloaded = 1, kDeletedByAdmin = 2;
inline constexpr const char* kImageType = "public.image";

inline std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// Fills the "%@" marks from left to right, one per value. Values beyond the last mark are dropped,
// and marks beyond the last value stay in the text.
inline std::string filled(std::string text, const std::vector<std::string>& values) {
  std::size_t from = 0;
  for (const auto& value : values) {
    auto at = text.find("%@", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    // The search resumes behind the inserted value, so a "%@" inside a file name is not taken for
    // a mark: "%@ over %@" with "a%@.mov" and "1280x720" gives "a%@.mov over 1280x720".
    from = at + value.size();
  }
  return text;
}
// The message of a video error code for the video's file name.
inline std::string videoErrorText(std::int64_t code, const std::string& name) {
  // Codes 2 and 3 share one text and differ only in the size they name. A code without its own
  // case, such as 0 or 5, gets the unsupported-format text, which does not name the file.
  switch (code) {
    case 2:
      return filled(localizedString("LN_VBMaximumAllowed_126962"), {name, "1920x1080"});
    case 3:
      return filled(localizedString("LN_VBMaximumAllowed_126962"), {name, "1280x720"});
    case 4:
      return filled(localizedString("LN_VBMinimumAllowed_126962"), {name});
    case 6:
      return filled(localizedString("LN_VBFailedParse_126962"), {name});
    default:
      return localizedString("LN_VBUnsupportedFormat_126962");
  }
}
// The result points into info, so it is valid only while info lives unchanged. It is null when
// info is not an object, the key is absent or its value is not a string.
inline const std::string* stringAt(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return nullptr;
  auto it = info.find(key);
  return it != info.end() && it->is_string() ? it->template get_ptr<const std::string*>() : nullptr;
}
}  // namespace vl_vb_add

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::start() {
  auto& center = NSNotificationCenter::defaultCenter();
  auto weak = this->weakSelf(this);
  center.addObserver(this, kWebImageDownloaded, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->webImageDidDownloaded(note);
  });
  center.addObserver(this, kVBVideoNote, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->noteVBVideoNote(note);
  });
  // The manager posts the end of a download with itself as the object.
  auto manager = mgr();
  // The address is taken after the cast because a base subobject can sit at a different address
  // than manager.get(). virtualBackgroundDownloadDidFinish makes the same cast before it compares,
  // and the two must stay alike. Without a manager of this type no download observer is added.
  const void* sender = dynamic_cast<VLVirtualEffectsMgrCore*>(manager.get());
  if (sender)
    center.addObserver(this, VLVirtualBackgroundDownloadDidFinishNotification, sender,
                       [weak](const NSNotification& note) {
                         if (auto self = weak.lock()) self->virtualBackgroundDownloadDidFinish(note);
                       });
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(
      std::static_pointer_cast<VLOndemandStatusProtocol>(self()));
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::handleAddActionFromView(const std::shared_ptr<NSView>& view) {
  auto manager = mgr();
  bool videoOffered = false;
  // Which support check counts depends on the current setting, smart or green screen. If video is
  // not offered, the menu would hold a single choice, so the click goes straight to picking
  // images.
  if (manager && manager->isDynamicVideoVirtualBkgndEnabled())
    videoOffered = manager->vbSettingIsUseSmartVB() ? manager->isSupportSmartVirtualBackgroundVideo()
                                                    : manager->isSupportGreenVirtualBackgroundVideo();
  if (!videoOffered || !view) return addNewVB(true);
  auto& menu = addMenu();
  // Set on each click, since the menu is kept between clicks and the view may have changed between
  // dark and light.
  menu->config().setAppearance(vl_isDarkMode(*view) ? vl_vb_add::kMenuAppearanceDark : vl_vb_add::kMenuAppearanceLight);
  menu->popupAtPosition({2, view->frame().size.height + 1}, view, vl_vb_add::kMenuAnchorCorner);
}

template <class Copy>
const std::shared_ptr<VLHMenu>& VLVirtualEffectsVBViewModel<Copy>::addMenu() {
  if (addMenu_) return addMenu_;
  addMenu_ = std::make_shared<VLHMenu>();
  // The menu belongs to this object and its items keep these actions, so a strong reference here
  // would form a cycle that keeps both alive.
  auto weak = this->weakSelf(this);
  auto images = VLHMenuItem::itemWithTitle(localizedString("LN_AddImage_126962"));
  images->setAction([weak] {
    if (auto self = weak.lock()) self->addNewVB(true);
  });
  auto video = VLHMenuItem::itemWithTitle(localizedString("LN_AddVideo_126962"));
  video->setAction([weak] {
    if (auto self = weak.lock()) self->addNewVB(false);
  });
  addMenu_->addItem(images);
  addMenu_->addItem(video);
  return addMenu_;
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::addNewVB(bool images) {
  if (!isWindowVisible()) return;
  auto weak = this->weakSelf(this);
  // Video needs the kPinholeType package before a file is chosen. After a successful download the
  // method starts again from the top, so the window and the package are checked anew; another
  // result ends the attempt. Images are not held up here, because addCustomImageWithItems makes
  // its own check when it applies one.
  if (!images && !isInstalled(kPinholeType)) {
    showPinholePrompt(parentWindow(), [weak](VLDownloadResult result) {
      if (auto self = weak.lock(); self && result == VLDownloadResultSucceeded) self->addNewVB(false);
    });
    return;
  }
  // One panel serves both images and video, so appearance, multiple selection and file types must
  // all be set each time. Otherwise a video request would keep the settings of an earlier image
  // request.
  if (!openPanel_) openPanel_ = NSOpenPanel::openPanel();
  auto view = this->collectionView();
  openPanel_->vlAppearanceName = view ? vl_drawingAppearance(*view)->name() : std::string();
  openPanel_->allowsMultipleSelection = images;
  openPanel_->allowedFileTypes =
      images ? std::vector<std::string>{vl_vb_add::kImageType} : std::vector<std::string>{"mov", "mp4"};
  auto completion = [weak, images](long response) {
    auto self = weak.lock();
    if (!self) return;
    // Tracked before the response is examined, so that a cancelled panel is counted as well.
    if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
      tracker->trackSettingInteractionWithSource(
          vl_vb_add::kTrackSource, vl_vb_add::kTrackFeature, vl_vb_add::kTrackOpenPanelLocation,
          response == NSModalResponseOK ? vl_vb_add::kTrackFilesChosen : vl_vb_add::kTrackPanelCancelled,
          images ? "image" : "video");
    auto manager = self->mgr();
    // The immersive state is asked for when the panel closes, not when it opens, because it can
    // change while the user is choosing.
    if (response != NSModalResponseOK || (manager && manager->isImmersiveDisableVB())) return;
    std::vector<std::string> paths;
    for (const auto& url : self->openPanel_->URLs()) paths.push_back(url.string());
    if (images)
      self->addCustomImages(paths);
    else if (!paths.empty())
      self->addCustomVideo(paths.front());
  };
  // The host page gets a free-standing panel, other scenes a sheet on their window. Both run the
  // same completion.
  if (this->scene() == kSceneHostPage)
    openPanel_->beginWithCompletionHandler(completion);
  else
    openPanel_->beginSheetModalForWindow(window(), completion);
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::addCustomImages(const std::vector<std::string>& paths) {
  std::string logged;
  for (const auto& path : paths) logged += (logged.empty() ? "" : ", ") + VLLogger::rotatePIINSString(path);
  VLSettingLog("[%s] %s", this->className().c_str(), logged.c_str());
  if (paths.empty() || !Copy::backend().backgroundRecords()) return;
  auto manager = mgr();
  if (manager) manager->trackVESettingInteractionWithName(kTrackImageAdded, "");
  // Shown before the work leaves the main queue and hidden in the last main-queue block, after the
  // items have been added.
  showActivityIndicator();
  auto weak = this->weakSelf(this);
  // The block holds the manager strongly, so it lasts until the files are checked, but the view
  // model only weakly. If the view model goes away meanwhile, the finished models are dropped
  // without being recorded.
  dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, paths, manager] {
    std::vector<ModelPtr> models;
    for (const auto& chosen : paths) {
      // This leaves only the loop. A return would skip the main-queue block below, and the
      // activity indicator would stay on screen.
      if (!manager) break;
      std::shared_ptr<NSImage> thumbnail;
      auto resized = manager->checkAndResolveSizeImage(chosen, &thumbnail);
      // A file without a thumbnail is left out, and the remaining files are still handled.
      if (!thumbnail) continue;
      // A non-empty result is the path of a file already prepared. With /p/beach.png chosen, the
      // model then carries that path and needs no copy; without a result it carries /p/beach.png
      // itself and is marked as needing a copy. The name is "beach" either way.
      bool copied = resized && !resized->empty();
      auto model = Model::fixedTile(kVLVBItemImage, std::filesystem::path(chosen).stem().string(),
                                    copied ? *resized : chosen, thumbnail);
      model->setNeedCopy(!copied);
      models.push_back(model);
    }
    dispatch_async(dispatch_get_main_queue(), [weak, models] {
      auto self = weak.lock();
      if (!self) return;
      self->addCustomImageWithItems(models);
      self->hideActivityIndicator();
    });
  });
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::addCustomImageWithItems(const std::vector<ModelPtr>& models) {
  auto& backend = Copy::backend();
  if (models.empty() || !backend.backgroundRecords()) return;
  ModelPtr added;
  // Each image is recorded in the order chosen, and a failed record does not stop the ones after
  // it.
  for (std::size_t i = 0; i < models.size(); ++i) {
    const auto& model = models[i];
    VLVirtualEffectsBackend::ImageAdd add{model->path(), model->name(), model->needCopy(), 0, "", false};
    auto record = backend.addBackgroundImage(add);
    // Only the last chosen image becomes the background.
    if (i + 1 == models.size() && record) added = Model::initWithConfVideoBackgroundItem(&*record);
  }
  auto manager = mgr();
  if (!manager) return;
  // Nothing is applied when the last image could not be recorded, even if earlier ones were. With
  // three chosen and the third failing, the first two are recorded and the current background
  // stays.
  if (!added) return manager->reloadDataIfNeed();
  // The package matters only for the smart setting; with green screen the image is applied right
  // away.
  if (manager->vbSettingIsUseSmartVB() && !isInstalled(kPinholeType)) {
    // Captures the new item but not the view model, and looks the manager up again when the answer
    // comes, so the choice takes effect even if this page has closed. If the download does not
    // succeed, the images stay recorded and only the setting is left alone.
    showPinholePrompt(parentWindow(), [added](VLDownloadResult result) {
      auto m = VLRouterCenter::shared().singletonForProtocol<Manager>();
      if (!m) return;
      if (result == VLDownloadResultSucceeded) m->saveVBSettingWithItem(added);
      m->reloadDataIfNeed();
    });
    return;
  }
  manager->saveVBSettingWithItem(added);
  manager->reloadDataIfNeed();
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::addCustomVideo(const std::string& path) {
  if (addCustomVideoToLocalSetting(path)) {
    // Applied once its thumbnail is ready (the video note).
    if (auto manager = mgr()) manager->trackVESettingInteractionWithName(kTrackVideoAdded, "");
    return;
  }
  // The add is tried first, and only a refusal leads to this lookup. The panel appears when a
  // record with the same path exists and the window is visible.
  if (isAlreadyExistsItem(path) && isWindowVisible()) {
    auto& panel = alertPanelAlready();
    panel->setAttributedInfomationText(NSAttributedString(
        vl_vb_add::filled(localizedString("LN_VBAlreadyAdded_126962"), {vl_vb_add::fileName(path)}), NSFont{}));
    showPanel(panel);
  }
}

template <class Copy>
bool VLVirtualEffectsVBViewModel<Copy>::addCustomVideoToLocalSetting(const std::string& path) {
  VLSettingLog("[%s] %s", this->className().c_str(), VLLogger::rotatePIINSString(path).c_str());
  auto& backend = Copy::backend();
  if (!backend.backgroundRecords()) return false;
  if (backend.addBackgroundVideo(path)) return true;
  VLSettingLog("[%s] -vb- the item is nil, add failed: %s", this->className().c_str(),
               VLLogger::rotatePIINSString(path).c_str());
  return false;
}

template <class Copy>
bool VLVirtualEffectsVBViewModel<Copy>::isAlreadyExistsItem(const std::string& path) {
  // Compares by path only, so the same video under another path does not count as existing.
  return Copy::backend().findBackgroundByPath(path).has_value();
}

namespace vl_vb_add {
inline std::shared_ptr<VLAlertPanel> makePanel(NSSize minSize, NSSize maxSize) {
  // The panel opens at its minimum size; the maximum only limits how far it may grow.
  auto panel = std::make_shared<VLAlertPanel>(NSRect{{0, 0}, minSize}, false, false, false, false);
  panel->initWithContentRect(NSRect{{0, 0}, minSize}, 0);
  constexpr unsigned kTopCorners = kCALayerMinXMinYCorner | kCALayerMaxXMinYCorner;
  panel->setImageIcon("");
  if (auto content = panel->contentView()) content->layer().maskedCorners = kTopCorners;
  panel->setMinSize(minSize);
  panel->setMaxSize(maxSize);
  return panel;
}
}  // namespace vl_vb_add

template <class Copy>
const std::shared_ptr<VLAlertPanel>& VLVirtualEffectsVBViewModel<Copy>::alertPanel() {
  // Buttons and the Esc action are set once here. The message is not: noteVBVideoNote sets it
  // before each showing, since it depends on the file and the error code.
  if (alertPanel_) return alertPanel_;
  alertPanel_ = vl_vb_add::makePanel({500, 120}, {560, 360});
  auto weak = this->weakSelf(this);
  alertPanel_->addButtonWithTitle(
      localizedString("LN_VBAlertChooseVideo_126962"),
      [weak] {
        if (auto self = weak.lock()) self->onChooseAnotherVideo();
      },
      true, vl_vb_add::kLayoutDirection);
  alertPanel_->addButtonWithTitle(
      localizedString("Cancel"),
      [weak] {
        if (auto self = weak.lock()) self->closeAlertPanel();
      },
      false, vl_vb_add::kLayoutDirection);
  alertPanel_->setEscBlock([weak] {
    if (auto self = weak.lock()) self->closeAlertPanel();
  });
  return alertPanel_;
}

template <class Copy>
const std::shared_ptr<VLAlertPanel>& VLVirtualEffectsVBViewModel<Copy>::alertPanelAlready() {
  if (alertPanelAlready_) return alertPanelAlready_;
  alertPanelAlready_ = vl_vb_add::makePanel({500, 120}, {560, 360});
  auto weak = this->weakSelf(this);
  // OK and Esc share one closure, so both ways out of the panel do the same thing.
  auto close = [weak] {
    if (auto self = weak.lock()) self->closeAlertPanelAlready();
  };
  alertPanelAlready_->addButtonWithTitle(localizedString("OK"), close, true, vl_vb_add::kLayoutDirection);
  alertPanelAlready_->setEscBlock(close);
  return alertPanelAlready_;
}

template <class Copy>
const std::shared_ptr<VLAlertPanel>& VLVirtualEffectsVBViewModel<Copy>::deletedAlertPanel() {
  if (deletedAlertPanel_) return deletedAlertPanel_;
  // Equal widths in both sizes fix the panel at 448 wide, while its height may run from 120 to
  // 360.
  deletedAlertPanel_ = vl_vb_add::makePanel({448, 120}, {448, 360});
  // This text names no file, so unlike the other two panels it can be set once at creation.
  deletedAlertPanel_->setMessageText(localizedString("LN_VBBackgroundNoLongerAvailable_1157775"));
  deletedAlertPanel_->setAttributedInfomationText(
      NSAttributedString(localizedString("LN_VBBackgroundDeletedByAdmin_1157775"), NSFont{}));
  auto weak = this->weakSelf(this);
  auto close = [weak] {
    if (auto self = weak.lock()) self->closeDeletedAlertPanel();
  };
  deletedAlertPanel_->addButtonWithTitle(localizedString("OK"), close, true, vl_vb_add::kLayoutDirection);
  deletedAlertPanel_->setEscBlock(close);
  return deletedAlertPanel_;
}

// A sheet of the page's window; on a host page, free-standing and centred.
template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::showPanel(const std::shared_ptr<VLAlertPanel>& panel) {
  if (auto parent = parentWindow()) {
    panel->beginSheetOnWindow(parent);
  } else {
    panel->center();
    panel->makeKeyAndOrderFront();
  }
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::showActivityIndicator() {
  if (!activityIndicator_) {
    activityIndicator_ = std::make_shared<VLActivityIndicator>(NSRect{{0, 0}, {70, 70}});
    activityIndicator_->setEffectiveSize(1);
    activityIndicator_->setForegroundColor(vlBlue());
  }
  // An indicator already on screen is left as it is, so repeated calls do not stack up and a
  // single hide ends them all.
  if (activityIndicator_->superview()) return;
  auto view = this->collectionView();
  auto scroll = view ? view->enclosingScrollView() : nullptr;
  if (!scroll) return;
  scroll->addSubview(activityIndicator_);
  auto size = scroll->frame().size;
  // 35 is half of the indicator's side of 70, which centres it: a 600 by 400 scroll view gives the
  // origin (265, 165). The position is worked out when it is shown and is not updated here on a
  // resize.
  activityIndicator_->setFrameOrigin(NSPoint{size.width / 2 - 35, size.height / 2 - 35});
  activityIndicator_->startAnimation();
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::hideActivityIndicator() {
  if (!activityIndicator_) return;
  activityIndicator_->stopAnimation();
  activityIndicator_->removeFromSuperview();
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::noteVBVideoNote(const NSNotification& note) {
  VLSettingLog("[%s] %s", this->className().c_str(), note.name.c_str());
  const auto& info = note.userInfo;
  // The second half of addCustomVideo: a ready thumbnail makes the video with that path the
  // current background.
  if (const auto* ready = vl_vb_add::stringAt(info, "kVLVBThumbReady")) {
    std::string path = *ready;
    // Must come before the loop, so that the search runs over the refreshed items rather than a
    // list read before the video was added. If no item has the path, the setting stays as it is.
    refreshDataAndReloadUI();
    for (const auto& model : allItems_)
      if (model->path() == path) {
        if (auto manager = mgr()) {
          manager->saveVBSettingWithItem(model);
          manager->reloadDataIfNeed();
        }
        break;
      }
    return;
  }
  // A thumbnail error wins if the note carries both keys, and a note with neither is ignored. The
  // value under the key is the video's path, from which the message takes the file name.
  const char* which = vl_vb_add::stringAt(info, "kVLVBThumbError")  ? "kVLVBThumbError"
                      : vl_vb_add::stringAt(info, "kVLVBPlayError") ? "kVLVBPlayError"
                                                                    : nullptr;
  if (!which) return;
  // Stays 0 when the note has no numeric code, which leads to the unsupported-format text. Code 3
  // for /v/clip.mov gives the maximum-size text with "clip.mov" and "1280x720".
  std::int64_t code = 0;
  if (auto it = info.find("VideoError"); it != info.end() && it->is_number()) code = it->template get<std::int64_t>();
  VLSettingLog("[%s] -vb- %s: %d", this->className().c_str(), which, static_cast<int>(code));
  // The call to alertPanel() also builds the panel, which is why alertPanel_ can be used directly
  // below. While the panel is up, a further error is logged but does not replace the message being
  // read.
  if (!isWindowVisible() || alertPanel()->isVisible()) return;
  alertPanel_->setAttributedInfomationText(NSAttributedString(
      vl_vb_add::videoErrorText(code, vl_vb_add::fileName(*vl_vb_add::stringAt(info, which))), NSFont{}));
  showPanel(alertPanel_);
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::virtualBackgroundDownloadDidFinish(const NSNotification& note) {
  // The lists, panels and selection used below belong to the main thread, so a note from another
  // thread is sent there first. It is copied because the reference may no longer be valid when the
  // block runs.
  if (!NSThread::isMainThread()) {
    auto weak = this->weakSelf(this);
    auto copy = note;
    dispatch_async(dispatch_get_main_queue(), [weak, copy] {
      if (auto self = weak.lock()) self->virtualBackgroundDownloadDidFinish(copy);
    });
    return;
  }
  auto manager = mgr();
  // Checked again because the manager found now need not be the one that was registered in
  // start().
  if (!manager || note.object != static_cast<const void*>(dynamic_cast<VLVirtualEffectsMgrCore*>(manager.get())))
    return;
  const auto& info = note.userInfo;
  if (!info.is_object()) return;
  auto resultIt = info.find(VLVirtualBackgroundDownloadResultKey);
  if (resultIt == info.end() || !resultIt->is_number()) return;
  std::string guid, path;
  // GUID and path are both optional and stay empty when absent, but a value that is not a string
  // discards the whole note.
  for (auto [key, out] :
       {std::pair{VLVirtualBackgroundDownloadGUIDKey, &guid}, std::pair{VLVirtualBackgroundDownloadPathKey, &path}}) {
    auto it = info.find(key);
    if (it == info.end()) continue;
    if (!it->is_string()) return;
    *out = it->template get<std::string>();
  }
  auto result = resultIt->template get<std::int64_t>();
  auto w = window();
  bool keyAndVisible = w && w->isVisible() && w->isKeyWindow();
  // Results other than failed and downloaded change no setting here; they only reload. Deletion by
  // the admin also brings up its panel, provided the window is in front and the panel is not
  // already showing.
  if (result != vl_vb_add::kDownloadFailed && result != vl_vb_add::kDownloaded) {
    reloadBoth();
    if (result == vl_vb_add::kDeletedByAdmin && keyAndVisible && !deletedAlertPanel()->isVisible())
      showPanel(deletedAlertPanel_);
    return;
  }
  // A background is applied only while the user has this window in front, and only if the note
  // tells which one it is.
  if (!keyAndVisible || (guid.empty() && path.empty())) return reloadBoth();
  ModelPtr selected;
  for (const auto& model : dataSource_)
    if (model->isSelected()) {
      selected = model;
      break;
    }
  std::string selectedGuid = selected ? selected->guid() : std::string();
  std::string selectedPath = selected ? selected->path() : std::string();
  bool matches =
      (!guid.empty() && !selectedGuid.empty() && guid == selectedGuid) || (!path.empty() && path == selectedPath);
  // Another tile was selected in the meantime, so the finished download must not take over. If the
  // user picks A and then B, the end of A refreshes the tiles and keeps B selected.
  if (!matches) return reloadDataPreservingSelectionWithGUID(selectedGuid, selectedPath, false);
  if (result == vl_vb_add::kDownloadFailed) return reloadBoth();
  auto& backend = Copy::backend();
  // The GUID is tried first, and the path is used when there is no GUID or no record for it.
  auto record = guid.empty() ? std::nullopt : backend.findBackgroundByGUID(guid);
  if (!record && !path.empty()) record = backend.findBackgroundByPath(path);
  // The backend's own state decides, not just the result in the note: a record that is not ready
  // is not applied, and the lists are only reloaded.
  if (record && backend.backgroundRecordState(*record).ready) {
    if (auto model = Model::initWithConfVideoBackgroundItem(&*record)) {
      // While the package is still required, this hands over to its download and returns, so the
      // background is not saved at this point.
      if (isPinholeDownloadRequiredForVBModel(model)) return showPinholeDownloadForVBModel(model);
      manager->saveVBSettingWithItem(model);
    }
  }
  reloadBoth();
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::webImageDidDownloaded(const NSNotification& note) {
  VLSettingLog("[%s] %s", this->className().c_str(), note.name.c_str());
  if (!isWindowVisible() || !enable()) return;
  // The contents of the note are not read; a note that carries an object leads to a full refresh,
  // whichever image it was about.
  if (note.userInfo.is_object())
    refreshDataAndReloadUI();
  else
    VLSettingLog("[%s] theUserInfo is nil", this->className().c_str());
}

template <class Copy>
void VLVirtualEffectsVBViewModel<Copy>::reloadDataPreservingSelectionWithGUID(const std::string& guid,
                                                                              const std::string& path,
                                                                              bool requireDownloading) {
  // The caller passes GUID and path rather than a model, and the search follows the reload, so the
  // selection does not depend on model pointers from before it.
  reloadData();
  ModelPtr match;
  // When both sides have a GUID it alone decides, otherwise the path does. Looking for g1 with
  // path /a, a model with g2 and /a is no match, but one with an empty GUID and /a is.
  for (const auto& model : dataSource_) {
    bool same =
        !guid.empty() && !model->guid().empty() ? model->guid() == guid : !path.empty() && model->path() == path;
    if (same) {
      match = model;
      break;
    }
  }
  if (match) {
    bool select = true;
    // With this flag the tile is selected again only if its record is still downloading. Otherwise
    // the selection left by reloadData() stands.
    if (requireDownloading) {
      auto& backend = Copy::backend();
      auto record = match->guid().empty() ? std::nullopt : backend.findBackgroundByGUID(match->guid());
      if (!record) record = backend.findBackgroundByPath(match->path());
      select = record && backend.backgroundRecordState(*record).downloading;
    }
    // Every model is written, not just the match, so exactly one tile ends up selected.
    if (select)
      for (const auto& model : dataSource_) model->setIsSelected(model == match);
  }
  // Comes last so that the tiles are drawn with the selection set above.
  if (auto view = this->collectionView()) view->reloadData();
}
