/*
 * Builds a settings panel from a JSON table and checks both directions between it and the shared
 * data model. Changes of the model's states reach the controls that show them, and clicks come
 * back as events to the installed handler. The table gives each control its event, argument types
 * and state, so the expected values follow from it. Model and engine outlive the test, so it takes
 * its handler out and resets them at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/CVUINewSettingEventHandler.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelNode.h"
#include "Curlew/VUIClientMgr.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "support/TaskEnvironment.h"

namespace {
class RecordingHandler : public CVUINewSettingEventHandler {
 public:
  // Stores a copy, because the parameter comes by reference and is read after the click has
  // returned.
  void OnSettingUIEvent(VUIClientSettingEventParam& p) override { events.push_back(p); }
  std::vector<VUIClientSettingEventParam> events;
};
}  // namespace

// A panel shows its model's states, redraws once per change of a state it
// shows, and raises its controls' events with the value the table says.
TEST(PanelControlsTest, APanelShowsItsStatesRedrawsOnChangeAndCarriesValues) {
  TaskEnvironment env;
  auto table = env.tempDirectory() / "panel.json";
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // Create reads it.
  std::ofstream(table) << R"({"panel": "P", "model": "CGeneralSettingDataModel", "controls": [
      {"name": "choice", "kind": "choice", "event": 4, "arg": "int", "state": "appearanceChoice"},
      {"name": "toggle", "kind": "toggle", "event": 9, "arg": "bool", "state": "policy45"},
      {"name": "same", "kind": "toggle", "event": 30, "arg": "bool", "state": "policy45", "valueIn": 2},
      {"name": "text", "kind": "text", "state": "cookieClearDate"},
      {"name": "button", "kind": "button", "event": 8},
      {"name": "pair", "kind": "choice", "event": 43, "arg": "int", "arg2": "string"}]})";
  auto* model = CGeneralSettingDataModel::GetInstance();
  auto panel = SettingPanelNode::Create(table);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->controlValue(*panel->control("choice")), 0);

  model->appearanceChoice.Set(2, true);
  // Equal to the value already held, so no redraw. The count of 2 below is one for the first
  // choice write and one for policy45.
  model->appearanceChoice.Set(2, true);
  model->policy45.Set(true, false);  // two controls show it: one redraw
  EXPECT_EQ(panel->redrawCount(), 2);
  EXPECT_EQ(panel->controlValue(*panel->control("choice")), 2);
  EXPECT_EQ(model->stateValue("policy45"), true);
  EXPECT_TRUE(model->stateValue("none").is_null());

  RecordingHandler handler;
  // The engine gets a pointer to a local object, so it has to be cleared before this test returns.
  curlew_controls::engine().SetNewSettingEventHandler(&handler);
  using curlew_controls::ClickResult;
  struct Case {
    const char* control;
    std::optional<std::string> value;
    ClickResult result;
  };
  // A number argument needs text that parses: "x" and no value are both refused. A toggle without
  // a value flips what it shows, and a button takes none. "text" has no event, so it is answered
  // like a missing control.
  const Case cases[] = {
      {"choice", "3", ClickResult::Delivered},          {"choice", "x", ClickResult::BadValue},
      {"choice", std::nullopt, ClickResult::BadValue},  {"toggle", std::nullopt, ClickResult::Delivered},
      {"same", "on", ClickResult::Delivered},           {"text", std::nullopt, ClickResult::NoControl},
      {"button", std::nullopt, ClickResult::Delivered}, {"missing", std::nullopt, ClickResult::NoControl}};
  for (const auto& c : cases)
    EXPECT_EQ(curlew_controls::clickControlWithValue(c.control, c.value), c.result) << c.control;
  // A control of two values needs both; the others take one.
  EXPECT_EQ(curlew_controls::clickControlWithValue("pair", "2"), ClickResult::BadValue);
  // "choice" takes one value, so a second is refused even though "2" alone would do.
  EXPECT_EQ(curlew_controls::clickControlWithValues("choice", "2", "x"), ClickResult::BadValue);
  EXPECT_EQ(curlew_controls::clickControlWithValues("pair", "2", "app-1"), ClickResult::Delivered);
  // choice, toggle, same, button and pair; refused clicks raise no event.
  ASSERT_EQ(handler.events.size(), 5u);
  EXPECT_EQ(handler.events[4].arg1, vui::any(2));
  EXPECT_EQ(handler.events[4].arg2, vui::any(std::string("app-1")));
  EXPECT_EQ(handler.events[0].eventId, 4u);
  EXPECT_EQ(handler.events[0].arg1, vui::any(3));
  EXPECT_EQ(handler.events[1].arg1, vui::any(false));  // the toggle shows YES: the user turns it off
  EXPECT_EQ(handler.events[2].arg1, vui::any(false));  // from the Settings window
  // The table's "valueIn": 2 puts the "on" into the second argument and leaves false in the first.
  EXPECT_EQ(handler.events[2].arg2, vui::any(true));
  EXPECT_EQ(handler.events[3].arg1, vui::any(false));
  curlew_controls::engine().SetNewSettingEventHandler(nullptr);

  // A gone panel no longer observes.
  panel.reset();
  // The panel is destroyed by now, so this write must not reach it.
  model->policy45.Set(false, false);
  curlew_controls::reset();
  EXPECT_EQ(model->stateValue("appearanceChoice"), 0);
  EXPECT_TRUE(model->policy45.updatesForTesting().empty());
}
