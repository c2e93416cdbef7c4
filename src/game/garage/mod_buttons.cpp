/*
 * Shows the modifications of one kind as a row of buttons and turns a press into a fitted part and
 * a basket entry. When a list is enabled in the menu it fetches the shown car's modifications,
 * adds buttons if there are too few and gives each used button its modification. A button works
 * out its status from ownership and the card balance, and works it out again when a purchase event
 * arrives. A press applies the modification to the garage car and raises the basket event, which
 * the receipt rows answer. The kind buttons open such a list and show the card count.
 */
#include "game/garage/mod_buttons.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"
#include "game/garage/modification_selector.h"
#include "game/ui/currency_counters.h"

namespace polvera {
namespace {

constexpr float kListSlideSeconds = 1;
constexpr float kListSlideRate = 5;  // share of the remaining way, a second
constexpr Color kShortOfCardsColor{1, 0, 0, 1};

struct PreviewFolder {
    const std::type_info& table;
    const char* prefix;
    bool isColor;
};

const PreviewFolder kPreviewFolders[] = {
    {typeid(Mod_Color_SO), Strings::mods_Paint_Colors_Preview_Path, true},
    {typeid(Mod_Caliper_Color_SO), Strings::mods_Caliper_Preview_Path, true},
    {typeid(Mod_Glass_Color_SO), Strings::mods_Glass_Colors_Preview_Path, true},
    {typeid(Mod_SideDecal_SO), Strings::mods_SideDecals_Preview_Path, false},
    {typeid(Mod_Rim_SO), Strings::mods_Rims_Preview_Path, false},
    {typeid(Mod_Camber_SO), Strings::mods_Camber_Preview_Path, false},
    {typeid(Mod_Suspension_SO), Strings::mods_Suspension_Preview_Path, false},
    {typeid(Mod_Spoiler_SO), Strings::mods_Spoiler_Preview_Path, false},
};

bool IsMenuSceneState() {
    return GameManager::Instance->GetSceneState() == SceneState::MainMenu;
}

// A kind with no entry in the balances counts as 0 cards.
int CardsOf(Mods mod) {
    const auto& balances = GameProgress::Instance->allData.currencyAndValuesDict;
    const auto found = balances.find(GameConstants::Instance->GetCurrency(mod));
    return found == balances.end() ? 0 : found->second;
}

// Compares exact classes, so a class derived from a listed one finds no folder. Null means the
// table has no pictures.
const PreviewFolder* PreviewFolderOf(const Modification& modification) {
    const std::type_info& table = typeid(modification);
    for (const PreviewFolder& folder : kPreviewFolders) {
        if (folder.table == table) return &folder;
    }
    return nullptr;
}

}  // namespace

std::string ModPreviewPath(const Modification& modification) {
    const PreviewFolder* folder = PreviewFolderOf(modification);
    if (!folder) return {};
    return folder->prefix + Strings::GetIdAs_01_10(modification.Id());
}

// ModButton

void ModButton::OnEnable() {
    Listen(EventManager::OnItemPurchased, &ModButton::OnModsPurchased);
    Listen(EventManager::OnInAppPurchaseHappened, &ModButton::EventManager_OnInAppPurchaseHappened);
}

void ModButton::Init(std::shared_ptr<Modification> newModification) {
    // A button that already has a group keeps it. One made from the template gets the group found
    // on its parent, so that the buttons of a list share one.
    if (toggle && !toggle->Group()) {
        if (SceneObject* parent = object.Parent()) toggle->SetGroup(parent->Find<ToggleGroup>());
    }
    modification = std::move(newModification);
    SetButtonInfoBySelectedMod();
    DealWithButtonStatus();
}

void ModButton::SetButtonInfoBySelectedMod() {
    const PreviewFolder* folder = PreviewFolderOf(*modification);
    if (!folder) {
        Log::Error("{}: no picture is made for a modification of this table", object.name);
        return;
    }
    mod = modification->mod;
    // Has to be set before SetImages, which builds the picture's path from this prefix and the
    // modification's id.
    sourceAdress = folder->prefix;
    SetImages(folder->isColor);
}

// Only one of the two images is left enabled, because the same button may be given a modification
// of the other sort later.
void ModButton::SetImages(bool isImageColor) {
    SpritePtr sprite = Resources::TryLoad<const Sprite>(sourceAdress + Strings::GetIdAs_01_10(modification->Id()));
    if (isImageColor) {
        imageForColors->sprite = std::move(sprite);
        imageForColors->color = kWhite;
        imageForColors->SetEnabled(true);
        if (imageForImages->IsEnabled()) imageForImages->SetEnabled(false);
    } else {
        imageForImages->sprite = std::move(sprite);
        imageForImages->SetEnabled(true);
        if (imageForColors->IsEnabled()) imageForColors->SetEnabled(false);
    }
}

bool ModButton::IsEnoughCurrencyForItem() const {
    return GameProgress::Instance->IsMoneySufficient(modification->Price(), modification->currency, false);
}

// Starts from the modification's own status each time, not from the last result, so a button
// marked NotEnoughCurrency recovers once the cards suffice. An owned modification is exempt from
// the balance test. An unlocked one that costs 5 cards with 3 in hand becomes NotEnoughCurrency
// and shows its price in red.
void ModButton::DealWithButtonStatus() {
    if (!modification) return;
    lockStatus = modification->GetLockStatus();
    if (lockStatus != LockStatus::Purchased && !IsEnoughCurrencyForItem()) lockStatus = LockStatus::NotEnoughCurrency;
    switch (lockStatus) {
        case LockStatus::Locked:
        case LockStatus::Purchased: PricePanelShow(false); break;
        case LockStatus::Unlocked:
        case LockStatus::UnlockedAndNotSeen:
            PricePanelShow(true);
            SetPriceText(true);
            break;
        case LockStatus::NotEnoughCurrency:
            PricePanelShow(true);
            SetPriceText(false);
            break;
        default: return;
    }
    if (ownedMark) ownedMark->SetActive(lockStatus == LockStatus::Purchased);
    if (lockedMark) lockedMark->SetActive(lockStatus == LockStatus::Locked);
}

void ModButton::SetPriceText(bool enoughCurrency) {
    priceText->text = Strings::Score(modification->Price());
    priceText->color = enoughCurrency ? kWhite : kShortOfCardsColor;
}

void ModButton::PricePanelShow(bool value) {
    pricePanel->object.SetActive(value);
}

void ModButton::OnValueChanged(bool isOn) {
    // The toggle also reports being turned off, for instance when another one of its group is
    // chosen. Only turning on counts as a press.
    if (isOn) ButtonPressed();
}

void ModButton::ButtonPressed() {
    AudioManager::Instance->PlayButtonSFX();
    switch (lockStatus) {
        case LockStatus::Unlocked:
        case LockStatus::UnlockedAndNotSeen:
        // A modification the player is short of cards for is still fitted and put in the basket.
        // Its receipt row then carries a negative price, and the shortfall is settled when the
        // player buys.
        case LockStatus::NotEnoughCurrency:
            ApplyItem();
            AddToBasket();
            break;
        case LockStatus::Purchased:
            ApplyItem();
            // An owned modification is sent to the basket too: its row takes the price 0, which
            // drops an unbought choice of the same kind that was there before.
            AddToBasket();
            SaveAsSelected();
            break;
        default: break;
    }
}

void ModButton::ApplyItem() {
    if (ModPartsOnCar* parts = GameManager::Instance->modPartsOnCar.Get()) modification->ApplyMod(*parts);
}

void ModButton::AddToBasket() {
    EventManager::ItemAddedIntoBasket(*modification);
}

void ModButton::SaveAsSelected() {
    modification->SaveAsSelected();
}

// ModButtonList

void ModButtonList::OnCreate() {
    CollectButtons();
    if (SceneObject* parent = object.Parent()) {
        // The card counter sits beside the list, not under it. Without one, SetAvailableCards and
        // OnDisable leave it alone.
        if (SceneObject* cards = parent->FindChild("Available Cards")) amountOfCards = cards->Find<AmountOfCards>();
    }
}

void ModButtonList::CollectButtons() {
    buttonList.clear();
    // Inactive buttons have to be included, because InitButtons switches off those that the last
    // car did not need.
    for (ModButtonBase* button : buttonsContainer->object.FindAllInChildren<ModButtonBase>(Inactive::Include)) {
        buttonList.emplace_back(button);
    }
}

void ModButtonList::OnEnable() {
    if (IsMenuSceneState()) Init();
}

void ModButtonList::OnDisable() {
    // The counter is outside this object, so disabling the list does not hide it.
    if (amountOfCards) amountOfCards->object.SetActive(false);
}

void ModButtonList::Init() {
    modificationSelector = object.Parent()->Get<ModificationSelector>();
    selectedModificationList = modificationSelector->SelectedCardata().GetModificationListForSelectedMod(mod);
    // The buttons have to be enough before InitButtons pairs them with the modifications by index.
    ControlIfButtonsAreEnough();
    InitButtons();
    SetAvailableCards();
    StartRoutine(MoveSliderFirTheFirstTime());
    // Comes after InitButtons, which compares the two indices to tell whether the car has changed.
    // The starting values -1 and -2 differ, and InitButtons then reads the real index, so the
    // first showing counts as a change.
    previousCarIndex = currentCarIndex;
}

// With 12 modifications and 8 buttons it makes 4 copies, whose names end in 1 to 4, and then
// gathers the buttons again so that buttonList holds the copies too. It never removes buttons;
// InitButtons hides the surplus.
void ModButtonList::ControlIfButtonsAreEnough() {
    const std::size_t missing =
        selectedModificationList.size() > buttonList.size() ? selectedModificationList.size() - buttonList.size() : 0;
    if (missing == 0) return;
    for (std::size_t i = 1; i <= missing; ++i) {
        Instantiate(buttonTemplate, &buttonsContainer->object,
                    [&](SceneObject& copy) { copy.name = buttonTemplate.name + std::to_string(i); });
    }
    CollectButtons();
}

void ModButtonList::InitButtons() {
    currentCarIndex = GameManager::Instance->currentCarIndex;
    const int selectedId =
        GameProgress::Instance->allData.cars.at(std::size_t(currentCarIndex)).mods.at(mod).selectedModId;
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        const bool used = i < selectedModificationList.size();
        buttonList[i]->object.SetActive(used);
        if (used) buttonList[i]->Init(selectedModificationList[i]);
    }
    // For the same car the toggles stay as the player left them, so a part that is tried on but
    // not bought is still marked when the list is opened again.
    if (!IsCarChanged()) return;
    for (std::size_t i = 0; i < selectedModificationList.size(); ++i) {
        // Other kinds of list entry, and buttons without a toggle, have no selection to show.
        auto* button = dynamic_cast<ModButton*>(buttonList[i].Get());
        if (!button || !button->toggle) continue;
        if (selectedModificationList[i]->Id() == selectedId) {
            button->toggle->SetOn(true);
        } else if (button->toggle->IsOn()) {
            button->toggle->SetOn(false);
        }
    }
}

