// The personal wallpaper window of the Meetings & Webinars tab: the gallery
// filled from the settings service, the user's choices written back, and
// the service's download reports.

#include <filesystem>

#include "AppKit/NSColor.h"
#include "Base/VLLogFunction.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingPersonalWallpaperConfigSink.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLUtil.h"
#include "ps/IPSContext.h"
#include "ps/IPSPersonalWallpaperConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

// A macro rather than a function, so that the function name and __LINE__ are those of the place
// that logs.
#define VLWallpaperLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "Setting", VL_LOG_FUNCTION.view(), __LINE__)

namespace {
constexpr NSRect kWindowRect = {{0, 0}, {400, 377}};
// A nonactivating panel can take the keyboard without making the whole application active.
constexpr unsigned kWindowStyle =
    NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskNonactivatingPanel;
// The window moves to the space the user is in instead of switching back to its old one, and it
// may share a space with a full-screen window.
constexpr unsigned kWindowCollectionBehavior =
    NSWindowCollectionBehaviorMoveToActiveSpace | NSWindowCollectionBehaviorFullScreenAuxiliary;
constexpr std::int32_t kPersonalWallpaperFeature = 1;
constexpr std::int32_t kLayoutModeFit = 1;
constexpr std::int32_t kLayoutModeFill = 2;

CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }

// Spaces alone name no file either.
bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Uses the error_code overload, so a path that can't be examined counts as missing instead of
// throwing. A blank path is missing without touching the disk.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return !isBlank(path) && std::filesystem::exists(path, ec);
}
}  // namespace

// The service side.

ps::IPSPersonalWallpaperConfig* VLSettingMeetingTab::personalWallpaperConfig() {
  // Looked up afresh on each call and null while the agent or its video configuration is absent,
  // so callers test the result before use.
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* video = agent ? agent->GetVideoConfig() : nullptr;
  return video ? video->GetPersonalWallpaperConfig() : nullptr;
}

// Builds a new model on each call, so two models of one wallpaper are different objects and have
// to be matched by wallpaperID, not by pointer. A null item and one without an id both give null.
VLSettingMeetingTab::WallpaperModel VLSettingMeetingTab::wallpaperModelFromBskWallpaper(
    const ps::PSPersonalWallpaperItem* wallpaper) {
  if (!wallpaper || wallpaper->id.IsEmpty()) {
    VLWallpaperLog("Personal Wallpaper get wallinfo failed, wallpaper id IsEmpty");
    return nullptr;
  }
  auto item = std::make_shared<VLTapestryWallpaperModel>();
  item->wallpaperID = wallpaper->id.str();
  item->thumbnailPath = wallpaper->thumbPath.str();
  item->title = wallpaper->title.str();
  item->path = wallpaper->path.str();
  return item;
}

VLSettingMeetingTab::WallpaperModel VLSettingMeetingTab::getWallpaperById(const std::string& wallpaperID) {
  auto* config = personalWallpaperConfig();
  if (!config) return nullptr;
  ps::PSPersonalWallpaperItem wallpaper;
  if (!config->GetPersonalWallpaperByID(Bsk::CStringT<char>(wallpaperID), wallpaper)) return nullptr;
  return wallpaperModelFromBskWallpaper(&wallpaper);
}

bool VLSettingMeetingTab::isPersonalWallpaperEnabled() {
  auto* context = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsContext();
  return context && context->IsFeatureEnabled(kPersonalWallpaperFeature) != 0;
}

// Null stands for three cases: no configuration, no wallpaper chosen, or a chosen id the service
// can't find.
VLSettingMeetingTab::WallpaperModel VLSettingMeetingTab::getConfigWallpaper() {
  auto* config = personalWallpaperConfig();
  if (!config) return nullptr;
  auto setting = config->GetPersonalWallpaperSetting();
  if (setting.id.IsEmpty()) return nullptr;
  ps::PSPersonalWallpaperItem wallpaper;
  if (!config->GetPersonalWallpaperByID(setting.id, wallpaper)) return nullptr;
  return wallpaperModelFromBskWallpaper(&wallpaper);
}

