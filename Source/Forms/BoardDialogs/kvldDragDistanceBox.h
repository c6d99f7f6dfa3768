#pragma once
// The board's floating box while a slab steel area is dragged, without its
// widget: it follows the drag's distance until the user types, and Enter
// hands over the typed distance once it is a number in range.
#include <string>

namespace kvld {

class TDragDistanceBox {
public:
    enum class TAnswer { Typed, Apply, Cancel };
    static constexpr double kLimit = 999999;

    const std::string& GetText() const { return FText; }
    // The drag's distance, shown until the user types.
    void Follow(const std::string& Text);
    // Enter applies, Esc cancels; backspace and Delete edit, the other
    // characters are typed.
    TAnswer Key(char32_t Key);
    // The typed text as a distance in [-999999, 999999].
    bool GetDistance(double& Distance) const;
    void Clear();

private:
    std::string FText;
    bool FTyped = false;
};

} // namespace kvld
