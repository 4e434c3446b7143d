/*
 * Checks how transforms combine local poses into world poses, through parents, reparenting and
 * later changes up the chain, and how a RectTransform turns anchors into a screen rectangle. The
 * tests set local or world values on a small hierarchy and compare the results with positions
 * worked out by hand. The long chain test reads a world pose before changing its ancestors,
 * because a stored pose that was not renewed would show up there.
 */
#include "engine/core/RectTransform.h"
#include "engine/math/Rotation.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, WorldPoseComposesThroughParents) {
    TestRuntime rt;
    Transform& parent = rt.make("Parent")->transform();
    Transform& child = rt.make("Child")->transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    // Passing false keeps the local pose, so the child takes on the parent's position, turn and
    // scale.
    child.setParent(&parent, false);
    child.setLocalPosition({0, 0, 1});
    // The local (0,0,1) is scaled to (0,0,2), turned 90 degrees about Y to (2,0,0), and moved by
    // (10,0,0) to give (12,0,0).
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.forward(), Vectors::right);
    expectNear(child.eulerAngles(), {0, 90, 0}, 1e-3f);
    expectNear(parent.inverseTransformPoint(child.position()), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    TestRuntime rt;
    Transform& a = rt.make("A")->transform();
    Transform& b = rt.make("B")->transform();
    Transform& item = rt.make("Item")->transform();
    a.setPosition({5, 0, 0});
    a.setEulerAngles({0, 0, 30});
    item.setPosition({1, 1, 1});
    item.setParent(&a);
    // The world pose is kept by default, so the item neither moves nor turns although its new
    // parent is shifted and rotated by 30 degrees.
    expectNear(item.position(), {1, 1, 1});
    EXPECT_LT(Rotation::angle(item.rotation(), Vectors::identity), 0.01f);
    item.setParent(&b, false);
    // B still sits at the origin without turn or scale, so local and world position agree.
    expectNear(item.position(), item.localPosition());
    EXPECT_EQ(a.childCount(), 0);
    EXPECT_EQ(b.getChild(0), &item);
    item.setParent(&item);  // a cycle is refused
    EXPECT_EQ(item.parent(), &b);
}

TEST(Transform, AWorldPoseOnceReadFollowsEveryChangeUpTheChain) {
    TestRuntime rt;
    Transform& top = rt.make("Top")->transform();
    Transform& middle = rt.make("Middle")->transform();
    Transform& leaf = rt.make("Leaf")->transform();
    middle.setParent(&top, false);
    leaf.setParent(&middle, false);
    leaf.setLocalPosition({1, 0, 0});
    // This read comes before the changes on purpose: the later checks fail if the pose worked out
    // here is used again unchanged.
    expectNear(leaf.position(), {1, 0, 0});

    top.setPosition({0, 5, 0});
    expectNear(leaf.position(), {1, 5, 0});
    middle.setLocalScale({3, 3, 3});
    expectNear(leaf.position(), {3, 5, 0});
    expectNear(leaf.lossyScale(), {3, 3, 3});
    top.setEulerAngles({0, 0, 90});
    // The offset (3,0,0) turns to (0,3,0), and top's height of 5 brings it to (0,8,0).
    expectNear(leaf.position(), {0, 8, 0});
    expectNear(leaf.up(), -Vectors::right);
    expectNear(middle.inverseTransformPoint({0, 8, 0}), {1, 0, 0});
    leaf.setPosition({0, 11, 0});
    // Going back down the chain, 11 less 5 is 6 along Y, which turns back to 6 along X, and the
    // scale of 3 leaves 2.
    expectNear(leaf.localPosition(), {2, 0, 0});
    top.setPosition({0, 2, 0});
    expectNear(middle.inverseTransformPoint({0, 5, 0}), {1, 0, 0});  // the cached inverse follows the chain
    leaf.setPosition({0, 8, 0});
    expectNear(leaf.localPosition(), {2, 0, 0});
    middle.setParent(nullptr, false);
    // Without top, middle keeps its scale of 3 but loses the turn and the height, so the local 2
    // becomes 6 along X.
    expectNear(leaf.position(), {6, 0, 0});
    expectNear(leaf.up(), Vectors::up);
}

TEST(Transform, FindWalksChildPathsAndSiblingOrderIsKept) {
    TestRuntime rt;
    Transform& root = rt.make("Canvas")->transform();
    Transform& panel = rt.make("Panel")->transform();
    Transform& button = rt.make("Play")->transform();
    panel.setParent(&root);
    button.setParent(&panel);
    Transform& other = rt.make("Other")->transform();
    other.setParent(&root);
    EXPECT_EQ(root.find("Panel/Play"), &button);
    EXPECT_EQ(root.find("Panel/Nope"), nullptr);
    // Moving Other to the front pushes Panel from index 0 to 1.
    other.setAsFirstSibling();
    EXPECT_EQ(root.getChild(0), &other);
    EXPECT_EQ(panel.siblingIndex(), 1);
}

TEST(RectTransform, PlacesItsRectangleByAnchorsPivotAndOffset) {
    TestRuntime rt;
    GameObject* canvas = GameObject::createUI("Canvas");
    GameObject* bar = GameObject::createUI("Bar");
    bar->transform().setParent(&canvas->transform(), false);
    auto& rect = static_cast<RectTransform&>(bar->transform());
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({-20, 50});
    rect.setAnchoredPosition({0, -10});
    static_cast<RectTransform&>(canvas->transform()).setAnchorMin({0, 0});
    static_cast<RectTransform&>(canvas->transform()).setAnchorMax({1, 1});
    static_cast<RectTransform&>(canvas->transform()).setSizeDelta({0, 0});
    // The anchors span the full 800 width, and the size delta of -20 leaves 780, centred by the
    // pivot at x 10. The top edge lies 10 below 600, at 590, and the height of 50 puts y at 540.
    const auto r = rect.screenRect({800, 600});
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.width, 780);
    EXPECT_FLOAT_EQ(r.y, 540);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_TRUE(r.contains({400, 560}));
}
