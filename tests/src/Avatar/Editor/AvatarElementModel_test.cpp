/*
 * Checks the records behind the cells: how they are filled from the store's elements, colours and
 * effects, what picture each gives, and how their download state is found. Pictures come either
 * from a PNG, decoded on demand and then kept, or from a drawing handler that is run into a
 * recording context. Download state is asked of the copy's store, so the tests change the store
 * and read the same record again. One plain test works on both stores directly, to see how each
 * announces a finished download.
 */
#include <filesystem>
#include <fstream>

#include "AppKit/NSGraphicsContext.h"
#include "AvatarEditorFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Starling/VLHexColor.h"
#include "support/HostileImages.h"
#include "support/TaskEnvironment.h"

namespace {

template <class Copy>
class AvatarElementModelTest : public AvatarEditorTest<Copy> {
 protected:
  using Model = typename Copy::Model;
  // What an image with a drawing handler draws.
  static std::vector<NSGraphicsContext::Operation> drawn(const NSImage& image) {
    NSGraphicsContext context;
    image.drawInContext(context);
    return context.operations();
  }
};
TYPED_TEST_SUITE(AvatarElementModelTest, EditorCopies, EditorCopyNames);

TYPED_TEST(AvatarElementModelTest, AnIdIsValidWithATypeAndAnIndexOfAtLeastOne) {
  // Both parts have to be at least 1: {5, 0} fails on the index and {-3, 2} on the type, while {1,
  // 1} is the smallest id that passes.
  struct Case {
    ElementId id;
    bool valid;
  } cases[] = {{{0, 5}, false}, {{5, 0}, false}, {{-3, 2}, false}, {{2, -1}, false}, {{1, 1}, true}, {{12, 40}, true}};
  for (const auto& c : cases) {
    velt_data::Custom3DAvatarElement_s element{c.id, 0, "x", ""};
    velt_data::Custom3DAvatarElementColor_s colour{c.id, 0, "x", 0};
    EXPECT_EQ(TypeParam::Model::itemWithAvatarElement(&element)->isvalid(), c.valid) << c.id.type << "/" << c.id.index;
    EXPECT_EQ(TypeParam::Model::itemWithAvatarElementColor(&colour)->isvalid(), c.valid);
  }
  auto none = TypeParam::Model::generateNoneItem();
  // The none item is valid by its kind, not by its id, as its type of -1 would fail the rule
  // above.
  EXPECT_TRUE(none->isvalid());
  EXPECT_TRUE(none->isNoneItem());
  EXPECT_EQ(none->name(), "LN_None_75803");
  EXPECT_EQ(none->type(), -1);
}

TYPED_TEST(AvatarElementModelTest, RecordsOfTheStoreFillTheirKindAndANullOneNothing) {
  auto shirt = this->element(kClothing, 0);
  ASSERT_TRUE(shirt);
  EXPECT_EQ(shirt->name(), "T-shirt");
  EXPECT_EQ(std::filesystem::path(shirt->thumbPath()).filename(), "element-11-1.png");
  EXPECT_EQ(shirt->type(), kClothing);
  // elementAt counts from 0 but the ids here count from 1, so position 0 has index 1 both in its
  // id and in its file name.
  EXPECT_EQ(shirt->index(), 1);
  EXPECT_FALSE(shirt->isNoneItem() || shirt->isColorItem() || shirt->isEffectItem());

  // An empty name or path stays empty; the broken record of type 0 is invalid, not refused.
  EXPECT_TRUE(this->element(kClothing, 1)->name().empty());
  velt_data::Custom3DAvatarElement_s pathless{{3, 1}, 0, "", ""};
  auto bare = TypeParam::Model::itemWithAvatarElement(&pathless);
  EXPECT_TRUE(bare->thumbPath().empty());
  EXPECT_EQ(bare->icon(), nullptr);
  EXPECT_FALSE(this->element(kClothing, 4)->isvalid());

  // An effect's type and index are its effect id's; its element id stays {-1, -1}.
  auto age = TypeParam::Model::itemWithAvatarElementEffect(TypeParam::effectAt(kAge, 1));
  EXPECT_TRUE(age->isEffectItem());
  EXPECT_EQ(age->elementID().type, -1);
  EXPECT_EQ(age->type(), kAge);
  EXPECT_EQ(age->index(), 2);
  EXPECT_EQ(age->name(), "Senior");

  EXPECT_EQ(TypeParam::Model::itemWithAvatarElement(nullptr), nullptr);
  EXPECT_EQ(TypeParam::Model::itemWithAvatarElementColor(nullptr), nullptr);
  EXPECT_EQ(TypeParam::Model::itemWithAvatarElementEffect(nullptr), nullptr);
  auto fresh = std::make_shared<typename TypeParam::Model>();
  // A refused null leaves a fresh record as it was made, with no effect kind set and its id still
  // at -1.
  EXPECT_FALSE(fresh->initElementWithItem(nullptr));
  EXPECT_FALSE(fresh->initElementEffectWithItem(nullptr));
  EXPECT_FALSE(fresh->isEffectItem());
  EXPECT_EQ(fresh->elementID().index, -1);
}

// The swatch is the low 24 bits, whatever lies above them.
TYPED_TEST(AvatarElementModelTest, AColourIsItsLowTwentyFourBitsDrawnOnDemand) {
  EXPECT_EQ(TypeParam::Model::bskRGBColorToColor(0x0E72EB), NSColorFromHex(0x0E72EB));
  // Of 0xFF00000E72EB only the last six hex digits count, 0x0E72EB, which gives the same colour as
  // the line above.
  EXPECT_EQ(TypeParam::Model::bskRGBColorToColor(0xFF00000E72EBull), NSColorFromHex(0x0E72EB));
  velt_data::Custom3DAvatarElementColor_s record{{12, 2}, 0, "Blue", 0xAB0E72EBull};
  auto colour = TypeParam::Model::itemWithAvatarElementColor(&record);
  EXPECT_TRUE(colour->isColorItem());
  // The record keeps the full number; the upper bits are dropped only when a colour is made from
  // it.
  EXPECT_EQ(colour->bskRGBColor(), 0xAB0E72EBull);
  EXPECT_EQ(colour->elementID().type, -1);
  ASSERT_TRUE(colour->icon());
  EXPECT_TRUE(colour->icon()->hasDrawingHandler());
  EXPECT_EQ(colour->icon()->size(), (NSSize{60, 60}));
  auto ops = this->drawn(*colour->icon());
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].color, NSColorFromHex(0x0E72EB));
  EXPECT_EQ(ops[0].rect, (NSRect{{0, 0}, {60, 60}}));

  auto none = this->drawn(*TypeParam::Model::generateNoneItem()->icon());
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[0].color, NSColorFromHex(0x232333));
  EXPECT_EQ(none[1].text, "LN_None_75803");
  EXPECT_EQ(none[1].color, NSColor::whiteColor());
}

