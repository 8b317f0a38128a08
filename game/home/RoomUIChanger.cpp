/*
 * Shows the interface of one room at a time. RoomChanging calls ChangeRoom whenever its index is
 * set, and the interactable state given to the arrows here also decides whether its arrow keys
 * work.
 */
#include "game/home/RoomUIChanger.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace pofo {

namespace {
// Position is the room index, and the last entry carries colour markup for the text.
constexpr std::array<std::string_view, 9> kNames{"Patio",  "Sala de trofeos", "Dormitorio", "Baño",
                                                 "Cocina", "Laboratorio",     "Juegos",     "Pasillo",
                                                 "<color=yellow>Evolucionador</color>"};
}

std::string_view RoomUIChanger::RoomName(int i) { return i >= 0 && i < int(kNames.size()) ? kNames[size_t(i)] : std::string_view{}; }

void RoomUIChanger::Awake() { instance = this; }
void RoomUIChanger::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RoomUIChanger::ChangeRoom(int index) {
    shownRoom = index;
    if (roomNameText && !RoomName(index).empty()) roomNameText->SetText(std::string(RoomName(index)));
    if (prevButton) prevButton->SetInteractable(index > 0);
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping round.
    if (nextButton) nextButton->SetInteractable(index < int(rooms.size()) - 1);
    for (size_t j = 0; j < rooms.size(); ++j)
        if (rooms[j]) rooms[j]->SetActive(int(j) == index);
    // Entry 0 lights up in room 2, the bedroom.
    for (size_t j = 0; j < roomStatusGlow.size(); ++j)
        if (roomStatusGlow[j]) roomStatusGlow[j]->SetActive(int(j) + 2 == index);
}

}  // namespace pofo
