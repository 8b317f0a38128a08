#pragma once
// A title naming the current companion ("%mascot" becomes its name in upper case), and the
// customization button shown only while a companion is out.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace pofo {

class ChangeTitleByMascot : public engine::Component {
public:
    engine::ui::Text* title = nullptr;
    std::string format = "ACCESORIOS DE %mascot";
    static std::string Format(const std::string& format, const std::string& petName);
    void OnEnable() override;
};

class EnableMascotCustomization : public engine::Component {
public:
    engine::GameObject* customizationButton = nullptr;
    void Update() override;
};

}  // namespace pofo