std::vector<VLSettingMeetingTab::WallpaperModel> VLSettingMeetingTab::getWallpaperList() {
  std::vector<WallpaperModel> list;
  auto* config = personalWallpaperConfig();
  if (!config) return list;
  std::uint32_t count = config->GetPersonalWallpaperCount();
  VLWallpaperLog("GetPersonalWallpaperCount: %u", count);
  for (std::uint32_t i = 0; i < count; ++i) {
    ps::PSPersonalWallpaperItem wallpaper;
    if (!config->GetPersonalWallpaperAt(i, wallpaper)) {
      VLWallpaperLog("GetPersonalWallpaperAt failed %u", i);
      // A failed read skips that index alone. With a count of 5 and a failure at index 2, the list
      // holds the other four in the service's order, provided they have ids.
      continue;
    }
    if (auto item = wallpaperModelFromBskWallpaper(&wallpaper)) list.push_back(std::move(item));
  }
  return list;
}

void VLSettingMeetingTab::updateWallpaperSetting() {
  // Reads the choice back from the service instead of taking it from the caller, so the panel
  // shows what was stored even after a refused write.
  auto chosen = getConfigWallpaper();
  if (chosen && !isBlank(chosen->wallpaperID)) {
    model()->personalWallpaperSet.Set(true, false);
    model()->personalWallpaperThumbnail.Set(chosen->thumbnailPath, false);
  } else {
    model()->personalWallpaperSet.Set(false, false);  // the thumbnail stays as it was
  }
}

// Anything but content mode 1 becomes fill, while contentModeForLayoutMode turns anything but fill
// into 1. Modes 1 and 2 survive the round trip; a content mode of 0 becomes layout 2 and comes
// back as 2, whereas a layout of 0 becomes content mode 1.
std::int32_t VLSettingMeetingTab::layoutModeForContentMode(unsigned long contentMode) {
  return contentMode == 1 ? kLayoutModeFit : kLayoutModeFill;
}

unsigned long VLSettingMeetingTab::contentModeForLayoutMode(std::int32_t layoutMode) {
  return layoutMode == kLayoutModeFill ? 2 : 1;
}

// The sink: registered at the first show, kept while the window is closed,
// let go by cleanUp.

void VLSettingMeetingTab::registerPersonalWallpaperConfigSink() {
  auto* config = personalWallpaperConfig();
  // A repeated show finds the same configuration and adds no second sink. When the service hands
  // out a different one, the old sink is removed first, so one registration at most is held. With
  // no configuration the current registration stays.
  if (!config || config == personalWallpaperConfig_) return;
  unregisterPersonalWallpaperConfigSink();
  // The sink gets a weak reference, so it doesn't keep the tab alive.
  auto sink = std::make_shared<VLSettingPersonalWallpaperConfigSink>(weakSelf(this));
  if (!config->AddSink(sink.get())) return;  // the refused sink goes with this scope
  // Both fields are set after AddSink has accepted the sink, so a stored configuration means there
  // is something to remove.
  personalWallpaperConfig_ = config;
  personalWallpaperSink_ = std::move(sink);
}

void VLSettingMeetingTab::unregisterPersonalWallpaperConfigSink() {
  // AddSink was given a raw pointer, so the service has to drop it before the sink is freed.
  // Clearing both fields makes a second call do nothing, as when the destructor follows cleanUp.
  if (personalWallpaperConfig_ && personalWallpaperSink_)
    personalWallpaperConfig_->RemoveSink(personalWallpaperSink_.get());
  personalWallpaperConfig_ = nullptr;
  personalWallpaperSink_.reset();
}

// The window.

std::shared_ptr<VLTapestrySettingViewController> VLSettingMeetingTab::tapestrySettingViewController() {
  // Built on first use, which may be a download report and not only the window. The delegate is
  // handed over as a weak pointer because the tab owns the controller; a strong one would form a
  // cycle.
  if (!tapestrySettingViewController_) {
    tapestrySettingViewController_ = std::make_shared<VLTapestrySettingViewController>();
    tapestrySettingViewController_->setDelegate(
        std::weak_ptr<VLTapestrySettingViewControllerDelegate>(strongSelf(this)));
    tapestrySettingViewController_->setSubtitle(localizedString("LN_Tapestry_Personal_Wallpaper_Desc_725385"));
    tapestrySettingViewController_->setTransparencyHidden(true);
  }
  return tapestrySettingViewController_;
}

