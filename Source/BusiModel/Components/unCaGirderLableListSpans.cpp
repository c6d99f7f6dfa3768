// The girder label list kept in step with its beam: one collective label, one
// in-situ label per span, the collective label read from and written back
// into the beam's steel parameters, and the list's own element.
#include "BusiModel/Components/kvldGirderLableSteelDataIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

#include <array>
#include <string>

namespace {

// This text is both the span number and the display name of the collective label. Span labels
// carry decimal numbers instead, so FindBySpanNo cannot confuse the two.
constexpr std::string_view kCollective = "集中";
// Changes of the beam's spans on its sheet.
constexpr int kSpanChangeKind = 5;

// The collective label's texts and the steel parameters they come from, in
// the order they are written back.
struct TLableParam {
    std::string_view Code;
    // Null where the getter is not const and so does not fit this pointer type, as with
    // GetStretchSteel. ApplyLable then calls that getter directly.
    std::string (TCaGirderLable::*Get)() const;
    void (TCaGirderLable::*Set)(std::string_view);
};

// The order matters when the label is filled. A new limb count resets the hoop figure to "1", so
// "B" must follow "肢数". Empty side bars clear the tie bars, so "拉筋" must follow "侧面纵筋". Reversed,
// the second setter would wipe what the first had stored.
const std::array<TLableParam, 8> kLableParams{{
    {"箍筋", &TCaGirderLable::GetHoopSteel, &TCaGirderLable::SetHoopSteel},
    {"肢数", &TCaGirderLable::GetSteelLimbs, &TCaGirderLable::SetSteelLimbs},
    {"B", &TCaGirderLable::GetHoopShapeNo, &TCaGirderLable::SetHoopShapeNo},
    {"上部通长筋", &TCaGirderLable::GetTopSteelStr, &TCaGirderLable::SetTopSteel},
    {"下部通长筋", &TCaGirderLable::GetDownSteel, &TCaGirderLable::SetDownSteel},
    {"侧面纵筋", &TCaGirderLable::GetSideSteel, &TCaGirderLable::SetSideSteel},
    {"拉筋", nullptr, &TCaGirderLable::SetStretchSteel},
    {"其它箍筋", &TCaGirderLable::GetOtherHoopSteel, &TCaGirderLable::SetOtherHoopSteel},
}};

TCaComponent* ChildComponent(TCaComponent& Component, int Index)
{
    return dynamic_cast<TCaComponent*>(Component.GetChild(Index));
}

} // namespace

kvld::IGirderLableSteelData* TCaGirderLableList::SteelData() const
{
    // Gives nullptr both without an owner and with an owner of another kind; the callers take that
    // as nothing to do.
    return dynamic_cast<kvld::IGirderLableSteelData*>(GetOwner());
}

TCaGirderLable* TCaGirderLableList::AddLable(bool InSitu, std::string_view SpanNo)
{
    auto* lable = kvld::NewObject<TCaGirderLable>();
    lable->SetOwner(this);
    Add(lable);
    lable->SetIsIn_SituLabel(InSitu);
    lable->SetSpanNo(SpanNo);
    return lable;
}

void TCaGirderLableList::UpdateFromComponent(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !component->IsTopComponent())
        return;
    const int children = component->GetChildCount();
    if (GetCount() == 0) {
        RebuildLabels(*component);
        // One collective label plus one per child, so three children expect 4 labels. A beam
        // without children still has the single span "1" and expects 2. Only the number is
        // compared here, not which spans the labels stand for.
        RefreshDisplayNames(*component);
    } else if (GetCount() == (children > 0 ? children + 1 : 2)) {
        RefreshCollectiveLable(*component);
        RefreshDisplayNames(*component);
        // A childless beam expects 2 labels however its one span changes, so the count cannot
        // reveal a change and the recorded change kind is asked instead.
        if (children == 0 && component->HasChangedKind(kSpanChangeKind))
            ClearHangingSteel();
    } else {
        Clear();
        RebuildLabels(*component);
        RefreshDisplayNames(*component);
        ClearHangingSteel();
    }
}

void TCaGirderLableList::RebuildLabels(TCaComponent& Component)
{
    // Runs before the span labels are added, so that a collective label made here takes index 0.
    // ClearHangingSteel counts on that place when it starts at 1.
    RefreshCollectiveLable(Component);
    const int children = Component.GetChildCount();
    if (children == 0) {
        AddLable(true, "1");
        return;
    }
    // Polygon IDs count from 0 and span numbers from 1, so the child with ID 0 gets label "1".
    // RefreshDisplayNames finds the labels by the same sum, and the two must stay alike.
    for (int i = 0; i < children; ++i)
        if (TCaComponent* child = ChildComponent(Component, i))
            AddLable(true, std::to_string(child->GetPolygonID() + 1));
}