// Only an element asks the store, and only an answer of 1 is yes.
TYPED_TEST(AvatarElementModelTest, DataStateIsAskedOfTheStoreAtEveryRead) {
  auto hair = this->element(kHair, 0);
  EXPECT_TRUE(hair->isElementDataReady());
  EXPECT_FALSE(hair->isDownloading());
  // The same record goes through ready, missing, downloading and ready again without being
  // rebuilt, as each answer comes from the store at that moment.
  TypeParam::setMissing(hair->elementID());
  EXPECT_FALSE(hair->isElementDataReady());
  EXPECT_TRUE(hair->startDownloadData());
  EXPECT_TRUE(hair->isDownloading());
  TypeParam::finishDownload(hair->elementID(), 1);
  EXPECT_TRUE(hair->isElementDataReady());
  EXPECT_FALSE(hair->isDownloading());

  auto colour = TypeParam::Model::itemWithAvatarElementColor(TypeParam::colorAt(kHair, 0));
  auto effect = TypeParam::Model::itemWithAvatarElementEffect(TypeParam::effectAt(kBody, 0));
  auto none = TypeParam::Model::generateNoneItem();
  // Taking the store away separates the kinds: the element reads as not ready and cannot start a
  // download, while the colour, the effect and the none item have nothing to fetch and stay ready.
  TypeParam::removeStore();
  EXPECT_FALSE(hair->isElementDataReady());
  EXPECT_FALSE(hair->startDownloadData());
  for (const auto& item : {colour, effect, none}) {
    EXPECT_TRUE(item->isElementDataReady());
    EXPECT_FALSE(item->isDownloading());
  }
}

// The stores tell of a finished download as each process hears it: the
// meeting posts the notification, the service tells its 3D-avatar sinks.
class ElementSink : public ps::IPSVideo3dAvatarConfigSink {
 public:
  void OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement& element, std::int32_t status) override {
    heard.push_back(std::to_string(element.type) + "/" + std::to_string(element.index) + " " + std::to_string(status));
  }
  std::vector<std::string> heard;
};

