// velt-host commands for the Meetings & Webinars page's host side: the
// personal wallpaper window as its user works it, and the in-meeting apps
// platform's posts. The platform and the settings service's personal
// wallpapers run over a small catalogue velt-host writes at start and
// removes when it ends.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/SimulatedVappPlatform.h"
#include "App/VLVappInstanceEventsProtocol.h"
#include "App/VappHostControls.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Foundation/NSRunLoop.h"
#include "VeltHostCommand.h"
#include "VeltHostMeetingHost.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "hooks/IVeltHostWallpaperHooks.h"
#include "ps/Controls.h"

namespace fs = std::filesystem;

namespace {

// Plays the host's part for the meeting page, from a catalogue written to a scratch folder the
// first time it is needed. Installing the host sets the platform's facts and points it at that
// folder, while the same step gives the settings service its wallpapers. The gallery commands act
// through the wallpaper hooks, and pick and retry let pending work finish before printing the
// window. The apps commands read the platform directly or post events as it would, then print the
// list the page's data model holds.
std::ostream& out() { return VeltHostProcess::out(); }

// A 1 x 1 PNG, for icons, wallpapers and thumbnails.
constexpr unsigned char kPixelPNG[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
    0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Creates the parent folders first, because an output stream does not make them. The stream is a
// temporary that closes at the end of its statement, so the file is complete when this returns and
// can be copied straight away. Binary mode keeps line-end bytes in the image from being
// translated.
void writePNG(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPixelPNG), sizeof(kPixelPNG));
}

// The catalogue: three apps (one without an icon), three wallpapers (one
// downloaded, one to download, one with a blank path).
struct MeetingHome {
  // Initialised before the constructor's body runs, which builds every path from it.
  fs::path root = VeltHostProcess::scratchFolder("meeting");
  MeetingHome() {
    writePNG(root / "apps/icons/whiteboard.png");
    writePNG(root / "apps/icons/polls.png");
    // This stream relies on the icons written above, whose parent folders include apps. Icon paths
    // are relative to that folder, and the empty one is the app without an icon.
    std::ofstream(root / "apps/apps.json")
        << nlohmann::json::array({{{"appid", "whiteboard"}, {"name", "Whiteboard"}, {"icon", "icons/whiteboard.png"}},
                                  {{"appid", "polls"}, {"name", "Polls"}, {"icon", "icons/polls.png"}},
                                  {{"appid", "notes"}, {"name", "Notes"}, {"icon", ""}}});
    auto wallpapers = root / "wallpapers";
    std::vector<ps_controls::PersonalWallpaper> catalogue;
    for (const char* id : {"aurora", "harbor", "meadow"}) {
      // The source is what a download would deliver, and it is kept apart from the place where the
      // finished image belongs, so a wallpaper can have a source and still not be downloaded.
      writePNG(wallpapers / "sources" / (std::string(id) + ".png"));
      writePNG(wallpapers / "thumbs" / (std::string(id) + ".png"));
      std::string name = id;
      // Makes the title from the id by shifting the first letter to upper case: "harbor" becomes
      // "Harbor". This holds for ids that start with a plain lower-case letter, as these three do.
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      // The comparison uses the title, not the id, so it depends on the line above. Meadow gets
      // two spaces as its path; the others get a path directly under wallpapers.
      std::string image = name == "Meadow" ? "  " : (wallpapers / (std::string(id) + ".png")).string();
      catalogue.push_back({{Bsk::CStringT<char>(id), Bsk::CStringT<char>(name), Bsk::CStringT<char>(image),
                            Bsk::CStringT<char>((wallpapers / "thumbs" / (std::string(id) + ".png")).string())},
                           wallpapers / "sources" / (std::string(id) + ".png")});
    }
    // Puts a file at aurora's image path, which makes it the downloaded one. Harbor's path stays
    // without a file until something downloads it.
    fs::copy_file(wallpapers / "sources/aurora.png", wallpapers / "aurora.png");
    ps_controls::setPersonalWallpapers(std::move(catalogue), {Bsk::CStringT<char>(""), 0, 1});
  }
};

// Built on the first call and kept until the program exits, so the catalogue is written once
// however often it is asked for.
MeetingHome& home() {
  static MeetingHome h;
  return h;
}

