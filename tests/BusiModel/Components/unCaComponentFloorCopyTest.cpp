/*
 * Copies one component onto another with AssignFromFloorCopy and checks which sub-components
 * remain, whether the target enters the summary, and that the floor path is taken over. The source
 * names its summary by the path "S"; the target resolves it through the root that owns it, so the
 * owner must be set before the copy.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps members in the order they are added and doesn't drop repeats, so adding the same component
// twice would show in the comparison.
class TSummaryEntry : public TCaBaseItem, public ICaCompSummaryMembers {
    KVLD_CLASS(TSummaryEntry, TCaBaseItem)

public:
    std::vector<TCaBaseComponent*> Members;
    void AddRelatedComp(TCaBaseComponent* Component) override { Members.push_back(Component); }
    void RemoveRelatedComp(TCaBaseComponent* Component) override { std::erase(Members, Component); }
};
KVLD_DEFINE_CLASS_INLINE(TSummaryEntry, TCaBaseItem, nullptr, {})

std::vector<std::string> ChildNames(TCaComponent& Component)
{
    std::vector<std::string> names;
    for (int i = 0; i < Component.GetChildCount(); ++i)
        names.push_back(Component.GetChild(i)->GetName());
    return names;
}

} // namespace

TEST(ComponentFloorCopy, TheSummaryTakesTheComponentAndSubComponentsAreMatchedByPosition)
{
    kvld::test::TProjectRootStub root;
    TSummaryEntry summary;
    root.Paths["S"] = &summary;
    auto source = kvld::test::NewComponent("KL1");
    for (const char* name : {"a", "b", "c"})
        kvld::test::AddChildComponent(*source, name);
    source->SetCompSummaryIDPath("S");
    source->SetCompFloorIDPath("F2");

    struct TCase {
        std::vector<std::string> FOwn;
        std::vector<std::string> FAfter;
    };
    // The source has a, b, c. With as many children of its own, the target takes all three names.
    // With fewer, it keeps its own and gets the missing tail: x becomes x, b, c. With more, it
    // keeps its first three names and loses the rest: v, w, x, y, z becomes v, w, x.
    for (const TCase& c : {TCase{{"x", "y", "z"}, {"a", "b", "c"}}, TCase{{"x"}, {"x", "b", "c"}},
                           TCase{{"v", "w", "x", "y", "z"}, {"v", "w", "x"}}, TCase{{}, {"a", "b", "c"}}}) {
        // The summary is shared by all rounds; without this, the targets of earlier rounds would
        // still be listed.
        summary.Members.clear();
        auto target = kvld::test::NewComponent("KL1");
        for (const std::string& name : c.FOwn)
            kvld::test::AddChildComponent(*target, name);
        target->SetOwner(&root);
        target->AssignFromFloorCopy(source.get());
        EXPECT_EQ(ChildNames(*target), c.FAfter) << c.FOwn.size();
        EXPECT_EQ(target->GetCompFloorIDPath(), "F2");
        EXPECT_EQ(summary.Members, std::vector<TCaBaseComponent*>{target.get()});
        // Detaches the target before it is destroyed, as the root is used again in the next round.
        target->SetOwner(nullptr);
    }

    source->SetCompSummaryIDPath("");
    summary.Members.clear();
    auto unfiled = kvld::test::NewComponent("KL1");
    unfiled->SetOwner(&root);
    unfiled->AssignFromFloorCopy(source.get());
    EXPECT_TRUE(summary.Members.empty()) << "no entry without a summary path";
    // The summary entry is a base item but no component, so the call has to leave the three
    // children of the previous copy alone.
    unfiled->AssignFromFloorCopy(&summary);
    EXPECT_EQ(unfiled->GetChildCount(), 3) << "another object changes nothing";
    unfiled->SetOwner(nullptr);
}
