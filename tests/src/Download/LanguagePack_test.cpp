#include "Download/Localization/VLLocalizationDownloadObject.h"
#include "Download/VLDownloadMgr.h"
#include "Download/VLOndemandProductInfoWrapper.h"
#include "DownloadFixture.h"
#include "Foundation/NSLocale.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/PVLLocalized.h"

namespace {

using Pack = VLLocalizationDownloadObject;

class RecordingPackDelegate : public VLLocalizationDownloadDelegate {
 public:
  void localizationDownloaderDidUpdateState(VLLocalizationDownloadObject&, std::int64_t state) override {
    states.push_back(state);
  }
  void localizationDownloaderDidFinishWithError(VLLocalizationDownloadObject&, NSErrorPtr error) override {
    finishes.push_back(error);
  }
  std::vector<std::int64_t> states;
  std::vector<NSErrorPtr> finishes;
};

class StateListener : public StatusListener {
 public:
  void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) override {
    changes.emplace_back(type, isDownloading);
  }
  std::vector<std::pair<std::uint64_t, bool>> changes;
};

class LanguagePackTest : public DownloadFixture {
 protected:
  LanguagePackTest() {
    VLDownloadMgr::resetForTesting();
    VLDownloadMgr::load();
    mgr_ = VLDownloadMgr::shared();
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(states_);
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    app_controls::setFileResultReceiver([](const std::string& id, const std::string& path, std::uint32_t result) {
      VLDownloadMgr::shared()->onDownloadingFileByUrl(Bsk::CStringT<char>(id), Bsk::CStringT<char>(path), result);
    });
  }
  ~LanguagePackTest() override {
    VLDownloadMgr::resetForTesting();
    NSLocale::resetForTesting();
  }

  fs::path destination() const { return plugins() / "5.0.0"; }
  std::shared_ptr<Pack> pack(const std::string& resource, std::shared_ptr<VLOndemandProductInfoWrapper> info = {}) {
    if (!info) info = std::make_shared<VLOndemandProductInfoWrapper>(resource);
    return std::dynamic_pointer_cast<Pack>(mgr_->downloadObjectForType(VLDownloadTypeLocalization, info));
  }
  void reply(const std::shared_ptr<Pack>& object, const std::string& version, const std::string& url) {
    mgr_->checkUpdateReturnForResourceType(1, version, url, "", object->resourceRequestID(), 0);
  }
  std::vector<nlohmann::json> stateEvents() {
    std::vector<nlohmann::json> events;
    for (const auto& call : VLXProcEventBus::fromPTBus()->publishedForTesting())
      if (call.path == "xproc-event/1052") events.push_back(call.payload);
    return events;
  }
  // The application carries the language itself.
  void carry(const std::string& code, const std::string& strings) {
    writeFile(app() / "Contents/Resources" / (code + ".lproj") / "Localizable.strings", strings);
  }

  std::shared_ptr<VLDownloadMgr> mgr_;
  std::shared_ptr<StateListener> states_ = std::make_shared<StateListener>();
};

TEST_F(LanguagePackTest, CodesResourcesAndIdsFollowTheTables) {
  const std::vector<std::pair<std::string, std::string>> resources = {
      {"de", "i18n_de"},
      {"ko", "i18n_ko-KR"},
      {"ko-KR", "i18n_ko-KR"},
      {"pt", "i18n_pt-PT"},
      {"zh-CN", "i18n_zh-Hans"},
      {"zh-TW", "i18n_zh-Hant"},
      {"full", "i18n_full"},
      {"en", ""},
      {"", ""},
      {"DE", ""},
  };
  for (const auto& [code, resource] : resources) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Pack::i18nResourceNameForLanguageCode(code), resource);
    EXPECT_EQ(Pack::isLanguageCodeSupported(code), !resource.empty());
  }
  const std::vector<std::pair<std::int64_t, std::string>> ids = {
      {0, ""}, {1, "de"}, {7, "ko-KR"}, {10, "pt-PT"}, {15, "zh-Hans"}, {17, "full"}, {18, ""}, {-1, ""}};
  for (const auto& [id, code] : ids) EXPECT_EQ(Pack::languageCodeForLanguage(id), code) << id;
  EXPECT_EQ(Pack::allSupportedLanguageCodes(),
            (std::vector<std::string>{"de", "es", "fr", "id", "it", "ja", "ko-KR", "nl", "pl", "pt-PT", "ru", "sv",
                                      "tr", "vi", "zh-Hans", "zh-Hant"}));

  auto alias = Pack::initWithLanguageCode("ko");
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->languageCode(), "ko");
  EXPECT_EQ(alias->i18nResourceName(), "i18n_ko-KR");
  EXPECT_EQ(alias->relatedFiles(), std::vector<std::string>{"i18n_ko-KR.bundle"});
  auto named = Pack::initWithI18nResourceName("i18n_ko-KR");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->languageCode(), "ko-KR");
  EXPECT_EQ(Pack::initWithLanguage(16)->i18nResourceName(), "i18n_zh-Hant");
  EXPECT_FALSE(Pack::initWithLanguage(18));
  EXPECT_FALSE(Pack::initWithI18nResourceName(""));
  EXPECT_FALSE(Pack::initWithLanguageCode("en"));
  EXPECT_TRUE(env_.logContains("Unsupported language code: en"));
  EXPECT_FALSE(Pack::initWithI18nResourceName("i18n_xx"));
  EXPECT_TRUE(env_.logContains("Unsupported i18n resource name: i18n_xx"));
  // The manager makes no object for such a name, and keeps none.
  EXPECT_FALSE(pack("i18n_xx"));
  EXPECT_TRUE(mgr_->downloadObjectWithProductInfoForType(VLDownloadTypeLocalization).empty());
}

