#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Merlin/VLLogSink.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "src/Avatar/RealisticAvatarCopies.h"
#include "testing/Realistic/OutfitCopies.h"

namespace {

template <class Delegate, class Model>
class RecordingOutfitDelegate : public Delegate {
 public:
  void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<Model> model) override {
    confirmed.push_back(std::move(model));
  }
  void chooseOutfitViewControllerDidBack() override { ++backs; }
  std::vector<std::shared_ptr<Model>> confirmed;
  int backs = 0;
};

struct MeetingOutfitStepCopy : velt_testing::MeetingOutfitCopy {
  using Page = Pack::ChooseOutfit;
  using Delegate = Pack::ChooseOutfitDelegate;
  using Events = Pack::Events;
  static constexpr const char* kPage = "VLRAChooseOutfitViewController";
};

struct MainOutfitStepCopy : velt_testing::MainOutfitCopy {
  using Page = Pack::ChooseOutfit;
  using Delegate = Pack::ChooseOutfitDelegate;
  using Events = Pack::Events;
  static constexpr const char* kPage = "VLSTRealisticAvatarChooseOutfitViewController";
};

using OutfitStepCopies = ::testing::Types<MainOutfitStepCopy, MeetingOutfitStepCopy>;

// Entries of the strip after "Use Photo", by the host's index.
enum Entry : std::size_t { kUsePhoto, kBlazer, kShirt, kUnnamed, kCoat };
constexpr velt_data::Custom3DAvatarElementId kShirtId{7, 2}, kCoatId{8, 1};
constexpr double kWidth = 684;
constexpr double kHeight = 523.5;
constexpr NSSize kPhotoSize{5, 5};

