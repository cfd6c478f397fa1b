#include "Avatar/Editor/VLHumanAvatarMgr.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

namespace {
constexpr std::int32_t kRenderOption = 0;
}  // namespace

std::optional<std::shared_ptr<NSBitmapImageRep>> VLHumanAvatarTraits::renderComponent(
    const velt_data::Custom3DAvatarComponent& component, double width, double height) {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  api->RenderCustom3DAvatarComponent(component, image, kRenderOption, static_cast<std::int32_t>(width),
                                     static_cast<std::int32_t>(height));
  return image;
}
