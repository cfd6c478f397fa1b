#pragma once

// What the avatar tiles of the effects page show, as their test APIs read
// it. Header-only and standard library only: velt-host reads them from the
// hooks' answers.

#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct AvatarTileLooks {
  bool editButton = false;
  bool lastUsedBadge = false;
};

// A row of a tile's edit menu.
struct AvatarMenuEntry {
  bool separator = false;
  std::string title;
  bool enabled = false;
  std::string tip;
};

// A delete confirmation on screen: its text, and whether it is a window of
// its own rather than attached to the page's.
struct AvatarConfirmation {
  std::string text;
  bool ownWindow = false;
};

struct AvatarSignedOutCard {
  std::string title, text;
  bool signIn = false;
  std::string link;
};

struct AvatarWebSettingsTile {
  std::string title, leadIn, link;
};

// What the Avatars part shows beside its tiles.
struct AvatarNotices {
  std::optional<AvatarSignedOutCard> card;
  std::optional<AvatarWebSettingsTile> webSettings;
};

// What the web-settings link asked: the conference's or the service's
// calls, and the browser notes posted.
struct AvatarWebSettingsClick {
  std::vector<std::string> asked;
  int notes = 0;
};

// The mask over a host page while the avatar editor is open.
struct AvatarWindowMask {
  bool shown = false;
  double alpha = 0;
  bool pointerMonitor = false, keyMonitor = false;
};

// What an avatar tile of a section shows; kind names it ("none", "animal", ...).
struct AvatarTileState {
  std::string kind, name;
  bool selected = false, effective = false, lastUsed = false, dataReady = false, downloading = false, disabled = false;
  std::string tip;
};

struct AnimalAvatarTile : AvatarTileState {
  // What a screen reader reads on it.
  std::string reads;
};

struct AnimalAvatarsState {
  bool enabled = false;
  std::string header, headerLabel;
  double headerHeight = 0;
  std::vector<AnimalAvatarTile> tiles;
  bool keepForAllMeetings = false;
};

}  // namespace velt_testing
