#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSBitmapImageRep.h"
#include "CoreGraphics/CGImage.h"
#include "ImageIO/ImageIO.h"
#include "RealisticAvatarCopies.h"

namespace {

using Lines = std::vector<std::string>;

// Which interface an operation needs, by the interface its copy asks.
enum class RAInterface { None, Support, EffectOpened, Video, Store, StoreQuiet, Setting, Camera, Snapshot };

const char* const kVideoAPILine = "IBskVideoAPI not available";
const char* const kDataMgrLine = "IBskVideoPhotorealisticAvatarDataMgr not available";
const char* const kConfigLine = "ps::IPSVideoConfig not available";
const char* const kStoreLine = "IPSVideoPhotorealisticAvatarConfig not available";

// What an operation answers when `missing` is gone ("" for the whole service):
// nullopt while its interface is still there, else the lines it writes.
std::optional<Lines> linesWhenMissing(MeetingRACopy, const std::string& missing, RAInterface needed) {
  if (missing.empty() || missing == "IBskVideoAPI") {
    if (needed == RAInterface::Store) return Lines{kVideoAPILine, kDataMgrLine};
    return Lines{kVideoAPILine};
  }
  if (missing != "IBskVideoPhotorealisticAvatarDataMgr") return std::nullopt;
  if (needed == RAInterface::Store) return Lines{kDataMgrLine};
  if (needed == RAInterface::StoreQuiet) return Lines{};
  return std::nullopt;
}

std::optional<Lines> linesWhenMissing(MainRACopy, const std::string& missing, RAInterface needed) {
  const bool all = missing.empty();
  const bool agent = all || missing == "IPSVideoAgent";
  const bool config = agent || missing == "IPSVideoConfig";
  switch (needed) {
    case RAInterface::None:
      return Lines{};
    case RAInterface::Support:
      if (all || missing == "IPSMediaClient") return Lines{"ps::IPSMediaClient not available"};
      return std::nullopt;
    case RAInterface::Video:
      if (config) return Lines{kConfigLine};
      return std::nullopt;
    case RAInterface::Store:
      if (config) return Lines{kConfigLine, kStoreLine};
      if (missing == "IPSVideoPhotorealisticAvatarConfig") return Lines{kStoreLine};
      return std::nullopt;
    case RAInterface::StoreQuiet:
      if (config) return Lines{kConfigLine};
      if (missing == "IPSVideoPhotorealisticAvatarConfig") return Lines{};
      return std::nullopt;
    case RAInterface::EffectOpened:
      if (config || missing == "IPSVideoPhotorealisticAvatarConfig" || missing == "IPSVideo3dAvatarConfig")
        return Lines{};
      return std::nullopt;
    case RAInterface::Setting:
      if (config || missing == "IPSVideo3dAvatarConfig") return Lines{"ps::IPSVideo3dAvatarConfig not available"};
      return std::nullopt;
    case RAInterface::Camera:
      if (agent || missing == "IPSVideoDeviceMgr" || missing == "IPSVideoDeviceController")
        return Lines{"ps::IPSVideoDeviceController not available"};
      return std::nullopt;
    case RAInterface::Snapshot:
      if (all || missing == "IPSRenderMgr" || missing == "IPSRender") return Lines{"IPSRender not available"};
      return std::nullopt;
  }
  return std::nullopt;
}

std::string yesNo(bool answer) { return answer ? "YES" : "NO"; }
std::string ofRecord(const void* record) { return record ? "record" : "null"; }
std::string ofConfig(const velt_data::PhotorealisticAvatarPreviewConfig& c) {
  return "{" + c.fileId.str() + "," + c.previewImagePath.str() + "}";
}

// A small picture with a pixel of each kind, so a copy shows.
ImageIOBitmap windowPicture() {
  ImageIOBitmap bitmap{2, 1, {0x10, 0x20, 0x30, 0xFF, 0xA0, 0xB0, 0xC0, 0x80}};
  return bitmap;
}

// Every operation answers other than its fallback: one stored avatar {2, 1}
// (the one applied), ten counted, one garment {7, 1} with its preview, and
// every request accepted.
const nlohmann::json kFullSeed = {
    {"avatars", {{{"type", 2}, {"index", 1}, {"thumbnail", "/home/u/a.png"}, {"state", 10}}}},
    {"garments",
     {{{"type", 7},
       {"index", 1},
       {"version", 3},
       {"order", 2},
       {"thumbnail", "/home/u/g.png"},
       {"thumbnailFileId", "gt"},
       {"fileId", "gf"},
       {"name", "Blazer"},
       {"description", "dark"},
       {"preview", "downloaded"},
       {"previewFileId", "pf"},
       {"previewPath", "/home/u/p.png"}}}},
    {"defaultPreview", {{"fileId", "df"}, {"path", "/home/u/d.png"}}},
    {"model", "downloaded"},
    {"moderation", 3},
    {"virtualCameras", {kRACamera}}};

template <class Copy>
class RealisticAvatarFacadeTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Id = typename Copy::Id;
  using Helper = typename Copy::Helper;
  struct Op {
    const char* name;
    RAInterface needed;
    std::function<std::string()> call;
    std::string fallback;
  };

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RealisticAvatarCopyTest<Copy>::SetUp());
    Copy::setWindowPicture(window(), windowPicture());
    ASSERT_TRUE(ImageIOWriteJPEG(ImageIOBitmap{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 200)}, photo(), 80));
  }
  void TearDown() override {
    CGImageRelease(picture_);
    RealisticAvatarCopyTest<Copy>::TearDown();
  }
  void* window() { return &windowHandle_; }
  std::string photo() { return (this->env.tempDirectory() / "photo.jpg").string(); }

  void seedFull() {
    ASSERT_TRUE(Copy::seed(kFullSeed));
    Copy::setCurrentAvatar(2, 1);
    for (auto r : {RARequest::Support, RARequest::EffectOpened, RARequest::ModelDownloading, RARequest::ModelDownload,
                   RARequest::DataReady, RARequest::Downloading, RARequest::Download, RARequest::GarmentDownloading})
      Copy::answer(r, 1);
    Copy::answer(RARequest::AvatarCount, 10);
  }
  // Whether the service got the request that answers nothing.
  std::string sent(RARequest r) { return this->serviceCalls(Copy::name(r)).empty() ? "" : "sent"; }

  // Every operation of the facade, the interface it asks, and its fallback.
  std::vector<Op> operations() {
    auto& h = this->helper();
    return {
        {"enabled", RAInterface::None, [&] { return yesNo(h.isPhotorealisticAvatarEnabled()); }, "NO"},
        {"support", RAInterface::Support, [&] { return yesNo(h.canDeviceSupportPhotorealisticAvatar()); }, "NO"},
        {"effect", RAInterface::EffectOpened, [&] { return yesNo(h.isPhotorealisticAvatarEffectOpened()); }, "NO"},
        {"create mode", RAInterface::Video,
         [&] {
           h.enablePhotoAvatarCreateMode(true);
           return sent(RARequest::CreateMode);
         },
         ""},
        {"virtual camera", RAInterface::Video, [&] { return yesNo(h.isThirdPartyVirtualCamera(kRACamera)); }, "NO"},
        {"using virtual camera", RAInterface::Video, [&] { return yesNo(h.isUsingThirdPartyVirtualCamera()); }, "NO"},
        {"model downloaded", RAInterface::Video, [&] { return yesNo(h.isVideoModelDownloaded()); }, "NO"},
        {"model downloading", RAInterface::Video, [&] { return yesNo(h.isVideoModelDownloading()); }, "NO"},
        {"model download", RAInterface::Video, [&] { return yesNo(h.downloadVideoModel()); }, "NO"},
        {"count", RAInterface::Store, [&] { return std::to_string(h.getAvatarsCount()); }, "0"},
        {"limit", RAInterface::Store, [&] { return yesNo(h.isRealisticAvatarReachedLimit()); }, "NO"},
        {"avatar at", RAInterface::Store, [&] { return ofRecord(h.getAvatarByIndex(0)); }, "null"},
        {"avatar by id", RAInterface::Store, [&] { return ofRecord(h.getAvatarById(&id_)); }, "null"},
        {"data ready", RAInterface::Store, [&] { return yesNo(h.isAvatarDataReady(&id_)); }, "NO"},
        {"downloading", RAInterface::Store, [&] { return yesNo(h.isDownloadingAvatar(&id_)); }, "NO"},
        {"download", RAInterface::Store, [&] { return yesNo(h.downloadAvatar(&id_)); }, "NO"},
        {"remove", RAInterface::Store, [&] { return yesNo(h.removeAvatarWithId(&id_)); }, "NO"},
        {"upload", RAInterface::Store, [&] { return yesNo(h.uploadImageWithPath(photo(), 1)); }, "NO"},
        {"moderation", RAInterface::StoreQuiet, [&] { return yesNo(h.isImageModerationCheckFailed()); }, "NO"},
        {"generate", RAInterface::Store,
         [&] {
           Id out;
           return yesNo(h.generateAvatarWithFileId("gf", &out)) + " " + std::to_string(out.index);
         },
         "NO -1"},
        {"setting", RAInterface::Setting,
         [&] {
           auto s = vl_realistic::neutral(h.get3DAvatarSetting());
           return std::to_string(s.avatarId.type) + "/" + std::to_string(s.avatarId.index);
         },
         "-1/-1"},
        {"preview setting", RAInterface::Video,
         [&] {
           auto setting = vl_realistic::nativeOf<typename Helper::AvatarSetting>(VLRAAvatarSetting{{2, 1}, 0});
           h.setPreviewPhotorealisticAvatarSetting(&setting);
           return sent(RARequest::PreviewSetting);
         },
         ""},
        {"enable verify", RAInterface::Camera, [&] { return yesNo(h.enableBioInfoVerify(&request_)); }, "NO"},
        {"update verify", RAInterface::Camera, [&] { return yesNo(h.updateBioInfoVerifyMode(&request_)); }, "NO"},
        {"disable verify", RAInterface::Camera, [&] { return yesNo(h.disableBioInfoVerify()); }, "NO"},
        {"compliance", RAInterface::Camera,
         [&] {
           std::int32_t status = 0;
           typename Helper::FaceStatus face;
           return yesNo(h.generatePhotoComplianceInfo(&rep_, &rect_, &status, &face));
         },
         "NO"},
        {"snapshot", RAInterface::Snapshot,
         [&] {
           CGImageRelease(picture_);
           picture_ = nullptr;
           bool taken = h.snapShot(window(), reinterpret_cast<void**>(&picture_));
           return yesNo(taken) + (picture_ ? " picture" : "");
         },
         "NO"},
        {"element count", RAInterface::Store, [&] { return std::to_string(h.getElementsCountOfCategory(2)); }, "0"},
        {"element at", RAInterface::Store, [&] { return ofRecord(h.getElementByCategoryAndIndex(2, 0)); }, "null"},
        {"element by id", RAInterface::Store, [&] { return ofRecord(h.getElementById(&garment_)); }, "null"},
        {"garment downloaded", RAInterface::Store, [&] { return yesNo(h.isGarmentPreviewDownloaded(&garment_)); },
         "NO"},
        {"garment downloading", RAInterface::Store, [&] { return yesNo(h.isGarmentPreviewDownloading(&garment_)); },
         "NO"},
        {"garment download", RAInterface::Store,
         [&] {
           h.downloadGarmentPreview(&garment_);
           return sent(RARequest::GarmentDownload);
         },
         ""},
        {"garment preview", RAInterface::Store, [&] { return ofConfig(h.getGarmentPreviewConfig(&garment_)); }, "{,}"},
        {"default preview", RAInterface::Store, [&] { return ofConfig(h.getDefaultPreviewConfig()); }, "{,}"},
    };
  }

  // Runs every operation with `missing` gone ("" the whole service): an
  // operation whose interface is gone answers its fallback and writes its
  // lines, any other reaches the service and logs no not-available line.
  void checkEveryOperationWithout(const std::string& missing) {
    for (const auto& op : operations()) {
      ASSERT_NO_FATAL_FAILURE(seedFull());
      this->serviceCalls();
      this->facadeLines();
      auto result = op.call();
      auto lines = this->facadeLines();
      std::erase_if(lines, [](const std::string& l) { return l.find("not available") == std::string::npos; });
      // The feature switch asks nothing.
      auto expected = op.needed == RAInterface::None ? Lines{} : linesWhenMissing(Copy(), missing, op.needed);
      if (expected) {
        EXPECT_EQ(result, op.fallback) << op.name << " without " << missing;
        EXPECT_EQ(lines, *expected) << op.name << " without " << missing;
      } else {
        EXPECT_NE(result, op.fallback) << op.name << " without " << missing;
        EXPECT_EQ(lines, Lines{}) << op.name << " without " << missing;
      }
    }
  }

  Id id_{2, 1};
  velt_data::Custom3DAvatarElementId garment_{7, 1};
  NSBitmapImageRep rep_{{640, 480}, false};
  ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY request_{3, {}, &rep_, false};
  ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT rect_{0, 0, 1, 1};
  CGImageRef picture_ = nullptr;
  int windowHandle_ = 0;
};

