#pragma once
// The frame's dialog stack: every dialog and panel registered for input, the first entry
// the bottom, the last the top.
#include <vector>

class BaseDialog;

struct DialogEntry {
    BaseDialog* dialog;
    int id;  // the dialog's DialogId
};

using DialogStack = std::vector<DialogEntry>;
