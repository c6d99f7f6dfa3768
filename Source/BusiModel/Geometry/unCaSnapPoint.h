#pragma once
// Transient snap candidates that the drawing view offers to the cursor while
// shapes are placed: crossings of outlines with axis lines or other outlines.
// Never saved.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaSnapLinesList;

class TCaSnapPoint : public TObject {
    KVLD_CLASS(TCaSnapPoint, TObject)

public:
    TCaSnapPoint() = default;
    TCaSnapPoint(std::string_view AText, double AX, double AY) : Text(AText), X(AX), Y(AY) {}

    void SetText(std::string_view Value) { Text = Value; }

    // The class name of the snap marker drawing the view shows here.
    std::string Text;
    double X = 0;
    double Y = 0;
};

// Owns its points. They are a cache the view fills while it only reads the
// model, so the list keeps them outside the undo pages as view data of the
// application context (kvld::TViewData, keyed by the list's address):
// filling it between the commands' steps writes no page. They are forgotten
// whenever the undo store writes pages back (the shapes they came from may
// have changed or vanished) and rebuilt by the next fill.
class TCaSnapPointList : public TObject {
    KVLD_CLASS(TCaSnapPointList, TObject)

public:
    TCaSnapPointList() noexcept;
    TCaSnapPointList(const TCaSnapPointList&) = delete;
    TCaSnapPointList& operator=(const TCaSnapPointList&) = delete;
    ~TCaSnapPointList() override;

    void AddSnapPoint(std::string_view Text, double X, double Y);
    void Clear();
    int Count() const;
    // Index must lie in 0..Count-1 (a list error otherwise).
    TCaSnapPoint* GetPoint(int Index) const;
    // Appends a snap point at every crossing or contact of a line of Lines1 with
    // a line of Lines2, once per pair; nothing when either list is missing. The
    // list is not cleared first.
    void AddIntersections(const TCaSnapLinesList* Lines1, const TCaSnapLinesList* Lines2, std::string_view Text);

private:
    // Keeps the list's address its own (the key of its points).
    [[maybe_unused]] char FKey = 0;
};
