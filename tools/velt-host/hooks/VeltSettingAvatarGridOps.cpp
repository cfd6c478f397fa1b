// The avatar editor's item grid as operations of the effects hook, while the
// editor is open over the page: "avatars-editor-grid" (kind elements|colors|
// effects, category, none) fills a grid in the editor's window from the
// store's list of one category, the way the editor's tabs will (the editor
// itself is a later part); "avatars-editor-pick" (name) clicks a cell's
// picture and "avatars-editor-hover" (name, none: off every cell) moves the
// pointer over it. Each answers {"grid": ...}.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Egret/IBskVideoAPI.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingAvatarGrid.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {

// Fills, clicks and reads an item grid inside an editor window. The templates take a copy struct,
// MeetingGrid or MainGrid, which names the view, model and cell types and lists the store's items;
// withEditor picks the struct from the editor manager's type and hands it on with the window. A
// request turns into records in items(), show() gives them to the grid through a delegate, and
// act() sends mouse events to the window. The grid is looked up in the view tree on each call, so
// a pick or hover needs one already there. Successful answers end in describe(), so they show the
// grid after the change.
constexpr NSSize kIconSize{60, 60};
constexpr NSRect kGridFrame{{0, 0}, {496, 606}};

// A stateless bundle of types plus a list() function. An instance is passed around so that generic
// lambdas can recover the type with decltype(copy).
struct MeetingGrid {
  using View = VLHumanAvatarElementView;
  using Model = VLHumanAvatarElementModel;
  using Delegate = VLHumanAvatarElementViewDelegate;
  using Item = VLHumanAvatarCollectionViewItem;
  using ItemView = VLAvatarImagesCollectionItemView;
  // Null while there is no video API; list() then answers an empty vector, so the grid ends up
  // empty and no error is raised.
  static IBskCustomAvatarDataAPI* store() {
    auto* api = VLVEConferenceBackend::videoApi();
    return api ? api->GetCustomAvatarDataAPI() : nullptr;
  }
  // A kind other than "colors" or "effects" falls through to the elements. Entries may be null
  // here; items() drops them later.
  static std::vector<std::shared_ptr<Model>> list(const std::string& kind, int category) {
    std::vector<std::shared_ptr<Model>> out;
    auto* s = store();
    if (!s) return out;
    if (kind == "colors")
      for (int i = 0, n = s->GetElementColorCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElementColor(s->GetElementColorAt(category, i)));
    else if (kind == "effects")
      for (int i = 0, n = s->GetElementEffectCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElementEffect(s->GetElementEffectAt(category, i)));
    else
      for (int i = 0, n = s->GetElementCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElement(s->GetElementAt(category, i)));
    return out;
  }
};

// Must keep the same member names and list() signature as MeetingGrid, since the templates below
// use either one unchanged. Its items come from the default scene's app manager, and a missing
// manager or config gives an empty list.
struct MainGrid {
  using View = VLSTHumanAvatarElementView;
  using Model = VLSTHumanAvatarElementModel;
  using Delegate = VLSTHumanAvatarElementViewDelegate;
  using Item = VLSTHumanAvatarCollectionViewItem;
  using ItemView = VLSTHumanAvatarImagesCollectionItemView;
  static std::vector<std::shared_ptr<Model>> list(const std::string& kind, int category) {
    std::vector<std::shared_ptr<Model>> out;
    auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
    auto* s = app ? app->ipsVideo3dAvatarConfig() : nullptr;
    if (!s) return out;
    if (kind == "colors")
      for (int i = 0, n = s->GetCustom3dAvatarElementColorCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElementColor(s->GetCustom3dAvatarElementColorAt(category, i)));
    else if (kind == "effects")
      for (int i = 0, n = s->GetCustom3dAvatarElementEffectCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElementEffect(s->GetCustom3dAvatarElementEffectAt(category, i)));
    else
      for (int i = 0, n = s->GetCustom3dAvatarElementCount(category); i < n; ++i)
        out.push_back(Model::itemWithAvatarElement(s->GetCustom3dAvatarElementAt(category, i)));
    return out;
  }
};