TYPED_TEST_SUITE(RealisticAvatarFacadeTest, RACopies, CopyNames<MainRACopy>);

// With the service present every operation reaches it.
TYPED_TEST(RealisticAvatarFacadeTest, EveryOperationReachesTheService) { this->checkEveryOperationWithout("-"); }

TYPED_TEST(RealisticAvatarFacadeTest, WithoutTheServiceEveryOperationFallsBackAndSaysWhy) {
  TypeParam::removeService();
  this->checkEveryOperationWithout("");
}

TYPED_TEST(RealisticAvatarFacadeTest, EachInterfaceMissingOnItsOwn) {
  for (const auto& interface : TypeParam::interfaces()) {
    TypeParam::remove(interface);
    this->checkEveryOperationWithout(interface);
    TypeParam::remove(interface, false);
  }
}

// Only exactly 1 is a yes.
TYPED_TEST(RealisticAvatarFacadeTest, OnlyAnAnswerOfOneIsYes) {
  ASSERT_NO_FATAL_FAILURE(this->seedFull());
  auto& h = this->helper();
  auto& id = this->id_;
  auto& garment = this->garment_;
  struct Row {
    RARequest request;
    std::function<bool()> ask;
  };
  const std::vector<Row> rows = {
      {RARequest::Support, [&] { return h.canDeviceSupportPhotorealisticAvatar(); }},
      {RARequest::EffectOpened, [&] { return h.isPhotorealisticAvatarEffectOpened(); }},
      {RARequest::VirtualCamera, [&] { return h.isThirdPartyVirtualCamera(kRACamera); }},
      {RARequest::VirtualCamera, [&] { return h.isUsingThirdPartyVirtualCamera(); }},
      {RARequest::ModelDownloaded, [&] { return h.isVideoModelDownloaded(); }},
      {RARequest::ModelDownloading, [&] { return h.isVideoModelDownloading(); }},
      {RARequest::ModelDownload, [&] { return h.downloadVideoModel(); }},
      {RARequest::Remove, [&] { return h.removeAvatarWithId(&id); }},
      {RARequest::DataReady, [&] { return h.isAvatarDataReady(&id); }},
      {RARequest::Downloading, [&] { return h.isDownloadingAvatar(&id); }},
      {RARequest::Download, [&] { return h.downloadAvatar(&id); }},
      {RARequest::Upload, [&] { return h.uploadImageWithPath(this->photo(), 0); }},
      {RARequest::Generate,
       [&] {
         typename TypeParam::Id out;
         return h.generateAvatarWithFileId("gf", &out);
       }},
      {RARequest::EnableVerify, [&] { return h.enableBioInfoVerify(&this->request_); }},
      {RARequest::UpdateVerify, [&] { return h.updateBioInfoVerifyMode(&this->request_); }},
      {RARequest::DisableVerify, [&] { return h.disableBioInfoVerify(); }},
      {RARequest::GarmentDownloaded, [&] { return h.isGarmentPreviewDownloaded(&garment); }},
      {RARequest::GarmentDownloading, [&] { return h.isGarmentPreviewDownloading(&garment); }},
      {RARequest::Snapshot,
       [&] {
         void* picture = nullptr;
         bool taken = h.snapShot(this->window(), &picture);
         CGImageRelease(static_cast<CGImageRef>(picture));
         return taken;
       }},
  };
  for (const auto& row : rows) {
    for (std::int64_t answer : {0, 2, -1, 1}) {
      TypeParam::answer(row.request, answer);
      EXPECT_EQ(row.ask(), answer == 1) << TypeParam::name(row.request) << " answered " << answer;
    }
  }
  for (std::int32_t answer : {0, 2, -1, 1}) {
    TypeParam::setCompliance({answer, std::nullopt});
    std::int32_t status = 0;
    typename TypeParam::Helper::FaceStatus face;
    EXPECT_EQ(h.generatePhotoComplianceInfo(&this->rep_, &this->rect_, &status, &face), answer == 1) << answer;
  }
}

