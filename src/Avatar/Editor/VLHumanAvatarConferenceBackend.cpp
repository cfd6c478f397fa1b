/*
 * Carries the editor's requests to the current meeting: catalogue and avatar records go through
 * its custom-avatar data, while settings, previews and rendering go through its video interface.
 * videoApiOf walks from session to helper to interface, currentVideoApi starts that walk at the
 * current session, and customAvatarData goes one step further. Nothing is cached, so a call made
 * while there is no session gets its empty answer. The calls that take a renderer do no lookup and
 * work on what previewRenderer handed out.
 */
#include "Avatar/Editor/VLHumanAvatarConferenceBackend.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLConfReactionsMgr.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr std::int32_t kDownloadOption = 0;
constexpr std::int32_t kRenderOption = 0;
constexpr std::int32_t kSnapshotOption = 0;

// The renderer handed out is the video interface itself.
VLHumanAvatarPreviewRenderer* handle(IBskVideoAPI* api) { return reinterpret_cast<VLHumanAvatarPreviewRenderer*>(api); }
// Undoes handle, so the reference must have come from previewRenderer; another object would be
// misread as a video interface.
IBskVideoAPI& videoApi(VLHumanAvatarPreviewRenderer& renderer) { return reinterpret_cast<IBskVideoAPI&>(renderer); }

// The editor's id and the meeting's are separate types with the same two fields; createAvatar and
// currentSetting copy them back the other way.
AvatarId native(const VLHumanAvatarId& id) { return {id.type, id.index}; }
}  // namespace

IBskVideoAPI* VLHumanAvatarConferenceBackend::videoApiOf(const Session& session) {
  // No session, no helper and no interface all end in the same nullptr, so a caller has a single
  // null to test.
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}

IBskVideoAPI* VLHumanAvatarConferenceBackend::currentVideoApi() { return videoApiOf(VLConfSession::currentSession()); }

IBskCustomAvatarDataAPI* VLHumanAvatarConferenceBackend::customAvatarData() {
  auto* api = currentVideoApi();
  return api ? api->GetCustomAvatarDataAPI() : nullptr;
}

bool VLHumanAvatarConferenceBackend::hasStore() { return customAvatarData() != nullptr; }

std::int32_t VLHumanAvatarConferenceBackend::elementCount(std::int32_t category) {
  auto* store = customAvatarData();
  // Zero without a store means a loop over the count does not reach elementAt; colorCount and
  // effectCount work the same way.
  return store ? store->GetElementCount(category) : 0;
}

const velt_data::Custom3DAvatarElement_s* VLHumanAvatarConferenceBackend::elementAt(std::int32_t category,
                                                                                    std::int32_t index) {
  auto* store = customAvatarData();
  // The store's pointer is passed on with no copy made, here as in colorAt and effectAt, so this
  // class does nothing to extend the record's life.
  return store ? store->GetElementAt(category, index) : nullptr;
}

std::int32_t VLHumanAvatarConferenceBackend::colorCount(std::int32_t category) {
  auto* store = customAvatarData();
  return store ? store->GetElementColorCount(category) : 0;
}

const velt_data::Custom3DAvatarElementColor_s* VLHumanAvatarConferenceBackend::colorAt(std::int32_t category,
                                                                                       std::int32_t index) {
  auto* store = customAvatarData();
  return store ? store->GetElementColorAt(category, index) : nullptr;
}

std::int32_t VLHumanAvatarConferenceBackend::effectCount(std::int32_t category) {
  auto* store = customAvatarData();
  return store ? store->GetElementEffectCount(category) : 0;
}

const velt_data::Custom3DAvatarElementEffect_s* VLHumanAvatarConferenceBackend::effectAt(std::int32_t category,
                                                                                         std::int32_t index) {
  auto* store = customAvatarData();
  return store ? store->GetElementEffectAt(category, index) : nullptr;
}

velt_data::Custom3DAvatarComponent VLHumanAvatarConferenceBackend::defaultComponent() {
  auto* store = customAvatarData();
  // The fallback is a value-initialised component, which looks like any other to the caller;
  // hasStore tells whether there was a store to ask.
  return store ? store->GetDefaultComponent() : velt_data::Custom3DAvatarComponent{};
}

std::optional<VLHumanAvatarRecord> VLHumanAvatarConferenceBackend::avatarByID(const VLHumanAvatarId& id) {
  auto* store = customAvatarData();
  const auto* record = store ? store->GetCustom3DAvatarById(native(id)) : nullptr;
  if (!record) return std::nullopt;
  // The two fields are copied out, so the caller gets values and not the address of the store's
  // record.
  return VLHumanAvatarRecord{record->component, record->createOnSave};
}

