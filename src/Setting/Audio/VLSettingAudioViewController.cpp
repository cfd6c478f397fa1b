#include "Setting/Audio/VLSettingAudioViewController.h"

#include <typeinfo>

#include "Curlew/SettingPanelAudio.h"
#include "Dispatch/Dispatch.h"
#include "Dunlin/Environment.h"
#include "Foundation/NSObject.h"
#include "Setting/Audio/VLSettingAudioTab.h"
#include "SettingDialog/Page/VLSettingItemMainView.h"
#include "SettingDialog/Page/VUIRootView.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"

namespace {
constexpr const char* kMicrophoneModesDeeplink = "audiomicrophonemodes";
constexpr const char* kAudioScrollView = "audio.scrollView";
constexpr const char* kMicrophoneModesGroup = "AudioMicrophoneModesGroup";
constexpr std::int32_t kAudioScrollToTopID = 10;
}  // namespace

std::shared_ptr<VLSettingAudioTab> VLSettingAudioViewController::settingTab() const {
  return std::dynamic_pointer_cast<VLSettingAudioTab>(tab());
}

void VLSettingAudioViewController::loadView() {
  auto view = VLSettingItemMainView::initWithViewController(weakSelf(this));
  mainView_ = view;
  setView(view);
  view->setTranslatesAutoresizingMaskIntoConstraints(true);
}

void VLSettingAudioViewController::viewWillAppear() {
  // The controller appears (and sets itself up) before the panel exists.
  VLSettingItemViewController::viewWillAppear();
  setVUIViewLoaded(true);
}

void VLSettingAudioViewController::viewDidAppear() {
  VLSettingItemViewController::viewDidAppear();
  navigateToDeeplink();
}

void VLSettingAudioViewController::navigateToDeeplink() {
  if (deeplinkID() != kMicrophoneModesDeeplink) {
    VLScrollSettingPageToTop(kAudioScrollToTopID);
    return;
  }
  // After the appearance pass, once the panel has laid out.
  dispatch_async(dispatch_get_main_queue(), [] {
    if (vui::gEnvironment) vui::gEnvironment->ScrollToView(kAudioScrollView, kMicrophoneModesGroup, nullptr);
  });
}

void VLSettingAudioViewController::userWillSearch() {
  VLSettingItemViewController::userWillSearch();
  view();
  setVUIViewLoaded(true);
}

void VLSettingAudioViewController::cleanUp() { setVUIViewLoaded(false); }

void VLSettingAudioViewController::setVUIViewLoaded(bool loaded) {
  if (!loaded) {
    if (auto host = DunlinView_.lock()) host->removeFromSuperview();
    DunlinView_.reset();
    return;
  }
  if (DunlinViewLoaded()) return;
  auto mainView = mainView_.lock();
  if (!mainView) return;
  std::shared_ptr<VUIRootView> host;
  {
    SettingPanelAudio panel(false);
    host = VUIRootView::initWithView(panel, NSStringFromTypeName(typeid(*this).name()));
  }
  if (!host) return;
  DunlinView_ = host;
  VLSettingPlacePanelHostView(host, mainView);
}
