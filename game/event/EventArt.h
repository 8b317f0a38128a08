#pragma once
// The event's drawings: the three stages seen in depth (sky walls, ground, props) and the
// interface pieces (the piggy bank, the invitation card, the people of the mingle room).
#include "engine/render/Drawing.h"

namespace pofo::art {

// Stages: a far backdrop per challenge, then what stands or lies on it.
const engine::Drawing& FieldBackdrop();   // painted sky walls around the field
const engine::Drawing& FieldGround();     // lies flat: the sand field
const engine::Drawing& FinishLine();      // lies flat
const engine::Drawing& DollBack();
const engine::Drawing& DollFace();
const engine::Drawing& FieldTree();
const engine::Drawing& GuardIdle();
const engine::Drawing& GuardAim();
const engine::Drawing& MuzzleFlash();
const engine::Drawing& VoidBackdrop();    // the dark hall under the bridge
const engine::Drawing& GlassPanel();      // lies flat
const engine::Drawing& BridgeBeam();      // lies flat
const engine::Drawing& BridgePlatform();  // lies flat
const engine::Drawing& RoomBackdrop();    // the round hall
const engine::Drawing& RoomFloor();       // lies flat
const engine::Drawing& DoorFrame();       // the wall piece around a door
const engine::Drawing& DoorLeaf();        // white, tinted by the door's colour
const engine::Drawing& Carousel();
const engine::Drawing& PodiumBackdrop();  // the win stage
const engine::Drawing& Podium();

// Interface.
const engine::Drawing& PiggyBank();
const engine::Drawing& PiggyFill();       // the gold inside, cut by the pot's fill
const engine::Drawing& EventInvitationCard();
const engine::Drawing& EventTitle();      // the start screen's emblem
constexpr int kPersonLooks = 8;
const engine::Drawing& Person(int look);  // a contestant in a numbered tracksuit

}  // namespace pofo::art