// What the editor will do with the grid's reports: the record follows its
// cell, an element whose data is missing starts downloading.
template <class Copy>
class GridDelegate : public Copy::Delegate {
 public:
  using Model = typename Copy::Model;
  using View = typename Copy::View;
  // The vector is copied but the models are shared, so a selection flag set on a model is also
  // seen through records.
  std::vector<std::shared_ptr<Model>> datasInElementView(View&) override { return records; }
  bool respondsToElementViewWillDeselectData() const override { return true; }
  // The flag is cleared before the cell is updated, so the update works from the new state. The
  // grid reports a plain reference, and find() turns it back into the shared pointer that
  // updateItemWithData takes.
  void elementViewWillDeselectData(View& grid, Model& data) override {
    data.setIsSelected(false);
    if (auto record = find(data)) grid.updateItemWithData(record);
  }
  bool respondsToElementViewDidSelectData() const override { return true; }
  void elementViewDidSelectData(View& grid, Model& data) override {
    data.setIsSelected(true);
    // Data that is ready or already on its way needs no second download, so clicking the same cell
    // twice does not start two.
    if (data.isElementDataReady() || data.isDownloading()) return;
    data.startDownloadData();
    if (auto record = find(data)) grid.updateItemWithData(record);
  }
  // Compares addresses, not names, so two records with the same name stay distinct. Null for a
  // model that is not in records.
  std::shared_ptr<Model> find(const Model& data) const {
    for (const auto& r : records)
      if (r.get() == &data) return r;
    return nullptr;
  }
  std::vector<std::shared_ptr<Model>> records;
};

// Only the address matters, as the key of the associated value; the number stored is never read.
const int kDelegateKey = 0;

// Depth-first search that tests the root itself first and returns the first match. A null root
// gives null, so callers can pass a missing content view.
template <class View>
std::shared_ptr<View> findGrid(const std::shared_ptr<NSView>& root) {
  if (!root) return nullptr;
  if (auto grid = std::dynamic_pointer_cast<View>(root)) return grid;
  for (const auto& sub : root->subviews())
    if (auto grid = findGrid<View>(sub)) return grid;
  return nullptr;
}

// The grid's collection view must exist, as it is dereferenced at once.
template <class Copy>
nlohmann::json describe(typename Copy::View& view) {
  const auto& grid = *view.collectionView();
  nlohmann::json cells = nlohmann::json::array();
  for (const auto& entry : grid.contentItems()) {
    auto cell = std::dynamic_pointer_cast<typename Copy::Item>(entry);
    auto record = cell ? cell->model() : nullptr;
    // Entries of another cell type or without a model are left out, so the answer can hold fewer
    // cells than the collection view.
    if (!record) continue;
    auto& container = *cell->imageContainerView();
    // Pending drawing is done now, because the look below is read from the layer's contents and
    // would otherwise describe the previous state.
    if (container.needsDisplay()) container.display();
    auto root = std::dynamic_pointer_cast<typename Copy::ItemView>(cell->view());
    const char* ring = "none";
    // No border colour means no ring, this one colour means selected, and any other colour counts
    // as hover.
    if (root && root->borderColor()) ring = *root->borderColor() == VLHexColor(0x0E72EB, 0x4F9AF7) ? "selected" : "hover";
    const char* look = "picture";
    // An error wins over the placeholder. The placeholder is recognised by comparing the layer's
    // contents with the shared placeholder image, and anything else counts as a picture.
    if (container.showError())
      look = "error";
    else if (container.layer().contents == Copy::Item::Container::placeholderImage())
      look = "placeholder";
    // The none item is tested first, so it is "none" whatever else it claims to be. The answer
    // uses "colour", "effect" and "element", while requests say "colors", "effects" and
    // "elements".
    const char* kind = record->isNoneItem() ? "none" : record->isColorItem() ? "colour" : record->isEffectItem() ? "effect" : "element";
    // The selection is taken from the cell and not from the record, so it tells what the grid
    // holds and not what the delegate wrote.
    cells.push_back({{"name", record->name()},
                     {"kind", kind},
                     {"selected", cell->isSelected()},
                     {"ring", ring},
                     {"spinner", cell->progressIndicator()->isShown()},
                     {"veil", container.veilLayer() && !container.veilLayer()->hidden},
                     {"look", look},
                     {"voiceOver", cell->view()->accessibilityLabel()}});
  }
  return {{"cell", grid.maxItemSize().width},
          {"columns", grid.maxNumberOfColumns()},
          {"label", grid.accessibilityLabel()},
          {"cells", cells}};
}

