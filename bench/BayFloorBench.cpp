// A floor of K x K bays of 3000, drawn the way a user places it: one sheet
// component per drawn instance, added to the project's sheet component list,
// with its plan shape on the floor's sheet. Pillars 500 x 500 on the (K + 1)^2
// crossings, a beam (band 300 wide) and a brick wall (band 240 wide) on every
// axis between the pillar faces, one slab over each bay and one door 900 wide
// hung in the wall on the lower edge of each bay: (K + 1)^2 + 4K(K + 1) + 2K^2
// components (137 at K = 4, 497 at 8, 1,081 at 12, 1,889 at 16). The shipped
// break and dig-hole tables, read from the tree's program data, cut them.
//
// Stages, each against K (growth fitted over the sizes):
// - BM_BuildFloor: drawing the floor; us_add_10th and us_add_last are the
//   cost of one Add to the sheet component list near the 10th and at the end.
// - BM_Intersections: linking the touching shapes of the floor anew.
// - BM_OverlapCheck: the overlap check of the recalculated floor.
// - BM_RecalculateAll, BM_RecalculateAllUnnamed: the project's whole
//   recalculation ("重新计算") of a named project and of one not yet saved
//   under a name.
// - BM_Storeys: the whole recalculation of storeys of the K x K floor (30 of
//   K = 8, 10 and 24 of K = 16), on one thread and with the floors' touching
//   shapes worked out on 8 (threads, floors_on_threads: what ran on workers).
// - BM_DrawingStep: one drawing step on the calculated floor (a pillar or a
//   wall placed and the project calculated in one undo step, as the drawing
//   board commits it, with the board's word that the shape is drawn), with
//   automatic calculation off and on.
// Each calculation prints the sum of the instances' volumes and of the shapes'
// floor areas as the cuts left them, and fails when they differ from the first
// run of the same size (the project without a name against the named one): a
// faster path must give the same quantities. The whole recalculation also
// fails unless the slabs keep their hand figure, 7.25 m2 a bay (slab_m2).
//
// The figures below down to the next paragraph timed a floor that nothing
// cut: the tables were read from a program data folder the benchmark never
// set, so they were empty, and the areas summed were the uncut outlines. With
// the shipped tables (ci preset, median of three runs each, wall clock under a
// load of about 25 on 15 cores), uncut -> cut:
//   K = 4     31 ms ->    70 ms  (224 -> 510 us a component)
//   K = 8    116 ms ->   319 ms  (234 -> 643 us)
//   K = 12   264 ms ->   659 ms  (244 -> 609 us)
//   K = 16   489 ms -> 1,201 ms  (259 -> 636 us: 1.15x -> 1.25x K = 4)
// growth about N^1.08 over 137 to 1,889 components; the project without a
// name K = 16 1,262 ms, BM_Storeys (14,910 components) 9.5 s. Adding to the
// sheet component list costs 1.2 us near the 10th and 1.4 us at the end at
// every size (BM_BuildFloor K = 16 318 ms); linking the touching shapes
// (BM_Intersections) K = 4 2.3 ms, K = 8 9.8 ms, K = 12 25.5 ms, K = 16
// 47.4 ms.
// BM_DrawingStep with automatic calculation on first failed its check: that
// pass built every shape's outline anew and cut only the shapes the step made
// stale (the slabs of K = 4 came out 144 m2, the whole recalculation of the
// same drawing gives 115.36 m2). With the outlines of calculated components
// kept, its steps give the whole recalculation's quantities (one run each,
// processor time): K = 4 4.1 ms, K = 8 9.0 ms, K = 12 19.3 ms, K = 16
// 32.8 ms (before, uncut: 181 ms); automatic calculation off K = 4 3.2 ms,
// K = 16 32.6 ms. BM_RecalculateAll unchanged (K = 16 1,089 ms).
//
// BM_RecalculateAll measured (ci preset, CPU time of one run, on a shared
// machine under a load of about 16 on 15 cores), before and after the casts
// were remembered, list places remembered for the intersection order and the
// ID-path check, and the wall joining found each wall once:
//   K = 4     42 ms ->    35 ms  (0.31 -> 0.26 ms a component)
//   K = 8    194 ms ->   153 ms
//   K = 12   638 ms ->   462 ms
//   K = 16 1,873 ms -> 1,000 ms  (0.99 -> 0.53 ms a component: 3.2x -> 2.0x K = 4)
// BM_RecalculateAllUnnamed (the project walks its lists): K = 4 442 -> 163 ms,
// K = 8 11,118 -> 2,848 ms. BM_Storeys (30 storeys of K = 8, 14,910
// components, one thread): 108.7 s -> 27.3 s.
// with the same volumes and areas.
//
// BM_DrawingStep before and after the pillar heights looked the sheet's shapes
// up through a grid, the component-list walk stopped searching the list for
// each entry and stale walls were fitted only to walls within reach (ci
// preset, one run each; before: wall clock under a load of about 8 to 20;
// after: processor time under a load of about 25, where the wall clock at the
// lower load gave K = 8 14.5 ms, K = 16 62 to 70 ms):
//   automatic calculation off: K = 12 106 -> 49 ms, K = 16 256 -> 86 ms
//     (after: K = 4 6.2 ms, K = 8 28 ms; growth N^2 -> N)
//   automatic calculation on:  K = 4 13.7 -> 11.5 ms, K = 8 43 -> 38 ms,
//     K = 12 127 -> 99 ms, K = 16 348 -> 181 ms (growth N^2 -> N)
// BM_RecalculateAll (processor time) K = 4 34 -> 34 ms, K = 8 254 -> 144 ms,
// K = 12 438 -> 435 ms, K = 16 1,156 -> 835 ms (per component K = 16 against
// K = 4: 2.5x -> 1.75x); BM_Storeys 27.3 s -> 24.3 s.
// BM_RecalculateAllUnnamed before and after each list of the project's walk
// asked only the entry the registry names (ci preset, one run, load about 25):
// K = 4 93 -> 27 ms, K = 8 1,164 -> 201 ms, K = 12 9,636 -> 488 ms, K = 16
// 41,740 -> 1,089 ms (growth N^3 -> N log N), the named project's volumes and
// areas; BM_RecalculateAll unchanged (K = 16 about 490 ms).
//
// BM_DrawingStep, automatic calculation off, before and after a component's
// sheet component, template and neighbours, and a shape's section shape,
// component and touching partner were reached through remembered casts
// (processor time per step, ci preset, one run each): K = 16 52.9 ms (load
// about 10) -> 37.6 ms (load about 22); in one minute under a load of about
// 45, the component casts alone against all of them: K = 4 2.40 -> 2.24 ms,
// K = 8 9.6 -> 8.8 ms, K = 12 25.4 -> 22.3 ms, K = 16 47.9 -> 45.6 ms. The
// pillar heights are still worked out for every pillar at each step (about
// 60 % of a step): their inputs (the beams linked to the pillar, the slabs
// found around it, their parameters) leave no record of change to choose
// the pillars by.
//
// BM_OverlapCheck (ci preset, one run, load about 39): K = 4 2.8 ms, K = 8
// 12 ms, K = 12 31 ms, K = 16 56 ms (about 30 us a component, no finding on
// this floor; growth about N log N, as linking the touching shapes).
//
// BM_BuildFloor before and after placing an added instance by floor stopped
// counting the list's links before and after its binary search (the same
// probes; ci preset, processor time, two runs each in one minute, load about
// 18): K = 12 198 / 183 -> 189 / 190 ms, K = 16 347 / 350 -> 332 / 340 ms,
// the placing's share of the samples at K = 16 20.5 % -> 10.8 %. Each floor
// instance is added before its floor is set, so it is placed at the front:
// the search still steps through about as many links as the list is long.
//
// BM_Storeys, wall time of the recalculation (ci preset, one run each, on a
// shared machine of 15 cores): 30 storeys of K = 16 (56,670 components) took
// 14.5 s on one thread (load 12) and 3.4 GB, more than a run here may take,
// so it is not registered; 24 of K = 16 (45,336) 11.71 s on one thread,
// 11.52 s with 8 (load 18, 2.7 GB); 30 of K = 8 3.53 s -> 3.42 s (load 25).
// Of 10 storeys of K = 16 (4.4 to 5.1 s on one thread) the placed list's
// quantity pass takes 62 to 70 %, the deductions 16 % (the pillar heights
// 5 %), the sheets' plan-shape data 7 % and their links 5 to 6 %: only the
// links' touch questions (0.28 s -> 0.17 s with 8 threads) run on workers.
//
// BM_Storeys before and after the placed list's and the component list's
// walks stopped searching their pool of calculated entries for each entry
// (the square of the list), the casts left in the quantity pass answered
// from the cast table and a component filed into the summaries built its
// conditions once (ci preset, wall time, each size run old, new, new, old
// in one stretch; the shared machine under a load of 24 to 30 on 15 cores,
// where a run varies by about 5 %): 24 storeys of K = 16 12.83 / 12.70 ->
// 12.42 / 12.82 s on one thread, 12.05 / 11.96 -> 12.37 / 11.48 s on 8;
// 30 storeys of K = 16 (registered for these runs only: 3.4 GB) 16.32 /
// 16.81 -> 15.06 / 16.96 s on one thread, 16.97 / 15.78 -> 16.09 / 14.62 s
// on 8, with the same quantities. Of 10 storeys of K = 16 on one thread
// (samples of one run each, load 22 to 24: 5.51 -> 5.06 s), the placed
// list's quantity pass 3.44 -> 3.12 s, the deductions 0.55 -> 0.52 s, the
// pillar heights 0.28 -> 0.26 s, the sheets' plan-shape data 0.39 ->
// 0.35 s, their links 0.31 -> 0.31 s, the filing into the summaries 0.20 ->
// 0.17 s: within what a run varies. What is left of the quantity pass is
// spread thin: no item outside the ID-path look-ups and the kernel's page
// initialisation reaches 3 %.
//
// BM_Storeys before and after the ID-path kept table hashed each question once,
// answered a recent question from a slot of its hash, and let an item that goes
// or a path registered anew go without a search when it was never kept; a
// floor instance also reads its floor's path without a copy (ci preset, wall
// time of the recalculation, the old and the new libraries under one benchmark
// binary, run alternately, one pair each; 30 storeys of K = 16 registered
// for these runs only, 3.4 GB), a first round under a load of 21 to 28 on 15
// cores, a second under 3 to 12:
//   10 storeys of K = 16, one thread   4.92 s ->  4.13 s;  4.89 s ->  4.35 s
//   24 storeys, one thread            11.98 s -> 11.34 s; 12.48 s -> 11.29 s
//   24 storeys, 8 threads             13.42 s -> 12.48 s; 14.01 s -> 12.99 s
//   30 storeys, one thread            19.23 s -> 16.33 s; 15.02 s -> 13.70 s
//   30 storeys, 8 threads             16.84 s -> 15.16 s; 15.94 s -> 15.58 s
// with the same volumes and areas (8 threads gain little or nothing over one,
// before as after). Ten storeys ask 5.57 million questions by path (about
// 295 a component): most ask for a floor instance's sheet component (on every
// parameter question, for its section, and again for its kind), its floor, a
// drawn shape's section shape and back, and the shapes an intersection list
// names. The table's share of the recalculation's
// samples (10 storeys, one thread) went from 24.8 % to 17.0 %.
//
// A parameter asked by its code then found the sheet component once for its
// section and its kind, not two or three times (10 storeys of K = 16, one
// thread, ci preset, wall time; the old and the new benchmark binary each with
// its own libraries, the class's interface having changed, run alternately,
// six pairs under a load of 15 to 17 on 15 cores): old 3.51 to 3.77 s (median
// 3.64 s), new 3.50 to 3.76 s (median 3.54 s), about 3 % and within the spread
// of the machine, with the same volumes and areas.
//
// The rest of the parameter questions (a name no parameter has, the kind's
// table) also found the sheet component once; the askers that ask for one
// path again and again (a component for its sheet component and its floor, a
// shape for its section shape and back, each entry of a list of touching
// shapes) reach the answer they were given last from their own address, still
// checked against its whole chain of owners; the program's table got 262,144
// recent slots instead of 65,536 (ci preset; the old benchmark binary with
// main's libraries and the new one with its own, run alternately; the shared
// machine under a load of 19 to 21 on 15 cores, where a run varies by 10 %;
// 30 storeys registered for these runs only):
//   10 storeys, one thread   5.24 / 4.87 / 4.99 s  -> 5.14 / 5.03 / 4.67 s
//   10 storeys, 8 threads    5.15 / 4.79 / 4.07 s  -> 4.78 / 5.42 / 4.70 s
//   30 storeys, one thread  17.37 / 14.73 s        -> 16.79 / 14.69 s
//   30 storeys, 8 threads   19.22 / 15.55 s        -> 16.36 / 15.25 s
// with the same volumes and areas; peak 1,125 -> 1,134 MB (10 storeys, one
// thread), 1,173 -> 1,195 MB (8 threads: each worker's table adds its asker
// slots), 3,247 -> 3,260 MB and 3,301 -> 3,325 MB at 30 storeys. The kept
// table's share of the recalculation's samples (10 storeys, one thread, the
// same load) 18.0 % -> 16.9 %: what is left of a question is the memory it
// touches (its slot, its answer and each owner on the chain, the list of a
// sheet component's section shapes searched as it marks no entries), not its
// hashing.
//
// BM_Storeys also reports the resident memory after the drawing (drawn_mb),
// after the recalculation (calculated_mb), the peak (peak_mb) and the undo
// page heap (heap_mb: next to nothing, as the building is drawn with undo
// suspended). Where 10 storeys of K = 16 (18,890 components, 1,131 MB after
// the recalculation) keep their memory: about 60 MB are the program and its
// tables; the model objects take 44 KB a component, 89 objects of it, each
// with an item base of 192 to 248 bytes (its code, name and tag texts of 40
// bytes each, empty in most), 35 of them points of 264 to 296 bytes for two
// or three coordinates; the parameters alone (1,416 bytes a component
// parameter, 1,080 a section parameter, 13 a component) take 16 KB; texts,
// outlines and lists outside the objects 14 KB. The recalculation adds 12 KB
// a component (its outlines, deduction marks and the side segments of walls
// and beams). Before and after the model objects of up to 2 KB came from the
// pool's huge-page blocks, measured together with an ID-path table whose
// records lay in blocks that never move (since replaced by records of 24
// bytes with their keys in one text, ProjectBench) (ci preset, old and new
// in turn in one run, load 10 to 13; peak of the whole process,
// recalculation):
//   10 storeys, one thread   1,176 MB  4.47 / 4.67 s -> 1,158 MB  4.43 / 4.67 s
//   24 storeys, one thread   2,733 MB  11.87 s       -> 2,690 MB  11.78 s
//   24 storeys, 8 threads    2,776 MB  12.64 s       -> 2,733 MB  11.99 s
//   30 storeys, one thread   3,399 MB  16.6 s        -> 3,349 MB  14.8 s
// (30 storeys of K = 16 is not registered: it needs 3.4 GB.) The process's
// page faults at 10 storeys went from 190,000 to 74,000; the recalculation's
// own time did not move beyond the noise. What is left is the size of the
// item base and of the parameters, which every model class shares.
// With the item base smaller (its code and name as texts of 16 bytes that
// hold up to 15 bytes in place, its element name one pointer to a value kept
// once, its small members sharing words: 192 -> 136 bytes, a stored item 240
// -> 152, a point 264 -> 176) and the parameters' texts the same (a component
// parameter 1,416 -> 976 bytes, a section parameter 1,080 -> 760), old and
// new in turns in one run (ci preset, load 20-27 on 15; peak, recalculation):
//   10 storeys, one thread   1,123 MB  5.22 / 4.73 s  ->  912 MB  4.46 / 4.16 s
//   24 storeys, one thread   2,610 MB  12.40 s        ->  2,104 MB  11.01 s
// About 45 KB a component instead of 56 KB, with the same volumes and areas.
//
// BM_RecalculateAll/16 before and after the remaining casts of the
// calculation were answered from the cast table (the sheet of a shape, the
// project component behind a shape, floor polygon items, points and their
// neighbours, parasitic points, section shapes, steel components; two of them
// reached dynamic_cast by a tail call and showed only their caller's name):
// share of the recalculation's samples in dynamic_cast and its class-name
// comparisons (perf, DWARF call graphs, four runs of one process each, cut to
// RecalculateAll) 8.3 % / 7.8 % -> 2.8 % / 2.5 % (the name comparisons alone
// 2.3 % / 2.2 % -> 0.5 % / 0.8 %). Time (ci preset, median of three, load
// about 12 to 14): K = 8 73.8 -> 59.9 / 67.7 ms, K = 16 316 -> 299 / 307 ms,
// with the same volumes and areas.
//
// Where a recalculation of 10 storeys of K = 16 on one thread goes outside
// the ID-path kept table (perf, DWARF call graphs, cut to RecalculateAll): the
// placed list's quantity pass 65 %, of which the deductions' neighbour cuts
// (ProcessNeighbour) 23 %, the elevations they ask (GetElevationRange, through
// the parameters' state) 9 %; walls and beams joined 10 % (their outlines
// built again, 6.7 %); the plan-shape data 7.9 %; the links 6.4 %; the
// floors' outline backups (a deep copy of every floor item each time an
// outline is rebuilt) 5.5 %; the pillar heights 4.5 %; filing into the
// summaries 4 %. The links' touch questions are the only work on the
// workers: about 0.165 s of a 4 s run, which 8 workers did in 0.10 to 0.20 s
// (load 20 to 27 on 15 cores): each floor took 3 to 8 times as long on a
// worker as alone, the workers ran about a third of the time, and each
// worker's fresh read caches per floor found every ID path the long way
// (1.6 times the work). Keeping a worker's caches from floor to floor brings
// the phase to 0.125 to 0.13 s; 8 threads cannot win more than that phase.
// A summary asked whether it held a component's path by comparing the text
// of every path it held (the square of the summary's size); with each path's
// hash kept beside it the comparisons of texts (memcmp) fell from 3.0 % to
// 2.3 % of the samples at 30 storeys. Old and new libraries under one binary,
// paired (ci preset, wall time of the recalculation, load 19 to 20):
//   10 storeys, one thread   4,491 / 4,373 ms -> 4,613 / 4,271 ms
//   10 storeys, 8 threads    4,348 / 4,618 ms -> 4,381 / 4,329 ms
//   30 storeys, one thread   16.15 / 16.62 / 14.55 s -> 15.07 / 14.11 / 16.47 s
//   30 storeys, 8 threads    16.63 / 13.56 s -> 14.90 / 13.67 s
// (30 storeys registered for these runs only; the third pair of one thread
// ran under perf and came out the other way round: the gain is within the
// noise), peak
// 3,247 -> 3,258 MB on one thread, 3,300 -> 3,333 MB on 8, slabs 55,680 m2
// both ways.
//
// The floors' outline backups without the deep copy: a rebuild hands each
// floor item's polygons to the backup where it replaces or empties them
// (copying only those it reads or changes otherwise: outlines made from
// spans, the deductions' extra polygons), and the last backup's items serve
// again; the touching shapes' lists that are in order already (all 18,890 of
// 10 storeys) are no longer emptied and written anew by each shape's
// calculation. The backups' share of the recalculation's samples (perf, DWARF
// call graphs, cut to RecalculateAll) 6.3 % -> 1.8 %; the sort's stays about
// 7 %: its cost is resolving each entry and its sort order, not the rewrite.
// Old and new libraries under one binary, paired, wall time of the
// recalculation (ci preset, load 9 to 14 on 15 cores):
//   10 storeys, one thread   3,873 / 3,805 / 4,520 / 4,387 ms
//                            -> 3,484 / 3,556 / 4,236 / 4,093 ms
//   10 storeys, 8 threads    4,491 / 3,894 ms -> 3,769 / 3,974 ms
//   30 storeys, one thread   15.44 / 11.88 s -> 12.40 / 11.87 s
//   30 storeys, 8 threads    13.44 / 13.03 s -> 13.29 / 12.04 s
// (30 storeys registered for these runs only), peak 2,636 -> 2,635 MB on one
// thread, 2,723 -> 2,723 MB on 8; volumes, areas and slabs (55,680 m2 at 30
// storeys) the same both ways.
// Then the links' touch questions read each shape's sub-class and outline
// class once a floor instead of once a pair: their share of the samples at 10
// storeys 3.4 % -> 2.4 %, the time within the noise (not measured at 30).
//
// Where the placed list's quantity pass of 10 storeys of K = 16 goes (one
// thread, perf with DWARF call graphs, cut to RecalculateAll: the pass is
// 62 % of those samples, the walls' and coupling beams' joins inside it
// included): the deductions' neighbour cuts 22 %, of which the elevations
// they ask 7.7 % and the booleans 3.3 %; the elevations in all 9.5 %
// (GetTopBottomElevation 6.9 %: 29,000 questions for 1,889 components a
// floor, each finding both parameters by code through the sheet component;
// the neighbours' first parameter calculation 3.4 %); the rule result lines
// (CalcShape) 8.2 %; the girder labels 3.8 %, almost all of it the steel
// object made for every component on its first question. A component's two
// elevations are now read in one question that finds the sheet component
// once and builds no expression or result texts, and its quantity names are
// read without the quantities' values: GetTopBottomElevation 6.85 % ->
// 6.50 %, the quantity names 1.05 % -> 0.34 % (the second look-up of the
// sheet component was already answered from the asker's own slot). Old and
// new libraries, paired (ci preset, wall time of the recalculation, load 9
// to 13 on 15 cores, where a run varies by 10 %; 30 storeys registered for
// these runs only):
//   10 storeys, one thread   3,806 / 3,427 / 4,062 / 4,543 / 4,177 / 3,917 ms
//                         -> 3,737 / 3,550 / 4,209 / 4,358 / 4,357 / 4,033 ms
//   10 storeys, 8 threads    4,217 / 4,860 / 3,833 / 4,006 ms
//                         -> 4,744 / 4,157 / 3,988 / 3,716 ms
//   30 storeys, one thread  17.49 / 13.92 s -> 17.19 / 16.85 s
//   30 storeys, 8 threads   13.24 s -> 13.47 s
// within the noise, with the same volumes and areas (slabs 55,680 m2 at 30
// storeys), peak 2,636 / 2,723 MB both ways at 30 storeys.
//
// The deductions' difference cuts made and freed every piece's polygon, loop
// and point block twice a cutter (the boolean's result moved out, the
// component's polygons freed and made again as copies); they now write the
// pieces into a list the calculator keeps and copy them over the
// component's own polygons, loops assigned over keep their points, the
// uncut neighbour kept for contact formwork is cut without a copy made
// first, a polygon holds its outer loop and a loop its first point block
// itself, and a loop frees its blocks without a destructor call per point.
// Shares of the recalculation's samples at 10 storeys (perf, DWARF call
// graphs, cut to RecalculateAll, one run each): TBoLoop::FreeBlocks 1.49 ->
// 0.49 %, TBoLoop::Assign 1.64 -> 1.15 %, KeepUncutNeighbour 2.89 ->
// 1.76 %, the cut itself (now about two thirds the clipping library's work
// and the conversion of the operands) about the same. Old and new libraries
// under one binary, paired (ci preset, wall time of the recalculation, load
// 10 to 13 on 15 cores; 30 storeys registered for these runs only):
//   10 storeys, one thread   3,577 / 3,356 / 3,390 / 3,424 ms
//                         -> 3,032 / 3,298 / 3,234 / 3,229 ms
//   10 storeys, 8 threads    3,297 / 3,367 ms -> 3,279 / 3,177 ms
//   30 storeys, one thread   11.39 / 12.52 s -> 11.06 / 11.48 s
//   30 storeys, 8 threads    11.36 s -> 10.59 s
// with the same volumes and areas (slabs 55,680 m2 at 30 storeys), peak
// 2,624 -> 2,618 MB on one thread and 2,711 -> 2,705 MB on 8 at 30 storeys.
//
// BM_Storeys/16/10/1 generates the section steel drawing of each of its
// 18,890 components once (counted), none with a section outline, so none
// draws a bar; with a generation asking the cover and the notations once,
// one pair at a load of about 16, same binary: 3,817 ms (4,160 before).
//
// The parameter questions, before and after the lists' code tables hashed
// the asked code in place into slots of their own (no string built, the
// code compared where the parameter keeps it), a list kept its last four
// exact answers, and a code that no entry of the old parameterized-shape
// table lists stopped looking up the sheet component, its kind and its
// shape (perf, one run each, samples of the recalculation at 10 storeys):
// the code look-ups 6.1 % -> 3.6 %, the two elevations, the states and the
// line width together 13.3 % -> 8.3 %, the string-keyed table 3.0 % -> 0,
// the sheet component's look-ups for them 2.6 % -> 0. Old and new
// libraries under one binary, alternating (ci preset, wall time of the
// recalculation, load 10 to 13 on 15 cores; 30 storeys registered for these
// runs only):
//   10 storeys, one thread   3,170 / 3,496 / 3,483 / 3,366 / 3,546 / 3,342 ms
//                         -> 3,214 / 3,110 / 3,254 / 3,241 / 3,447 / 2,925 ms
//                            (medians 3,424 -> 3,227 ms)
//   10 storeys, 8 threads    4,006 / 3,741 / 3,780 / 3,942 ms
//                         -> 3,622 / 3,648 / 4,017 / 3,216 ms
//   30 storeys, one thread  11.18 s -> 10.27 s
//   30 storeys, 8 threads   11.05 / 11.50 s -> 10.31 / 10.70 s
// with the same volumes and areas (slabs 55,680 m2 at 30 storeys), peak
// 2,624 -> 2,629 MB on one thread and 2,711 -> 2,717 MB on 8 at 30 storeys
// (the kept answers, about 100 bytes a list).
//
// The fresh pages the drawing and the recalculation fault in are the model-
// object pool's 2 MB huge-page blocks: the system's zeroing of them was 18 %
// of the samples of BM_Storeys/16/10/1 (drawing included; every one a
// huge-page fault in the pool's blocks, the page heap holding only its
// record here) and 6.2 % of the 30-storey recalculation. With the block after
// the one in use faulted in ahead by a worker thread, the calculating thread's
// share in the recalculation of 30 storeys on 8 threads is 0 of 5,135 samples
// (the worker's 0.34 s). Old and new libraries under one binary, paired,
// alternating (ci preset, wall time of the recalculation, load 5 to 12 on 15
// cores, the last three pairs of each size at 13 to 14; 30 storeys registered
// for these runs only):
//   10 storeys, one thread   3,687 / 3,883 / 3,207 / 3,259 / 3,548 /
//                            3,268 / 4,115 / 3,634 ms (median 3,591)
//                         -> 3,516 / 3,191 / 3,196 / 3,231 / 3,488 /
//                            3,564 / 3,679 / 3,500 ms (median 3,494)
//   30 storeys, 8 threads   10.80 / 11.69 / 10.68 s -> 9.87 / 10.64 / 10.55 s
//   30 storeys, one thread  11.14 / 12.51 s -> 11.79 / 11.70 s
// and the rest of the process (drawing, set-up and exit) at 30 storeys
// 8.5 / 8.0 / 8.8 s -> 7.1 / 7.7 / 7.0 s (8 threads), 10.3 / 10.0 s -> 7.9 /
// 8.5 s (one thread); peak 923 -> 926 MB at 10 storeys, 2,709 -> 2,714 MB at
// 30 on 8 threads (the block ahead and the worker's stack); volumes, areas
// and slabs the same.
//
// The ID-path kept table's answers and roles in open-addressing tables of its
// own (they were node-based hash maps), each answer's path and chain of
// owners held beside it, the worker tables' and read caches' thread variables
// read at a fixed offset (initial-exec): the table's share of the samples at
// 10 storeys on one thread (perf, self samples of the whole run) about 16 % ->
// 14 %, __tls_get_addr 1.1 % -> 0.7 %. Of what is left inside a question,
// about 45 % is the first reads of the asker's slot, the recent slot and the
// answer (cache misses), about 13 % the walk up the chain that checks a hit.
// Old and new libraries under one binary, paired, wall time of the
// recalculation (ci preset, load 5 to 13 on 15 cores):
//   10 storeys, one thread   3,658 / 3,379 / 3,228 / 3,366 / 3,252 ms
//                         -> 3,426 / 3,058 / 3,189 / 3,171 / 3,405 ms
//   10 storeys, 8 threads    3,300 / 3,267 / 3,369 ms -> 3,185 / 3,092 / 3,174 ms
//   30 storeys, one thread   11.85 / 9.84 / 10.45 s -> 9.83 / 9.42 / 9.51 s
//   30 storeys, 8 threads    11.29 / 10.57 / 10.38 s -> 10.96 / 9.49 / 9.38 s
// (30 storeys registered for these runs only), with the same volumes, areas
// and slabs (55,680 m2 at 30 storeys); peak 2,624 -> 2,652 MB on one thread,
// 2,711 -> 2,749 MB on 8 at 30 storeys, 984 -> 993 MB at 10.
// Then an asker's slot without the answer's serial (a place let go answers
// nothing by its root): 30 storeys, one thread, paired, load 9 to 15:
// 9,207 / 10,543 / 9,327 ms -> 9,208 / 9,453 / 9,666 ms, within the noise;
// peak 2,652 -> 2,648 MB.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/kvldSheetTouches.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"
#include "support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::bench::Define;
using kvld::bench::TKind;

