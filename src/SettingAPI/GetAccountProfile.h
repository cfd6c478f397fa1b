#pragma once

#include "App/CPTServicePtr.h"

class IPTAccountService;
class IPTAccountProfile;

// Interface 5 of the account service, the signed-in account's profile; none
// when the service is absent.
IPTAccountProfile* GetAccountProfile(const CPTServicePtr<IPTAccountService>& accountService);
