/*
 * Plays a game session in passes of look, decide and act until the plan ends, a goal runs out of
 * time or the frames are used up. Each pass reads the facts and the screen afresh, compares the
 * facts with those of the pass before to update the memory and the milestones, lets the two
 * tutorial checks go first and only then decides on a step toward the current goal. Do carries a
 * choice out. The memory links the passes: a dialog read in one of them can set a saving target
 * that later decisions obey.
 */
#include "Player/Player.h"

#include "App/Help/HelpType.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Scene/Node.h"
#include "Library/L10n/TextHelper.h"
#include "Player/Moves.h"
#include "Player/PressTarget.h"
#include "Player/PriceAsked.h"
#include "Player/ScreenReader.h"

#include <algorithm>
#include <cctype>

namespace Quorvane::Kestravon::Player {

namespace {

// Turns a milestone's name into its picture's file name: "reached Room1" becomes
// "reached-room1.png". No path separator survives, so the picture lands directly in the report
// folder; names that differ only in case or punctuation would share a file.
std::string FileNameOf(const std::string& milestone)
{
    std::string name;
    for (char letter : milestone) {
        // The cast matters: isalnum is undefined for the negative values a plain char can hold.
        name += std::isalnum(static_cast<unsigned char>(letter)) ? static_cast<char>(std::tolower(letter)) : '-';
    }
    return name + ".png";
}

// Why the game itself never shows a step, whatever the player does.
const char* CatalogueReason(const std::string& step)
{
    if (step == "HELP_31_SHOP_PRESS_ROOM") {
        return "the catalogue has no entry for it";
    }
    if (step == "HELP_41_TAX_PRESS_GREETINGS" || step == "HELP_42_TAX_OPENED" || step == "HELP_49_CC_COMPLETE") {
        return "no screen asks for it";
    }
    if (step == "HELP_50_ROOM_WHOLE_HELP_COMPLETE") {
        return "waits on HELP_42_TAX_OPENED, which no screen asks for";
    }
    // Null tells FinishReport to work out the reason from the path instead.
    return nullptr;
}

// A text as the trace and the report show it: on one line, the falling code's letters and long
// texts cut short.
std::string OneLine(const std::string& text)
{
    std::string line = text.substr(0, 80);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// What the common dialog on screen says, on one line.
std::string DialogText(Host::Engine& engine)
{
    // The first root that holds the dialog wins. Its first text opens the result, which ReadDialog
    // counts on when it compares the beginning with the title; with no dialog up the result is
    // empty.
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (auto* dialog = engine.Root(i).Find("CommonDialog")) {
            std::string text;
            for (const auto& line : ScreenReader::TextsUnder(*dialog)) {
                text += line + " / ";
            }
            return text;
        }
    }
    return {};
}

} // namespace

// The session, log and clock are held by reference and must outlive the player. The economy log
// reads options_ rather than options, which has been moved from by then, and so options_ must stay
// declared before economy_.
Player::Player(GameSession& session, LogWatch& log, PlayerClock& clock, Options options)
    : session_(session)
    , log_(log)
    , clock_(clock)
    , options_(std::move(options))
    , goals_(Plan::Goals())
    , economy_(options_.economyLog)
{
    // The folder has to exist first, because opening a file stream creates no folders.
    std::filesystem::create_directories(options_.reportFolder);
    trace_.open(options_.reportFolder / "trace.txt");
}

void Player::Trace(const std::string& line)
{
    trace_ << "[" << session_.FramesPlayed() << "] " << line << "\n";
}

Report Player::Play()
{
    // Stands unless one of the breaks below replaces it, that is, when the loop ends by its own
    // condition.
    report_.outcome = "out of frames";
    GameFacts facts;
    // Checked once a pass, so a run can end somewhat past the limit: by the frames of the look and
    // those the choice waits or settles.
    while (session_.FramesPlayed() < options_.maxFrames) {
        session_.RunFrames(FramesPerLook);
        // What happens while the frames simply run is put down to "play on"; Do makes the same
        // call with the reason of its choice.
        economy_.After(session_.Engine(), clock_.ElapsedSeconds(), "play on");
        facts = GameFacts::Read(session_.Engine());
        // Must come before previous_ is overwritten, since it works on the difference between the
        // two looks.
        Remember(facts);
        NoteMilestones(facts);
        previous_ = facts;
        Screen screen(ScreenReader::Controls(session_.Engine()), ScreenReader::Texts(session_.Engine()));
        // Kept from before the press, so that Do can read and trace what the dialog said even
        // though the press may close it.
        dialogText_ = DialogText(session_.Engine());
        // A pass spent on the tutorial skips the goal checks, but its frames still count toward
        // the current goal's budget.
        if (const auto* next = tutorial_.LookWalkthrough(screen, facts.scene, session_.FramesPlayed())) {
            Do(Choice::PressOn(*next, "follow the look dialog's walkthrough"));
            continue;
        }
        if (auto step = tutorial_.Look(session_.Engine(), facts.scene, session_.FramesPlayed())) {
            if (const auto* control = TutorialWatch::ControlToPress(screen)) {
                Do(Choice::PressOn(*control, "follow the tutorial's " + *step));
                continue;
            }
            // Something lies over the step (a video): the player deals with that first.
        }
        // Several goals can fall in one look, each giving the next a fresh budget. The index only
        // grows, so a goal once reached is not checked again even if its condition stops holding.
        while (goalIndex_ < goals_.size() && goals_[goalIndex_].reached(facts, memory_)) {
            Trace("goal reached: " + goals_[goalIndex_].name);
            ++goalIndex_;
            goalStartedAtFrame_ = session_.FramesPlayed();
        }
        // Has to come before the goal is fetched, as the index is now one past the last.
        if (goalIndex_ == goals_.size()) {
            report_.outcome = "finished";
            break;
        }
        const Goal& goal = goals_[goalIndex_];
        // Measured in frames rather than by clock_, whose jumps over time away would otherwise eat
        // up the budget.
        const double playedOnGoal
            = static_cast<double>(session_.FramesPlayed() - goalStartedAtFrame_) * GameSession::FrameSeconds;
        if (playedOnGoal > goal.budgetSeconds) {
            report_.outcome = "stuck";
            std::string texts;
            for (const auto& text : screen.Texts()) {
                texts += "\"" + OneLine(text) + "\" ";
            }
            // Becomes a list item of the Markdown report, hence the fenced block inside the text.
            report_.blockers.push_back("no progress toward \"" + goal.name + "\" for "
                + std::to_string(static_cast<int>(goal.budgetSeconds)) + " s in " + facts.scene
                + "; the controls within reach:\n\n```\n" + screen.Describe()
                + "```\n\n  and the texts on screen: " + texts);
            break;
        }
        Do(Decide(screen, facts, goal));
    }
    // These are the facts of the last look; when the frames run out, the choice made after that
    // look is not reflected in them.
    FinishReport(facts);
    return report_;
}

// Tries the possible choices in order of urgency and returns the first that acts. Pop-ups lead,
// and the goal comes only after the player's needs and any saving up.
Choice Player::Decide(const Screen& screen, const GameFacts& facts, const Goal& goal)
{
    if (auto choice = Moves::AnswerPopUp(screen); choice.Acts()) {
        return choice;
    }
    if (!facts.lookChosen) {
        if (auto choice = Moves::ChooseLook(screen); choice.Acts()) {
            return choice;
        }
    }
    if (auto choice = LookAfterNeeds(screen, facts); choice.Acts()) {
        return choice;
    }
    // Told there is not enough money: earn the price before asking again.
    if (memory_.savingFor > 0) {
        // With 5000 to save and 3200 in cash the player goes on earning; at 5000 the target is
        // cleared and the goal gets its turn in the same call. When there is no way to earn on
        // this screen, the goal is tried as well.
        if (facts.cash < memory_.savingFor) {
            if (auto choice = Moves::Earn(screen, facts); choice.Acts()) {
                return choice;
            }
        } else {
            memory_.savingFor = 0;
        }
    }
    if (auto choice = goal.act(screen, facts, memory_); choice.Acts()) {
        return choice;
    }
    // Nothing of the goal on this screen: leave the dialog, else earn at the computer.
    if (Moves::InDialog(screen)) {
        std::string texts;
        for (const auto& text : screen.Texts()) {
            texts += " \"" + OneLine(text) + "\"";
        }
        // Traced because closing a dialog the goal had no use for is often the first sign of a run
        // getting stuck.
        Trace("nothing for \"" + goal.name + "\" here:\n" + screen.Describe() + "  texts:" + texts);
        return Moves::CloseDialog(screen);
    }
    if (auto choice = Moves::WriteProgram(screen, Moves::Program::App); choice.Acts()) {
        return choice;
    }
    // Waiting still plays frames, so a screen that offers nothing ends in "stuck" once the budget
    // is spent.
    return Choice::WaitFor(1.0, "nothing to do here");
}

// Returns a choice that does not act when no need is pressing or the screen offers no way to meet
// it, and Decide then moves on.
Choice Player::LookAfterNeeds(const Screen& screen, const GameFacts& facts)
{
    // Hungry is below a quarter, tired below a sixth. Of a maximum of 100, food 24 is hungry (96 <
    // 100) and 25 is not; energy 16 is tired (96 < 100) and 17 is not. A maximum of zero switches
    // the need off.
    const bool hungry = facts.maxFood > 0 && facts.food * 4 < facts.maxFood;
    const bool tired = facts.maxEnergy > 0 && facts.energy * 6 < facts.maxEnergy;
    // Without a portion in stock a hungry player is not sent to eat, and tiredness can still be
    // dealt with.
    if (hungry && facts.foodPortions > 0) {
        if (auto choice = Moves::Heal(screen, "Food"); choice.Acts()) {
            return choice;
        }
    }
    if (tired) {
        if (auto choice = Moves::Heal(screen, "Rest"); choice.Acts()) {
            return choice;
        }
    }
    return Choice::None();
}

// Works across two dialogs: a question such as "Rent an office for 5000$?" leaves 5000 as the last
// price, and a later refusal for lack of money turns that price into the saving target. A text
// that names no price keeps the earlier one.
void Player::ReadDialog()
{
    if (const auto price = PriceAsked(dialogText_)) {
        memory_.lastPriceAsked = *price;
    }
    const std::string notEnoughMoney = Library::L10n::TextHelper::GetText("no_enough_money_title");
    // rfind with position 0 tests only the beginning, where the dialog's title stands. The title
    // comes from the game's own texts, so the test follows the language in use.
    if (dialogText_.rfind(notEnoughMoney, 0) == 0 && memory_.lastPriceAsked > 0) {
        memory_.savingFor = memory_.lastPriceAsked;
        Trace("saving up for " + std::to_string(memory_.savingFor) + "$");
    }
}

// Carries out one choice, lets the game settle and logs the outcome. Presses that follow the
// tutorial come through here too, so their dialogs are read as well.
void Player::Do(const Choice& choice)
{
    // The slash limits this to controls inside the dialog. Any of its buttons will do, as the text
    // matters and not the answer.
    if (choice.kind == Choice::Kind::Press && choice.control.path.find("CommonDialog/") != std::string::npos) {
        ReadDialog();
    }
    switch (choice.kind) {
    case Choice::Kind::Press:
        // A press on this control before the first interest does not count.
        if (memory_.depositInterestSeen && choice.control.EndsWith("tg_group_bank/Withdraw")) {
            memory_.withdrawPageSeen = true;
        }
        // Read before the press, which can change or remove what lies at that point.
        economy_.Before(PressTarget::At(session_.Engine(), choice.control.point));
        Trace("press " + choice.control.Describe() + " : " + choice.why
            + (choice.control.path.find("CommonDialog/") != std::string::npos ? " ; the dialog reads: " + dialogText_
                                                                              : std::string()));
        session_.Press(choice.control.point);
        break;
    case Choice::Kind::Type:
        economy_.Before(PressTarget::At(session_.Engine(), choice.control.point));
        Trace("type \"" + choice.text + "\" into " + choice.control.path + " : " + choice.why);
        session_.Type(choice.control.point, choice.text);
        break;
    case Choice::Kind::Back:
        Trace("back key : " + choice.why);
        session_.PressBack();
        break;
    case Choice::Kind::Wait:
        // The cast drops any part of a frame left over.
        session_.RunFrames(static_cast<int>(choice.seconds / GameSession::FrameSeconds));
        break;
    case Choice::Kind::ComeBackLater:
        Trace("quit, come back after " + std::to_string(static_cast<long long>(choice.seconds)) + " s : " + choice.why);
        session_.QuitAndComeBack(choice.seconds);
        // Taken after the return, so it includes the time away. A value above zero is also what
        // lets Remember take a growing bank balance for interest.
        memory_.lastAwaySeconds = clock_.ElapsedSeconds();
        break;
    case Choice::Kind::Nothing:
        break;
    }
    if (choice.settleSeconds > 0.0) {
        session_.RunFrames(static_cast<int>(choice.settleSeconds / GameSession::FrameSeconds));
    }
    // Called after the settling frames, so that changes arriving during them are put down to this
    // choice.
    economy_.After(session_.Engine(), clock_.ElapsedSeconds(), choice.why);
}

// Infers events from the difference between two looks, since the facts give only the present
// state.
void Player::Remember(const GameFacts& facts)
{
    // Without a scene in the previous facts, as on the first look, there is nothing to compare
    // with.
    if (previous_.scene.empty()) {
        return;
    }
    // Counts one meal however many portions went between the two looks: from 3 to 1 is still one.
    if (facts.foodPortions < previous_.foodPortions) {
        ++memory_.mealsEaten;
    }
    // A sold order pays into the bank and brings experience; a cancelled one brings neither.
    if (facts.ordersInWork < previous_.ordersInWork && facts.exp > previous_.exp) {
        ++memory_.ordersSold;
        NoteMilestone("first order sold", facts);
    }
    // A rise from an empty account is not taken for interest, nor is one before the player has
    // been away.
    if (memory_.lastAwaySeconds > 0.0 && previous_.bank > 0 && facts.bank > previous_.bank) {
        memory_.depositInterestSeen = true;
        NoteMilestone("first deposit interest", facts);
    }
}

// These conditions can hold on every look after they first come true; NoteMilestone lets each name
// through once.
void Player::NoteMilestones(const GameFacts& facts)
{
    if (facts.appsSold >= 1) {
        NoteMilestone("first program sold", facts);
    }
    if (facts.gamesPublished >= 1) {
        NoteMilestone("first game published", facts);
    }
    if (!facts.scene.empty() && facts.scene != "Room1") {
        NoteMilestone("first trip out of Room1", facts);
    }
    // Gives each scene a milestone of its own, so the first step out of Room1 is noted twice under
    // different names.
    if (!facts.scene.empty()) {
        NoteMilestone("reached " + facts.scene, facts);
    }
    if (facts.officeBought) {
        NoteMilestone("office bought", facts);
    }
    if (facts.eventsWon >= 1) {
        NoteMilestone("first event won", facts);
    }
    if (facts.conferencesWon >= 1) {
        NoteMilestone("first conference won", facts);
    }
    if (facts.headquartersWon >= 1) {
        NoteMilestone("headquarters defended", facts);
    }
    if (facts.headquartersTask) {
        NoteMilestone("headquarters task", facts);
    }
    if (facts.rebirths >= 1) {
        NoteMilestone("rebirth", facts);
    }
}

void Player::NoteMilestone(const std::string& name, const GameFacts& facts)
{
    // insert reports false for a name already in the set, which keeps the first time, cash and
    // picture.
    if (!milestonesSeen_.insert(name).second) {
        return;
    }
    Report::Milestone milestone {
        name, clock_.ElapsedSeconds(), session_.FramesPlayed(), facts.level, facts.cash, facts.scene, FileNameOf(name)};
    Trace("milestone: " + name);
    Host::Log::Write("[Player] Milestone : " + name);
    // Needs the file name, so it must run before the milestone is moved into the report.
    session_.RenderPng(options_.reportFolder / milestone.screenshot);
    report_.milestones.push_back(std::move(milestone));
}

// Fills in what is known only at the end, then gives a reason for each tutorial step that was not
// shown.
void Player::FinishReport(const GameFacts& facts)
{
    report_.frames = session_.FramesPlayed();
    report_.gameSeconds = clock_.ElapsedSeconds();
    report_.starts = session_.Starts();
    report_.last = facts;
    report_.stepsShown = tutorial_.StepsShown();
    report_.faults = log_.Faults();
    session_.RenderPng(options_.reportFolder / "last.png");
    // After the last goal the index is past the end and names no goal. Report::Failed compares
    // this text with the known stop.
    const std::string stoppedAt = goalIndex_ < goals_.size() ? goals_[goalIndex_].name : "the end of the plan";
    report_.stoppedAt = stoppedAt;
    report_.knownStop = options_.knownStop;
    for (const auto& row : App::Help::HelpTypeNames) {
        if (row.Value == App::Help::HelpType::NONE || tutorial_.WasShown(std::string(row.Name))) {
            continue;
        }
        Report::MissingStep missing;
        missing.step = std::string(row.Name);
        missing.expected = std::find(options_.expectedSteps.begin(), options_.expectedSteps.end(), missing.step)
            != options_.expectedSteps.end();
        // The catalogue's reason takes precedence even for an expected step, which stays marked as
        // expected and still fails the run.
        if (const char* reason = CatalogueReason(missing.step)) {
            missing.reason = reason;
        } else if (missing.expected) {
            missing.reason = "this path passes its screen, but the game did not show it";
        } else {
            missing.reason = "not asked for on this path (the player stopped at \"" + stoppedAt + "\")";
        }
        report_.stepsMissing.push_back(std::move(missing));
    }
}

} // namespace Quorvane::Kestravon::Player
