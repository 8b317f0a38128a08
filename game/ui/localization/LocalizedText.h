#pragma once
// A scene label that shows the translation of its key. It writes through the TextSetter
// given in `text`, or failing that the first one on its own object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

class TextSetter;

class LocalizedText : public engine::Component {
public:
    std::string key;  // scene data
    TextSetter* text = nullptr;

    // Live labels in the order they started.
    static std::vector<LocalizedText*> txts();
    static void RetranslateAll();

    void Start() override;
    void OnDestroy() override;

    void ChangeKey(std::string newKey);
    void Translate();
    const std::string& keyInUse() const { return keyInUse_; }
    // The text last written.
    const std::string& shown() const { return shown_; }

private:
    std::string keyInUse_;
    std::string shown_;
};

}  // namespace pofo
