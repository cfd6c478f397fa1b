// The realistic-avatar flow's pages' hooks, through their test APIs, on the
// page of this process's copy on screen; and the host's and the service's
// side of them: the result pages' redraw reports, the likeness check's
// status, errors, refusals and moderation state, full keyboard access.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSApplication.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "IVeltHostRAStepsHooks.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingRealisticAvatarCopy.h"
#include "ps/Controls.h"
#include "testing/Realistic/RAAppearancePanelTestApi.h"
#include "testing/Realistic/RAChooseStepTestApi.h"
#include "testing/Realistic/RAPhotoStepTestApi.h"
#include "testing/Realistic/RAResultPageTestApi.h"
#include "testing/Realistic/RAVerifyStepTestApi.h"

namespace {

using namespace velt_testing;

// Posted in the meeting process for an event other than ForceUpdate; a ForceUpdate brings its own
// flags in the value.
constexpr std::uint64_t kPreviewRedrawnFlag = 0x200000;
// The scene reported outside the meeting when the event does not name one.
constexpr std::uint32_t kPreviewScene = 1;

// Decides which side plays the host below: the meeting window's posts and the egret controls, or
// the settings service and the ps controls.
bool isMeeting() { return VLSettingHelper::isConfProcess(); }

// The service reports a frame-size change of a render of the scene.
void reportFrameSize(std::uint32_t scene) {
  ps_controls::fireSinks<ps::IPSRenderMgrSink>([scene](ps::IPSRenderMgrSink& sink) {
    // The sinks are visited through their interface, and the cast gives null for one of another
    // class. Just this program's render sinks for the given scene hear the report.
    auto* own = dynamic_cast<VLPSRenderSink*>(&sink);
    if (own && own->scene() == scene) sink.OnRenderFrameSizeChanged(nullptr);
  });
}

// The request names each process's service gives the likeness check.
std::string serviceName(const std::string& what) {
  // "update" gives UpdateBioInfoVerifyMode in the meeting and UpdateBioInfoVerify elsewhere. An
  // unknown word gives an empty name, which verifyHost turns into a refusal.
  if (what == "enable") return isMeeting() ? "EnableBioInfoVerify" : "StartBioInfoVerify";
  if (what == "update") return isMeeting() ? "UpdateBioInfoVerifyMode" : "UpdateBioInfoVerify";
  if (what == "disable") return isMeeting() ? "DisableBioInfoVerify" : "StopBioInfoVerify";
  return "";
}

// The page calls pass a generic lambda to on. The type of its copy argument picks the test API's
// instantiation, so one body serves both copies; the argument's value is not used. Test API
// objects are made inside each call and not stored.
class RAStepsHooks final : public IVeltHostRAStepsHooks {
 public:
  Answer<RAChooseState> chooseStep() override {
    return on<RAChooseState>([](auto copy) { return RAChooseStepTestApi<decltype(copy)>().state(); });
  }
  Answer<RAChooseState> clickChoose(const std::string& name) override {
    return on<RAChooseState>([&](auto copy) { return RAChooseStepTestApi<decltype(copy)>().click(name); });
  }
  Answer<RAChooseState> chooseKey(const std::string& key) override {
    return on<RAChooseState>([&](auto copy) { return RAChooseStepTestApi<decltype(copy)>().key(key); });
  }
  Answer<RAChooseState> pickOutfit(long tile) override {
    return on<RAChooseState>([&](auto copy) { return RAChooseStepTestApi<decltype(copy)>().pickOutfit(tile); });
  }

