/*
 * Keeps the selected colour theme and the user's light or dark choice applied to the running app.
 * The selection lives in the policy store, not in this object: selectThemeWithName writes it, and
 * login, logout, a policy update or an appearance change leads to react, which reads it again,
 * updates the meeting and VLPTTheme themes, repaints the windows and refreshes the app's VLTheme.
 * The light or dark choice takes a separate path, from a URL action through range checks to
 * NSApplication.
 */
#include "Theme/VLThemeMgr.h"

#include "App/VQApplication.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Osprey/VLPTTheme.h"
#include "Plover/PolicyStore.h"
#include "Starling/NSAppearance+VLAppearance.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTheme.h"
#include "Starling/VLThemeProtocol.h"
#include "Starling/VLUtil.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLSTThemeHelper.h"
#include "Theme/VLThemeObject.h"

namespace {
constexpr const char* kAppearanceDidChange = "VeltAppearanceDidChange";
constexpr const char* kUserAppearanceKey = "userAppearance";
// Zero is accepted too and forces neither look; updateAppAppearance then clears the app's own
// appearance.
constexpr long kAppearanceLight = 1;
constexpr long kAppearanceDark = 2;

// The policy's values in order, with the names they select.
struct PolicyTheme {
  std::int32_t policyValue;
  VLThemeName name;
  const char* stringName;
};
// Classic must stay first, because both lookups fall back to the first entry and
// selectedThemeStringName uses it when switching is disabled.
constexpr PolicyTheme kPolicyThemes[] = {
    {0, VLThemeNameClassic, "classic"},
    {1, VLThemeNameBloom, "bloom"},
    {2, VLThemeNameRose, "rose"},
    {3, VLThemeNameAgave, "agave"},
};

// Any value outside the table, negative ones included, selects classic.
const PolicyTheme& policyThemeForValue(std::int32_t value) {
  for (const auto& entry : kPolicyThemes)
    if (entry.policyValue == value) return entry;
  return kPolicyThemes[0];
}

struct ChooserEntry {
  VLThemeName name;
  std::uint32_t color;
  const char* image;
  const char* selectedImage;
  const char* nameKey;
};
// themeArray keeps this order, which differs from the policy values: index 2 is agave here, while
// policy value 2 is rose. Do not use a chooser index as a policy value.
constexpr ChooserEntry kChooser[] = {
    {VLThemeNameClassic, 0xF1F1F1, "theme_colors_classic", "theme_colors_classic_selected",
     "LN_Theme_Name_Classic_643379"},
    {VLThemeNameBloom, 0x0F5CFF, "theme_colors_bloom", "theme_colors_bloom_selected", "LN_Theme_Name_Bloom_643379"},
    {VLThemeNameAgave, 0x407676, "theme_colors_agave", "theme_colors_agave_selected", "LN_Theme_Name_Agave_643379"},
    {VLThemeNameRose, 0xC15E7A, "theme_colors_rose", "theme_colors_rose_selected", "LN_Theme_Name_Rose_643379"},
};

// The payload's appearance as the platform's integerValue gives it; values it
// would turn into something out of range come back as -1, which is ignored.
std::optional<long> appearanceIn(const nlohmann::json& payload) {
  // An empty result means there is no usable value, so applyUserAppearance is not called at all.
  // Strings and JSON null end up the same way.
  if (!payload.is_object()) return std::nullopt;
  auto it = payload.find(kUserAppearanceKey);
  if (it == payload.end()) return std::nullopt;
  const auto& value = *it;
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  // The JSON library also reports unsigned numbers as integers, so they are handled first and
  // compared without a signed conversion.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(kAppearanceDark) ? static_cast<long>(u) : -1;
  }
  if (value.is_number_integer()) {
    auto i = value.get<std::int64_t>();
    return i >= 0 && i <= kAppearanceDark ? static_cast<long>(i) : -1;
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // The range is checked before the cast, since converting an out-of-range double is undefined.
    // The cast drops the fraction: 2.9 gives 2 and -0.5 gives 0, while 3.0 and NaN give -1.
    return d > -1 && d < kAppearanceDark + 1 ? static_cast<long>(d) : -1;
  }
  return std::nullopt;
}
}  // namespace

