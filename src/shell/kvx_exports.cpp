/*
 * Keeps one table that pairs each export name with its required flag and a function that stores an
 * address in the matching field. BindKvxExports walks the table from top to bottom, filling a
 * cleared KvxExports through the caller's lookup, and IsRequiredKvxExport answers from the same
 * rows, so the two cannot disagree about what is required.
 */
#include "shell/kvx_exports.h"

#include <cstring>
#include <type_traits>

namespace shell {

namespace {

// Each field gets its own instance, so the table can hold plain function pointers while the cast
// still takes the field's exact type. Nothing checks at run time that the address has that
// signature.
template <auto Member>
void Assign(KvxExports& exports, void* address) {
    using Slot = std::remove_reference_t<decltype(exports.*Member)>;
    exports.*Member = reinterpret_cast<Slot>(address);
}

struct ExportEntry {
    const char* name;
    // Called by the client. KVXInit is called only when no lobby class is given, which the
    // client never does; GetADResult only when an advertisement answer is announced.
    bool required;
    void (*assign)(KvxExports&, void*);
};

constexpr ExportEntry kExports[] = {
    {"KVXInit", false, &Assign<&KvxExports::KVXInit>},
    {"GET_KVXINFO", true, &Assign<&KvxExports::GET_KVXINFO>},
    {"SET_KVXINFO", false, &Assign<&KvxExports::SET_KVXINFO>},
    {"KVXExit", true, &Assign<&KvxExports::KVXExit>},
    {"Create_Session", false, &Assign<&KvxExports::Create_Session>},
    {"Create_Session_with_Kibtz", false, &Assign<&KvxExports::Create_Session_with_Kibtz>},
    {"EntrySession", true, &Assign<&KvxExports::EntrySession>},
    {"ExitSession", true, &Assign<&KvxExports::ExitSession>},
    {"Kick_Session", false, &Assign<&KvxExports::Kick_Session>},
    {"Update_Session_Note", false, &Assign<&KvxExports::Update_Session_Note>},
    {"activateZone", false, &Assign<&KvxExports::activateZone>},
    {"Send_Data_To_Server", true, &Assign<&KvxExports::Send_Data_To_Server>},
    {"Send_Data_To_Client", false, &Assign<&KvxExports::Send_Data_To_Client>},
    {"Send_Data_To_Client1", false, &Assign<&KvxExports::Send_Data_To_Client1>},
    {"Send_Data_To_Kibtz", false, &Assign<&KvxExports::Send_Data_To_Kibtz>},
    {"Receive_Session_Data", true, &Assign<&KvxExports::Receive_Session_Data>},
    {"setPenalty", false, &Assign<&KvxExports::setPenalty>},
    {"reportPenalty", false, &Assign<&KvxExports::reportPenalty>},
    {"prepareScore", false, &Assign<&KvxExports::prepareScore>},
    {"reportScore", false, &Assign<&KvxExports::reportScore>},
    {"GetADResult", false, &Assign<&KvxExports::GetADResult>},
    {"Create_Server_Session", true, &Assign<&KvxExports::Create_Server_Session>},
    {"Send_Data_To_Lobby", false, &Assign<&KvxExports::Send_Data_To_Lobby>},
    {"KVXInitDLL", true, &Assign<&KvxExports::KVXInitDLL>},
};

}  // namespace

bool BindKvxExports(const KvxSymbolLookup& lookup, KvxExports& out, std::string* missing) {
    out = KvxExports{};
    bool complete = true;
    for (const ExportEntry& e : kExports) {
        // Calling an empty std::function would throw, so an empty lookup counts as finding
        // nothing.
        void* address = lookup ? lookup(e.name) : nullptr;
        e.assign(out, address);
        // `complete` also marks the first miss: without GET_KVXINFO and EntrySession, `missing`
        // names GET_KVXINFO, the earlier row, and binding continues. On success `missing` stays
        // untouched.
        if (!address && e.required && complete) {
            complete = false;
            if (missing) *missing = e.name;
        }
    }
    return complete;
}

bool IsRequiredKvxExport(const char* name) {
    for (const ExportEntry& e : kExports)
        if (std::strcmp(e.name, name) == 0) return e.required;
    // An unknown name gets the same answer as an optional one.
    return false;
}

}  // namespace shell
