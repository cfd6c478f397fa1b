// The encryption hooks: the manager's state and windows, and the user's hand
// on a window, its list and the backup-key panel, through their test APIs.
// Until the detail and escrow windows fill their own content, the list shows
// in a base window of the hooks' own, and the panel alone in the main
// application's slot.

#include <memory>

#include "App/IVLPTUIMgr.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/VLEncryptWindowType.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "IVeltHostEncryptHooks.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "testing/Encrypt/EncryptWindowTestApi.h"
#include "testing/Encrypt/KeyPanelTestApi.h"

namespace {

using velt_testing::EncryptOutlineTestApi;
using velt_testing::EncryptWindowTestApi;
using velt_testing::KeyPanelTestApi;
using velt_testing::Result;

constexpr const char* kNoWindow = "no encryption window shown";

// Null without a UI manager, without a responsible window, or when that window can't host alerts.
// The pointer doesn't own the window: the shared reference ends with this function, so use it at
// once and don't keep it.
VLAlertWindowHost* responsibleHost() {
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  auto window = ui ? ui->responsibleWindow() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// Copies the test API's state into the hook's own record. The values are given by position, so
// their order must follow the record's fields; the empty list and the nullopt are filled in below
// when there is something to put in them.
VeltHostEncryptWindowState windowRecord(const EncryptWindowTestApi& window) {
  auto s = window.state();
  // The slot is cast by number, so both enums must keep the same values in the same order.
  VeltHostEncryptWindowState out{s.shown, s.type,       s.title, s.text, {}, static_cast<VeltHostEncryptSlot>(s.slot),
                                 s.alert, std::nullopt, s.toasts};
  for (const auto& b : s.buttons) out.buttons.push_back({b.title, b.enabled, b.loading});
  // Stays unset when the window has no such part, which a caller can tell from one that is there
  // with no rows.
  if (s.moreInfo) {
    VeltHostEncryptMoreInfo more{
        s.moreInfo->headerShown, s.moreInfo->headerTitle, s.moreInfo->headerText, s.moreInfo->addKey, {}};
    for (const auto& r : s.moreInfo->rows) more.rows.push_back({r.title, r.desc, r.height});
    out.moreInfo = std::move(more);
  }
  return out;
}

// Rows are built by position too: a field added to or moved in the record needs the same change
// here, and two neighbouring flags swapped by mistake would still compile.
VeltHostEncryptOutline outlineRecord(const EncryptOutlineTestApi& list) {
  auto s = list.state();
  VeltHostEncryptOutline out{{}, s.unticked, s.height};
  for (const auto& r : s.rows)
    out.rows.push_back({r.row, r.highlighted, r.isGroup, r.group, r.open, r.title, r.description, r.hasCheckBox,
                        r.checkBoxShown, r.ticked, r.checkBoxEnabled, r.hasCell, r.iconOffset, r.struck, r.warning,
                        r.focusBorder});
  return out;
}

// The leading true is for a panel that is there; with none, keyPanel answers an empty record and
// doesn't come here.
VeltHostKeyPanelState keyPanelRecord(const KeyPanelTestApi& panel) {
  auto s = panel.state();
  auto button = [](const KeyPanelTestApi::Button& b) { return VeltHostKeyPanelButton{b.title, b.shown, b.enabled}; };
  return {true,           s.inputMode,      s.title,  s.text,  button(s.cancel), button(s.confirm),
          button(s.copy), s.confirmLoading, s.groups, s.focus, s.complete,       s.making,
          s.pasteboard};
}

// One instance serves all requests, and its members carry windows and the panel from one request
// to the next: showOutline makes the list that clickOutlineRow acts on, and openKeyPanel the panel
// that typeKey fills.
class EncryptHooks final : public IVeltHostEncryptHooks {
 public:
  VeltHostEncryptState state() override {
    auto mgr = VLEncryptIdentifyMgr::shared();
    // By position again; the two empty maps at the end are the stored data and the request ids,
    // filled below.
    VeltHostEncryptState out{mgr->bundleLoadStatus(),
                             mgr->isIniting(),
                             mgr->isInitSuccess(),
                             mgr->shouldInitAfterDownload(),
                             mgr->initReason(),
                             mgr->initFlag(),
                             mgr->serviceSink() != nullptr,
                             mgr->isVoicemailEncryptionEnable(),
                             {},
                             {}};
    for (const auto& [id, data] : mgr->reqDic())
      out.store[id] = {data->seqno(), data->deviceIds(), data->isInSetting()};
    // Requests without an id are left out, so the map holds just those that have one.
    auto add = [&](const char* name, const std::string& id) {
      if (!id.empty()) out.requestIds[name] = id;
    };
    add("firstReqId", mgr->firstReqId());
    add("changeReqId", mgr->changeReqId());
    add("approveReqId", mgr->approveReqId());
    add("revokeReqId", mgr->revokeReqId());
    add("activityRevokeReqId", mgr->activityRevokeReqId());
    add("activityReqId", mgr->activityReqId());
    add("reviewForKeyReqId", mgr->reviewForKeyReqId());
    add("badSeqnoReqId", mgr->badSeqnoReqId());
    add("viewDevicesReqId", mgr->viewDevicesReqId());
    add("canDecryptReqId", mgr->canDecryptReqId());
    return out;
  }

  VeltHostEncryptWindows windows() override {
    auto mgr = VLEncryptIdentifyMgr::shared();
    auto detail = mgr->windowCtrl();
    auto setting = mgr->settingEncryptWindowCtrl();
    // Asks for the escrow service only when the manager says it has one; otherwise escrow stays
    // null and its entry is empty.
    auto escrow = mgr->hasEscrowServiceMgr() ? mgr->escrowServiceMgr()->windowCtrl() : nullptr;
    auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
    auto responsible = ui ? ui->responsibleWindow() : nullptr;
    // The first match names the host, and the responsible window is tested first, so a window that
    // is both responsible and one of the encryption windows reads as the main application. An
    // unknown host goes by its title, and an empty string means the window has no host.
    auto hostName = [&](const std::shared_ptr<NSWindow>& host) -> std::string {
      if (!host) return "";
      if (host == responsible) return "main application";
      if (escrow && host == escrow->window()) return "escrow window";
      if (host == detail->window()) return "encryption window";
      if (setting && host == setting->window()) return "My Account's encryption window";
      return host->title().empty() ? "another window" : host->title();
    };
    // Gives nothing for a window that doesn't exist. The last value, the command, belongs to the
    // escrow window alone and is set afterwards.
    auto entry = [&](const std::shared_ptr<VLEncryptBaseWindowCtrl>& w) -> std::optional<VeltHostEncryptWindowEntry> {
      if (!w) return std::nullopt;
      return VeltHostEncryptWindowEntry{w->isShown(), static_cast<int>(w->currentType()),
                                        hostName(w->window()->hostWindow()), std::nullopt};
    };
    VeltHostEncryptWindows out{entry(detail), entry(setting), entry(escrow)};
    // The entry can be dereferenced here because a non-null escrow window made entry return a
    // value.
    if (escrow && escrow->promptData()) out.escrow->command = escrow->promptData()->commandType();
    return out;
  }

  // Has three outcomes: a refusal, an empty optional while the identity is still on its way, and
  // the list. After the empty one the caller has to ask again, as nothing here waits for the
  // identity.
  std::optional<OutlineAnswer> showOutline(long type) override {
    auto mgr = VLEncryptIdentifyMgr::shared();
    auto data = mgr->identityData();
    if (!data) {
      // The identity comes from the service first.
      if (mgr->getIdentityAndDevices().empty()) return OutlineAnswer::refused("no key-backup service");
      // The request went out and has an id, so this is a wait and not a failure.
      return std::nullopt;
    }
    auto* host = responsibleHost();
    if (!host) return OutlineAnswer::refused("no responsible window");
    // Made on first use and kept, so later calls reload the same window with another tree instead
    // of stacking new ones.
    if (!outline_) {
      outline_ = VLEncryptBaseWindowCtrl::make<VLEncryptBaseWindowCtrl>();
    }
    // Handed to the host only when not on screen already; a repeated call just changes the list.
    if (!outline_->isShown()) host->setAlertWindow(outline_->window());
    outline_->bottomView()->showAllButtons();
    outline_->reloadContentList(treeFor(type, data));
    return OutlineAnswer(outlineRecord(EncryptOutlineTestApi(outline_->infoContentView())));
  }

  OutlineAnswer clickOutlineRow(long row) override {
    return actOnList([row](auto& w) { return w.list().click(row); });
  }

  OutlineAnswer tickOutlineRow(long row) override {
    return actOnList([row](auto& w) { return w.list().tick(row); });
  }

  OutlineAnswer outlineKey(std::optional<std::uint16_t> code) override {
    return actOnList([code](auto& w) {
      // A key the caller couldn't translate arrives as an empty optional. It is refused inside the
      // act, so having no window at all is reported first.
      if (!code) return Result<>::refused("unknown key");
      w.list().key(*code);
      return Result<>::done();
    });
  }

  WindowAnswer openSettings() override {
    // The My Account page, when it is built, opens its own window.
    if (auto page = VLSettingAccountTab::shared()->settingItem(); page && page->isViewLoaded()) {
      page->onEncryptButtonClicked();
      return windowRecord(EncryptWindowTestApi(page->windowCtrl()));
    }
    // Until then, what the page does on its entrance click; the instance is
    // kept here, as the manager holds it weakly.
    auto settings = VLSettingMgr::shared()->window();
    auto* host = dynamic_cast<VLAlertWindowHost*>(settings.get());
    // Checked before the window is made, so a refusal leaves no half-opened window behind.
    if (!host) return WindowAnswer::refused("no Settings window");
    if (!settings_) {
      settings_ = VLEncryptDetailWindowCtrl::create(true);
      VLEncryptIdentifyMgr::shared()->setSettingEncryptWindowCtrl(settings_);
    }
    // The type is set before the window goes to its host, so it comes up with its content chosen.
    // This runs on each call, also for a window that is already shown.
    settings_->updateWindowWithType(VLEncryptWindowTypeActivity);
    if (!settings_->isShown()) host->setAlertWindow(settings_->window());
    return windowRecord(EncryptWindowTestApi(settings_));
  }

  Result<std::string> windowTree(Target window) override {
    // With no window named, the topmost one is meant. The hooks' own list window is passed along
    // so that it counts as a target too.
    auto target = EncryptWindowTestApi::target(apiWindow(window), outline_);
    if (!target) return Result<std::string>::refused(kNoWindow);
    return target->tree();
  }

  WindowAnswer windowState(Target window) override {
    auto target = EncryptWindowTestApi::target(apiWindow(window), outline_);
    if (!target) return WindowAnswer::refused(kNoWindow);
    return windowRecord(*target);
  }

  WindowAnswer press(std::optional<VeltHostEncryptBarButton> button) override {
    return actOnWindow([button](auto& w) {
      if (!button) return Result<>::refused("unknown button");
      // Cast by number, so the hook's and the test API's button enums must agree in order.
      return w.press(static_cast<EncryptWindowTestApi::BarButton>(*button));
    });
  }

  WindowAnswer moreInfo(long row) override {
    return actOnWindow([row](auto& w) { return w.moreInfo(row); });
  }

  WindowAnswer addKey() override {
    return actOnWindow([](auto& w) { return w.addKey(); });
  }

  WindowAnswer done() override {
    return actOnWindow([](auto& w) { return w.done(); });
  }

  // Reports done whatever the key did; the window state in the answer shows the effect.
  WindowAnswer escape() override {
    return actOnWindow([](auto& w) {
      w.escape();
      return Result<>::done();
    });
  }

  WindowAnswer answerAlert(const std::string& title) override {
    return actOnWindow([&title](auto& w) { return w.answerAlert(title); });
  }

  KeyPanelAnswer openKeyPanel(bool input) override {
    auto* host = responsibleHost();
    // Refused before anything is closed, so a panel already open stays open.
    if (!host) return KeyPanelAnswer::refused("no responsible window");
    // A window makes a new panel each time; the one it replaces lets go of its key.
    if (auto open = currentPanel()) open->close();
    // Replaces the hooks' reference, and the old panel is released here unless something else
    // still holds it.
    panel_ = VLEncryptKeyViewCtrl::make();
    host->setAlertView(panel_->view());
    panel_->updateToInputKeyMode(input);
    // A window asks the service for a new key and waits for it.
    if (!input) panel_->showLoadingIndicator(true);
    // Reads the state through the usual lookup, so the answer describes the panel that later calls
    // will act on.
    return keyPanel();
  }

  // Plays the service's part: the caller supplies the key that a panel opened to show one is
  // waiting for.
  KeyPanelAnswer keyGenerated(const std::string& key) override {
    return onPanel([&key](KeyPanelTestApi& p) {
      p.keyGenerated(key);
      return Result<>::done();
    });
  }

  KeyPanelAnswer typeKey(long group, const std::string& text) override {
    return onPanel([&](KeyPanelTestApi& p) { return p.type(group, text); });
  }

  KeyPanelAnswer pasteKey(long group, const std::string& text) override {
    return onPanel([&](KeyPanelTestApi& p) { return p.paste(group, text); });
  }

  KeyPanelAnswer copyKey() override {
    return onPanel([](KeyPanelTestApi& p) {
      p.copy();
      return Result<>::done();
    });
  }

  KeyPanelAnswer confirmKey() override {
    return onPanel([](KeyPanelTestApi& p) { return p.confirm(); });
  }

  KeyPanelAnswer cancelKey() override {
    return onPanel([](KeyPanelTestApi& p) { return p.cancel(); });
  }

  VeltHostKeyPanelState keyPanel() override {
    auto panel = currentPanel();
    // Having no panel is a normal answer here and not a refusal, so a caller can use it to see
    // that the panel has closed.
    if (!panel) return {};
    return keyPanelRecord(KeyPanelTestApi(panel));
  }

 private:
  // What an act on the topmost window answers: its refusal, else what `then` reads.
  template <class Answer, class Act, class Then>
  Answer onTopmost(Act act, Then then) {
    auto window = EncryptWindowTestApi::target(std::nullopt, outline_);
    if (!window) return Answer::refused(kNoWindow);
    // A refused act ends here and the window isn't read. Otherwise the state comes from the same
    // window the act was done on, even if another is on top by now.
    if (Result<> done = act(*window); !done) return Answer::refused(done.refusal());
    return then(*window);
  }

  // Act takes the window and returns a Result; the window's new state becomes the answer.
  // actOnList does the same but answers with the list's rows.
  template <class Act>
  WindowAnswer actOnWindow(Act act) {
    return onTopmost<WindowAnswer>(act, [](auto& w) { return windowRecord(w); });
  }

  template <class Act>
  OutlineAnswer actOnList(Act act) {
    return onTopmost<OutlineAnswer>(act, [](auto& w) { return outlineRecord(w.list()); });
  }

  static std::optional<EncryptWindowTestApi::Window> apiWindow(Target window) {
    // An empty value is passed on as it is, since the test API takes it to mean the topmost
    // window.
    if (!window) return std::nullopt;
    return static_cast<EncryptWindowTestApi::Window>(*window);
  }

  std::shared_ptr<NSTreeNode> treeFor(long type, const std::shared_ptr<VLEncryptIdentityData>& data) {
    switch (type) {
      case VLEncryptWindowTypeProvisionFirst:
        return factory_.getFirstDevicePromptNodes(data);
      case VLEncryptWindowTypeCanDecrypt:
        return factory_.getCanDecryptDevicesPromptNodes(data);
      case VLEncryptWindowTypeProvisionSecond:
        return factory_.getEscrowUnAuthActivityNodes(data);
      // Any other number, known type or not, gets the user's activity list, so showOutline doesn't
      // refuse a type.
      default:
        return factory_.getUserActivityNodes(data);
    }
  }

  // An encryption window's panel on screen, else the hooks' own over the main window.
  std::shared_ptr<VLEncryptKeyViewCtrl> currentPanel() const {
    if (auto shown = EncryptWindowTestApi::shownKeyPanel(outline_)) return shown;
    auto* host = responsibleHost();
    // The hooks' panel counts only while the main window still shows its view. Once that view is
    // replaced or taken down, panel_ is still set but the answer is null.
    return panel_ && host && host->alertView() == panel_->view() ? panel_ : nullptr;
  }

  template <class Act>
  KeyPanelAnswer onPanel(Act act) {
    auto panel = currentPanel();
    if (!panel) return KeyPanelAnswer::refused("no key panel shown");
    KeyPanelTestApi api(panel);
    if (Result<> done = act(api); !done) return KeyPanelAnswer::refused(done.refusal());
    // Looks the panel up again instead of reading the one acted on: after a confirm or cancel that
    // closed it, the answer is the empty record.
    return keyPanel();
  }

  // Null until the first showOutline. EncryptWindowTestApi gets it with each lookup, so the calls
  // before that pass null.
  std::shared_ptr<VLEncryptBaseWindowCtrl> outline_;
  // The strong reference that keeps the Settings window alive between calls; it is used only while
  // the My Account page isn't built.
  std::shared_ptr<VLEncryptDetailWindowCtrl> settings_;
  VLEncryptDataFactory factory_;
  std::shared_ptr<VLEncryptKeyViewCtrl> panel_;
};

// Runs while statics are set up and gives the registry the single instance, so the windows held
// above live as long as the registry keeps it.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostEncryptHooks>(std::make_unique<EncryptHooks>());

}  // namespace
