#include <cstdlib>

#include "App/SimulatedHost.h"
#include "CoreText/CTFontManager.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/VLDownloadMgr.h"
#include "DownloadFixture.h"

namespace {

using Font = VLInterFontDownloadObject;

const fs::path kFonts = "/usr/share/fonts/truetype/dejavu";

class InterFontTest : public DownloadFixture {
 protected:
  InterFontTest() {
    VLDownloadMgr::resetForTesting();
    VLDownloadMgr::load();
    mgr_ = VLDownloadMgr::shared();
    ::setenv("HOME", env_.tempDirectory().c_str(), 1);
  }
  ~InterFontTest() override {
    VLDownloadMgr::resetForTesting();
    coretext_controls::reset();
  }

  fs::path versioned() const { return plugins() / "5.0.0"; }
  fs::path bundle() const { return versioned() / "interfont.bundle"; }
  // The package's files: name and content.
  std::vector<ZipEntry> fontEntries(const std::string& regular, const std::string& italic) {
    std::vector<ZipEntry> entries;
    if (!regular.empty()) entries.push_back({"interfont.bundle/Contents/Resources/inter.ttf", regular});
    if (!italic.empty()) entries.push_back({"interfont.bundle/Contents/Resources/inter_italic.ttf", italic});
    return entries;
  }
  void install(const std::vector<ZipEntry>& entries) {
    for (const auto& e : entries) writeFile(versioned() / e.name, e.content);
  }
  std::string realFont(const char* name) { return readFile(kFonts / name); }
  // The downloads of type 17 that have ended, as the status listeners heard them.
  std::size_t fontDownloads() {
    std::size_t count = 0;
    for (const auto& o : listener_->outcomes) count += o[0] == VLDownloadTypeInterFont;
    return count;
  }
  std::shared_ptr<VLDownloadMgr> mgr_;
};

TEST_F(InterFontTest, DesktopSwitchIsOnOnlyForABooleanEnabled) {
  const fs::path file = env_.tempDirectory() / "Desktop/interfont.plist";
  EXPECT_FALSE(Font::isInterFontEnabledViaDesktopPlist());  // no file
  const std::vector<std::pair<json, bool>> cases = {
      {json::array({true}), false},  {{{"enabled", "yes"}}, false}, {{{"other", true}}, false},
      {{{"enabled", false}}, false}, {{{"enabled", true}}, true},   {{{"enabled", 1}}, true},
  };
  for (const auto& [content, enabled] : cases) {
    SCOPED_TRACE(content.dump());
    writePlist(content, file);
    EXPECT_EQ(Font::isInterFontEnabledViaDesktopPlist(), enabled);
  }
  writeFile(file, "not a property list");
  EXPECT_FALSE(Font::isInterFontEnabledViaDesktopPlist());
  ::unsetenv("HOME");
  EXPECT_FALSE(Font::isInterFontEnabledViaDesktopPlist());
}

TEST_F(InterFontTest, FontsRegisterForTheProcessOrTheBundleIsReplaced) {
  install(fontEntries(realFont("DejaVuSans.ttf"), realFont("DejaVuSans-Bold.ttf")));
  EXPECT_TRUE(Font::ensureInterFontAvailable());
  EXPECT_EQ(coretext_controls::registeredFonts(),
            (std::vector<std::string>{(bundle() / "Contents/Resources/inter.ttf").string(),
                                      (bundle() / "Contents/Resources/inter_italic.ttf").string()}));
  env_.fastForwardBySeconds(3);
  EXPECT_EQ(fontDownloads(), 0u);

  struct Case {
    std::string name;
    std::vector<ZipEntry> files;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"only the regular file", fontEntries(realFont("DejaVuSans.ttf"), ""),
       "ensureInterFontAvailable: Required TTF files missing (regular: 1, italic: 0)"},
      {"regular file is no font", fontEntries("not a font", realFont("DejaVuSans-Bold.ttf")),
       "ensureInterFontAvailable: Failed to register regular font at " +
           (bundle() / "Contents/Resources/inter.ttf").string()},
      {"italic file is no font", fontEntries(realFont("DejaVuSans.ttf"), "not a font"),
       "ensureInterFontAvailable: Failed to register italic font at"},
      {"no bundle", {}, "ensureInterFontAvailable: Inter font bundle not found at " + bundle().string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(bundle());
    install(c.files);
    auto before = fontDownloads();
    EXPECT_FALSE(Font::ensureInterFontAvailable());
    EXPECT_TRUE(env_.logContains(c.logged));
    EXPECT_FALSE(fs::exists(bundle()));
    env_.fastForwardBySeconds(1.9);
    EXPECT_EQ(fontDownloads(), before);
    env_.fastForwardBySeconds(0.1);
    // No package address is configured, so the download ends at once.
    EXPECT_EQ(fontDownloads(), before + 1);
    EXPECT_EQ(listener_->outcomes.back(), (std::vector<std::uint64_t>{17, 0, 1}));
  }
  EXPECT_TRUE(env_.logContains("type: 17, no package address is configured"));
  EXPECT_TRUE(app_controls::updateChecks().empty());  // the web service is never asked
  EXPECT_EQ(app_controls::fontDownloadToastCount(), 0);

  VQBundleHelper::setApplicationBundlePath({});
  EXPECT_FALSE(Font::ensureInterFontAvailable());
  EXPECT_TRUE(env_.logContains("ensureInterFontAvailable: Failed to get app version"));
}

TEST_F(InterFontTest, SuccessfulDownloadLeavesTheMarkerAndAsksForTheToastEachTime) {
  server_.serve("/interfont.zip", makeZip(fontEntries(realFont("DejaVuSans.ttf"), realFont("DejaVuSans-Bold.ttf"))));
  server_.fail("/gone.zip", 404);
  const fs::path marker = versioned() / "interfont_toast_marker.plist";
  auto run = [&](const std::string& path) {
    AppContextStore::shared().setStringItem(Font::kPackageURLSection, Font::kPackageURLKey, server_.url(path));
    Requester r;
    mgr_->downloadForType(VLDownloadTypeInterFont, r.progressBlock(), r.completionBlock());
    EXPECT_TRUE(waitFinished(r));
    return r.results.empty() ? VLDownloadResultCancelled : r.results[0].first;
  };

  EXPECT_EQ(run("/gone.zip"), VLDownloadResultFailed);
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(app_controls::fontDownloadToastCount(), 0);

  EXPECT_EQ(run("/interfont.zip"), VLDownloadResultSucceeded);
  EXPECT_EQ(NSPropertyListSerialization::propertyListWithContentsOfFile(marker), json({{"toastHasShown", true}}));
  EXPECT_EQ(app_controls::fontDownloadToastCount(), 1);
  EXPECT_FALSE(mgr_->downloadObjectForType(VLDownloadTypeInterFont)->isInstalled());
  // Installed where the availability check looks.
  EXPECT_TRUE(Font::ensureInterFontAvailable());

  EXPECT_EQ(run("/interfont.zip"), VLDownloadResultSucceeded);
  EXPECT_EQ(app_controls::fontDownloadToastCount(), 2);
}

}  // namespace
