/*
 * Keeps the Accessibility panel's model and the application's font settings in step, in both
 * directions. Construction seeds the model and starts observing font size changes, which
 * fontSizeChanged writes back as an index. Events from the panel go the other way: a display size
 * is applied and tracked, a caption size is announced over the process bus and by a local
 * notification, and restored alerts bring up a toast. The data model is a shared instance, so its
 * values do not belong to one controller.
 */
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"

#include "App/VLCEventTrackerProtocol.h"
#include "App/VQApplication.h"
#include "Base/VLLogFunction.h"
#include "Curlew/CAccessibilitySettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Egret/VLMTCCHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLFontManager.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VLLogger.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"

// A macro rather than a function, so that the function name and __LINE__ are those of the place
// that logs.
#define VLChatUILog(...) \
  VLLogger::getLogger()->infoLog(NSStringWithFormat(__VA_ARGS__), "ChatUI", VL_LOG_FUNCTION.view(), __LINE__)
// The message is empty on purpose: function and line alone tell which event came in.
#define VLChatUILogEmpty() VLLogger::getLogger()->infoLog("", "ChatUI", VL_LOG_FUNCTION.view(), __LINE__)

namespace {
// These are the panel's event ids as they arrive in eventId, so a value may change only together
// with the sender's. 150 and 164 leave a log line and have no other effect.
enum AccessibilityEvent : std::uint32_t {
  kChatDisplaySize = 149,
  kLoggedOnly150 = 150,
  kCaptionFontSize = 151,
  kLoggedOnly164 = 164,
  kAlertsRestored = 165,
};
constexpr std::int32_t kAccessibilityCategory = 13;
constexpr std::int32_t kChatDisplaySizeSettingName = 131;
constexpr std::int32_t kChatDisplaySizeSettingType = 4;
constexpr const char* kCaptionFontSizePath = "meeting/closed-caption/font-size-changed";
constexpr const char* kAlertsRestoredKey = "LN_AXAlertsRestored_19946";

// Setting 130 gives 26 and 132 gives 27; other names fall to 0, among them 131, the chat display
// size tracked below.
std::int32_t subcategoryForName(std::int32_t name) {
  switch (name) {
    case 130:
      return 26;
    case 132:
      return 27;
    default:
      return 0;
  }
}
}  // namespace

VLAccessibilitySettingController::VLAccessibilitySettingController() { setupAccessibility(); }

VLAccessibilitySettingController::~VLAccessibilitySettingController() {
  // The observer's block holds a bare this, so a font change posted after destruction would reach
  // a dead object if the registration stayed.
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

void VLAccessibilitySettingController::initModule() {
  VL_CHECK_MAIN_THREAD();
  VLSettingActivateDataModel(CAccessibilitySettingDataModel::GetInstance());
}

void VLAccessibilitySettingController::setupAccessibility() {
  VL_CHECK_MAIN_THREAD();
  auto* model = CAccessibilitySettingDataModel::GetInstance();
  model->initiateChatDisplaySize(static_cast<int>(VLFontManager::sharedInstance()->fontSizeRate()));
  model->captionFonts.Set(VLMTCCHelper::fontTypes(), true);
  // Posted by the application on the main thread; held by identity and removed in the destructor.
  NSNotificationCenter::defaultCenter().addObserver(this, kVLFontSizeChangedKey, nullptr,
                                                    [this](const NSNotification&) { fontSizeChanged(); });
}

void VLAccessibilitySettingController::fontSizeChanged() {
  VL_CHECK_MAIN_THREAD();
  // The model stores a step index, not the percentage. A rate that matches no step gives a
  // negative index, and the panel then keeps its last value.
  const int index = VLFontManager::indexOfFontSizeRate(VLFontManager::sharedInstance()->fontSizeRate());
  if (index < 0) return;
  CAccessibilitySettingDataModel::GetInstance()->chatDisplaySize.Set(index, false);
}

void VLAccessibilitySettingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  switch (eventParam->eventId) {
    case kChatDisplaySize: {
      auto manager = VLFontManager::sharedInstance();
      // The event carries the index of a step, which is turned into a rate before it is applied:
      // the reverse of fontSizeChanged.
      manager->setFontSizeRate(VLFontManager::fontSizeRateOfIndex(static_cast<long>(eventParam->arg1.intValue())));
      // Tracked after the change, so the new value is what the manager now reports, while the old
      // one comes from the application's record of the last rate. Both are sent as text, such as
      // "110%".
      trackSettingInteractionWithName(kChatDisplaySizeSettingName, kChatDisplaySizeSettingType,
                                      NSStringWithFormat("%ld%%", VQApplication::lastFontSizeRate()),
                                      NSStringWithFormat("%d%%", static_cast<int>(manager->fontSizeRate())));
      break;
    }
    case kLoggedOnly150:
    case kLoggedOnly164:
      VLChatUILogEmpty();
      break;
    case kCaptionFontSize: {
      const auto size = static_cast<int>(eventParam->arg1.intValue());
      VLChatUILog("fontSize:%d", size);
      // The bus message is only a signal and carries no size; the size itself travels in the local
      // notification that follows.
      VLXProcEventBus::fromPTBus()->publishCallToPath(kCaptionFontSizePath);
      notifyCaptionFontSizeChanged(static_cast<std::uint64_t>(size));
      break;
    }
    case kAlertsRestored: {
      VLChatUILogEmpty();
      auto toast = VLToast::temporaryToastWithType(VLToastTypeConfirmation, localizedString(kAlertsRestoredKey));
      // Without a settings window or its coordinator the toast is dropped; the event has no other
      // effect to undo.
      if (auto settings = settingWindow())
        if (auto coordinator = settings->toastCoordinator()) coordinator->addToast(toast);
      break;
    }
    default:
      break;
  }
}

void VLAccessibilitySettingController::trackSettingInteractionWithName(std::int32_t name, std::int32_t type,
                                                                       const std::string& oldValue,
                                                                       const std::string& newValue) {
  VL_CHECK_MAIN_THREAD();
  // Tracking is optional: with no tracker registered the change still stands and is simply not
  // recorded.
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionOfCategory(kAccessibilityCategory, subcategoryForName(name), name, type, oldValue,
                                               newValue, nullptr);
}

// Observers in this process find the size in the notification's user info under "fontSize".
void VLAccessibilitySettingController::notifyCaptionFontSizeChanged(std::uint64_t size) {
  VL_CHECK_MAIN_THREAD();
  NSNotificationCenter::defaultCenter().postNotificationName(kSetting_ClosedCaptionFontSizeChanged, nullptr,
                                                             {{"fontSize", size}});
}
