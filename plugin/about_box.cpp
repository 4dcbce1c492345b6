/*
 * Builds and runs the modal About box. showAboutBox asks the dialog suite for a modal dialog, and
 * initAboutBox sizes it and fills it with a single static picture item. That item's notify
 * procedure ends the modal loop when the picture is clicked.
 */
#include "plugin/about_box.h"
#include "plugin/host_codes.h"

#include "plugin/resource_ids.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

void HOST_API notifyAboutPicture(ItemRef item, AdmNotifierRef notifier) {
  suite::admItem->defaultNotify(item, notifier);
  DialogRef dialog = 0;
  if (suite::admItem->getDialog(item, &dialog) == HOST_NO_ERR) {
    // Ending the modal loop, with item hit 1, is what lets the modal call in showAboutBox return.
    suite::admDialog->endModal(dialog, 1, false);
  }
}

HostErr HOST_API initAboutBox(DialogRef dialog) {
  if (HostErr err = suite::admDialog->setSize(dialog, kAboutWidth, kAboutHeight)) return err;
  const HostPixelRect bounds{0, 0, kAboutWidth, kAboutHeight};
  ItemRef picture = 0;
  // The picture item takes the dialog's whole size, so a click anywhere on the box closes it.
  if (HostErr err = suite::admItem->create(dialog, 1, ADM_PICTURE_STATIC_TYPE, &bounds, nullptr,
                                           nullptr, 0, &picture)) {
    return err;
  }
  if (HostErr err = suite::admItem->setPictureId(picture, kAboutPictureId, nullptr)) return err;
  return suite::admItem->setNotifyProc(picture, notifyAboutPicture);
}

}  // namespace

HostErr showAboutBox(HostMessage* message) {
  int32_t itemHit = 0;
  suite::admDialog->modal(message->self, "About Dialog", kAboutDialogId, ADM_MODAL_STYLE,
                          initAboutBox, nullptr, 0, &itemHit);
  return HOST_NO_ERR;
}

}  // namespace morvellan