TYPED_TEST(RealisticAvatarFacadeTest, CountsKeepTheirSignAndTheLimitIsMoreThanNine) {
  auto& h = this->helper();
  TypeParam::answer(RARequest::AvatarCount, -1);
  TypeParam::answer(RARequest::ElementCount, -1);
  EXPECT_EQ(h.getAvatarsCount(), -1);
  EXPECT_EQ(h.getElementsCountOfCategory(2), -1);
  EXPECT_FALSE(h.isRealisticAvatarReachedLimit());
  TypeParam::answer(RARequest::AvatarCount, 9);
  EXPECT_FALSE(h.isRealisticAvatarReachedLimit());
  TypeParam::answer(RARequest::AvatarCount, 10);
  EXPECT_TRUE(h.isRealisticAvatarReachedLimit());

  // The stored list itself: ten avatars are at the limit, nine are not.
  nlohmann::json avatars = nlohmann::json::array();
  for (int i = 1; i <= 10; ++i) avatars.push_back({{"type", 2}, {"index", i}});
  TypeParam::seed({{"avatars", avatars}});
  TypeParam::answer(RARequest::AvatarCount, 10);
  EXPECT_TRUE(h.isRealisticAvatarReachedLimit());
  ASSERT_NE(h.getAvatarByIndex(9), nullptr);
  EXPECT_EQ(h.getAvatarByIndex(10), nullptr);
  EXPECT_EQ(h.getAvatarByIndex(-1), nullptr);
  avatars.erase(avatars.end() - 1);
  ps_controls::setAnswer("GetPhotorealisticAvatarCount", 9);
  egret_controls::setAnswer("GetAvatarCount", 9);
  TypeParam::seed({{"avatars", avatars}});
  EXPECT_FALSE(h.isRealisticAvatarReachedLimit());
}

