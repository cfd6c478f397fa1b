#pragma once

// The meeting's photo-generated avatar screens as their user works them:
// a button of the screen shown, pressed by its title, and what the screens
// show, announce and hand the host.

#include <memory>
#include <optional>
#include <string>

#include "testing/Avatar/AvatarRecords.h"
#include "testing/Result.h"

class NSView;
class VLPhotoGeneratedAvatarController;

namespace velt_testing {

class PhotoGeneratedTestApi {
 public:
  explicit PhotoGeneratedTestApi(std::shared_ptr<VLPhotoGeneratedAvatarController> flow) : flow_(std::move(flow)) {}

  // The screens' container shown under the view; nullopt when none is.
  static std::optional<PhotoGeneratedTestApi> in(const std::shared_ptr<NSView>& view);

  // "Take picture", "Select image", "Build myself", "Retake picture", "Use
  // picture", "Select new image", "Use image" or "Close", as the screen
  // shown has it.
  Result<> press(const std::string& button);
  PhotoGeneratedScreens screens() const;

 private:
  std::shared_ptr<VLPhotoGeneratedAvatarController> flow_;
};

}  // namespace velt_testing
