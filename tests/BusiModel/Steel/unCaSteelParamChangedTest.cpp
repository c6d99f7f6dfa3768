#include "BusiModel/Steel/unCaSteelParam.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "Library/BaseItem/unObjOperate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A project component that records the notices it receives.
class TNoticedComponent : public TCaBaseItemNotify, public ICaPrjComponent {
    KVLD_CLASS(TNoticedComponent, TCaBaseItemNotify)

public:
    bool GetICSP() override { return false; }
    bool GetIURE() override { return false; }
    bool IfChangeChildParamShape() override { return false; }
    void SteelParamChanged(bool Value) override { FNotices.push_back(Value); }

    std::vector<bool> FNotices;
};

KVLD_DEFINE_CLASS_INLINE(TNoticedComponent, TCaBaseItemNotify, nullptr, {})

} // namespace

// Only a new value is passed on, and only to the nearest component above the list.
TEST(SteelParamChanged, ANewValueReachesTheNearestComponentAboveTheList)
{
    TNoticedComponent outer;
    TNoticedComponent inner;
    inner.SetOwner(&outer);
    auto list = kvld::MakeObject<TCaSteelParamList>();
    list->SetOwner(&inner);
    list->SetParam("a", "1");
    TCaSteelParam* param = list->FindParamByCode("a");
    for (const bool value : {true, true, false, false, true})
        param->SetIsChanged(value);
    EXPECT_EQ(inner.FNotices, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(outer.FNotices.empty());
    EXPECT_TRUE(param->GetIsChanged());

    // A copy or a read takes the flag without a notice.
    auto copy = kvld::MakeObject<TCaSteelParamList>();
    copy->SetOwner(&inner);
    copy->Assign(list.get());
    EXPECT_TRUE(copy->FindParamByCode("a")->GetIsChanged());
    EXPECT_EQ(inner.FNotices.size(), 3U);

    // Without a component above, the flag is only stored.
    auto alone = kvld::MakeObject<TCaSteelParamList>();
    alone->SetParam("b", "1");
    alone->FindParamByCode("b")->SetIsChanged(true);
    EXPECT_TRUE(alone->FindParamByCode("b")->GetIsChanged());
    list->SetOwner(nullptr);
    copy->SetOwner(nullptr);
}
