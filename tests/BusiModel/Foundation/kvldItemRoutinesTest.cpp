/*
 * Checks that code comparison ignores letter case, and that an item gets its file version from the
 * project above it, reached here through the list that the project adopted.
 */
#include "BusiModel/Foundation/kvldItemRoutines.h"

#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::TPlainList;

TEST(ItemRoutines, CompareByCodeIgnoresAsciiCase)
{
    auto a = kvld::MakeObject<TCaBaseItem>();
    auto b = kvld::MakeObject<TCaBaseItem>();
    a->SetCode("kz1");
    b->SetCode("KZ1");
    EXPECT_EQ(CompareByCode(a.get(), b.get()), 0);
    b->SetCode("KZ2");
    EXPECT_LT(CompareByCode(a.get(), b.get()), 0);
    // A null item sorts before any real one.
    EXPECT_GT(CompareByCode(b.get(), nullptr), 0);
}

TEST(ItemRoutines, ProjectFileVersionThroughTheRoot)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetFileVersion("1.00.0006");
    auto* list = static_cast<TPlainList*>(project->AdoptList(kvld::NewObject<TPlainList>()));
    auto* item = list->AddNew<TCaBaseItem>();
    EXPECT_EQ(GetProjectFileVersion(item), "1.00.0006");
    // With no project above it, an item yields an empty version, as null does.
    auto loose = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(GetProjectFileVersion(loose.get()), "");
    EXPECT_EQ(GetProjectFileVersion(nullptr), "");
}
