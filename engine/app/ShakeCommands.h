#pragma once
namespace engine {
// Console: `shake` prints the main camera's shake as `active=N x=… y=… roll=…`;
// `shake explosion|light` starts a preset there; `shake stop` fades every shake out.
void RegisterShakeCommands();
}  // namespace engine
