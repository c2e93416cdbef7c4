/*
 * Reads SVG path data into a Path, one command at a time. Parse takes a letter if there is one and
 * lets Perform read one set of numbers; without a letter the previous command applies again. Point
 * and Number advance `at`, so the order of the reads is the order of the data.
 */
#include <cctype>
#include <charconv>

#include "art/picture/path.h"
#include "engine/core/fatal_error.h"

namespace polvera::art {
namespace {

class PathParser {
public:
    explicit PathParser(std::string_view data) : data(data) {}

    Path Parse() {
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(data[at]))) command = data[at++];
            Perform();
        }
        return path;
    }

private:
    /// Reads one set of the command's numbers. Further sets repeat the command.
    void Perform() {
        const Vec2 pen = path.Pen();
        // In ASCII the small letters follow the capitals. The origin is fixed before the path
        // grows, so all points of a relative curve count from where it began.
        const bool isRelative = command >= 'a';
        const Vec2 origin = isRelative ? pen : Vec2(0);
        // Read before the reset below. With the pen at (10, 0) and the last handle at (8, 3), S
        // starts with (12, -3); after anything but C or S it starts with the pen itself.
        const Vec2 mirrored = 2.0f * pen - lastHandle.value_or(pen);
        lastHandle.reset();
        switch (std::toupper(command)) {
            case 'M':
                path.MoveTo(origin + Point());
                // Further pairs after a move are lines.
                command = isRelative ? 'l' : 'L';
                break;
            case 'L': path.LineTo(origin + Point()); break;
            case 'H': path.LineTo({origin.x + Number(), pen.y}); break;
            case 'V': path.LineTo({pen.x, origin.y + Number()}); break;
            case 'C': FinishCurve(origin + Point(), origin); break;
            case 'S': FinishCurve(mirrored, origin); break;
            case 'Q': {
                // Read in its own statement, because the order in which arguments are evaluated is
                // not fixed.
                const Vec2 control = origin + Point();
                path.CurveTo(control, origin + Point());
                break;
            }
            case 'Z':
                path.Close();
                // Numbers straight after a Z then fail, as they do before the first command.
                command = 0;
                break;
            default: Fail("one of the commands M, L, H, V, C, S, Q and Z");
        }
    }

    void FinishCurve(Vec2 first, Vec2 origin) {
        lastHandle = origin + Point();
        path.CurveTo(first, *lastHandle, origin + Point());
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        // Stops at the first character that cannot belong to the number, so "10-5" gives 10 and
        // then -5 without a separator.
        const auto [stop, error] = std::from_chars(data.data() + at, data.data() + data.size(), value);
        if (error != std::errc()) Fail("a number");
        at = std::size_t(stop - data.data());
        return value;
    }

    /// False at the end of the data.
    bool SkipSeparators() {
        at = std::min(data.find_first_not_of(" ,\t\n", at), data.size());
        return at < data.size();
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw FatalError("path \"{}\": expected {} near character {}", data, expected, at);
    }

    std::string_view data;
    std::size_t at = 0;
    char command = 0;
    std::optional<Vec2> lastHandle;  // if the last step was a cubic curve
    Path path;
};

}  // namespace

Path Path::Parse(std::string_view data) {
    return PathParser(data).Parse();
}

}  // namespace polvera::art
