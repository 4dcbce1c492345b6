// Options jemalloc reads from this variable when the process starts.
//
// Art lives in hundreds of thousands of small objects that an edit of a big live copy copies and
// walks as whole trees. On 4 kB pages such a walk misses the address translation cache on almost
// every object; on the transparent huge pages jemalloc asks for with thp:always, an edit of a tile
// of 10^5 objects costs about half as much. (Giving freed memory back to the system sooner than
// the default ten seconds, tried too, keeps a long session's memory lower but makes every edit of
// a big tile fault its pages in again.)
extern "C" {
// NOLINTNEXTLINE: the name and type are jemalloc's.
const char* malloc_conf = "thp:always,metadata_thp:auto";
}
