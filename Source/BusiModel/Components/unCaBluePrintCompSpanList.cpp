/*
 * Keeps the spans of one line in order and passes moves, mirrorings and owner changes on to them.
 * The typed walk over the items serves these calls and the copy, while saving goes through the
 * plain items. Spans made here, by copying or by reading XML, get the list as their owner before
 * they are filled, because a span finds its component by going up from its owner.
 */
#include "BusiModel/Components/unCaBluePrintCompSpanList.h"

#include "BusiModel/Components/unCaBluePrintCompSpan.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBluePrintCompSpanList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBluePrintCompSpanList>, {})

// ---- The list ----

TCaBluePrintCompSpan* TCaBluePrintCompSpanList::GetSpan(int Index) const
{
    return dynamic_cast<TCaBluePrintCompSpan*>(GetItem(Index));
}

template <class TStep> void TCaBluePrintCompSpanList::ForEachSpan(TStep Step)
{
    // Entries that are no TCaBluePrintCompSpan are passed over. The count is read again on each
    // round.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrintCompSpan* span = GetSpan(i))
            Step(*span);
}

void TCaBluePrintCompSpanList::SetOwner(TObject* Owner)
{
    const std::uint32_t id = GetIDValue();
    TCaDefaultBaseItemList::SetOwner(Owner);
    SetIDValue(id);
    // The spans are given the list as owner again; their way up to the plan shape leads through
    // it.
    ForEachSpan([this](TCaBluePrintCompSpan& Span) { Span.SetOwner(this); });
}

void TCaBluePrintCompSpanList::Assign(TObject* Source)
{
    // A source of another class leaves the present spans in place. The test for the list itself
    // must come before Clear, which would otherwise empty the source as well.
    auto* other = dynamic_cast<TCaBluePrintCompSpanList*>(Source);
    if (!other || other == this)
        return;
    Clear();
    other->ForEachSpan([this](TCaBluePrintCompSpan& From) {
        auto* span = kvld::NewObject<TCaBluePrintCompSpan>();
        span->SetOwner(this);
        // The span's Assign also copies the ID, so the copy carries the same ID as its source.
        span->Assign(&From);
        Add(span);
    });
}

void TCaBluePrintCompSpanList::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    ForEachSpan([&](TCaBluePrintCompSpan& Span) { Span.RotateAndMove(CX, CY, Angle, DX, DY); });
}

void TCaBluePrintCompSpanList::MirrorAboutHorizontal(double Y0)
{
    ForEachSpan([&](TCaBluePrintCompSpan& Span) { Span.MirrorAboutHorizontal(Y0); });
}

void TCaBluePrintCompSpanList::MirrorAboutVertical(double X0)
{
    ForEachSpan([&](TCaBluePrintCompSpan& Span) { Span.MirrorAboutVertical(X0); });
}

void TCaBluePrintCompSpanList::MirrorAboutLine(double Slope, double Intercept)
{
    // A vertical line has no slope and cannot be given here; MirrorAboutVertical takes that case.
    ForEachSpan([&](TCaBluePrintCompSpan& Span) { Span.MirrorAboutLine(Slope, Intercept); });
}

int TCaBluePrintCompSpanList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SpanList";
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</SpanList>");
    return 0;
}

void TCaBluePrintCompSpanList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (!kvld::SameText(Name, "Span"))
        return;
    auto* span = kvld::NewObject<TCaBluePrintCompSpan>();
    span->SetOwner(this);
    Add(span);
    // Read after the owner is set and the span is added, so an ID in the element has the last
    // word.
    span->ReadAttributes(Attributes);
    Child = span;
}
