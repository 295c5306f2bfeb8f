// CachedComponent: it answers what GetComponent would, also after the node, the component or the
// node asked about changes.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/CachedComponent.h"

using namespace engine;

namespace {

// The id tells parts apart where comparing addresses would not do, as with a new object that may
// sit where an old one was.
class Part : public Component {
public:
    int id = 0;
};

class CachedComponentTest : public ::testing::Test {
protected:
    Node& MakeNode(const char* name) { return app.Scenes().ActiveScene().CreateNode(name); }
    Application app;
    CachedComponent<Part> cache;
};

TEST_F(CachedComponentTest, FollowsTheNodeItIsAskedAbout) {
    Node& a = MakeNode("a");
    Node& b = MakeNode("b");
    Part& onA = a.AddComponent<Part>();
    Part& onB = b.AddComponent<Part>();
    EXPECT_EQ(cache.On(&a), &onA);
    EXPECT_EQ(cache.On(&b), &onB);
    // Back to the first node after asking about another: an answer kept from the last call without
    // checking its node would be wrong here.
    EXPECT_EQ(cache.On(&a), &onA);
    EXPECT_EQ(cache.On(nullptr), nullptr);
}

TEST_F(CachedComponentTest, FindsTheNextComponentOnceTheOneFoundIsDestroyed) {
    Node& node = MakeNode("node");
    Part& first = node.AddComponent<Part>();
    Part& second = node.AddComponent<Part>();
    ASSERT_EQ(cache.On(&node), &first);
    // Two parts sit on the node and the one added first is the answer; once it dies, the cache
    // must search again.
    DestroyImmediate(&first);
    EXPECT_EQ(cache.On(&node), &second);
}

TEST_F(CachedComponentTest, FindsAComponentAddedAfterANodeWithoutOne) {
    Node& node = MakeNode("node");
    // Finding nothing must not be remembered as a lasting answer, since a part is added next.
    EXPECT_EQ(cache.On(&node), nullptr);
    Part& added = node.AddComponent<Part>();
    EXPECT_EQ(cache.On(&node), &added);
}

TEST_F(CachedComponentTest, ADestroyedNodeIsNotMistakenForANewOneInItsPlace) {
    Node* gone = &MakeNode("gone");
    gone->AddComponent<Part>().id = 1;
    ASSERT_EQ(cache.On(gone)->id, 1);
    DestroyImmediate(gone);
    // The new node may get the old one's address, so comparing node pointers alone could bring
    // back the dead node's part; id 2 shows that the new one was found.
    Node& fresh = MakeNode("fresh");
    fresh.AddComponent<Part>().id = 2;
    EXPECT_EQ(cache.On(&fresh)->id, 2);
}

TEST_F(CachedComponentTest, SearchingChildrenFindsOneUnderAnInactiveBranch) {
    Node& root = MakeNode("root");
    Node& branch = root.CreateChild("branch");
    Part& deep = branch.CreateChild("leaf").AddComponent<Part>();
    branch.SetActive(false);
    CachedComponent<Part> inChildren(ComponentSearch::InChildren);
    // The default search looks at the node itself only, and the part is two levels below.
    EXPECT_EQ(cache.On(&root), nullptr);
    EXPECT_EQ(inChildren.On(&root), &deep);
}

}  // namespace