  Answer<Lines> resultPage() override {
    // The return type is spelled out because the body returns both a refusal and plain lines,
    // which would not deduce to one type.
    return on<Lines>([](auto copy) -> Answer<Lines> {
      RAResultPageTestApi<decltype(copy)> page;
      if (!page.step()) return Answer<Lines>::refused("no page of steps 3, 4, 7, 8 or 9 is shown");
      return page.lines();
    });
  }
  Answer<Lines> clickResult(const std::string& button) override {
    return on<Lines>([&](auto copy) { return RAResultPageTestApi<decltype(copy)>().click(button); });
  }
  Answer<Lines> resizeResult(double width) override {
    return on<Lines>([&](auto copy) { return RAResultPageTestApi<decltype(copy)>().resize(width); });
  }
  Answer<Lines> resultHost(VeltHostRAPagesEvent event, std::uint64_t value) override {
    return on<Lines>([&](auto copy) -> Answer<Lines> {
      RAResultPageTestApi<decltype(copy)> page;
      // The event is sent before the lines are read, and host drains the main queue before it
      // returns, so the lines show the page after its redraw. A refused event is passed on with no
      // lines.
      auto heard = host(event, value);
      if (!heard) return Answer<Lines>::refused(heard.refusal());
      auto lines = page.lines();
      // What the host sent goes first, ahead of the page's own lines.
      lines.insert(lines.begin(), heard.value());
      return lines;
    });
  }

  Answer<RAPhotoStepState> photoStep() override {
    return on<RAPhotoStepState>([](auto copy) { return RAPhotoStepTestApi<decltype(copy)>().state(); });
  }
  Answer<> clickPhoto(const std::string& name) override {
    return on<void>([&](auto copy) { return RAPhotoStepTestApi<decltype(copy)>().click(name); });
  }
  Answer<> photoMenu(const std::string& title) override {
    // chooseMenu is a static call, unlike its neighbours, so no step object is made for it.
    return on<void>([&](auto copy) { return RAPhotoStepTestApi<decltype(copy)>::chooseMenu(title); });
  }
  Answer<RAPanelState> panel() override {
    return on<RAPanelState>([](auto copy) { return RAPhotoStepTestApi<decltype(copy)>().panel(); });
  }
  Answer<> clickPanel(std::optional<VeltHostRAPanelClick> where, double x, double y) override {
    // Where is a different type for each copy, so the hook's enum is translated inside the lambda,
    // where the copy is known.
    return on<void>([&](auto copy) {
      using Api = RAPhotoStepTestApi<decltype(copy)>;
      using Where = typename Api::Where;
      // Without a place this stays empty and the click is described by x and y alone. The last
      // branch below takes any value not named before it as Host.
      std::optional<Where> at;
      if (where)
        at = *where == VeltHostRAPanelClick::Inside    ? Where::Inside
             : *where == VeltHostRAPanelClick::Outside ? Where::Outside
             : *where == VeltHostRAPanelClick::Anchor  ? Where::Anchor
                                                       : Where::Host;
      return Api().panelClick(at, {x, y});
    });
  }
  Answer<> panelKey(std::uint16_t code) override {
    return on<void>([&](auto copy) { return RAPhotoStepTestApi<decltype(copy)>().panelKey(code); });
  }

  Answer<RAVerifyState> verifyStep() override {
    return on<RAVerifyState>([](auto copy) { return RAVerifyStepTestApi<decltype(copy)>().state(); });
  }
  Answer<> clickVerify(const std::string& button) override {
    return on<void>([&](auto copy) { return RAVerifyStepTestApi<decltype(copy)>().click(button); });
  }
  // The meeting's host posts on the main queue; the settings service calls
  // its device sinks on its own thread.
  Answer<> verifyHost(VeltHostRAVerifyFact fact, std::int64_t value, const std::string& request) override {
    // These facts need no page, so the call does not go through on and has to check for the
    // manager itself.
    if (auto no = VeltSettingRANoManager()) return Answer<>::refused(no);
    // The status and error posts take 32 bits. The moderation state below uses the full value.
    auto number = static_cast<std::int32_t>(value);
    switch (fact) {
      case VeltHostRAVerifyFact::Verify:
        VeltSettingOnRACopy([&](auto copy) { decltype(copy)::postVerifyStatus(number); });
        break;
      case VeltHostRAVerifyFact::VerifyError:
        VeltSettingOnRACopy([&](auto copy) { decltype(copy)::postVerifyError(number); });
        break;
      case VeltHostRAVerifyFact::Refuse: {
        // A refusal is an answer of 0 queued under the service's name for the request. For
        // "enable" that is EnableBioInfoVerify in the meeting and StartBioInfoVerify outside it.
        // The name is checked first, so an unknown word queues nothing.
        auto name = serviceName(request);
        if (name.empty()) return Answer<>::refused("no request " + request);
        if (isMeeting())
          egret_controls::queueAnswers(name, {0});
        else
          ps_controls::queueAnswers(name, {0});
        break;
      }
      case VeltHostRAVerifyFact::Moderation:
        // The state is set as a standing answer instead of being queued, and the two services
        // spell the request differently: State in the meeting, Status outside.
        if (isMeeting())
          egret_controls::setAnswer("GetImageModerationState", value);
        else
          ps_controls::setAnswer("GetImageModerationStatus", value);
        break;
    }
    return Answer<>::done();
  }

