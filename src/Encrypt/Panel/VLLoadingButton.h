#pragma once

#include <memory>
#include <string>

#include "Starling/VLButton.h"

class NSProgressIndicator;

// A button that can show a spinner in place of its title while an operation
// runs; its title and action come back when the spinner goes.
class VLLoadingButton : public VLButton {
 public:
  using VLButton::VLButton;
  static std::shared_ptr<VLLoadingButton> createComfirmButton();
  // A second show while loading is ignored, so the title and action put aside
  // are never the emptied ones.
  void showLoadingIndicator(bool show);
  bool isLoading() const;
  std::shared_ptr<NSProgressIndicator> loadingIndicator() const { return loadingIndicator_; }

 private:
  std::shared_ptr<NSProgressIndicator> loadingIndicator_;
  std::string backupTitle_;
  Action backupAction_;
};
