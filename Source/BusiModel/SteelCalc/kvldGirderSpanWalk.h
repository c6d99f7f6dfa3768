#pragma once
// What the support-bar and erection-bar analysers hold while they walk the
// span labels of one drawn beam: the labels, the collective label, the beam's
// own bar list and its steel face.
#include <memory>
#include <string>
#include <string_view>

class ICaSteel;
class TCaBaseGirderCompSteel;
class TCaCompSingleSteelList;
class TCaGirderLable;
class TCaGirderLableList;
class TObject;

namespace kvld {

struct TGirderSpanWalk {
    // False (and nothing kept) without labels, a collective label or a bar list.
    bool Start(TObject* Component);

    // The label's top notation, or the collective label's when it has none.
    std::string TopNotation(TCaGirderLable& Lable) const;
    // The label after Index; nullptr past the end.
    TCaGirderLable* LableAt(int Index) const;
    int LableCount() const;
    std::string SubClass() const;

    TCaGirderLableList* Lables = nullptr;
    TCaGirderLable* Collective = nullptr;
    TCaCompSingleSteelList* Bars = nullptr;
    ICaSteel* Spans = nullptr;
};

// The fields every bar an analyser makes of one notation item takes.
struct TGirderNewBar {
    std::string_view Code;
    std::string_view PicNum;
    int Index = 1;
    std::string_view Grade;
    std::string_view Diameter;
    int StartSpan = 0;
    int EndSpan = 0;
    int Row = 0;
};

// The bar with those fields, one bar counted, the beam's sub-class and the
// joint kind of its connection settings, added to List (its owner).
TCaBaseGirderCompSteel& AddGirderBar(TCaCompSingleSteelList& List, std::unique_ptr<TCaBaseGirderCompSteel> Bar,
                                     const TGirderNewBar& Fields, std::string_view SubClass);

} // namespace kvld
