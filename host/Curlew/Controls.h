#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Curlew/SearchResultItem.h"

class CSettingDataModelBase;
class VUIClientMgr;
struct VUIClientSettingEventParam;

namespace curlew_controls {
// Loads (or unloads) the engine: VUIClientMgr::getInstance answers it, or none.
void setEngineLoaded(bool loaded);
VUIClientMgr& engine();
// The engine reports a panel event to the installed handler, on the calling
// thread; NO when no handler is installed.
bool deliverEvent(VUIClientSettingEventParam& param);
// The results of the last search.
std::vector<SearchResultItem> searchResults();
// The user picks a result of the last search (event 244); NO when there is no
// such result or no handler.
bool pickSearchResult(std::size_t index);
// Focus moves to a result of the last search, or off the results (event 245).
bool focusSearchResult(std::optional<std::size_t> index);
// The panels' data models, each a singleton; one by its class name, or nil.
std::vector<CSettingDataModelBase*> dataModels();
CSettingDataModelBase* dataModelNamed(const std::string& name);
// A model's class name from its short name ("general", "chat", "rooms", ...);
// any other text is passed through.
std::string dataModelClassName(const std::string& shortName);
// The user acts on a control of a live panel: its event, from the Settings
// window (first argument false). NO when no live panel has the control or no
// handler is installed.
bool clickControl(const std::string& name);
// The same with the value the user chose, carried as the control table says
// (a toggle given no value flips what it shows).
enum class ClickResult { Delivered, NoControl, BadValue, NoHandler };
// fromMeeting: as a meeting's settings page raises it (the argument that
// carries no value is true).
ClickResult clickControlWithValue(const std::string& name, const std::optional<std::string>& value,
                                  bool fromMeeting = false);
// A control that takes two values (an app's auto-open type and its id); a
// second value for a control that takes none, or none for one that needs
// it, is a bad value.
ClickResult clickControlWithValues(const std::string& name, const std::optional<std::string>& value,
                                   const std::optional<std::string>& second, bool fromMeeting = false);
// The name of the live panel that has the control; empty when none has.
std::string controlPanelName(const std::string& name);
// The engine loaded with no handler, a fresh search and empty data models, as at start.
void reset();
}  // namespace curlew_controls
