#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace polvera::services {

/// The answer to one request: an HTTP-style status and a JSON body. A success carries {"data": ...}; a failure carries
/// {"error": CODE, "message": TEXT} and has changed nothing.
struct ServiceAnswer {
    int status = 200;
    nlohmann::json body;

    bool Ok() const { return status >= 200 && status < 300; }
    static ServiceAnswer Success(nlohmann::json data);
    static ServiceAnswer Failure(int status, std::string_view code, std::string_view message);
};

/// Thrown while a request is handled; the caller turns it into a failed answer.
struct RequestError : std::runtime_error {
    RequestError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    int status;
    std::string code;
};

/// Reads a request's arguments, rejecting whatever is missing, of the wrong kind or out of range with a 400.
class Arguments {
public:
    explicit Arguments(const nlohmann::json& arguments);

    bool Has(const char* name) const { return arguments.contains(name); }
    /// Text of 1 to maxBytes bytes without control characters.
    std::string Text(const char* name, std::size_t maxBytes) const;
    std::int64_t Integer(const char* name, std::int64_t minimum, std::int64_t maximum) const;
    std::int64_t Integer(const char* name, std::int64_t minimum, std::int64_t maximum, std::int64_t otherwise) const;
    bool Flag(const char* name, bool otherwise) const;
    const nlohmann::json& Object(const char* name) const;
    const nlohmann::json& Array(const char* name, std::size_t maxItems) const;

    [[noreturn]] static void Invalid(std::string_view name, std::string_view wanted);

private:
    const nlohmann::json& Member(const char* name) const;

    const nlohmann::json& arguments;
};

/// Whether text has 1 to maxBytes bytes and no control characters (the parser has already checked it is UTF-8).
bool IsPlainText(std::string_view text, std::size_t maxBytes);

}  // namespace polvera::services
