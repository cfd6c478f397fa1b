#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <streambuf>
#include <optional>
#include <string>
#include <vector>

#include "VeltSettingEntry.h"

// Plays the host application: runs commands, one per line, against the
// loaded module and the simulated host's controls.
class VeltHostScript {
 public:
  // What the next face checks of a photo find (VeltHostRealisticAvatarPhotoCommands.cpp), for ra-host.
  static bool setRealisticAvatarFaceFinding(const std::string& finding);
  // Prints My Account's lists and encryption entrance (VeltHostAccountDevicesCommands.cpp).
  static void printAccountDevices();
  VeltHostScript(const VeltSettingEntryPoints& module, std::ostream& out);
  ~VeltHostScript();
  VeltHostScript(const VeltHostScript&) = delete;
  VeltHostScript& operator=(const VeltHostScript&) = delete;

  // Answers NO when a command failed; the script goes on after a failure. A
  // failed command that printed nothing was given the wrong words and is
  // followed by its usage line; one that could not act says why itself.
  bool run(std::istream& in);
  bool runLine(const std::string& line);
  static std::string help();
  static const char* tour();
  // A whole word as a number; NO for anything else.
  static bool toInt(const std::string& text, long& value);
  // Names of sections and tiles may have spaces: the words from `from` on,
  // joined, double quotes around them taken off; and the first name of the
  // words (a run in double quotes, else one word), `rest` being where the
  // words after it begin (empty for an unclosed quote).
  static std::string joinedName(const std::vector<std::string>& words, std::size_t from = 0);
  static std::string leadingName(const std::vector<std::string>& words, std::size_t& rest);
  // Prints the panel scrolls made after the first `from`; answers how many.
  static std::size_t printScrollsSince(std::size_t from);
  // "ra-host generated <result> [type index]": the service's result reaches
  // the creation flow (VeltHostRealisticAvatarFlowCommands.cpp).
  static bool playRealisticAvatarGenerated(const std::vector<std::string>& args);