// The step alone in a plain window over seeded garments whose thumbnails
// and previews are real files (sizes tell the pictures apart): Blazer's
// preview is on disk, Shirt's is missing but known, the unnamed one's file
// is no image, Coat's has no file id.
template <class Copy>
class OutfitStepTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Page = typename Copy::Page;
  using Model = typename Copy::Model;

  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    writePNG("thumb.png", 4, 4);
    writePNG("blazer-preview.png", 8, 6);
    writePNG("shirt-preview.png", 10, 6);
    writePNG("default-preview.png", 12, 6);
    std::ofstream(file("broken.png")) << "not an image";
    seed("", "");
  }
  void TearDown() override {
    if (window) window->close();
    RealisticAvatarCopyTest<Copy>::TearDown();
  }
  std::string file(const std::string& name) { return (this->env.tempDirectory() / name).string(); }
  void writePNG(const std::string& name, std::uint32_t w, std::uint32_t h) {
    ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{w, h, std::vector<std::uint8_t>(w * h * 4, 0x70)}, file(name)));
  }
  // The garments, and the default preview's file id and picture file.
  void seed(const std::string& defaultFileId, const std::string& defaultPicture) {
    auto garment = [&](int type, int index, int order, const char* name, const char* preview, const char* fileId,
                       const std::string& path) {
      return nlohmann::json{
          {"type", type}, {"index", index},     {"order", order},          {"thumbnail", file("thumb.png")},
          {"name", name}, {"preview", preview}, {"previewFileId", fileId}, {"previewPath", path}};
    };
    nlohmann::json seed = {
        {"garments",
         {garment(7, 1, 9, "Blazer", "downloaded", "pf1", file("blazer-preview.png")),
          garment(7, 2, 1, "Shirt", "missing", "pf2", file("shirt-preview.png")),
          garment(7, 3, 5, "", "downloaded", "pf3", file("broken.png")),
          garment(8, 1, 0, "Coat", "missing", "", file("shirt-preview.png"))}},
        {"defaultPreview", {{"fileId", defaultFileId}, {"path", defaultPicture.empty() ? "" : file(defaultPicture)}}}};
    ASSERT_TRUE(Copy::seed(seed));
  }

  std::shared_ptr<Page> show(std::int64_t style = 0) {
    page = std::make_shared<Page>();
    page->setDelegate(delegate);
    page->setUploadPhoto(std::make_shared<NSImage>("photo", kPhotoSize));
    page->setAvatarStyle(style);
    window = NSWindow::make({{0, 0}, {kWidth, kHeight}}, 0);
    auto view = page->view();
    view->setFrame({{0, 0}, {kWidth, kHeight}});
    page->viewAppear([&] { window->setContentView(view); });
    window->makeKeyAndOrderFront();
    layout();
    return page;
  }
  void layout() { vl_layoutConstraints(page->view()); }
  std::shared_ptr<typename Copy::Tile> tile(std::size_t at) {
    return std::dynamic_pointer_cast<typename Copy::Tile>(
        page->collectionView()->itemAtIndexPath({0, static_cast<std::int64_t>(at)}));
  }
  // A click on the tile, as the user's.
  void choose(std::size_t at) {
    auto t = tile(at);
    ASSERT_TRUE(t);
    t->setVLSelectedWithSelectableCheck(true);
  }
  template <class Event>
  void post(Event event) {
    VLRouterCenter::shared().posterForProtocol<typename Copy::Events>().post(event);
  }
  std::string shownPicture() {
    const auto& preview = page->previewImageView();
    if (!preview->image()) return preview->layer().backgroundColor == StarlingColor::vlBlackColor() ? "black" : "none";
    if (preview->layer().backgroundColor) return "picture on a colour";
    auto size = preview->image()->size();
    if (size == kPhotoSize) return "photo";
    return size.width == 8 ? "blazer" : size.width == 10 ? "shirt" : size.width == 12 ? "default" : "other";
  }
  bool loading() {
    return page->previewOverlayView()->superview() && page->previewLoadingSpinner()->superview() &&
           page->previewLoadingSpinner()->isAnimating();
  }
  bool createEnabled() { return page->createAvatarButton()->isEnabled(); }
  std::vector<std::string> pageLines() {
    std::vector<std::string> out;
    const std::string prefix = std::string("[") + Copy::kPage + "] ";
    for (const auto& line : VLLogSink::shared().takeCapturedLines())
      if (auto at = line.find(prefix); at != std::string::npos) out.push_back(line.substr(at + prefix.size()));
    return out;
  }
  std::vector<std::string> garmentRequests() { return this->serviceCalls(Copy::name(RARequest::GarmentDownload)); }

  std::shared_ptr<RecordingOutfitDelegate<typename Copy::Delegate, Model>> delegate =
      std::make_shared<RecordingOutfitDelegate<typename Copy::Delegate, Model>>();
  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
};
TYPED_TEST_SUITE(OutfitStepTest, OutfitStepCopies, CopyNames<MainOutfitStepCopy>);

