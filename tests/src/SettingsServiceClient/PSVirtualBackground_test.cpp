/*
 * Checks how the background and wallpaper managers turn the service's entries into items, write a
 * selection back and draw the icons. SetUp or the test seeds the entries together with those
 * already downloaded; the managers build items from them and put a none item in front. Selecting
 * an item turns it into a config record for the manager's scene, and reading the selection turns
 * that record into an item again. The recorded events show each write, so a test can tell a
 * skipped write from a repeated one.
 */
#include <fstream>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "ImageIO/ImageIO.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundItem.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "SettingsServiceClient/VLPSWallpaperItem.h"
#include "SettingsServiceClient/VLPSWallpaperMgr.h"
#include "Starling/Controls.h"
#include "ps/IPSVideoBkgndConfig.h"

namespace {

std::vector<std::string> describe(const std::vector<std::shared_ptr<VLPSVirtualBackgroundItem>>& items) {
  std::vector<std::string> out;
  // None is asked first and blur second, because these two are identified by kind and not by name;
  // "?" marks an item without a name.
  for (const auto& i : items) out.push_back(i->isNone() ? "none" : i->isBlur() ? "blur" : i->name().value_or("?"));
  return out;
}

}  // namespace

class VirtualBackgroundTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    // The last argument lists the paths already downloaded. It has only beach.jpg, so of the two
    // images Office is the one still to be fetched.
    ps_controls::setVirtualBackgrounds({{"Beach", "/vb/beach.jpg", "g1", "", 1, 0, 0, 0, {}, {}},
                                        {"Waves", "/vb/waves.mp4", "g2", "/vb/waves.png", 3, 0, 0, 0, {}, {}},
                                        {"Office", "/vb/office.jpg", "g3", "", 1, 0, 1, 0, {}, {}}},
                                       {"/vb/beach.jpg"});
    vb_ = VLPSMgr::appMgrForScene(1)->virtualBackgroundMgr();
  }
  // Sets the service's answers, so one manager can be asked again under different support.
  static void support(int image, int video) {
    ps_controls::setAnswer("IsSupportSmartVirtualBackground", image);
    ps_controls::setAnswer("IsSupportSmartVideoVirtualBackground", video);
  }
  std::shared_ptr<VLPSVirtualBackgroundMgr> vb_;
};

TEST_F(VirtualBackgroundTest, ListOffersWhatTheEngineSupports) {
  // Blur depends on image support and goes away when only videos work. With neither kind supported
  // the list is empty, without even the none item.
  const std::vector<std::tuple<int, int, std::vector<std::string>>> cases = {
      {1, 0, {"none", "blur", "Beach", "Office"}},
      {0, 1, {"none", "Waves"}},
      {1, 1, {"none", "blur", "Beach", "Waves", "Office"}},
      {0, 0, {}},
  };
  for (const auto& [image, video, expected] : cases) {
    support(image, video);
    EXPECT_EQ(describe(vb_->vbItems()), expected) << image << video;
  }
  // The count is that of the service's three entries, before filtering, and not of the four items
  // returned for this case.
  EXPECT_TRUE(env_.logContains("supportSmartImageVB 1 supportSmartVideoVB 0 vbItemsCount 3"));
  EXPECT_TRUE(env_.logContains("item name Waves isvideo 1"));
  support(1, 0);
  auto items = vb_->vbItems();
  ASSERT_EQ(items.size(), 4u);
  // These compare pointers: the list holds the manager's own none and blur objects, not copies.
  EXPECT_EQ(items[0], vb_->noneItem());
  EXPECT_EQ(items[1], vb_->blurItem());
}