TEST_F(LanguagePackTest, SystemLanguageFallsBackToItsFirstPartsThenNothing) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"zh-Hans-CN"}, "zh-Hans"}, {{"pt-BR"}, "pt"},   {{"en-GB", "de"}, ""},
      {{"zh-TW"}, "zh-TW"},        {{"de-DE-x"}, "de"}, {{}, ""},
  };
  for (const auto& [preferred, code] : cases) {
    SCOPED_TRACE(preferred.empty() ? "none" : preferred.front());
    NSLocale::setPreferredLanguagesForTesting(preferred);
    EXPECT_EQ(Pack::currentSystemLanguageCode(), code);
  }
}

// An object a host makes for an alias code installs the bundle of its
// resource name, registers it and tells its delegate every state, the
// listeners and other processes only when downloading starts and ends.
TEST_F(LanguagePackTest, AliasCodeDownloadsAndRegistersItsResourceBundle) {
  server_.serve("/ko.zip", componentZip("2.0", {"i18n_ko-KR.bundle"}));
  auto object = Pack::initWithLanguageCode("ko");
  auto delegate = std::make_shared<RecordingPackDelegate>();
  object->setDownloadDelegate(delegate);
  app_controls::setFileResultReceiver([object](const std::string& id, const std::string& path, std::uint32_t result) {
    object->downloadDidFinishedWithDownloadPath(path, id, result);
  });
  Requester r;
  object->registerWithProgress(r.progressBlock(), r.completionBlock());
  object->download();
  auto checks = app_controls::namedChecks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].name, "i18n_ko-KR");
  EXPECT_EQ(checks[0].appVersion, "5.0.0");
  EXPECT_EQ(object->resourceRequestID(), checks[0].requestId);

  object->updateIfNeededWithVersion("2.0", server_.url("/ko.zip"));
  object->updateIfNeededWithVersion("2.0", server_.url("/ko.zip"));
  EXPECT_TRUE(env_.logContains("Already downloading the same version, abort"));
  auto files = app_controls::fileDownloads();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].localPath, (destination() / "i18n_ko-KR.zip").string());
  EXPECT_EQ(files[0].fixedArguments, "1 0 null 0 1 -1 '' '' 0");
  ASSERT_TRUE(waitFinished(r));
  env_.runUntilIdle();

  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(object->bundlePath(), (destination() / "i18n_ko-KR.bundle").string());
  EXPECT_EQ(object->localBundleVersion(), "2.0");
  EXPECT_TRUE(object->isLocalVersionUpToDate());
  EXPECT_FALSE(fs::exists(destination() / "i18n_ko-KR.zip"));
  EXPECT_EQ(PVLLocalized::shared().registeredBundlePathsForTesting(),
            std::vector<std::string>{(destination() / "i18n_ko-KR.bundle").string()});
  EXPECT_EQ(PVLLocalized::shared().cacheClearCountForTesting(), 1);
  EXPECT_EQ(VQBundleHelper::localizationRefreshCountForTesting(), 1);
  EXPECT_EQ(delegate->states, (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7}));
  ASSERT_EQ(delegate->finishes.size(), 1u);
  EXPECT_FALSE(delegate->finishes[0]);
  EXPECT_EQ(states_->changes, (std::vector<std::pair<std::uint64_t, bool>>{{15, true}, {15, false}}));
  EXPECT_EQ(stateEvents(), (std::vector<nlohmann::json>{{{"type", 15}, {"isDownloading", true}},
                                                        {{"type", 15}, {"isDownloading", false}}}));
}

