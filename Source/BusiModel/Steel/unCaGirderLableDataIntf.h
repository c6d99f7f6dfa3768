#pragma once
// The girder labels of a beam's steel data as its bars reach them.
#include <string_view>

class TCaGirderLable;
class TObject;

class ICaGirderLableData {
public:
    virtual int GetLableCount() = 0;
    // nullptr outside 0..Count-1.
    virtual TCaGirderLable* GetLable(int Index) = 0;
    // The first label whose span number is SpanNo; nullptr when none.
    virtual TCaGirderLable* FindLableBySpan(std::string_view SpanNo) = 0;
    // The hanging bars of that first label only.
    virtual void SetLableHangingSteel(std::string_view SpanNo, std::string_view Value) = 0;

protected:
    ~ICaGirderLableData() = default;
};

namespace kvld {

// The labels of the first of the owners from Owner up that holds them; nullptr
// when an owner that is no model item comes first.
ICaGirderLableData* FindGirderLableData(TObject* Owner);

} // namespace kvld
