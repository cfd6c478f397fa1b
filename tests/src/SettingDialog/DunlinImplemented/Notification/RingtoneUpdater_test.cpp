/*
 * These tests drive the ringtone helper along its whole path: an update check, the web service's
 * reply, the download, the signature check, the install and finally the sound list in the model.
 * The fixture builds bundles in a temporary directory, signs them with a key pair made for the
 * test and serves zipped packages from a local server. Replies and downloads reach the helper
 * through the main thread's queue, so a test has to run that queue with runUntilIdle or waitFor
 * before it looks at the outcome. Outcomes are read from event counters, the model, the files on
 * disk and the log.
 */
#include <filesystem>
#include <thread>

#include "App/WebServiceControls.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLDownloader.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelperEvent.h"
#include "Starling/VLRouterCenter.h"
#include "support/ComponentServer.h"
#include "support/VeltModuleTest.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

// Upper limit for one waitFor. The wait ends as soon as its condition holds, so a long limit costs
// time only when a test is failing.
constexpr auto kWait = std::chrono::seconds(20);

// Counts outcomes instead of storing a flag, so a test can tell a second report from the first and
// can show that none arrived.
class RingtoneEvents : public VLSettingRingToneHelperEvent {
 public:
  void onRingtoneDownloadDidFinished() override { ++finished; }
  void onRingtoneDownloadDidFailed() override { ++failed; }
  int finished = 0;
  int failed = 0;
};

class RingtoneUpdaterTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The public half goes to VQBundleHelper below and the private half signs in writeBundle, so
    // bundles signed by this fixture verify and unsigned or altered ones do not.
    keys_ = *VLCodeSignature::generateKeyPair();
    VQBundleHelper::setApplicationBundlePath(app());
    VQBundleHelper::setApplicationSupportPath(env.tempDirectory() / "support");
    VQBundleHelper::setVeltCodeSignPublicKey(keys_.publicKeyPem);
    // The application is version 5.0. An installed ringtone copy of the same version makes
    // checkUpdate send nothing.
    writeFile(app() / "Contents/Info.plist",
              NSPropertyListSerialization::dataWithPropertyList({{"CFBundleVersion", "5.0"}}).value());
    // The router is the link between the helper and the counters: the helper is never handed
    // events_ directly.
    VLRouterCenter::shared().registerTartget<VLSettingRingToneHelperEvent>(events_);
    helper_ = VLSettingRingToneHelper::shared();
  }

  fs::path app() const { return env.tempDirectory() / "Velt.app"; }
  // The downloaded copy lives under the support path, apart from the copy that may ship inside the
  // application at Contents/Frameworks.
  fs::path installed() const { return env.tempDirectory() / "support/Plugins/Frameworks/RingtoneRes.bundle"; }
  // A ringtone bundle of the version with a few sounds, signed unless asked not to be.
  void writeBundle(const fs::path& bundle, const std::string& version, const std::vector<std::string>& sounds,
                   bool sign = true) {
    // The property list and the sounds have to be in place before signing, because a later change
    // to a sound makes the signature invalid.
    writeFile(bundle / "Contents/Info.plist",
              NSPropertyListSerialization::dataWithPropertyList({{"CFBundleVersion", version}}).value());
    for (const auto& sound : sounds) writeFile(bundle / "Contents/Resources" / sound, "RIFF" + sound);
    if (sign) {
      // ASSERT_TRUE leaves only this helper, not the calling test, and it compiles here because
      // the function returns void.
      ASSERT_TRUE(VLCodeSignature::signBundle(bundle, keys_.privateKeyPem));
    }
  }
  std::string package(const std::string& version, const std::vector<std::string>& sounds, bool sign = true) {
    auto folder = env.tempDirectory() / ("package-" + version);
    // The folder name depends on the version alone, so a second package of the same version would
    // otherwise pick up sounds left from the first.
    fs::remove_all(folder);
    writeBundle(folder / "RingtoneRes.bundle", version, sounds, sign);
    return makeZip(zipEntriesOfFolder(folder, ""));
  }
  // The web service answers the last check, from its own thread.
  void reply(const std::string& version, const std::string& url, std::string requestId = {}) {
    // Without an id the reply answers the latest check, so at least one check must have been
    // recorded before; back() on an empty list is undefined.
    if (requestId.empty()) requestId = app_controls::ringtoneChecks().back().requestId;
    // Joining at once means the helper's callback has returned when reply does, while the work it
    // passed to the main thread still waits for runUntilIdle.
    std::thread([=, this] { helper_->onRingtoneCheckUpdated(version, url, requestId, 0); }).join();
  }
  // Returns false when the time runs out, so callers wrap it in ASSERT_TRUE and do not go on with
  // half-finished state.
  bool waitFor(const std::function<bool()>& done) { return NSRunLoop::mainRunLoop().runUntil(done, kWait); }
  std::string modelPath() { return CNotifSoundsSettingDataModel::GetInstance()->ringtoneResPath.Get(); }
  std::vector<std::string> modelList() { return CNotifSoundsSettingDataModel::GetInstance()->ringtoneList(); }

  ComponentServer server_;
  VLCodeSignature::KeyPair keys_;
  std::shared_ptr<RingtoneEvents> events_ = std::make_shared<RingtoneEvents>();
  std::shared_ptr<VLSettingRingToneHelper> helper_;
};

