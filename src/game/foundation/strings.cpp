/*
 * Builds the texts that screens show for ids, scores, lengths, times and user names. The functions
 * keep no state; TrackLength alone also reads the player's saved unit.
 */
#include "game/foundation/strings.h"

#include <fmt/core.h>

#include <vector>

#include "engine/ui/label.h"
#include "game/foundation/data/save_manager.h"

namespace polvera {

std::string Strings::GetIdAs_01_10(int id) {
    return fmt::format("{}{}", id > 9 ? "" : "0", id);
}

std::string Strings::GetIdAs_01_10(const std::string& id) {
    // Text that is not a number makes std::stoi throw.
    return std::stoi(id) > 9 ? id : "0" + id;
}

std::string Strings::Score(int score) {
    // Peels off three digits per call: 1234567 becomes Score(1234), "," and "567", and 1234
    // becomes "1,234". The padding keeps 1005 from reading "1,5".
    return score < 1000 ? std::to_string(score) : Score(score / 1000) + "," + Get3Digits(score % 1000);
}

std::string Strings::Get3Digits(int value) {
    return fmt::format("{}{}", value > 99 ? "" : (value > 9 ? "0" : "00"), value);
}

std::string Strings::NumberDoubleDigit(int value) {
    return fmt::format("{:02}", value >= 0 && value <= 100 ? value : 0);
}

std::string Strings::TrackLength(float length) {
    return SaveManager::GetIsKm() == 1 ? fmt::format("{:.2f} km", length) : fmt::format("{:.2f} mi", length * 0.62f);
}

void Strings::SetTimerTextWithFormat(Label& timerText, float time) {
    time = std::max(time, 0.0f);
    // Cuts off and does not round: 75.5 gives "01:15:50". Minutes run on past an hour, so 3600
    // gives "60:00:00".
    timerText.text = fmt::format(timerFormat, int(time) / 60, int(time) % 60, int(time * 100) % 100);
}

std::string Strings::ShortenUsername(std::string_view userName) {
    std::vector<std::size_t> starts;  // of the characters, which may take several bytes
    for (std::size_t i = 0; i < userName.size(); ++i) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character, so the others mark where one
        // begins.
        if ((userName[i] & 0xC0) != 0x80) starts.push_back(i);
    }
    if (starts.size() < 12) return std::string(userName);
    return fmt::format("{}...{}", userName.substr(0, starts[8]), userName.substr(starts[starts.size() - 2]));
}

std::string Strings::ReplaceAll(std::string text, std::string_view mark, std::string_view replacement) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
        // The search resumes after the inserted text, so a replacement that contains the mark is
        // not replaced again.
        text.replace(at, mark.size(), replacement);
    }
    return text;
}

}  // namespace polvera
