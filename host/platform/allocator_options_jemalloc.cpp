// Options jemalloc reads from this variable when the process starts.
//
// Huge pages only for jemalloc's own metadata. Transparent huge pages for art too (thp:always)
// halve a single edit of a 10^5-object tile that starts on memory freed long ago, but in a
// session of many edits they cost more than they give: a 10^4-tile edit takes a fifth longer,
// a 10^5-tile edit a quarter longer, and resident memory creeps as art that lives on pins
// whole huge pages. Freed memory goes back to the system after the default ten seconds (one
// second keeps memory lower but makes every edit of a big tile fault its pages in again).
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's.
const char* malloc_conf = "metadata_thp:auto";
}
