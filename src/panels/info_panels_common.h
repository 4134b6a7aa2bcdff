#pragma once
// The step of the panels' fades and slides.
namespace panels {
inline constexpr unsigned kPanelStepMs = 80;
}
