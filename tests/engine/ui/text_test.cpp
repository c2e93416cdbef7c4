/*
 * Checks text from markup to painted vertices. ParseMarkup turns a string into letters with a look
 * each, a Typesetter breaks and scales them to fit a room, and a Label paints the result. Describe
 * and Lines turn the first two stages back into strings, so that whole tables of cases can be
 * compared at a glance. The last test feeds random bytes through all the stages.
 */
#include "engine/core/fatal_error.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/unicode.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using Text = EngineTest;

/// The letters, with each change of look in braces before them.
std::string Describe(std::string_view markup) {
    // Percentages are taken from this size, so 60% gives 12.
    const RichText rich = ParseMarkup(markup, {.size = 20});
    std::string description, last;
    for (const auto& [code, look] : rich.letters) {
        std::string marks = std::string(look.bold ? "b" : "") + (look.italic ? "i" : "");
        if (look.size != 20) marks += fmt::format("{}", look.size);
        if (look.color) {
            const Pixel pixel = Pixel::From(*look.color);
            marks += fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
        }
        if (look.link) marks += "@" + rich.links.at(*look.link);
        // The exchange stores the new marks and yields the old ones. As last starts out empty,
        // plain text at the beginning gets no braces, while a return to the plain look shows as
        // {}.
        if (std::exchange(last, marks) != marks) description += "{" + marks + "}";
        description += EncodeUtf8({&code, 1});
    }
    return description;
}

Typesetter Typeset(std::string_view markup, const TextStyle& style = {}, bool turkish = false) {
    return {ParseMarkup(markup, {style.size, style.bold, style.italic}), style, turkish};
}

/// Joined by '|'.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // Only a change of height between two letters shows a break, so empty lines leave no mark
        // here. The tests count those by the measured height.
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += U'|';
        lines += layout.letters[i].code;
    }
    return EncodeUtf8(lines);
}

/// Each character is six units wide.
constexpr TextStyle kGrid{.size = 10, .smallestScale = 1, .fixedPitch = true};

TEST_F(Text, TagsChangeTheLookAndNonsenseIsShown) {
    // Closing tags need not nest, and one without an opening tag vanishes. A percentage refers to
    // the base size, not to the enclosing tag: 50% within size 30 is 10, not 15. Tags that are
    // unknown, malformed or out of range stay visible as text, and each byte that is not valid
    // UTF-8 becomes one replacement mark.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>b<i>c</b>d</i>e", "a{b}b{bi}c{i}d{}e"},
        {"<b><size=60%><color=#FFCA1E80>EDGE</color></size></b><br>12", "{b12#FFCA1E80}EDGE{}\n12"},
        {"<color=white>a<color=\"#FF0000\">b</color>c", "{#FFFFFFFF}a{#FF0000FF}b{#FFFFFFFF}c"},
        {"<size=30>a<size=50%>b</size>c", "{30}a{10}b{30}c"},
        {"<link=\"https://a.b/?c=d\">x</link>y", "{@https://a.b/?c=d}x{}y"},
        {"</b></color>a", "a"},
        {"1 < 2 > 0 <<b>x<", "1 < 2 > 0 <{b}x<"},
        {"<><bold><color=#12><color><b", "<><bold><color=#12><color><b"},
        {"<size=0><size=-4><size=1e30><size=nan><size=9x>", "<size=0><size=-4><size=1e30><size=nan><size=9x>"},
        {"ğ€😀", "ğ€😀"},
        {"a\xFF|\xC0\xAF|\xED\xA0\x80|\xC3z|\xE2\x82", "a�|��|���|�z|��"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(markup), expected);
}

TEST_F(Text, LinesBreakAtBlanksAndInsideWordsThatAreTooLong) {
    // Blanks at a wrap are dropped, while one that opens a line after a newline stays. A carriage
    // return with its newline is one break, and a no-break space never wraps. A trailing <br>
    // still opens a line: "one", an empty one, " two" and another empty one make four. With no
    // width at all, each letter gets its own line.
    const std::tuple<const char*, int, const char*, int> cases[] = {
        {"one two three", 13, "one two three", 1},
        {"one two three", 12, "one two|three", 2},
        {"one two three", 7, "one two|three", 2},
        {"one   two", 4, "one|two", 2},
        {"a abcdefgh b", 3, "a|abc|def|gh|b", 5},
        {"one\r\n\n two<br>", 9, "one| two", 4},
        {"one  \ntwo", 3, "one|two", 2},
        {"a 10\u00A0km", 5, "a|10\u00A0km", 2},
        {"ab", 0, "a|b", 2},
    };
    for (const auto& [markup, columns, expected, lineCount] : cases) {
        const Typesetter typesetter = Typeset(markup, kGrid);
        EXPECT_EQ(Lines(typesetter.Fit({{}, {6 * columns, 1000}})), expected);
        // A line of size 10 is 11.7 high, so four lines measure 46.8.
        EXPECT_NEAR(typesetter.Measure(6.0f * columns).y, 11.7f * lineCount, 0.01f) << markup;
    }
}