constexpr double kBay = 3000;

const TKind& kPillar = kvld::bench::kDrawnPillar;
const TKind& kBeam = kvld::bench::kDrawnBeam;
const TKind& kSlab = kvld::bench::kDrawnSlab;
const TKind kWall{"Q1", "墙", "砖墙", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.24*2.4",
                  {{"线宽", "240"}, {"墙体厚度", "240"}, {"顶标高", "2400"}, {"底标高", "0"}}};
const TKind kDoor{"M1", "门窗洞口", "门", "线", "总线长", "LinearTotal", "[总线长]/1000*2.1*0.24",
                  {{"顶标高", "2100"}, {"底标高", "0"}}};

int ComponentsOfFloor(int K) { return (K + 1) * (K + 1) + 4 * K * (K + 1) + 2 * K * K; }


using TClock = std::chrono::steady_clock;

// Draws floors of K x K bays; keeps the time of every Add to the sheet
// component list.
class TBayFloors {
public:
    explicit TBayFloors(TCaProject& Project)
        : FProject(Project), FKinds{Define(Project, kPillar), Define(Project, kBeam), Define(Project, kSlab),
                                    Define(Project, kWall), Define(Project, kDoor)}
    {
    }

    void DrawFloor(TCaBaseFloor& Floor, int K)
    {
        FFloor = &Floor;
        FSheet = &kvld::bench::NewFloorSheet(FProject, Floor);
        const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
        const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
        const auto at = [](int I) { return I * kBay; };
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j <= K; ++j)
                Draw(kPillarAt, area,
                     {{at(i) - 250, at(j) - 250}, {at(i) + 250, at(j) - 250}, {at(i) + 250, at(j) + 250},
                      {at(i) - 250, at(j) + 250}});
        // The wall under the lower edge of each bay, by bay, for its door.
        std::vector<TCaDigitizerShape*> lowerWalls(static_cast<std::size_t>(K * K));
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j < K; ++j) {
                const std::vector<GPointF> along{{at(j) + 250, at(i)}, {at(j + 1) - 250, at(i)}};
                const std::vector<GPointF> across{{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}};
                Draw(kBeamAt, band, along, 300);
                Draw(kBeamAt, band, across, 300);
                TCaDigitizerShape* wall = Draw(kWallAt, band, along, 240);
                Draw(kWallAt, band, across, 240);
                if (i < K)
                    lowerWalls[static_cast<std::size_t>(i * K + j)] = wall;
            }
        for (int i = 0; i < K; ++i)
            for (int j = 0; j < K; ++j)
                Draw(kSlabAt, area, {{at(j), at(i)}, {at(j + 1), at(i)}, {at(j + 1), at(i + 1)}, {at(j), at(i + 1)}});
        for (int i = 0; i < K; ++i)
            for (int j = 0; j < K; ++j)
                HangDoor(*lowerWalls[static_cast<std::size_t>(i * K + j)], at(j) + kBay / 2, at(i));
    }

    TCaBluePrint& Sheet() { return *FSheet; }
    const std::vector<double>& AddSeconds() const { return FAddSeconds; }

    // One more pillar (400 x 400) in the middle of bay (I, J) of the floor
    // drawn last, under its slab.
    void DrawPillarInBay(int I, int J)
    {
        const double x = (J + 0.5) * kBay;
        const double y = (I + 0.5) * kBay;
        Drawn(Draw(kPillarAt, kvld::GraphicClassOf<TCaShapeArea>(),
                   {{x - 200, y - 200}, {x + 200, y - 200}, {x + 200, y + 200}, {x - 200, y + 200}}));
    }

    // One more wall across bay (I, J), a quarter up, between the centre lines
    // of the walls on its left and right edges (a T joint at each end).
    void DrawWallAcrossBay(int I, int J)
    {
        const double y = (I + 0.25) * kBay;
        Drawn(Draw(kWallAt, kvld::GraphicClassOf<TCaShapeLineArea>(), {{J * kBay, y}, {(J + 1) * kBay, y}}, 240));
    }

