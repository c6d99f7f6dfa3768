#pragma once
// The whole recalculation links the sheets one after another, and every sheet
// mapping the foundation floor or the storey on it rebuilt the same links of
// footings and pillars over every sheet of the project: storeys squared times
// their shapes. Within one run of the sheets nothing between two rebuilds
// changes what they read (the sheets only add links among shapes of one
// floor), so once a rebuild has worked no elevation out, and so changed
// nothing but links, the rebuilds after it in the run would make the same
// links again and are left out.
namespace kvld {

class TFoundationLinksPass {
public:
    // Made on the thread that owns the model, around one run of the sheets'
    // recalculation; passes do not nest (an inner one starts afresh).
    TFoundationLinksPass();
    ~TFoundationLinksPass();
    TFoundationLinksPass(const TFoundationLinksPass&) = delete;
    TFoundationLinksPass& operator=(const TFoundationLinksPass&) = delete;

    // Whether a rebuild of this run already made every link a rebuild makes.
    static bool Settled();
    // A rebuild of this run ended; Pure when it worked no elevation out.
    static void NoteRebuilt(bool Pure);

private:
    TFoundationLinksPass* FFormer;
    bool FSettled = false;
};

} // namespace kvld
