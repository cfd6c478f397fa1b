#pragma once

// The editor's part as the item grid's delegate: it hands the grid its
// records, and each record follows its cell's selection and is redrawn. As
// the manager does, it may start downloading a picked element whose data is
// missing. It notes each report for the caller to word.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velt_testing {

struct AvatarGridEvent {
  enum class Kind { Deselected, Selected };
  Kind kind;
  std::string name;
};

template <class Copy>
class AvatarGridDelegate : public Copy::ElementViewDelegate {
 public:
  using Model = typename Copy::Model;
  using ElementView = typename Copy::ElementView;

  std::vector<std::shared_ptr<Model>> datasInElementView(ElementView&) override { return records; }
  bool respondsToDatasInElementView() const override { return answersData; }
  bool respondsToElementViewWillDeselectData() const override { return true; }
  void elementViewWillDeselectData(ElementView& grid, Model& data) override {
    events_.push_back({AvatarGridEvent::Kind::Deselected, data.name()});
    data.setIsSelected(false);
    if (auto record = find(data)) grid.updateItemWithData(record);
  }
  bool respondsToElementViewDidSelectData() const override { return true; }
  void elementViewDidSelectData(ElementView& grid, Model& data) override {
    events_.push_back({AvatarGridEvent::Kind::Selected, data.name()});
    data.setIsSelected(true);
    if (!downloadsPicked || data.isElementDataReady() || data.isDownloading()) return;
    data.startDownloadData();
    if (auto record = find(data)) grid.updateItemWithData(record);
  }

  std::shared_ptr<Model> find(const Model& data) const {
    for (const auto& r : records)
      if (r.get() == &data) return r;
    return nullptr;
  }
  std::vector<AvatarGridEvent> take() { return std::exchange(events_, {}); }

  std::vector<std::shared_ptr<Model>> records;
  bool answersData = true;
  bool downloadsPicked = false;

 private:
  std::vector<AvatarGridEvent> events_;
};

}  // namespace velt_testing
