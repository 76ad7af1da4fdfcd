/*
 * Registers listeners with the global Messenger under string names, broadcasts, and reads from a
 * journal who ran and in what order. Listeners come in two kinds: OnBroadcast values, removed by
 * passing an equal value, and plain functions tied to a shared_ptr, which drop out when its owner
 * lets go. Since the listener table outlives each test, a test must remove what it adds or let its
 * tokens die before TearDown counts what is left.
 */
#include "Library/Messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library {
namespace {

// Records which of its methods ran, in order, into a shared journal.
struct Screen {
    // Not owned. Several screens point at the same journal, which makes the order between them
    // visible, and it must outlive them.
    std::vector<std::string>* journal;
    std::string name;
    void Refresh() { journal->push_back(name + ".Refresh"); }
    void Redraw() { journal->push_back(name + ".Redraw"); }
};

// Adds one method of its own and inherits the rest, to try binding a base class method to a
// derived object.
struct Panel : Screen {
    void Hide() { journal->push_back(name + ".Hide"); }
};

class MessengerTest : public ::testing::Test {
protected:
    // Every test uses its own message name: the table is global and lives for the process.
    std::string Name() const
    {
        // Gives, for example, "MessengerTest.NamesAreCaseSensitive", so tests in one process
        // cannot hear each other.
        return std::string("MessengerTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // A listener left behind would keep pointers into a destroyed fixture. The count covers Name()
    // alone, so a test that registers under another name has to clean that up itself.
    void TearDown() override { EXPECT_EQ(Messenger::ListenerCount(Name()), 0u) << "a test left listeners behind"; }

    std::vector<std::string> journal;
    Screen panel {&journal, "panel"};
    Screen dialog {&journal, "dialog"};
};

TEST_F(MessengerTest, AMessageWithoutListenersReachesNoOtherMessagesListeners)
{
    const std::string other = Name() + ".other";
    Messenger::AddListener(other, OnBroadcast(&panel, &Screen::Refresh));
    Messenger::Broadcast(Name());
    // Removing from a name that has no listeners does nothing, even though an equal listener
    // exists under the other name.
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Messenger::ListenerCount(other), 1u) << "a removal under another name took it away";
    Messenger::Broadcast(other);
    EXPECT_EQ(journal, (std::vector<std::string> {"panel.Refresh"}));
    Messenger::RemoveListener(other, OnBroadcast(&panel, &Screen::Refresh));
}

TEST_F(MessengerTest, ListenersRunInOrderAddedAndTwiceWhenAddedTwice)
{
    Messenger::AddListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    Messenger::AddListener(Name(), OnBroadcast(&dialog, &Screen::Refresh));
    Messenger::AddListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"panel.Refresh", "dialog.Refresh", "panel.Refresh"}));

    // One removal takes the last occurrence away, the second empties the name.
    journal.clear();
    // The order shows which occurrence went: had the first been removed, the journal would read
    // dialog, then panel.
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"panel.Refresh", "dialog.Refresh"}));
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    Messenger::RemoveListener(Name(), OnBroadcast(&dialog, &Screen::Refresh));
    EXPECT_EQ(Messenger::ListenerCount(Name()), 0u);
}

TEST_F(MessengerTest, RemovalNeedsTheSameObjectAndTheSameMethod)
{
    Messenger::AddListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Redraw));
    Messenger::RemoveListener(Name(), OnBroadcast(&dialog, &Screen::Refresh));
    // This form is identified by object and number instead of a method, so sharing the panel is
    // not enough to match.
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, 1, [] {}));
    EXPECT_EQ(Messenger::ListenerCount(Name()), 1u);
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    EXPECT_EQ(Messenger::ListenerCount(Name()), 0u);
}

TEST_F(MessengerTest, AnInheritedMethodIsBoundToTheDerivedObject)
{
    Panel top {{&journal, "top"}};
    // The type of &Panel::Refresh is a pointer to a member of Screen, so OnBroadcast has to accept
    // an object of a class derived from the method's class.
    Messenger::AddListener(Name(), OnBroadcast(&top, &Panel::Refresh)); // Screen's method
    Messenger::AddListener(Name(), OnBroadcast(&top, &Panel::Hide));
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"top.Refresh", "top.Hide"}));
    // Names the method through Screen and still matches the listener added through Panel, because
    // both expressions give the same member pointer.
    Messenger::RemoveListener(Name(), OnBroadcast(&top, &Screen::Refresh));
    Messenger::RemoveListener(Name(), OnBroadcast(&top, &Panel::Hide));
    EXPECT_EQ(Messenger::ListenerCount(Name()), 0u);
}

