/*
 * Finds the meeting's interfaces by walking from the default session to its helper, then to the
 * video interface and the avatar data interface. A null at one step makes the rest of the walk
 * null. Nothing is cached, so each call repeats the walk and sees a session that has since begun
 * or ended.
 */
#include "Avatar/VLRAConferenceRoad.h"

#include "Avatar/VLRealisticAvatarLog.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

namespace {
void log(const char* selector, const char* message, int line) {
  VLRealisticAvatarLog(VLRAConferenceRoad::kClassName, selector, message, line);
}
}  // namespace

std::shared_ptr<VLConfSession> VLRAConferenceRoad::confSession() { return VLConfSession::defaultSession(); }

IBskVideoAPI* VLRAConferenceRoad::getVideoAPI() {
  // The session pointer held here is released on return, so the raw interface handed back keeps
  // nothing alive; use it at once and do not store it.
  auto session = confSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api) log("getVideoAPI", "IBskVideoAPI not available", __LINE__);
  return api;
}

VLRAConferenceRoad::Store* VLRAConferenceRoad::getPhotorealisticAvatarDataMgr() {
  auto* api = getVideoAPI();
  return api ? api->GetPhotorealisticAvatarDataMgr() : nullptr;
}

VLRAConferenceRoad::Store* VLRAConferenceRoad::store(const char* selector) {
  auto* data = getPhotorealisticAvatarDataMgr();
  // When the video interface itself is missing this is the second line: getVideoAPI() has already
  // written its own, and this one adds the operation's selector.
  if (!data) log(selector, "IBskVideoPhotorealisticAvatarDataMgr not available", __LINE__);
  return data;
}

std::optional<int> VLRAConferenceRoad::effectOpened() {
  auto* api = getVideoAPI();
  // Having no interface gives nullopt, which stays distinct from a real answer of 0.
  if (!api) return std::nullopt;
  return api->IsPhotorealisticAvatarEffectOpened();
}

// The meeting fills the id into an empty string.
std::string VLRAConferenceRoad::defaultCameraID(Video& api) {
  Bsk::CStringT<char> deviceID;
  api.GetDefaultCameraId(deviceID);
  return deviceID.str();
}
