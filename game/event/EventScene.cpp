/*
 * Builds the whole event scene in code and connects its parts. The shared pieces come first:
 * camera, canvases, the hub with its menu and panels, and the stages. Then each challenge in the
 * content gets its own manager, HUD and rig, and joins the hub's and the menu's lists at the same
 * index. At run time control passes through callbacks: the menu asks the hub to show a challenge,
 * the manager's events start and stop the stage, and a win goes back to the menu. A loss prepares
 * the death shots, and the end of the death sequence brings up the game-over screen.
 */
#include "game/event/EventScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/event/EventContent.h"
#include "game/event/EventScreens.h"
#include "game/event/EventStages.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SGMingleManager.h"
#include "game/event/SGWinScreen.h"
#include "game/event/SquidGameCameraFollow.h"
#include "game/event/SquidGameDieAnimSequence.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameEvent.h"
#include "game/event/SquidGameInterPanel.h"
#include "game/event/SquidGameLightPlayer.h"
#include "game/event/SquidGameMenu.h"
#include "game/event/SquidGameMinigameManager.h"
#include "game/event/SquidGameSoldier.h"
#include "game/event/SquidGameTimeToGameOver.h"
#include "game/event/SquidGameTransition.h"
#include "game/event/SquidGamesGameOver.h"
#include "game/ui/InstantButton.h"
#include "game/ui/SoundSource.h"

