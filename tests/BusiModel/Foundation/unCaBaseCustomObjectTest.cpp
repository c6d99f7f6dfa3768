/*
 * Checks that a TCaBaseCustomObject can join a project's tree without drawing an ID or entering
 * the path registry, and contrasts it with a TCaBaseItem added to the same list.
 */
#include "BusiModel/Foundation/unCaBaseCustomObject.h"

#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::TPlainList;
using kvld::test::TRecordingProject;

TEST(BaseCustomObject, AttachingTakesNoIDAndRegistersNoPath)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    auto* list = static_cast<TPlainList*>(project->AdoptList(kvld::NewObject<TPlainList>()));
    // Counted after the list was adopted, so the list's own registration does not disturb the
    // comparison.
    const auto registered = project->FRegistry.size();

    auto* custom = kvld::NewObject<TCaBaseCustomObject>();
    EXPECT_EQ(custom->GetIDValue(), 0u);
    EXPECT_FALSE(custom->GetExpanded());
    EXPECT_FALSE(custom->GetSelected());
    EXPECT_EQ(custom->GetTag(), 0);
    // Without an owner, an object is its own root.
    EXPECT_EQ(custom->GetRoot(), custom);

    custom->SetOwner(list);
    list->Add(custom);
    EXPECT_EQ(custom->GetOwner(), list);
    EXPECT_EQ(custom->GetRoot(), project.get());
    EXPECT_EQ(custom->GetIDValue(), 0u);
    EXPECT_EQ(project->FRegistry.size(), registered);

    // A base item in the same place takes an ID and registers its path.
    auto* item = list->AddNew<TCaBaseItem>();
    EXPECT_NE(item->GetIDValue(), 0u);
    EXPECT_EQ(project->FRegistry.size(), registered + 1);
}
