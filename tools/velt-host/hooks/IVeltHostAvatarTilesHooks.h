#pragma once

// The avatar tiles of the effects page on screen (the stand-alone window's,
// else the first live page's) and the host page's mask while the avatar
// editor is open, as their user works them; and a choice in the kit's
// pop-up menu on screen, whichever tile opened it. Refused without this
// process's effects manager.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Effects/AvatarTilesRecords.h"
#include "testing/Result.h"

struct VeltHostAvatarEditorOpened {
  bool open = false;
  // A mask covers the host page.
  bool mask = false;
};

class IVeltHostAvatarTilesHooks : public VeltHostHookArea {
 public:
  template <class T = void>
  using Result = velt_testing::Result<T>;
  using Confirmation = std::optional<velt_testing::AvatarConfirmation>;

  // The pointer moves onto the tile of that name.
  virtual Result<velt_testing::AvatarTileLooks> hover(const std::string& name) = 0;
  // Hovers the tile and clicks its edit button; answers the menu it opens.
  virtual Result<std::vector<velt_testing::AvatarMenuEntry>> openMenu(const std::string& name) = 0;
  // Once what the tile started has run, its delete confirmation (none when
  // it shows none), which answerDelete then presses.
  virtual Result<Confirmation> deleteAlert(const std::string& name) = 0;
  // Presses a button of the confirmation deleteAlert answered last; answers
  // it once the press has run.
  virtual Result<Confirmation> answerDelete(const std::string& button) = 0;
  virtual Result<velt_testing::AvatarNotices> notices() = 0;
  virtual Result<velt_testing::AvatarWebSettingsClick> clickWebSettings() = 0;
  // The addresses Learn more opened.
  virtual Result<std::vector<std::string>> clickLearnMore() = 0;
  // Opens the avatar editor over the host page (made by effects-embed).
  virtual Result<VeltHostAvatarEditorOpened> openEditor() = 0;
  // The host page's mask; none while none covers it.
  virtual Result<std::optional<velt_testing::AvatarWindowMask>> mask() = 0;
  // Whether a key typed into the covered page gets past the mask.
  virtual Result<bool> maskKey(std::uint16_t code, std::uint64_t flags) = 0;
  // Chooses the entry of that title in the pop-up menu on screen and runs
  // what it started; nullopt when no menu is on screen.
  virtual std::optional<Result<>> chooseInMenu(const std::string& title) = 0;
};