  Answer<RAContentState> panelContent() override {
    return on<RAContentState>([](auto copy) { return RAAppearancePanelTestApi<decltype(copy)>().state(); });
  }
  Answer<> togglePanel(const std::string& name) override {
    return on<void>([&](auto copy) { return RAAppearancePanelTestApi<decltype(copy)>().toggle(name); });
  }
  Answer<> slidePanel(const std::string& name, double value) override {
    return on<void>([&](auto copy) { return RAAppearancePanelTestApi<decltype(copy)>().slide(name, value); });
  }
  Answer<> setPanelMode(const std::string& mode) override {
    return on<void>([&](auto copy) { return RAAppearancePanelTestApi<decltype(copy)>().setMode(mode); });
  }
  Answer<> keyboardAccess(bool on) override {
    if (auto no = VeltSettingRANoManager()) return Answer<>::refused(no);
    // This is set on the shared application, so it is not undone when the call returns.
    NSApplication::shared().setFullKeyboardAccessEnabledForTesting(on);
    return Answer<>::done();
  }

 private:
  template <class T, class Act>
  static Answer<T> on(Act act) {
    // The manager is checked before the copy is touched, so act does not run without one and the
    // refusal carries the reason.
    if (auto no = VeltSettingRANoManager()) return Answer<T>::refused(no);
    return VeltSettingOnRACopy(act);
  }

  // What the host heard; the meeting window posts force updates, the
  // settings service reports frame sizes.
  static Answer<std::string> host(VeltHostRAPagesEvent event, std::uint64_t value) {
    // Each process can send just its own kind of report. FrameSize is refused in the meeting and
    // ForceUpdate outside it; any other event becomes the redraw report that the process does
    // have.
    bool meeting = isMeeting();
    std::string heard;
    if (event == VeltHostRAPagesEvent::FrameSize) {
      if (meeting) return Answer<std::string>::refused("the settings service reports frame sizes");
      auto scene = static_cast<std::uint32_t>(value);
      reportFrameSize(scene);
      heard = "frame size of scene " + std::to_string(scene);
    } else if (!meeting && event == VeltHostRAPagesEvent::ForceUpdate) {
      return Answer<std::string>::refused("the meeting window posts force updates");
    } else if (meeting) {
      // A ForceUpdate with value 0x10 heard by two targets reads "force update 0x10 to 2
      // target(s)". Other events post the redraw flag and ignore the value.
      auto flags = event == VeltHostRAPagesEvent::ForceUpdate ? value : kPreviewRedrawnFlag;
      auto targets = app_controls::postForceUpdateVideo(flags);
      heard =
          NSStringWithFormat("force update 0x%llx to %zu target(s)", static_cast<unsigned long long>(flags), targets);
    } else {
      reportFrameSize(kPreviewScene);
      // The number in this text is written out, so it has to change together with kPreviewScene.
      heard = "frame size of scene 1";
    }
    // The render sink hands its report to the main queue.
    NSRunLoop::mainRunLoop().runUntilIdle();
    return heard;
  }
};

// Setting this constant is what registers the hooks, while the program's static objects are being
// made.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostRAStepsHooks>(std::make_unique<RAStepsHooks>());

}  // namespace
