#pragma once
// Backgrounds of interface pieces, drawn at the size they are shown (one unit per pixel):
// soft panels, raised buttons with a pressed and a disabled look, and need-bar tracks.
#include <string_view>

#include "engine/render/Drawing.h"
#include "engine/render/Material.h"

namespace pofo::art {

// Material inputs, all optional.
inline constexpr std::string_view kUiColor = "_Color";           // main fill
inline constexpr std::string_view kUiOutlineColor = "_OutlineColor";
inline constexpr std::string_view kUiRadius = "_Radius";         // corner radius, units
inline constexpr std::string_view kUiOutline = "_Outline";       // outline width, units
inline constexpr std::string_view kUiPressed = "_PRESSED_ON";
inline constexpr std::string_view kUiDisabled = "_DISABLED_ON";
inline constexpr std::string_view kUiFill = "_Fill";             // bars: 0..1

const engine::Drawing& PanelBackground();
const engine::Drawing& ButtonBackground();
// A rounded track with its fill from the left, in _Color.
const engine::Drawing& BarBackground();

// The soft shadow needs room: the panel's body sits this far inside the picture.
float PanelMargin();
// A button's face is drawn above its lip; the lip takes this share of the height.
float ButtonLipShare();

}  // namespace pofo::art
