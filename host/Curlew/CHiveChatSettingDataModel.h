/*
 * Holds the chat panel's states and registers each with the base model under its member's name.
 * Code reaches them through the one shared instance and reads or sets them directly. The class
 * adds no record of calls and no reset of its own, so those of its states that need resetting
 * depend on the base.
 */
#pragma once

#include <string>

#include "Curlew/CSettingDataModelBase.h"

// The data model of the chat panel.
class CHiveChatSettingDataModel : public CSettingDataModelBase {
 public:
  // The members are built before this body runs, so declareState gets finished objects. A state
  // added below needs a line here too.
  CHiveChatSettingDataModel() {
    declareState("chatAvailable", chatAvailable);
    declareState("separateChatsAndChannelsIndex", separateChatsAndChannelsIndex);
    declareState("separateChatsAndChannelsEnabled", separateChatsAndChannelsEnabled);
    declareState("oneSectionOpenedIndex", oneSectionOpenedIndex);
    declareState("whenViewingUnreadIndex", whenViewingUnreadIndex);
    declareState("dropThread", dropThread);
    declareState("continuousSpellChecking", continuousSpellChecking);
    declareState("grammarChecking", grammarChecking);
    declareState("automaticSpellingCorrection", automaticSpellingCorrection);
    declareState("privateUnreadBadge", privateUnreadBadge);
    declareState("cmcUnreadCount", cmcUnreadCount);
    declareState("cleanupProgressText", cleanupProgressText);
    declareState("cleanupRunning", cleanupRunning);
  }
  static CHiveChatSettingDataModel* GetInstance() { return CSettingDataModelInstance<CHiveChatSettingDataModel>(); }
  std::string name() const override { return "CHiveChatSettingDataModel"; }

  vui::State<bool> chatAvailable;
  vui::State<int> separateChatsAndChannelsIndex;
  vui::State<bool> separateChatsAndChannelsEnabled;
  vui::State<int> oneSectionOpenedIndex;
  vui::State<int> whenViewingUnreadIndex;
  vui::State<bool> dropThread;
  vui::State<bool> continuousSpellChecking;
  vui::State<bool> grammarChecking;
  vui::State<bool> automaticSpellingCorrection;
  vui::State<bool> privateUnreadBadge;  // the flag of the private-chat unread-badge item
  vui::State<bool> cmcUnreadCount;      // the flag of the CMC unread-count item
  // Nothing here ties this text to cleanupRunning, so whoever reports on a cleanup has to set
  // both.
  vui::State<std::string> cleanupProgressText;
  vui::State<bool> cleanupRunning;
};