private:
    static constexpr std::size_t kPillarAt = 0;
    static constexpr std::size_t kBeamAt = 1;
    static constexpr std::size_t kSlabAt = 2;
    static constexpr std::size_t kWallAt = 3;
    static constexpr std::size_t kDoorAt = 4;

    // A new sheet component of the kind with its instance on the floor.
    TCaBluePrintComponent& Place(std::size_t Kind)
    {
        TCaComponentSet& definition = *FKinds[Kind];
        auto component = kvld::MakeObject<TCaBluePrintComponent>();
        component->InitFromTemplate(definition.GetCurrentTemplate());
        component->SetComponentSet(&definition);
        component->SetName(definition.GetName());
        TCaBluePrintComponentList* list = FProject.GetBluePrintComponentList();
        component->SetOwner(list);
        const TClock::time_point start = TClock::now();
        list->Add(component.get());
        FAddSeconds.push_back(std::chrono::duration<double>(TClock::now() - start).count());
        component->SetFloorCount(1);
        component->GetFloorComponent(0)->SetCompFloorIDPath(FFloor->GetIDPath());
        return *component.release();
    }

    // A band (Width > 0) is drawn on its centre line.
    TCaDigitizerShape* Draw(std::size_t Kind, const kvld::TShapeGraphicClass* Graphic,
                            const std::vector<GPointF>& Points, double Width = 0)
    {
        return kvld::bench::DrawShape(*FSheet, Place(Kind), Graphic, Points, Width);
    }

    // The board's word that a shape is drawn: the shape is linked to the
    // shapes it touches, and they are told of it.
    static void Drawn(TCaDigitizerShape* Shape)
    {
        constexpr std::uint8_t kShapeDrawn = 6;
        SendManagerChangeNotify(Shape, cdUpward, kShapeDrawn);
    }

    void HangDoor(TCaDigitizerShape& Wall, double X, double Y)
    {
        kvld::bench::HangDoor(*FSheet, Place(kDoorAt), Wall, X, Y);
    }

    TCaProject& FProject;
    std::array<TCaComponentSet*, 5> FKinds;
    TCaBaseFloor* FFloor = nullptr;
    TCaBluePrint* FSheet = nullptr;
    std::vector<double> FAddSeconds;
};