// The application's copy is unsigned and only 1.0, yet it wins over a signed 9.0 download. While
// it exists no check is sent, and even a different version such as 2.0 is not wanted.
TEST_F(RingtoneUpdaterTest, ApplicationCopyWinsAndStopsEveryCheck) {
  writeBundle(app() / "Contents/Frameworks/RingtoneRes.bundle", "1.0", {"bell.mp3"}, false);
  writeBundle(installed(), "9.0", {"other.mp3"});
  helper_->updateRingToneResourcePath();
  EXPECT_EQ(modelPath(), (app() / "Contents/Frameworks/RingtoneRes.bundle/Contents/Resources").string());
  EXPECT_EQ(modelList(), std::vector<std::string>{"bell.mp3"});
  helper_->checkUpdate();
  EXPECT_TRUE(app_controls::ringtoneChecks().empty());
  EXPECT_FALSE(helper_->needDownloadTones("2.0"));
}

TEST_F(RingtoneUpdaterTest, DownloadedCopyCountsOnlyWhenSignedAndOfAnotherVersion) {
  // The sounds are written with chime first, but the model is expected to list them by name, bell
  // first.
  writeBundle(installed(), "5.0", {"chime.m4a", "bell.mp3"});
  helper_->updateRingToneResourcePath();
  EXPECT_EQ(modelPath(), (installed() / "Contents/Resources").string());
  EXPECT_EQ(modelList(), (std::vector<std::string>{"bell.mp3", "chime.m4a"}));
  helper_->checkUpdate();  // the application's version is installed
  EXPECT_TRUE(app_controls::ringtoneChecks().empty());
  EXPECT_FALSE(helper_->needDownloadTones("5.0"));
  // 6.0 differs from the installed 5.0, so it is worth a download.
  EXPECT_TRUE(helper_->needDownloadTones("6.0"));
  EXPECT_TRUE(helper_->needDownloadTones(""));

  // Changing one sound after signing breaks the signature. The next path update must drop both the
  // path and the list, and 5.0, refused a moment ago, is wanted again.
  writeFile(installed() / "Contents/Resources/bell.mp3", "tampered");
  helper_->updateRingToneResourcePath();
  EXPECT_EQ(modelPath(), "");
  EXPECT_TRUE(modelList().empty());
  EXPECT_TRUE(helper_->needDownloadTones("5.0"));  // a bad copy is replaced, not kept for good
  helper_->checkUpdate();
  ASSERT_EQ(app_controls::ringtoneChecks().size(), 1u);
  EXPECT_EQ(app_controls::ringtoneChecks()[0].kind, 9);
}