 private:
  using Command = std::function<bool(const std::vector<std::string>& args)>;
  struct Entry {
    std::string usage;
    std::string summary;
    Command command;
  };
  static const std::vector<std::pair<std::string, Entry>>& table();
  // URL actions, the bus, host events and the menu (VeltHostBusCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> busCommands();
  static std::vector<std::pair<std::string, Entry>> appearanceContentCommands();
  // Page types, side-bar clicks and keys (VeltHostWindowCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> windowCommands();
  // Colour theme, lock and appearance (VeltHostThemeCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> themeCommands();
  // The crypto bundle, the encryption manager's entries, the key-backup
  // service and the notification (VeltHostEncryptCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> encryptCommands();
  // Component downloads (VeltHostDownloadCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> downloadCommands();
  // The download prompt panels (VeltHostDownloadPanelCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> downloadPanelCommands();
  // Language packs and the Inter font (VeltHostLanguageCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> languageCommands();
  // The ringtone package and the network's reachability (VeltHostRingtoneCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> ringtoneCommands();
  // The service's notices and escrow prompts, toasts, the alert and the
  // encryption windows (VeltHostEncryptResultCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> encryptResultCommands();
  // The encryption outline and the backup-key panel (VeltHostEncryptOutlineCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> encryptOutlineCommands();
  // The user's hand on an encryption window (VeltHostEncryptWindowCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> encryptWindowCommands();
  // Audio devices and noise suppression through the settings service (VeltHostAudioCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> audioCommands();
  // The Audio page's controller: its alert, component answer, flags, and the
  // host's call-status and policy events (VeltHostAudioControllerCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> audioControllerCommands();
  // The unmute-privacy dialog (VeltHostUnmuteCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> unmuteCommands();
  // The virtual audio driver installer (VeltHostAudioDriverCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> audioDriverCommands();
  // A meeting's own Audio settings page (VeltHostMeetingPageCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> meetingPageCommands();
  // Records of what the Audio controller does: cleared, then printed after the loop ran.
  static void startAudioRecords();
  static bool printAudioRecords();
  // The controller's personal-voice alert: NO when none is up. An empty
  // title presses Escape.
  static bool printAudioAlert();
  static bool answerAudioAlert(const std::string& title);
  // The Statistics, Recording, Share Screen and Accessibility pages' host side (VeltHostPanelCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> panelCommands();
  // The Keyboard Shortcuts page (VeltHostShortcutsCommands.cpp); "record"
  // with an entry and a combination records a shortcut.
  static std::vector<std::pair<std::string, Entry>> shortcutsCommands();
  static bool recordShortcut(const std::vector<std::string>& args);
  // What the host registers and broadcasts to the built-in tabs (VeltHostTabsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> tabsCommands();
  // The effects manager: its window, pages, answers and the camera start (VeltHostEffectsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> effectsCommands();
  // The effects page's camera preview, camera pictures, status and switch (VeltHostPreviewCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> previewCommands();
  // The effects page's sections by name and the studio effects (VeltHostStudioCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> studioCommands();
  static std::vector<std::pair<std::string, Entry>> effectsPageCommands();
  // The page's tiles: hover, a background's remove button and its confirmation (VeltHostEffectsTilesCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> effectsTileCommands();
  static bool answerBackgroundConfirmation(const std::string& action, const std::string& button);
  // The effects page's tab strip, scrolling and frames, the host's page (VeltHostEffectsTabsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> effectsTabsCommands();
  // The effects page's search entries, green-screen flag and create-background flow (VeltHostCreateBackgroundCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> createBackgroundCommands();
  static bool printEffectsFrames(long scene);
  // The Video tab's tiles and the meeting's camera appearance (VeltHostVideoTabCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> videoTabCommands();
  // The Filters section, the effects alerts and the service's effects callbacks (VeltHostFiltersCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> filtersCommands();
  // The Filters section and the effects alerts, for the page-wide commands (VeltHostFiltersCommands.cpp).
  static bool printFiltersAndAlerts(bool reload);
  static bool clickFilter(const std::string& name);
  static bool switchFilters();
  // Presses a button (Escape when the title is empty) of the effects alert on
  // screen, the Backgrounds section's or the manager's; false when none shows.
  static bool answerEffectsAlert(const std::string& title);
  // The Avatars section, its editor and the backend's avatar events (VeltHostAvatarCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> avatarCommands();
  // The avatar tiles' edit menu, the signed-out card, the web-settings tile
  // and the mask over a host page (VeltHostAvatarTileCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> avatarTileCommands();
  static std::vector<std::pair<std::string, Entry>> avatarCreatorCommands();
  static bool printAvatarNotices();
  // Answers the avatar tile's delete confirmation; false when none shows.
  static bool answerAvatarConfirmation(const std::string& button);
  // Virtual key codes by name, after any modifiers ("shift-tab", "cmd-q");
  // a number is taken as a code (VeltHostWindowCommands.cpp).
  static bool keyCodeOf(std::string name, long& code, unsigned long long& flags);
  static bool printAvatars();
  // The entry of that title in an effects tile's menu on screen, chosen as
  // the user does; nullopt when no such menu is shown.
  static std::optional<bool> chooseInEffectsMenu(const std::string& title);
  static bool clickAvatar(const std::string& name);
  static bool switchAvatars();
  static std::vector<std::pair<std::string, Entry>> animalAvatarCommands();
  // The realistic-avatar facade and its host facts (VeltHostRealisticAvatarCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> realisticAvatarCommands();
  // The likeness-check step (VeltHostRAVerifyIdentityCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> raVerifyIdentityCommands();
  // The realistic-avatar creation flow (VeltHostRealisticAvatarFlowCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> realisticAvatarFlowCommands();
  // The flow's appearance and outfit steps shown alone (VeltHostRAStepsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> raStepsCommands();
  // The flow's photo preview, photo error, generating, ready and creation-failed pages (VeltHostRAPagesCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> raPagesCommands();
  static std::vector<std::pair<std::string, Entry>> photoGeneratedCommands();
  // The photo step and the appearance panel (VeltHostRealisticAvatarPhotoCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> realisticAvatarPhotoCommands();
  static bool printAnimalAvatars();
  static bool clickAnimalAvatar(const std::string& name);
  static bool switchAnimalAvatars();
  // The studio rows, for the page-wide commands (VeltHostStudioCommands.cpp):
  // the page's sections with colours and sliders; a click on a row's tile by
  // name or position.
  static bool printStudioPage(const std::vector<std::string>& args);
  static bool isStudioRow(const std::string& firstWord);
  static bool clickStudio(const std::string& section, const std::string& tile);
  // The test wizard's page (VeltHostWizardCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> wizardCommands();
  // The personal wallpaper window and the apps platform's posts (VeltHostMeetingCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> meetingCommands();
  // The My Account tab and page (VeltHostAccountCommands.cpp): "account
  // <field> <value>" sets a main-application fact, and a click presses a
  // page button by its property name.
  static std::vector<std::pair<std::string, Entry>> accountCommands();
  static bool setAccountField(const std::vector<std::string>& args);
  // The profile menu at the avatar (VeltHostProfileMenuCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> profileMenuCommands();
  // The profile menu, the account menu and the credits popup as they are now.
  static bool printProfileMenuState();
  static bool clickAccountControl(const std::string& name);
  // The lists and entrance of My Account (VeltHostAccountDevicesCommands.cpp):
  // a click of their controls (handled NO for another control), the
  // confirmation's buttons (NO when none is open) and the lists' print.
  static std::vector<std::pair<std::string, Entry>> accountDevicesCommands();
  static bool clickAccountDevice(const std::string& name, const std::string& row, bool& handled);
  static bool answerAccountConfirmation(const std::string& title);
  // Smart-recognition enrolment and the unified web views
  // (VeltHostAccountEnrolmentCommands.cpp): the section's alert (NO when
  // none is up) and the web-nav verbs of a unified web view.
  static std::vector<std::pair<std::string, Entry>> accountEnrolmentCommands();
  static bool answerAccountEnrolmentAlert(const std::string& title);
  static bool isUnifyWebNav(const std::vector<std::string>& args);
  static bool unifyWebNav(const std::vector<std::string>& args);
  // The network diagnostics window (VeltHostDiagnosticsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> diagnosticsCommands();
  // The clips web view (VeltHostClipsCommands.cpp).
  static std::vector<std::pair<std::string, Entry>> clipsCommands();

 public:
  // The apps platform and the personal wallpapers over velt-host's catalogue.
  static void installMeetingHost();
  // The host's string table: the keys the module fills with arguments keep
  // their placeholders (VeltHostStringTable.cpp).
  static void loadStringTable();

 private:
  static std::vector<std::pair<std::string, Entry>> withBusCommands(std::vector<std::pair<std::string, Entry>> commands);
  void printTabs();
  void printSearch();

  const VeltSettingEntryPoints& module_;
  std::ostream& out_;
  // Between the stream and its buffer: counts what commands print.
  std::unique_ptr<std::streambuf> counter_;
  std::streambuf* original_ = nullptr;
  friend struct VeltHostCommands;
};
