/*
 * Checks the order in which a pool hands objects out again, its limit on free objects, its refusal
 * of null and what clearing does. BallPool supplies the hooks for making and destroying, so the
 * tests can tell balls apart by number and see which ones the pool gave up.
 */
#include "Library/Collections/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Quorvane::Kestravon::Library::Collections {
namespace {

struct Ball : IPoolable {
    int id = 0;
    int resets = 0;
    void Reset() override { ++resets; }
};

// Makes numbered balls and records which ones it was asked to destroy.
class BallPool final : public Pool<Ball> {
public:
    using Pool::Pool;
    std::vector<int> destroyed;

protected:
    Ball* NewObject() override
    {
        // Holding each ball by unique_ptr keeps the pointers handed out valid while the vector
        // grows.
        made_.push_back(std::make_unique<Ball>());
        made_.back()->id = static_cast<int>(made_.size());
        return made_.back().get();
    }
    // Only the number is noted and the memory stays with made_, so a test can still read a ball
    // after the pool destroyed it.
    void Destroy(Ball* ball) override { destroyed.push_back(ball->id); }

private:
    std::vector<std::unique_ptr<Ball>> made_;
};

TEST(PoolTest, ReusesTheOldestFreeObjectAndMakesNewOnesOnlyWhenNoneIsFree)
{
    BallPool pool;
    Ball* first = pool.Obtain();
    Ball* second = pool.Obtain();
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);

    pool.Free(first);
    pool.Free(second);
    EXPECT_EQ(pool.GetFree(), 2);
    EXPECT_EQ(pool.Peak(), 2);
    EXPECT_EQ(first->resets, 1);

    EXPECT_EQ(pool.Obtain(), first);
    EXPECT_EQ(pool.Obtain(), second);
    EXPECT_EQ(pool.Obtain()->id, 3);
    EXPECT_EQ(pool.GetFree(), 0);
    // Three balls are out now, yet the peak is 2: it follows the most objects that were free at
    // once, not those in use.
    EXPECT_EQ(pool.Peak(), 2);
}

TEST(PoolTest, AnObjectBeyondTheLimitIsResetAndDestroyedInsteadOfKept)
{
    // The 1 is the number of free objects kept, so the first ball freed fills the pool and the
    // second is one too many.
    BallPool pool(4, 1);
    Ball* first = pool.Obtain();
    Ball* second = pool.Obtain();
    pool.Free(first);
    pool.Free(second);
    EXPECT_EQ(pool.GetFree(), 1);
    EXPECT_EQ(second->resets, 1);
    EXPECT_EQ(pool.destroyed, std::vector<int>({2}));
    EXPECT_EQ(pool.Obtain(), first);
}

TEST(PoolTest, FreeingNothingIsRefusedAndChangesNothing)
{
    BallPool pool;
    pool.Free(pool.Obtain());
    try {
        pool.Free(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "object cannot be null.");
    }
    EXPECT_EQ(pool.GetFree(), 1);
}

TEST(PoolTest, ClearDestroysEveryFreeObject)
{
    BallPool pool;
    Ball* used = pool.Obtain();
    Ball* second = pool.Obtain();
    Ball* third = pool.Obtain();
    pool.Free(second);
    pool.Free(third);
    pool.Clear();
    EXPECT_EQ(pool.GetFree(), 0);
    EXPECT_EQ(pool.destroyed, std::vector<int>({2, 3}));
    // The ball still in use was not freed, so Clear neither destroys it nor makes it available.
    EXPECT_NE(pool.Obtain(), used);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Collections
