#pragma once

// The effects page's Video Filters section, either copy, as its user works
// it: a tile clicked, the footer's switch flipped, an app's filter removed
// from its tile; and what it shows.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "AppKit/NSIndexPath.h"
#include "testing/Effects/FiltersRecords.h"
#include "testing/Result.h"

class NSCollectionViewItem;
class VLSTVirtualEffectsViewController;
class VLVirtualEffectsPage;
class VLVirtualEffectsViewController;

namespace velt_testing {

class FiltersSectionTestApi {
 public:
  // The page's Filters section, when the page is either copy's effects page.
  static Result<FiltersSectionTestApi> of(const std::shared_ptr<VLVirtualEffectsPage>& page);

  FiltersState state() const;
  // Picks the named filter as a click does: refused when the section has
  // none of that name, false when the section refuses the click.
  Result<bool> click(const std::string& name);
  void flipSwitch();

  // Where the list shows the named filter's tile, for reaching it.
  std::optional<NSIndexPath> placeOf(const std::string& name) const;
  // Hovers the tile reached there and presses its remove button; answers the
  // confirmation with that button (ticking its do-not-ask box or not) unless
  // the answer is empty. Answers the confirmation's message, when it showed.
  Result<std::optional<std::string>> remove(const std::shared_ptr<NSCollectionViewItem>& reached,
                                            const std::string& answer, bool dontAsk);

 private:
  using Page =
      std::variant<std::shared_ptr<VLVirtualEffectsViewController>, std::shared_ptr<VLSTVirtualEffectsViewController>>;
  explicit FiltersSectionTestApi(Page page) : page_(std::move(page)) {}
  Page page_;
};

}  // namespace velt_testing