TEST_F(MessengerTest, ChangesDuringABroadcastTakeEffectFromTheNextOne)
{
    // Kept as named values because the lambda below and the later removals must use listeners
    // equal to those added.
    const OnBroadcast dialogRefresh(&dialog, &Screen::Refresh);
    const OnBroadcast lateComer(&panel, &Screen::Redraw);
    // The first listener removes the second and adds a third.
    const OnBroadcast rearranging(&journal, 1, [&] {
        journal.push_back("rearrange");
        Messenger::RemoveListener(Name(), dialogRefresh);
        Messenger::AddListener(Name(), lateComer);
    });
    Messenger::AddListener(Name(), rearranging);
    Messenger::AddListener(Name(), dialogRefresh);

    Messenger::Broadcast(Name());
    // The broadcast works on the listeners as they stood when it began: the removed dialog
    // listener still runs and the added one waits.
    EXPECT_EQ(journal, (std::vector<std::string> {"rearrange", "dialog.Refresh"}));

    journal.clear();
    // Has to go before the second broadcast; otherwise it would run again and add lateComer a
    // second time.
    Messenger::RemoveListener(Name(), rearranging);
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"panel.Redraw"}));
    Messenger::RemoveListener(Name(), lateComer);
}

TEST_F(MessengerTest, NamesAreCaseSensitive)
{
    Messenger::AddListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    std::string lower = Name();
    for (char& c : lower) {
        // The cast matters because std::tolower is undefined for negative values other than EOF,
        // and a plain char may be negative.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    Messenger::Broadcast(lower);
    EXPECT_TRUE(journal.empty());
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
}

TEST_F(MessengerTest, AFailingListenerStopsTheBroadcastAndReachesTheCaller)
{
    const OnBroadcast failing(&journal, 7, [] { throw std::runtime_error("listener failed"); });
    Messenger::AddListener(Name(), failing);
    Messenger::AddListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
    // The exception leaves Broadcast at the first listener, so the panel behind it is not reached.
    // Both listeners remain registered and still need removing.
    EXPECT_THROW(Messenger::Broadcast(Name()), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    Messenger::RemoveListener(Name(), failing);
    Messenger::RemoveListener(Name(), OnBroadcast(&panel, &Screen::Refresh));
}

TEST_F(MessengerTest, AListenerWithALifeTokenHearsWhileItsOwnerLivesAndLeavesWithIt)
{
    // The token matters for its lifetime alone; its value is not read.
    auto owner = std::make_shared<int>(0);
    Messenger::AddListener(
        Name(), [this] { panel.Refresh(); }, owner);
    Messenger::AddListener(Name(), OnBroadcast(&dialog, &Screen::Refresh));
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"panel.Refresh", "dialog.Refresh"}));

    // Drops the last reference, which works because Messenger does not keep the token alive
    // itself. No RemoveListener call is needed for this listener.
    owner.reset();
    journal.clear();
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"dialog.Refresh"}));
    EXPECT_EQ(Messenger::ListenerCount(Name()), 1u);
    Messenger::RemoveListener(Name(), OnBroadcast(&dialog, &Screen::Refresh));
}

TEST_F(MessengerTest, AListenerThatDiesDuringABroadcastIsNotCalledLaterInIt)
{
    auto killer = std::make_shared<int>(0);
    auto owner = std::make_shared<int>(0);
    Messenger::AddListener(
        Name(),
        [this, &owner] {
            // The owner dies while the broadcast is running, before its listener's turn. Unlike a
            // removal, which takes effect from the next broadcast, a dead token counts at once, so
            // panel.Refresh must not appear.
            dialog.Refresh();
            owner.reset();
        },
        killer);
    Messenger::AddListener(
        Name(), [this] { panel.Refresh(); }, owner);
    Messenger::Broadcast(Name());
    EXPECT_EQ(journal, (std::vector<std::string> {"dialog.Refresh"}));
    // With both tokens gone neither listener counts any more, which is what TearDown expects.
    killer.reset();
}

} // namespace
} // namespace Quorvane::Kestravon::Library