TEST_F(VirtualBackgroundTest, EntriesBecomeItemsWithTheirDownloadState) {
  // The index counts the service's entries, without none and blur, so Beach is 0 here but 2 in a
  // full vbItems() list. An index past the end gives nullptr.
  auto beach = vb_->vbItemAtIndex(0), waves = vb_->vbItemAtIndex(1), office = vb_->vbItemAtIndex(2);
  EXPECT_EQ(vb_->vbItemAtIndex(3), nullptr);
  EXPECT_TRUE(waves->isVideo());  // kind 3
  EXPECT_EQ(beach->thumbPath(), std::nullopt);
  EXPECT_TRUE(beach->isVirtualBkgndReady());
  EXPECT_TRUE(office->isAdminVB());
  struct Case {
    std::shared_ptr<VLPSVirtualBackgroundItem> item;
    bool needsDownload, needCheckPinhole;
  };
  // The video asks for no download although its path is not among the downloaded ones; the image
  // office.jpg does.
  const std::vector<Case> cases = {
      {beach, false, true},           {waves, false, true}, {office, true, true}, {vb_->noneItem(), false, false},
      {vb_->blurItem(), false, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].item->needsDownloadOriginal(), cases[i].needsDownload) << i;
    EXPECT_EQ(cases[i].item->needCheckPinhole(), cases[i].needCheckPinhole) << i;
  }
  // With the green screen on an image needs no media processing.
  vb_->setIsGreenScreenEnable(true);
  EXPECT_FALSE(beach->needCheckPinhole());

  ps_controls::clearEvents();
  EXPECT_TRUE(vb_->downloadVBOriginalForItem(office));
  EXPECT_EQ(eventsStartingWith("DownloadVBOriginal"),
            (std::vector<std::string>{"DownloadVBOriginal \"/vb/office.jpg\""}));
  // This item is made by hand with a path the service does not list, so the download finds no
  // entry. Blur fails too, as it has no path to look up.
  auto missing = std::make_shared<VLPSVirtualBackgroundItem>(1);
  missing->setPath(std::string("/Users/ana/secret.jpg"));
  EXPECT_FALSE(vb_->downloadVBOriginalForItem(missing));
  EXPECT_FALSE(vb_->downloadVBOriginalForItem(vb_->blurItem()));
  EXPECT_TRUE(env_.logContains("download original: item not found for"));
  // A path can contain the user's account name, so the message has to do without it.
  EXPECT_FALSE(env_.logContains("/Users/ana/secret.jpg"));
}

TEST_F(VirtualBackgroundTest, SelectionIsWrittenOnlyWhenTheRecordChanges) {
  ps_controls::clearEvents();
  // Null stands for the none item, which is the record the scene already has, so nothing is
  // written.
  vb_->setSelectedVBItem(nullptr);  // already none
  EXPECT_TRUE(eventsStartingWith("SetVBConfig").empty());
  vb_->setSelectedVBItem(vb_->vbItemAtIndex(0));
  vb_->setSelectedVBItem(vb_->vbItemAtIndex(0));
  vb_->setSelectedVBItem(vb_->blurItem());  // the image's path stays
  vb_->setSelectedVBItem(vb_->vbItemAtIndex(1));
  // Five calls make three writes. The second number is the type of the selection: 1 for an image,
  // 3 for blur, 2 for a video. It differs from the kind in the service's entries, where 3 is a
  // video.
  EXPECT_EQ(eventsStartingWith("SetVBConfig"),
            (std::vector<std::string>{"SetVBConfig 1 1 \"/vb/beach.jpg\" 1 0 0 0 0",
                                      "SetVBConfig 1 3 \"/vb/beach.jpg\" 1 0 0 0 0",
                                      "SetVBConfig 1 2 \"/vb/waves.mp4\" 1 0 0 0 0"}));
  auto selected = vb_->selectedVBItem();
  EXPECT_TRUE(selected->isVideo());
  EXPECT_TRUE(selected->isEqual(vb_->vbItemAtIndex(1).get()));

  vb_->setIsGreenScreenEnable(false);
  EXPECT_FALSE(vb_->isGreenScreenEnable());
  EXPECT_EQ(eventsStartingWith("SetVBConfig").back(), "SetVBConfig 1 2 \"/vb/waves.mp4\" 1 0 0 0 0");
  vb_->setIsGreenScreenEnable(true);
  EXPECT_TRUE(vb_->isGreenScreenEnable());
  vb_->setPickColor({0, {255, 0, 51, 255}});
  // Channels go from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2.
  EXPECT_EQ(vb_->greenScreenColor(), (VLPSRGBAColor{1.0, 0.0, 0.2, 1.0}));
}

