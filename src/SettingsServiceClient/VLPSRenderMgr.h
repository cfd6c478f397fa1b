/*
 * Offers render creation and lookup by view, and owns the sink that receives the scene's render
 * callbacks. Renders are returned as raw pointers that this class does not own, null when there is
 * none.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class NSView;
class VLPSRenderSink;
namespace ps {
class IPSRender;
class IPSRenderMgr;
}  // namespace ps

// The scene's renders: the service's camera previews in native views.
class VLPSRenderMgr : public VLPSObject {
 public:
  explicit VLPSRenderMgr(VLPSScene scene);
  ~VLPSRenderMgr() override;
  static std::shared_ptr<VLPSRenderMgr> defaultShared();
  static std::shared_ptr<VLPSRenderMgr> clipsShared();

  void setDefaultVideoWindowRenderType();
  ps::IPSRender* generateVideoWindowRenderWithView(const std::shared_ptr<NSView>& view);
  ps::IPSRender* generateVideoWindowRenderWithView(const std::shared_ptr<NSView>& view, std::int32_t aspectMode);
  ps::IPSRender* fetchVideoWindowRenderWithView(const std::shared_ptr<NSView>& view);

  void registerSink();
  void unregisterSink();
  VLPSRenderSink* sink() const { return sink_.get(); }

 private:
  // The sink type is incomplete here, which is why the destructor is defined in the source file.
  std::unique_ptr<VLPSRenderSink> sink_;
};
