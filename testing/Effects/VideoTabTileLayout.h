#pragma once

// A Video-tab tile laid out as the page's list places it.

class NSCollectionViewItem;

namespace velt_testing {

// The width the list's layout gives the tile; its own, else 600, before it has one.
double videoTabTileWidth(NSCollectionViewItem& tile);
// The tile's view sized to that width and the height, its constraints solved.
void layOutVideoTabTile(NSCollectionViewItem& tile, double height);

}  // namespace velt_testing
