#include "Starling/PVLTabView.h"

#include "Starling/VLConstraintMaker.h"

std::shared_ptr<PVLTabView> PVLTabView::make(NSSize size, double itemHorizontalMargin, std::string leftAXString,
                                             std::string rightAXString, std::optional<std::string> overallAXString,
                                             std::int64_t initialSelectedIndex, std::shared_ptr<VLTheme> theme,
                                             std::weak_ptr<PVLTabViewDataSource> dataSource) {
  auto view = std::make_shared<PVLTabView>(NSRect{{0, 0}, size});
  view->margin_ = itemHorizontalMargin;
  view->leftAX_ = std::move(leftAXString);
  view->rightAX_ = std::move(rightAXString);
  view->overallAX_ = std::move(overallAXString);
  view->selected_ = initialSelectedIndex;
  view->theme_ = std::move(theme);
  view->dataSource_ = std::move(dataSource);
  vl_makeConstraints(view, [](VLConstraintMaker& make) { make.height().equalTo(kHeight); });
  return view;
}

void PVLTabView::load() {
  auto source = dataSource_.lock();
  items_ = source ? source->allTabItems(*this) : std::vector<std::shared_ptr<PVLTabItem>>{};
  loaded_ = true;
  ++reloads_;
}

const std::vector<std::shared_ptr<PVLTabItem>>& PVLTabView::items() {
  if (!loaded_) load();
  return items_;
}

void PVLTabView::reload() {
  load();
  auto count = static_cast<std::int64_t>(items_.size());
  if (selected_ >= count) selected_ = count > 0 ? count - 1 : 0;
}

void PVLTabView::reloadWithSelectedIndex(std::int64_t index) {
  load();
  selected_ = index;
}

void PVLTabView::setSelectedIndex(std::int64_t index) {
  selected_ = index;
  if (auto d = delegate()) d->aTabDidSelect(*this, 0);
}

bool PVLTabView::clickTabAtIndex(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(items().size())) return false;
  auto d = delegate();
  if (d && d->respondsToATabWillSelect() && !d->aTabWillSelect(*this, selected_, index, kCauseUserClick)) return false;
  selected_ = index;
  if (d) d->aTabDidSelect(*this, kCauseUserClick);
  return true;
}

std::string PVLTabView::describeSelf() const {
  std::string text = "tabs";
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const auto& item = items_[i];
    text += (static_cast<std::int64_t>(i) == selected_ ? " [" : " ") +
            (item->isDisabledNotice() ? "notice:" + item->content() : item->title()) +
            (static_cast<std::int64_t>(i) == selected_ ? "]" : "");
  }
  return text;
}
