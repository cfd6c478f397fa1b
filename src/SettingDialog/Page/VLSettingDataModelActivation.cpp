/*
 * Runs a model's OnActive first, then InitOnce if the model is not yet marked initialised.
 */
#include "SettingDialog/Page/VLSettingDataModelActivation.h"

#include "Curlew/CVUISettingDataModel.h"

void VLSettingActivateDataModel(CVUISettingDataModel* model) {
  if (!model) return;
  model->OnActive();
  if (model->IsInited()) return;
  model->InitOnce();
  model->SetInited(true);
}
