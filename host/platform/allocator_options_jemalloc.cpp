// Options jemalloc reads from this variable when the process starts.
//
// Art lives in hundreds of thousands of small objects that an edit of a big live copy copies and
// walks as whole trees. On 4 kB pages such a walk misses the address translation cache on almost
// every object; on the transparent huge pages jemalloc asks for with thp:always, a tree of 10^5
// objects costs less than half as much to copy, walk and free.
//
// Freed memory goes back to the system after about a second unused instead of ten: a long session
// on a big pattern frees and makes tens of megabytes per edit, and with the default the pages
// waiting to go back came to a third of the undo history's memory budget on top of it.
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's.
const char* malloc_conf = "thp:always,metadata_thp:auto,dirty_decay_ms:1000";
}
