/*
 * Checks the small widgets of the menu one at a time: counters, the sliding text, buttons that
 * switch themselves off, wide-screen corrections and text links. Each test boots to the menu, adds
 * a bare label or button to the menu canvas or takes a panel already there, attaches the component
 * and runs frames. Fields of a component are set before the first frame runs, so that it starts
 * with them. Balances, ownership and race settings live in shared singletons, which the tests
 * change directly.
 */
#include "engine/ui/pointer_event.h"
#include "game/foundation/data/database.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/ui/currency_counters.h"
#include "game/ui/disabling_widgets.h"
#include "game/ui/rich_text_link_helper.h"
#include "game/ui/sliding_widgets.h"
#include "game/ui/wide_screen.h"
#include "platform/links.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace polvera {
namespace {

class MenuWidgetTest : public GameTest {
protected:
    void SetUp() override { BootToMenu(); }

    static SceneObject& Screen() { return GetWithTag("MenuCanvas2D"); }
    static Label& NewLabel(std::string text = {}) {
        return kit::AddLabel(Screen(), "Label", kit::Center({200, 60}), kit::Type::Number, std::move(text));
    }
    static Button& NewButton() { return kit::AddButton(Screen(), "Button", kit::Center({300, 96}), {"Go", "play"}); }
    // Goes through the game's own money change, so listeners to the balance are told just as they
    // are in play.
    static void Earn(int amount, CurrencyInGame currency) {
        GameProgress::Instance->MoneyChange(amount, currency, CurrencySource{});
    }
};

TEST_F(MenuWidgetTest, ACounterRollsByFramesAndRestartsFromWhatItShows) {
    Label& label = NewLabel();
    auto& counter = label.object.Add<TextCounter>();
    RunFrames(1);
    // Setting a target moves nothing by itself; the label still reads 0 until a frame has run.
    counter.SetToValue(90'000, false);
    EXPECT_EQ(label.text, "0");
    RunFrames(1);
    EXPECT_NEAR(counter.CurrentValue(), 3000, 1);  // a thirtieth of the way
    RunFrames(1);
    // Frame n covers n thirtieths of what is left, not of the whole: 3000 + 87,000 * 2/30 = 8800.
    // The roll therefore speeds up and lands exactly on the target by the thirtieth frame.
    EXPECT_NEAR(counter.CurrentValue(), 8800, 2);  // two thirtieths of the rest

    // The amount is added to the old target, not to the number on show: 90,000 - 89,000 = 1000.
    // The step count starts over from the shown 8800, so the first frame gives 8800 - 7800/30 =
    // 8540.
    counter.AddValue(-89'000, false);
    RunFrames(1);
    EXPECT_NEAR(counter.CurrentValue(), 8540, 2);
    RunFrames(31);
    EXPECT_EQ(label.text, "1,000");

    // The largest int checks two things: no frame on the way may overflow into a negative number,
    // and the last one must show the exact value, which a float could not hold.
    counter.SetToValue(std::numeric_limits<int>::max(), false);
    for (int frame = 0; frame < 33; ++frame) {
        RunFrames(1);
        ASSERT_GT(counter.CurrentValue(), 0);
    }
    EXPECT_EQ(label.text, "2,147,483,647");
}

TEST_F(MenuWidgetTest, ACounterReturnsToZeroOnlyOnceItShowsLess) {
    auto& counter = NewLabel().object.Add<TextCounter>();
    counter.SetToValue(-500, true);
    // The target is already -500, but the counter still shows 0, so this call has no effect. The
    // same call after the roll sends it back to zero.
    counter.CheckIfTotalIsBelowZero();
    RunFor(1);
    EXPECT_EQ(counter.CurrentValue(), -500);
    counter.CheckIfTotalIsBelowZero();
    RunFor(1);
    EXPECT_EQ(counter.CurrentValue(), 0);
}

TEST_F(MenuWidgetTest, ACardCounterFollowsItsOwnCurrencyAndCatchesUpWhenShown) {
    SceneObject& overlay = Screen().Child("Cards Panel");
    const Label& label = overlay.Child("Window/Cards/Rim_Card/Text").Get<Label>();
    // Taking more than there is leaves the balance at 0, which the label shows in red.
    Earn(-1000, CurrencyInGame::Rim_Card);
    overlay.SetActive(true);
    RunFrames(1);
    // A change in another currency must leave this label alone.
    Earn(5, CurrencyInGame::Paint_Card);
    EXPECT_EQ(label.text, "x0");
    EXPECT_EQ(label.color, (Color{1, 0, 0}));

    overlay.SetActive(false);
    Earn(1200, CurrencyInGame::Rim_Card);
    // The label is right as soon as the overlay is active, with no frame in between, although the
    // change came while it was hidden.
    overlay.SetActive(true);
    EXPECT_EQ(label.text, "x1200");
    EXPECT_EQ(label.color, kWhite);
    Earn(-1, CurrencyInGame::Rim_Card);
    EXPECT_EQ(label.text, "x1199");
}

TEST_F(MenuWidgetTest, AMarqueeWrapsAndKeepsOneCopyInStep) {
    Label& label = NewLabel("Old");
    label.object.Add<SlidingText>().RichTextComponent = label;
    RunFrames(1);
    EXPECT_FLOAT_EQ(label.rect.AnchoredPosition().x, 30);
    RunFor(1);
    EXPECT_NEAR(label.rect.AnchoredPosition().x, -170, 0.1f);
    RunFor(1);
    // The text moves 200 units a second and wraps after its width of 200 plus a gap of 30: -370 +
    // 230 = -140.
    EXPECT_NEAR(label.rect.AnchoredPosition().x, -140, 0.1f);  // -370, wrapped at the width and the gap

    label.text = "New";
    label.rect.SetSize({300, 60});
    RunFrames(1);
    const Label& copy = label.object.Child(0).Get<Label>();
    EXPECT_EQ(copy.text, "New");
    // The copy follows one width and one gap behind, so the new width of 300 puts it at 330.
    EXPECT_FLOAT_EQ(copy.rect.AnchoredPosition().x, 330);

    label.object.SetActive(false);
    label.object.SetActive(true);
    RunFrames(1);
    // Switching the label off and on restarts the slide at 30 and must not add a second copy.
    EXPECT_EQ(label.object.ChildCount(), 1);
    EXPECT_FLOAT_EQ(label.rect.AnchoredPosition().x, 30);
}

TEST_F(MenuWidgetTest, AnOfferIsWithdrawnForGoodOnceItIsOwned) {
    Button &mechanic = NewButton(), &noAdverts = NewButton();
    mechanic.object.Add<DisableOnMechanic>(HowToDisable::ButtonNonInteractible);
    noAdverts.object.Add<DisableOnRemoveAds>(HowToDisable::HideGameObject);
    EXPECT_TRUE(mechanic.interactable && noAdverts.object.IsActive());

    // The second pass takes ownership away again, and the button must stay off: the component
    // disables but does not enable.
    for (const int isOwned : {1, 0}) {
        GameProgress::Instance->SetMechanic(isOwned);
        EventManager::UpdateTireSliders();
        EXPECT_FALSE(mechanic.interactable);
    }
    GameProgress::Instance->SetAds(1);
    // This widget is checked by showing it again: it looks at ownership when enabled and hides
    // itself at once.
    noAdverts.object.SetActive(false);
    noAdverts.object.SetActive(true);
    EXPECT_FALSE(noAdverts.object.IsActiveSelf());
}

TEST_F(MenuWidgetTest, RaceButtonsAreOutOfUseOnlineAndOnTheDailyTrack) {
    GameManager& game = *GameManager::Instance;
    game.isTutorialOn = false;
    game.selectedTrack_SO = &Database::Instance->allTracks.front();
    for (const bool isOnline : {false, true}) {
        for (const bool isDaily : {false, true}) {
            SCOPED_TRACE(testing::Message() << "online " << isOnline << ", daily " << isDaily);
            game.isMultiplayer = isOnline;
            // The selected track is the first in the list, so index 0 makes it the daily one and
            // index 1 does not.
            game.dailyTrackIndex = isDaily ? 0 : 1;
            // New buttons are made for each combination, since a component may already have
            // disabled those of an earlier one.
            Button &pause = NewButton(), &restart = NewButton();
            pause.object.Add<ButtonInactiveInXX>().isInteractible = false;
            restart.object.Add<ButtonInactiveOnDailyTrack>().hideOnMultiplayer = true;
            RunFrames(1);
            EXPECT_EQ(pause.interactable, !isOnline);
            EXPECT_EQ(restart.interactable, !isDaily);
            EXPECT_EQ(restart.object.Child("Icon").Get<Image>().color.a, isDaily ? 0.3f : 1);
            EXPECT_EQ(restart.object.IsActive(), !isOnline);
        }
    }
}

TEST_F(MenuWidgetTest, WideScreenCorrectionsStartAtTwoToOne) {
    // The ratio is height over width, so 2:1 is 0.5. That value itself counts as wide, and 0.501
    // is just outside.
    for (const auto& [aspectRatio, isWide] : {std::pair{0.501f, false}, {0.5f, true}}) {
        GameConstants::Instance->aspectRatio = aspectRatio;
        Label &viewport = NewLabel(), &view = NewLabel();
        viewport.object.Add<WideScreenCamBackG>(TypeToCorrect::Viewport);
        view.rect.SetSize({10, 70});
        view.object.Add<WideScreenCamCorrector>();
        RunFrames(1);
        EXPECT_EQ(viewport.rect.SizeDelta().x, isWide ? 120 : 200);
        EXPECT_EQ(viewport.rect.AnchoredPosition().x, isWide ? -60 : 0);
        EXPECT_EQ(view.rect.Size().x, isWide ? 140 : 10);
    }
}

TEST_F(MenuWidgetTest, OnlyLinksToTheWebAndTheStoreOpen) {
    // The scheme is matched at the start and in either case. The rejected ones include a longer
    // scheme that begins with "http" and a link that merely contains "http:" further on.
    const std::vector<std::string> safe{"http://a.example", "HTTPS://a.example/b", "market://details?id=a"};
    std::vector<std::string> all{"file:///etc/passwd", "javascript:alert(1)", "httpx://a.example", "tel:1#http:"};
    all.insert(all.end(), safe.begin(), safe.end());
    Label& label = NewLabel();
    label.style.align = Align::Center;
    Component& helper = label.object.Add<RichTextLinkHelper>();
    for (const std::string& link : all) {
        label.text = "<link=\"" + link + "\">mmm</link>";
        helper.OnClick({.position = label.transform.Position()});
        // A click away from the text must open nothing; otherwise a link would appear twice in the
        // list compared below.
        helper.OnClick({.position = {1, 1}});
    }
    EXPECT_EQ(Links::Opened(), safe);
}

}  // namespace
}  // namespace polvera