TEST_F(VirtualBackgroundTest, ItemsFromSelectionsAndTheirEquality) {
  auto config = [](std::int32_t type, const char* path) {
    ps::PSVBConfig c;
    c.type = type;
    c.path = path;
    return c;
  };
  // Type 1 with an empty path means none, and type 3 means blur even when a path is left in the
  // record. Both give back the manager's shared object.
  EXPECT_EQ(VLPSVirtualBackgroundItem::itemWithConfig(config(1, ""), 1), vb_->noneItem());
  EXPECT_EQ(VLPSVirtualBackgroundItem::itemWithConfig(config(3, "/vb/beach.jpg"), 1), vb_->blurItem());
  auto video = VLPSVirtualBackgroundItem::itemWithConfig(config(2, "/vb/waves.mp4"), 1);
  EXPECT_TRUE(video->isVideo());
  auto image = VLPSVirtualBackgroundItem::itemWithConfig(config(1, "/vb/waves.mp4"), 1);
  EXPECT_FALSE(image->isEqual(video.get()));  // the same path, not the same kind
  EXPECT_TRUE(video->isEqual(vb_->vbItemAtIndex(1).get()));
  // Equal items need equal hashes to work as keys, even when one comes from a config and the other
  // from the list.
  EXPECT_EQ(video->hash(), vb_->vbItemAtIndex(1)->hash());
  auto noPath = std::make_shared<VLPSVirtualBackgroundItem>(1);
  // Without a path there is nothing to compare, so two such items differ although they look alike.
  EXPECT_FALSE(noPath->isEqual(std::make_shared<VLPSVirtualBackgroundItem>(1).get()));

  auto blur = vb_->blurItem();
  blur->setPath(std::string("/vb/x.jpg"));
  // Blur ignores a path it is given.
  EXPECT_EQ(blur->path(), std::nullopt);
  auto beach = vb_->vbItemAtIndex(0);
  beach->setIcon(std::make_shared<NSImage>("", NSSize{112, 63}));
  // The icon takes over the item's name when it is set.
  EXPECT_EQ(beach->icon()->name(), "Beach");
  // Turning an item into none also drops its path and icon.
  beach->setIsNone(true);
  EXPECT_EQ(beach->path(), std::nullopt);
  EXPECT_EQ(beach->icon(), nullptr);
}

