#pragma once
// What the touch question reads of each plan shape of a pair (ShapesTouch):
// its component's sub-class and its outline class. Working out the links of a
// floor asks it of every shape once for each of its candidates; kept here, each
// is read once a shape while the floor's shapes stand still.
#include <optional>
#include <string>

class TCaDigitizerShape;

namespace kvld {

class TShapeTouchFacts {
public:
    explicit TShapeTouchFacts(TCaDigitizerShape& Shape) : FShape(&Shape) {}

    TCaDigitizerShape& Shape() const { return *FShape; }
    // Read on first use; a read that fails is tried again on the next.
    const std::string& SubClass();
    int OutlineClass();

private:
    TCaDigitizerShape* FShape;
    std::optional<std::string> FSubClass;
    std::optional<int> FOutlineClass;
};

// ShapesTouch(&A.Shape(), &B.Shape()), the same questions in the same order.
bool ShapesTouch(TShapeTouchFacts& A, TShapeTouchFacts& B);

} // namespace kvld
