#pragma once
// Results of the inference runtime. Nothing in the public API throws: a failure is a Status
// with a message that names what was wrong (the node, the tensor, the limit).
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine::infer {

class Status {
public:
    Status() = default;
    static Status Ok() { return Status(); }
    static Status Error(std::string message) {
        Status s;
        s.failed_ = true;
        s.message_ = std::move(message);
        return s;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }

private:
    bool failed_ = false;
    std::string message_;
};

// A value or the Status that explains why there is none.
template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status status) : status_(std::move(status)) {
        assert(!status_.ok() && "A Result built from a Status must carry an error.");
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }
    const std::string& error() const { return status_.message(); }

    T& value() {
        assert(ok() && "Check ok() before reading a Result's value.");
        return *value_;
    }
    const T& value() const {
        assert(ok() && "Check ok() before reading a Result's value.");
        return *value_;
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace engine::infer
