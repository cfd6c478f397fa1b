// A new native page, built the way the page table asks: its row, its page
// class and its two icons. Nothing else names it; the tab is the table's
// shell template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Registry/VLSettingBuiltInPageTab.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/Controls.h"
#include "Starling/VLLabel.h"
#include "support/VeltModuleTest.h"

namespace {
// The page's folder.
class VLSettingLabsViewController : public VLSettingItemViewController {
 public:
  void loadView() override {
    VLSettingItemViewController::loadView();
    view()->addSubview(VLLabel::labelWithString("Experiments live here"));
  }
};
using VLSettingLabsTab = VLSettingBuiltInPageTab<VLSettingLabsViewController>;

// The page's row.
constexpr VLSettingPage kLabsRow = {.tabID = 15,
                                    .name = "Labs",
                                    .title = "Labs",
                                    .priority = 1400,
                                    .implementedBy = 1,
                                    .normalIcon = "iconSettingsLabs",
                                    .selectedIcon = "iconSettingsLabs_selected",
                                    .load = &VLSettingLabsTab::load,
                                    .registerAtStartUp = &VLSettingLabsTab::registerAtStartUp,
                                    .tab = &VLSettingLabsTab::instance};

class LabsPageTest : public VeltModuleTest {
 protected:
  // The page's icons, in a resource folder of the test's own.
  void SetUp() override {
    VeltModuleTest::SetUp();
    images = env.tempDirectory() / "resources" / "images";
    std::filesystem::create_directories(images);
    for (const char* name : {kLabsRow.normalIcon, kLabsRow.selectedIcon})
      std::ofstream(images / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)";
    starling_controls::setResourceDirectory(images.parent_path());
  }
  // As the module's load list and the registry's start-up read a row.
  static void loadAndStart() {
    kLabsRow.load(kLabsRow);
    kLabsRow.registerAtStartUp();
  }

  std::filesystem::path images;
};
}  // namespace

TEST_F(LabsPageTest, ItsRowPageAndIconsMakeAPageOfTheWindow) {
  loadAndStart();
  auto tab = VLSettingTabRegisterCenter::shared()->tabWithTabID(kLabsRow.tabID);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab, kLabsRow.tab());
  EXPECT_EQ(tab->info()->tabTitle(), "Labs");

  auto window = VLSettingMgr::shared();
  window->showWithTabID(kLabsRow.tabID);
  ASSERT_EQ(window->settingItems().size(), 1u);
  auto page = window->selectedItem();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tabID(), kLabsRow.tabID);
  EXPECT_NE(page->view()->describeTree().find("Experiments live here"), std::string::npos);
}

TEST_F(LabsPageTest, AMissingIconIsLoggedWithThePageAndTheFile) {
  std::filesystem::remove(images / "iconSettingsLabs_selected.svg");
  loadAndStart();
  EXPECT_EQ(VLSettingTabRegisterCenter::shared()->tabWithTabID(kLabsRow.tabID), nullptr);
  EXPECT_TRUE(env.logContains("error: page Labs is missing its image iconSettingsLabs_selected.svg"));
}
