#pragma once
// The general input box for one number, as a command asks it: the view that
// hosts the command answers it when it offers this interface (reached from
// the command's view by dynamic_cast); without it no box opens and the
// command's step is cancelled. The box refuses entries outside the range
// itself and stays open.
#include <string>

namespace kvld {

struct TNumberBoxAsk {
    std::string Caption;
    std::string Prompt;
    std::string Unit;
    // Accepted: greater than Above and at most AtMost.
    double Above = 0;
    double AtMost = 0;
};

class INumberBox {
public:
    // Shown modally with Text offered; true on OK with the accepted text.
    virtual bool AskNumber(const TNumberBoxAsk& Ask, std::string& Text) = 0;

protected:
    ~INumberBox() = default;
};

} // namespace kvld
