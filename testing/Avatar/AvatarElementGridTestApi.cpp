/*
 * Drives the avatar editor's item grid with mouse events and reads back what its cells show.
 * Records built by itemsFromStore go to a delegate in show, and the grid asks that delegate for
 * them when it reloads. pick and hover then find a cell by its record's name and send the window
 * an event at the picture's centre, so the grid's own event handling does the rest. state walks
 * the same content items and turns them into plain values.
 */
#include "testing/Avatar/AvatarElementGridTestApi.h"

#include <algorithm>

#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"

namespace velt_testing {

namespace {

// Used only when show has to build a grid; one already in the window keeps its own icon size and
// frame.
constexpr NSSize kIconSize{60, 60};
constexpr NSRect kGridFrame{{0, 0}, {496, 606}};
// show passes its address, not its value, as the key that ties a delegate to its grid.
const int kDelegateKey = 0;

// Depth first, testing a view before its subviews, so the first match in that order wins.
template <class View>
std::shared_ptr<View> findGrid(const std::shared_ptr<NSView>& root) {
  // A null root gives null, which lets in pass on a missing window.
  if (!root) return nullptr;
  if (auto grid = std::dynamic_pointer_cast<View>(root)) return grid;
  for (const auto& sub : root->subviews())
    if (auto grid = findGrid<View>(sub)) return grid;
  return nullptr;
}

// The pointer's place over a cell's picture, in the window's content view.
template <class Copy>
std::optional<NSPoint> pictureOf(typename Copy::ElementView& view, const std::string& name) {
  for (const auto& entry : view.collectionView()->contentItems()) {
    auto cell = std::dynamic_pointer_cast<typename Copy::Item>(entry);
    // Names are the only key here: when two records share one, the first cell is found and the
    // later one can't be reached.
    if (!cell || !cell->model() || cell->model()->name() != name) continue;
    const auto& container = cell->imageContainerView();
    auto centre = NSPoint{container->bounds().size.width / 2, container->bounds().size.height / 2};
    // A null target view means window coordinates, the space in which a mouse event carries its
    // place.
    return container->convertPointToView(centre, nullptr);
  }
  return std::nullopt;
}

}  // namespace

template <class Copy>
std::optional<AvatarElementGridTestApi<Copy>> AvatarElementGridTestApi<Copy>::in(
    const std::shared_ptr<NSWindow>& window) {
  auto grid = findGrid<ElementView>(window ? window->contentView() : nullptr);
  if (!grid) return std::nullopt;
  return AvatarElementGridTestApi(std::move(grid));
}

template <class Copy>
std::vector<std::shared_ptr<typename Copy::Model>> AvatarElementGridTestApi<Copy>::itemsFromStore(
    AvatarItemKind kind, int category, bool none, const std::string& title) {
  std::vector<std::shared_ptr<Model>> records;
  // Without a store the list starts empty, yet a none item can still be added below.
  if (Copy::store()) {
    switch (kind) {
      case AvatarItemKind::Colors:
        for (int i = 0, n = Copy::colorCount(category); i < n; ++i)
          records.push_back(Model::itemWithAvatarElementColor(Copy::colorAt(category, i)));
        break;
      case AvatarItemKind::Effects:
        for (int i = 0, n = Copy::effectCount(category); i < n; ++i)
          records.push_back(Model::itemWithAvatarElementEffect(Copy::effectAt(category, i)));
        break;
      case AvatarItemKind::Elements:
        for (int i = 0, n = Copy::elementCount(category); i < n; ++i)
          records.push_back(Model::itemWithAvatarElement(Copy::elementAt(category, i)));
        break;
    }
  }
  // Added before the loop that names records, so the none item takes the first place. With title
  // "Hair", a nameless first element from the store becomes "Hair 2" after a none item and "Hair
  // 1" without one.
  if (none && kind == AvatarItemKind::Elements) {
    auto item = Model::generateNoneItem();
    item->setElementCategory(category);
    records.insert(records.begin(), item);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Null records are skipped but still hold their place until the erase below: in a list of
    // record, null, nameless record, the last one is numbered 3.
    if (!records[i]) continue;
    if (kind == AvatarItemKind::Colors)
      records[i]->setColorCategory(category);
    else if (kind == AvatarItemKind::Effects)
      records[i]->setEffectCategory(category);
    else
      records[i]->setElementCategory(category);
    records[i]->setTypeTitle(title);
    if (records[i]->name().empty()) records[i]->setName(title + " " + std::to_string(i + 1));
  }
  std::erase(records, nullptr);
  return records;
}

template <class Copy>
AvatarElementGridTestApi<Copy> AvatarElementGridTestApi<Copy>::show(const std::shared_ptr<NSWindow>& window,
                                                                    std::vector<std::shared_ptr<Model>> items) {
  // The window must not be null here, unlike in in, as its content view is read unchecked.
  auto content = window->contentView();
  auto grid = findGrid<ElementView>(content);
  if (!grid) {
    grid = ElementView::initWithIconSize(kIconSize);
    grid->setFrame(kGridFrame);
    content->addSubview(grid);
    vl_layoutConstraints(grid);
  }
  // Each call makes a new delegate, so events noted by an earlier one don't carry over.
  auto delegate = std::make_shared<AvatarGridDelegate<Copy>>();
  delegate->downloadsPicked = true;
  delegate->records = std::move(items);
  // The local pointer ends with this function; storing a shared one with the grid keeps the
  // delegate alive after it.
  grid->setAssociatedValue(&kDelegateKey, std::shared_ptr<typename Copy::ElementViewDelegate>(delegate));
  grid->setDelegate(delegate);
  // Comes last because the reload asks the delegate for its records, which must be in place by
  // then.
  grid->reloadData();
  return AvatarElementGridTestApi(std::move(grid));
}

template <class Copy>
Result<> AvatarElementGridTestApi<Copy>::pick(const std::string& name) {
  auto at = pictureOf<Copy>(*grid_, name);
  if (!at) return Result<>::refused("no such item");
  // Only the press is sent, with no release. A done result says the item was found, not that the
  // selection changed.
  if (auto window = grid_->window()) window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, *at));
  return Result<>::done();
}

