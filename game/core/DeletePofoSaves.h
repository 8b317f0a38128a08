#pragma once
// The save wipe after a lost event: everything goes except the device, identity and
// settings keys, so the next start is a first start with the same player.
namespace pofo {

class DeletePofoSaves {
public:
    static void DeleteAll();
};

}  // namespace pofo
