#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSGraphicsContext.h"
#include "Merlin/VLLogSink.h"
#include "OutfitCopies.h"
#include "Starling/VLHexColor.h"

namespace {

template <class Copy>
class OutfitRecordsTest : public OutfitTest<Copy> {};
TYPED_TEST_SUITE(OutfitRecordsTest, OutfitCopies, CopyNames<MainOutfitCopy>);

using Text = std::optional<std::string>;

// The host's strings are copied as they are; an empty one stays nil. A
// null record gives neither element nor model.
TYPED_TEST(OutfitRecordsTest, ElementsCopyTheRecordAndLeaveEmptyStringsNil) {
  EXPECT_FALSE(TypeParam::convert(nullptr));
  EXPECT_FALSE(TypeParam::fromRecord(nullptr));
  EXPECT_TRUE(this->serviceCalls().empty());

  auto blazer = TypeParam::convert(this->record(kPNG));
  ASSERT_TRUE(blazer && blazer->elementId());
  EXPECT_EQ(blazer->elementId()->type(), 7);
  EXPECT_EQ(blazer->elementId()->index(), 1);
  EXPECT_EQ(blazer->version(), 11);
  EXPECT_EQ(blazer->order(), 4);
  EXPECT_EQ((std::vector<Text>{blazer->thumbnailPath(), blazer->thumbnailFileId(), blazer->fileId(), blazer->name(),
                               blazer->desc()}),
            (std::vector<Text>{this->file("blazer.png"), "t1", "f1", "Blazer", "d"}));

  auto empty = TypeParam::convert(this->record(kAllEmpty));
  ASSERT_TRUE(empty && empty->elementId());
  EXPECT_EQ(empty->elementId()->type(), 8);
  EXPECT_EQ(empty->version(), 2);
  EXPECT_EQ(empty->order(), 9);
  EXPECT_EQ((std::vector<Text>{empty->thumbnailPath(), empty->thumbnailFileId(), empty->fileId(), empty->name(),
                               empty->desc()}),
            std::vector<Text>(5));
}

// Each garment reads its thumbnail once, as it is made: PNG and JPEG decode
// with their pixels; a path naming no file, a file that is no image and no
// path give nil (the tile's placeholder). No line names the files.
TYPED_TEST(OutfitRecordsTest, ThumbnailsAreDecodedFromTheirFilesOrNil) {
  struct Case {
    Garment garment;
    std::optional<NSSize> size;
  } cases[] = {{kPNG, NSSize{4, 3}}, {kJPEG, NSSize{6, 2}}, {kMissingFile, {}}, {kUndecodable, {}}, {kAllEmpty, {}}};
  VLLogSink::shared().takeCapturedLines();
  for (const auto& c : cases) {
    auto model = this->model(c.garment);
    ASSERT_TRUE(model) << c.garment;
    EXPECT_EQ(model->outfitType(), 1);
    EXPECT_FALSE(model->isSelected());
    const auto& image = model->thumbnailImage();
    ASSERT_EQ(static_cast<bool>(image), c.size.has_value()) << c.garment;
    if (!image) continue;
    EXPECT_EQ(image->size(), *c.size);
    ASSERT_TRUE(image->bitmap());
    EXPECT_EQ(image->bitmap()->width, static_cast<std::uint32_t>(c.size->width));
  }
  for (const auto& line : VLLogSink::shared().takeCapturedLines())
    EXPECT_EQ(line.find(this->env.tempDirectory().string()), std::string::npos) << line;
}

// The three states as the host reports them when a model is made, and a
// garment downloaded without a path reads ready with none.
TYPED_TEST(OutfitRecordsTest, PreviewStateIsReadFromTheHost) {
  struct Case {
    Garment garment;
    bool downloaded, downloading;
    Text path;
  } cases[] = {
      {kPNG, true, false, this->file("blazer-preview.png")},
      {kJPEG, false, true, std::nullopt},
      {kMissingFile, false, false, std::nullopt},  // its configuration's path is not read
      {kUndecodable, true, false, std::nullopt},
  };
  for (const auto& c : cases) {
    auto model = this->model(c.garment);
    EXPECT_EQ(model->isPreviewDownloaded(), c.downloaded) << c.garment;
    EXPECT_EQ(model->isPreviewDownloading(), c.downloading) << c.garment;
    EXPECT_EQ(model->previewImagePath(), c.path) << c.garment;
  }
}

// "Use Photo": selected, type 0, no element, a 112 x 63 plate of #232333,
// and nothing to download or refresh.
TYPED_TEST(OutfitRecordsTest, UsePhotoIsASelectedPlateThatNeverAsks) {
  auto model = TypeParam::Model::usePhotoModel();
  EXPECT_EQ(model->outfitType(), 0);
  EXPECT_TRUE(model->isSelected());
  EXPECT_FALSE(model->element());
  ASSERT_TRUE(model->thumbnailImage());
  EXPECT_EQ(model->thumbnailImage()->size(), (NSSize{112, 63}));
  NSGraphicsContext context;
  ASSERT_TRUE(model->thumbnailImage()->drawInContext(context));
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].rect, (NSRect{{0, 0}, {112, 63}}));
  EXPECT_EQ(context.operations()[0].color, NSColorFromHex(0x232333));

  model->downloadPreviewIfNeeded();
  model->refreshPreviewStatus();
  EXPECT_FALSE(model->isPreviewDownloaded() || model->isPreviewDownloading() || model->previewImagePath());
  EXPECT_TRUE(this->serviceCalls().empty());
}

