#pragma once

// The effects page's Backgrounds part as its user works it: a click on a
// tile, the footer's switch, the add menu and the section's alerts; the
// host's notes about a video; and what the page shows. Sections are by
// their place on the page: the caller finds them by name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/BackgroundsRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class BackgroundsPageTestApi {
 public:
  explicit BackgroundsPageTestApi(std::shared_ptr<VLVirtualEffectsPage> page) : page_(std::move(page)) {}

  // The names of the section's tiles, in order.
  std::vector<std::string> tileNames(std::int64_t section) const;
  // The tile's place in the section; -1 when it has none of that name.
  std::int64_t tileNamed(std::int64_t section, const std::string& name) const;
  // Picks the tile as a click does; false when the section refuses it.
  bool clickTile(std::int64_t section, std::int64_t item);
  Result<> flipSwitch(std::int64_t section);
  Result<> chooseAddItem(const std::string& item);
  // The first of the section's alerts on screen that has the button.
  Result<> answerAlert(const std::string& button);
  // The host's note about a video file (code: its error, for the error notes).
  static void videoNote(BackgroundsVideoNote note, const std::string& path, long code);

  BackgroundsPage describe() const;

  VLVirtualEffectsPage& page() const { return *page_; }

 private:
  std::shared_ptr<VLVirtualEffectsPage> page_;
};

}  // namespace velt_testing