void ModButtonList::SetAvailableCards() {
    if (!amountOfCards) return;
    amountOfCards->Init(mod);
    amountOfCards->object.SetActive(true);
}

Routine ModButtonList::MoveSliderFirTheFirstTime() {
    // Position and width are read only once the frame has ended.
    co_yield EndOfFrame;
    Transform& container = buttonsContainer->transform;
    // Local positions count from the middle of the parent, so the list's place at rest is where it starts from.
    if (!restX) restX = container.LocalPosition().x;
    const Vec3 start = container.LocalPosition();
    container.SetLocalPosition({*restX - buttonsContainer->Size().x, start.y, start.z});
    const Vec3 target(*restX, start.y, start.z);
    for (float remaining = kListSlideSeconds; remaining > 0; remaining -= Time::Delta()) {
        // Covers a share of what is left, so the slide slows down as it nears its place. With a
        // width of 800 it starts 800 to the left; at 60 frames a second each step takes about 8%
        // of the remainder, which leaves some 4 units after the second.
        container.SetLocalPosition(Lerp(container.LocalPosition(), target, Time::Delta() * kListSlideRate));
        co_yield NextFrame;
    }
}

// ModSelectButton

void ModSelectButton::OnEnable() {
    if (IsMenuSceneState()) HandleButtonIsActive();
    SetAvailableCards();
    // The basket beside the list can spend cards while it is shown.
    Listen(EventManager::OnMoneyChange, [this](int, CurrencyInGame) { SetAvailableCards(); });
}

void ModSelectButton::HandleButtonIsActive() {
    if (!modSelector->SelectedCardata().specificModificationLists.contains(thisMod)) {
        object.Get<Button>().interactable = false;
    }
}

void ModSelectButton::SetAvailableCards() {
    availableCardAmountText->text = fmt::format("x{}", CardsOf(thisMod));
}

void ModSelectButton::OpenSelectedModPage() {
    AudioManager::Instance->PlayModificationSFX(thisMod);
    modSelector->ModificationSelectedModPage(thisMod);
}

}  // namespace polvera
