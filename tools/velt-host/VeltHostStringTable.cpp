// velt-host's string table: it has no translations, so a key reads as
// itself; but the keys the module fills with arguments would lose them, as
// the key holds no placeholder. Each maps to the key followed by the
// placeholders the module fills, so a printed text keeps its arguments
// ("LN_Settings_Hotkey_Error_Used_By_Velt_41839 cmd+shift+a").

#include <map>
#include <string>

#include "Starling/Controls.h"
#include "VeltHostStringTable.h"

namespace {

// The keys the module fills through its placeholder helpers whose names
// hold no placeholder, with the placeholders in the order it fills them.
const std::map<std::string, std::string> kFilledKeys = {
    {"LN_Audio_At_Least_One_Channel_Use_397112", "%@"},
    {"LN_Audio_Select_Audio_Input_Channels_For_Device_397112", "%@"},
    {"LN_Contact_Support_Help_239942", "%@"},
    {"LN_Device_CanDecrypt_Content_386882", "%@"},
    {"LN_Error_code_506188", "%ld"},
    {"LN_IM_Settings_DeletingProgress_1112724", "%1$@ %2$@"},
    {"LN_IM_Settings_SpaceFreedUp_1112724", "%@"},
    {"LN_Input_Key_Content_577194", "%@"},
    {"LN_New_Activity_Review_506188", "%ld"},
    {"LN_Phone_Escrow_Voicemail_Download_Failed_ErrorCode_506182", "%ld"},
    {"LN_Provision_First_Detail_577194", "%@ %@ %@"},
    {"LN_Regain_Data_Tip_1019138", "%@"},
    {"LN_Remove_Devices_content_506188", "%ld"},
    {"LN_Settings_Hotkey_Error_More_Conflict_41839", "%1$@ %2$d"},
    {"LN_Settings_Hotkey_Error_Used_By_Velt_41839", "%@"},
    {"LN_VBAlreadyAdded_126962", "%@"},
    {"LN_VBFailedParse_126962", "%@"},
    {"LN_VBMaximumAllowed_126962", "%@ %@"},
    {"LN_VBMinimumAllowed_126962", "%@"},
    {"LN_VBNotFound_126962", "%@"},
    {"LN_Voice_Recorded_Success_Info_740471", "%@"},
};

}  // namespace

void velt_host::loadStringTable() {
  std::map<std::string, std::string> table;
  for (const auto& [key, placeholders] : kFilledKeys) table[key] = key + " " + placeholders;
  starling_controls::loadStringTable(table);
}
