/*
 * Carries out the editor's requests by forwarding them to the settings service. Catalogue, record,
 * setting and thumbnail calls go to the avatar configuration, while live preview calls go to the
 * render manager. Both are looked up again on each request and nothing is cached, so a service
 * that is absent now may answer later. When the configuration is absent, a call gives a neutral
 * result such as zero, null or an empty optional. Preview calls instead work on the handle that
 * previewRenderer() gave out, so that has to be fetched and checked first.
 */
#include "Avatar/Editor/VLSTHumanAvatarServiceBackend.h"

#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
// Reading and writing the setting both pass this value, so they address the same entry. Change it
// for both or not at all.
constexpr ps::PSScene kSettingScene = 1;
constexpr std::int32_t kSnapshotOption = 0;
// Serves as both width and height of a snapshot, which makes it square. Rendered thumbnails take
// their size from the caller instead.
constexpr std::int32_t kSnapshotSide = 240;
constexpr const char* kCleanBRBPath = "meeting/reactions/clean-brb-if-needed";

// Null when the default scene has no app manager, and possibly also when the manager has no
// configuration. Every caller checks the result before using it.
ps::IPSVideo3dAvatarConfig* avatarConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideo3dAvatarConfig() : nullptr;
}

ps::IPSRenderMgr* renderMgr() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsRenderMgr() : nullptr;
}

// The renderer handed out is the render manager itself.
VLHumanAvatarPreviewRenderer* handle(ps::IPSRenderMgr* renders) {
  // The cast only changes the pointer's type, so a null manager becomes a null renderer. renders()
  // below is the exact inverse, and the two must change together.
  return reinterpret_cast<VLHumanAvatarPreviewRenderer*>(renders);
}
ps::IPSRenderMgr& renders(VLHumanAvatarPreviewRenderer& renderer) {
  // Valid only for a renderer that came from handle(). A renderer object of another kind would be
  // treated as a render manager, with undefined behaviour.
  return reinterpret_cast<ps::IPSRenderMgr&>(renderer);
}

// Aggregate order matters: type first, then index. The code that converts ids back keeps the same
// order.
ps::AvatarId native(const VLHumanAvatarId& id) { return {id.type, id.index}; }
}  // namespace

bool VLSTHumanAvatarServiceBackend::hasStore() { return avatarConfig() != nullptr; }

std::int32_t VLSTHumanAvatarServiceBackend::elementCount(std::int32_t category) {
  auto* config = avatarConfig();
  // Zero without a configuration, so a loop over the elements simply does not run.
  return config ? config->GetCustom3dAvatarElementCount(category) : 0;
}

const velt_data::Custom3DAvatarElement_s* VLSTHumanAvatarServiceBackend::elementAt(std::int32_t category,
                                                                                   std::int32_t index) {
  auto* config = avatarConfig();
  // Null means there is no configuration. The index is passed on unchecked, so callers should stay
  // below elementCount() for the same category.
  return config ? config->GetCustom3dAvatarElementAt(category, index) : nullptr;
}

std::int32_t VLSTHumanAvatarServiceBackend::colorCount(std::int32_t category) {
  auto* config = avatarConfig();
  return config ? config->GetCustom3dAvatarElementColorCount(category) : 0;
}

const velt_data::Custom3DAvatarElementColor_s* VLSTHumanAvatarServiceBackend::colorAt(std::int32_t category,
                                                                                      std::int32_t index) {
  auto* config = avatarConfig();
  return config ? config->GetCustom3dAvatarElementColorAt(category, index) : nullptr;
}

std::int32_t VLSTHumanAvatarServiceBackend::effectCount(std::int32_t category) {
  auto* config = avatarConfig();
  return config ? config->GetCustom3dAvatarElementEffectCount(category) : 0;
}

const velt_data::Custom3DAvatarElementEffect_s* VLSTHumanAvatarServiceBackend::effectAt(std::int32_t category,
                                                                                        std::int32_t index) {
  auto* config = avatarConfig();
  return config ? config->GetCustom3dAvatarElementEffectAt(category, index) : nullptr;
}

velt_data::Custom3DAvatarComponent VLSTHumanAvatarServiceBackend::defaultComponent() {
  auto* config = avatarConfig();
  // The fallback is a value-initialized component, which a caller cannot tell from a real default
  // by the type alone. hasStore() answers that question.
  return config ? config->GetCustom3dAvatarDefaultComponent() : velt_data::Custom3DAvatarComponent{};
}

std::optional<VLHumanAvatarRecord> VLSTHumanAvatarServiceBackend::avatarByID(const VLHumanAvatarId& id) {
  auto* config = avatarConfig();
  const auto* record = config ? config->GetCustom3dAvatarById(native(id)) : nullptr;
  // A missing configuration and an id the service does not know both end here, so the caller sees
  // one kind of failure. When found, only the component and the createOnSave flag are copied out.
  if (!record) return std::nullopt;
  return VLHumanAvatarRecord{record->component, record->createOnSave};
}

int VLSTHumanAvatarServiceBackend::createAvatar(const velt_data::Custom3DAvatarComponent& component,
                                                const std::string& thumb, VLHumanAvatarId& id) {
  auto* config = avatarConfig();
  // Returns before id is touched, so the caller's value survives when there is no configuration.
  if (!config) return 0;
  // The service writes to a copy in its own id type, seeded with the caller's id. The copy is
  // written back whatever the answer is, so check the answer before relying on id.
  auto created = native(id);
  int answer = config->CreateCustom3dAvatar(component, thumb, created);
  id = {created.type, created.index};
  return answer;
}

