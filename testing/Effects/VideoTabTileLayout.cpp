#include "testing/Effects/VideoTabTileLayout.h"

#include <optional>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSCollectionViewLayout.h"
#include "Starling/VLConstraintMaker.h"

namespace velt_testing {

namespace {
// A tile laid out at the collection view's width, or this when it has none yet.
constexpr double kFallbackWidth = 600;
}  // namespace

double videoTabTileWidth(NSCollectionViewItem& tile) {
  auto list = tile.collectionView();
  auto layout = list ? list->collectionViewLayout() : nullptr;
  auto place = layout ? layout->layoutAttributesForItemAtIndexPath(tile.indexPath()) : std::nullopt;
  if (place && place->frame.size.width > 0) return place->frame.size.width;
  auto width = tile.view()->frame().size.width;
  return width > 0 ? width : kFallbackWidth;
}

void layOutVideoTabTile(NSCollectionViewItem& tile, double height) {
  tile.view()->setFrame({tile.view()->frame().origin, {videoTabTileWidth(tile), height}});
  vl_layoutConstraints(tile.view());
}

}  // namespace velt_testing
