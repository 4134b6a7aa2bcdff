#pragma once
// The session library ("ROREDO.so" next to the client program): the exports the client
// binds by name and the library defines, with C linkage so the names are the bare ones.
//
// In place of a window handle the client hands the library a post target: the library
// reports every session event by posting KVX_WM_SESSION to it, once per event and in
// order, from a thread of its own; the client then fetches that event with
// Receive_Session_Data on its UI thread. The library never calls the client otherwise.
#include <stdint.h>

#define KVX_API __attribute__((visibility("default")))

extern "C" {

// Messages posted to the post target.
enum {
    KVX_WM_SESSION = 1124,   // one session event is waiting; wparam identifies it
    KVX_WM_ADRESULT = 1524,  // the advertisement answer is ready
};

// Session events: the results of Receive_Session_Data.
enum {
    KVXEVENT_NOMOREJOIN = 100,
    KVXEVENT_TABLEFULL = 102,
    KVXEVENT_DATA = 103,
    KVXEVENT_DISCONNECT = 106,
    KVXEVENT_JOINED = 107,
    KVXEVENT_CREATED = 108,
    KVXEVENT_CREATEFAIL = 109,
    KVXEVENT_INITFAIL = 111,
};

enum {
    KVX_FAILED = -1,
    // Size of each of the three texts GET_KVXINFO fills (user name, nickname, lobby mode).
    KVX_INFO_SIZE = 80,
    // Largest event data: one line of up to 4095 bytes and its NUL.
    KVX_DATA_CAPACITY = 4096,
    // Size of the advertisement record GetADResult fills.
    KVX_AD_RECORD_SIZE = 1104,
};

// Thread-safe: called from the library's thread. Must stay callable until ExitSession (or
// KVXExit) has returned; the library keeps a copy of the struct, not its address.
typedef struct KvxPostTarget {
    void* context;
    void (*post)(void* context, uint32_t message, uintptr_t wparam, intptr_t lparam);
} KvxPostTarget;

// Initialisation with the game identifier and the lobby's window class and title; 0 on
// success, KVX_FAILED otherwise.
typedef int KvxInitDllFn(const char* game_id, const char* lobby_class, const char* lobby_title);
// Initialisation with the game identifier alone.
typedef int KvxInitFn(const char* game_id);
// Fills three KVX_INFO_SIZE buffers: user name, nickname, lobby mode (each NUL-terminated).
typedef int KvxGetInfoFn(char* user, char* nickname, char* mode);
typedef int KvxSetInfoFn(const char* user, const char* nickname, const char* mode);
typedef void KvxExitFn(void);
// Join the table's session, or create the server session with a note. The session handle,
// or KVX_FAILED when the request was refused at once.
typedef int KvxEntrySessionFn(const KvxPostTarget* target);
typedef int KvxCreateServerSessionFn(const KvxPostTarget* target, const char* note);
typedef int KvxCreateSessionFn(const KvxPostTarget* target, const char* note);
typedef void KvxExitSessionFn(int session);
typedef int KvxKickSessionFn(int session, const char* user);
typedef int KvxUpdateSessionNoteFn(int session, const char* note);
typedef int KvxActivateZoneFn(void);
// Sends one line: the bytes up to the first NUL within `length` (the line's NUL counts in
// `length`, as the client sends it).
typedef void KvxSendToServerFn(int session, const char* data, int length);
typedef void KvxSendToClientFn(int session, const char* user, const char* data, int length);
typedef void KvxSendToKibtzFn(int session, const char* data, int length);
typedef int KvxSendToLobbyFn(const char* data, int length);
// Hands over the event that the KVX_WM_SESSION message with this wparam announced: its code
// is the result, its data goes into `buffer`. On entry *length is the buffer's size; on
// return the number of data bytes written. 0 when there is no such event.
typedef int KvxReceiveSessionDataFn(int session, uintptr_t wparam, intptr_t lparam, char* buffer,
                                    int* length);
typedef int KvxPenaltyFn(int session, int value);
typedef int KvxReportFn(int session);
typedef int KvxReportScoreFn(int session, const char* score);
// Fills a KVX_AD_RECORD_SIZE record.
typedef int KvxGetAdResultFn(void* record);

KVX_API KvxInitDllFn KVXInitDLL;
KVX_API KvxInitFn KVXInit;
KVX_API KvxGetInfoFn GET_KVXINFO;
KVX_API KvxSetInfoFn SET_KVXINFO;
KVX_API KvxExitFn KVXExit;
KVX_API KvxCreateSessionFn Create_Session;
KVX_API KvxCreateSessionFn Create_Session_with_Kibtz;
KVX_API KvxEntrySessionFn EntrySession;
KVX_API KvxExitSessionFn ExitSession;
KVX_API KvxKickSessionFn Kick_Session;
KVX_API KvxUpdateSessionNoteFn Update_Session_Note;
KVX_API KvxActivateZoneFn activateZone;
KVX_API KvxSendToServerFn Send_Data_To_Server;
KVX_API KvxSendToClientFn Send_Data_To_Client;
KVX_API KvxSendToClientFn Send_Data_To_Client1;
KVX_API KvxSendToKibtzFn Send_Data_To_Kibtz;
KVX_API KvxReceiveSessionDataFn Receive_Session_Data;
KVX_API KvxPenaltyFn setPenalty;
KVX_API KvxReportFn reportPenalty;
KVX_API KvxReportFn prepareScore;
KVX_API KvxReportScoreFn reportScore;
KVX_API KvxGetAdResultFn GetADResult;
KVX_API KvxCreateServerSessionFn Create_Server_Session;
KVX_API KvxSendToLobbyFn Send_Data_To_Lobby;

}  // extern "C"
