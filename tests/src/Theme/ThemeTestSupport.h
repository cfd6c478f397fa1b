/*
 * Common ground for theme tests: a fixture that returns shared theme state to a known start, and a
 * listener that counts broadcasts. The constructor first resets the singletons, then fakes the
 * application's settings, then runs the module's load-time registrations, and last puts the
 * listener on the router. Tests set a policy value through the store, reach the manager, and read
 * the listener's count.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSColor.h"
#include "Egret/Controls.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Osprey/VLPTTheme.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLThemeProtocol.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLThemeMgr.h"
#include "VLModuleLoad.h"
#include "support/TaskEnvironment.h"

// Hears the theme-changed broadcast.
class ThemeListener : public NSObject, public VLThemeProtocol {
 public:
  void themeDidChanged() override { ++heard; }
  int heard = 0;
};

// A fresh router, policy store, main application and theme singletons, with
// the module's load-time registrations run again; a listener counts redraws.
class ThemeTest : public ::testing::Test {
 protected:
  ThemeTest() {
    VLRouterCenter::shared().resetForTesting();
    VLURLInvocationCenter::shared().resetForTesting();
    VLThemeMgr::resetForTesting();
    VLMTTheme::resetDisplayForTesting();
    VLPTTheme::resetForTesting();
    PolicyStore::shared().clear();
    app_controls::resetSimulatedPTApp();
    egret_controls::setConfContextPresent(true);
    egret_controls::setSwitchThemeDisabled(0);
    NSApplication::shared().setAppearance(nullptr);
    VLModuleRunLoads();
    app_controls::installSimulatedHost();
    // Members are initialized before the constructor body runs, so the listener already exists
    // here. It goes on after the router reset above, which would otherwise come between
    // registration and test.
    VLRouterCenter::shared().registerTartget<VLThemeProtocol>(listener);
  }

  static void setPolicy(std::int32_t value) { PolicyStore::shared().setValue(VLColorThemePolicyID, value); }
  static std::shared_ptr<VLThemeMgr> mgr() { return VLThemeMgr::shared(); }

  TaskEnvironment env;
  std::shared_ptr<ThemeListener> listener = std::make_shared<ThemeListener>();
};

inline void PrintTo(const NSColor& color, std::ostream* os) { *os << color.description(); }
