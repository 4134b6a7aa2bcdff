#pragma once
// The accept and wait dialogs' scripts and pictures from the built pack (the computer
// player's face on the accept card included), copied into a test's game folder beside what
// the frame fixture lays out.
#include <filesystem>
#include <string>

inline bool IsApprovalDialogFile(const std::string& name) {
    for (const char* prefix : {"accept", "wait", "computer"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

inline void CopyApprovalDialogs(const std::string& game) {
    namespace fs = std::filesystem;
    for (const auto& entry :
         fs::directory_iterator(std::string(ZORVIK_RUNTIME_DIR) + "/game/resource")) {
        const std::string name = entry.path().filename().string();
        if (IsApprovalDialogFile(name))
            fs::copy_file(entry.path(), game + "/resource/" + name,
                          fs::copy_options::overwrite_existing);
    }
}