void VLSettingMeetingTab::showTapestrySettingWindow() {
  // A window already on screen is left alone: it is neither moved, refilled nor brought to the
  // front.
  if (tapestrySettingWindow_ && tapestrySettingWindow_->isVisible()) return;
  // Registered before the gallery is filled, so a download that ends after the list was read still
  // gets reported.
  registerPersonalWallpaperConfigSink();
  if (!tapestrySettingWindow_) {
    auto window = std::make_shared<NSPanel>(kWindowRect, kWindowStyle, NSBackingStoreBuffered, false);
    window->setBackgroundColor(NSColor::withToken("vlBackgroundColor"));
    window->setLevel(VLUtil::getFloatingWindowLevel());
    window->setMovableByWindowBackground(true);
    // Closing must not release the panel, since tapestrySettingWindow_ keeps it for the next show.
    window->setReleasedWhenClosed(false);
    window->setHasShadow(true);
    window->setOpaque(false);
    window->setTitlebarAppearsTransparent(true);
    window->setCollectionBehavior(kWindowCollectionBehavior);
    window->setTitle(localizedString("LN_Tapestry_Personal_Wallpaper_Title_725385"));
    window->setMinSize(kWindowRect.size);
    tapestrySettingWindow_ = std::move(window);
  }
  auto& window = tapestrySettingWindow_;
  // Attached before the frame is read below, since setting a content view controller may resize
  // the window.
  window->setContentViewController(tapestrySettingViewController());
  auto page = settingItem();
  // Asks isViewLoaded first, so that finding the settings window doesn't load the page's view as a
  // side effect.
  auto settings = page && page->isViewLoaded() ? page->view()->window() : nullptr;
  if (settings) {
    NSRect around = settings->frame();
    NSSize size = window->frame().size;
    // Centres the panel over the settings window. With settings at (100, 200) sized 800 by 600 and
    // a panel frame of 400 by 400, the origin becomes (300, 300). A panel larger than the settings
    // window gets a negative offset and sticks out equally on both sides.
    window->setFrameOrigin({around.origin.x + (around.size.width - size.width) / 2,
                            around.origin.y + (around.size.height - size.height) / 2});
  } else {
    window->center();
  }
  window->makeKeyAndOrderFront();
  window->recalculateKeyViewLoop();
  // Leaves no control with the keyboard focus when the window opens.
  window->makeFirstResponder(nullptr);
  // Runs for a reused window too, so changes made while it was closed show up.
  fillTapestrySettingViewController();
}

void VLSettingMeetingTab::fillTapestrySettingViewController() {
  auto gallery = tapestrySettingViewController();
  gallery->updateDataItems(getWallpaperList());
  gallery->updateSelectModel(getConfigWallpaper());
  // These defaults stand when there is no configuration: no transparency and the fit layout.
  long transparency = cTapestryTransparencyNone;
  std::int32_t layoutMode = kLayoutModeFit;
  if (auto* config = personalWallpaperConfig()) {
    auto setting = config->GetPersonalWallpaperSetting();
    transparency = setting.transparency;
    layoutMode = setting.layoutMode;
  }
  // The sign decides the check mark: 0 is a checked transparency of zero, while a negative value
  // shows as unchecked.
  gallery->updateTransparencyChecked(transparency >= 0, transparency);
  gallery->updateWallpaperContentMode(contentModeForLayoutMode(layoutMode));
}

void VLSettingMeetingTab::closeTapestrySettingWindow() {
  if (tapestrySettingWindow_) tapestrySettingWindow_->close();
}

VLSettingMeetingTab::WallpaperModel VLSettingMeetingTab::wallpaperModelForID(const std::string& wallpaperID) {
  // The service's record comes first because its paths may be newer than those the gallery was
  // filled with. The gallery's own item serves when the service doesn't know the id, and null
  // means neither does.
  if (auto known = getWallpaperById(wallpaperID)) return known;
  for (const auto& item : tapestrySettingViewController()->dataItems())
    if (item && item->wallpaperID == wallpaperID) return item;
  return nullptr;
}

