/*
 * Counts how often the settings data models are refreshed and initialised as the settings window
 * is about to activate. Each test starts the registry, triggers activation and then compares the
 * models' counters. A model's inited flag decides whether activation also initialises it, so a
 * flag set earlier changes the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/CSettingDataModelBase.h"
#include "Curlew/Controls.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
class TabActivationTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    VLSettingTabRegisterCenter::shared()->startUp();
    // The host registers these two itself.
    auto& router = VLRouterCenter::shared();
    // Registered before any activation, so the Notifications and Rooms models take part in the
    // counts.
    router.singletonForProtocol<IVLSettingNotificationTab>()->registerTab();
    router.singletonForProtocol<IVLSettingRoomsTab>()->registerTab();
  }
  // Refreshes and initialisations of every model, by name.
  static std::map<std::string, std::pair<int, int>> calls() {
    std::map<std::string, std::pair<int, int>> out;
    for (auto* model : curlew_controls::dataModels())
      out[model->name()] = {model->refreshCountForTesting(), model->initializeCountForTesting()};
    return out;
  }
};
}  // namespace

TEST_F(TabActivationTest, EachActivationRefreshesAndOnlyTheFirstInitialises) {
  auto registry = VLSettingTabRegisterCenter::shared();
  registry->windowWillActivate();
  registry->windowWillActivate();
  // A page activating the same model later does not initialise it again.
  VLSettingActivateDataModel(CGeneralSettingDataModel::GetInstance());
  // A null model is accepted and adds to no count.
  VLSettingActivateDataModel(nullptr);

  const std::map<std::string, std::pair<int, int>> expected = {
      {"CGeneralSettingDataModel", {3, 1}},
      {"CNotifSoundsSettingDataModel", {2, 1}},
      {"CMeetingSettingDataModel", {2, 1}},
      {"CSettingRecordingsDataModel", {2, 1}},
      {"CSettingShareDataModel", {2, 1}},
      {"CRoomsSettingDataModel", {2, 1}},
      {"CAccessibilitySettingDataModel", {2, 1}},
      // Video & Effects, Keyboard Shortcuts and Statistics activate nothing.
      {"CStatisticsDataModel", {0, 0}},
      {"CHiveChatSettingDataModel", {0, 0}},
  };
  // The whole map is compared, so a model missing from the expected list fails too. General has 3
  // refreshes: two window activations and one direct call.
  EXPECT_EQ(calls(), expected);
  for (auto* model : curlew_controls::dataModels())
    EXPECT_EQ(model->IsInited(), expected.at(model->name()).second == 1) << model->name();
}

TEST_F(TabActivationTest, AModelAlreadyMarkedIsOnlyRefreshed) {
  CGeneralSettingDataModel::GetInstance()->SetInited(true);
  VLSettingTabRegisterCenter::shared()->windowWillActivate();
  // The flag was set by hand, so the activation gives one refresh and no initialisation.
  EXPECT_EQ(calls().at("CGeneralSettingDataModel"), std::make_pair(1, 0));
}
