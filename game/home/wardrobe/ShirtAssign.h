#pragma once
// Ties a wardrobe entry to one value of a saved shirt choice: while active, putting the
// entry on stores the value first, and the entry counts as worn only while the stored value
// is its own. Inactive, it stores nothing and never counts as worn. ShirtAssign picks a
// printed design ("PofoShirtAssign"), EquipFutbolShirt a team ("FutbolTeam").
#include <string>

#include "engine/core/Component.h"
#include "game/core/FutbolTeam.h"

namespace pofo {

class SkinItem;

class ShirtChoice : public engine::Component {
public:
    SkinItem* item = nullptr;  // on the same object

    void Awake() override;
    bool IsEquipped() const;
    void StorePref() const;

protected:
    virtual const char* Key() const = 0;
    virtual int Value() const = 0;
};

class ShirtAssign : public ShirtChoice {
public:
    int shirtToAssign = 0;
    void SetShirtPref() const { StorePref(); }

protected:
    const char* Key() const override { return "PofoShirtAssign"; }
    int Value() const override { return shirtToAssign; }
};

class EquipFutbolShirt : public ShirtChoice {
public:
    FutbolTeam team = FutbolTeam::Undefined;
    void SetTeamPref() const { StorePref(); }

protected:
    const char* Key() const override { return "FutbolTeam"; }
    int Value() const override { return int(team); }
};

}  // namespace pofo
