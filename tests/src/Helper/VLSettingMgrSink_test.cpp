/*
 * Checks the lifetime of VLSettingMgrSink and what it does when the web service reports a
 * kicked-out device. The sink registers itself on construction and unregisters on destruction; a
 * kickout with result 0 makes it refresh the device list, through the account tab if the router
 * has one and otherwise through a data item refresh.
 */
#include <gtest/gtest.h>

#include <thread>

#include "FacadeTestSupport.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSettingMgrSink.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "Starling/VLRouterCenter.h"

using app_controls::PTAppSource;

namespace {
class VLSettingMgrSinkTest : public FacadeTest {};

// Stands in for the real account tab and counts the refresh requests; the other overrides exist
// only to satisfy the interface.
class FakeAccountTab : public VLSettingBaseTab, public IVLSettingAccountTab {
 public:
  void registerTab() override {}
  void updateTrail(bool) override {}
  void updateUserButton() override {}
  void refreshNewDeviceList() override { ++refreshes; }
  int refreshes = 0;
};
}  // namespace

TEST_F(VLSettingMgrSinkTest, CreatedOnceAndRegisteredOnce) {
  auto* first = VLSettingMgrSink::ensureCreated();
  auto* second = VLSettingMgrSink::ensureCreated();
  EXPECT_EQ(first, second);
  // The second call returns the existing sink without registering again, which would deliver every
  // kickout twice.
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);
  ASSERT_EQ(app_controls::webServiceSinks().size(), 1u);
  EXPECT_EQ(app_controls::webServiceSinks()[0], first);
}

TEST_F(VLSettingMgrSinkTest, KickoutWithResultZeroRefreshesTheSessionsOnTheServiceThread) {
  VLSettingMgrSink::ensureCreated();
  std::thread service([] {
    // A non-zero result must cause no refresh, so only the second delivery may show up below.
    app_controls::deliverKickoutDevice("laptop", 1);
    app_controls::deliverKickoutDevice("phone", 0);
  });
  // Joining before the records are read ensures that both deliveries have finished. It also means
  // the refresh was made during delivery and not left for later.
  service.join();
  auto refreshes = app_controls::refreshDataItemsCalls();
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(refreshes[0], (std::pair<std::string, std::string>{"", "UserDeviceList"}));
}

TEST_F(VLSettingMgrSinkTest, DestructionUnregistersAndAMissingServiceIsSkipped) {
  {
    VLSettingMgrSink sink;
    EXPECT_EQ(app_controls::webServiceSinks().size(), 1u);
  }
  EXPECT_TRUE(app_controls::webServiceSinks().empty());

  // The service is missing only while the sink is constructed. It is back before the kickout, so
  // the empty refresh list shows that the sink does not register late, and its destructor runs
  // with a service that never knew it.
  setPresent(PTAppSource::WebService, false);
  {
    VLSettingMgrSink sink;
    setPresent(PTAppSource::WebService, true);
    app_controls::deliverKickoutDevice("phone", 0);
  }
  // The single registration counted here belongs to the first sink.
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);
  EXPECT_TRUE(app_controls::refreshDataItemsCalls().empty());

  VLSTPTHelper::registerWebServiceSink(nullptr);
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);
}

TEST_F(VLSettingMgrSinkTest, KickoutReachesTheAccountTabTheRouterAnswers) {
  VLSettingMgrSink::ensureCreated();
  auto account = std::make_shared<FakeAccountTab>();
  auto& router = VLRouterCenter::shared();
  router.registerSingletonForProtocol<IVLSettingAccountTab>(account);
  app_controls::deliverKickoutDevice("phone", 0);
  EXPECT_EQ(account->refreshes, 1);
  // The tab replaces the data item refresh; the two are not both done.
  EXPECT_TRUE(app_controls::refreshDataItemsCalls().empty());
  // The router is shared, so the fake tab is taken out again rather than left to answer later
  // lookups.
  router.registerSingletonForProtocol<IVLSettingAccountTab>(nullptr);
}
