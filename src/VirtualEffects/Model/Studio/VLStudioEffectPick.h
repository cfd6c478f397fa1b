#pragma once

#include <memory>
#include <vector>

#include "VirtualEffects/Model/Studio/VLStudioEffectSectionSupport.h"

// How a studio row's pick waits for what it needs: the style's data, then
// the media-processing component. The row saves with
// saveStudioEffectSettingWithItem once both are there.
namespace vl_studio {

// The studio prompt for a style whose data just arrived; the row saves it
// afterwards only if it still shows that item.
template <class Manager, class Row, class Item>
void promptThenSaveItem(Row& row, const std::shared_ptr<Item>& item) {
  std::weak_ptr<Item> weakItem = item;
  promptThenSave<Manager>(row.collectionView(), row.scene(), row.weakSelf(&row), [weakItem](auto& self) {
    if (auto item = weakItem.lock()) self.saveStudioEffectSettingWithItem(item);
  });
}

// Selects the item alone in its row. True when the save has to wait: the
// item's data download is started, or the studio prompt is up and saves on
// success.
template <class Manager, class Row, class Item>
bool pickWaitsForDownload(Row& row, const std::vector<std::shared_ptr<Item>>& items,
                          const std::shared_ptr<Item>& item) {
  for (const auto& other : items) other->setIsSelected(other == item);
  auto view = row.collectionView();
  if (!item->dataReady()) {
    item->startDownloadData();
    if (view) view->reloadData();
    return true;
  }
  if (!isPinholeInstalled()) {
    promptThenSave<Manager>(view, row.scene(), row.weakSelf(&row),
                            [item](auto& self) { self.saveStudioEffectSettingWithItem(item); });
    return true;
  }
  return false;
}

}  // namespace vl_studio
