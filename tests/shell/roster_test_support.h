#pragma once
// The roster tests' game folder: the accept and wait dialogs' scripts and pictures from the
// built pack, beside what the frame fixture lays out.
#include <filesystem>
#include <string>

inline bool IsApprovalDialogFile(const std::string& name) {
    return name.rfind("accept", 0) == 0 || name.rfind("wait", 0) == 0 || name == "computer.bmp";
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
