// The jobs screen: one card per job, its offer and, for the job held, today's objective.
#include <array>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/core/SceneManagerUtils.h"
#include "game/goals/CheckIfNeedsToBeFired.h"
#include "game/goals/CurrentJobInfo.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"
#include "game/goals/JobManager.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pofo::goals_ui;

namespace {

// Both of a job's tabs, offer and current, are built at this size by Tab, so offsets measured from
// a tab's top or bottom edge work against a height of 1300.
constexpr Vec2 kTab{940, 1300};
// Indexed by JobType value, as are the defaults in Salaries, so a new job needs an entry at the
// same position in both. An entry left out at the end would be a null pointer here.
constexpr const char* kSalaryKeys[kJobTypes] = {"", "Asistente", "Pizzero", "Futbolista", "Inversor", "Obrero", "Lenador", "Minero"};

// Display text for a job's entry conditions, shown on the row and again on the offer tab. The
// numbers are written into the strings and not read from JobManager::CheckJobRequirements, so a
// changed condition needs its line here edited by hand. Jobs without a case, such as Asistente,
// get the default line.
std::string Requirement(JobType type) {
    switch (type) {
        case JobType::Pizzero: return "Requisito: nivel 25";
        case JobType::Futbolista: return "Requisito: nivel 200 y record de 25 en Pofo Futbol";
        case JobType::Inversor: return "Requisito: nivel 250 y 10000 monedas ganadas en Pofo Crash";
        case JobType::Lenador: return "Requisito: nivel 50";
        case JobType::Minero: return "Requisito: nivel 50 y record de 1000 en Pofo Miner";
        default: return "Sin requisitos";
    }
}

// Starts from built-in salaries and overwrites those the table supplies. A missing table, a
// missing key or a negative number keeps the built-in value, so a table holding just "Pizzero":
// 350 changes index 2 from 300 to 350 and nothing else. A fraction is cut off by the int cast.
std::array<int, kJobTypes> Salaries() {
    std::array<int, kJobTypes> salaries = {0, 120, 300, 1500, 2500, 150, 800, 1000};
    // The loop starts at 1, so index 0, the value for no job, keeps a salary of 0.
    if (auto table = engine::LoadNumberTable("goals/jobs.json"))
        for (int i = 1; i < kJobTypes; ++i)
            if (auto it = table->find(kSalaryKeys[i]); it != table->end() && it->second >= 0) salaries[size_t(i)] = int(it->second);
    return salaries;
}

// Builds the part that a job's two tabs share: frame, title, icon and minigame name. The name line
// sits 365 below the top and is 60 high, so it ends near 425, and Offer and Current place their
// own content from 440 down. Moving things here means checking both callers.
GameObject& Tab(GameObject& panel, const std::string& name, JobType type) {
    RectTransform& tab = Place(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, kTab);
    PanelImage(tab.gameObject(), colors::Cream, 64.f);
    LabelStyle title;
    title.size = 84.f;
    title.color = Color::Hex(0x8A5230);
    TextAt(tab.gameObject(), "Title", {0.5f, 1}, {0, -60}, {700, 110}, JobName(type), title);
    RectTransform& icon = Place(tab.gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, -160}, {190, 190});
    ArtImage(icon.gameObject(), art::JobIcon(int(type)));
    TextAt(tab.gameObject(), "Game", {0.5f, 1}, {0, -365}, {820, 60},
           "Minijuego: " + SceneManagerUtils::GetSceneName(DailyJob::GetMinigameIndex(type)), Ink(46.f));
    return tab.gameObject();
}

void SalaryLine(GameObject& on, Vec2 position, int salary, const char* prefix) {
    RectTransform& line = Place(on, "Salary", {0.5f, 1}, {0.5f, 1}, position, {620, 96});
    RectTransform& coin = Place(line.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {40, 0}, {86, 86});
    ArtImage(coin.gameObject(), art::CoinIcon());
    TextAt(line.gameObject(), "Label", {0, 0.5f}, {140, 0}, {460, 86}, prefix + std::to_string(salary),
           Ink(52.f, engine::ui::TextAnchor::MiddleLeft));
}

