#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cassert>
#include <functional>
#include <map>
#include <ranges>
#include <string_view>

#include "playtest/arguments.h"
#include "playtest/session.h"

// The words that a script may use. To add one, put a file in commands/, conditions/ or topics/ with a function and
// one line beside it:
//
//     Step Wait(Arguments& arguments) {
//         const double seconds = arguments.Seconds();
//         return [=](Session& session) { session.RunFor(seconds); };
//     }
//     const Command kWait("wait", Wait);
//
// The function reads its arguments before the game has booted, so a slip in the last line costs no run; what it
// returns does the work. State that lasts from one command to the next is a PerRun value in the same file.
namespace polvera::playtest {

/// Constructing one, with static storage, enters it in the table of its kind.
template <typename Function>
class Word {
public:
    Word(std::string_view name, Function* function) {
        [[maybe_unused]] const bool isNew = Table().emplace(name, function).second;
        assert(isNew);
    }

    /// The function that the next argument names.
    static Function& Read(Arguments& arguments, std::string_view kind) {
        const std::string name = arguments.Text(fmt::format("the {}", kind));
        if (const auto found = Table().find(name); found != Table().end()) return *found->second;
        throw Failure("unknown {} \"{}\"; there are {}", kind, name, fmt::join(std::views::keys(Table()), ", "));
    }

private:
    static std::map<std::string_view, Function*>& Table() {
        static std::map<std::string_view, Function*> table;
        return table;
    }
};

using Step = std::function<void(Session&)>;
using Predicate = std::function<bool(Session&)>;
using Report = nlohmann::ordered_json;

/// The first word of a line.
using Command = Word<Step(Arguments&)>;
/// What `until` can wait for.
using Condition = Word<Predicate(Arguments&)>;
/// What `print` can report.
using Topic = Word<Report(Session&)>;

}  // namespace polvera::playtest
