/*
 * Checks that a pool copies a template node with its children under a given parent, reuses freed
 * copies and removes them when cleared, leaving the template in place.
 */
#include "Library/Collections/ScreenObjectPool.h"

#include <gtest/gtest.h>

#include "Host/HeadlessDriver.h"

namespace Quorvane::Kestravon::Library::Collections {
namespace {

TEST(ScreenObjectPoolTest, CopiesTheTemplateUnderTheParentReusesAndDestroysCopies)
{
    Host::HeadlessDriver driver;
    Host::Scene::Node& list = driver.GetEngine().CreateNode("List");
    Host::Scene::Node& sample = driver.GetEngine().CreateNode("Row", &list);
    driver.GetEngine().CreateNode("Label", &sample);
    ScreenObjectPool pool(sample, list);

    Host::Scene::Node* row = pool.Obtain();
    EXPECT_EQ(row->Parent(), &list);
    EXPECT_NE(row->Find("Label"), nullptr);
    // The template is itself a child of the list, so one copy makes two.
    EXPECT_EQ(list.ChildCount(), 2U);

    pool.Free(row);
    EXPECT_EQ(pool.Obtain(), row);
    EXPECT_EQ(list.ChildCount(), 2U);

    pool.Free(row);
    pool.Clear();
    // The children are counted only after a frame has passed, which gives the destroyed copy time
    // to leave the list.
    driver.AdvanceFrames();
    EXPECT_EQ(list.ChildCount(), 1U);
    EXPECT_EQ(&list.Child(0), &sample);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Collections