IVeltHostWallpaperHooks& wallpaper() { return VeltHostProcess::hooks().area<IVeltHostWallpaperHooks>(); }

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when one is added. None leaves the switch and shares the final return.
const char* downloadWord(VeltHostWallpaperDownload d) {
  switch (d) {
    case VeltHostWallpaperDownload::Downloaded:
      return "downloaded";
    case VeltHostWallpaperDownload::Failed:
      return "failed";
    case VeltHostWallpaperDownload::None:
      break;
  }
  return "none";
}

// Prints either the refusal or the full window state, and returns which of the two it was, so that
// commands can return its result directly.
bool printGallery(const IVeltHostWallpaperHooks::Answer& answer) {
  if (!answer) {
    out() << "  " << answer.refusal() << "\n";
    return false;
  }
  const auto& state = answer.value();
  out() << "  window \"" << state.title << "\": " << (state.visible ? "visible" : "closed")
        << (state.key ? ", key" : "") << ", frame " << state.x << " " << state.y << " " << state.width << " x "
        << state.height << ", style " << state.styleMask << ", behaviour " << state.collectionBehavior << "\n";
  out() << "  subtitle \"" << state.subtitle << "\", transparency " << (state.transparencyHidden ? "hidden" : "shown")
        << " " << (state.transparencyChecked ? "checked" : "unchecked") << " " << state.transparency
        << ", content mode " << state.contentMode << "\n";
  // With nothing selected this is empty, and no item with a non-empty id gets the star.
  std::string selected = state.selected.value_or("");
  int n = 0;
  for (const auto& item : state.items) {
    // The number printed is the one gallery-pick and gallery-retry take. A selected second item
    // reads "2 * harbor". Whether the image is present is looked up on disk, separately from the
    // download state the window reports.
    out() << "  " << ++n << (item.id == selected ? " * " : "   ") << item.id << " \"" << item.title << "\" "
          << downloadWord(item.download) << (fs::exists(item.path) ? ", image present" : "") << "\n";
  }
  if (n == 0) out() << "  no wallpapers\n";
  for (const auto& report : state.reports) out() << "  reported: " << report << "\n";
  return true;
}

// The n the user names (1 = first) as the gallery's index.
template <class Act>
bool galleryItemAct(const std::vector<std::string>& a, Act act) {
  // Shared by pick and retry, which differ only in the act passed in. Numbers below 1 are turned
  // away, and the rest are shifted: 3 becomes index 2. A number beyond the last item is left to
  // the hook to answer.
  long n = 0;
  if (a.size() != 1 || !velt_host::toInt(a[0], n) || n < 1) return false;
  auto answer = act(wallpaper(), n - 1);
  if (!answer) return printGallery(answer);
  ps_controls::drainServiceThread();  // a download it started reports on the service's thread
  // Runs after the service's thread is drained, so that whatever that thread handed to the main
  // loop is handled as well.
  NSRunLoop::mainRunLoop().runUntilIdle();
  // Asks for the state again, since the act's own answer was taken before the download and the
  // queued work had run.
  return printGallery(wallpaper().state());
}

void printApps() {
  // Reads the list from the data model's own description, so what is printed is what the page
  // holds, not what the platform holds. printPlatform gives the other side.
  auto apps = CMeetingSettingDataModel::GetInstance()->describe()["states"]["selectedApps"];
  if (apps.empty()) out() << "  apps list: empty\n";
  for (const auto& app : apps) {
    if (app.is_null()) continue;
    // Only the icon's file name is printed, as the folder before it can differ from run to run: a
    // path ending in icons/polls.png shows as polls.png.
    out() << "  app " << app["appId"].get<std::string>() << " \"" << app["name"].get<std::string>() << "\" auto-open "
          << app["autoOpenType"].get<int>() << ", icon " << fs::path(app["icon"].get<std::string>()).filename().string()
          << "\n";
  }
}

// The platform's side: its apps with their auto-open types, the keep-apps-open
// setting and what the module asked of it since the last look.
bool printPlatform() {
  auto platform = app_controls::vappPlatform();
  if (!platform) return false;
  std::vector<velt_apps::AutoOpenAppInfo> records;
  platform->getAutoOpenAppsInfo(&records);
  for (const auto& app : platform->getInstallAppsList()) {
    // An app without a record keeps type 0, so an installed app is listed even if auto-open was
    // never set for it.
    int type = 0;
    for (const auto& r : records)
      if (r.appId.str() == app["appid"].get<std::string>()) type = r.autoOpenType;
    out() << "  " << app["appid"].get<std::string>() << " \"" << app["name"].get<std::string>() << "\" auto-open "
          << type << "\n";
  }
  out() << "  keep apps open: " << (platform->getKeepAppsOpenSetting() ? "yes" : "no") << "\n";
  for (const auto& call : platform->takeCalls()) out() << "  asked: " << call << "\n";
  return true;
}

