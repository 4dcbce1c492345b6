// The host's own look of an item, as its default drawing: a raised frame for push buttons, the
// text of text items, the picture of picture items.
#include <string_view>

#include "host/ui/dialog_manager.h"

namespace refhost {

// Push buttons get their RaisedFrame first, so their text or picture is drawn over it. The text
// types return after the text step and never reach the picture branch. Empty text draws nothing
// beyond any frame.
void DialogManager::defaultDraw(const DialogItem& item, Drawer& drawer) {
  const std::string_view type = item.type;
  const HostPixelRect local = item.localRect();
  DisplayList& list = *drawer.list;
  const bool pushButton = type == ADM_TEXT_PUSH_BUTTON_TYPE || type == ADM_PICTURE_PUSH_BUTTON_TYPE;
  if (pushButton) {
    DrawOp frame;
    frame.kind = DrawOp::Kind::RaisedFrame;
    frame.rect = local;
    list.push_back(std::move(frame));
  }
  if (type == ADM_TEXT_PUSH_BUTTON_TYPE || type == ADM_TEXT_STATIC_TYPE) {
    if (item.text.empty()) return;
    DrawOp text;
    text.kind = DrawOp::Kind::Text;
    text.rect = local;
    text.text = item.text;
    text.font = drawer.font;
    // A disabled item's text uses the shadow colour. Text is centred only on push buttons.
    text.color = item.enabled ? ADM_COLOR_BLACK : ADM_COLOR_SHADOW;
    text.centred = pushButton;
    list.push_back(std::move(text));
    return;
  }
  if (type == ADM_PICTURE_STATIC_TYPE || type == ADM_PICTURE_PUSH_BUTTON_TYPE) {
    DrawOp picture;
    picture.kind = DrawOp::Kind::Picture;
    picture.rect = local;
    // A disabled item uses its own disabled picture when it has one (disabledLook); otherwise it
    // uses the normal picture, greyed. With neither picture no Picture op is added, so a picture
    // push button shows only its frame.
    if (!item.enabled && item.disabledPicture) {
      picture.image = item.disabledPicture;
      picture.pictureId = item.disabledPictureId;
      picture.pictureName = item.disabledPictureName;
      picture.disabledLook = true;
    } else if (item.picture) {
      picture.image = item.picture;
      picture.pictureId = item.pictureId;
      picture.pictureName = item.pictureName;
      picture.greyed = !item.enabled;
    } else {
      return;
    }
    list.push_back(std::move(picture));
  }
}

}  // namespace refhost
