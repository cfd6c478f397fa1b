#pragma once

// The camera preview of the effects page, either copy, as its user works it:
// the rotate button, the colour swatch, the mouse over the picture; and the
// camera switch the Video tile uses.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "AppKit/NSEvent.h"
#include "AppKit/NSGeometry.h"
#include "testing/Effects/PreviewRecords.h"
#include "testing/Result.h"

class VLSTVirtualEffectsVideoPreviewController;
class VLVEVideoPreviewController;
class VLVirtualEffectsMgrCore;

namespace velt_testing {

class EffectsPreviewTestApi {
 public:
  enum class Control { Rotate, Color };

  explicit EffectsPreviewTestApi(std::shared_ptr<VLVEVideoPreviewController> preview);
  explicit EffectsPreviewTestApi(std::shared_ptr<VLSTVirtualEffectsVideoPreviewController> preview);

  // The preview on the manager's window page, this process's copy, laid out
  // as on screen; refused while that window is not shown.
  static Result<EffectsPreviewTestApi> onWindow(VLVirtualEffectsMgrCore& manager);

  void click(Control control);
  // A mouse event at a point of the preview (outside it: elsewhere in its
  // window), handed to the application as the window server does.
  void mouse(NSPoint at, NSEvent::Type type);
  void mouse(NSPoint at, bool move) { mouse(at, move ? NSEvent::Type::MouseMoved : NSEvent::Type::LeftMouseDown); }

  // Asks the camera switch as the Video tile does.
  static Result<> switchCamera(const std::optional<std::string>& id, const std::optional<std::string>& name);

  PreviewState state() const;

 private:
  std::variant<std::shared_ptr<VLVEVideoPreviewController>, std::shared_ptr<VLSTVirtualEffectsVideoPreviewController>>
      preview_;
};

}  // namespace velt_testing
