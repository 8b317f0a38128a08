#pragma once
// What a translated label writes into. The interface's Text plugs in through UiTextSetter
// (game/ui); StoredText only keeps the text, for the logic's tests and stand-ins.
#include <string>

#include "engine/core/Component.h"

namespace pofo {

class TextSetter {
public:
    virtual ~TextSetter() = default;
    virtual void SetText(const std::string& text) = 0;
};

class StoredText : public engine::Component, public TextSetter {
public:
    void SetText(const std::string& text) override { text_ = text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace pofo