TEST_F(LanguagePackTest, ManagerRoutesRepliesAndFilesAndSkipsWhatIsInstalled) {
  server_.serve("/de.zip", componentZip("3.1", {"i18n_de.bundle"}));
  auto object = pack("i18n_de");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->languageCode(), "de");
  Requester r;
  object->registerWithProgress(r.progressBlock(), r.completionBlock());
  mgr_->downloadForType(VLDownloadTypeLocalization, std::make_shared<VLOndemandProductInfoWrapper>("i18n_de"));
  mgr_->checkUpdateReturnForResourceType(0, "3.1", server_.url("/de.zip"), "", object->resourceRequestID(), 0);
  EXPECT_TRUE(app_controls::fileDownloads().empty());  // product replies are not for packs
  reply(object, "3.1", server_.url("/de.zip"));
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(mgr_->bundlePathForType(VLDownloadTypeLocalization), "");  // the nameless pack has none
  EXPECT_TRUE(object->isInstalled());

  listener_->outcomes.clear();
  auto checks = app_controls::namedChecks().size();
  mgr_->downloadForType(VLDownloadTypeLocalization, std::make_shared<VLOndemandProductInfoWrapper>("i18n_de"));
  reply(object, "3.1", server_.url("/de.zip"));
  EXPECT_EQ(listener_->outcomes.back(), (std::vector<std::uint64_t>{15, 1, 2}));

  // A product info that brings the address and the installed version asks
  // the host nothing.
  VLHostOndemandProductInfo record;
  record.productName = Bsk::CStringT<char>("i18n_de");
  record.version = Bsk::CStringT<char>("3.1");
  record.downloadUrl = Bsk::CStringT<char>(server_.url("/de.zip"));
  auto direct = Pack::initWithI18nResourceName("i18n_de");
  direct->setProductInfo(std::make_shared<VLOndemandProductInfoWrapper>(record));
  direct->download();
  EXPECT_EQ(listener_->outcomes.back(), (std::vector<std::uint64_t>{15, 1, 0}));
  EXPECT_EQ(app_controls::namedChecks().size(), checks + 1);
  EXPECT_TRUE(env_.logContains("Local version is up to date, no download needed"));
  EXPECT_EQ(app_controls::fileDownloads().size(), 1u);
}

TEST_F(LanguagePackTest, LanguageTheApplicationCarriesIsLinkedNotDownloaded) {
  carry("de", "\"Key\" = \"Wert\";");
  auto object = Pack::initWithLanguageCode("de");
  EXPECT_TRUE(object->isInstalled());
  auto link = destination() / "de.lproj";
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), app() / "Contents/Resources/de.lproj");
  EXPECT_EQ(object->bundlePath(), link.string());
  auto made = fs::symlink_status(link).type();
  EXPECT_TRUE(object->isInstalled());  // the link is kept
  EXPECT_EQ(fs::symlink_status(link).type(), made);

  // A link to somewhere else is replaced.
  fs::remove(link);
  fs::create_directory_symlink(env_.tempDirectory(), link);
  EXPECT_TRUE(object->isInstalled());
  EXPECT_EQ(fs::read_symlink(link), app() / "Contents/Resources/de.lproj");

  carry("fr", "");  // an empty strings file does not count
  auto french = Pack::initWithLanguageCode("fr");
  EXPECT_FALSE(french->needLinkLibs());
  EXPECT_FALSE(french->isInstalled());
  EXPECT_EQ(french->bundlePath(), "");
  french->download();
  EXPECT_EQ(app_controls::namedChecks().back().name, "i18n_fr");
  french->abort();
}