TYPED_TEST(RealisticAvatarFacadeTest, ModerationFailsOnlyAtThree) {
  for (std::int32_t state : {0, 1, 2, 3}) {
    ASSERT_TRUE(TypeParam::seed({{"moderation", state}}));
    EXPECT_EQ(this->helper().isImageModerationCheckFailed(), state == 3) << state;
  }
  EXPECT_EQ(this->facadeLines(), Lines{});
}

// The null picture and handle are refused before the service is looked up,
// so no not-available line follows, and nothing is written out.
TYPED_TEST(RealisticAvatarFacadeTest, NullPictureAndHandleAreRefusedFirst) {
  TypeParam::setCompliance({1, RealisticPhotoCompliance::Result{2, {true, true, true, true, true}}});
  for (bool service : {true, false}) {
    if (!service) TypeParam::removeService();
    this->serviceCalls();
    std::int32_t status = 77;
    typename TypeParam::Helper::FaceStatus face;
    face.more[2] = true;
    void* picture = &status;
    EXPECT_FALSE(this->helper().generatePhotoComplianceInfo(nullptr, &this->rect_, &status, &face));
    EXPECT_FALSE(this->helper().snapShot(nullptr, &picture));
    EXPECT_EQ(this->facadeLines(), (Lines{"Invalid input picture", "Invalid window handle"}));
    EXPECT_EQ(status, 77);
    EXPECT_FALSE(face.no_face);
    EXPECT_TRUE(face.more[2]);
    EXPECT_EQ(picture, &status);
    EXPECT_EQ(this->serviceCalls(), Lines{});
  }
}