void SetUpRules()
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    // A project folder without rules of its own reads the shipped tables from
    // the program data folder, here the tree's.
    const std::filesystem::path programData = kvld::ProgramDataFolder();
    kvld::SetProgramDataFolder(KVLD_RESOURCES);
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    kvld::SetProgramDataFolder(programData);
    kvld::SetAutoCalcEnabled(true);
}

// A project of Storeys storeys with the K x K floor drawn on a sheet of each;
// named when Named, as a project saved once.
struct TBuilding {
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    std::unique_ptr<TBayFloors> FFloors;

    TBuilding(int K, int Storeys, bool Named)
    {
        if (Named)
            FProject->SetName("层楼");
        FProject->CreateDefaultFloors();
        kvld::bench::AddStoreys(*FProject, Storeys);
        auto* net = kvld::NewObject<TCaAssistantAxisNet>();
        net->SetOwner(FProject->GetAxisNetList());
        FProject->GetAxisNetList()->Add(net);
        FFloors = std::make_unique<TBayFloors>(*FProject);
        TCaFloorList* floors = FProject->GetFloorList();
        for (int i = 1; i <= Storeys; ++i)
            FFloors->DrawFloor(*floors->FloorAt(i), K);
    }
    TBuilding(const TBuilding&) = delete;
    TBuilding& operator=(const TBuilding&) = delete;
    ~TBuilding()
    {
        // The project goes while the application context stands.
        kvld::bench::AtContextEnd([p = FProject.release()] { delete p; });
    }
};

