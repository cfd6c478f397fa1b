#pragma once

#include <memory>

// What the appearance choice step reports to the creation flow, which alone
// decides the next step.
class VLChooseAvatarViewControllerDelegateBase {
 public:
  virtual ~VLChooseAvatarViewControllerDelegateBase() = default;
  virtual void chooseAvatarViewControllerDidSelectRealistic() = 0;
  virtual void chooseAvatarViewControllerDidSelectStylized() = 0;
  virtual void chooseAvatarViewControllerDidSelectCartoon() = 0;
};
