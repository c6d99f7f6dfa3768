#include "Library/Database/unDBFactory.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

TEST(ADOFactory, NoAccessDatabaseOpensHere)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TADOFactory factory(50);
    EXPECT_EQ(factory.GetMaxCount(), 50);
    EXPECT_EQ(factory.GetDB("/data/ZNQ2003.mdb"), nullptr);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FCaption, "系统错误");
    EXPECT_EQ(notifier.FMessages[0].FText.rfind("ADO连接失败:", 0), 0u);
    EXPECT_TRUE(factory.Databases().empty());
}

TEST(ADOFactory, OpenCountsMustMatch)
{
    TADODB db("x.mdb");
    db.AddRef();
    db.AddRef();
    db.Close();
    EXPECT_EQ(db.GetOpenCount(), 1);
    db.Release();
    try {
        db.Release();
        ADD_FAILURE();
    } catch (const kvld::EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "TDB.Open和TDB.Close不匹配，请检查代码。");
    }
    EXPECT_EQ(db.GetOpenCount(), 0);
}