// Missing keys take defaults: elements of category 0, titled "elements 0". A key with a value of
// the wrong type makes nlohmann's value() throw.
template <class Copy>
std::vector<std::shared_ptr<typename Copy::Model>> items(const nlohmann::json& request) {
  auto kind = request.value("kind", std::string("elements"));
  auto category = request.value("category", 0);
  auto records = Copy::list(kind, category);
  // Colours and effects ignore the none flag. The none item takes index 0, so an unnamed first
  // element from the store is numbered 2.
  if (request.value("none", false) && kind == "elements") {
    auto none = Copy::Model::generateNoneItem();
    none->setElementCategory(category);
    records.insert(records.begin(), none);
  }
  const auto title = request.value("title", kind + " " + std::to_string(category));
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Null entries are skipped but still counted, so fallback numbers follow the position in the
    // list.
    if (!records[i]) continue;
    if (kind == "colors")
      records[i]->setColorCategory(category);
    else if (kind == "effects")
      records[i]->setEffectCategory(category);
    else
      records[i]->setElementCategory(category);
    records[i]->setTypeTitle(title);
    // Pick and hover find cells by name, so an unnamed record gets one: for kind colors and
    // category 3, the second record becomes "colors 3 2".
    if (records[i]->name().empty()) records[i]->setName(title + " " + std::to_string(i + 1));
  }
  // Done after the naming, so that removing entries does not shift the numbers: with the second of
  // three null, the others are numbered 1 and 3.
  std::erase(records, nullptr);
  return records;
}

template <class Copy>
nlohmann::json show(const std::shared_ptr<NSWindow>& window, const nlohmann::json& request) {
  auto records = items<Copy>(request);
  auto content = window->contentView();
  auto grid = findGrid<typename Copy::View>(content);
  // An existing grid is reused, so repeated calls refill one view and do not stack several in the
  // window.
  if (!grid) {
    grid = Copy::View::initWithIconSize(kIconSize);
    grid->setFrame(kGridFrame);
    content->addSubview(grid);
    vl_layoutConstraints(grid);
  }
  auto delegate = std::make_shared<GridDelegate<Copy>>();
  delegate->records = std::move(records);
  // The association keeps the delegate alive after this function returns. The next call stores its
  // own under the same key and so releases this one.
  grid->setAssociatedValue(&kDelegateKey, std::shared_ptr<typename Copy::Delegate>(delegate));
  grid->setDelegate(delegate);
  // Has to come after the records and the delegate are set, because the grid gets its data from
  // the delegate.
  grid->reloadData();
  return {{"grid", describe<Copy>(*grid)}};
}

// The pointer's place over a cell's picture, in the window's content view.
template <class Copy>
std::optional<NSPoint> pictureOf(typename Copy::View& view, const std::string& name) {
  // With duplicate names the first cell wins.
  for (const auto& entry : view.collectionView()->contentItems()) {
    auto cell = std::dynamic_pointer_cast<typename Copy::Item>(entry);
    if (!cell || !cell->model() || cell->model()->name() != name) continue;
    const auto& container = cell->imageContainerView();
    auto centre = NSPoint{container->bounds().size.width / 2, container->bounds().size.height / 2};
    // In AppKit a nil view stands for the window, which gives the coordinates a mouse event
    // carries. A 60 by 60 picture starts from (30, 30) in its own bounds.
    return container->convertPointToView(centre, nullptr);
  }
  return std::nullopt;
}

