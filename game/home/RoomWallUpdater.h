#pragma once
// The rooms' floors, walls and ceilings: each room shows a look from each kind's catalogue
// (saved under the room's name, the room's default before the player chooses one, and the
// default again for a saved index outside the catalogue), and one gold switch gilds them all.
// Opening the editor refuses rooms that cannot be decorated.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

enum class ShopType : int32_t { Floor = 0, Wall = 1, Ceiling = 2 };

struct RoomWalls {
    engine::SpriteRenderer* roomMesh = nullptr;  // its material takes the three looks and the gold
    std::string roomName;                        // prefixes the room's saved keys
    bool canBeEdited = true;
    int floorDefault = 0, wallDefault = 0, ceilingDefault = 0;
    bool floorEditable = true, wallEditable = true, ceilingEditable = true;

    int Default(ShopType kind) const;
    bool Editable(ShopType kind) const;
    std::string Key(ShopType kind) const;  // room name + "FloorTex" | "WallTex" | "CeilingTex"
};

class RoomWallUpdater : public engine::Component {
public:
    static inline RoomWallUpdater* instance = nullptr;

    engine::GameObject* playMode = nullptr;
    engine::GameObject* editMode = nullptr;
    engine::GameObject* floorEdit = nullptr;
    engine::GameObject* wallEdit = nullptr;
    engine::GameObject* ceilingEdit = nullptr;
    std::vector<RoomWalls> roomWalls;  // by room index

    // The names of a kind's catalogue, in index order.
    static std::vector<std::string> Catalogue(ShopType kind);
    static int FindTextureIndex(std::string_view name, ShopType kind);

    // False (with the pop-up) for a room that cannot be decorated.
    bool TryOpeningEditMode();
    void CloseEditMode();
    // Equips the look named `name` in `room`; an unknown name changes nothing.
    void SetTexture(ShopType kind, std::string_view name, int room);
    // The look `room` shows of that kind (its saved index, or the default).
    int CurrentIndex(ShopType kind, int room) const;
    std::string GetCurrentTexture(ShopType kind, int room) const;
    void SetGoldMode(bool on);
    static bool IsGoldMode();
    void ApplyAll();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int room);
};

}  // namespace pofo