// The views as built: a 16:9 preview 42 in, the strip 12 below it and 94
// high, Create avatar 24 below and right, disabled at first.
TYPED_TEST(OutfitStepTest, Views) {
  auto page = this->show();
  EXPECT_EQ(page->previewImageView()->frame().origin.x, 42);
  EXPECT_EQ(page->previewImageView()->frame().size, (NSSize{600, 337.5}));
  EXPECT_EQ(page->previewImageView()->layer().cornerRadius, 12);
  EXPECT_TRUE(page->previewImageView()->layer().masksToBounds);
  EXPECT_EQ(page->previewImageView()->accessibilityRole(), "");
  EXPECT_EQ(page->scrollView()->frame().size, (NSSize{600, 94}));
  EXPECT_EQ(page->scrollView()->frame().origin.x, 42);
  const auto& strip = *page->scrollView();
  EXPECT_TRUE(strip.hasHorizontalScroller());
  EXPECT_FALSE(strip.hasVerticalScroller());
  EXPECT_EQ(strip.verticalScrollElasticity(), NSScrollElasticityNone);
  EXPECT_FALSE(strip.drawsBackground());
  EXPECT_FALSE(page->scrollView()->contentView()->drawsBackground());
  EXPECT_EQ(strip.documentView(), page->collectionView());
  const auto& row = *page->collectionView();
  EXPECT_EQ(row.accessibilityLabel(), "Outfits");
  EXPECT_TRUE(row.isSelectable());
  EXPECT_EQ(row.backgroundColors(), std::vector<NSColor>{NSColor::clearColor()});
  auto layout = row.flowLayout();
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->scrollDirection(), NSCollectionViewScrollDirectionHorizontal);
  EXPECT_EQ(row.registeredItemClasses().count(TypeParam::kPage == std::string("VLRAChooseOutfitViewController")
                                                  ? "VLRAOutfitCollectionViewItem"
                                                  : "VLSTRealisticAvatarOutfitCollectionViewItem"),
            1u);
  const auto& create = *page->createAvatarButton();
  EXPECT_EQ(create.title(), localizedString("LN_RA_Create_Avatar_1107967"));
  EXPECT_EQ(create.accessibilityLabel(), create.title());
  EXPECT_EQ(create.colorStyle(), 0);
  EXPECT_EQ(create.frame().size.height, 32);
  EXPECT_EQ(create.frame().maxX(), kWidth - 24);
  EXPECT_FALSE(create.isEnabled());
  EXPECT_EQ(page->previewOverlayView()->material(), NSVisualEffectMaterialHUDWindow);
  EXPECT_EQ(page->previewOverlayView()->blendingMode(), NSVisualEffectBlendingModeWithinWindow);
  EXPECT_EQ(page->previewOverlayView()->state(), NSVisualEffectStateActive);
}

// "Use Photo" first and chosen, then the garments in the host's index order
// (not their order fields), a null record skipped, a negative count as
// none; one row of 70-point tiles 10 apart, each read as "name, i of n".
TYPED_TEST(OutfitStepTest, StripFollowsTheHost) {
  struct Case {
    std::int64_t count;
    std::vector<std::string> names;
  } cases[] = {{-1, {"Use Photo"}},
               {4, {"Use Photo", "Blazer", "Shirt", "", "Coat"}},
               {5, {"Use Photo", "Blazer", "Shirt", "", "Coat"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TypeParam::answer(RARequest::ElementCount, c.count);
    auto page = this->show();
    const auto total = c.names.size();
    ASSERT_EQ(page->dataSource().size(), total);
    EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[0]);
    for (std::size_t i = 0; i < total; ++i) {
      auto tile = this->tile(i);
      ASSERT_TRUE(tile);
      const auto& model = page->dataSource()[i];
      EXPECT_EQ(tile->model(), model);
      EXPECT_EQ(model->isSelected(), i == 0);
      EXPECT_EQ(tile->isVLSelected(), i == 0);
      std::string name = i == 0 ? localizedString("LN_RA_Photo_Outfit_1107967") : c.names[i];
      EXPECT_EQ(tile->vlAccessibilityValue(), name);
      EXPECT_EQ(tile->vlAccessibilityPosition(), std::to_string(i + 1) + " of " + std::to_string(total));
      EXPECT_EQ(tile->view()->frame(), (NSRect{{80.0 * i, 12}, {70, 70}}));
    }
    this->page->viewDisappear(nullptr);
  }
}

// The entries' thumbnails are read with their headers only: building and
// showing the strip, again and again, decodes no pixel; a thumbnail decodes
// when its pixels are first asked for.
TYPED_TEST(OutfitStepTest, RebuildingTheStripDecodesNoThumbnail) {
  ImageIOResetDecodedPixelCountForTesting();
  auto page = this->show();
  page->reloadData();
  const auto& thumbnail = page->dataSource()[kBlazer]->thumbnailImage();
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->size(), (NSSize{4, 4}));
  EXPECT_EQ(ImageIODecodedPixelCount(), 0u);
  ASSERT_TRUE(thumbnail->bitmap());
  EXPECT_EQ(ImageIODecodedPixelCount(), 16u);
}

