#pragma once
// The evaluation order of a parameter list: a depth-first walk in list order
// that puts every parameter after the parameters its expression names. A
// reference cycle ends silently; its members keep the order the walk reached
// them in.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvld {

// RefsOf(index) answers the indices the parameter at index refers to.
std::vector<int> DependencyOrder(int Count, const std::function<std::vector<int>(int)>& RefsOf);

// Orders worked out before, by the list contents they follow from. A list's
// order is a function of its parameters' codes and expression texts alone, so
// a key that spells them all answers exactly the order the walk would give:
// any change of the list or of a parameter's code or expression makes another
// key. The sections of one library shape are copied into every instance, and
// their lists are calculated many times over, each time with the same key.
// One memo serves one kind of list on one thread; it forgets everything once
// it holds kMaxKept orders.
class TDependencyOrderMemo {
public:
    static constexpr std::size_t kMaxKept = 1024;

    // Appends a parameter's code and expression text to Key.
    static void AppendParam(std::string& Key, std::string_view Code, std::string_view Expr);
    // Appends a place of the list that holds no parameter of the list's kind.
    static void AppendAbsent(std::string& Key);

    // The order kept for Key; nullptr when none is.
    const std::vector<int>* Find(const std::string& Key) const;
    // Keeps Order for Key and answers it.
    const std::vector<int>& Keep(std::string Key, std::vector<int> Order);

private:
    std::unordered_map<std::string, std::vector<int>> FOrders;
};

} // namespace kvld
