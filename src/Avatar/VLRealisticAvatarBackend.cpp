/*
 * Implements the part of the backend that both processes share: the avatar limit, the conversion
 * of garment records obtained through the virtual calls, and the checks and log lines that facades
 * put around their requests. Lines take their prefix from facadeName(), so each process logs under
 * its own name. The int answers are reduced by yes(), which accepts only 1.
 */
#include "Avatar/VLRealisticAvatarBackend.h"

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLRealisticAvatarLog.h"

// The comparison is strict: with kAvatarLimit at 9, nine stored avatars still give false and ten
// give true. Without the service the count is 0, so the limit is not reached.
bool VLRealisticAvatarBackend::isRealisticAvatarReachedLimit() { return getAvatarsCount() > kAvatarLimit; }

// The garment records are the same in both processes: converted here, once.
std::optional<VLRAGarment> VLRealisticAvatarBackend::garmentAt(std::int32_t category, std::int64_t index) {
  return vl_realistic::neutralOrNone(getElementByCategoryAndIndex(category, index));
}

std::optional<VLRAGarment> VLRealisticAvatarBackend::getElementById(const ElementId& elementID) {
  // Taking the address selects the virtual pointer overload; passing the reference itself would
  // call this function again without end.
  return vl_realistic::neutralOrNone(getElementById(&elementID));
}

VLRAPreviewConfig VLRealisticAvatarBackend::getGarmentPreviewConfig(const ElementId& elementID) {
  // Here too the address picks the virtual overload. An empty record from it becomes two empty
  // strings, so callers test the fields, not an optional.
  return vl_realistic::neutral(getGarmentPreviewConfig(&elementID));
}

VLRAPreviewConfig VLRealisticAvatarBackend::defaultPreview() {
  return vl_realistic::neutral(getDefaultPreviewConfig());
}

void VLRealisticAvatarBackend::log(const char* selector, const std::string& message, int line) const {
  VLRealisticAvatarLog(facadeName(), selector, message, line);
}

void VLRealisticAvatarBackend::logCreateMode(bool enable) const {
  log("enablePhotoAvatarCreateMode:", "enablePhotoAvatarCreateMode: " + std::to_string(enable ? 1 : 0), __LINE__);
}

// Callers must have found their interface before this, since the start line is written
// unconditionally. It precedes the request, so it stays in the log even if the request does not
// return. An answer of 2 is logged as accepted:0 and returns false.
bool VLRealisticAvatarBackend::requestModelDownload(const std::function<int()>& request) const {
  log("downloadVideoModel", "downloadVideoModel start", __LINE__);
  bool accepted = yes(request());
  log("downloadVideoModel", std::string("downloadVideoModel accepted:") + (accepted ? "1" : "0"), __LINE__);
  return accepted;
}

// The raw result is logged before it is reduced, so answers 0 and 2 remain distinguishable though
// both return false. The path is not a parameter, which keeps it out of the line.
bool VLRealisticAvatarBackend::uploaded(std::int64_t style, int result) const {
  log("uploadImageWithPath:style:",
      "uploadImageWithPath style=" + std::to_string(style) + " result=" + std::to_string(result), __LINE__);
  return yes(result);
}

bool VLRealisticAvatarBackend::generated(int result) const {
  log("generateAvatarWithFileId:avatarId:", "generateAvatarWithFileId result=" + std::to_string(result), __LINE__);
  return yes(result);
}

void VLRealisticAvatarBackend::logGarmentDownload(const ElementId& elementID) const {
  log("downloadGarmentPreview:",
      "downloadGarmentPreview type=" + std::to_string(elementID.type) + " index=" + std::to_string(elementID.index),
      __LINE__);
}

// True means refused: the caller should stop and answer NO before looking up the service.
bool VLRealisticAvatarBackend::refusesPicture(const void* picture) const {
  if (picture) return false;
  log("generatePhotoComplianceInfo:frameRect:outputStatus:outputFaceStatus:", "Invalid input picture", __LINE__);
  return true;
}

// Follows the same rule as refusesPicture(), with the line written under snapShot's selector.
bool VLRealisticAvatarBackend::refusesWindowHandle(const void* windowHandle) const {
  if (windowHandle) return false;
  log("snapShot:picture:", "Invalid window handle", __LINE__);
  return true;
}