// The sums a calculation gives: volumes of the instances, floor areas of the
// shapes as the cuts left them (m3, mm2), and the slabs' share of the areas.
struct TTotals {
    double Volume = 0;
    double Area = 0;
    double SlabArea = 0;
    bool operator==(const TTotals&) const = default;
};

TTotals TotalsOf(TCaProject& Project)
{
    TTotals totals;
    TCaBluePrintComponentList& list = *Project.GetBluePrintComponentList();
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(list.EntryAt(i));
        if (!component)
            continue;
        for (TCaComponent* instance : component->GetFloorComponents())
            if (TCaCompParam* volume = instance ? instance->GetParamList()->FindParamByCode("体积") : nullptr)
                totals.Volume += volume->GetRoundedExprValue();
        TCaComponent* instance = component->GetFloorComponents().empty() ? nullptr : component->GetFloorComponent(0);
        TCaSectionShapeList& sections = *component->GetSectionShapeList();
        for (int j = 0; instance && j < sections.GetCount(); ++j) {
            TCaDigitizerShape* drawn = sections.Items(j)->GetDrawnShape();
            const double area = drawn ? drawn->GetFloorMultiPolygonList()->GetFloorArea(instance->GetFloorNo()) : 0;
            totals.Area += area;
            if (component->GetCompSubClass() == "现浇板")
                totals.SlabArea += area;
        }
    }
    return totals;
}