TYPED_TEST(RealisticAvatarFacadeTest, TheModelDownloadSaysWhenItStartsOnlyWithTheService) {
  auto& h = this->helper();
  EXPECT_FALSE(h.downloadVideoModel());
  EXPECT_EQ(this->facadeLines(), (Lines{"downloadVideoModel start", "downloadVideoModel accepted:0"}));
  TypeParam::answer(RARequest::ModelDownload, 1);
  EXPECT_TRUE(h.downloadVideoModel());
  EXPECT_EQ(this->facadeLines(), (Lines{"downloadVideoModel start", "downloadVideoModel accepted:1"}));
  EXPECT_EQ(this->serviceCalls("DownloadVideoModel"), Lines(2, "DownloadVideoModel \"3dgs_avatar\""));
  TypeParam::removeService();
  EXPECT_FALSE(h.downloadVideoModel());
  auto lines = this->facadeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("not available"), std::string::npos);
}

// The service fills the id when it starts; a refusal leaves the caller's
// value, which the facade neither resets nor copies.
TYPED_TEST(RealisticAvatarFacadeTest, ARefusedGenerationKeepsTheId) {
  auto& h = this->helper();
  ASSERT_TRUE(TypeParam::seed({{"avatars", {{{"type", 1}, {"index", 4}}}}}));
  typename TypeParam::Id id{-1, -1};
  for (std::int64_t refusal : {0, 2}) {
    TypeParam::answer(RARequest::Generate, refusal);
    EXPECT_FALSE(h.generateAvatarWithFileId("file-7", &id));
    EXPECT_EQ(id.type, -1);
    EXPECT_EQ(id.index, -1);
  }
  EXPECT_EQ(this->facadeLines(), (Lines{"generateAvatarWithFileId result=0", "generateAvatarWithFileId result=2"}));
  TypeParam::answer(RARequest::Generate, 1);
  EXPECT_TRUE(h.generateAvatarWithFileId("file-7", &id));
  EXPECT_EQ(id.type, 1);
  EXPECT_EQ(id.index, 5);
  EXPECT_EQ(this->serviceCalls(TypeParam::name(RARequest::Generate)).back(),
            std::string(TypeParam::name(RARequest::Generate)) + " \"file-7\"");
  TypeParam::removeService();
  typename TypeParam::Id kept{3, 3};
  EXPECT_FALSE(h.generateAvatarWithFileId("file-7", &kept));
  EXPECT_EQ(kept.index, 3);
}