// One request for an absent preview, downloading at once; nothing for a
// preview that is there or on its way, nor for a garment without an id,
// which a refresh puts back to absent.
TYPED_TEST(OutfitRecordsTest, DownloadAsksOnceAndOnlyForAnAbsentGarment) {
  const std::string download = TypeParam::name(RARequest::GarmentDownload);
  auto coat = this->model(kMissingFile);
  this->serviceCalls();
  coat->downloadPreviewIfNeeded();
  EXPECT_TRUE(coat->isPreviewDownloading());
  coat->downloadPreviewIfNeeded();
  EXPECT_EQ(this->serviceCalls(download).size(), 1u);

  for (Garment there : {kPNG, kJPEG}) {
    auto model = this->model(there);
    this->serviceCalls();
    model->downloadPreviewIfNeeded();
    EXPECT_TRUE(this->serviceCalls().empty()) << there;
  }

  auto element = TypeParam::convert(this->record(kMissingFile));
  element->setElementId(nullptr);
  auto noId = TypeParam::Model::initWithElement(element);
  noId->setIsPreviewDownloaded(true);
  noId->setPreviewImagePath(std::string("p.png"));
  noId->refreshPreviewStatus();
  EXPECT_FALSE(noId->isPreviewDownloaded() || noId->isPreviewDownloading() || noId->previewImagePath());
  noId->downloadPreviewIfNeeded();
  EXPECT_FALSE(noId->isPreviewDownloading());
  EXPECT_TRUE(this->serviceCalls().empty());
}

// A finished download is read on the refresh: success gives ready with the
// path, failure absent again, and the next request asks anew.
TYPED_TEST(OutfitRecordsTest, RefreshAfterTheDownloadEnds) {
  const std::string download = TypeParam::name(RARequest::GarmentDownload);
  auto coat = this->model(kMissingFile);
  coat->downloadPreviewIfNeeded();
  TypeParam::finishPreview({7, 3}, 0);
  coat->refreshPreviewStatus();
  EXPECT_FALSE(coat->isPreviewDownloaded() || coat->isPreviewDownloading() || coat->previewImagePath());
  this->serviceCalls();
  coat->downloadPreviewIfNeeded();
  EXPECT_EQ(this->serviceCalls(download).size(), 1u);
  TypeParam::finishPreview({7, 3}, 1);
  coat->refreshPreviewStatus();
  EXPECT_TRUE(coat->isPreviewDownloaded());
  EXPECT_EQ(coat->previewImagePath(), this->file("coat-preview.png"));
}

}  // namespace