// The slabs' plan left after the cuts, mm2: each bay of 9 m2 loses the four
// pillar quarters (0.25 m2) and the four beam halves (4 x 2.5 x 0.15 =
// 1.5 m2) at its edges, 7.25 m2 a bay.
double SlabPlanByHand(int K, int Storeys) { return 7.25e6 * K * K * Storeys; }

// Prints the totals and fails the benchmark when a run of the same kind and
// size gave other ones.
void CheckTotals(benchmark::State& State, const std::string& Key, const TTotals& Totals)
{
    // The first run of a floor and storey count is the reference of the others.
    static std::map<std::string, TTotals> reference;
    const auto [at, first] = reference.emplace(Key, Totals);
    std::printf("%s: volume %.17g m3, area %.17g mm2, slabs %.17g mm2\n", Key.c_str(), Totals.Volume,
                Totals.Area, Totals.SlabArea);
    if (!first && !(at->second == Totals))
        State.SkipWithError("the quantities differ from the reference run");
}

// Fails the benchmark when the cuts did not leave the slabs their hand figure.
void CheckSlabPlan(benchmark::State& State, const TTotals& Totals, int K, int Storeys)
{
    State.counters["slab_m2"] = Totals.SlabArea / 1e6;
    if (std::abs(Totals.SlabArea - SlabPlanByHand(K, Storeys)) > 1.0 * K * K * Storeys)
        State.SkipWithError("the slabs' plan left is not the hand figure: the floor was not cut");
}