// Builds the tab shown while the player does not hold this job. The salary is used here as text
// alone, so changing it affects what is displayed and not what applying does.
void Offer(GameObject& panel, JobManager& card, int salary) {
    GameObject& tab = Tab(panel, "JobTab" + std::to_string(int(card.jobType)) + "Offer", card.jobType);
    TextAt(tab, "Requirement", {0.5f, 1}, {0, -450}, {820, 120}, Requirement(card.jobType), Ink(42.f));
    SalaryLine(tab, {0, -600}, salary, "Sueldo: ");
    TextAt(tab, "Note", {0.5f, 1}, {0, -720}, {820, 110}, "Cumple el objetivo del dia en 24 horas o te despiden",
           Ink(36.f));
    // The listeners keep a copy of this pointer and run long after this function has returned, so
    // the card must live at least as long as the tab's buttons.
    JobManager* job = &card;
    SmallButton(tab, "Apply", {0.5f, 0}, {0, 220}, {520, 160}, colors::Green, "APLICAR", 70.f)
        .onClick.AddListener([job] { job->ApplyJob(); });
    SmallButton(tab, "Back", {0.5f, 0}, {0, 70}, {360, 110}, colors::Sky, "VOLVER", 48.f)
        .onClick.AddListener([job] { job->CloseJobTab(); });
    // The card needs this pointer to reach the tab later. The tab starts hidden, so building the
    // screen shows no job's details until a card opens one.
    card.openJobTab = &tab;
    tab.SetActive(false);
}

// Builds the tab for the job being held. CurrentJobInfo sits on the tab itself and receives
// pointers to the texts and the salary button made below. The objective and the time left are
// created empty, and nothing in this function fills them; they are reached through those pointers.
void Current(GameObject& panel, JobManager& card, int salary) {
    GameObject& tab = Tab(panel, "JobTab" + std::to_string(int(card.jobType)) + "Current", card.jobType);
    auto& info = tab.AddComponent<CurrentJobInfo>();
    RectTransform& box = Place(tab, "Objective", {0.5f, 1}, {0.5f, 1}, {0, -440}, {860, 350});
    PanelImage(box.gameObject(), Color::Hex(0x4A3A78), 44.f);
    LabelStyle white;
    white.size = 50.f;
    info.objectiveTitleText = &TextAt(box.gameObject(), "Title", {0.5f, 1}, {0, -24}, {800, 64}, "Objetivo de hoy:", white);
    white.size = 46.f;
    info.objectiveText = &TextAt(box.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {800, 120}, "", white);
    white.size = 38.f;
    info.timeLeftText = &TextAt(box.gameObject(), "TimeLeft", {0.5f, 0}, {0, 26}, {800, 56}, "", white);
    JobManager* job = &card;
    // The button's own label is empty because its face is made of three children: the coin, the
    // word and the amount. The amount stays a separate text so that CurrentJobInfo can hold a
    // pointer to it.
    auto& pay = SmallButton(tab, "SalaryButton", {0.5f, 0}, {0, 340}, {560, 150}, colors::Green, "", 56.f);
    RectTransform& coin = Place(pay.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {30, 8}, {90, 90});
    ArtImage(coin.gameObject(), art::CoinIcon());
    TextAt(pay.gameObject(), "Label", {0, 0.5f}, {130, 8}, {220, 90}, "COBRAR", [] {
        LabelStyle s;
        s.size = 52.f;
        return s;
    }());
    info.salaryCoinsText = &TextAt(pay.gameObject(), "Amount", {1, 0.5f}, {-30, 8}, {170, 90}, std::to_string(salary), [] {
        LabelStyle s;
        s.size = 52.f;
        s.color = Color::Hex(0xFFF1A8);
        return s;
    }());
    info.salaryButton = &pay;
    CurrentJobInfo* view = &info;
    pay.onClick.AddListener([view] { view->OnSalaryButtonClick(); });
    // Copied when the tab is built, so the play button keeps this job even if the card's jobType
    // is changed later.
    const JobType type = card.jobType;
    SmallButton(tab, "Play", {0.5f, 0}, {-200, 180}, {360, 130}, colors::Sky, "JUGAR", 56.f).onClick.AddListener([type] {
        // The callback is looked up at click time, so a scene may set it after this screen is
        // built. The test is needed because calling an empty std::function throws.
        if (JobManager::playJobMinigame) JobManager::playJobMinigame(DailyJob::GetMinigameIndex(type), int(type));
        else engine::Log::Warning("No minigames to play the job's game in");
    });
    SmallButton(tab, "Leave", {0.5f, 0}, {200, 180}, {360, 130}, colors::Rose, "DEJAR", 56.f)
        .onClick.AddListener([job] { job->LeaveJobBtn(); });
    SmallButton(tab, "Back", {0.5f, 0}, {0, 50}, {360, 100}, colors::Orange, "VOLVER", 46.f)
        .onClick.AddListener([job] { job->CloseJobTab(); });
    card.currentJobTab = &tab;
    tab.SetActive(false);
}

}  // namespace

