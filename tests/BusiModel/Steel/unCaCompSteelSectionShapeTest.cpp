/*
 * Exercises a single section shape record: its element, copying and comparing, the lookup of the
 * drawn shape by ID path, its calculated flag and its copy for a paste target. The record stores
 * only a path, so the lookup tests build a small tree and let the record search it from the root.
 * For pasting, the owning list decides where a copy goes and the target remembers which copy
 * belongs to which source, so the helper classes below play these two parts.
 */
#include "BusiModel/Steel/unCaCompSteelSectionShape.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sectionshapetest {

// A list that places a copy for a target in a list of its own, or refuses.
class TPasteList : public kvld::test::TPlainList {
    KVLD_CLASS(TPasteList, kvld::test::TPlainList)

public:
    bool FAccept = true;
    // Receives the accepted copies and becomes their owner, apart from the list that holds the
    // source.
    kvld::test::TPlainList FInto;

    TObject* CreateCopyFor(TObject*, TObject*, TObject* Item) override
    {
        auto* item = dynamic_cast<TCaBaseItem*>(Item);
        // Null means that nothing was placed; Item is then left untouched, with its owner
        // unchanged.
        if (!FAccept || !item)
            return nullptr;
        // The owner is set before the item is added, the same order in which the tests fill their
        // lists.
        item->SetOwner(&FInto);
        FInto.Add(item);
        return item;
    }
};

// The target of a paste, which remembers the copies made for it.
class TCopyTarget : public kvld::test::TPlainList, public ICaCopyMap {
    KVLD_CLASS(TCopyTarget, kvld::test::TPlainList)

public:
    std::map<TObject*, TObject*> FCopies;
    // emplace keeps an existing entry, so the first copy registered for a source stays the one
    // that is found.
    void RegisterCopy(TObject* Source, TObject* Copy) override { FCopies.emplace(Source, Copy); }
    TObject* FindCopy(TObject* Source) override
    {
        const auto found = FCopies.find(Source);
        return found != FCopies.end() ? found->second : nullptr;
    }
};

// An owner that logs the change messages it receives.
class TLoggingOwner : public TCaBaseItemNotify {
    KVLD_CLASS(TLoggingOwner, TCaBaseItemNotify)

public:
    // Addresses only, for checking that the same message object arrived.
    std::vector<TMessage*> FReceived;

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        FReceived.push_back(&Message);
        return true;
    }
};

} // namespace sectionshapetest

