#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "services/backend_service.h"
#include "support/temp_dir.h"

namespace polvera::services {

/// Monday 5 January 2026, 12:00 UTC.
constexpr std::int64_t kMonday = 1767614400;

/// A service on a fresh file, with a clock that the test moves.
class ServiceTest : public testing::Test {
protected:
    explicit ServiceTest(ServiceSettings settings = {}) : settings(std::move(settings)) { Reopen(); }

    /// Closes the service and opens its file again, as a restarted server would.
    void Reopen() {
        service.reset();
        service = std::make_unique<BackendService>(folder / "backend.sqlite", settings, [this] { return now; });
    }

    ServiceAnswer Call(const std::string& operation, const std::string& ticket, nlohmann::json arguments = {}) {
        nlohmann::json request = {{"operation", operation},
                                  {"arguments", arguments.is_null() ? nlohmann::json::object() : arguments}};
        if (!ticket.empty()) request["ticket"] = ticket;
        return service->Handle(request);
    }

    /// The data of a call that must succeed.
    nlohmann::json Must(const std::string& operation, const std::string& ticket, nlohmann::json arguments = {}) {
        const ServiceAnswer answer = Call(operation, ticket, std::move(arguments));
        EXPECT_EQ(answer.status, 200) << operation << ": " << answer.body.dump();
        return answer.body.value("data", nlohmann::json::object());
    }

    /// A session ticket for a device's account, creating the account.
    std::string LogIn(const std::string& deviceId) {
        return Must("Login", "", {{"deviceId", deviceId}, {"createAccount", true}})["sessionTicket"];
    }

    TempDir folder;
    ServiceSettings settings;
    std::int64_t now = kMonday;
    std::unique_ptr<BackendService> service;
};

}  // namespace polvera::services