template <class Copy>
Result<> AvatarElementGridTestApi<Copy>::hover(const std::string& name) {
  // An empty name keeps this point, which lies below and left of the window's origin and so over
  // no cell.
  NSPoint point{-1, -1};
  if (!name.empty()) {
    auto at = pictureOf<Copy>(*grid_, name);
    if (!at) return Result<>::refused("no such item");
    point = *at;
  }
  if (auto window = grid_->window()) window->sendEvent(NSEvent::mouse(NSEvent::Type::MouseMoved, point));
  return Result<>::done();
}

template <class Copy>
AvatarGridState AvatarElementGridTestApi<Copy>::state() const {
  const auto& grid = *grid_->collectionView();
  AvatarGridState out{grid.maxItemSize().width, grid.maxNumberOfColumns(), grid.accessibilityLabel(), {}};
  for (const auto& entry : grid.contentItems()) {
    auto cell = std::dynamic_pointer_cast<typename Copy::Item>(entry);
    auto record = cell ? cell->model() : nullptr;
    // Entries without a record are left out, so there may be fewer cells in the result than
    // content items in the grid.
    if (!record) continue;
    auto& container = *cell->imageContainerView();
    // A pending redraw is carried out first; otherwise the layer could still hold the contents of
    // an earlier state and look would be read from those.
    if (container.needsDisplay()) container.display();
    auto root = std::dynamic_pointer_cast<typename Copy::ItemView>(cell->view());
    std::string ring = "none";
    // No border colour means no ring, and a colour other than the selection's counts as hover.
    if (root && root->borderColor())
      ring = *root->borderColor() == VLHexColor(0x0E72EB, 0x4F9AF7) ? "selected" : "hover";
    std::string look = "picture";
    // An error wins over the placeholder, whatever the layer holds at the time.
    if (container.showError())
      look = "error";
    else if (container.layer().contents == Copy::Item::Container::placeholderImage())
      look = "placeholder";
    std::string kind = record->isNoneItem()     ? "none"
                       : record->isColorItem()  ? "colour"
                       : record->isEffectItem() ? "effect"
                                                : "element";
    // Filled by position, so the order must follow the fields of AvatarGridCell. The veil counts
    // only when its layer exists and isn't hidden.
    out.cells.push_back({record->name(), kind, cell->isSelected(), ring, cell->progressIndicator()->isShown(),
                         container.veilLayer() && !container.veilLayer()->hidden, look,
                         cell->view()->accessibilityLabel()});
  }
  return out;
}

// The header declares these two instantiations extern, so their code has to be produced here or
// users of the class fail to link.
template class AvatarElementGridTestApi<MainAvatarEditorCopy>;
template class AvatarElementGridTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing
