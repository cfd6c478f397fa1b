#pragma once

#include <cstdint>

#include <memory>

#include "AppKit/NSImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "ps/IPSRender.h"
#include "ps/IPSRenderMgrSink.h"
#include "ps/PSTypes.h"

namespace ps {

// The renders of the native views the module hands the service, by view.
class IPSRenderMgr {
 public:
  virtual ~IPSRenderMgr() = default;
  virtual void AddSink(IPSRenderMgrSink* sink) = 0;
  virtual void RemoveSink(IPSRenderMgrSink* sink) = 0;
  virtual void SetVideoWindowRenderType(std::int32_t type) = 0;
  // Owned by the render manager until released.
  virtual IPSRender* CreateVideoWindowRender(void* view) = 0;
  virtual IPSRender* GetVideoWindowRender(void* view) = 0;
  virtual void ReleaseVideoWindowRender(void* view) = 0;
  virtual void StartPreview(std::int32_t renderID, const PSPreviewRequest& request) = 0;
  virtual void StopPreview(std::int32_t renderID) = 0;
  // The custom-avatar preview in a view: started, stopped (ReleaseVideoWindowRender
  // lets go of its render), shown a component, told the category being edited.
  virtual void StartCustom3dAvatarPreview(void* view) = 0;
  virtual void StopCustom3dAvatarPreview(void* view) = 0;
  virtual void ApplyCustom3dAvatarPreview(void* view, const velt_data::Custom3DAvatarComponent& component) = 0;
  virtual void SetCustom3dAvatarPreviewEditingCategory(void* view, std::int32_t category) = 0;
  // A picture of what the preview in the view shows at the size, expected a
  // bitmap; left nil when none is made.
  virtual void SnapshotCustom3dAvatarPreview(void* view, std::shared_ptr<NSImageRep>& image, std::int32_t option,
                                             std::int32_t width, std::int32_t height) = 0;
  // The renders in the order they were made; null past the end.
  virtual std::uint32_t GetRenderCount() = 0;
  virtual IPSRender* GetRenderAt(std::uint32_t index) = 0;
};

}  // namespace ps
