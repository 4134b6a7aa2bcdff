#pragma once
// Whether a dialog's control was made. A dialog whose script failed half-way still gets
// filled by the frame; its setters skip the controls that were never created. The binding
// adds a control to the dialog's group only once it is created, so membership tells.
#include "ui/my_object.h"
#include "ui/my_pic.h"

inline bool IsPlaced(const MyObject& control) {
    return control.Parent() != nullptr;
}

inline bool IsLoaded(const MyPic& pic) {
    return pic.Image() != nullptr;
}
