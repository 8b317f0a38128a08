#pragma once
// The redeem codes, fetched once at start-up from codesUrl: one "CODE,type,data" per line.
// A line that does not read, or a code listed twice, leaves the codes unavailable for the
// run, as an unreachable file does.
#include <map>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "game/online/Service.h"

namespace pofo {

enum class CodeType { money = 0, skin = 1, tickets = 2, skippers = 3 };

struct CodeData {
    std::string code;
    CodeType type = CodeType::money;
    std::string data;  // the amount in decimal, or a skin's name
};

class RequestCodes : public Service<RequestCodes> {
public:
    std::map<std::string, CodeData> codeInfo;
    bool initialized = false;
    std::string codesUrl;  // scene data

    bool RequestValue(std::string_view key, CodeData& code) const;
    static bool Ready() { return instance() && instance()->initialized; }

    void Awake() override;
    void Start() override;

    // Fills codeInfo from the file's text; false (reason in `error`) at the first bad line.
    bool ReadCodes(const std::string& text, std::string& error);

private:
    engine::Routine Load();
};

}  // namespace pofo