TEST_F(Text, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    TextStyle style = kGrid;
    style.smallestScale = 0.5f;
    // At size 10 the text is 60 wide and its longer word 30. A width of 24 shrinks that word to 24
    // / 30, size 8. A width of 12 cannot hold it even at the smallest scale, where it needs 15, so
    // the size stays 10 and the word is split. Without wrapping, 45 / 60 gives 7.5, and 20 is too
    // narrow even at size 5, which is reported as overflow.
    const std::tuple<bool, Vec2, const char*, float, bool> cases[] = {
        {true, {60, 10}, "abcde fghi", 10, false},     {true, {48, 10}, "abcde fghi", 8, false},
        {true, {24, 100}, "abcde|fghi", 8, false},     {true, {12, 100}, "ab|cd|e|fg|hi", 10, false},
        {false, {45, 100}, "abcde fghi", 7.5f, false}, {false, {20, 100}, "abcde fghi", 5, true},
        {true, {100, 4}, "abcde fghi", 5, true},
    };
    for (const auto& [wraps, room, lines, size, overflows] : cases) {
        style.wraps = wraps;
        const TextLayout layout = Typeset("abcde fghi", style).Fit({{}, room});
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_NEAR(layout.letters.at(0).look.size, size, 0.03f) << lines;
        EXPECT_EQ(layout.overflows, overflows) << lines;
    }
}

TEST_F(Text, UppercaseKnowsTheLanguages) {
    const auto upper = [](const char* text, bool turkish) {
        return Lines(Typeset(text, {.uppercase = true}, turkish).Fit({{}, Vec2(5000)}));
    };
    // The division sign sits among the small Latin letters, and shifting it like them would make
    // it a multiplication sign. ł and ž come right after their capitals, which have odd codes,
    // unlike those of ş and ğ.
    EXPECT_EQ(upper("größe ¿añil? 3÷1 łŽž", false), "GRÖSSE ¿AÑIL? 3÷1 ŁŽŽ");
    // In Turkish the dotted i keeps its dot as a capital, and the dotless one becomes a plain I.
    EXPECT_EQ(upper("yarış <i>için</i> İĞğü", true), "YARIŞ İÇİN İĞĞÜ");
}

TEST_F(Text, EveryFaceIsKernedButKeepsFiguresInColumns) {
    for (const int face : {0, 1, 2, 3}) {
        const auto width = [&](const char* text) {
            // Faces 0 to 3 are regular, italic, bold and bold italic.
            return Typeset(text, {.size = 100, .bold = face > 1, .italic = face % 2 == 1}).Measure(1000).x;
        };
        EXPECT_LT(width("LT"), width("L") + width("T") - 5);
        EXPECT_LT(width("AV"), width("A") + width("V") - 2);
        EXPECT_NEAR(width("HH"), 2 * width("H"), 0.01f);
        // Figures share one width and are not kerned, not even the pair 11, or changing numbers
        // would jitter.
        EXPECT_NEAR(width("1171"), width("8047"), 0.01f);
    }
    EXPECT_THROW(Font("Missing"), FatalError);
}

TEST_F(Text, AnyBytesCanBeShownAndALiteralComesBackUnchanged) {
    const std::vector<std::string> pieces{"<",      ">",        "/",    "b",  "<b>",      "</b>",      "<lt>", "<br>",
                                          "<size=", "999",      "1e-9", "%",  "<color=#", "\"",        " ",    "\n",
                                          "ş",      "<link=a>", "😀",    "\t", "lt",       "<size=900>"};
    Label& label = CreateObject("Canvas").Add<Canvas>().object.AddChild("Label").Add<Label>();
    // A fixed seed, so a failing round comes back in the next run.
    Random random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 24; ++i) text += pieces[random.Int(0, int(pieces.size()))];
        label.text = Label::Literal(text);
        ASSERT_EQ(label.PlainText(), text);

        // Up to three bytes are overwritten with any value, which may split a character or a tag.
        // Every fourth round leaves the text whole.
        for (int i = 0; i < round % 4; ++i) text[random.Int(0, int(text.size()))] = char(random.Int(0, 256));
        label.text = text;
        label.style.uppercase = round % 2 == 0;
        // Negative sizes are meant: a label may be squeezed to less than nothing by its parent.
        label.rect.Place({.sizeDelta = {random.Int(-20, 400), random.Int(-20, 200)}});
        for (const FlatLayer& layer : Interface::Get().Paint()) {
            // A vertex that is not a number fails this comparison as well.
            for (const auto& vertex : layer.mesh.vertices) ASSERT_LT(Length(vertex.position), 1e5f) << text;
        }
    }
}

}  // namespace
}  // namespace polvera
