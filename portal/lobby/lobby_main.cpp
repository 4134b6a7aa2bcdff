// The stand-in lobby: serves the lobby socket with the settings of lobby.ini, starts the
// local game server when no server is named, starts the client in the game folder with
// its command line and environment, and ends (stopping the server) when the client ends.
//
//   zorvik_lobby [--join | --match | --create] [--config FILE] [--log FILE] [-- SERVER FLAGS]
// The flags after "--" go to the local game server after its config file.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "lobby_config.h"
#include "lobby_service.h"
#include "platform/instance_lock.h"
#include "platform/lobby_link.h"
#include "server_args.h"
#include "spawn.h"

namespace {

using lobby::Spawn;

// Set by the signal handler and polled by WaitChild, StartLocalServer and main; sig_atomic_t
// because a handler may interrupt the code at any instruction.
volatile sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// Writes each line to stderr and, when the file could be opened, to the log file as well. The
// mutex keeps lines whole, since main and the lobby socket's handlers both log.
class Log {
  public:
    bool Open(const std::string& path) {
        // Truncating means the file holds one run; a failed open leaves Line working on stderr
        // alone.
        out_.open(path, std::ios::trunc);
        return static_cast<bool>(out_);
    }
    void Line(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::fprintf(stderr, "zorvik_lobby: %s\n", text.c_str());
        if (out_) out_ << text << std::endl;
    }

  private:
    std::mutex mutex_;
    std::ofstream out_;
};

// Asks Linux for the running program's real path, so lobby.ini, the game folder and the server are
// found whatever the current folder is; "." when the link cannot be read.
std::string OwnFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

bool IsExecutable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// Waits for the child; a stop request (signal) ends it first. Returns the exit status.
int WaitChild(pid_t pid) {
    // The handlers are installed without SA_RESTART, so a signal makes waitpid fail with EINTR.
    // That turn passes SIGTERM on to the child, and the loop then waits again so that the child is
    // still reaped and its status returned.
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, 0);
        // A child ended by a signal is reported the way a shell does it: SIGTERM (15) gives 128 +
        // 15 = 143.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0 && errno != EINTR) return 1;
        if (g_stop) kill(pid, SIGTERM);
    }
}

void StopChild(pid_t pid) {
    // LocalServer starts with pid -1, and kill(-1, ...) would signal every process the user may
    // signal, so this test has to come first.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Up to 50 polls 100 ms apart give the child about 5 seconds to end by itself; after that
    // SIGKILL, and a blocking wait to reap it.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(100 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// What StartLocalServer managed to do, for main to use and undo: pid is -1 when there is no child
// to stop, temp_folder is empty when there is nothing to delete, and address is empty when no port
// became known. The fields are filled one after another, so an early return leaves a valid partial
// result.
struct LocalServer {
    pid_t pid = -1;
    std::string temp_folder;
    std::string address;
};

// Starts zorvik_server beside the lobby on any free port and waits for its port.
LocalServer StartLocalServer(const std::string& portal, const std::string& config,
                             const std::vector<std::string>& options, Log& log) {
    LocalServer s;
    const std::string program = portal + "/zorvik_server";
    if (!IsExecutable(program)) {
        log.Line("no game server program " + program + "; KVX_SERVER is left empty");
        return s;
    }
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    pattern += "/zorvik-lobby-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        log.Line("cannot make a temporary folder for the server's port");
        return s;
    }
    s.temp_folder = pattern;
    const std::string port_file = s.temp_folder + "/port";
    if (!config.empty()) log.Line("game server config " + config);
    // With an empty folder the server keeps the lobby's current folder, so relative paths mean the
    // same to both.
    s.pid = Spawn(lobby::ServerArguments({.program = program,
                                          .port_file = port_file,
                                          .log = portal + "/server.log",
                                          .config = config,
                                          .options = options}),
                  "", {});
    if (s.pid < 0) {
        log.Line("cannot start " + program);
        return s;
    }
    // Looks for the port file up to 200 times, 50 ms apart, so about 10 seconds; a stop request
    // ends the wait early. The file is opened anew each turn because it may not exist yet.
    for (int i = 0; i < 200 && !g_stop; ++i) {
        std::ifstream in(port_file);
        int port = 0;
        if (in >> port && port > 0) {
            s.address = "127.0.0.1:" + std::to_string(port);
            log.Line("game server " + std::to_string(s.pid) + " listens on " + s.address);
            return s;
        }
        // This wait has already reaped the child, so its number may be given to another process;
        // pid goes back to -1 to keep StopChild from signalling it.
        if (waitpid(s.pid, nullptr, WNOHANG) == s.pid) {
            log.Line("the game server ended before it listened");
            s.pid = -1;
            return s;
        }
        usleep(50 * 1000);
    }
    // The child may still be running here, so pid is kept for main to stop it; the empty address
    // tells that no server can be used.
    log.Line("the game server did not tell its port");
    return s;
}