// The gallery's delegate.

void VLSettingMeetingTab::tapestrySettingViewControllerDidSelectItem(VLTapestrySettingViewController* controller,
                                                                     const WallpaperModel& item) {
  auto* config = personalWallpaperConfig();
  if (!config || !item) return;
  // Starts from the stored setting and replaces the id alone, so the transparency and layout mode
  // are kept. The two handlers for those values work the same way.
  auto setting = config->GetPersonalWallpaperSetting();
  setting.id = Bsk::CStringT<char>(item->wallpaperID);
  if (!config->SetPersonalWallpaperSetting(setting)) {
    VLWallpaperLog("Personal Wallpaper set failed, wallpaper id:%s", item->wallpaperID.c_str());
  } else if (!fileExists(item->path) && !config->DownloadPersonalWallpaper(setting.id)) {
    controller->updateWallpaperModel(item, false);
  }
  updateWallpaperSetting();
}

void VLSettingMeetingTab::tapestrySettingViewControllerDidRetryItem(VLTapestrySettingViewController* controller,
                                                                    const WallpaperModel& item) {
  auto* config = personalWallpaperConfig();
  // The order matters: the item is tested before its id is read, and the download is requested
  // last, once the rest holds. Unlike selecting, retrying without a configuration also marks the
  // item as failed.
  if (!config || !item || isBlank(item->wallpaperID) ||
      !config->DownloadPersonalWallpaper(Bsk::CStringT<char>(item->wallpaperID)))
    controller->updateWallpaperModel(item, false);
}

void VLSettingMeetingTab::tapestrySettingViewControllerDidChangeTransparency(VLTapestrySettingViewController*,
                                                                             long transparency, bool, bool) {
  // The two flags are ignored, so every reported value is written to the service, including those
  // sent during a drag.
  auto* config = personalWallpaperConfig();
  if (!config) return;
  auto setting = config->GetPersonalWallpaperSetting();
  setting.transparency = static_cast<std::int32_t>(transparency);
  if (!config->SetPersonalWallpaperSetting(setting))
    VLWallpaperLog("Personal Wallpaper set failed, transparency:%ld", transparency);
}

void VLSettingMeetingTab::tapestrySettingViewControllerDidChangeContentMode(VLTapestrySettingViewController*,
                                                                            unsigned long contentMode) {
  auto* config = personalWallpaperConfig();
  if (!config) return;
  auto setting = config->GetPersonalWallpaperSetting();
  // The gallery's content mode is converted before it is stored; fillTapestrySettingViewController
  // converts it back at the next show.
  setting.layoutMode = layoutModeForContentMode(contentMode);
  if (!config->SetPersonalWallpaperSetting(setting))
    VLWallpaperLog("Personal Wallpaper set failed, layout_mode:%lu", contentMode);
}

// The service's reports, on the main queue.

void VLSettingMeetingTab::handlePersonalWallpaperDownloadStatus(std::int32_t status, const std::string& wallpaperID) {
  // Other status values are ignored. A finished download also refreshes the panel, because the
  // wallpaper may be the chosen one; a failure changes the gallery alone.
  if (status == ps::kMeetingWallpaperDownloaded) {
    tapestrySettingViewController()->updateWallpaperModel(wallpaperModelForID(wallpaperID), true);
    updateWallpaperSetting();
  } else if (status == ps::kMeetingWallpaperDownloadFailed) {
    tapestrySettingViewController()->updateWallpaperModel(wallpaperModelForID(wallpaperID), false);
  }
}

void VLSettingMeetingTab::handlePersonalWallpaperThumbnailDownloadStatus(std::int32_t status,
                                                                         const std::string& wallpaperID) {
  // A failed thumbnail is not marked anywhere: the gallery and the panel keep the picture they
  // have.
  if (status != ps::kMeetingWallpaperDownloaded) return;
  tapestrySettingViewController()->updateThumbnailModel(wallpaperModelForID(wallpaperID));
  updateWallpaperSetting();
}
