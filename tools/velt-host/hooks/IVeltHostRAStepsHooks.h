#pragma once

// The realistic-avatar flow's pages of this process's copy on screen (the
// wizard's, or one shown alone), as their user works them: the appearance
// and outfit steps (1, 6), the photo step (2) and its camera appearance
// panel with its content, the likeness check (5) and its service, the
// result pages (3, 4, 7, 8, 9) and the host's redraw reports.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Realistic/RealisticAvatarRecords.h"
#include "testing/Result.h"

enum class VeltHostRAPanelClick { Inside, Outside, Anchor, Host };
enum class VeltHostRAPagesEvent { PreviewReady, ForceUpdate, FrameSize };
enum class VeltHostRAVerifyFact { Verify, VerifyError, Refuse, Moderation };

class IVeltHostRAStepsHooks : public VeltHostHookArea {
 public:
  template <class T = void>
  using Answer = velt_testing::Result<T>;
  using Lines = std::vector<std::string>;

  // Steps 1 and 6; keys left, right, up, down, tab; tiles from 1.
  virtual Answer<velt_testing::RAChooseState> chooseStep() = 0;
  virtual Answer<velt_testing::RAChooseState> clickChoose(const std::string& name) = 0;
  virtual Answer<velt_testing::RAChooseState> chooseKey(const std::string& key) = 0;
  virtual Answer<velt_testing::RAChooseState> pickOutfit(long tile) = 0;

  // Steps 3, 4, 7, 8 and 9, each answered as the page's lines.
  virtual Answer<Lines> resultPage() = 0;
  virtual Answer<Lines> clickResult(const std::string& button) = 0;
  // ForceUpdate takes the flags, FrameSize the scene; the lines start with what was heard.
  virtual Answer<Lines> resultHost(VeltHostRAPagesEvent event, std::uint64_t value) = 0;
  virtual Answer<Lines> resizeResult(double width) = 0;

  // Step 2 and its panel.
  virtual Answer<velt_testing::RAPhotoStepState> photoStep() = 0;
  virtual Answer<> clickPhoto(const std::string& name) = 0;
  virtual Answer<> photoMenu(const std::string& title) = 0;
  virtual Answer<velt_testing::RAPanelState> panel() = 0;
  // Nowhere (nullopt) and keys but Escape are refused.
  virtual Answer<> clickPanel(std::optional<VeltHostRAPanelClick> where, double x, double y) = 0;
  virtual Answer<> panelKey(std::uint16_t code) = 0;

  // Step 5; Refuse takes enable, update or disable as its request.
  virtual Answer<velt_testing::RAVerifyState> verifyStep() = 0;
  virtual Answer<> clickVerify(const std::string& button) = 0;
  virtual Answer<> verifyHost(VeltHostRAVerifyFact fact, std::int64_t value, const std::string& request) = 0;

  // The panel's content; toggles touch-up, low-light, portrait, auto-framing.
  virtual Answer<velt_testing::RAContentState> panelContent() = 0;
  virtual Answer<> togglePanel(const std::string& name) = 0;
  virtual Answer<> slidePanel(const std::string& name, double value) = 0;
  virtual Answer<> setPanelMode(const std::string& mode) = 0;
  virtual Answer<> keyboardAccess(bool on) = 0;
};