template <class Copy>
nlohmann::json act(const std::shared_ptr<NSWindow>& window, const nlohmann::json& request, bool click) {
  auto grid = findGrid<typename Copy::View>(window->contentView());
  if (!grid) return {{"error", "no item grid in the editor"}};
  auto name = request.value("name", std::string());
  // A point outside the content, used by a hover without a name to take the pointer off the cells.
  NSPoint point{-1, -1};
  if (!name.empty()) {
    auto at = pictureOf<Copy>(*grid, name);
    // An unknown name is answered before any event is sent, so the grid stays as it was.
    if (!at) return {{"error", "no such item"}};
    point = *at;
  }
  // A hover sends its move with or without a name. A click without a name sends nothing and just
  // answers the grid as it stands.
  if (!click)
    window->sendEvent(NSEvent::mouse(NSEvent::Type::MouseMoved, point));
  else if (!name.empty())
    window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, point));
  return {{"grid", describe<Copy>(*grid)}};
}

// The open editor's window and which copy it is.
// The page's window too when asked (a click or the pointer), which fills its
// grid through its own editor.
template <class F>
nlohmann::json withEditor(VLVirtualEffectsMgrCore& m, F&& work, bool pageWindow = false) {
  return VeltSettingWithShownEffectsSection(
      m, [](auto& page) { return page.humanAvatarSection(); },
      [&](auto&, auto& section) -> nlohmann::json {
        // May be null. The manager's type is still known, since decltype does not evaluate the
        // dereference; null is tested further down.
        const auto& editor = section.humanAvatarMgrIfAny();
        using Mgr = std::decay_t<decltype(*editor)>;
        constexpr bool kMain = std::is_base_of_v<VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy>, Mgr>;
        // The editor page's own window when it is open (VeltSettingAvatarWindowOps.cpp).
        if (auto page = pageWindow ? VeltSettingAvatarEditorPageWindow(kMain) : nullptr) {
          if constexpr (kMain)
            return work(MainGrid{}, page);
          else
            return work(MeetingGrid{}, page);
        }
        // Reached when the page window was not asked for or is not open. "avatars-editor-grid"
        // does not ask for it, so it fills only the editor shown over the page.
        if (!editor || !editor->isHumanAvatarWindowShowing() || !editor->humanWindowIfAny())
          return {{"error", "no avatar editor open"}};
        if constexpr (std::is_base_of_v<VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy>, Mgr>)
          return work(MainGrid{}, editor->humanWindowIfAny());
        else
          return work(MeetingGrid{}, editor->humanWindowIfAny());
      });
}

// Runs during static initialisation, before any operation can be called by name. The && chain
// stops at the first registration that answers false, leaving the later ones unregistered.
const bool kGridOps =
    VeltSettingRegisterEffectsOp("avatars-editor-grid",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withEditor(m, [&](auto copy, const auto& window) {
                                     return show<decltype(copy)>(window, request);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatars-editor-pick",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withEditor(
                                       m,
                                       [&](auto copy, const auto& window) {
                                         return act<decltype(copy)>(window, request, true);
                                       },
                                       true);
                                 }) &&
    VeltSettingRegisterEffectsOp("avatars-editor-hover", [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
      return withEditor(
          m, [&](auto copy, const auto& window) { return act<decltype(copy)>(window, request, false); }, true);
    });

}  // namespace

// Maps a model type back to its copy struct; the header's callers know only the model.
template <class Model>
std::vector<std::shared_ptr<Model>> VeltSettingAvatarGridItems(const nlohmann::json& request) {
  if constexpr (std::is_same_v<Model, VLSTHumanAvatarElementModel>)
    return items<MainGrid>(request);
  else
    return items<MeetingGrid>(request);
}
// The header only declares the template, so these two instantiations are what other files link
// against. Another model type would need its own.
template std::vector<std::shared_ptr<VLHumanAvatarElementModel>> VeltSettingAvatarGridItems(const nlohmann::json&);
template std::vector<std::shared_ptr<VLSTHumanAvatarElementModel>> VeltSettingAvatarGridItems(const nlohmann::json&);

// A null window, or one without a grid, gives JSON null. The meeting grid is looked for first, so
// it is the one described if a window held both.
nlohmann::json VeltSettingDescribeAvatarGrid(const std::shared_ptr<NSWindow>& window) {
  auto content = window ? window->contentView() : nullptr;
  if (auto grid = findGrid<MeetingGrid::View>(content)) return describe<MeetingGrid>(*grid);
  if (auto grid = findGrid<MainGrid::View>(content)) return describe<MainGrid>(*grid);
  return nullptr;
}