// Selecting is always allowed and deselecting never; choosing moves the
// one chosen entry, and a garment on disk shows its preview at once.
TYPED_TEST(OutfitStepTest, ChoosingAnOutfit) {
  auto page = this->show();
  auto& row = *page->collectionView();
  EXPECT_FALSE(page->collectionViewShouldChangeVLSelect(row, false, {0, 0}));
  EXPECT_TRUE(page->collectionViewShouldChangeVLSelect(row, true, {0, 1}));
  page->collectionViewChangeVLSelected(row, false, {0, 0});
  page->collectionViewChangeVLSelected(row, true, {0, 9});
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kUsePhoto]);

  this->choose(kUsePhoto);
  EXPECT_TRUE(page->dataSource()[kUsePhoto]->isSelected());
  this->choose(kBlazer);
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kBlazer]);
  int chosen = 0;
  for (const auto& m : page->dataSource()) chosen += m->isSelected();
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(this->tile(kBlazer)->isVLSelected());
  EXPECT_FALSE(this->tile(kUsePhoto)->isVLSelected());
  EXPECT_EQ(this->shownPicture(), "blazer");
  EXPECT_FALSE(this->loading());
  EXPECT_TRUE(this->createEnabled());
  EXPECT_TRUE(this->garmentRequests().empty());
  // The row is remade whole, its tiles taken again.
  EXPECT_GT(row.reusedItemCountForTesting(), 0);
}

// A garment without its preview is asked for once, its tile and the
// preview wait under veils (over the picture shown before) with Create
// disabled; the host's event for it shows the picture and enables Create.
TYPED_TEST(OutfitStepTest, AMissingPreviewIsRequestedOnce) {
  auto page = this->show();
  this->choose(kBlazer);
  this->choose(kShirt);
  EXPECT_EQ(this->garmentRequests().size(), 1u);
  EXPECT_TRUE(this->loading());
  EXPECT_EQ(this->shownPicture(), "blazer");
  EXPECT_FALSE(this->createEnabled());
  EXPECT_TRUE(this->tile(kShirt)->imageContainerView()->hasProgressIndicator());
  this->layout();
  EXPECT_EQ(page->previewOverlayView()->frame(), page->previewImageView()->frame());
  this->choose(kShirt);
  EXPECT_TRUE(this->garmentRequests().empty());

  TypeParam::finishPreview(kShirtId, 1);
  this->env.runUntilIdle();
  EXPECT_EQ(this->shownPicture(), "shirt");
  EXPECT_FALSE(this->loading());
  EXPECT_FALSE(page->previewOverlayView()->superview());
  EXPECT_TRUE(this->createEnabled());
  EXPECT_FALSE(page->dataSource()[kShirt]->isPreviewDownloading());
  EXPECT_FALSE(this->tile(kShirt)->previewSpinner()->isAnimating());

  // Coat's preview arrives without a file id: shown, but nothing to generate from.
  this->choose(kCoat);
  TypeParam::finishPreview(kCoatId, 1);
  this->env.runUntilIdle();
  EXPECT_EQ(this->shownPicture(), "shirt");
  EXPECT_FALSE(this->createEnabled());
}

// The event for another garment refreshes its tile alone; one for no tile
// is only logged; a failed download ends like a finished one.
TYPED_TEST(OutfitStepTest, GarmentEventsForOtherTiles) {
  auto page = this->show();
  this->choose(kShirt);
  this->choose(kBlazer);
  EXPECT_TRUE(page->dataSource()[kShirt]->isPreviewDownloading());
  auto& row = *page->collectionView();
  const int reloads = row.reloadCountForTesting();
  TypeParam::finishPreview(kShirtId, 0);
  this->env.runUntilIdle();
  EXPECT_FALSE(page->dataSource()[kShirt]->isPreviewDownloading());
  EXPECT_FALSE(page->dataSource()[kShirt]->isPreviewDownloaded());
  EXPECT_EQ(row.reloadCountForTesting(), reloads + 1);
  EXPECT_EQ(this->shownPicture(), "blazer");
  EXPECT_TRUE(this->createEnabled());

  this->pageLines();
  this->post([](auto& t) { t.onPhotorealisticAvatarPreviewGarmentDownloaded(1, {9, 9}); });
  EXPECT_EQ(row.reloadCountForTesting(), reloads + 1);
  EXPECT_EQ(this->pageLines(), std::vector<std::string>{"Garment preview downloaded, result=1, type=9, index=9"});

  // Chosen again after the failure, it is asked for again; the failure for
  // the choice turns the preview black.
  this->choose(kShirt);
  EXPECT_EQ(this->garmentRequests().size(), 2u);
  TypeParam::finishPreview(kShirtId, 0);
  this->env.runUntilIdle();
  EXPECT_EQ(this->shownPicture(), "black");
  EXPECT_FALSE(this->loading());
  EXPECT_TRUE(this->createEnabled());
}

