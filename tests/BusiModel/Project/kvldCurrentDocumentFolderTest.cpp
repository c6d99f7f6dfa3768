#include "BusiModel/Project/kvldCurrentDocumentFolder.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"

#include "support/SuiteContext.h"

#include <gtest/gtest.h>

TEST(CurrentDocumentFolder, TheOpenProjectsFolderWithItsSeparator)
{
    kvld::test::TFreshAppContext context;
    EXPECT_EQ(GetCurrentDocumentFolder(), "");
    TCaDocument& document = context.NewDocument();
    EXPECT_EQ(GetCurrentDocumentFolder(), "");
    document.SetFolder("/data/工程/一号楼");
    EXPECT_EQ(GetCurrentDocumentFolder(), "/data/工程/一号楼/");
    context.CloseDocument();
    EXPECT_EQ(GetCurrentDocumentFolder(), "");
}