// The photo goes to the service as it is; no line names it.
TYPED_TEST(RealisticAvatarFacadeTest, TheUploadSendsThePhotoUnchangedAndLogsNoPath) {
  EXPECT_TRUE(this->helper().uploadImageWithPath(this->photo(), 1));
  EXPECT_EQ(this->serviceCalls(TypeParam::name(RARequest::Upload)),
            Lines{std::string(TypeParam::name(RARequest::Upload)) + " \"" + this->photo() + "\" 1 \"jpeg 64x48\""});
  auto lines = this->facadeLines();
  EXPECT_EQ(lines, Lines{"uploadImageWithPath style=1 result=1"});
}

// Each line names its operation with the keywords the design gives it.
TYPED_TEST(RealisticAvatarFacadeTest, LinesNameTheirOperationByItsSelector) {
  auto& h = this->helper();
  typename TypeParam::Id id{-1, -1};
  struct Case {
    const char* selector;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"uploadImageWithPath:style:", [&] { h.uploadImageWithPath(this->photo(), 1); }},
      {"generateAvatarWithFileId:avatarId:", [&] { h.generateAvatarWithFileId("file-7", &id); }},
      {"downloadVideoModel", [&] { h.downloadVideoModel(); }},
      {"generatePhotoComplianceInfo:frameRect:outputStatus:outputFaceStatus:",
       [&] { h.generatePhotoComplianceInfo(nullptr, nullptr, nullptr, nullptr); }},
  };
  const std::string facade = std::string("[") + TypeParam::kClassName + "] ";
  for (const auto& c : cases) {
    VLLogSink::shared().takeCapturedLines();
    c.call();
    std::size_t named = 0;
    for (const auto& line : VLLogSink::shared().takeCapturedLines()) {
      if (line.find(facade) == std::string::npos) continue;
      const std::string field = std::string("-[") + TypeParam::kClassName + " " + c.selector + "]:";
      EXPECT_NE(line.find(field), std::string::npos) << line;
      ++named;
    }
    EXPECT_GT(named, 0u) << c.selector;
  }
}

