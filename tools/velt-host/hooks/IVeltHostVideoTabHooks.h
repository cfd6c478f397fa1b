#pragma once

// The Video and Appearance tiles of the effects page on screen, whichever
// process it serves, as its user works them. Each act answers the tile as it
// then shows; a row, box or mode a script did not name is refused once the
// tile is reached, as any act on it.

#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Effects/VideoTabRecords.h"
#include "testing/Result.h"

struct VeltHostVideoTile {
  velt_testing::VideoTileState tile;
  // What the previews heard while the tile was asked.
  std::vector<velt_testing::VideoEvent> broadcasts;
};

class IVeltHostVideoTabHooks : public VeltHostHookArea {
 public:
  using VideoAnswer = velt_testing::Result<VeltHostVideoTile>;
  using AppearanceAnswer = velt_testing::Result<velt_testing::AppearanceTileState>;

  // Afresh: scrolled out of view and back first, so the tile reads again.
  virtual VideoAnswer videoTile(bool afresh) = 0;
  virtual VideoAnswer pickCamera(const std::string& name) = 0;
  virtual VideoAnswer check(std::optional<velt_testing::VideoTileBox> box) = 0;

  // Always afresh.
  virtual AppearanceAnswer appearanceTile() = 0;
  virtual AppearanceAnswer toggle(std::optional<velt_testing::AppearanceRow> row) = 0;
  virtual AppearanceAnswer slide(std::optional<velt_testing::AppearanceRow> row, double value) = 0;
  virtual AppearanceAnswer setLowLight(std::optional<velt_testing::LowLightMode> mode) = 0;
};