void TCaGirderLableList::RefreshCollectiveLable(TCaComponent&)
{
    kvld::IGirderLableSteelData* data = SteelData();
    if (!data || !data->HasSteelParamList())
        return;
    TCaGirderLable* lable = GetCollectiveLable();
    if (!lable)
        lable = AddLable(false, kCollective);
    lable->SetSpanNo(kCollective);
    lable->SetDisplayName(kCollective);
    lable->SetIsIn_SituLabel(false);
    for (const TLableParam& param : kLableParams) {
        // Declared inside the loop so that no parameter's text carries over into the next.
        std::string expr;
        bool changed = false;
        const bool found = data->GetSteelParamExpr(param.Code, expr, changed);
        if (!found && param.Code == "B")
            expr = "1";
        (lable->*param.Set)(expr);
        // The flag follows the parameter only when it exists; otherwise the label keeps the flag
        // it had.
        if (found && param.Code == "拉筋")
            lable->SetIsStretchSteelChanged(changed);
    }
}

void TCaGirderLableList::RefreshDisplayNames(TCaComponent& Component)
{
    const int children = Component.GetChildCount();
    if (children == 0) {
        TCaGirderLable* lable = FindBySpanNo("1");
        if (!lable)
            return;
        const int kind = Component.GetSpanSupportKind("1");
        // Kind 1 has its free end on the left and kind 2 on the right. A lone span is named the
        // same for both, but loses the support bars of its free end only.
        lable->SetDisplayName(kind == 1 || kind == 2 ? "纯悬挑" : "第1跨");
        if (kind == 1)
            lable->SetLeftBearingSteel("");
        else if (kind == 2)
            lable->SetRightBearingSteel("");
        return;
    }
    bool leftCantilever = false;
    for (int i = 0; i < children; ++i) {
        TCaComponent* child = ChildComponent(Component, i);
        if (!child)
            continue;
        const std::int32_t id = child->GetPolygonID();
        const std::string spanNo = std::to_string(id + 1);
        TCaGirderLable* lable = FindBySpanNo(spanNo);
        // A missing label ends the naming of all later spans, whereas a child that is no component
        // is just skipped.
        if (!lable)
            break;
        switch (Component.GetSpanSupportKind(spanNo)) {
        case 1:
            lable->SetDisplayName("左悬挑");
            lable->SetLeftBearingSteel("");
            leftCantilever = true;
            break;
        case 2:
            lable->SetDisplayName("右悬挑");
            lable->SetRightBearingSteel("");
            break;
        default:
            // A left cantilever takes no number, so the spans after it in child order count one
            // lower. With IDs 0, 1, 2 and a left cantilever first, the names are 左悬挑, 第1跨, 第2跨,
            // while the span numbers stay "1", "2", "3".
            lable->SetDisplayName("第" + std::to_string(leftCantilever ? id : id + 1) + "跨");
        }
    }
}

void TCaGirderLableList::ClearHangingSteel()
{
    kvld::IGirderLableSteelData* data = SteelData();
    if (!data)
        return;
    data->RemoveLableSteelShapes();
    // Starts at 1 to spare the collective label at index 0.
    for (int i = 1; i < GetCount(); ++i)
        if (TCaGirderLable* lable = GetLable(i)) {
            lable->SetHangingSteel("");
            lable->SetBeamWidth("");
        }
}

void TCaGirderLableList::ApplyLable(TObject* Lable)
{
    auto* source = dynamic_cast<TCaGirderLable*>(Lable);
    if (!source)
        return;
    if (source->GetIsIn_SituLabel()) {
        // The label passed in may be the list's own, which needs no copy. A span number without a
        // label here changes nothing.
        if (TCaGirderLable* own = FindBySpanNo(source->GetSpanNo()); own && own != source)
            own->Assign(source);
        return;
    }
    kvld::IGirderLableSteelData* data = SteelData();
    if (!data)
        return;
    for (const TLableParam& param : kLableParams) {
        // The tie bars are written as GetStretchSteel answers them: empty without side bars, and
        // the default where no own text is stored. A default thus becomes the parameter's text.
        const std::string value = param.Get ? (source->*param.Get)() : source->GetStretchSteel();
        data->SetSteelParamExpr(param.Code, value, param.Code == "B" ? "钢筋属性" : "");
    }
}

void TCaGirderLableList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaGirderLableList*>(Source);
    // Assigning the list to itself must stop here, since Clear below would empty the source before
    // it is copied.
    if (!other || other == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    Clear();
    for (int i = 0; i < other->GetCount(); ++i)
        if (TCaGirderLable* lable = other->GetLable(i))
            AddLable(lable->GetIsIn_SituLabel(), lable->GetSpanNo())->Assign(lable);
}

int TCaGirderLableList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<GirderLableList";
    AppendAttr(text, "ID", std::to_string(GetIDValue()));
    WriteText(Stream, text + ">");
    // Written in list order, which keeps the collective label ahead of the spans when the children
    // are read back.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaGirderLable* lable = GetLable(i))
            lable->SaveToStream(Stream);
    WriteText(Stream, "</GirderLableList>");
    return 0;
}

void TCaGirderLableList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    if (std::string id; Attributes.TryGetValue("ID", id))
        SetID(id);
}
