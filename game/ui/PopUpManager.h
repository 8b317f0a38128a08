#pragma once
// The one modal pop-up of a scene: a title, a message, a main button (normal or watch-an-ad
// look), an optional close button and a sound. One pop-up at a time and no queue: a request
// while one shows, or before the start-up screen has closed, is dropped unless it forces.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PopUpParameters.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui

namespace pofo {

class PopUpManager : public engine::Component {
public:
    using Action = std::function<void()>;
    // The rewarded-ad request (the ad service's ShowRewardedAd), installed by the scene.
    using AdRequest = std::function<void(Action reward, Action end)>;

    // Scene data.
    engine::ui::Text* title = nullptr;
    engine::ui::Text* message = nullptr;
    std::vector<engine::ui::Text*> buttonText;
    engine::ui::Button* button = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::GameObject* popUp = nullptr;  // active means visible
    engine::GameObject* normalButtonAppereance = nullptr;
    engine::GameObject* adButtonAppereance = nullptr;
    float horizontalScale = 1.f;
    float verticalScale = 1.f;
    engine::ui::Canvas* parentScaler = nullptr;  // looked up on first use
    engine::Transform* popUpRealPanel = nullptr;  // the first child of popUp's first child

    static constexpr float kOpenSeconds = 0.25f;

    static PopUpManager* instance() { return instance_.get(); }
    static inline AdRequest rewardedAds;
    // The tired offer's reward, an energy potion for Pofo (the needs' own operation),
    // installed by the scene. Unset, the reward is logged as lost.
    static inline Action energyPotion;

    void ShowPopUp(const PopUpParameters& parameters);
    void Hide();
    bool visible() const;
    // "title | message | button" of the visible pop-up, or "none".
    std::string Describe() const;
    // The size the inner panel opens to.
    float TargetScale();

    static void ShowSimplePopUp(const std::string& title, const std::string& message, const std::string& buttonText,
                                const std::string& sfxName, bool forceChange);
    static void ShowTiredPopUp();
    static void ShowNotEnoughMoneyPopUp(PopupCurrency currency);
    static void ShowNotInternetPopUp();
    static bool IsGodmodeOn();
    // Through rewardedAds; without an ad service nothing is called back.
    static void ShowRewardedAd(Action reward, Action end);
    static std::string NotEnoughMessage(PopupCurrency currency, bool godMode);

    void Awake() override;

private:
    static void Request(const PopUpParameters& parameters);
    static inline engine::Ref<PopUpManager> instance_;
};

}  // namespace pofo
