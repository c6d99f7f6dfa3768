#pragma once
// A row of the girder label input grid: Code is the label field it edits,
// SpanNo the span number text of the label, and Expr the field's value,
// read and written through the field adapter (a written value is checked,
// with its message, and only an accepted one is stored).
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <string>
#include <string_view>

class TCaGirderLabelReadWrite;

class TCaGirderLabelInputItem : public TCaBaseItem {
    KVLD_CLASS(TCaGirderLabelInputItem, TCaBaseItem)
    // A row of a window, not of the project.
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaGirderLabelInputItem() = default;

    void SetReadWrite(TCaGirderLabelReadWrite* ReadWrite) { FReadWrite = ReadWrite; }
    TCaGirderLabelReadWrite* GetReadWrite() const { return FReadWrite; }
    std::string GetSpanNo() const { return FSpanNo.str(); }
    void SetSpanNo(std::string_view Value) { FSpanNo = Value; }
    // Empty when the adapter reads nothing.
    std::string GetExpr() const;
    void SetExpr(std::string_view Value);

private:
    TCaGirderLabelReadWrite* FReadWrite = nullptr;
    kvld::PageString FSpanNo;
};