int VLSTHumanAvatarServiceBackend::updateAvatar(const VLHumanAvatarId& id,
                                                const velt_data::Custom3DAvatarComponent& component,
                                                const std::string& thumb) {
  auto* config = avatarConfig();
  return config ? config->UpdateCustom3dAvatar(native(id), component, thumb) : 0;
}

VLHumanAvatarSetting VLSTHumanAvatarServiceBackend::currentSetting() {
  auto* config = avatarConfig();
  // The empty setting stands for no configuration here. Otherwise the id comes from the service
  // and the second field is always 0.
  if (!config) return {};
  auto id = config->Get3dAvatarConfig(kSettingScene, nullptr).avatarId;
  return {{id.type, id.index}, 0};
}

void VLSTHumanAvatarServiceBackend::applySetting(const VLHumanAvatarSetting& setting) {
  // Only the id is sent. A setting of {{1, 5}, 3} stores {1, 5}, and currentSetting() would then
  // give 0 for the second field. Without a configuration the request is dropped silently.
  if (auto* config = avatarConfig()) config->Set3dAvatarConfig(kSettingScene, {native(setting.id)});
}

// Null when there is no render manager. The preview calls below take a reference, so the caller
// must test this pointer before dereferencing it.
VLHumanAvatarPreviewRenderer* VLSTHumanAvatarServiceBackend::previewRenderer() { return handle(renderMgr()); }

void VLSTHumanAvatarServiceBackend::startAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  // Uses the renderer passed in, not a new lookup, so start, stop and release reach the same
  // manager if the caller keeps one handle.
  renders(renderer).StartCustom3dAvatarPreview(view);
}
void VLSTHumanAvatarServiceBackend::stopAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  renders(renderer).StopCustom3dAvatarPreview(view);
}
void VLSTHumanAvatarServiceBackend::releasePreviewView(VLHumanAvatarPreviewRenderer& renderer, void* view) {
  renders(renderer).ReleaseVideoWindowRender(view);
}
void VLSTHumanAvatarServiceBackend::applyAvatarPreview(VLHumanAvatarPreviewRenderer& renderer, void* view,
                                                       const velt_data::Custom3DAvatarComponent& component) {
  renders(renderer).ApplyCustom3dAvatarPreview(view, component);
}
void VLSTHumanAvatarServiceBackend::setAvatarPreviewCategory(VLHumanAvatarPreviewRenderer& renderer, void* view,
                                                             int category) {
  renders(renderer).SetCustom3dAvatarPreviewEditingCategory(view, category);
}

std::shared_ptr<NSImageRep> VLSTHumanAvatarServiceBackend::snapshotPreview(void* view) {
  // Has no renderer parameter, so it looks up the manager itself. The local variable hides the
  // renders() helper inside this function.
  auto* renders = renderMgr();
  if (!renders) return nullptr;
  std::shared_ptr<NSImageRep> image;
  // The call's own answer is not examined. If it leaves image unset, the caller gets null, the
  // same as with no manager.
  renders->SnapshotCustom3dAvatarPreview(view, image, kSnapshotOption, kSnapshotSide, kSnapshotSide);
  return image;
}

std::optional<std::shared_ptr<NSBitmapImageRep>> VLSTHumanAvatarServiceBackend::renderComponent(
    const velt_data::Custom3DAvatarComponent& component, double width, double height) {
  auto* config = avatarConfig();
  // An empty optional means there was no configuration to ask, while an optional holding null
  // means the rendering was tried and failed. Callers must check both levels.
  if (!config) return std::nullopt;
  std::shared_ptr<NSBitmapImageRep> image;
  // The casts drop fractions, so 120.8 by 90.2 is requested as 120 by 90. Only an answer of
  // exactly 1 counts as success; any other discards whatever image was filled in.
  if (config->RenderCustom3dAvatarThumbnail(component, image, static_cast<std::int32_t>(width),
                                            static_cast<std::int32_t>(height)) != 1)
    image.reset();
  return image;
}

std::optional<int> VLSTHumanAvatarServiceBackend::elementDataReady(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  // Wrapping the answer keeps a service reply of 0 apart from having no configuration, which is
  // the empty optional. The two queries below follow the same rule.
  return config ? std::optional<int>(config->IsCustom3dAvatarElementDataReady(id)) : std::nullopt;
}

std::optional<int> VLSTHumanAvatarServiceBackend::elementDownloading(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  return config ? std::optional<int>(config->IsDownloadingCustom3dAvatarElement(id)) : std::nullopt;
}

std::optional<int> VLSTHumanAvatarServiceBackend::downloadElement(const velt_data::Custom3DAvatarElementId& id) {
  auto* config = avatarConfig();
  return config ? std::optional<int>(config->DownloadCustom3dAvatarElement(id)) : std::nullopt;
}

void VLSTHumanAvatarServiceBackend::cleanBRBIfNeeded() {
  // Without a bus nothing is published and the caller is not told.
  if (auto bus = VLXProcEventBus::fromPTBus()) bus->publishCallToPath(kCleanBRBPath);
}

const void* VLSTHumanAvatarServiceBackend::eventSender() const {
  // Hands out a bare address that gives the caller no ownership of the scene context.
  return VLPSMgr::sceneContextForScene(VLPSSceneDefault).get();
}