// Builds the list with one row per job, and for each row the two hidden tabs its card switches
// between. The returned root stays active when the screen is closed, since the close button
// deactivates the panel alone.
GameObject& BuildJobScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Jobs", "TRABAJOS", {980, 1500}, Color::Hex(0x8A5230));
    // Attached to the root and not to the panel, which the close button deactivates.
    s.root->AddComponent<CheckIfNeedsToBeFired>();
    const auto salaries = Salaries();
    for (int i = 1; i < kJobTypes; ++i) {
        const JobType type = JobType(i);
        // Rows are 160 high and 176 apart, leaving a gap of 16. Job 1 starts 170 below the card's
        // top and job 7 at 170 + 6 * 176 = 1226, ending at 1386 of the card's 1500. Two more rows
        // would not fit without changing these numbers.
        RectTransform& row = Place(*s.card, "Job" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {0, -170 - (i - 1) * 176.f},
                                   {900, 160});
        PanelImage(row.gameObject(), Color::Hex(0xFFE9C9), 40.f);
        RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {18, 0}, {124, 124});
        ArtImage(icon.gameObject(), art::JobIcon(i));
        TextAt(row.gameObject(), "Name", {0, 1}, {160, -14}, {500, 70}, JobName(type), Ink(50.f, engine::ui::TextAnchor::MiddleLeft));
        LabelStyle small = Ink(30.f, engine::ui::TextAnchor::MiddleLeft);
        small.color = Color::Hex(0x7A6A9A);
        TextAt(row.gameObject(), "Requirement", {0, 0}, {160, 14}, {520, 66}, Requirement(type), small);
        auto& card = row.gameObject().AddComponent<JobManager>();
        // Must be set before Offer and Current run, because both read card.jobType for their
        // names, icon and texts. A new card starts as Asistente, so a later assignment would give
        // every job that job's tabs.
        card.jobType = type;
        JobManager* job = &card;
        SmallButton(row.gameObject(), "Open", {1, 0.5f}, {-20, 0}, {180, 110}, colors::Sky, "VER", 50.f)
            .onClick.AddListener([job] { job->OpenJobTab(); });
        Offer(*s.panel, card, salaries[size_t(i)]);
        Current(*s.panel, card, salaries[size_t(i)]);
    }
    // The listener outlives the local Screen value, so it captures the panel pointer and not s.
    GameObject* panel = s.panel;
    CloseButton(*s.card, [panel] { panel->SetActive(false); });
    return *s.root;
}

}  // namespace pofo
