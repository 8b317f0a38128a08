#pragma once
// The press-and-hold button is the shell kit's (the event's screens use it too); the games
// reach it here among their building blocks.
#include "game/ui/InstantButton.h"
