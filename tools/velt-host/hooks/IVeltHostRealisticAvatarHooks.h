#pragma once

// The realistic avatars of this process's copy: its facade (the switch only
// tests and velt-host turn, what it answers, its garments, the video
// model's download), the creation flow as its user and its service work it,
// one step's page shown alone, and the tip and outfit strip a step holds.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Realistic/RealisticAvatarRecords.h"
#include "testing/Result.h"

enum class VeltHostRATipAction { None, Show, Update, Hide };
enum class VeltHostRAOutfitAction { List, Download, Refresh, Select };

class IVeltHostRealisticAvatarHooks : public VeltHostHookArea {
 public:
  template <class T = void>
  using Answer = velt_testing::Result<T>;

  virtual Answer<velt_testing::RAFacadeState> setEnabled(bool on) = 0;
  virtual Answer<velt_testing::RAFacadeState> facade() = 0;
  virtual Answer<std::vector<velt_testing::RAGarment>> garments() = 0;
  // Whether the facade accepted the request.
  virtual Answer<bool> modelDownload() = 0;

  // open: a flow in a window of its own when none is shown.
  virtual Answer<velt_testing::RAFlowShown> flow(bool open) = 0;
  virtual Answer<> closeFlow() = 0;
  virtual Answer<> flowEscape() = 0;
  // A page's report by its callback's name; the image from a file (empty: none).
  virtual Answer<> report(const std::string& callback, const std::string& imageFile, const std::string& message) = 0;
  // For the flow's own id unless one (type, index) is given.
  virtual Answer<> generated(std::uint32_t result, std::optional<std::pair<std::int32_t, std::int32_t>> id) = 0;
  // Step 0 takes the page shown alone away.
  virtual Answer<> showStepAlone(std::uint64_t step, const velt_testing::RAHandOver& inputs) = 0;
  virtual Answer<> handToAlone(const velt_testing::RAHandOver& inputs) = 0;

  // An icon by its resource name, empty for none; text nullopt for nil.
  virtual Answer<velt_testing::RATipState> tip(VeltHostRATipAction action, const std::string& icon,
                                               const std::optional<std::string>& text) = 0;
  // Entries from 1; List remakes the strip, as the step does on every reload.
  virtual Answer<velt_testing::RAStripState> outfits(VeltHostRAOutfitAction action, long entry) = 0;
};
