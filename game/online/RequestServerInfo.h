#pragma once
// One GET whose body the caller reads afterwards: start RequestInfoFromWeb, await it, then
// read `success` and `data`. A failed fetch leaves `data` as it was.
#include <string>

#include "engine/routine/Routine.h"

namespace pofo {

class RequestServerInfo {
public:
    bool success = false;
    std::string data;  // bytes of the body of the last successful fetch

    // `timeout` > 0: the request's limit in whole seconds; 0 or less: none of its own.
    // The object must outlive the routine (keep it in the awaiting routine's frame).
    engine::Routine RequestInfoFromWeb(std::string uri, int timeout);
};

}  // namespace pofo
