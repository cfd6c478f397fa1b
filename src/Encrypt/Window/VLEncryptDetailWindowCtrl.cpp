#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"

#include "App/VLIMRouterCenterProtocol.h"
#include "Starling/VLRouterCenter.h"

void VLEncryptDetailWindowCtrl::registerForEvents() {
  if (auto im = VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>())
    im->registerTartget<VLEncryptDetailEventProtocol>(strongSelf(this));
}