int VLHumanAvatarConferenceBackend::createAvatar(const velt_data::Custom3DAvatarComponent& component,
                                                 const std::string& thumb, VLHumanAvatarId& id) {
  auto* store = customAvatarData();
  if (!store) return 0;
  // The store gets a native copy that starts from the caller's id and may be rewritten by the
  // call. It is copied back whatever the answer is, so the answer has to be looked at before id is
  // relied on. Without a store, id stays untouched.
  auto created = native(id);
  int answer = store->CreateCustom3DAvatar(component, thumb, created);
  id = {created.type, created.index};
  return answer;
}

int VLHumanAvatarConferenceBackend::updateAvatar(const VLHumanAvatarId& id,
                                                 const velt_data::Custom3DAvatarComponent& component,
                                                 const std::string& thumb) {
  auto* store = customAvatarData();
  // 0 is also the answer when there is no store.
  return store ? store->UpdateCustom3DAvatar(native(id), component, thumb) : 0;
}

VLHumanAvatarSetting VLHumanAvatarConferenceBackend::currentSetting() {
  auto* api = currentVideoApi();
  // Without a video interface the fields are value-initialised. The flat {type, index, value} is
  // regrouped as {{type, index}, value}, and applySetting flattens it again.
  auto setting = api ? api->Get3DAvatarSetting() : Bsk3DAvatarSetting{};
  return {{setting.type, setting.index}, setting.value};
}

void VLHumanAvatarConferenceBackend::applySetting(const VLHumanAvatarSetting& setting) {
  if (auto* api = currentVideoApi()) api->Set3DAvatarSetting({setting.id.type, setting.id.index, setting.third});
}

// Casting a null pointer keeps it null, so the result must be tested before it is turned into the
// reference that the preview calls take.
VLHumanAvatarPreviewRenderer* VLHumanAvatarConferenceBackend::previewRenderer() { return handle(currentVideoApi()); }

void VLHumanAvatarConferenceBackend::startAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  // Works on the renderer it is given and not on the current session, so start, update, stop and
  // release reach one interface as long as the caller keeps the same renderer.
  videoApi(renderer).StartCustom3DAvatarPreview(view);
}
void VLHumanAvatarConferenceBackend::stopAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  videoApi(renderer).StopCustom3DAvatarPreview(view);
}
void VLHumanAvatarConferenceBackend::releasePreviewView(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  videoApi(renderer).ReleaseView(view);
}
void VLHumanAvatarConferenceBackend::applyAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view,
                                                        const velt_data::Custom3DAvatarComponent& component) {
  videoApi(renderer).ApplyCustom3DAvatarPreview(view, component, BskCustom3DAvatarPreviewOptions{});
}
void VLHumanAvatarConferenceBackend::setAvatarPreviewCategory(VLHumanAvatarPreviewRenderer& renderer, void* view,
                                                              int category) {
  videoApi(renderer).SetCustom3DAvatarPreviewCategory(view, category);
}

std::shared_ptr<NSImageRep> VLHumanAvatarConferenceBackend::snapshotPreview(void* view) {
  auto* api = currentVideoApi();
  if (!api) return nullptr;
  std::shared_ptr<NSImageRep> image;
  api->SnapshotCustom3DAvatarPreview(view, image, kSnapshotOption);
  // Null either because there was no interface or because the call left image empty; the call's
  // own result is not looked at.
  return image;
}

std::optional<std::shared_ptr<NSBitmapImageRep>> VLHumanAvatarConferenceBackend::renderComponent(
    const velt_data::Custom3DAvatarComponent& component, double width, double height) {
  auto* api = currentVideoApi();
  // nullopt says there was no interface to ask; an optional holding a null image says the render
  // was asked for and gave none.
  if (!api) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  // The casts drop fractions, so a width of 59.9 is requested as 59.
  api->RenderCustom3DAvatarComponent(component, image, kRenderOption, static_cast<std::int32_t>(width),
                                     static_cast<std::int32_t>(height));
  return image;
}

std::optional<int> VLHumanAvatarConferenceBackend::elementDataReady(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  // nullopt keeps absent avatar data apart from a real answer of 0; elementDownloading and
  // downloadElement do the same.
  return data ? std::optional<int>(data->IsElementDataReady(id)) : std::nullopt;
}

std::optional<int> VLHumanAvatarConferenceBackend::elementDownloading(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  return data ? std::optional<int>(data->IsDownloadingElement(id)) : std::nullopt;
}

std::optional<int> VLHumanAvatarConferenceBackend::downloadElement(const velt_data::Custom3DAvatarElementId& id) {
  auto* data = customAvatarData();
  return data ? std::optional<int>(data->DownloadElement(id, kDownloadOption)) : std::nullopt;
}

void VLHumanAvatarConferenceBackend::cleanBRBIfNeeded() {
  auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  // Either lookup may give null, and then nothing is cleared.
  auto reactions = meeting ? meeting->reactionsMgr() : nullptr;
  if (reactions) reactions->cleanBRBIfNeeded();
}
