#pragma once

// What the appearance step tells the realistic-avatar flow, in both
// processes: the card chosen at Continue.
class VLChooseAvatarViewControllerDelegate {
 public:
  virtual ~VLChooseAvatarViewControllerDelegate() = default;
  // The flow goes on to the photo with style 0.
  virtual void chooseAvatarViewControllerDidSelectRealistic() = 0;
  // The flow goes on to the photo with style 1.
  virtual void chooseAvatarViewControllerDidSelectStylized() = 0;
  // The flow hands over to the cartoon editor.
  virtual void chooseAvatarViewControllerDidSelectCartoon() = 0;
};
