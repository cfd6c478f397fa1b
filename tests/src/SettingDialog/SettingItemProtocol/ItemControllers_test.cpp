/*
 * Checks that six setting item controllers and their base class report a fixed type, whatever
 * number setType() has stored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"

TEST(ItemControllerTest, EachControllerAnswersItsOwnTypeAndTheBaseIgnoresTheStoredOne) {
  struct Case {
    std::shared_ptr<VLSettingItemController> controller;
    VLSettingItemType type;
  };
  const Case cases[] = {
      {std::make_shared<VLAuidoSettingController>(), 2},     {std::make_shared<VLShareSettingItemController>(), 6},
      {std::make_shared<VLRecordingSettingController>(), 5}, {std::make_shared<VLAccessibilitySettingController>(), 9},
      {std::make_shared<VLSettingMeetingController>(), 4},   {std::make_shared<VLStatisticSettingController>(), 10},
  };
  for (const auto& c : cases) {
    // 99 is none of the expected types, so a controller that handed back the stored value would
    // fail on every row.
    c.controller->setType(99);
    // The class name tells which row failed.
    EXPECT_EQ(c.controller->type(), c.type) << c.controller->className();
    EXPECT_FALSE(c.controller->DunlinAdvanceMode());
  }
  VLSettingItemController base;
  // The base does not hand back the 7 either; it answers 0, so a type other than 0 has to come
  // from a subclass.
  base.setType(7);
  EXPECT_EQ(base.type(), 0u);
}
