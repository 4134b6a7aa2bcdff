// zorvik_server: the local game server of one table, a person against three computer
// players, on loopback TCP. The flags are listed in server_config.h.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game_server.h"
#include "server_config.h"

namespace {

// The handler only sets this flag and the loop in main does the stopping; volatile sig_atomic_t is
// a type a handler may write.
volatile sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// Written under a temporary name and renamed, so a reader never sees half a port.
bool WritePortFile(const std::string& path, int port) {
    // The process id keeps two servers given the same path from writing to one temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::trunc);
        out << port << '\n';
        // A write error shows up at the flush, before the rename, so a file cut short never takes
        // the final name.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorvik_server;
    ServerConfig config;
    std::string error;
    if (!ParseServerArgs(std::vector<std::string>(argv + 1, argv + argc), config, error)) {
        std::fprintf(stderr, "zorvik_server: %s\n", error.c_str());
        return 2;
    }
    std::FILE* log_file = stderr;
    if (!config.log_path.empty()) {
        log_file = std::fopen(config.log_path.c_str(), "a");
        if (log_file == nullptr) {
            std::fprintf(stderr, "zorvik_server: cannot open the log %s\n",
                         config.log_path.c_str());
            return 1;
        }
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    const uint32_t seed = config.has_seed ? config.seed : std::random_device{}();
    SteadyClock clock;
    LineLog log(clock, log_file);
    // Logged even when drawn at random, so a run's seat draws and deals can be repeated with
    // --seed.
    log.Note(0, "seed " + std::to_string(seed));
    int status = 0;
    {
        // The inner block destroys the server before the log file is closed, because the server
        // holds a reference to the log.
        GameServer server(config.options, seed, clock, log);
        // Listening comes first: with port 0 the real port is known only afterwards.
        if (!server.Listen(config.port)) {
            status = 1;
        } else if (!config.port_file.empty() && !WritePortFile(config.port_file, server.Port())) {
            log.Note(0, "cannot write the port file " + config.port_file);
            status = 1;
        } else {
            while (!g_stop && !(config.once && server.PersonLeft())) server.RunOnce(1000);
            log.Note(0, "stopped");
        }
    }
    if (log_file != stderr) std::fclose(log_file);
    return status;
}