TYPED_TEST(RealisticAvatarFacadeTest, TheFaceCheckFillsItsOutputsOrLeavesThem) {
  auto& h = this->helper();
  std::int32_t status = 9;
  typename TypeParam::Helper::FaceStatus face;
  EXPECT_TRUE(h.generatePhotoComplianceInfo(&this->rep_, &this->rect_, &status, &face));
  EXPECT_EQ(status, 9);
  EXPECT_FALSE(face.single_face);
  TypeParam::setCompliance(
      {1, RealisticPhotoCompliance::Result{2, {false, true, true, false, true, false, false, false, true}}});
  EXPECT_TRUE(h.generatePhotoComplianceInfo(&this->rep_, &this->rect_, &status, &face));
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(face.no_face);
  EXPECT_TRUE(face.single_face);
  EXPECT_TRUE(face.no_face_obstruction);
  EXPECT_FALSE(face.face_in_rect);
  EXPECT_TRUE(face.good_face_pose);
  EXPECT_TRUE(face.more[3]);
  auto calls = this->serviceCalls("GeneratePhotoComplianceInfo");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].find(" \"640x480\" 0.000000 0.000000 1.000000 1.000000"), std::string::npos) << calls[1];
}

TYPED_TEST(RealisticAvatarFacadeTest, TheSnapshotHandsOverTheWindowsPicture) {
  void* picture = nullptr;
  ASSERT_TRUE(this->helper().snapShot(this->window(), &picture));
  auto image = static_cast<CGImageRef>(picture);
  ASSERT_NE(CGImageGetBitmap(image), nullptr);
  EXPECT_EQ(CGImageGetWidth(image), 2u);
  EXPECT_EQ(CGImageGetBitmap(image)->pixelAt(1, 0), 0xA0B0C080u);
  CGImageRelease(image);
  int otherWindow = 0;
  picture = nullptr;
  EXPECT_FALSE(this->helper().snapShot(&otherWindow, &picture));
  EXPECT_EQ(picture, nullptr);
}

