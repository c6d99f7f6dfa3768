// A project component lives outside the undo pages: what a transaction changes
// of its path to its blueprint component and of its neighbour lists (cleared
// when it or a neighbour leaves the list, refilled by a refresh) is kept beside
// the transaction and given back by undo and redo.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCaComponent::TKeptLinks final : public kvld::TUnpagedValue {
public:
    explicit TKeptLinks(TCaComponent& Component) : FComponent(Component), FData(Take(Component)) {}

    void Swap() override
    {
        TData now = Take(FComponent);
        Put(FData, FComponent);
        FData = std::move(now);
    }
    bool Differs() const override { return !(Take(FComponent) == FData); }

private:
    using TPaths = std::vector<std::string>;
    struct TData {
        std::string FBluePrintPath;
        std::array<TPaths, 3> FNeighbours;
        bool operator==(const TData&) const = default;
    };

    static auto Lists(TCaComponent& Component)
    {
        return std::array{&Component.FBelowCompList, &Component.FAboveCompList, &Component.FTopInterSectCompList};
    }

    static TData Take(TCaComponent& Component)
    {
        TData data{Component.FBluePrintComponentIDPath.str(), {}};
        const auto lists = Lists(Component);
        for (std::size_t i = 0; i < lists.size(); ++i)
            for (const kvld::PageString& path : *lists[i])
                data.FNeighbours[i].emplace_back(path.view());
        return data;
    }

    static void Put(const TData& Data, TCaComponent& Component)
    {
        Component.FBluePrintComponentIDPath = Data.FBluePrintPath;
        const auto lists = Lists(Component);
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i]->clear();
            for (const std::string& path : Data.FNeighbours[i])
                lists[i]->emplace_back(path);
        }
    }

    TCaComponent& FComponent;
    TData FData;
};

void TCaComponent::KeepLinksForUndo()
{
    // Kind 2 of what the store keeps of an item outside the pages (0 is its
    // name); the item's own destructor has the store forget it.
    if (InPages())
        return;
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = static_cast<const TCaBaseItem*>(this);
    if (store.WantsUnpaged(key, 2))
        store.KeepUnpaged(key, 2, std::make_unique<TKeptLinks>(*this));
}
