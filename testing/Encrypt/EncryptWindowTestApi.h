#pragma once

// An encryption window as its user works it: the bar's buttons, a row's
// more-info panel, the confirmation in its slot, Escape; and what it shows.
// Its view tree prints secret key fields as lengths.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Encrypt/EncryptOutlineTestApi.h"
#include "testing/Result.h"

class VLEncryptBaseWindowCtrl;
class VLEncryptKeyViewCtrl;

namespace velt_testing {

class EncryptWindowTestApi {
 public:
  // The My Account page's window, the main one, the escrow one, and one a
  // harness shows its list in (its caller's `outline`).
  enum class Window { Settings, Main, Escrow, Outline };
  enum class BarButton { Cancel, Enter, Add, Save };
  enum class Slot { Empty, KeyPanel, MoreInfoPanel, Alert, Other };
  struct Button {
    std::string title;
    bool enabled = false, loading = false;
  };
  struct MoreInfoRow {
    std::string title, desc;
    double height = 0;
  };
  struct MoreInfo {
    bool headerShown = false;
    std::string headerTitle, headerText;
    bool addKey = false;
    std::vector<MoreInfoRow> rows;
  };
  struct State {
    bool shown = false;
    int type = 0;
    std::string title, text;
    std::vector<Button> buttons;  // as the bar shows them, left to right
    Slot slot = Slot::Empty;
    std::optional<std::string> alert;  // the confirmation's text, in the slot
    std::optional<MoreInfo> moreInfo;  // in the slot
    std::vector<std::string> toasts;
  };

  explicit EncryptWindowTestApi(std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl);
  // The window of that kind, or else the topmost shown one (not the host of
  // another shown one); nullopt when there is none.
  static std::optional<EncryptWindowTestApi> target(std::optional<Window> which,
                                                    const std::shared_ptr<VLEncryptBaseWindowCtrl>& outline = nullptr);
  // The backup-key panel of an encryption window while it is on screen.
  static std::shared_ptr<VLEncryptKeyViewCtrl> shownKeyPanel(
      const std::shared_ptr<VLEncryptBaseWindowCtrl>& outline = nullptr);

  Result<> press(BarButton button);
  // Rows from 0.
  Result<> moreInfo(long row);
  Result<> addKey();
  Result<> done();
  // "Confirm" or "Cancel" in the confirmation in the slot.
  Result<> answerAlert(const std::string& title);
  void escape();

  EncryptOutlineTestApi list() const;
  State state() const;
  std::string tree() const;
  const std::shared_ptr<VLEncryptBaseWindowCtrl>& ctrl() const { return ctrl_; }

 private:
  std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl_;
};

}  // namespace velt_testing
