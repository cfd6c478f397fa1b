#pragma once

// The Backgrounds part of the effects page, as its user works it: the page
// of a scene (2, the stand-alone window's, is shown first), a click on a
// tile, a section footer's switch, the add menu, the section's alerts and
// the host's notes about a video. A section is by the name a user reads on
// it, or its place. Each act answers the page after it.

#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/BackgroundsRecords.h"
#include "testing/Result.h"

using VeltHostBackgroundsPage = velt_testing::BackgroundsPage;
using VeltHostBackgroundsVideoNote = velt_testing::BackgroundsVideoNote;

struct VeltHostBackgroundsClick {
  bool selected = false;  // false: the section refused the tile
  VeltHostBackgroundsPage page;
};

class IVeltHostBackgroundsHooks : public VeltHostHookArea {
 public:
  using Page = velt_testing::Result<VeltHostBackgroundsPage>;

  virtual Page page(long scene) = 0;
  virtual velt_testing::Result<VeltHostBackgroundsClick> clickTile(const std::string& section,
                                                                   const std::string& tile) = 0;
  virtual Page flipSwitch(const std::string& section) = 0;
  virtual Page chooseAddItem(const std::string& item) = 0;
  // Refused without a shown effects window: a host's button opens none.
  virtual Page answerAlert(const std::string& button) = 0;
  virtual Page videoNote(VeltHostBackgroundsVideoNote note, const std::string& path, long code) = 0;
};
