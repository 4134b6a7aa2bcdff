/*
 * Decides by a scan of kServerKindRoutes whether a server line is handled now and by which group.
 */
#include "session/server_kind_routes.h"

namespace session {

// The pointer leads into the constant table, so it stays valid and is not to be freed.
const ServerKindRoute* FindServerKindRoute(int kind) {
    for (const ServerKindRoute& route : kServerKindRoutes) {
        if (route.kind == kind) return &route;
    }
    return nullptr;
}

const ServerKindRoute* RouteServerKind(int kind, bool joined) {
    const ServerKindRoute* route = FindServerKindRoute(kind);
    if (route == nullptr || (route->joined_only && !joined)) return nullptr;
    return route;
}

const ServerKindRoute* RouteServerLine(const char* data, std::size_t length, bool joined,
                                       ProtocolLine& line) {
    // Parse fills the line that Kind() reads, so it comes first.
    if (!line.Parse(data, length)) return nullptr;
    return RouteServerKind(line.Kind(), joined);
}

}  // namespace session
