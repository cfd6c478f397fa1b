#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "Darwin/Controls.h"
#include "Darwin/SystemRoot.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Kestrel/VLAuthentication.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "Setting/Audio/VLSettingAudioShareMgr.h"

namespace fs = std::filesystem;

namespace {
using Argv = std::vector<std::string>;
constexpr const char* kTeam = "TEAM\"1\\";
constexpr const char* kAuthority = "Developer ID Application: Velt";

class AudioShareTest : public AudioTest {
 public:
  void SetUp() override {
    AudioTest::SetUp();
    dir = fs::temp_directory_path() / ("audio-share-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    root = dir / "root";
    fs::create_directories(root / "tmp");
    fs::create_directories(root / "Library/Audio/Plug-Ins");
    darwin::setSystemRootPath(root.string());
    keys = *VLCodeSignature::generateKeyPair();
    VQBundleHelper::setVeltCodeSignPublicKey(keys.publicKeyPem);
    VQBundleHelper::setApplicationBundlePath(dir / "Velt.app");
    VQBundleHelper::setCodesignIdentityForTesting(kTeam, kAuthority);
    shipDriver(VLSettingAudioShareMgr::kDriverBundleIdentifier, kTeam);
    VLAuthentication::sharedInstance().setPIDForTesting("coreaudiod", 88);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path shipped() const { return dir / "Velt.app/Contents/PlugIns/VeltAudioDevice.driver"; }
  void shipDriver(const std::string& identifier, const std::string& team) {
    fs::remove_all(shipped());
    fs::create_directories(shipped() / "Contents");
    std::ofstream(shipped() / "Contents/Info.plist")
        << NSPropertyListSerialization::dataWithPropertyList({{"CFBundleIdentifier", identifier}}).value();
    ASSERT_TRUE(
        VLCodeSignature::signBundle(shipped(), keys.privateKeyPem, nullptr, VLCodeSignature::Signer{team, kAuthority}));
  }
  std::string at(const char* path) const { return root.string() + path; }
  static std::vector<Argv> steps() {
    std::vector<Argv> out;
    for (const auto& s : VLAuthentication::sharedInstance().stepsForTesting()) out.push_back(s.argv);
    return out;
  }
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }
  // The programs run, with the staging folder written as STAGING.
  std::vector<std::string> programs() const {
    std::vector<std::string> out;
    for (const auto& argv : steps()) {
      std::string line;
      for (std::size_t i = 0; i < argv.size(); ++i) {
        std::string word = argv[i];
        if (i == 3 && argv[0] == "codesign") word = "-R=...";
        word = replaced(word, root.string(), "ROOT");
        word = std::regex_replace(word, std::regex("ROOT/tmp/VeltAudioDevice\\.[A-Za-z0-9]{12,}"), "STAGING");
        word = replaced(word, dir.string(), "DIR");
        line += (i ? " " : "") + word;
      }
      out.push_back(line);
    }
    return out;
  }
  bool stagingLeft() const {
    for (const auto& e : fs::directory_iterator(root / "tmp"))
      if (e.path().filename().string().rfind("VeltAudioDevice", 0) == 0) return true;
    return false;
  }
  fs::path dir, root;
  VLCodeSignature::KeyPair keys;
  std::shared_ptr<VLSettingAudioShareMgr> mgr = VLSettingAudioShareMgr::shared();
};
}  // namespace

TEST_F(AudioShareTest, TheStepsFollowWhatIsPresentAndInstallTheVerifiedDriver) {
  struct Row {
    bool systemKext, libraryKext, driver, pluginsFolder;
    std::vector<std::string> before;  // the steps before staging
  };
  const Row rows[] = {
      {false, false, false, true, {}},
      {true,
       true,
       true,
       true,
       {"/sbin/kextunload ROOT/System/Library/Extensions/VeltAudioDevice.kext",
        "/bin/rm -rf ROOT/System/Library/Extensions/VeltAudioDevice.kext",
        "/sbin/kextunload ROOT/Library/Extensions/VeltAudioDevice.kext",
        "/bin/rm -rf ROOT/Library/Extensions/VeltAudioDevice.kext",
        "/bin/rm -rf ROOT/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver"}},
      {false,
       true,
       false,
       false,
       {"/sbin/kextunload ROOT/Library/Extensions/VeltAudioDevice.kext",
        "/bin/rm -rf ROOT/Library/Extensions/VeltAudioDevice.kext"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(&r - rows);
    VLAuthentication::sharedInstance().resetForTesting();
    VLAuthentication::sharedInstance().setPIDForTesting("coreaudiod", 88);
    fs::remove_all(root / "System");
    fs::remove_all(root / "Library/Extensions");
    fs::remove_all(root / "Library/Audio/Plug-Ins/HAL");
    if (r.systemKext) fs::create_directories(at("/System/Library/Extensions/VeltAudioDevice.kext"));
    if (r.libraryKext) fs::create_directories(at("/Library/Extensions/VeltAudioDevice.kext"));
    if (r.driver) fs::create_directories(at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver/old"));
    if (r.pluginsFolder) fs::create_directories(at("/Library/Audio/Plug-Ins/HAL"));

    EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kInstalled);
    auto expected = r.before;
    for (const char* step :
         {"/bin/mkdir -m 700 STAGING", "/bin/cp -r DIR/Velt.app/Contents/PlugIns/VeltAudioDevice.driver STAGING",
          "codesign -v --verbose=4 -R=... STAGING/VeltAudioDevice.driver",
          "plutil -extract CFBundleIdentifier xml1 -o - STAGING/VeltAudioDevice.driver/Contents/Info.plist"})
      expected.push_back(step);
    if (!r.pluginsFolder) expected.push_back("/bin/mkdir -m 755 ROOT/Library/Audio/Plug-Ins/HAL");
    for (const char* step : {"/bin/cp -r STAGING/VeltAudioDevice.driver ROOT/Library/Audio/Plug-Ins/HAL",
                             "/bin/rm -rf STAGING", "/bin/kill -9 88"})
      expected.push_back(step);
    EXPECT_EQ(programs(), expected);
    EXPECT_TRUE(fs::exists(at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver/Contents/Info.plist")));
    EXPECT_FALSE(fs::exists(at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver/old")));
    EXPECT_FALSE(fs::exists(at("/Library/Extensions/VeltAudioDevice.kext")));
    EXPECT_FALSE(stagingLeft());
    EXPECT_TRUE(mgr->isAudioDeviceInstalled());
    auto prompts = VLAuthentication::sharedInstance().promptsForTesting();
    ASSERT_EQ(prompts.size(), 1u);  // one prompt for the whole run
    EXPECT_EQ(prompts[0].text, "LN_Audio_Plugin_Restart_Audio_App");
  }
  // The requirement names the running client's team and authority, quoted.
  auto ran = steps();
  auto codesign = *std::find_if(ran.begin(), ran.end(), [](const auto& argv) { return argv[0] == "codesign"; });
  EXPECT_EQ(codesign[3],
            "-R=anchor apple generic and certificate leaf[subject.OU] = \"TEAM\\\"1\\\\\" and "
            "certificate leaf[subject.CN] = \"Developer ID Application: Velt\"");
}

TEST_F(AudioShareTest, AFailedCheckOrStepStopsTheRestAndLeavesNoStagingFolder) {
  struct Row {
    const char* name;
    std::function<void(AudioShareTest&)> arrange;
    std::string lastStep;
  };
  const Row rows[] = {
      {"another team", [](auto& t) { t.shipDriver(VLSettingAudioShareMgr::kDriverBundleIdentifier, "OTHER"); },
       "codesign"},
      {"no team of our own", [](auto&) { VQBundleHelper::setCodesignIdentityForTesting(std::nullopt, kAuthority); },
       "codesign"},
      {"another identifier", [](auto& t) { t.shipDriver("com.example.Other", kTeam); }, "plutil"},
      {"the copy fails", [](auto&) { VLAuthentication::sharedInstance().failStepForTesting(3, 7); }, "/bin/cp"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    VLAuthentication::sharedInstance().resetForTesting();
    fs::create_directories(at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver"));
    r.arrange(*this);
    EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kFailed);
    auto ran = steps();
    ASSERT_GE(ran.size(), 2u);
    EXPECT_EQ(ran[0], (Argv{"/bin/rm", "-rf", at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver")}));
    EXPECT_EQ(ran[ran.size() - 2][0], r.lastStep);
    EXPECT_EQ(ran.back()[0], "/bin/rm");  // the staging folder goes
    EXPECT_FALSE(stagingLeft());
    EXPECT_FALSE(fs::exists(at("/Library/Audio/Plug-Ins/HAL/VeltAudioDevice.driver")));
    EXPECT_FALSE(mgr->coreAudioKilledTime());
    shipDriver(VLSettingAudioShareMgr::kDriverBundleIdentifier, kTeam);
    VQBundleHelper::setCodesignIdentityForTesting(kTeam, kAuthority);
  }
}

TEST_F(AudioShareTest, RunnerCodesBecomeResultsAndAMissingBundleDoesNothing) {
  VLAuthentication::sharedInstance().setUserApprovesForTesting(false);
  EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kDeclined);
  EXPECT_TRUE(steps().empty());
  VLAuthentication::sharedInstance().setUserApprovesForTesting(true);
  VLAuthentication::sharedInstance().failStepForTesting(1, 1);  // a runner's own code 1 reads as declined too
  EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kDeclined);
  EXPECT_TRUE(env.logContains("install VeltAudioDevice.driver 1, /bin/mkdir failed with status 1"));

  VLAuthentication::sharedInstance().resetForTesting();
  fs::remove_all(shipped());
  auto prompts = VLAuthentication::sharedInstance().promptsForTesting().size();
  EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kBundleMissing);
  EXPECT_EQ(VLAuthentication::sharedInstance().promptsForTesting().size(), prompts);
  EXPECT_TRUE(steps().empty());
}

TEST_F(AudioShareTest, TheSoundServerIsLookedUpAfterTheCopyAndJustKilledLastsThreeSeconds) {
  VLAuthentication::sharedInstance().setPIDForTesting("coreaudiod", 0);
  darwin_controls::addUser(202, "_COREAUDIOD");
  darwin_controls::setProcessTable({{{1, "launchd", 0}, {57, "CoreAudioD", 202}}});
  EXPECT_FALSE(mgr->isCoreAudioJustKilled());
  EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kInstalled);
  EXPECT_EQ(steps().back(), (Argv{"/bin/kill", "-9", "57"}));
  env.fastForwardBy(std::chrono::seconds(3));
  EXPECT_TRUE(mgr->isCoreAudioJustKilled());
  env.fastForwardBy(std::chrono::milliseconds(1));
  EXPECT_FALSE(mgr->isCoreAudioJustKilled());

  // No sound server: installed without the restart.
  darwin_controls::setProcessTable({{{1, "launchd", 0}}});
  VLAuthentication::sharedInstance().resetForTesting();
  EXPECT_EQ(mgr->installAudioDevice(), VLSettingAudioShareMgr::kInstalled);
  EXPECT_EQ(steps().back()[0], "/bin/rm");
  EXPECT_TRUE(env.logContains("Get coreAudiod's pid Failure"));
}

TEST_F(AudioShareTest, TheSoundServerMatchesByNameAndUserInAnyCase) {
  darwin_controls::addUser(202, "_coreaudiod");
  darwin_controls::addUser(501, "someone");
  struct Row {
    std::vector<darwin_controls::Process> table;
    std::optional<std::int32_t> pid;
  };
  const Row rows[] = {
      {{{3, "coreaudiod", 501}, {4, "coreaudiod", 909}, {5, "COREAUDIOD", 202}}, 5},  // 909: no such user
      {{{3, "coreaudiod", 501}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& r : rows) {
    darwin_controls::setProcessTable(r.table);
    EXPECT_EQ(mgr->getCoreAudioProcessID(), r.pid);
    EXPECT_EQ(mgr->isCoreAudioRunning(), r.pid.has_value());
  }
  auto list = mgr->getProcessList();
  darwin_controls::setProcessTable({{{4, "coreaudiod", 909}}});
  list = mgr->getProcessList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FALSE(list[0].contains(kVLAudioShareProcessUserName));
  EXPECT_EQ(list[0][kVLAudioShareProcessName], "coreaudiod");
}

TEST_F(AudioShareTest, TheProcessTableIsReadAgainAfterENOMEMAndAnyOtherFailureGivesNone) {
  darwin_controls::setProcessTable({{{9, "coreaudiod", 0}}});
  darwin_controls::answerENOMEMOnce();
  EXPECT_EQ(mgr->getProcessList().size(), 1u);
  EXPECT_EQ(darwin_controls::fetchCount(), 2);
  darwin_controls::failFetch(true);
  EXPECT_TRUE(mgr->getProcessList().empty());
  darwin_controls::failFetch(false);
  darwin_controls::failSizeQuery(true);
  EXPECT_TRUE(mgr->getProcessList().empty());
  darwin_controls::failSizeQuery(false);
  darwin_controls::setProcessTable(std::nullopt);  // this machine's processes: this one among them
  auto list = mgr->getProcessList();
  EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const auto& e) {
    return e[kVLAudioShareProcessID] == static_cast<std::int32_t>(::getpid());
  }));
}
