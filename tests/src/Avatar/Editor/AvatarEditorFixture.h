#pragma once

// What the avatar editor tests share: each process's copy of the editor's
// classes and its store, and a fixture with the store's catalogue (real PNG
// thumbnails in the test's home) given to both the meeting and the settings
// service.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/CustomAvatarElementCatalogue.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"
#include "testing/Avatar/AvatarEditorCopies.h"

using ElementId = velt_data::Custom3DAvatarElementId;

// Each copy's classes and store, with what only the tests set and read.
struct MeetingEditorCopy : velt_testing::MeetingAvatarEditorCopy {
  static constexpr const char* kItemClass = "VLHumanAvatarCollectionViewItem";
  static void removeRenderer() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  static int brbCleans() { return MeetingAvatarBackend::brbCleans(); }

  static void setUp(const CustomAvatarElementCatalogue& catalogue) {
    egret_controls::setMeetingPresent(true);
    egret_controls::setAvatarElementCatalogue(catalogue);
  }
  static void setMissing(ElementId id) { egret_controls::setAvatarElementMissing(id); }
  static void finishDownload(ElementId id, int result) { egret_controls::finishAvatarElementDownload(id, result); }
  static void removeStore() { egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", false); }
  // The element downloads the store was asked for, in order.
  static std::vector<std::string> downloads() {
    std::vector<std::string> out;
    for (const auto& call : egret_controls::calls())
      if (call.rfind("DownloadElement", 0) == 0) out.push_back(call);
    return out;
  }
};

struct MainEditorCopy : velt_testing::MainAvatarEditorCopy {
  static constexpr const char* kItemClass = "VLSTHumanAvatarCollectionViewItem";
  static void removeRenderer() { ps_controls::setInterfaceAvailable("IPSRenderMgr", false); }
  static int brbCleans() { return MainAvatarBackend::brbCleans(); }

  static void setUp(const CustomAvatarElementCatalogue& catalogue) {
    ps_controls::installSimulatedService();
    ps_controls::setAvatarElementCatalogue(catalogue);
  }
  static void setMissing(ElementId id) { ps_controls::setAvatarElementMissing(id); }
  static void finishDownload(ElementId id, int result) { ps_controls::finishAvatarElementDownload(id, result); }
  static void removeStore() { ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false); }
  static std::vector<std::string> downloads() {
    std::vector<std::string> out;
    for (const auto& call : ps_controls::events())
      if (call.rfind("DownloadCustom3dAvatarElement", 0) == 0) out.push_back(call);
    return out;
  }
};

using EditorCopies = ::testing::Types<MainEditorCopy, MeetingEditorCopy>;
using EditorCopyNames = CopyNames<MainEditorCopy>;

// The catalogue's categories the tests use.
inline constexpr int kSkin = 2;
inline constexpr int kHair = 12;
inline constexpr int kClothing = 11;
inline constexpr int kAge = 20;
inline constexpr int kBody = 21;

// The store's catalogue installed in a home of the case's own, handed to
// both processes' stores.
template <class Copy>
class AvatarEditorTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    char pattern[] = "/tmp/avatar-editor-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = pattern;
    NSSetHomeDirectoryForTesting(home.string());
    std::string error;
    auto installed = CustomAvatarElementCatalogue::install(CustomAvatarElementCatalogue::defaultFolder(), &error);
    ASSERT_TRUE(installed) << error;
    catalogue = *installed;
    MeetingEditorCopy::setUp(catalogue);
    MainEditorCopy::setUp(catalogue);
  }
  void TearDown() override {
    VeltModuleTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  using Model = typename Copy::Model;
  std::shared_ptr<Model> element(int category, int index) {
    return Model::itemWithAvatarElement(Copy::elementAt(category, index));
  }

  std::filesystem::path home;
  CustomAvatarElementCatalogue catalogue;
};
