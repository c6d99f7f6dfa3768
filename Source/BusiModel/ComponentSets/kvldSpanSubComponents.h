#pragma once
// The span sub-components of a girder's floor instances. The floor instance
// owns them and lives outside the undo pages, while the spans that name them
// (their CompID) lie in the pages; so after every undo and redo the instances
// follow what the spans name: a sub-component no span names any more is set
// aside, one a span names again comes back from where it was set aside
// (a merge undone and redone keeps the parameters it carried over).
#include <cstddef>
#include <string>
#include <vector>

class TCaBluePrintComponentList;
class TCaComponent;

namespace kvld {

class TSpanSubComponents {
public:
    TSpanSubComponents();
    ~TSpanSubComponents();
    TSpanSubComponents(const TSpanSubComponents&) = delete;
    TSpanSubComponents& operator=(const TSpanSubComponents&) = delete;

    // After pages were written back: the span sub-components of every floor
    // instance of Placed's girders follow their spans. Linear in the spans
    // and sub-components.
    void Follow(TCaBluePrintComponentList& Placed);
    // The project closed: what was set aside is freed.
    void Clear() noexcept;
    // Sub-components set aside, for tests.
    std::size_t AsideCount() const noexcept { return FAside.size(); }

private:
    struct TAside {
        const TCaComponent* FFloor;
        std::string FID;
        TCaComponent* FSub;
    };
    std::vector<TAside> FAside;
    const TCaBluePrintComponentList* FPlaced = nullptr;
};

} // namespace kvld