// "Use Photo": the default preview's picture when it reads; otherwise the
// photo (photorealistic) or black and waiting (stylized), until a style
// event with 1; Create follows the default configuration's file id.
TYPED_TEST(OutfitStepTest, UsePhotoPreview) {
  struct Case {
    std::int64_t style;
    const char* fileId;
    const char* picture;
    const char* shown;
    bool loading, create;
  } cases[] = {{0, "", "", "photo", false, false},
               {0, "df", "", "photo", false, true},
               {0, "df", "broken.png", "photo", false, true},
               {0, "df", "default-preview.png", "default", false, true},
               {1, "df", "", "black", true, false},
               {1, "df", "broken.png", "black", true, false},
               {1, "df", "default-preview.png", "default", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.fileId << " " << c.picture);
    this->seed(c.fileId, c.picture);
    this->show(c.style);
    EXPECT_EQ(this->shownPicture(), c.shown);
    EXPECT_EQ(this->loading(), c.loading);
    EXPECT_EQ(this->createEnabled(), c.create);
    this->page->viewDisappear(nullptr);
  }
}

// Stylized without a default preview waits; a style event with 0 changes
// nothing, one with 1 brings the downloaded picture.
TYPED_TEST(OutfitStepTest, StyleEvent) {
  this->show(1);
  ASSERT_TRUE(this->loading());
  this->seed("df", "default-preview.png");
  this->pageLines();
  this->post([](auto& t) { t.onPhotorealisticAvatarPreviewStyleDownloaded(0); });
  EXPECT_TRUE(this->loading());
  EXPECT_EQ(this->shownPicture(), "black");
  this->post([](auto& t) { t.onPhotorealisticAvatarPreviewStyleDownloaded(1); });
  EXPECT_EQ(this->shownPicture(), "default");
  EXPECT_FALSE(this->loading());
  EXPECT_TRUE(this->createEnabled());
  EXPECT_EQ(this->pageLines(),
            (std::vector<std::string>{"Preview style downloaded, result=0", "Preview style downloaded, result=1"}));
}

// A garment preview on disk that does not read turns the preview black,
// without a veil; Create still follows the garment's configuration.
TYPED_TEST(OutfitStepTest, UnreadablePreviewIsBlack) {
  auto page = this->show();
  this->choose(kUnnamed);
  EXPECT_EQ(this->shownPicture(), "black");
  EXPECT_FALSE(this->loading());
  EXPECT_TRUE(this->createEnabled());
  EXPECT_EQ(page->previewImageView()->layer().backgroundColor, StarlingColor::vlBlackColor());
}

// The upload event re-evaluates Create whatever its flag, leaving the preview.
TYPED_TEST(OutfitStepTest, UploadEventReevaluatesCreate) {
  this->show();
  ASSERT_FALSE(this->createEnabled());
  this->seed("df", "");
  EXPECT_FALSE(this->createEnabled());
  this->post([](auto& t) { t.onUploadPhotorealisticAvatarPhoto(false); });
  EXPECT_TRUE(this->createEnabled());
  EXPECT_EQ(this->shownPicture(), "photo");
  this->seed("", "");
  this->post([](auto& t) { t.onUploadPhotorealisticAvatarPhoto(true); });
  EXPECT_FALSE(this->createEnabled());
  EXPECT_EQ(this->pageLines(),
            (std::vector<std::string>{"Photo upload completed, success=0", "Photo upload completed, success=1"}));
}

