#pragma once

#include <memory>

#include "Starling/VLBaseView.h"

class PVLIconButton;
class VLLabel;

// The signed-in sessions list under the My Account header: its heading and
// refresh button. The session cards come with the list's own feature.
class VLSAccountWhereSignListView : public VLBaseView {
 public:
  static constexpr const char* kHeading = "LN_Device_Management_Where_youre_signed_in";
  static std::shared_ptr<VLSAccountWhereSignListView> make();

  const std::shared_ptr<VLLabel>& titleTextFeild() const { return titleTextFeild_; }
  const std::shared_ptr<PVLIconButton>& refreshIconButton() const { return refreshIconButton_; }

 private:
  std::shared_ptr<VLLabel> titleTextFeild_;
  std::shared_ptr<PVLIconButton> refreshIconButton_;
};