void Usage() {
    std::fprintf(
        stderr,
        "usage: zorvik_lobby [--join | --match | --create] [--config FILE] [--log FILE] [-- "
        "SERVER FLAGS]\n");
}

}  // namespace

// The order matters: settings, signal handlers, lobby socket, game server, client. The socket is
// served before the client starts so that the client can connect at once, and the game server
// comes before the client because its address goes into the client's environment. Returns 2 for
// bad arguments or settings, 1 when the socket cannot be served, otherwise the client's status.
int main(int argc, char** argv) {
    const std::string portal = OwnFolder();
    std::string start = "-join";
    std::string config_path = portal + "/lobby.ini";
    std::string log_path = portal + "/lobby.log";
    std::vector<std::string> server_options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            // Everything after "--" is passed on unread, even words that look like the lobby's own
            // options.
            server_options.assign(argv + i + 1, argv + argc);
            break;
        }
        if (a == "--join" || a == "--match" || a == "--create") {
            // Dropping one dash gives the client's spelling: "--match" becomes "-match".
            start = a.substr(1);
        } else if ((a == "--config" || a == "--log") && i + 1 < argc) {
            (a == "--config" ? config_path : log_path) = argv[++i];
        } else {
            // An option that lacks its value, such as a final "--config", ends up here too.
            Usage();
            return 2;
        }
    }

    Log log;
    if (!log.Open(log_path))
        std::fprintf(stderr, "zorvik_lobby: cannot write %s\n", log_path.c_str());

    lobby::LobbyConfig config;
    lobby::ConfigError error;
    if (!lobby::LoadLobbyConfig(config_path, config, error)) {
        log.Line(config_path + ":" + std::to_string(error.line) + ": " + error.text);
        return 2;
    }

    // Zeroed flags leave SA_RESTART off, which WaitChild relies on to notice a stop request.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    // Declared after log, config and start, which its handlers use by reference, so that it is
    // destroyed before them.
    platform::LobbyServer server;
    const std::string folder = platform::InstanceLock::DefaultFolder();
    if (!server.Start(
            folder,
            [&](platform::LobbyServer& s, const platform::LobbyMessage& request) {
                // AnswerRequest sends the reply itself through the callback and returns the line
                // that is logged here.
                log.Line(lobby::AnswerRequest(
                    config, request.id, request.bytes,
                    [&s](std::uint32_t id, std::string_view text) { s.SendText(id, text); }));
            },
            [&](bool connected) {
                log.Line(connected ? "client connected" : "client left");
                // The lobby tells a client that connects the command line it was given.
                if (connected) server.SendText(102, start + " -room " + config.room);
            })) {
        log.Line("cannot serve the lobby socket in \"" + folder + "\" (another lobby runs?)");
        return 1;
    }
    log.Line("serving " + server.path());

    LocalServer local;
    std::string address = config.server;
    // A server named in the settings wins over starting a local one; flags meant for the local one
    // then have no use, which is only logged.
    if (!address.empty() && !server_options.empty()) {
        log.Line("a game server is named; the server flags are not used");
    } else if (address.empty()) {
        local = StartLocalServer(portal, lobby::ResolveBeside(config_path, config.server_config),
                                 server_options, log);
        address = local.address;
    }

    const std::string game = portal + "/game";
    const std::string client = game + "/zorvik";
    // "-join" and "-match" both give JoinSession.
    const std::string mode = start == "-create" ? "ServerSession" : "JoinSession";
    // Stays 1 when a stop request came before the client was started or when the fork failed.
    int status = 1;
    if (!g_stop) {
        const pid_t pid = Spawn({client, start, "-room", config.room}, game,
                                {{"KVX_SERVER", address},
                                 {"KVX_USER", config.user},
                                 {"KVX_NICK", config.nick},
                                 {"KVX_MODE", mode}});
        if (pid < 0) {
            log.Line("cannot start " + client);
        } else {
            log.Line("client " + std::to_string(pid) + " started: " + start + " -room (" +
                     std::to_string(config.room.size()) + " bytes), KVX_MODE=" + mode +
                     ", KVX_SERVER=" + address);
            status = WaitChild(pid);
            log.Line("client ended with " + std::to_string(status));
        }
    }

    // The server is stopped before its temporary folder is deleted, since its port file lives
    // there. With a named server both steps do nothing.
    StopChild(local.pid);
    if (!local.temp_folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(local.temp_folder, ec);
    }
    server.Stop();
    return status;
}
