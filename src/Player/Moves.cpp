/*
 * Turns the current screen, and sometimes the game's facts, into one next choice: a press, some
 * typing, a wait or nothing. The moves keep no state, so a task of several steps advances by
 * calling the same move again, which works out from the open dialog or scene how far it has come.
 * Dialogs are therefore mostly tested before the scene, and travel comes before the controls of a
 * place. None tells the caller that the move has nothing to do here, and callers use it to try
 * something else.
 */
#include "Player/Moves.h"

#include "Library/L10n/TextHelper.h"

namespace Quorvane::Kestravon::Player {

namespace {

// The list dialogs of the rooms and the shop: a row's green action is something to use or buy.
const VisibleControl* FirstRowAction(const Screen& screen)
{
    // The first usable row in the order of the screen's controls wins; rows whose action is
    // disabled are passed over. The pointer leads into the screen's own list, so it must not
    // outlive the screen.
    for (const auto& control : screen.Controls()) {
        if (control.interactable && control.EndsWith("Row/Action")) {
            return &control;
        }
    }
    return nullptr;
}

// The building block of most moves. A missing control and a disabled one both give None, so
// callers can try several tails in turn and keep the first choice that acts.
Choice PressIfThere(const Screen& screen, const std::string& tail, const std::string& why)
{
    if (const auto* control = screen.Find(tail); control != nullptr && control->interactable) {
        return Choice::PressOn(*control, why);
    }
    return Choice::None();
}

} // namespace

bool Moves::InDialog(const Screen& screen)
{
    return screen.Shows("Dialog/");
}

Choice Moves::ChooseLook(const Screen& screen)
{
    const auto* name = screen.Find("PlayerViewDialog/Panel/NameInput");
    if (name == nullptr) {
        return Choice::None();
    }
    // Naming takes two calls: while the field still shows its hint the name is typed, and once the
    // hint is gone the next call presses Ok.
    if (name->Shows(Library::L10n::TextHelper::GetText("player_view_name_hint"))) {
        return Choice::TypeInto(*name, "Ada", "a name for the player");
    }
    return PressIfThere(screen, "PlayerViewDialog/Panel/Ok", "the look is chosen");
}

Choice Moves::CloseDialog(const Screen& screen)
{
    // The order is the preference. A tail that is absent or disabled is skipped, so a dialog with
    // a disabled Close and a working Ok is left through Ok.
    for (const std::string tail : {"Panel/Close", "Panel/Ok", "Buttons/Ok", "Buttons/Positive", "Resume"}) {
        if (auto choice = PressIfThere(screen, tail, "close the dialog"); choice.Acts()) {
            return choice;
        }
    }
    return Choice::None();
}

Choice Moves::AnswerPopUp(const Screen& screen)
{
    if (auto choice = PressIfThere(screen, "NewLevelDialog/Panel/Buttons/Ok", "a new level"); choice.Acts()) {
        return choice;
    }
    if (auto choice = PressIfThere(screen, "IncomeDialog/Panel/Get", "take the game's earnings"); choice.Acts()) {
        return choice;
    }
    if (auto choice = PressIfThere(screen, "WinDialog/Panel/Close", "the win is seen"); choice.Acts()) {
        return choice;
    }
    if (auto choice = PressIfThere(screen, "PauseDialog/Panel/Resume", "back from the pause"); choice.Acts()) {
        return choice;
    }
    // The phone's own screens (a video, the games service) lie over the game and close by hand.
    if (const auto* video = screen.Find("RewardedVideo/Panel/Close")) {
        // Finding the close button is not enough to press it: until the text about the earned
        // reward can be read, the answer is to wait another second.
        return screen.Reads(Library::L10n::TextHelper::GetText("video_reward_earned"))
            ? Choice::PressOn(*video, "the video is over")
            : Choice::WaitFor(1.0, "the video plays");
    }
    // A message of the common dialog: its plain "OK", else its positive answer. The quit
    // question ("Yes" to leave the game) never comes up: the player never presses back.
    if (screen.Shows("CommonDialog/")) {
        // Neutral is tried first, so the positive answer is given only to a message that has no
        // usable neutral button.
        if (auto choice = PressIfThere(screen, "CommonDialog/Panel/Buttons/Neutral", "read the message");
            choice.Acts()) {
            return choice;
        }
        return PressIfThere(screen, "CommonDialog/Panel/Buttons/Positive", "answer the message");
    }
    return Choice::None();
}

Choice Moves::Furnish(const Screen& screen)
{
    if (screen.Shows("PurchaseItemsListDialogSelectInterior/")) {
        // Anything the open tab offers is placed before the tab is changed, which is why the row
        // is looked for ahead of the tab test.
        if (const auto* action = FirstRowAction(screen)) {
            return Choice::PressOn(*action, "place what the list offers");
        }
        const auto* pcTab = screen.Find("Tabs/Pc");
        if (pcTab != nullptr && !pcTab->HasPicture("Ui/tab_off")) {
            // On the computer tab with nothing to place: the room tab may have more.
            return Choice::None();
        }
        return PressIfThere(screen, "Tabs/Pc", "see the computers");
    }
    return PressIfThere(screen, "Content/Interior", "open the room's things");
}

// Covers the whole way from the desk to the sale, one press per call: sit down, pick the kind of
// program, type, finish, then auction or sell. The program argument matters only in the type
// dialog; the other stages handle whatever is open.
Choice Moves::WriteProgram(const Screen& screen, Program program)
{
    if (screen.Shows("PcDialog/")) {
        // The finish buttons are tried before the keys, so typing goes on only while neither of
        // them can be pressed.
        for (const std::string finishButton : {"PcDialog/Panel/AppComplete", "PcDialog/Panel/GameComplete"}) {
            if (const auto* finish = screen.Find(finishButton); finish && finish->interactable) {
                return Choice::PressOn(*finish, "the program is written");
            }
        }
        for (const auto& control : screen.Controls()) {
            if (control.interactable && control.path.find("PcDialog/") != std::string::npos
                && control.path.find("KeyboardButton") != std::string::npos) {
                return Choice::PressOn(control, "type code");
            }
        }
        return Choice::None();
    }
    if (screen.Shows("ProgramTypeDialog/")) {
        return PressIfThere(screen,
            program == Program::App ? "ProgramTypeDialog/Panel/App" : "ProgramTypeDialog/Panel/Game",
            program == Program::App ? "write an application" : "write a game");
    }
    if (screen.Shows("AppAuctionDialog/")) {
        // Sell is tried before Run, so a price that can be taken is taken and no new auction is
        // started. With neither button usable the auction is under way, and the move waits.
        if (auto choice = PressIfThere(screen, "AppAuctionDialog/Panel/Sell", "take the auction's price");
            choice.Acts()) {
            return choice;
        }
        if (auto choice = PressIfThere(screen, "AppAuctionDialog/Panel/Run", "start the auction"); choice.Acts()) {
            return choice;
        }
        return Choice::WaitFor(1.0, "the auction runs");
    }
    if (screen.Shows("AppCompleteDialog/")) {
        return PressIfThere(screen, "AppCompleteDialog/Panel/Sell", "sell the application");
    }
    // With no dialog of its own open, the move needs a computer standing in the room. Both parts
    // of the path must match; a room without such furniture gives None, which the selling goal in
    // the plan answers by furnishing.
    for (const auto& control : screen.Controls()) {
        if (control.interactable && control.path.find("/Content/Furniture/") != std::string::npos
            && control.path.find("_PC") != std::string::npos) {
            return Choice::PressOn(control, "sit down at the computer");
        }
    }
    return Choice::None();
}

Choice Moves::Earn(const Screen& screen, const GameFacts& facts)
{
    // The test is for a prefix, so any scene whose name begins with "Room" counts as home: "Room1"
    // stays, while "Shop" leads back to Room1. An open dialog holds the trip back, since the
    // writing and selling dialogs have to be finished first.
    if (facts.scene.rfind("Room", 0) != 0 && !InDialog(screen)) {
        return TravelTo(screen, facts, "Room1");
    }
    return WriteProgram(screen, Program::App);
}

Choice Moves::TravelTo(const Screen& screen, const GameFacts& facts, const std::string& place)
{
    // None means either that the player has arrived or that the way is closed for now. Callers
    // that go on to act at the place do so in both cases, and their next move must cope with
    // finding nothing there.
    if (facts.scene == place) {
        return Choice::None();
    }
    // The row names the headquarters' button for one of them.
    const std::string buttonName = place == "Headquarters" ? "Headquarter" : place;
    // PressIfThere would not do here: it gives the same None for a disabled button as for a
    // missing one, and the move would then press Locations although the row is already showing.
    if (const auto* button = screen.Find("Row/" + buttonName); button != nullptr) {
        return button->interactable ? Choice::PressOn(*button, "go to " + place) : Choice::None();
    }
    // The row slides in: look again once it stands.
    return PressIfThere(screen, "TopPanel/Buttons/Locations", "look at the places").ThenWait(1.0);
}

Choice Moves::Heal(const Screen& screen, const std::string& tab)
{
    if (screen.Shows("PurchaseItemsListDialogSelectHeal/")) {
        // The tab is switched first and the row is used on a later call, because the rows on
        // screen belong to the tab that is open now.
        const auto* tabButton = screen.Find("PurchaseItemsListDialogSelectHeal/Panel/Tabs/" + tab);
        if (tabButton != nullptr && tabButton->HasPicture("Ui/tab_off")) {
            return Choice::PressOn(*tabButton, "the " + tab + " tab");
        }
        if (const auto* action = FirstRowAction(screen)) {
            return Choice::PressOn(*action, "use it");
        }
        return Choice::None();
    }
    return PressIfThere(screen, "Content/Heal", "open the healing list");
}

Choice Moves::BuyFood(const Screen& screen)
{
    if (screen.Shows("PurchaseItemsListDialogSelectShop/")) {
        // The shop's list holds more than food, so buying before the food tab is on could spend
        // the money on something else.
        const auto* tab = screen.Find("PurchaseItemsListDialogSelectShop/Panel/Tabs/Food");
        if (tab != nullptr && tab->HasPicture("Ui/tab_off")) {
            return Choice::PressOn(*tab, "the food tab");
        }
        if (const auto* action = FirstRowAction(screen)) {
            return Choice::PressOn(*action, "buy food");
        }
        return Choice::None();
    }
    // This move gets no facts and cannot travel by itself; the caller has to bring the player to
    // the shop first. Elsewhere no path matches and the result is None.
    for (const auto& control : screen.Controls()) {
        if (control.interactable && control.path.find("Shop/Content/") != std::string::npos
            && control.path.find("Food") != std::string::npos) {
            return Choice::PressOn(control, "the shop's food shelf");
        }
    }
    return Choice::None();
}

Choice Moves::BuyFurniture(const Screen& screen, const GameFacts& facts)
{
    // The open list is handled before the scene is looked at, so the trip to the shop is
    // considered only when no list is showing.
    if (screen.Shows("PurchaseItemsListDialogSelectShop/")) {
        const auto* tab = screen.Find("PurchaseItemsListDialogSelectShop/Panel/Tabs/Interior");
        if (tab != nullptr && tab->HasPicture("Ui/tab_off")) {
            return Choice::PressOn(*tab, "the furniture tab");
        }
        if (const auto* action = FirstRowAction(screen)) {
            return Choice::PressOn(*action, "buy furniture");
        }
        return Choice::None();
    }
    if (facts.scene != "Shop") {
        return TravelTo(screen, facts, "Shop");
    }
    for (const auto& control : screen.Controls()) {
        if (control.interactable && control.path.find("Shop/Content/") != std::string::npos
            && control.path.find("Interior") != std::string::npos) {
            return Choice::PressOn(control, "the shop's furniture");
        }
    }
    return Choice::None();
}

Choice Moves::Deposit(const Screen& screen, const GameFacts& facts)
{
    if (screen.Shows("BankDepositTypeDialog/")) {
        // The account dialog has a page for each direction, so the top-up tab must be on before
        // the page's buttons are looked for.
        if (const auto* tab = screen.Find("tg_group_bank/TopUp"); tab != nullptr && tab->HasPicture("Ui/tab_off")) {
            return Choice::PressOn(*tab, "the deposit page");
        }
        // The amount the page offers goes in; with nothing offered yet, a step more.
        if (auto choice = PressIfThere(screen, "DepositPage/Action", "pay it into the deposit"); choice.Acts()) {
            return choice;
        }
        // Each call raises the amount by one press until Action can be pressed; when More is
        // disabled as well, nothing is left to do and the result is None.
        return PressIfThere(screen, "DepositPage/More", "a larger amount");
    }
    if (facts.scene != "Bank") {
        return TravelTo(screen, facts, "Bank");
    }
    return PressIfThere(screen, "Content/Buttons/Account", "open the account");
}

Choice Moves::LookAtDeposit(const Screen& screen, const GameFacts& facts)
{
    if (screen.Shows("BankDepositTypeDialog/")) {
        // The page is looked at in two calls: the first turns the withdraw tab on, the next finds
        // it on and closes the dialog. A further call would open the account again, so it is the
        // goal's own test that has to end the round.
        if (const auto* tab = screen.Find("tg_group_bank/Withdraw"); tab != nullptr && tab->HasPicture("Ui/tab_off")) {
            return Choice::PressOn(*tab, "see what the deposit holds");
        }
        return PressIfThere(screen, "BankDepositTypeDialog/Panel/Close", "the deposit is seen");
    }
    if (facts.scene != "Bank") {
        return TravelTo(screen, facts, "Bank");
    }
    return PressIfThere(screen, "Content/Buttons/Account", "open the account");
}

Choice Moves::BuyOffice(const Screen& screen, const GameFacts& facts)
{
    if (facts.scene != "Office") {
        return TravelTo(screen, facts, "Office");
    }
    return PressIfThere(screen, "Content/BuyOffice", "buy the office");
}

Choice Moves::TakeOrder(const Screen& screen, const GameFacts& facts)
{
    if (screen.Shows("NewOrdersListDialog/")) {
        return PressIfThere(screen, "Rows/Row/Take", "take the order");
    }
    if (screen.Shows("WorkplacesListDialog/")) {
        // A free desk gets an order before another desk is bought; only when no empty row can be
        // used is a blocked one paid for.
        if (auto choice = PressIfThere(screen, "Row/Empty/Take", "an order for the free desk"); choice.Acts()) {
            return choice;
        }
        return PressIfThere(screen, "Row/Blocked/Buy", "buy a workplace");
    }
    if (facts.scene != "Office") {
        return TravelTo(screen, facts, "Office");
    }
    // Orders need a desk to be worked at.
    if (const auto* workplaces = screen.Find("Content/Buttons/Workplaces"); workplaces && workplaces->Shows("0/")) {
        // A first desk that cannot be bought yet gives None here without going on to the orders,
        // and the plan's goals then earn money instead.
        return PressIfThere(screen, "Content/Buttons/BuyWorkplace", "a first workplace");
    }
    if (auto choice = PressIfThere(screen, "Content/Buttons/NewOrder", "look at the new orders"); choice.Acts()) {
        return choice;
    }
    // With no new orders to open, the way leads through the workplaces, where a desk can be filled
    // or bought.
    return PressIfThere(screen, "Content/Buttons/Workplaces", "look at the workplaces");
}

Choice Moves::SellOrder(const Screen& screen, const GameFacts& facts)
{
    if (screen.Shows("WorkplacesListDialog/")) {
        // Only a finished order has a usable Complete button, so None with this list open means
        // the work is still going on. The plan takes that as the sign to let time pass.
        return PressIfThere(screen, "Row/Active/Complete", "hand in the finished order");
    }
    if (facts.scene != "Office") {
        return TravelTo(screen, facts, "Office");
    }
    return PressIfThere(screen, "Content/Buttons/Workplaces", "look at the workplaces");
}

Choice Moves::PlayEvent(const Screen& screen, const GameFacts& facts, Event event)
{
    // Whatever is already running is played on before the scene or the event argument counts. The
    // argument only decides which list is opened in the hall, so a caller with a contest already
    // on screen can leave it at its default.
    if (screen.Shows("ConferenceListenDialog/")) {
        return Listen(screen);
    }
    if (screen.Shows("Competition/")) {
        for (const auto& control : screen.Controls()) {
            if (control.interactable && control.path.find("Competition/Panel/Keyboard") != std::string::npos) {
                return Choice::PressOn(control, "tap to win");
            }
        }
        // No key can be pressed at this moment, so the move looks again shortly instead of giving
        // up on the contest.
        return Choice::WaitFor(0.2, "the contest runs");
    }
    if (screen.Shows("ConfCompetitionListDialog/")) {
        if (const auto* run = screen.FindNamed("ConfCompetitionListDialog/", "Run")) {
            return Choice::PressOn(*run, "enter the event");
        }
        return Choice::None();
    }
    if (facts.scene != "Conference") {
        return TravelTo(screen, facts, "Conference");
    }
    return event == Event::Contest ? PressIfThere(screen, "Events/Medals", "the contests")
                                   : PressIfThere(screen, "Events/Listen", "the conferences to listen to");
}

Choice Moves::Listen(const Screen& screen)
{
    const auto* keyboard = screen.FindNamed("ConferenceListenDialog/", "Keyboard");
    if (keyboard == nullptr) {
        return Choice::None();
    }
    const auto& texts = screen.Texts();
    // The word under its label, in the language the game speaks.
    const std::string label = Library::L10n::TextHelper::GetText("conference_code_word");
    std::string codeWord;
    // The word is the text right after the label: from {"Title", label, "BIT"} it takes "BIT".
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size below zero,
    // and keeps a label in last place from reading past the end.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i] == label) {
            codeWord = texts[i + 1];
        }
    }
    bool started = false;
    for (const auto& text : texts) {
        // Only the falling columns hold line breaks, so this leaves out labels, buttons and the
        // code word itself, which would otherwise match at once.
        if (text.find('\n') == std::string::npos) {
            continue;
        }
        // A column: its letters top to bottom. A caught word is coloured and reads no more.
        std::string letters;
        for (char letter : text) {
            if (letter != '\n') {
                letters += letter;
            }
        }
        // One column with a letter in it is enough to show that the game runs; columns of blanks
        // alone mean it still waits for the first tap.
        started = started || letters.find_first_not_of(' ') != std::string::npos;
        const std::string backwards(codeWord.rbegin(), codeWord.rend());
        // The word counts in either direction: with "BIT", a column X, T, I, B reads "XTIB" and
        // holds the reversed "TIB". The test for an empty word is needed because an empty string
        // is found in every text, so a missing label would cause a tap at the first column.
        if (!codeWord.empty()
            && (letters.find(codeWord) != std::string::npos || letters.find(backwards) != std::string::npos)) {
            return Choice::PressOn(*keyboard, "the code word " + codeWord + " falls");
        }
    }
    // The same keyboard starts the game and catches words, so once letters are showing the move
    // must hold back until the word appears. The wait is kept short because the columns keep
    // moving.
    return started ? Choice::WaitFor(0.05, "watch for the code word") : Choice::PressOn(*keyboard, "start listening");
}

Choice Moves::DefendHeadquarters(const Screen& screen, const GameFacts& facts)
{
    // A task opens the same contest or listening screen as the events do, so both are passed on to
    // those moves before the scene is checked.
    if (screen.Shows("Competition/")) {
        return PlayEvent(screen, facts);
    }
    if (screen.Shows("ConferenceListenDialog/")) {
        return Listen(screen);
    }
    if (facts.scene != "Headquarters") {
        return TravelTo(screen, facts, "Headquarters");
    }
    // Defence goes before attack when both are offered.
    if (auto choice = PressIfThere(screen, "Task/Defence/Button", "defend the headquarters"); choice.Acts()) {
        return choice;
    }
    return PressIfThere(screen, "Task/Attack/Button", "attack the headquarters");
}

Choice Moves::Rebirth(const Screen& screen)
{
    // The first press opens a question and the second confirms it. Any common dialog is taken for
    // that question here, so other messages should be answered before this move is asked.
    if (screen.Shows("CommonDialog/")) {
        return PressIfThere(screen, "CommonDialog/Panel/Buttons/Positive", "start over");
    }
    return PressIfThere(screen, "TopPanel/Buttons/Rebirth", "start over, richer");
}

} // namespace Quorvane::Kestravon::Player
