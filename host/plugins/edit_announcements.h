// Tells the owners of plug-in art, before an edit, that it is about to reach into their edit
// art ("AI Notify Edits", Before), and, once the edit is done, those that asked for it
// ('AFTR') that it is over. An owner that answers anything else but 0, 'AFTR' or 'VALD' cancels
// the edit: the announcement throws HostError with its reply before anything changed.
// Deleting plug-in art, by anyone, tells its owner first.
#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "host/document/art.h"

namespace refhost {

class Host;

class EditAnnouncements {
 public:
  explicit EditAnnouncements(Host& host) : host_(host) {}

  // New art (still outside the document) is to be placed relative to the reference: at the
  // document's insertion point ('PINT'), or above or below art ('PABV', 'PBEL').
  void insertion(Art& inserted, Placement placement, Art& reference, bool atInsertionPoint);
  // Art is to move: into an edit art it was not in ('MVIN'), or within or out of one.
  void move(Art& art, Placement placement, Art& reference);
  // Art is to be deleted: the edit art that holds it, and every plug-in art going with it. A
  // container whose contents stay (an ungrouped group) goes alone.
  enum class Contents { Go, Stay };
  void deletion(Art& art, Contents contents = Contents::Go);
  // Art is to be reshaped, repainted or transformed (the operation code says which).
  void change(Art& art, const char* code);

  // The edit is done: the After message to each owner that asked.
  void finish();

 private:
  void announce(Art& pluginArt, const char* code, int32_t subcode, Art* preEdit, Art* postEdit);

  Host& host_;
  struct Asked {
    ArtHandle pluginArt;
    const char* code;
    int32_t subcode;
    ArtHandle preEdit;
    ArtHandle postEdit;
  };
  std::vector<Asked> after_;
  // Each owner hears of each kind of edit of each object once.
  std::set<std::tuple<ArtHandle, const char*, int32_t, ArtHandle, ArtHandle>> told_;
};

// Every plug-in art inside art (art included, result art excluded) tells its owner it is being
// deleted: the Delete code, the object itself as art and pre-edit art. Art inside a result art
// is its owner's own business and announces nothing. The replies are the owners' own: a
// deletion a plug-in asked for goes ahead.
void announceDeparture(Host& host, Art& art);

}  // namespace refhost
