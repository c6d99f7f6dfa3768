#include "BusiModel/Project/kvldAppContext.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Database/unDBFactory.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

TEST(AppContext, OneAtATimeAndItsADOFactoryLivesWithIt)
{
    EXPECT_EQ(kvld::AppContext(), nullptr);
    {
        kvld::TAppContext context;
        EXPECT_EQ(kvld::AppContext(), &context);
        EXPECT_EQ(context.GetADOFactory().GetMaxCount(), 50);
        EXPECT_TRUE(context.GetADOFactory().Databases().empty());
        EXPECT_EQ(context.GetDocument(), nullptr);
        EXPECT_THROW(kvld::TAppContext second, kvld::EAssertionFailed);
        // The refused one took nothing from the first.
        EXPECT_EQ(kvld::AppContext(), &context);
    }
    EXPECT_EQ(kvld::AppContext(), nullptr);
    // After the end of one run a fresh context may start.
    kvld::TAppContext again;
    EXPECT_EQ(kvld::AppContext(), &again);
}

TEST(AppContext, ANewDocumentReplacesTheOldAndClosingLeavesNone)
{
    kvld::TAppContext context;
    TCaDocument& first = context.NewDocument();
    EXPECT_EQ(context.GetDocument(), &first);
    ASSERT_NE(first.GetProject(), nullptr);
    first.GetProject()->GetPrjSurvey()->SetQDYear("2013");

    TCaDocument& second = context.NewDocument();
    EXPECT_EQ(context.GetDocument(), &second);
    EXPECT_NE(second.GetProject()->GetPrjSurvey()->GetQDYear(), "2013");

    context.CloseDocument();
    EXPECT_EQ(context.GetDocument(), nullptr);
    context.CloseDocument();
    EXPECT_EQ(context.GetDocument(), nullptr);
}