TEST_F(VirtualBackgroundTest, IconsAreSizedForTheirTiles) {
  starling_controls::loadStringTable({{"LN_Blur_229622", "Blur"}});
  auto blur = vb_->blurItem()->generateIcon();
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(blur->size(), (NSSize{112, 63}));
  NSGraphicsContext context;
  blur->drawInContext(context);
  const auto& drawn = context.operations();
  // The picture has to come first, or it would cover the label.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, NSGraphicsContext::Operation::Kind::Image);
  EXPECT_EQ(drawn[0].text, "NewUI_Blur");
  EXPECT_EQ(drawn[0].rect, NSMakeRect(0, 0, 112, 63));
  EXPECT_EQ(drawn[1].text, "Blur");
  EXPECT_EQ(drawn[1].color, NSColor::withHex(0xF5F5F5, 0xF5F5F5));
  // Centred: as far from the left edge as from the right, give or take the rounding.
  EXPECT_NEAR(drawn[1].rect.minX() + drawn[1].rect.maxX(), 112, 1);
  EXPECT_EQ(vb_->noneItem()->generateIcon()->size(), (NSSize{112, 63}));

  // An image is shown by its thumbnail when there is one, else by itself, at
  // most 224 pixels, with its pixels.
  auto big = env_.tempDirectory() / "big.jpg", thumb = env_.tempDirectory() / "thumb.png";
  ImageIOBitmap photo{1920, 1080, std::vector<std::uint8_t>(1920 * 1080 * 4, 255)};
  ASSERT_TRUE(ImageIOWriteJPEG(photo, big.string(), 90));
  auto image = std::make_shared<VLPSVirtualBackgroundItem>(1);
  image->setPath(big.string());
  // No such file exists, so the icon falls back to the full image.
  image->setThumbPath((env_.tempDirectory() / "missing.png").string());
  auto icon = image->generateIcon();
  // 1920x1080 is scaled to a width of 224, and 1080 * 224 / 1920 = 126 keeps the proportions.
  EXPECT_EQ(icon->size(), (NSSize{224, 126}));
  ASSERT_NE(icon->bitmap(), nullptr);
  EXPECT_EQ(icon->bitmap()->width, 224u);
  // The shift drops the lowest byte, so only the other 24 bits are compared with white.
  EXPECT_EQ(icon->bitmap()->pixelAt(100, 60) >> 8, 0xFFFFFFu);
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{160, 90, std::vector<std::uint8_t>(160 * 90 * 4, 128)}, thumb.string()));
  image->setThumbPath(thumb.string());
  // The thumbnail is now found and wins over the photo. At 160x90 it is below the limit and is not
  // enlarged.
  EXPECT_EQ(image->generateIcon()->size(), (NSSize{160, 90}));
  // The string table is not part of the fixture, so it is emptied here to keep "Blur" out of later
  // tests.
  starling_controls::loadStringTable({});
}

TEST_F(VirtualBackgroundTest, WallpapersListSelectAndDownload) {
  // Downloaded wallpapers are listed by id, not by path as for backgrounds. The second entry has
  // no id and so counts as not downloaded.
  ps_controls::setWallpapers({{"w1", "/wp/one.png", "/wp/one-thumb.png", "One"}, {"", "/wp/two.png", "", "Two"}},
                             {"w1"});
  auto wallpapers = VLPSMgr::appMgrForScene(1)->wallpaperMgr();
  auto items = wallpapers->wallpaperItems();
  // Two entries plus the none item in front.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[0]->isNone());
  EXPECT_FALSE(items[1]->needsDownloadOriginal());
  EXPECT_TRUE(items[2]->needsDownloadOriginal());
  EXPECT_TRUE(env_.logContains("item name Two"));

  ps_controls::clearEvents();
  EXPECT_FALSE(wallpapers->downloadWallpaperForItem(items[2]));  // no id: the service is not asked
  EXPECT_TRUE(wallpapers->downloadWallpaperForItem(items[1]));
  wallpapers->setSelectedWallpaperItem(items[1]);
  wallpapers->setSelectedWallpaperItem(items[1]);
  wallpapers->setSelectedWallpaperItem(nullptr);
  EXPECT_EQ(eventsStartingWith("DownloadWallpaper"), (std::vector<std::string>{"DownloadWallpaper \"w1\""}));
  // Choosing the same item twice writes once, and null writes an empty path, which is read back as
  // the none item.
  EXPECT_EQ(eventsStartingWith("SetWallpaperConfig"),
            (std::vector<std::string>{"SetWallpaperConfig 1 \"/wp/one.png\"", "SetWallpaperConfig 1 \"\""}));
  EXPECT_EQ(wallpapers->selectedWallpaperItem(), wallpapers->noneItem());
  // Built from the path alone, without id or name, and still equal to the listed item: the path
  // decides equality and hash.
  auto same = VLPSWallpaperItem::itemWithConfig({Bsk::CStringT<char>("/wp/two.png")}, 1);
  EXPECT_TRUE(same->isEqual(items[2].get()));
  EXPECT_EQ(same->hash(), items[2]->hash());
}
