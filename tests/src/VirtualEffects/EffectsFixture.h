#pragma once

// What the effects tests share: the settings service started, the copy a
// case runs on (the main process's or the meeting's), a section shown in a
// window, and the manager of a copy as the router holds it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSWindow.h"
#include "CopyNames.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

// The effects manager of one copy, as the router holds it: the main
// process's when main is true, else the meeting process's.
inline VLVirtualEffectsMgrCore& effectsManagerOfCopy(bool main) {
  auto& router = VLRouterCenter::shared();
  IVLVirtualEffectsMgrBase* base =
      main ? static_cast<IVLVirtualEffectsMgrBase*>(router.singletonForProtocol<IVLSTVirtualEffectsMgr>().get())
           : router.singletonForProtocol<IVLVirtualEffectsMgr>().get();
  return *dynamic_cast<VLVirtualEffectsMgrCore*>(base);
}

// How each process's avatar backend is asked and read; the avatar sections'
// copies add what their own kind of avatar needs.
struct MeetingAvatarBackend {
  static constexpr const char* kSupport = "CanSupport3DAvatarEffect";
  static void answer(const std::string& query, std::int64_t value) { egret_controls::setAnswer(query, value); }
  static void signIn(bool on) { egret_controls::setPTLogin(on); }
  static std::pair<std::int32_t, std::int32_t> current() {
    auto setting = VLConfHelper::getVideoApi()->Get3DAvatarSetting();
    return {setting.type, setting.index};
  }
  static std::int32_t currentThird() { return VLConfHelper::getVideoApi()->Get3DAvatarSetting().value; }
  static int brbCleans() { return egret_controls::brbCleanCount(); }
  static bool persist() { return egret_controls::avatarSettingPersist(); }
  static void setPersist(bool on) { egret_controls::setAvatarSettingPersist(on); }
  // The backend's calls whose name starts with the prefix.
  static int calls(const std::string& prefix) {
    int n = 0;
    for (const auto& c : egret_controls::calls()) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

struct MainAvatarBackend {
  static constexpr const char* kSupport = "IsSupport3DAvatarEffect";
  static void answer(const std::string& query, std::int64_t value) { ps_controls::setAnswer(query, value); }
  static void signIn(bool on) { app_controls::ptAppFacts().loggedIn = on; }
  static std::pair<std::int32_t, std::int32_t> current() {
    auto id = ps_controls::currentAvatar();
    return {id.type, id.index};
  }
  static std::int32_t currentThird() { return 0; }
  // The main process asks the meeting, over the bus, to end be-right-back.
  static int brbCleans() {
    int n = 0;
    for (const auto& call : VLXProcEventBus::fromPTBus()->publishedForTesting())
      n += call.path == "meeting/reactions/clean-brb-if-needed" && call.payload.is_null();
    return n;
  }
  static bool persist() { return ps_controls::avatarSettingPersist(); }
  static void setPersist(bool on) { ps_controls::setAvatarSettingPersist(on); }
  static int calls(const std::string& prefix) {
    int n = 0;
    for (const auto& c : ps_controls::events()) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

// The settings service installed with its app made: the main copy's backend.
class EffectsTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
    ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  }
  // Loads run on the pool, their results on the main queue.
  void drain() {
    DispatchWaitForPoolIdle();
    env.runUntilIdle();
  }
  // A page of the scene, the content of a visible key window of its own.
  std::shared_ptr<VLVirtualEffectsPage> visiblePage(IVLVirtualEffectsMgrBase& manager, std::int64_t scene = 3) {
    auto page = manager.newViewControllerWithScene(scene);
    pageWindow = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
    pageWindow->setContentView(page->view());
    pageWindow->makeKeyAndOrderFront();
    return page;
  }

  std::shared_ptr<NSWindow> pageWindow;
};

// Both copies over one case: the parameter is true for the main process.
// A meeting is present for both.
class EffectsBothCopiesTest : public EffectsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    egret_controls::setMeetingPresent(true);
  }
  bool isMain() const { return GetParam(); }
  VLVirtualEffectsMgrCore& mgr() { return effectsManagerOfCopy(isMain()); }
};

// The meeting's copy alone.
class MeetingCopyTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    egret_controls::setMeetingPresent(true);
  }
  std::shared_ptr<IVLVirtualEffectsMgr> mgr() {
    return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  }
};

// The main process's copy alone, a camera plugged in.
class MainCopyTest : public EffectsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
  }
  std::shared_ptr<IVLSTVirtualEffectsMgr> mgr() {
    return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  }
};

// A typed test's copy: Copy::setUp() gives that copy's backend its facts.
template <class Copy>
class EffectsCopyTest : public EffectsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    Copy::setUp();
  }
};

// A copy's section over a collection view that fills a visible key window;
// the download prompts are doubles. The test makes the section.
template <class Copy>
class EffectsSectionTest : public EffectsCopyTest<Copy> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsCopyTest<Copy>::SetUp());
    window = NSWindow::make({{0, 0}, {400, 400}}, NSWindowStyleMaskTitled);
    window->setContentView(view);
    window->makeKeyAndOrderFront();
  }
  // The tiles' names, the selected ones marked "*".
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& item : section->dataSource()) out.push_back(item->name() + (item->isSelected() ? "*" : ""));
    return out;
  }
  NSIndexPath at(std::int64_t item) { return NSIndexPath::indexPathForItem(item, 0); }
  // A click as the collection view makes it: ask, then apply a YES.
  void click(std::int64_t item) {
    if (section->shouldChangeVLSelect(true, at(item))) section->changeVLSelected(true, at(item));
  }
  // The data note of a face-makeup download of kind cate, as the host posts it.
  void note(std::int64_t cate, std::int64_t result, std::int32_t type, std::int32_t index) {
    NSNotificationCenter::defaultCenter().postNotificationName(
        "kVLFaceMakeupDataDownloaded", nullptr, {{"result", result}, {"type", type}, {"index", index}, {"cate", cate}});
  }

  download_doubles::Installed downloads = download_doubles::install();
  std::shared_ptr<VLContentCollectionView> view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {400, 400}});
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<typename Copy::Section> section;
};