void BM_BuildFloor(benchmark::State& State)
{
    SetUpRules();
    const int k = static_cast<int>(State.range(0));
    std::vector<double> adds;
    for (auto _ : State) {
        const TClock::time_point start = TClock::now();
        const TBuilding building(k, 1, true);
        State.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
        adds = building.FFloors->AddSeconds();
    }
    const auto meanOf = [&](std::size_t From, std::size_t Count) {
        return std::accumulate(adds.begin() + static_cast<std::ptrdiff_t>(From),
                               adds.begin() + static_cast<std::ptrdiff_t>(From + Count), 0.0)
            / static_cast<double>(Count) * 1e6;
    };
    State.counters["components"] = ComponentsOfFloor(k);
    State.counters["us_add_10th"] = meanOf(5, 10);
    State.counters["us_add_last"] = meanOf(adds.size() - 10, 10);
    State.SetComplexityN(ComponentsOfFloor(k));
    kvld::SetAutoCalcEnabled(false);
}

void BM_Intersections(benchmark::State& State)
{
    SetUpRules();
    const int k = static_cast<int>(State.range(0));
    TBuilding building(k, 1, true);
    for (auto _ : State)
        building.FFloors->Sheet().RebuildIntersections();
    State.counters["components"] = ComponentsOfFloor(k);
    State.SetComplexityN(ComponentsOfFloor(k));
    kvld::SetAutoCalcEnabled(false);
}

// The overlap check ("重叠检查") of the recalculated floor: each shape asks
// only the shapes linked to it as touching.
void BM_OverlapCheck(benchmark::State& State)
{
    SetUpRules();
    const int k = static_cast<int>(State.range(0));
    TBuilding building(k, 1, true);
    building.FProject->RecalculateAll();
    for (auto _ : State)
        building.FProject->CheckOverlaps();
    State.counters["components"] = ComponentsOfFloor(k);
    State.counters["findings"] = building.FProject->GetOverlapList()->GetCount();
    State.SetComplexityN(ComponentsOfFloor(k));
    kvld::SetAutoCalcEnabled(false);
}

void RunRecalculation(benchmark::State& State, int K, int Storeys, bool Named)
{
    SetUpRules();
    TBuilding building(K, Storeys, Named);
    const double drawnMiB = kvld::bench::ResidentMiB();
    double seconds = 0;
    for (auto _ : State) {
        const TClock::time_point start = TClock::now();
        benchmark::DoNotOptimize(building.FProject->RecalculateAll());
        seconds += std::chrono::duration<double>(TClock::now() - start).count();
    }
    const int components = ComponentsOfFloor(K) * Storeys;
    State.counters["components"] = components;
    State.counters["us_per_component"] =
        seconds / static_cast<double>(State.iterations()) / components * 1e6;
    State.SetComplexityN(components);
    State.counters["drawn_mb"] = drawnMiB;
    State.counters["calculated_mb"] = kvld::bench::ResidentMiB();
    State.counters["peak_mb"] = kvld::bench::PeakResidentMiB();
    State.counters["heap_mb"] =
        static_cast<double>(TCaUndoRedoManager::GetInstance().PageHeapBytes()) / (1 << 20);
    const TTotals totals = TotalsOf(*building.FProject);
    CheckSlabPlan(State, totals, K, Storeys);
    CheckTotals(State, "K=" + std::to_string(K) + " storeys=" + std::to_string(Storeys), totals);
    kvld::SetAutoCalcEnabled(false);
}

