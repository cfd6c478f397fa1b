#pragma once

// The effects page's Video tile, either copy, as its user works it: a camera
// chosen in the pop-up, a box clicked; and what it shows.

#include <memory>
#include <string>
#include <vector>

#include "testing/Effects/VideoTabRecords.h"
#include "testing/Result.h"

class NSCollectionViewItem;
class VLCheckButton;
class VLVirtualEffectsVideoTile;

namespace velt_testing {

class VideoTileTestApi {
 public:
  using Box = VideoTileBox;

  explicit VideoTileTestApi(std::shared_ptr<VLVirtualEffectsVideoTile> tile);
  // The tile a list reached, when it is the Video tile.
  static Result<VideoTileTestApi> of(const std::shared_ptr<NSCollectionViewItem>& item);

  Result<> pickCamera(const std::string& name);
  // Refused while the box is greyed.
  Result<> check(Box box);

  // The pop-up's cameras, in order, and a box, as they show now.
  std::vector<VideoTileCamera> cameras() const;
  VideoTileCheckBox box(Box box) const;
  // The tile laid out at the height its copy takes at the list's width, then read.
  VideoTileState state();

  const std::shared_ptr<VLVirtualEffectsVideoTile>& tile() const { return tile_; }

 private:
  const std::shared_ptr<VLCheckButton>& buttonOf(Box box) const;

  std::shared_ptr<VLVirtualEffectsVideoTile> tile_;
};

}  // namespace velt_testing
