/*
 * Checks the model behind an avatar tile: its kind and name, whether it is in effect, its data and
 * downloads, the limits on the create tile, and its thumbnail. Meeting and Main offer the same
 * static functions over two different backends, so each typed test is written once and runs
 * against both. A test sets the backend's state through these functions, then asks the model,
 * which is expected to follow later changes of that state. Where the two hosts disagree,
 * validNeedsIndex() gives the expected answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "ImageIO/ImageIO.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "ps/Controls.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "support/VeltModuleTest.h"

namespace {

// How each process's backend is set.
struct Meeting {
  using Model = VLVECollectionItemAvatarModel;
  using Realistic = VLRealisticAvatarHelper;
  // The meeting copy needs a meeting and its context to be present, while the main one needs no
  // setup of its own.
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfContextPresent(true);
  }
  // The record is a local, so its address is good only until the factory returns; the tests read
  // the model after that.
  static std::shared_ptr<Model> custom(std::int32_t type, std::int32_t index, const std::string& thumb = {}) {
    BskCustom3DAvatarItem item{type, index, thumb};
    return Model::initWithCustom3DAvatarItem(&item);
  }
  static std::shared_ptr<Model> realistic(std::int32_t type, std::int32_t index) {
    BskPhotorealisticAvatarItem item{type, index, 10, ""};
    return Model::initWithPhotorealisticAvatarItem(&item);
  }
  // Only type, index and name matter to the tests, so the record's other strings stay empty.
  static std::shared_ptr<Model> animal(std::int32_t type, std::int32_t index, const std::string& name) {
    BskFaceMakeupItem item{type, index, "", name, ""};
    return Model::initWithFaceMakeupItem(&item);
  }
  static void current(std::int32_t type, std::int32_t index) { egret_controls::set3DAvatarSetting({type, index, 0}); }
  static void lastUsed(std::int32_t type, std::int32_t index) {
    egret_controls::setLastUsed3DAvatarSetting({type, index, 0});
  }
  static void customReady(std::int32_t type, std::int32_t index) {
    egret_controls::setCustomAvatarDataReady({type, index});
  }
  // The photorealistic avatar's data and the video model.
  static void realisticState(bool dataReady, bool modelReady, bool accepts) {
    egret_controls::setAnswer("IsAvatarDataReady", dataReady);
    egret_controls::setAnswer("IsVideoModelDownloaded", modelReady);
    // One flag answers both downloads, so a case cannot have one accepted and the other refused.
    egret_controls::setAnswer("DownloadAvatar", accepts);
    egret_controls::setAnswer("DownloadVideoModel", accepts);
    // Support is answered with 1 whatever the arguments are, so the outcome rests on the data, the
    // model and the downloads.
    egret_controls::setAnswer("CanSupportPhotorealisticAvatar", 1);
  }
  // Counts the recorded calls that start with the prefix, so arguments after the name do not
  // matter. The log is not cleared here; a caller that wants the calls of one step takes the
  // difference of two counts.
  static int calls(const std::string& prefix) {
    int n = 0;
    for (const auto& c : egret_controls::calls()) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  static void removeBackend() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  // A full store is 100 cartoon avatars or 10 photorealistic ones, and one that is not full is
  // empty. The cartoon side is a bare count here, while Main fills in real records.
  static void limits(bool cartoon, bool realistic) {
    egret_controls::setAnswer("GetCustom3DAvatarCount", cartoon ? 100 : 0);
    egret_controls::setPhotorealisticAvatars(std::vector<BskPhotorealisticAvatarItem>(realistic ? 10 : 0));
  }
  // The general switch stays on, so only the cartoon switch varies.
  static void cartoonAllowed(bool on) {
    egret_controls::setAnswer("Is3DAvatarEnabled", 1);
    egret_controls::setAnswer("IsCustom3DAvatarEnabled", on);
  }
  // Whether index 0 is too low to name an avatar. It is not here, but it is in Main.
  static bool validNeedsIndex() { return false; }
};
// The same functions over the settings service. Names and signatures must match those of Meeting,
// because the typed tests call them through TypeParam.
struct Main {
  using Model = VLSTVirtualEffectsCollectionItemAvatarModel;
  using Realistic = VLSTRealisticAvatarHelper;
  static void setUp() {}
  static std::shared_ptr<Model> custom(std::int32_t type, std::int32_t index, const std::string& thumb = {}) {
    ps::PSCustom3dAvatarItem item{{type, index}, 0, thumb};
    return Model::initWithCustom3DAvatarItem(&item);
  }
  static std::shared_ptr<Model> realistic(std::int32_t type, std::int32_t index) {
    ps::PSPhotorealisticAvatarItem item{{type, index}, 10, ""};
    return Model::initWithPhotorealisticAvatarItem(&item);
  }
  static std::shared_ptr<Model> animal(std::int32_t type, std::int32_t index, const std::string& name) {
    ps::PSAnimal3dAvatarItem item{{type, index}, 0, "", 0, name};
    return Model::initWithFaceMakeupItem(&item);
  }
  // This goes through the service's own interface, unlike the other setters, so it belongs before
  // removeBackend(), which takes that interface away.
  static void current(std::int32_t type, std::int32_t index) {
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideo3dAvatarConfig()->Set3dAvatarConfig(1, {{type, index}});
  }
  static void lastUsed(std::int32_t type, std::int32_t index) { ps_controls::setLastUsedAvatar({type, index}); }
  static void customReady(std::int32_t type, std::int32_t index) { ps_controls::setAvatarDataReady({type, index}); }
  static void realisticState(bool dataReady, bool modelReady, bool accepts) {
    ps_controls::setAnswer("IsPhotorealisticAvatarDataReady", dataReady);
    ps_controls::setAnswer("IsVideoModelDownloaded", modelReady);
    ps_controls::setAnswer("DownloadPhotorealisticAvatar", accepts);
    ps_controls::setAnswer("DownloadVideoModel", accepts);
    ps_controls::setAnswer("IsSupportPhotorealisticAvatar", 1);
  }
  static int calls(const std::string& prefix) {
    int n = 0;
    for (const auto& c : ps_controls::events()) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  static void removeBackend() { ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false); }
  static void limits(bool cartoon, bool realistic) {
    std::vector<ps::PSCustom3dAvatarItem> many(cartoon ? 100 : 0);
    ps_controls::setAvatars(many, {});
    ps_controls::setPhotorealisticAvatars(std::vector<ps::PSPhotorealisticAvatarItem>(realistic ? 10 : 0));
  }
  static void cartoonAllowed(bool on) {
    ps_controls::setAnswer("Is3DAvatarEnabled", 1);
    ps_controls::setAnswer("IsCustom3DAvatarEnabled", on);
  }
  static bool validNeedsIndex() { return true; }
};

template <class Copy>
class AvatarModelTest : public EffectsCopyTest<Copy> {
 protected:
  // The enabled flag lives in a shared helper and outlasts the test, so it is turned off here for
  // the tests that follow.
  void TearDown() override {
    Copy::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    EffectsCopyTest<Copy>::TearDown();
  }
  // The tile that stands for no avatar is a plain model with index -1.
  static std::shared_ptr<typename Copy::Model> none() {
    auto model = std::make_shared<typename Copy::Model>();
    model->setIndex(-1);
    return model;
  }
  static std::shared_ptr<typename Copy::Model> create() {
    auto model = std::make_shared<typename Copy::Model>();
    model->setItemType(kVLVEAvatarCreate);
    return model;
  }
};
using Copies = ::testing::Types<Meeting, Main>;
TYPED_TEST_SUITE(AvatarModelTest, Copies, CopyNames<Main>);

TYPED_TEST(AvatarModelTest, RecordsMakeTilesOfTheirKind) {
  using Model = typename TypeParam::Model;
  // A null record gives no model instead of an empty one.
  EXPECT_EQ(Model::initWithCustom3DAvatarItem(nullptr), nullptr);
  auto cartoon = TypeParam::custom(3, 7);
  EXPECT_EQ(cartoon->itemType(), kVLVEAvatarCartoon);
  EXPECT_EQ(cartoon->custom3DAvatarId().index, 7);
  EXPECT_EQ(TypeParam::realistic(8, 2)->itemType(), kVLVEAvatarRealistic);
  struct Case {
    std::int32_t type, index;
    const char* name;
    const char* expected;
  };
  // The generated wording needs type 3 and an index above 1000000 and up to 2000000. The indexes
  // 1000000 and 2000001 sit just outside and keep their own names, as does type 2. An empty name
  // is replaced by "Velt App" inside the wording.
  const Case cases[] = {
      {3, 1000001, "", "LN_Apps_Filter_Generated_By_Velt App_AppName_495525"},
      {3, 2000000, "Zoo", "LN_Apps_Filter_Generated_By_Zoo_AppName_495525"},
      {3, 1000000, "Cat", "Cat"},
      {3, 2000001, "Dog", "Dog"},
      {2, 1000001, "", ""},
  };
  for (const auto& c : cases) {
    auto animal = TypeParam::animal(c.type, c.index, c.name);
    EXPECT_EQ(animal->itemType(), kVLVEAvatarAnimal);
    EXPECT_EQ(animal->name(), c.expected) << c.index;
  }
}

TYPED_TEST(AvatarModelTest, EffectiveAndLastUsedFollowTheHostsValidityRule) {
  auto cartoon = TypeParam::custom(3, 0);
  auto none = this->none();
  TypeParam::current(3, 0);
  TypeParam::lastUsed(3, 0);
  // Index 0 is a valid avatar in a meeting, none in the main process.
  EXPECT_EQ(cartoon->isEffective(), !TypeParam::validNeedsIndex());
  // Where index 0 does not count as an avatar, none is applied, so the tile for none is the one in
  // effect.
  EXPECT_EQ(none->isEffective(), TypeParam::validNeedsIndex());
  EXPECT_EQ(cartoon->showIcon(), !TypeParam::validNeedsIndex());
  // With -1 set both hosts agree again, whatever their rule for index 0.
  TypeParam::current(-1, -1);
  EXPECT_TRUE(none->isEffective());
  EXPECT_FALSE(cartoon->isEffective());

  // Without the backend a meeting answers NO; the main process has no avatar applied.
  TypeParam::removeBackend();
  EXPECT_EQ(none->isEffective(), TypeParam::validNeedsIndex());
  EXPECT_FALSE(cartoon->showIcon());
}

TYPED_TEST(AvatarModelTest, CartoonDataIsAskedOfTheHostAndDownloaded) {
  auto cartoon = TypeParam::custom(3, 4);
  EXPECT_FALSE(cartoon->dataReady());
  EXPECT_TRUE(cartoon->startDownloadData());
  // The data is still missing at this point: the tile shows its download once one has been
  // started.
  EXPECT_TRUE(cartoon->showDownload());
  TypeParam::customReady(3, 4);
  EXPECT_TRUE(cartoon->dataReady());
  EXPECT_TRUE(this->none()->dataReady());
  // The data was ready a moment ago, so the NO below shows that the model asks the host again and
  // keeps no answer of its own.
  TypeParam::removeBackend();
  EXPECT_FALSE(cartoon->dataReady());
  EXPECT_FALSE(cartoon->startDownloadData());
}

TYPED_TEST(AvatarModelTest, RealisticTilesNeedTheirDataAndTheVideoModel) {
  auto avatar = TypeParam::realistic(8, 2);
  struct Case {
    bool data, model, accepts;
    bool started;
    int avatarDownloads, modelDownloads;
  };
  // Only what is missing is fetched. In the third case both requests are made although both are
  // refused, and the start counts as failed. In the last nothing is missing, so nothing is
  // requested, yet the start counts as a success.
  const Case cases[] = {
      {true, false, true, true, 0, 1},   // only the model is fetched
      {false, false, true, true, 1, 1},  // both
      {false, false, false, false, 1, 1},
      {true, true, true, true, 0, 0},
  };
  for (const auto& c : cases) {
    TypeParam::realisticState(c.data, c.model, c.accepts);
    // The log runs on through the cases, so the counts are taken before the start and subtracted
    // after it.
    int avatars = TypeParam::calls(std::is_same_v<TypeParam, Main> ? "DownloadPhotorealisticAvatar" : "DownloadAvatar");
    int models = TypeParam::calls("DownloadVideoModel");
    EXPECT_EQ(avatar->dataReady(), c.data && c.model);
    EXPECT_EQ(avatar->startDownloadData(), c.started) << c.data << c.model << c.accepts;
    EXPECT_EQ(
        TypeParam::calls(std::is_same_v<TypeParam, Main> ? "DownloadPhotorealisticAvatar" : "DownloadAvatar") - avatars,
        c.avatarDownloads);
    EXPECT_EQ(TypeParam::calls("DownloadVideoModel") - models, c.modelDownloads);
  }
}

TYPED_TEST(AvatarModelTest, TheCreateTileIsDisabledByTheLimits) {
  auto realistic = TypeParam::Realistic::shared();
  // Called for the support answer too, which it sets to 1 even with these arguments.
  TypeParam::realisticState(false, false, false);
  struct Case {
    bool r, c, cartoonFull, realisticFull;
    bool disabled;
  };
  // The tile is disabled when every kind that is allowed is full. With both allowed, one full
  // store is not enough; with cartoons off, a full photorealistic store is. With neither allowed
  // it stays enabled, even if both stores are full.
  const Case cases[] = {
      {true, true, true, false, false},   {true, true, true, true, true},   {true, false, false, true, true},
      {true, false, false, false, false}, {false, true, true, false, true}, {false, true, false, true, false},
      {false, false, true, true, false},
  };
  for (const auto& c : cases) {
    realistic->setPhotorealisticAvatarEnabledForTesting(c.r);
    TypeParam::cartoonAllowed(c.c);
    TypeParam::limits(c.cartoonFull, c.realisticFull);
    auto tile = this->create();
    EXPECT_EQ(tile->showDisable(), c.disabled) << c.r << c.c << c.cartoonFull << c.realisticFull;
    // The tip is there whether or not the tile is disabled.
    EXPECT_EQ(tile->disableTip(), "LN_Human_Avatar_Reach_Limit_Tip_461829");
    EXPECT_FALSE(tile->canEdit());
  }
  // Both stores are still full from the last case, yet an existing avatar is neither disabled nor
  // barred from editing.
  EXPECT_FALSE(TypeParam::custom(3, 1)->showDisable());
  EXPECT_TRUE(TypeParam::custom(3, 1)->canEdit());
}

TYPED_TEST(AvatarModelTest, ThumbnailsAreReadOnceTheirFileExists) {
  auto path = (this->env.tempDirectory() / "avatar.png").string();
  auto cartoon = TypeParam::custom(3, 1, path);
  cartoon->setName("cartoon avatar 1");
  // The file is not there yet. This miss must not be remembered, or the icon could not appear once
  // the file is written.
  EXPECT_EQ(cartoon->icon(), nullptr);
  // Four bytes per pixel, so an 8 by 8 picture takes 256 bytes.
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 50)}, path));
  auto icon = cartoon->icon();
  ASSERT_NE(icon, nullptr);
  // The same object the second time: a picture once read is kept.
  EXPECT_EQ(cartoon->icon(), icon);
  EXPECT_EQ(icon->name(), "cartoon avatar 1");
  // The none and create tiles have pictures without any thumbnail path.
  EXPECT_NE(this->none()->icon(), nullptr);
  EXPECT_NE(this->create()->icon(), nullptr);
}
}  // namespace
