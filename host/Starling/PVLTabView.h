#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSView.h"
#include "Starling/PVLTabItem.h"
#include "Starling/VLTheme.h"

class PVLTabView;

// What the strip shows: asked on every reload.
class PVLTabViewDataSource {
 public:
  virtual ~PVLTabViewDataSource() = default;
  virtual std::vector<std::shared_ptr<PVLTabItem>> allTabItems(PVLTabView& tabView) = 0;
};

// Told of selections. A selection made by the user's click has cause 2.
class PVLTabViewDelegate {
 public:
  virtual ~PVLTabViewDelegate() = default;
  virtual void aTabDidSelect(PVLTabView& tabView, std::int64_t cause) = 0;
  // Optional: NO keeps the strip as it is.
  virtual bool respondsToATabWillSelect() const { return false; }
  virtual bool aTabWillSelect(PVLTabView& tabView, std::int64_t sourceIndex, std::int64_t destinationIndex,
                              std::int64_t cause) {
    (void)tabView, (void)sourceIndex, (void)destinationIndex, (void)cause;
    return true;
  }
  virtual void tabButtonCursorStateDidChangeWithTabView(PVLTabView& tabView, std::int64_t index, bool cursorState) {
    (void)tabView, (void)index, (void)cursorState;
  }
};

// The kit's horizontal tab strip. Headless: it keeps its items and the
// selected index, and is as high as one row of tabs (a constraint of its own).
class PVLTabView : public NSView {
 public:
  using NSView::NSView;
  static constexpr std::int64_t kCauseUserClick = 2;
  static constexpr double kHeight = 32;

  // initWithSize:itemHorizontalMargin:leftAXString:rightAXString:overallAXString:initialSelectedIndex:vlTheme:dataSource:
  static std::shared_ptr<PVLTabView> make(NSSize size, double itemHorizontalMargin, std::string leftAXString,
                                          std::string rightAXString, std::optional<std::string> overallAXString,
                                          std::int64_t initialSelectedIndex, std::shared_ptr<VLTheme> theme,
                                          std::weak_ptr<PVLTabViewDataSource> dataSource);

  void setDelegate(std::weak_ptr<PVLTabViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<PVLTabViewDelegate> delegate() const { return delegate_.lock(); }
  // Asks the data source again; the selected index stays (within the new items).
  void reload();
  // Asks the data source again and selects the index, telling no one.
  void reloadWithSelectedIndex(std::int64_t index);
  // Selects a tab for the caller: the delegate hears it with no cause (0).
  void setSelectedIndex(std::int64_t index);
  std::int64_t selectedIndex() const { return selected_; }
  // The items as last loaded (loaded on first use).
  const std::vector<std::shared_ptr<PVLTabItem>>& items();
  // The user clicks the tab at the index: the delegate may refuse, then hears cause 2.
  bool clickTabAtIndex(std::int64_t index);
  int reloadCountForTesting() const { return reloads_; }

  double itemHorizontalMargin() const { return margin_; }
  const std::string& leftAXString() const { return leftAX_; }
  const std::string& rightAXString() const { return rightAX_; }
  const std::optional<std::string>& overallAXString() const { return overallAX_; }
  const std::shared_ptr<VLTheme>& theme() const { return theme_; }

 protected:
  std::string describeSelf() const override;

 private:
  void load();
  std::weak_ptr<PVLTabViewDataSource> dataSource_;
  std::weak_ptr<PVLTabViewDelegate> delegate_;
  std::vector<std::shared_ptr<PVLTabItem>> items_;
  bool loaded_ = false;
  std::int64_t selected_ = 0;
  double margin_ = 0;
  std::string leftAX_, rightAX_;
  std::optional<std::string> overallAX_;
  std::shared_ptr<VLTheme> theme_;
  int reloads_ = 0;
};