TYPED_TEST(RealisticAvatarFacadeTest, TheVirtualCameraInUseIsTheDefaultOne) {
  auto& h = this->helper();
  EXPECT_FALSE(h.isUsingThirdPartyVirtualCamera());
  TypeParam::seed({{"virtualCameras", {kRACamera}}});
  EXPECT_TRUE(h.isUsingThirdPartyVirtualCamera());
  EXPECT_FALSE(h.isThirdPartyVirtualCamera("cam-built-in"));
  EXPECT_EQ(this->serviceCalls("IsThirdPartyVirtualCamera"),
            (Lines{"IsThirdPartyVirtualCamera \"cam-usb\"", "IsThirdPartyVirtualCamera \"cam-usb\"",
                   "IsThirdPartyVirtualCamera \"cam-built-in\""}));
}

TYPED_TEST(RealisticAvatarFacadeTest, CreationModeAndPreviewReachTheServiceWithTheirLines) {
  auto& h = this->helper();
  h.enablePhotoAvatarCreateMode(true);
  EXPECT_TRUE(TypeParam::createMode());
  h.enablePhotoAvatarCreateMode(false);
  EXPECT_FALSE(TypeParam::createMode());
  EXPECT_EQ(this->facadeLines(), (Lines{"enablePhotoAvatarCreateMode: 1", "enablePhotoAvatarCreateMode: 0"}));
  TypeParam::setCurrentAvatar(2, 1);
  auto preview = vl_realistic::nativeOf<typename TypeParam::Helper::AvatarSetting>(VLRAAvatarSetting{{2, 8}, 0});
  h.setPreviewPhotorealisticAvatarSetting(&preview);
  h.setPreviewPhotorealisticAvatarSetting(nullptr);
  EXPECT_EQ(TypeParam::previewAvatar(), (std::pair<std::int32_t, std::int32_t>{2, 8}));
  // The preview is not the user's choice.
  EXPECT_EQ(vl_realistic::neutral(h.get3DAvatarSetting()).avatarId.index, 1);
  ASSERT_TRUE(TypeParam::seed(kFullSeed));
  velt_data::Custom3DAvatarElementId garment{7, 1};
  h.downloadGarmentPreview(&garment);
  EXPECT_EQ(this->facadeLines(), Lines{"downloadGarmentPreview type=7 index=1"});
}

// The records read through a process's backend are the same in both.
TYPED_TEST(RealisticAvatarFacadeTest, TheBackendReadsTheSameRecordsInBothProcesses) {
  ASSERT_NO_FATAL_FAILURE(this->seedFull());
  typename TypeParam::Backend backend;
  EXPECT_STREQ(backend.facadeName(), TypeParam::kClassName);
  auto avatar = backend.getAvatarById({2, 1});
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->thumbnailPath, "/home/u/a.png");
  EXPECT_EQ(avatar->state, 10);
  EXPECT_FALSE(backend.avatarAt(1));
  auto garment = backend.garmentAt(2, 0);
  ASSERT_TRUE(garment);
  EXPECT_EQ(garment->elementId.type, 7);
  EXPECT_EQ(garment->version, 3);
  EXPECT_EQ(garment->order, 2);
  EXPECT_EQ(garment->thumbnailPath + garment->thumbnailFileId + garment->fileId + garment->name + garment->description,
            "/home/u/g.pnggtgfBlazerdark");
  EXPECT_FALSE(backend.getElementById({7, 2}));
  EXPECT_EQ(backend.getGarmentPreviewConfig({7, 1}).previewImagePath, "/home/u/p.png");
  EXPECT_EQ(backend.defaultPreview().fileId, "df");
  EXPECT_EQ(backend.avatarSetting().avatarId.index, 1);
  VLRAAvatarId id{-1, -1};
  EXPECT_TRUE(backend.generateAvatarWithFileId("df", id));
  EXPECT_TRUE(id.isValid());
  EXPECT_TRUE(backend.removeAvatarWithId({2, 1}));
  EXPECT_FALSE(backend.getAvatarById({2, 1}));
}

}  // namespace