TEST_F(RingtoneUpdaterTest, MatchingReplyDownloadsInstallsAndTellsTheModel) {
  server_.serve("/ringtone.zip", package("6.0", {"bell.mp3", "chime.wav"}));
  // The network is reported as reachable here. The failure test below leaves this out, and there a
  // check leads to a retry.
  helper_->onReachabilityFlagsChanged(true, "10.0.0.1");
  helper_->retryDownload();  // nothing remembered yet
  EXPECT_FALSE(helper_->toneDownloader());
  helper_->checkUpdate();
  // The second check replaces the remembered request id, which turns the first check's reply into
  // a stale one.
  helper_->checkUpdate();
  auto checks = app_controls::ringtoneChecks();
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(helper_->checkRequestID(), checks[1].requestId);

  reply("6.0", server_.url("/ringtone.zip"), checks[0].requestId);  // the first check's reply
  // The id is right but there is no address. This reply must start nothing and must not use up the
  // id, since the next reply carries the same one and has to be accepted.
  reply("6.0", "", checks[1].requestId);
  env.runUntilIdle();
  EXPECT_FALSE(helper_->toneDownloader());

  reply("6.0", server_.url("/ringtone.zip"), checks[1].requestId);
  EXPECT_FALSE(helper_->toneDownloader());  // the reply moves to the main thread first
  env.runUntilIdle();
  ASSERT_TRUE(helper_->isDownloading());
  auto downloader = helper_->toneDownloader();
  // Starting the same address again must keep the running downloader. A new one would show as a
  // different pointer and a second request on the server.
  helper_->startDownloading(server_.url("/ringtone.zip"));  // already under way
  EXPECT_EQ(helper_->toneDownloader(), downloader);
  ASSERT_TRUE(waitFor([&] { return events_->finished == 1; }));

  EXPECT_EQ(VQBundleHelper::getBundleVersion(installed().string()), "6.0");
  EXPECT_EQ(modelPath(), (installed() / "Contents/Resources").string());
  EXPECT_EQ(modelList(), (std::vector<std::string>{"bell.mp3", "chime.wav"}));
  // After an install neither the package nor the staging folder may stay behind.
  EXPECT_TRUE(fs::is_empty(helper_->downloadFolder()));
  // The mask drops the set-id and sticky bits, leaving the nine access bits, which must be exactly
  // 0700.
  EXPECT_EQ(fs::status(helper_->downloadFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(installed().parent_path() / ".RingtoneRes.staging"));
  EXPECT_EQ(events_->failed, 0);
  // The installed version is what the next reply is measured against.
  reply("6.0", server_.url("/ringtone.zip"));
  env.runUntilIdle();
  // The reply named 6.0, which is now installed, so the count stays at the single request of the
  // first download.
  EXPECT_EQ(server_.requestCount("/ringtone.zip"), 1);
}

// Each package fails for its own reason, and the loop repeats the same checks because the 4.0 copy
// must survive all of them, with its signature still valid.
TEST_F(RingtoneUpdaterTest, BadPackagesLeaveTheInstalledCopyAsItWas) {
  writeBundle(installed(), "4.0", {"old.mp3"});
  // The first has the right layout but no signature, the second holds an entry that climbs two
  // folders up, the third has a bundle of another name and the last cannot be opened as a zip.
  const std::vector<std::pair<std::string, std::string>> packages = {
      {"unsigned", package("6.0", {"new.mp3"}, false)},
      {"escaping", makeZip({{"RingtoneRes.bundle/Contents/Info.plist", "x"}, {"../../escaped.txt", "x"}})},
      {"no-bundle", makeZip({{"Other.bundle/Contents/Info.plist", "x"}})},
      {"no-archive", "not a zip archive"},
  };
  for (const auto& [name, body] : packages) {
    SCOPED_TRACE(name);
    server_.serve("/" + name + ".zip", body);
    helper_->startDownloading(server_.url("/" + name + ".zip"));
    // These downloads succeed and only the install fails, so neither event counter moves and the
    // wait has to watch isDownloading instead.
    ASSERT_TRUE(waitFor([&] { return !helper_->isDownloading(); }));
    env.runUntilIdle();
    EXPECT_EQ(VQBundleHelper::getBundleVersion(installed().string()), "4.0");
    EXPECT_TRUE(fs::exists(installed() / "Contents/Resources/old.mp3"));
    EXPECT_TRUE(VQBundleHelper::hasValidVeltCodeSign(installed().string(), true));
    EXPECT_FALSE(fs::exists(installed().parent_path() / ".RingtoneRes.staging"));
    EXPECT_TRUE(fs::is_empty(helper_->downloadFolder()));
    EXPECT_FALSE(fs::exists(env.tempDirectory() / "support/escaped.txt"));
    EXPECT_EQ(events_->finished, 0);
    EXPECT_EQ(events_->failed, 0);  // an install failure is only logged
  }
  EXPECT_TRUE(env.logContains("ringtone package not installed: signature not valid"));
}

TEST_F(RingtoneUpdaterTest, FailuresAreReportedAndRetriedWithTheSameAddress) {
  server_.fail("/gone.zip", 404);
  helper_->startDownloading(server_.url("/gone.zip"));
  ASSERT_TRUE(waitFor([&] { return events_->failed == 1; }));
  // The address outlives the failure, which is what lets retryDownload work without an argument.
  EXPECT_EQ(helper_->downloadUrl(), server_.url("/gone.zip"));
  helper_->retryDownload();
  ASSERT_TRUE(waitFor([&] { return events_->failed == 2; }));
  EXPECT_EQ(server_.requestCount("/gone.zip"), 2);

  // Without the network, a check that finds a download needed retries at once.
  helper_->checkUpdate();
  ASSERT_TRUE(waitFor([&] { return events_->failed == 3; }));

  helper_->startDownloading("file:///etc/passwd");
  // A refused scheme is reported before startDownloading returns, so the counter is read without
  // waiting, and no downloader is left.
  EXPECT_EQ(events_->failed, 4);
  EXPECT_FALSE(helper_->toneDownloader());
  EXPECT_TRUE(env.logContains("not an http or https address"));
}

TEST_F(RingtoneUpdaterTest, ReplacedDownloaderIsNotListenedTo) {
  // The server holds this answer until release, which keeps the first download unfinished while
  // the second replaces it.
  server_.hold("/slow.zip", package("6.0", {"a.mp3"}), 10);
  server_.serve("/fast.zip", package("7.0", {"b.mp3"}));
  helper_->startDownloading(server_.url("/slow.zip"));
  auto replaced = helper_->toneDownloader();
  helper_->startDownloading(server_.url("/fast.zip"));
  EXPECT_NE(helper_->toneDownloader(), replaced);
  server_.release();
  ASSERT_TRUE(waitFor([&] { return events_->finished == 1; }));
  // The old downloader's callbacks are called by hand to show that the helper compares the sender
  // with its current downloader: the counts stay at one and zero, and 7.0 stays installed.
  helper_->downloaderDidFinished(*replaced);
  helper_->downloaderDidFailed(*replaced, nullptr);
  EXPECT_EQ(events_->finished, 1);
  EXPECT_EQ(events_->failed, 0);
  EXPECT_EQ(VQBundleHelper::getBundleVersion(installed().string()), "7.0");
}

}  // namespace