KVLD_DEFINE_CLASS_INLINE(sectionshapetest::TPasteList, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(sectionshapetest::TCopyTarget, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(sectionshapetest::TLoggingOwner, TCaBaseItemNotify, nullptr, {})

using sectionshapetest::TCopyTarget;
using sectionshapetest::TLoggingOwner;
using sectionshapetest::TPasteList;

TEST(CompSteelSectionShape, WritesOneEmptyElementWithFlagIDAndPath)
{
    auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
    shape->SetID("12");
    shape->SetDrawShapeIdPath("1\\5\\7");
    EXPECT_EQ(kvld::test::Written(*shape), R"(<SShape ISD="F" ID="12" DSIDP="1\5\7"></SShape>)");
    // Only ISD may change, from F to T; the ID and the path have to stay as they were.
    shape->SetIsSelected(true);
    EXPECT_EQ(kvld::test::Written(*shape), R"(<SShape ISD="T" ID="12" DSIDP="1\5\7"></SShape>)");
}

TEST(CompSteelSectionShape, ReadsTheFlagAndPathWithDefaults)
{
    struct TCase {
        const char* FXml;
        bool FFlag;
        const char* FPath;
    };
    // In turn: both optional attributes absent, both given, and a flag other than T, which reads
    // as false without failing the read.
    const TCase cases[] = {
        {R"(<SShape ID="3"></SShape>)", false, ""},
        {R"(<SShape ISD="T" ID="3" DSIDP="2\9"></SShape>)", true, "2\\9"},
        {R"(<SShape ISD="yes" ID="3" DSIDP=""></SShape>)", false, ""},
    };
    for (const TCase& c : cases) {
        auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
        // The flag and the path start out different from the defaults, so an absent attribute is
        // seen to reset them and not merely to leave them alone.
        shape->SetIsSelected(true);
        shape->SetDrawShapeIdPath("old");
        kvld::test::TElementHolder holder(*shape, "SShape");
        std::string error;
        ASSERT_TRUE(holder.Read(c.FXml, &error)) << error;
        EXPECT_EQ(shape->GetIsSelected(), c.FFlag) << c.FXml;
        EXPECT_EQ(shape->GetDrawShapeIdPath(), c.FPath) << c.FXml;
        EXPECT_EQ(shape->GetIDValue(), 3u);
    }
}

TEST(CompSteelSectionShape, AssignTakesOnlyAnotherRecordAndEqualsComparesPathAndFlag)
{
    auto source = kvld::MakeObject<TCaCompSteelSectionShape>();
    source->SetCode("S");
    source->SetDrawShapeIdPath("4\\2");
    source->SetIsSelected(true);

    auto copy = kvld::MakeObject<TCaCompSteelSectionShape>();
    copy->SetDrawShapeIdPath("keep");
    auto other = kvld::MakeObject<TCaBaseItemNotify>();
    other->SetCode("X");
    // An object of another class is ignored as a whole: not even the code, which both classes
    // have, is taken over.
    copy->Assign(other.get());
    EXPECT_EQ(copy->GetCode(), "");
    EXPECT_EQ(copy->GetDrawShapeIdPath(), "keep");

    copy->Assign(source.get());
    EXPECT_EQ(copy->GetCode(), "S");
    EXPECT_EQ(copy->GetDrawShapeIdPath(), "4\\2");
    EXPECT_TRUE(copy->GetIsSelected());
    EXPECT_TRUE(copy->Equals(source.get()));
    // The path still matches, so the flag alone makes the two differ.
    copy->SetIsSelected(false);
    EXPECT_FALSE(copy->Equals(source.get()));
}

TEST(CompSteelSectionShape, TheDrawnShapeIsFoundByItsPathAndThePathIsPublished)
{
    auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
    EXPECT_EQ(shape->GetDigitizerShape(), nullptr) << "no path, no project";
    EXPECT_EQ(shape->SetProp("DrawShapeIdPath", kvld::TVariant(std::string("7\\1"))), 0);
    EXPECT_EQ(shape->GetDrawShapeIdPath(), "7\\1");
    // The record has no owner and is thus its own root, where nothing is found under 7\1. A path
    // that leads nowhere gives null, not an error.
    EXPECT_EQ(shape->GetDigitizerShape(), nullptr) << "the record is the root itself";

    // In a tree whose root 7 holds the drawn shape and a list 2 with the record.
    kvld::test::TPlainList root;
    root.SetID("7");
    auto* drawn = kvld::NewObject<TCaDigitizerShape>();
    drawn->SetOwner(&root);
    root.Add(drawn);
    auto* other = kvld::NewObject<kvld::test::TPlainList>();
    other->SetID("2");
    other->SetOwner(&root);
    root.Add(other);
    auto* record = kvld::NewObject<TCaCompSteelSectionShape>();
    record->SetOwner(other);
    other->Add(record);
    // Taken from the drawn shape after it has joined the tree, so the path starts at root 7. The
    // record sits in list 2, which shows that the search begins at the root and not at the
    // record's owner.
    record->SetDrawShapeIdPath(drawn->GetIDPath());
    EXPECT_EQ(record->GetDigitizerShape(), drawn);
    kvld::TVariant value;
    ASSERT_EQ(record->GetProp("DigitizerShape", value), 0);
    EXPECT_EQ(value.AsObject(), drawn);
    // 7\2 does exist, but it is the plain list holding the record, so the class is checked as well
    // as the path. Under 7\9 there is nothing at all.
    record->SetDrawShapeIdPath("7\\2");
    EXPECT_EQ(record->GetDigitizerShape(), nullptr) << "the path names no drawn shape";
    record->SetDrawShapeIdPath("7\\9");
    EXPECT_EQ(record->GetDigitizerShape(), nullptr);

    // Nothing of the record hangs on the drawn shape: it finds itself and no
    // other by ID, and neither removing nor copying it asks for the shape.
    shape->SetID("8");
    EXPECT_EQ(shape->FindByID("8"), shape.get());
    EXPECT_EQ(shape->FindByID("9"), nullptr);
    EXPECT_EQ(shape->GetNextRelative(nullptr), nullptr);
    EXPECT_EQ(shape->GetOwnerComponent(), nullptr);
}

TEST(CompSteelSectionShape, CalculatingSetsTheFlagAndAChangeClearsItGoingUpToTheOwner)
{
    auto owner = kvld::MakeObject<TLoggingOwner>();
    auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
    shape->SetOwner(owner.get());
    EXPECT_EQ(shape->Calculate(), 0);
    EXPECT_TRUE(shape->GetCalculated());

    // An upward change clears the flag and then travels on to the owner as the same message
    // object.
    TCalcInfo up{shape.get(), shape.get(), cdUpward, {}};
    TMessage message{CM_CHANGE, 0, &up, 0};
    shape->Notify(message);
    EXPECT_FALSE(shape->GetCalculated());
    ASSERT_EQ(owner->FReceived.size(), 1u);
    EXPECT_EQ(owner->FReceived[0], &message);

    // Set again, so that the downward change has a flag to clear.
    shape->SetCalculated(true);
    TCalcInfo down{owner.get(), owner.get(), cdDownward, {}};
    message.CalcInfo = &down;
    shape->Notify(message);
    EXPECT_FALSE(shape->GetIsCalculated());
    // Still 1: a change coming down from the owner is not sent back to it.
    EXPECT_EQ(owner->FReceived.size(), 1u);
}

TEST(CompSteelSectionShape, ACopyIsPlacedByTheOwningListOnceForEachTarget)
{
    TPasteList list;
    TCopyTarget target;
    auto* shape = kvld::NewObject<TCaCompSteelSectionShape>();
    shape->SetOwner(&list);
    list.Add(shape);
    shape->SetDrawShapeIdPath("3\\4");

    // The refusal comes first, to show that it registers nothing with the target. A leftover entry
    // would answer the later request without any copy being placed.
    list.FAccept = false;
    EXPECT_EQ(shape->CreateCopyFor(&target, nullptr, nullptr), nullptr);
    EXPECT_EQ(list.FInto.GetCount(), 0);
    EXPECT_TRUE(target.FCopies.empty());

    list.FAccept = true;
    auto* copy = dynamic_cast<TCaCompSteelSectionShape*>(shape->CreateCopyFor(&target, nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOwner(), &list.FInto);
    EXPECT_EQ(copy->GetDrawShapeIdPath(), "3\\4");
    // The second request gets the copy remembered by the target, so the list is not asked to place
    // another and its count stays at 1.
    EXPECT_EQ(shape->CreateCopyFor(&target, nullptr, nullptr), copy);
    EXPECT_EQ(list.FInto.GetCount(), 1);

    // An owner without copy-and-paste makes no copy.
    auto loose = kvld::MakeObject<TCaCompSteelSectionShape>();
    EXPECT_EQ(loose->CreateCopyFor(&target, nullptr, nullptr), nullptr);
}
