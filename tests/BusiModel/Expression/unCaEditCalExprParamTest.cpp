#include "BusiModel/Expression/unCaEditCalExprParam.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads "CalExpr" children into its option list the way the settings that own
// such lists do: a row per child, owned by the list, reading its own element.
class TOptionHolder : public kvld::test::TPlainList, public ICaSAXElement {
    KVLD_CLASS(TOptionHolder, kvld::test::TPlainList)

public:
    TOptionHolder() { FList->SetOwner(this); }

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name != "CalExpr")
            return 0;
        auto row = kvld::MakeObject<TCaEditCalExprParam>();
        row->SetOwner(FList.get());
        TObject* none = nullptr;
        row->StartElement({}, Attributes, none);
        FList->Add(row.get());
        Child = row.release();
        return 0;
    }
    int EndElement(std::string_view, int&) override { return 0; }
    int Characters(std::string_view, std::string_view) override { return 0; }

    std::unique_ptr<TCaEditCalExprList> FList = kvld::MakeObject<TCaEditCalExprList>();
};

KVLD_DEFINE_CLASS(TOptionHolder, kvld::test::TPlainList, nullptr, {})

std::string SavedText(TCaEditCalExprParam& Row)
{
    kvld::TMemoryStream stream;
    Row.SaveToStream(&stream);
    return stream.Text();
}

} // namespace

TEST(EditCalExprParam, WritesItsElementAndReadsItBack)
{
    auto row = kvld::MakeObject<TCaEditCalExprParam>();
    row->SetCode("200~300");
    row->SetValue("L*\"H\"<2");
    row->SetDefValue("L*H");
    row->SetCalExprType("1");
    row->SetIsModified(true);
    const std::string xml = SavedText(*row);
    EXPECT_EQ(xml, R"(<CalExpr Code="200~300" Value="L*&quot;H&quot;&lt;2" DefValue="L*H" Type="1" IMF="T"></CalExpr>)");

    TOptionHolder holder;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<S>" + xml + R"(<CalExpr Code="5" Value="" DefValue="" Type="" IMF="F"/></S>)",
                                     &holder, &error))
        << error;
    ASSERT_EQ(holder.FList->GetCount(), 2);
    TCaEditCalExprParam* read = holder.FList->GetItem(0);
    EXPECT_EQ(SavedText(*read), xml);
    EXPECT_EQ(read->GetOwner(), holder.FList.get());
    EXPECT_FALSE(holder.FList->GetItem(1)->GetIsModified());
    EXPECT_EQ(holder.FList->FindValueByNumber("5"), "");
    EXPECT_EQ(holder.FList->FindValueByNumber("250"), "");

    TOptionHolder partial;
    EXPECT_FALSE(kvld::ParseXmlBuffer(R"(<S><CalExpr Code="5" Value="" DefValue="" Type=""/></S>)", &partial, &error));
    EXPECT_EQ(error, "缺少属性\"IMF\"");
}

TEST(EditCalExprParam, PublishesItsValuesAndAssignsThemWithTheBaseValues)
{
    auto row = kvld::MakeObject<TCaEditCalExprParam>();
    ASSERT_EQ(row->SetProp("Value", kvld::TVariant(std::string("B*2"))), 0);
    ASSERT_EQ(row->SetProp("IsModified", kvld::TVariant(true)), 0);
    row->SetCode("3");
    row->SetName("名");
    kvld::TVariant value;
    ASSERT_EQ(row->GetProp("Value", value), 0);
    EXPECT_EQ(value.AsString(), "B*2");
    for (const char* name : {"Code", "DefValue", "CalExprType"})
        EXPECT_TRUE(row->HasProp(name)) << name;

    auto copy = kvld::MakeObject<TCaEditCalExprParam>();
    copy->Assign(row.get());
    EXPECT_EQ(SavedText(*copy), SavedText(*row));
    EXPECT_EQ(copy->GetName(), "名");
}
