#pragma once
// Adds the interface shell's objects to the scene being built: the volume controller and the
// frame-rate manager (kept across scene loads; copies from later builds remove themselves),
// and this scene's haptics, orientation policy, god-mode switch and the pet's sound bank.
namespace pofo {

enum class DesiredOrientation;
struct ShellContent;

void AddInterfaceServices(const ShellContent& content, DesiredOrientation orientation);

}  // namespace pofo
