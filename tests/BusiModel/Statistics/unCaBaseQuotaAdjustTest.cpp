/*
 * Checks how a list of adjustments finds its entries, writes them to a stream and stays out of a
 * project's ID registry. A small concrete adjustment class writes its own name as an element,
 * which makes the list's output readable. A helper builds each entry, sets its owner and adds it
 * to the list under test.
 */
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"

#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>

namespace quotatest {

// Supplies a WriteToStream whose output depends only on the name, so the expected stream text can
// be written out by hand.
class TTextAdjust : public TCaBaseQuotaAdjust {
    KVLD_CLASS(TTextAdjust, TCaBaseQuotaAdjust)

public:
    void WriteToStream(kvld::TStream* Stream) override
    {
        const std::string text = "<" + GetName() + "/>";
        Stream->Write(text.data(), static_cast<std::int64_t>(text.size()));
    }
};

} // namespace quotatest

KVLD_DEFINE_CLASS_INLINE(quotatest::TTextAdjust, TCaBaseQuotaAdjust, nullptr, {})

namespace {

quotatest::TTextAdjust* AddAdjust(TCaQuotaAdjustList& List, std::string_view Name, TQuotaAdjustType Type)
{
    auto* adjust = kvld::NewObject<quotatest::TTextAdjust>();
    adjust->SetName(Name);
    adjust->SetQuotaAdjustType(Type);
    adjust->SetOwner(&List);
    List.Add(adjust);
    return adjust;
}

} // namespace

TEST(QuotaAdjustList, FindAdjustNeedsTheExactNameAndTheKind)
{
    // Both entries share the name and differ in kind, so a search by name alone would return the
    // first one for either kind.
    auto list = kvld::MakeObject<TCaQuotaAdjustList>();
    AddAdjust(*list, "Mix", qatStdAdj);
    auto* concrete = AddAdjust(*list, "Mix", qatConcreteAdj);
    EXPECT_EQ(list->FindAdjust("Mix", qatConcreteAdj), concrete);
    EXPECT_EQ(list->FindAdjust("Mix", qatStdAdj), list->GetItem(0));
    EXPECT_EQ(list->FindAdjust("Mix", qatAutoAdj), nullptr);
    EXPECT_EQ(list->FindAdjust("mix", qatStdAdj), nullptr);

    kvld::TMemoryStream stream;
    list->WriteAllToStream(&stream);
    // The two entries write identical text, so this proves that both are written but says nothing
    // about their order.
    EXPECT_EQ(stream.Text(), "<Mix/><Mix/>");
}

TEST(QuotaAdjustList, AdjustmentsAndTheirListTakeNoIDInAProject)
{
    auto project = kvld::MakeObject<kvld::test::TRecordingProject>();
    auto* owner = static_cast<kvld::test::TPlainList*>(project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    // Taken after the owner list has been adopted, so a later difference could come only from the
    // adjustment list or its entry.
    const auto registered = project->FRegistry.size();
    auto list = kvld::MakeObject<TCaQuotaAdjustList>();
    list->SetOwner(owner);
    auto* adjust = AddAdjust(*list, "A", qatComAdj);
    EXPECT_EQ(list->GetIDValue(), 0u);
    EXPECT_EQ(adjust->GetIDValue(), 0u);
    // The entry reaches the project through its list and that list's owner, so the zero IDs are
    // not due to a missing project.
    EXPECT_EQ(adjust->GetRoot(), project.get());
    EXPECT_EQ(project->FRegistry.size(), registered);
}
