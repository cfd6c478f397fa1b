#pragma once

#include <string>

#include "Starling/VLBaseView.h"

// The kit's loading view of a web page: a spinner over an optional title,
// turning while the view shows.
class VLWebLoadingView : public VLBaseView {
 public:
  explicit VLWebLoadingView(std::string title = {}) : title_(std::move(title)) {}
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  bool isSpinning() const { return !isHidden(); }

 private:
  std::string title_;
};
