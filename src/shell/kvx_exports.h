#pragma once
// The session library's exports, bound by name. Only the exports the client calls are
// required; the others are bound when present and never called.
#include <functional>
#include <string>

#include "platform/session_library_api.h"

namespace shell {

struct KvxExports {
    KvxInitDllFn* KVXInitDLL = nullptr;
    KvxInitFn* KVXInit = nullptr;
    KvxGetInfoFn* GET_KVXINFO = nullptr;
    KvxSetInfoFn* SET_KVXINFO = nullptr;
    KvxExitFn* KVXExit = nullptr;
    KvxCreateSessionFn* Create_Session = nullptr;
    KvxCreateSessionFn* Create_Session_with_Kibtz = nullptr;
    KvxEntrySessionFn* EntrySession = nullptr;
    KvxExitSessionFn* ExitSession = nullptr;
    KvxKickSessionFn* Kick_Session = nullptr;
    KvxUpdateSessionNoteFn* Update_Session_Note = nullptr;
    KvxActivateZoneFn* activateZone = nullptr;
    KvxSendToServerFn* Send_Data_To_Server = nullptr;
    KvxSendToClientFn* Send_Data_To_Client = nullptr;
    KvxSendToClientFn* Send_Data_To_Client1 = nullptr;
    KvxSendToKibtzFn* Send_Data_To_Kibtz = nullptr;
    KvxReceiveSessionDataFn* Receive_Session_Data = nullptr;
    KvxPenaltyFn* setPenalty = nullptr;
    KvxReportFn* reportPenalty = nullptr;
    KvxReportFn* prepareScore = nullptr;
    KvxReportScoreFn* reportScore = nullptr;
    KvxGetAdResultFn* GetADResult = nullptr;
    KvxCreateServerSessionFn* Create_Server_Session = nullptr;
    KvxSendToLobbyFn* Send_Data_To_Lobby = nullptr;
};

// The address of an export by name, or nullptr.
using KvxSymbolLookup = std::function<void*(const char* name)>;

// Binds every export that `lookup` finds. True when all the required ones were found;
// otherwise `missing` (when given) names the first required one that was not.
bool BindKvxExports(const KvxSymbolLookup& lookup, KvxExports& out, std::string* missing = nullptr);

// Whether the client needs the export of that name (one of the 24 it binds).
bool IsRequiredKvxExport(const char* name);

}  // namespace shell