namespace pofo {

using engine::GameObject;
using engine::Vec3;

namespace {

// Each track gets its own child object under `on`, so it belongs to that object's hierarchy.
// playNow only sets playOnEnable; the menu's track is the one built here with it on.
SoundSource& Music(GameObject& on, const char* name, const char* song, bool playNow) {
    GameObject& go = GameObject::Create(name, &on.transform());
    auto& s = go.AddComponent<SoundSource>();
    s.clip = SoundSource::Clip(song);
    s.loop = true;
    s.outputGroup = "Music";
    s.volume = 0.7f;
    s.playOnEnable = playNow;
    return s;
}

// Unlike Music, this sets neither looping nor playing on enable, so those keep SoundSource's own
// defaults.
SoundSource& Sfx(GameObject& on, const char* name, const char* sound) {
    GameObject& go = GameObject::Create(name, &on.transform());
    auto& s = go.AddComponent<SoundSource>();
    s.clip = SoundSource::Clip(sound);
    s.outputGroup = "SFX";
    return s;
}

// The shots of a death where Pofo stands at `p`: a low close-up that drifts past it, then
// the camera rising high above the scene.
std::vector<SequenceScene> DeathShots(Vec3 p) {
    SequenceScene close;
    close.initialPosition = {p.x + 1.1f, p.y + 0.9f, p.z - 3.2f};
    close.initialRotation = {6, 0, 0};
    close.camFov = 42;
    close.finalPosition = {p.x + 0.35f, p.y + 0.8f, p.z - 2.6f};
    close.finalRotation = {10, 0, 0};
    close.duration = 1.6f;
    close.delayToNextScene = 0.3f;
    SequenceScene high;
    // The second shot starts above and behind the same point and climbs from 2.2 to 9 units over
    // it, while the pitch steepens from 20 to 52 degrees to keep the body in view.
    high.initialPosition = {p.x, p.y + 2.2f, p.z - 3.2f};
    high.initialRotation = {20, 0, 0};
    high.camFov = 55;
    high.finalPosition = {p.x, p.y + 9.f, p.z - 6.5f};
    high.finalRotation = {52, 0, 0};
    high.duration = 2.2f;
    high.delayToNextScene = 0.8f;
    // The close-up must stay first: the loss listeners attach their aiming, shooting and falling
    // to scenes[0].
    return {close, high};
}

// Pofo dies where it stands: it tips over, greyed.
void FallOver(engine::SpriteRenderer* look) {
    // Accepts a null sprite and then does nothing, so a stage without one still plays its death
    // shots.
    if (!look) return;
    look->transform().SetLocalEulerAngles({0, 0, 90});
    look->color = engine::Color{0.55f, 0.5f, 0.55f, 1};
}

// Gives a manager the parts that do not depend on the kind of challenge. The timer is connected
// only when the HUD has one and the time limit is above 0; otherwise manager.timer is left alone,
// as for a challenge with 0 seconds.
void WireManager(SquidGameMinigameManager& manager, const ChallengeContent& content, const EventHud& hud,
                 SquidGameDieAnimSequence& death) {
    manager.gameDesc = content.description;
    manager.minigameUI = hud.ui;
    manager.winText = hud.winText;
    manager.gameOverSequence = &death;
    if (hud.timer && content.seconds > 0) {
        hud.timer->secs = content.seconds;
        // Decides what running out of time means: by default it loses red light but wins mingle,
        // where lasting until the end is the goal.
        hud.timer->win = content.timeUpWins;
        hud.timer->minigameManager = &manager;
        manager.timer = hud.timer;
    }
}

}  // namespace

// The order matters: components are created before their addresses are shared, and the challenges
// are wired last because they use the stages, the death sequence and the fades. Locals such as
// content and the stage structs end with this function, so the callbacks capture pointers to
// components or copies of the structs, never references to locals.
void BuildSquidGamesScene() {
    const EventContent content = EventContent::Load();
    engine::Camera& cam = BuildEventCamera();
    EventCanvases canvases = BuildEventCanvases();
    GameObject& logic = GameObject::Create("SquidGames");
    auto& hub = logic.AddComponent<SquidGameEvent>();
    auto& transition = logic.AddComponent<SquidGameTransition>();
    auto& menu = logic.AddComponent<SquidGameMenu>();
    auto& panel = logic.AddComponent<SquidGameInterPanel>();
    auto& death = logic.AddComponent<SquidGameDieAnimSequence>();
    auto& win = logic.AddComponent<SGWinScreen>();
    auto& gameOver = logic.AddComponent<SquidGamesGameOver>();
    hub.menu = &menu;
    hub.panel = &panel;
    hub.win = &win;
    hub.gameOver = &gameOver;
    hub.death = &death;

    // The stages, the menu's backdrop first: the field, waiting.
    RedLightStage red = BuildRedLightStage(content, cam);
    BridgeStage bridge = BuildBridgeStage(content, cam);
    MingleStage mingle = BuildMingleStage(content);
    WinStage podium = BuildWinStage();
    hub.stages = {red.root, bridge.root, mingle.root};
    hub.winStage = podium.root;
    // The menu opens over this stage, so it must be active before any challenge is entered; the
    // follow camera is then snapped to frame it at once.
    red.root->SetActive(true);
    red.follow->Snap();

    GameObject& hudCanvas = *canvases.hud;
    BuildStartScreen(hudCanvas, menu);
    BuildInterPanel(hudCanvas, panel);
    panel.totalCoinsAmnt = content.totalCoins;
    panel.countSeconds = content.countSeconds;
    panel.drumSeconds = content.drumSeconds;
    panel.countSource = &Sfx(logic, "Count", "moneyCount");
    panel.drumsSource = &Sfx(logic, "Drums", "drumRoll");
    menu.mainMenuAudio = &Music(logic, "MenuMusic", "EventTension", true);
    menu.squidGameTransition = &transition;
    menu.squidGameInterPanel = &panel;
    menu.winScreen = &win;

    GameObject* gameOverButton = nullptr;
    // The builder hands the button back through its second argument, so the click listener can
    // only be added after this call.
    gameOver.canvasGroup = &BuildGameOverScreen(hudCanvas, gameOverButton);
    hub.gameOverScreen = &gameOver.canvasGroup->gameObject();
    SquidGamesGameOver* over = &gameOver;
    gameOverButton->GetComponent<engine::ui::Button>()->onClick.AddListener([over] { over->GoHome(); });
    GameObject* winButton = nullptr;
    win.winPanel = &BuildWinPanel(hudCanvas, content.prize, winButton);
    win.exitButton = winButton;
    win.prize = content.prize;
    win.cam = &cam;
    win.winAudio = &Music(logic, "WinMusic", "MinigameSunny", false);
    SGWinScreen* w = &win;
    winButton->GetComponent<engine::ui::Button>()->onClick.AddListener([w] { w->ExitButton(); });

    death.cam = &cam;
    death.flash = &BuildFade(*canvases.overlay, "Flash", true);
    SquidGamesGameOver* g = &gameOver;
    // Links a loss to the game-over screen: Show runs when the death sequence reports that it has
    // finished, not at the moment of losing.
    death.onFinished = [g] { g->Show(); };
    transition.canvasGroup = &BuildFade(*canvases.overlay, "Transition", false);
    // The bridge gets a fade of its own, apart from the one that belongs to the transition.
    engine::ui::CanvasGroup& bridgeFade = BuildFade(*canvases.overlay, "BridgeFade", false);

    // Each challenge: its frame, display and stage.
    SquidGameEvent* h = &hub;
    SquidGameMenu* m = &menu;
    SquidGameDieAnimSequence* dp = &death;
    // Position in the content list is play order, and the index i ties together the frame, the
    // hub's rig and the menu's entry.
    for (std::size_t i = 0; i < content.challenges.size(); ++i) {
        const ChallengeContent& ch = content.challenges[i];
        GameObject& frame = GameObject::Create("Challenge" + std::to_string(i + 1), &logic.transform());
        auto& manager = frame.AddComponent<SquidGameMinigameManager>();
        manager.gameMusicAudio = &Music(frame, "Music", "EventTension", false);
        ChallengeRig rig;
        // A copy, because content is gone once the scene is built.
        rig.content = ch;
        rig.manager = &manager;
        EventHud hud;
        switch (ch.kind) {
            case ChallengeKind::RedLight: {
                hud = BuildRedLightHud(hudCanvas, ch.seconds);
                rig.stage = red.root;
                red.player->minigameManager = &manager;
                red.doll->greenLightUI = hud.green;
                red.doll->redLightUI = hud.red;
                hub.lightPlayer = red.player;
                hub.doll = red.doll;
                RedLightStage r = red;
                // Sets the stage up for play. The follow camera is switched back on because a loss
                // turns it off, and the guards go back to idle because a loss leaves them aiming
                // or shooting.
                rig.enter = [r] {
                    r.pofo->SetLocalPosition({0, 0, 0});
                    r.follow->SetEnabled(true);
                    r.follow->Snap();
                    for (SquidGameSoldier* s : r.guards) s->Idle();
                };
                // The doll and the player start together and, in the listener below, stop
                // together, so neither runs without the other.
                manager.onStartGame.AddListener([r] {
                    r.doll->StartGame();
                    r.player->StartMove();
                });
                manager.onStopGame.AddListener([r] {
                    r.doll->StopDoll();
                    r.player->StopMove();
                });
                manager.onGameLose.AddListener([r, dp] {
                    // Stops the follow camera so that it does not compete with the death sequence
                    // for the same camera.
                    r.follow->SetEnabled(false);
                    // Built at the moment of losing because the shots are placed around where Pofo
                    // stands then. Assigning the list also drops callbacks left by an earlier
                    // death, so the new ones must be attached after it.
                    dp->scenes = DeathShots(r.pofo->position());
                    dp->scenes[0].onSceneStart = [r] {
                        for (SquidGameSoldier* s : r.guards) s->Aim();
                    };
                    // The guards aim as the close-up starts and shoot as it ends, and Pofo falls
                    // in that same callback, so shot and fall coincide before the high view.
                    dp->scenes[0].onSceneEnd = [r] {
                        for (SquidGameSoldier* s : r.guards) s->Shoot();
                        FallOver(r.pofoSprite);
                    };
                });
                break;
            }
            case ChallengeKind::Bridge: {
                hud = BuildBridgeHud(hudCanvas);
                rig.stage = bridge.root;
                SGGlassBridge* b = bridge.bridge;
                // The bridge gets the manager, the death sequence and its fade directly, besides
                // the start and stop events wired below.
                b->manager = &manager;
                b->dieAnim = &death;
                b->fadePanel = &bridgeFade;
                b->attemptsText = hud.label;
                hub.bridge = b;
                BridgeStage br = bridge;
                rig.enter = [br] {
                    br.follow->SetEnabled(true);
                    br.follow->Snap();
                };
                manager.onStartGame.AddListener([b] { b->StartGame(); });
                manager.onStopGame.AddListener([b] { b->StopGame(); });
                manager.onGameLose.AddListener([br, dp] {
                    br.follow->SetEnabled(false);
                    // The camera looks down after the fall from the broken panel.
                    Vec3 p = br.pofo->position();
                    // Keeps the spot but drops the height, so the shots are framed from height 0
                    // however far Pofo has fallen: the close-up starts at 0.9 and the high view
                    // ends at 9. No callback tips Pofo over here.
                    p.y = 0;
                    dp->scenes = DeathShots(p);
                });
                break;
            }
            case ChallengeKind::Mingle: {
                // Created before the HUD because BuildMingleHud takes it as an argument; the
                // manager and the hub are then given this same object.
                auto& gather = mingle.root->AddComponent<SGMingleGather>();
                hud = BuildMingleHud(hudCanvas, ch.seconds, content.mingle.pictures, gather);
                rig.stage = mingle.root;
                SGMingleManager* mg = mingle.manager;
                mg->minigameManager = &manager;
                mg->quantityText = hud.label;
                mg->timeToChooseText = hud.subLabel;
                mg->gatherButton = hud.gatherButton;
                mg->sgMingleGather = &gather;
                hub.mingle = mg;
                hub.gather = mg->sgMingleGather;
                hub.gatherButton = hud.gatherButton;
                MingleStage ms = mingle;
                engine::Camera* c = &cam;
                // This stage uses a fixed view, so entering it sets the field of view, position
                // and pitch outright instead of enabling a follow camera.
                rig.enter = [ms, c] {
                    c->fieldOfView = 64.f;
                    c->transform().SetLocalPosition(ms.cameraPosition);
                    c->transform().SetLocalEulerAngles({ms.cameraPitch, 0, 0});
                };
                // Shows the gather button before the round starts, so it is already there when the
                // manager begins.
                manager.onStartGame.AddListener([mg] {
                    mg->gatherButton->gameObject().SetActive(true);
                    mg->StartGame();
                });
                manager.onStopGame.AddListener([mg] { mg->StopGame(); });
                // Like red light's loss but without guards: Pofo falls when the close-up ends.
                manager.onGameLose.AddListener([ms, dp] {
                    dp->scenes = DeathShots(ms.pofo->position());
                    dp->scenes[0].onSceneEnd = [ms] { FallOver(ms.pofoSprite); };
                });
                break;
            }
        }
        // Must come after the switch, which fills hud for this kind of challenge.
        WireManager(manager, ch, hud, death);
        const int index = int(i);
        // The index is captured by value, so each manager reports its own place in the list and
        // not the loop's final one.
        manager.onGameWin.AddListener([m, index] { m->ChallengeWon(index); });
        hub.challenges.push_back(rig);
        const int at = int(i);
        // Pushed in the same pass as the rig, so entry `at` of the menu and of hub.challenges are
        // the same challenge. The coins travel with the entry for the menu to use.
        menu.minigameEvents.push_back({ch.name, [h, at] { h->ShowChallenge(at); }, ch.scoreToAdd});
    }
    // After the last challenge: the podium, then the win screen.
    engine::Camera* c = &cam;
    WinStage ws = podium;
    auto* winScreen = &win;
    menu.winScreen = nullptr;  // the listener below brings it up with its stage
    // Taking back() relies on a list that is not empty, which the content loader ensures. This is
    // a second win listener on the last manager, beside the one that calls ChallengeWon. It brings
    // up the podium and places the camera before showing the win screen, so the screen does not
    // open over the old stage.
    hub.challenges.back().manager->onGameWin.AddListener([h, c, ws, winScreen] {
        h->ShowWinStage();
        c->fieldOfView = 55.f;
        c->transform().SetLocalPosition(ws.cameraPosition);
        c->transform().SetLocalEulerAngles({6, 0, 0});
        winScreen->Show();
    });
}

}  // namespace pofo