std::shared_ptr<VLThemeMgr> VLThemeMgr::shared() {
  return VLSingleton<VLThemeMgr>::shared([] {
    auto mgr = std::make_shared<VLThemeMgr>();
    // Runs after construction because init needs weak and strong pointers to the object, which
    // must already have a shared owner.
    mgr->init();
    return mgr;
  });
}

void VLThemeMgr::resetForTesting() { VLSingleton<VLThemeMgr>::release(); }

void VLThemeMgr::init() {
  // The weak capture keeps the observer from holding the manager alive; the lock keeps it alive
  // for the length of one callback.
  NSNotificationCenter::defaultCenter().addObserver(this, kAppearanceDidChange, nullptr,
                                                    [weak = weakSelf(this)](const NSNotification&) {
                                                      if (auto self = weak.lock()) self->onDarkLightModeChanged();
                                                    });
  auto self = strongSelf(this);
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLLoginProtocol>(self);
  router.registerTartget<VLSTPolicyUpdateProtocol>(self);
  // Sets only the app's VLTheme. The meeting and VLPTTheme themes are not touched until the first
  // react.
  updateVeltTheme();
}

VLThemeMgr::~VLThemeMgr() { NSNotificationCenter::defaultCenter().removeObserver(this); }

nlohmann::json VLThemeMgr::vl_urlRequestInfo() {
  return {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", "theme"}};
}

void VLThemeMgr::load() {
  VLURLHandlerClass handler{"VLThemeMgr", vl_urlRequestInfo(), {}};
  handler.actions.push_back(
      {"apply-user-appearance", "applyUserAppearanceFromXProc:", [](const nlohmann::json& payload) {
         if (auto target = vl_urlSharedTarget()) target->applyUserAppearanceFromXProc(payload);
       }});
  VLURLInvocationCenter::shared().registerHandlerClass(std::move(handler));
}

void VLThemeMgr::loadRouterable() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLThemeMgr>(VLClass<VLThemeMgr>{});
}

VLThemeName VLThemeMgr::themeNameForPolicyValue(std::int32_t value) { return policyThemeForValue(value).name; }

// Names outside the table map to 0. Custom is one of them, so storing it and reading it back gives
// classic.
std::int32_t VLThemeMgr::policyValueForThemeName(VLThemeName name) {
  for (const auto& entry : kPolicyThemes)
    if (entry.name == name) return entry.policyValue;
  return kPolicyThemes[0].policyValue;
}

// When switching is disabled this returns before writing to flag, so callers must initialise it.
// The value starts at 0, which means classic if the query leaves it unchanged.
VLThemeName VLThemeMgr::selectedThemeName(bool* flag) {
  if (VLSTThemeHelper::disableSwitchColorTheme()) return VLThemeNameClassic;
  std::int32_t value = 0;
  bool second = false;
  Bsk::QueryInt32PolicyValueFromMemory(VLColorThemePolicyID, value, nullptr, &second, nullptr);
  if (flag) *flag = second;
  return themeNameForPolicyValue(value);
}

std::string VLThemeMgr::selectedThemeStringName() {
  if (VLSTThemeHelper::disableSwitchColorTheme()) return kPolicyThemes[0].stringName;
  std::int32_t value = 0;
  Bsk::QueryInt32PolicyValueFromMemory(VLColorThemePolicyID, value);
  return policyThemeForValue(value).stringName;
}

// Only stores the choice; the themes and windows change when react runs.
void VLThemeMgr::selectThemeWithName(VLThemeName name) {
  Bsk::UpdateUserSettingAsInt32(VLColorThemePolicyID, policyValueForThemeName(name), 1);
}

// The argument is ignored. Marking starts at the content view's superview, so the window frame is
// redrawn along with the content; a window lacking either view is skipped. Listeners are told
// after the views are marked.
void VLThemeMgr::setNeedsDisplay(bool) {
  for (const auto& window : NSApplication::shared().windows()) {
    auto content = window->contentView();
    if (auto frameView = content ? content->superview() : nullptr) redisplayView(frameView);
  }
  VLRouterCenter::shared().posterForProtocol<VLThemeProtocol>().post([](VLThemeProtocol& t) { t.themeDidChanged(); });
}

