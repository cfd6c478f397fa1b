#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "AppKit/NSColor.h"
#include "Foundation/NSObject.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "Theme/IVLThemeMgr.h"

class NSView;

// Policy id of the colour theme.
inline constexpr std::int32_t VLColorThemePolicyID = 634;

// The application's colour-theme manager. The selection lives in the policy
// store and the appearance in the application object; this applies them to
// the meeting window's theme model, the main application's theme and the
// kit's theme, redraws every window and tells the theme's listeners.
class VLThemeMgr : public NSObject, public IVLThemeMgr, public VLLoginProtocol, public VLSTPolicyUpdateProtocol {
 public:
  static std::shared_ptr<VLThemeMgr> shared();
  // Registers the URL-invocation handler ("theme").
  static void load();
  // Binds IVLThemeMgr to this class.
  static void loadRouterable();
  ~VLThemeMgr() override;

  VLThemeName selectedThemeName() override { return selectedThemeName(nullptr); }
  VLThemeName selectedThemeName(bool* flag) override;
  std::string selectedThemeStringName() override;
  void selectThemeWithName(VLThemeName name) override;
  void setNeedsDisplay(bool needsDisplay) override;
  std::vector<std::shared_ptr<VLThemeObjectProtocol>> themeArray() override;
  // 0 follows the system, 1 light, 2 dark; main application only.
  void applyUserAppearance(long appearance) override;

  // Calls themed with the main application's header colour, or classic
  // without arguments while the classic theme is selected.
  void getCurrentThemeColor(const std::function<void(const NSColor&)>& themed, const std::function<void()>& classic);

  // The policy's value and the theme name it selects, both ways.
  static VLThemeName themeNameForPolicyValue(std::int32_t value);
  static std::int32_t policyValueForThemeName(VLThemeName name);

  void p_selectThemeWithName(VLThemeName name);
  void redisplayView(const std::shared_ptr<NSView>& view);
  // The "theme/apply-user-appearance" action: {"userAppearance": number}.
  void applyUserAppearanceFromXProc(const nlohmann::json& payload);
  void updateAppAppearance();
  void updateVeltTheme();
  void onDarkLightModeChanged();

  // VLLoginProtocol
  void didLogin() override;
  void didLogout() override;
  // VLSTPolicyUpdateProtocol
  void policyUpdate(std::int32_t policyID) override;

  static nlohmann::json vl_urlRequestInfo();
  static std::shared_ptr<VLThemeMgr> vl_urlSharedTarget() { return shared(); }

  // Test control: the next shared() makes a new manager.
  static void resetForTesting();

 private:
  void init();
  void react();
};
