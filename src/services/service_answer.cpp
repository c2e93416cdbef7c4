/*
 * Builds the JSON answers of the service and reads request arguments out of JSON. Each typed
 * reader fetches its member through one look-up, checks kind and range, and throws RequestError
 * with status 400 when a check fails, so handlers receive only values that passed.
 */
#include "services/service_answer.h"

namespace polvera::services {

ServiceAnswer ServiceAnswer::Success(nlohmann::json data) {
    // The nested braces make a JSON object with one member, not a list: Success(5) has the body
    // {"data": 5}.
    return {.status = 200, .body = {{"data", std::move(data)}}};
}

ServiceAnswer ServiceAnswer::Failure(int status, std::string_view code, std::string_view message) {
    return {.status = status, .body = {{"error", code}, {"message", message}}};
}

bool IsPlainText(std::string_view text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    return std::ranges::none_of(text, [](char c) {
        // As a signed char, the bytes of non-ASCII UTF-8 would be negative and count as control
        // characters. Tab and line feed are refused too.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Keeps a reference, so the JSON must outlive this object.
Arguments::Arguments(const nlohmann::json& arguments) : arguments(arguments) {
    if (!arguments.is_object()) Invalid("arguments", "an object");
}

void Arguments::Invalid(std::string_view name, std::string_view wanted) {
    throw RequestError(400, "InvalidArgument", std::string(name) + " must be " + std::string(wanted));
}

const nlohmann::json& Arguments::Member(const char* name) const {
    const auto found = arguments.find(name);
    // A member that is present but null is not missing; it goes on to the caller's kind check and
    // fails there.
    if (found == arguments.end()) throw RequestError(400, "MissingArgument", std::string(name) + " is missing");
    return *found;
}

std::string Arguments::Text(const char* name, std::size_t maxBytes) const {
    const nlohmann::json& value = Member(name);
    if (!value.is_string() || !IsPlainText(value.get_ref<const std::string&>(), maxBytes))
        Invalid(name, "text of 1 to " + std::to_string(maxBytes) + " bytes without control characters");
    return value.get<std::string>();
}

// Both bounds are allowed. A number written as 1.0 is stored as floating point and is refused.
std::int64_t Arguments::Integer(const char* name, std::int64_t minimum, std::int64_t maximum) const {
    const nlohmann::json& value = Member(name);
    // A large unsigned number reads as negative through get<int64_t>, so its kind is asked first.
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) ||
        value.get<std::int64_t>() < minimum || value.get<std::int64_t>() > maximum)
        Invalid(name, "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    return value.get<std::int64_t>();
}

std::int64_t Arguments::Integer(const char* name, std::int64_t minimum, std::int64_t maximum,
                                std::int64_t otherwise) const {
    // The fallback applies only when the member is absent and is not held to the range, so it may
    // lie outside to mean "not given".
    return Has(name) ? Integer(name, minimum, maximum) : otherwise;
}

bool Arguments::Flag(const char* name, bool otherwise) const {
    if (!Has(name)) return otherwise;
    const nlohmann::json& value = Member(name);
    if (!value.is_boolean()) Invalid(name, "true or false");
    return value.get<bool>();
}

// The result refers into the request's JSON and stays valid only as long as that does.
const nlohmann::json& Arguments::Object(const char* name) const {
    const nlohmann::json& value = Member(name);
    if (!value.is_object()) Invalid(name, "an object");
    return value;
}

// Limits the number of items but not their kinds, which the caller must check; an empty list
// passes.
const nlohmann::json& Arguments::Array(const char* name, std::size_t maxItems) const {
    const nlohmann::json& value = Member(name);
    if (!value.is_array() || value.size() > maxItems)
        Invalid(name, "a list of at most " + std::to_string(maxItems) + " items");
    return value;
}

}  // namespace polvera::services
