#pragma once
// What Pofo wears in each slot (accessory, face, hat, shirt): at most one object of a slot is
// shown; its index is the slot's, -1 for none. Saved as "PlayerAccesories", one line
// "Type:index\n" per slot record; unreadable lines are skipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace pofo {

enum class ItemType { Accessory = 0, Face = 1, Hat = 2, Shirt = 3 };
const char* ItemTypeName(ItemType type);

struct AccessoryArray {
    ItemType itemType;
    std::vector<engine::GameObject*> accesories;
};

class PlayerAccesories : public engine::Component {
public:
    std::vector<AccessoryArray> accesories;  // scene data

    static PlayerAccesories* instance() { return instance_.get(); }
    static constexpr const char* kKey = "PlayerAccesories";

    void SetAccesory(ItemType type, int index);
    int GetCurrentAccesoryIndex(ItemType type) const;
    std::string FormatCurrentItems() const;
    void DecodeCurrentItems(const std::string& text);
    void Save() const;
    // The worn indices read from the saved text alone (-1 where absent), for scenes without Pofo.
    static int SavedIndex(ItemType type);

    void Awake() override;
    void OnDisable() override { Save(); }
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override {
        if (!focused) Save();
    }

private:
    static inline engine::Ref<PlayerAccesories> instance_;
};

}  // namespace pofo