// Turns the command's words into one post. The events with arguments are matched first, together
// with their word counts; whatever is left must be a single word. So "rename polls" fails the
// first test and is turned away by the count check. Each accepted event ends with the loop run
// until idle and the page's list printed.
bool appsEvent(const std::vector<std::string>& a) {
  if (a.empty()) return false;
  const auto& what = a[0];
  using Target = VLVappInstanceEventsProtocol;
  if (what == "rename" && (a.size() == 3 || a.size() == 4)) {
    // The icon is optional, and a missing one is posted as empty text.
    app_controls::postUpdateVapp(a[1], a[2], a.size() == 4 ? a[3] : "");
  } else if (what == "type" && a.size() == 3) {
    long type = 0;
    if (!velt_host::toInt(a[2], type)) return false;
    // The number comes last in the command but first in the call, so the id and the type swap
    // places here.
    app_controls::postVappEvent(
        [&](Target& t) { t.updateVeltAppsWithAutoOpenType(static_cast<std::int32_t>(type), a[1]); });
  } else if (a.size() != 1) {
    return false;
  } else if (what == "manage") {
    app_controls::postVappEvent([](Target& t) { t.autoOpenManageBtnClick(); });
  } else if (what == "limit-tip") {
    app_controls::postVappEvent([](Target& t) { t.keepAppsLimitTipIfNeeded(); });
  } else if (what == "open-settings") {
    app_controls::postVappEvent([](Target& t) { t.openAutoOpenSettings(); });
  } else if (what == "open-menu") {
    app_controls::postVappEvent([](Target& t) { t.openAppSettingMenu(); });
  } else if (what == "apps") {
    // The list is fetched once, before the post, so every target gets the same one.
    auto list = app_controls::vappPlatform()->getInstallAppsList();
    app_controls::postVappEvent([&](Target& t) { t.updateVeltAppsWithDatas(list); });
  } else {
    return false;
  }
  NSRunLoop::mainRunLoop().runUntilIdle();
  printApps();
  return true;
}

}  // namespace

// Sets the facts before the platform is installed, so they are in place from its start. The call
// to home() also writes the catalogue and hands the wallpapers to the settings service, so the
// gallery commands depend on this too.
void velt_host::installMeetingHost() {
  auto& facts = app_controls::vappPlatformFacts();
  facts.openedInMeeting = {"whiteboard"};
  facts.manageUrl = "https://apps.velt.example/manage";
  app_controls::installVappPlatform(home().root / "apps");
}

namespace {

VeltHostCommandList commands() {
  return {
      {"gallery",
       {"gallery", "prints the personal wallpaper window and its gallery",
        [](auto& a) { return a.empty() && printGallery(wallpaper().state()); }}},
      {"gallery-pick",
       {"gallery-pick <n>", "the user chooses wallpaper n (1 = first) in the gallery",
        [](auto& a) { return galleryItemAct(a, [](auto& w, long i) { return w.pick(i); }); }}},
      {"gallery-retry",
       {"gallery-retry <n>", "the user retries the download of wallpaper n",
        [](auto& a) { return galleryItemAct(a, [](auto& w, long i) { return w.retry(i); }); }}},
      {"gallery-layout",
       {"gallery-layout <content-mode>", "the user changes how the wallpaper is laid out",
        [](auto& a) {
          long mode = 0;
          // Only negative modes are turned away here; which of the others mean something is left
          // to the hook. Its answer is printed as it stands, without running the loop as pick and
          // retry do.
          if (a.size() != 1 || !velt_host::toInt(a[0], mode) || mode < 0) return false;
          return printGallery(wallpaper().setLayout(mode));
        }}},
      {"gallery-close",
       {"gallery-close", "the user closes the wallpaper window",
        [](auto& a) { return a.empty() && printGallery(wallpaper().close()); }}},
      {"apps",
       {"apps", "prints the apps platform: its apps, keep-apps-open and what the module asked of it",
        [](auto& a) { return a.empty() && printPlatform(); }}},
      {"apps-event",
       {"apps-event <manage|limit-tip|rename ID NAME [ICON]|type ID TYPE|open-settings|open-menu|apps>",
        "the apps platform posts to its targets (apps: its installed list); prints the panel's apps list",
        [](auto& a) { return appsEvent(a); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(4300, commands());

}  // namespace