void VLThemeMgr::redisplayView(const std::shared_ptr<NSView>& view) {
  if (!view) return;
  view->setNeedsDisplay(true);
  // A copy: a view may change its subviews while it is marked.
  auto subviews = view->subviews();
  for (const auto& subview : subviews) redisplayView(subview);
}

std::vector<std::shared_ptr<VLThemeObjectProtocol>> VLThemeMgr::themeArray() {
  std::vector<std::shared_ptr<VLThemeObjectProtocol>> entries;
  for (const auto& entry : kChooser) {
    auto object = std::make_shared<VLThemeObject>();
    object->setName(entry.name);
    object->setColor(NSColorFromHex(entry.color));
    object->setImage(resourceSvgImage(entry.image));
    object->setSelectedImage(resourceSvgImage(entry.selectedImage));
    object->setNameString(localizedString(entry.nameKey));
    entries.push_back(std::move(object));
  }
  return entries;
}

// Calls at most one of the two callbacks, before returning, and either may be empty. A themed
// header without a colour is passed on as a default NSColor.
void VLThemeMgr::getCurrentThemeColor(const std::function<void(const NSColor&)>& themed,
                                      const std::function<void()>& classic) {
  if (selectedThemeName() == VLThemeNameClassic) {
    if (classic) classic();
    return;
  }
  auto header = VLPTTheme::display()->headerPigment();
  auto color = header ? header->color() : std::nullopt;
  if (themed) themed(color.value_or(NSColor()));
}

void VLThemeMgr::p_selectThemeWithName(VLThemeName name) {
  VLSettingLog("name = %lu", static_cast<unsigned long>(name));
  // Both themes are switched before the repaint, so views and themeDidChanged listeners read the
  // new colours.
  VLMTTheme::setThemeWithName(name);
  VLPTTheme::setThemeWithName(name);
  setNeedsDisplay(true);
}

// Dark mode uses the classic VLTheme whatever is selected; the selection counts only in light
// mode. Outside the Velt app nothing is set.
void VLThemeMgr::updateVeltTheme() {
  if (!VQApplication::isRunAsVeltApp()) return;
  if (VQApplication::isDarkMode())
    VQApplication::setVlTheme(VLTheme::classic());
  else
    VQApplication::setVlTheme(VLTheme::initWithName(selectedThemeName()));
}

void VLThemeMgr::react() {
  p_selectThemeWithName(selectedThemeName());
  updateVeltTheme();
}

void VLThemeMgr::onDarkLightModeChanged() { react(); }
void VLThemeMgr::didLogin() { react(); }
void VLThemeMgr::didLogout() { react(); }

// Other policies are logged and otherwise ignored, so they cause no repaint.
void VLThemeMgr::policyUpdate(std::int32_t policyID) {
  VLSettingLog("policy = %d", policyID);
  if (policyID == VLColorThemePolicyID) react();
}

void VLThemeMgr::applyUserAppearance(long appearance) {
  if (!VQApplication::isRunAsVeltApp() || !VQApplication::isSupportUserAppearance()) return;
  // The cast turns a negative value into a very large one, so a single comparison rejects both -1
  // and anything above 2.
  if (static_cast<unsigned long>(appearance) > kAppearanceDark || VQApplication::isRunAsStandaloneMeeting()) return;
  if (appearance == VQApplication::userAppearance()) return;
  // Must come before the update, which takes no argument and reads the stored value back from
  // VQApplication.
  VQApplication::setUserAppearance(appearance);
  updateAppAppearance();
}

void VLThemeMgr::updateAppAppearance() {
  if (!VQApplication::isSupportUserAppearance()) return;
  switch (VQApplication::userAppearance()) {
    case kAppearanceLight:
      NSApplication::shared().setAppearance(vl_lightAppearance());
      break;
    case kAppearanceDark:
      NSApplication::shared().setAppearance(vl_darkAppearance());
      break;
    default:
      // A null appearance removes the app's override, so it follows the system setting again.
      NSApplication::shared().setAppearance(nullptr);
      break;
  }
}

void VLThemeMgr::applyUserAppearanceFromXProc(const nlohmann::json& payload) {
  if (auto appearance = appearanceIn(payload)) applyUserAppearance(*appearance);
}