TEST_F(LanguagePackTest, FailuresAndPausesEndAtOnceAndCleanUp) {
  struct Case {
    std::string name;
    std::function<void(const std::shared_ptr<Pack>&)> act;  // after the download starts
    std::string logged;
  };
  server_.serve("/de.zip", componentZip("3.1", {"i18n_de.bundle"}));
  server_.serve("/broken.zip", "not a zip archive");
  const std::vector<Case> cases = {
      {"refused check", nullptr, "CheckResUpdate request failed"},
      {"refused transfer",
       [this](const auto& object) {
         app_controls::setFileDownloadAccepted(false);
         reply(object, "3.1", server_.url("/de.zip"));
       },
       "DownloadFileByUrl failed"},
      {"transfer failed", [this](const auto& object) { reply(object, "3.1", server_.url("/missing.zip")); },
       "downloadDidFinishedWithDownloadPath"},
      {"package is no archive", [this](const auto& object) { reply(object, "3.1", server_.url("/broken.zip")); },
       "[ERROR] Unzip failed for de"},
      {"empty address", [this](const auto& object) { reply(object, "3.1", ""); }, "result: 0, reason: 1"},
      {"pause while checking", [this](const auto&) { mgr_->pauseDownloadingWithType(VLDownloadTypeLocalization); },
       "type: 15, paused"},
      {"pause while transferring",
       [this](const auto& object) {
         reply(object, "3.1", server_.url("/de.zip"));
         mgr_->pauseDownloadingWithType(VLDownloadTypeLocalization);
       },
       "type: 15, paused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = pack("i18n_de");
    auto delegate = std::make_shared<RecordingPackDelegate>();
    object->setDownloadDelegate(delegate);
    Requester r;
    object->registerWithProgress(r.progressBlock(), r.completionBlock());
    auto seen = env_.logCount(c.logged);
    app_controls::setUpdateCheckAccepted(c.act != nullptr);
    object->download();
    if (c.act) c.act(object);
    ASSERT_TRUE(waitFinished(r));
    env_.runUntilIdle();
    EXPECT_EQ(r.results[0].first, VLDownloadResultFailed);
    EXPECT_EQ(object->downloadState(), VLLocalizationDownloadStateFailed);
    EXPECT_EQ(delegate->states.back(), VLLocalizationDownloadStateFailed);
    EXPECT_GT(env_.logCount(c.logged), seen);
    EXPECT_FALSE(fs::exists(destination() / "i18n_de.zip"));
    EXPECT_FALSE(fs::exists(destination() / "i18n_de.bundle"));
    EXPECT_EQ(states_->changes.back(), (std::pair<std::uint64_t, bool>{15, false}));
    if (c.name == "pause while transferring") {
      auto stopped = app_controls::stoppedRequests();
      EXPECT_NE(std::find(stopped.begin(), stopped.end(), app_controls::fileDownloads().back().requestId),
                stopped.end());
    }
    // The next download starts afresh.
    app_controls::setUpdateCheckAccepted(true);
    app_controls::setFileDownloadAccepted(true);
    auto before = app_controls::namedChecks().size();
    object->download();
    EXPECT_EQ(app_controls::namedChecks().size(), before + 1);
    object->abort();
    env_.runUntilIdle();
    EXPECT_EQ(object->downloadState(), VLLocalizationDownloadStateCancelled);
  }
}

TEST_F(LanguagePackTest, PackWithoutLanguageOrDestinationCannotStart) {
  auto nameless = std::dynamic_pointer_cast<Pack>(mgr_->downloadObjectForType(VLDownloadTypeLocalization));
  ASSERT_TRUE(nameless);
  EXPECT_TRUE(nameless->products().empty());
  EXPECT_EQ(nameless->bundlePath(), "");
  EXPECT_EQ(nameless->downloadPath(), "");
  Requester r;
  nameless->registerWithProgress(r.progressBlock(), r.completionBlock());
  nameless->setUrl("http://127.0.0.1/x.zip");
  nameless->startDownload();
  ASSERT_EQ(r.results.size(), 1u);
  EXPECT_EQ(r.results[0].first, VLDownloadResultFailed);
  EXPECT_TRUE(app_controls::fileDownloads().empty());

  // Without an application version there is no destination: only the
  // delegate hears of it.
  env_.runUntilIdle();
  auto events = stateEvents().size();
  VQBundleHelper::setApplicationBundlePath({});
  auto object = Pack::initWithLanguageCode("fr");
  auto delegate = std::make_shared<RecordingPackDelegate>();
  object->setDownloadDelegate(delegate);
  Requester unused;
  object->registerWithProgress(unused.progressBlock(), unused.completionBlock());
  object->checkAndDownloadIfNeeded();
  env_.runUntilIdle();
  EXPECT_EQ(object->downloadState(), VLLocalizationDownloadStateFailed);
  ASSERT_EQ(delegate->finishes.size(), 1u);
  ASSERT_TRUE(delegate->finishes[0]);
  EXPECT_EQ(delegate->finishes[0]->domain(), "VLLocalizationDownload");
  EXPECT_EQ(delegate->finishes[0]->code(), -1);
  EXPECT_EQ(delegate->finishes[0]->localizedDescription(), "Failed to get destination path");
  EXPECT_TRUE(unused.results.empty());
  EXPECT_TRUE(env_.logContains("Failed to get main bundle version"));
  EXPECT_EQ(stateEvents().size(), events);  // 0 to 8 never downloaded
}

}  // namespace