TEST(AvatarElementStoresTest, AFinishedDownloadIsToldWithItsCategory) {
  TaskEnvironment env;
  auto catalogue = CustomAvatarElementCatalogue::fromJSON(
      {{"elements", {{"11", {{{"type", 11}, {"index", 4}, {"thumbnail", "x.png"}}}}}}}, "/nowhere");
  ASSERT_TRUE(catalogue);
  egret_controls::setAvatarElementCatalogue(*catalogue);
  std::vector<nlohmann::json> posted;
  NSNotificationCenter::defaultCenter().addObserver(&posted, "k3DAvatarElementDownloaded", nullptr,
                                                    [&](const NSNotification& n) { posted.push_back(n.userInfo); });
  egret_controls::finishAvatarElementDownload({11, 4}, 1);
  // The notification is delivered through the task loop, so the loop has to run before the list is
  // read. The observer is removed afterwards because its block refers to a local.
  env.runUntilIdle();
  NSNotificationCenter::defaultCenter().removeObserver(&posted);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (nlohmann::json{{"result", 1}, {"type", 11}, {"index", 4}, {"category", 11}}));

  ps_controls::installSimulatedService();
  ps_controls::setAvatarElementCatalogue(*catalogue);
  auto* config = MainEditorCopy::store();
  ASSERT_TRUE(config);
  ElementSink sink;
  config->AddSink(&sink);
  ps_controls::finishAvatarElementDownload({11, 4}, 0);
  // The report comes through the service's thread. Draining it first means the report has arrived,
  // and the sink, a local passed by pointer, is removed only then.
  ps_controls::drainServiceThread();
  config->RemoveSink(&sink);
  EXPECT_EQ(sink.heard, std::vector<std::string>{"11/4 0"});
  EXPECT_EQ(config->GetElementCategory(11), 11u);
  // The status of 0 was passed on as it came, and the element, not marked missing in this test,
  // still counts as ready.
  EXPECT_EQ(config->IsCustom3dAvatarElementDataReady({11, 4}), 1);
}

TYPED_TEST(AvatarElementModelTest, TheMeetingDownloadsWithAZeroTheServiceWithTheIdAlone) {
  auto skin = this->element(kSkin, 2);
  EXPECT_TRUE(skin->startDownloadData());
  bool meeting = std::is_same_v<TypeParam, MeetingEditorCopy>;
  // Position 2 of the skins has index 3, hence 2 3 in both calls; only the meeting's call has a
  // third argument.
  EXPECT_EQ(TypeParam::downloads(),
            std::vector<std::string>{meeting ? "DownloadElement 2 3 0" : "DownloadCustom3dAvatarElement 2 3"});
}

// The thumbnail is read once; a missing or damaged file leaves no picture and
// is tried again at the next read.
TYPED_TEST(AvatarElementModelTest, TheThumbnailIsReadOnceAndRetriedUntilItDecodes) {
  auto shirt = this->element(kClothing, 0);
  // The count of decoded pixels shows whether a file was read: it rises at the first icon() and
  // stays put at the second, which returns the same image.
  auto before = ImageIODecodedPixelCount();
  auto icon = shirt->icon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->name(), "element-11-1.png");
  EXPECT_EQ(icon->bitmap()->pixelAt(10, 10), 0x3A6EA5FFu);
  auto read = ImageIODecodedPixelCount();
  EXPECT_GT(read, before);
  EXPECT_EQ(shirt->icon(), icon);
  EXPECT_EQ(ImageIODecodedPixelCount(), read);

  auto hoodie = this->element(kClothing, 2);  // its file is not there yet
  auto jacket = this->element(kClothing, 3);  // its file is no picture
  EXPECT_EQ(hoodie->icon(), nullptr);
  EXPECT_EQ(jacket->icon(), nullptr);
  std::filesystem::copy_file(shirt->thumbPath(), hoodie->thumbPath());
  // The jacket's bad file is already there, and copy_file fails on an existing target unless told
  // to overwrite it.
  std::filesystem::copy_file(shirt->thumbPath(), jacket->thumbPath(),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(hoodie->icon());
  EXPECT_TRUE(jacket->icon());
}

// A header claiming a huge picture is refused as damaged; a large real one is
// scaled to 320 pixels on its longer side, a small one kept as it is.
TYPED_TEST(AvatarElementModelTest, HugeAndLargeThumbnailsAreBounded) {
  auto folder = std::filesystem::path(CustomAvatarElementCatalogue::defaultFolder());
  // At four bytes a pixel 60000 x 60000 would take 14.4 GB, so the claim has to be turned down
  // before memory is set aside for it.
  hostile_images::writePNGClaiming(folder / "huge.png", 60000, 60000);
  velt_data::Custom3DAvatarElement_s huge{{11, 9}, 0, "Huge", (folder / "huge.png").string()};
  EXPECT_EQ(TypeParam::Model::itemWithAvatarElement(&huge)->icon(), nullptr);

  ImageIOBitmap wide;
  wide.width = 800;
  wide.height = 400;
  wide.rgba.assign(std::size_t{800} * 400 * 4, 0x80);
  ASSERT_TRUE(ImageIOWritePNG(wide, (folder / "wide.png").string()));
  velt_data::Custom3DAvatarElement_s large{{11, 10}, 0, "Wide", (folder / "wide.png").string()};
  auto icon = TypeParam::Model::itemWithAvatarElement(&large)->icon();
  ASSERT_TRUE(icon);
  // The longer side sets the scale: 320 / 800 = 0.4, and 400 x 0.4 = 160 keeps the proportions.
  EXPECT_EQ(icon->bitmap()->width, 320u);
  EXPECT_EQ(icon->bitmap()->height, 160u);
  EXPECT_EQ(this->element(kSkin, 0)->icon()->bitmap()->width, CustomAvatarElementCatalogue::kThumbnailPixels);
}

}  // namespace
