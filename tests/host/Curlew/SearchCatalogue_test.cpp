/*
 * Searches setting titles through the engine's simulated search and checks what the result panel
 * receives. The catalogue comes from a JSON file, from items set directly, or from the native
 * page's own entries. A search covers the tabs marked searchable and kind 1, and its hits replace
 * the previous ones. The engine is shared by the tests, so the tab marks and catalogue belong to
 * it and not to a panel.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Curlew/CVUINewSettingEventHandler.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelSearch.h"
#include "Curlew/VUIClientMgr.h"
#include "support/TaskEnvironment.h"

TEST(SearchCatalogueTest, SearchesTheSearchableTabsAndHandsResultsToThePanels) {
  TaskEnvironment env;
  auto file = env.tempDirectory() / "catalogue.json";
  // The item without an id and the tab with a kind that is no number do not make the load fail.
  // The bad tab's "mute" never shows up among the results.
  std::ofstream(file) << R"({"tabs": [
      {"kind": 4, "items": [{"id": "m.mute", "title": "Mute on entry", "advanced": true},
                            {"id": "m.video", "title": "Video off"},
                            {"title": "no id"}]},
      {"kind": 2, "items": [{"id": "a.mute", "title": "MUTE the speaker"}]},
      {"kind": 1, "items": [{"id": "setting.item.mute", "title": "Muted preview"}]},
      {"kind": "bad", "items": [{"id": "x", "title": "mute"}]}]})";
  auto& search = curlew_controls::engine().simulatedSearch();
  ASSERT_TRUE(search.loadCatalogue(file));
  auto panel = SettingPanelSearch::Create();

  search.SetTabSearchable(4, true);
  // Matches anywhere in a title and in any case. "MUTE the speaker" would match too, but its kind
  // 2 has not been made searchable yet.
  search.StartSearch("mUtE");
  // Audio is not searchable; the effects page's items always are.
  EXPECT_EQ(panel->results(), (std::vector<SearchResultItem>{{4, "Mute on entry", "m.mute", true},
                                                             {1, "Muted preview", "setting.item.mute", false}}));
  search.SetTabSearchable(2, true);
  search.SetTabSearchable(4, false);
  // The marks are read at each search: kind 2 now gives a.mute, kind 4 gives nothing, and kind 1
  // adds its item, so two results.
  search.StartSearch("mute");
  EXPECT_EQ(panel->results().size(), 2u);
  EXPECT_EQ(panel->results()[0].itemId, "a.mute");
  search.EndSearch();
  EXPECT_TRUE(panel->results().empty());

  std::ofstream(file) << "{not json";
  // A file that does not parse and one that does not exist both return false and leave the loaded
  // items alone.
  EXPECT_FALSE(search.loadCatalogue(file));
  EXPECT_FALSE(search.loadCatalogue(env.tempDirectory() / "missing.json"));
  search.StartSearch("mute");
  EXPECT_EQ(panel->results().size(), 2u);  // the catalogue stayed
}

// Case is ignored as Unicode folds it, not for A-Z alone: accents, ß and
// final sigma included, in the catalogue and in the native page's entries.
TEST(SearchCatalogueTest, MatchesIgnoringCaseBeyondASCII) {
  TaskEnvironment env;
  auto& search = curlew_controls::engine().simulatedSearch();
  // These items are kind, id, title, while SearchResultItem puts the title before the id.
  search.setCatalogue({{4, "e", "Éclairage auto"},
                       {4, "s1", "Straße"},
                       {4, "s2", "STRASSE"},
                       {4, "g", "Σίσυφος"},
                       {4, "m", "Mute on entry"}});
  search.SetTabSearchable(4, true);
  // Folding turns ß into ss on both sides, so "ß" finds "STRASSE" and "ss" finds "Straße". Accents
  // are kept, so "eclairage" finds nothing. Both forms of small sigma fold to one letter, so the
  // capitals find "Σίσυφος".
  const struct {
    const char* query;
    std::vector<std::string> ids;
  } cases[] = {
      {"éclairage", {"e"}},
      {"ÉCLAIRAGE", {"e"}},
      {"eclairage", {}},
      {"strasse", {"s1", "s2"}},
      {"STRAßE", {"s1", "s2"}},
      {"straße", {"s1", "s2"}},
      {"ss", {"s1", "s2"}},
      {"ΣΊΣΥΦΟΣ", {"g"}},
      {"MUTE ON", {"m"}},
      {"ß", {"s1", "s2"}},
      {"x", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    search.StartSearch(c.query);
    std::vector<std::string> ids;
    for (const auto& result : search.lastResults()) ids.push_back(result.itemId);
    EXPECT_EQ(ids, c.ids);
  }
  // The native entry is reported under kind 1, so it is found although only kind 4 was marked
  // searchable.
  search.AddNativeSearchData({"", "", "", true, {{"Arrière-plan flou", "", "setting.item.blur", true, {}}}});
  search.StartSearch("ARRIÈRE");
  EXPECT_EQ(search.lastResults(),
            (std::vector<SearchResultItem>{{1, "Arrière-plan flou", "setting.item.blur", false}}));
}

namespace {
// Only the act of installing a handler matters here, so events are dropped.
class NullHandler : public CVUINewSettingEventHandler {
 public:
  void OnSettingUIEvent(VUIClientSettingEventParam&) override {}
};
}  // namespace

TEST(SearchCatalogueTest, TheCatalogueIsReadWhenTheModuleInstallsItsHandlerNotAtTheFirstKeystroke) {
  TaskEnvironment env;
  auto file = env.tempDirectory() / "catalogue.json";
  std::ofstream(file) << R"({"tabs": [{"kind": 4, "items": [{"id": "m.mute", "title": "Mute on entry"}]}]})";
  ::setenv("VELT_CURLEW_CATALOGUE", file.c_str(), 1);
  auto& engine = curlew_controls::engine();
  // Clears what earlier tests loaded, so the result at the end can come only from the file named
  // in the environment variable.
  engine.resetForTesting();
  NullHandler handler;
  // The catalogue is read inside this call, so the variable and the file have to be in place
  // before it.
  engine.SetNewSettingEventHandler(&handler);
  std::filesystem::remove(file);  // too late for a search that would read it now

  auto panel = SettingPanelSearch::Create();
  engine.simulatedSearch().SetTabSearchable(4, true);
  engine.simulatedSearch().StartSearch("mute");
  EXPECT_EQ(panel->results().size(), 1u);
  // The handler is a local object and the engine outlives it, so the pointer is taken back first.
  engine.SetNewSettingEventHandler(nullptr);
  engine.resetForTesting();
  ::unsetenv("VELT_CURLEW_CATALOGUE");
}