// Create logs the choice ("Use Photo" for no name) and hands the model to
// the flow; the page never sends Back; no delegate, only the line.
TYPED_TEST(OutfitStepTest, ConfirmLogsAndHandsTheModelOver) {
  this->seed("df", "");
  auto page = this->show();
  this->pageLines();
  for (Entry entry : {kUsePhoto, kBlazer, kUnnamed}) {
    this->choose(entry);
    page->createAvatarButton()->performClick();
  }
  EXPECT_EQ(this->pageLines(),
            (std::vector<std::string>{"Confirmed outfit type=0, name=Use Photo", "Confirmed outfit type=1, name=Blazer",
                                      "Confirmed outfit type=1, name=Use Photo"}));
  const auto& confirmed = this->delegate->confirmed;
  ASSERT_EQ(confirmed.size(), 3u);
  EXPECT_EQ(confirmed[0], page->dataSource()[kUsePhoto]);
  EXPECT_EQ(confirmed[1], page->dataSource()[kBlazer]);
  EXPECT_EQ(this->delegate->backs, 0);
  this->delegate.reset();
  page->createAvatarButton()->performClick();
  EXPECT_EQ(this->pageLines(), std::vector<std::string>{"Confirmed outfit type=1, name=Use Photo"});
}

// Each appearance and each element event rebuild the row with "Use Photo"
// chosen; off screen the step hears nothing.
TYPED_TEST(OutfitStepTest, RebuildResetsTheChoice) {
  auto page = this->show();
  this->choose(kBlazer);
  this->post([](auto& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); });
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kUsePhoto]);
  EXPECT_EQ(this->shownPicture(), "photo");
  EXPECT_EQ(this->pageLines(), std::vector<std::string>{"Avatar element database updated, reloading data"});

  this->choose(kBlazer);
  page->viewDisappear(nullptr);
  this->post([](auto& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); });
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kBlazer]);
  page->viewAppear(nullptr);
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kUsePhoto]);

  // From a thread of the host's own, on the main queue.
  this->choose(kBlazer);
  std::thread host([&] { this->post([](auto& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); }); });
  host.join();
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kBlazer]);
  this->env.runUntilIdle();
  EXPECT_EQ(page->selectedOutfitModel(), page->dataSource()[kUsePhoto]);
}

// A scroller-style change nudges the strip by a point, later on the main
// queue, only while the step is shown, and not once the step is gone.
TYPED_TEST(OutfitStepTest, ScrollerNudgeOnlyWhileShown) {
  auto page = this->show();
  auto clip = page->scrollView()->contentView();
  const auto reflections = page->scrollView()->reflectionsForTesting();
  NSScrollerPostPreferredStyleChangeForTesting();
  EXPECT_TRUE(clip->scrolledPointsForTesting().empty());
  this->env.runUntilIdle();
  EXPECT_EQ(clip->scrolledPointsForTesting(), (std::vector<NSPoint>{NSPoint{1, 0}}));
  EXPECT_EQ(page->scrollView()->reflectionsForTesting(), reflections + 1);

  this->window->orderOut();
  NSScrollerPostPreferredStyleChangeForTesting();
  this->env.runUntilIdle();
  EXPECT_EQ(clip->scrolledPointsForTesting().size(), 1u);

  this->window->makeKeyAndOrderFront();
  NSScrollerPostPreferredStyleChangeForTesting();
  std::weak_ptr<typename TypeParam::Page> weak = this->page;
  this->window->setContentView(nullptr);
  page.reset();
  this->page.reset();
  this->env.runUntilIdle();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(clip->scrolledPointsForTesting().size(), 1u);
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount(NSPreferredScrollerStyleDidChangeNotification), 0u);
}

}  // namespace
