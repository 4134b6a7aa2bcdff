// The table client: started by the lobby with its command line, in the game folder.
#include <memory>

#include "platform/sdl_backend.h"
#include "shell/main_frame.h"
#include "shell/zorvik_app.h"

int main(int argc, char** argv) {
    platform::SdlBackend backend;
    shell::AppOptions options;
    options.command_line = shell::CommandLineFromArgs(argc, argv);
    shell::CZorvikApp app(backend, std::move(options), [](shell::CZorvikApp& a) {
        return std::make_unique<shell::CMainFrame>(a);
    });
    return app.Run();
}