// Processor time of this thread: a step's figure does not depend on what the
// other programs of a shared machine do meanwhile.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Drawing on a calculated floor, one step at a time as the drawing board
// commits it: the step's edit and the project's calculation in one undo
// transaction. Steps alternate a pillar in a bay and a wall across a bay,
// spread over the floor; the time is the processor time of one step (mean of
// kSteps), so the fit says how a step grows with the floor. State.range(1) =
// 1 with automatic calculation on (the whole pass), 0 off (the program's
// default: the pass over what the step made stale). The quantities after the
// steps must be those a whole recalculation of the same drawing gives.
void BM_DrawingStep(benchmark::State& State)
{
    constexpr int kSteps = 20;
    SetUpRules();
    const int k = static_cast<int>(State.range(0));
    const bool autoCalc = State.range(1) != 0;
    TBuilding building(k, 1, true);
    TCaProject& project = *building.FProject;
    project.RecalculateAll();
    kvld::SetAutoCalcEnabled(autoCalc);
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    std::vector<double> steps;
    for (auto _ : State) {
        for (int step = 0; step < kSteps; ++step) {
            const int bay = step / 2;
            const int i = bay % k;
            const int j = (bay * 7 + 3) % k;
            const double start = ThreadSeconds();
            store.BeginTransaction("布置", 1);
            if (step % 2 == 0)
                building.FFloors->DrawPillarInBay(i, j);
            else
                building.FFloors->DrawWallAcrossBay(i, j);
            project.DoCalculate();
            store.CommitTransaction(1);
            steps.push_back(ThreadSeconds() - start);
        }
        State.SetIterationTime(std::accumulate(steps.begin(), steps.end(), 0.0) / kSteps);
    }
    store.ClearHistory();
    State.counters["components"] = ComponentsOfFloor(k);
    State.counters["ms_step_first"] = steps.front() * 1e3;
    State.counters["ms_step_last"] = steps.back() * 1e3;
    State.SetComplexityN(ComponentsOfFloor(k));
    const std::string key = "K=" + std::to_string(k) + (autoCalc ? " auto" : " manual") + " steps";
    const TTotals drawn = TotalsOf(project);
    project.RecalculateAll();
    CheckTotals(State, key, TotalsOf(project));
    CheckTotals(State, key, drawn);
    kvld::SetAutoCalcEnabled(false);
}

// What the undo history of 50 drawing steps holds on a calculated floor: the
// steps of BM_DrawingStep (automatic calculation off), the store keeping 50
// steps; delta_mb is the encoded size of the 50 steps' page records,
// heap_mb_growth what the page heap grew by meanwhile. Measured (ci preset,
// one run): K = 8 (497 components) 2.8 MB of deltas, the heap 5 MB larger;
// K = 16 (1,889 components) 2.5 MB of deltas, the heap 4 MB larger: 50 steps
// cost a few megabytes, whatever the floor's size.
void BM_FiftyUndoSteps(benchmark::State& State)
{
    constexpr int kSteps = 50;
    // Recording from the start, as the program does with "撤销重做" on: the
    // floor's objects live in the undo pages.
    const kvld::TUndoSuspendScope recording(false);
    SetUpRules();
    const int k = static_cast<int>(State.range(0));
    TBuilding building(k, 1, true);
    TCaProject& project = *building.FProject;
    project.RecalculateAll();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const int limit = store.UndoLimit();
    store.SetUndoLimit(kSteps);
    store.ClearHistory();
    const std::size_t heapBefore = store.PageHeapBytes();
    for (auto _ : State) {
        for (int step = 0; step < kSteps; ++step) {
            const int bay = step / 2;
            store.BeginTransaction("布置", 1);
            if (step % 2 == 0)
                building.FFloors->DrawPillarInBay(bay % k, (bay * 7 + 3) % k);
            else
                building.FFloors->DrawWallAcrossBay(bay % k, (bay * 7 + 3) % k);
            project.DoCalculate();
            store.CommitTransaction(1);
        }
    }
    State.counters["components"] = ComponentsOfFloor(k);
    State.counters["delta_mb"] = static_cast<double>(store.DeltaBytes()) / (1 << 20);
    State.counters["heap_mb_growth"] = static_cast<double>(store.PageHeapBytes() - heapBefore) / (1 << 20);
    State.counters["heap_mb"] = static_cast<double>(store.PageHeapBytes()) / (1 << 20);
    store.ClearHistory();
    store.SetUndoLimit(limit);
}

void BM_RecalculateAll(benchmark::State& State) { RunRecalculation(State, static_cast<int>(State.range(0)), 1, true); }

void BM_RecalculateAllUnnamed(benchmark::State& State)
{
    RunRecalculation(State, static_cast<int>(State.range(0)), 1, false);
}

// Storeys of the K x K floor (range 0 and 1) recalculated on as many threads
// as range 2 says (1: the old path on one thread).
void BM_Storeys(benchmark::State& State)
{
    kvld::SetRecalculationThreads(static_cast<int>(State.range(2)));
    RunRecalculation(State, static_cast<int>(State.range(0)), static_cast<int>(State.range(1)), true);
    const kvld::TSheetTouchesRun run = kvld::LastSheetTouchesRun();
    State.counters["threads"] = run.Threads;
    State.counters["floors_on_threads"] = static_cast<double>(run.Floors);
    kvld::SetRecalculationThreads(0);
}

const std::vector<std::int64_t> kSizes{4, 8, 12, 16};

BENCHMARK(BM_BuildFloor)
    ->ArgsProduct({kSizes})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Complexity();
BENCHMARK(BM_Intersections)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(BM_OverlapCheck)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(BM_DrawingStep)
    ->ArgsProduct({kSizes, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Complexity();
BENCHMARK(BM_FiftyUndoSteps)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecalculateAll)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(BM_RecalculateAllUnnamed)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(BM_Storeys)->ArgsProduct({{8}, {30}, {1, 8}})->ArgsProduct({{16}, {10, 24}, {1, 8}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
