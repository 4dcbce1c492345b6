#include "plugin/error_report.h"

#include <cmath>
#include <cstring>

#include "plugin/counted_string.h"
#include "plugin/host_codes.h"
#include "plugin/resource_ids.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

constexpr int kEntryLength = 256;  // 255 characters and the terminator

// What the error dialog shows, as its procedures receive it.
struct ErrorDialogRecord {
  char message[256];
  char codeText[16];
};

bool isSilent(HostErr code) {
  return code == HOST_NO_ERR || code == kAlertShown || code == HOST_ERR_STOP ||
         code == HOST_ERR_REFUSED;
}

// The code a string list entry stands for: a decimal number for texts that begin with '-' or a
// digit (as a 16-bit value, the way the list's numbers are meant), else a four-character code.
HostErr codeOfEntry(char* text) {
  const bool numeric = text[0] == '-' || (text[0] >= '0' && text[0] <= '9');
  unsigned char* counted = toCountedString(text);
  if (counted == nullptr) return HOST_NO_ERR;
  if (!numeric) return codeFromText(counted);
  HostReal value = 0;
  if (suite::user->countedStringToReal(counted, &value) != HOST_NO_ERR || !std::isfinite(value) ||
      std::fabs(value) > 2e9f) {
    return HOST_NO_ERR;
  }
  const auto whole = static_cast<int32_t>(std::trunc(value));
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(whole) & 0xFFFF));
}

// Finds the message for code in the error string list. False when the list cannot be read.
bool lookUpMessage(PluginRef plugin, HostErr code, char (&message)[256]) {
  char entry[kEntryLength];
  int32_t index = 1;
  bool found = false;
  for (;; index += 2) {
    if (suite::admBasic->getIndexString(plugin, kErrorStringListId, index, entry, kEntryLength) !=
        HOST_NO_ERR) {
      return false;
    }
    if (entry[0] == '\0') break;
    if (codeOfEntry(entry) == code) {
      found = true;
      break;
    }
  }
  // Not found: the entry before the end is the message of the last pair, "<Others>".
  const int32_t messageIndex = found ? index + 1 : index - 1;
  return suite::admBasic->getIndexString(plugin, kErrorStringListId, messageIndex, message,
                                         sizeof message) == HOST_NO_ERR;
}

void formatCode(HostErr code, char (&codeText)[16]) {
  unsigned char counted[256] = {};
  const uint32_t upper = static_cast<uint32_t>(code) >> 16;
  if (upper == 0 || upper == 0xFFFF) {
    if (suite::user->realToCountedString(static_cast<HostReal>(code), 0, counted) != HOST_NO_ERR) {
      counted[0] = 0;
    }
  } else {
    textFromCode(code, counted);
  }
  std::strncpy(codeText, fromCountedString(counted), sizeof codeText - 1);
  codeText[sizeof codeText - 1] = '\0';
}

void HOST_API notifyOk(ItemRef item, AdmNotifierRef notifier) {
  suite::admItem->defaultNotify(item, notifier);
}

HostErr HOST_API initErrorDialog(DialogRef dialog) {
  void* data = nullptr;
  if (HostErr err = suite::admDialog->getUserData(dialog, &data)) return err;
  const auto* record = static_cast<const ErrorDialogRecord*>(data);
  ItemRef item = 0;
  if (suite::admDialog->getItem(dialog, 2, &item) == HOST_NO_ERR) {
    suite::admItem->setText(item, record->message);
  }
  if (suite::admDialog->getItem(dialog, 3, &item) == HOST_NO_ERR) {
    suite::admItem->setText(item, record->codeText);
  }
  if (suite::admDialog->getItem(dialog, 1, &item) == HOST_NO_ERR) {
    suite::admItem->setNotifyProc(item, notifyOk);
  }
  return HOST_NO_ERR;
}

}  // namespace

HostErr codeFromText(const unsigned char* counted) {
  uint32_t code = 0;
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = i < counted[0] ? counted[1 + i] : 0;
    code = (code << 8) | c;
  }
  return static_cast<HostErr>(code);
}

void textFromCode(HostErr code, unsigned char* text) {
  text[0] = 4;
  for (int i = 0; i < 4; ++i) {
    text[1 + i] = static_cast<unsigned char>(static_cast<uint32_t>(code) >> (24 - 8 * i));
  }
}

void reportError(PluginRef plugin, HostErr code) {
  if (isSilent(code)) return;
  // Without its plug-in reference there is no string list to read the message from.
  if (suite::admBasic == nullptr || suite::admDialog == nullptr || plugin == 0) return;
  ErrorDialogRecord record{};
  if (!lookUpMessage(plugin, code, record.message)) return;
  formatCode(code, record.codeText);
  int32_t itemHit = 0;
  suite::admDialog->modal(plugin, "Error Dialog", kErrorDialogId, ADM_MODAL_STYLE, initErrorDialog,
                          &record, 0, &itemHit);
}

void reportMessageError(HostMessage* message, HostErr code) {
  reportError(message->self, code);
}

HostErr reportPaletteError(DialogRef dialog, HostErr code) {
  PluginRef plugin = 0;
  if (HostErr err = suite::admDialog->getPluginRef(dialog, &plugin)) return err;
  HostMessage record{};
  const HostErr filled = suite::spInterface->setupMessageData(plugin, &record);
  if (filled != HOST_NO_ERR) return filled;
  if (code != HOST_NO_ERR && code != HOST_ERR_SUITE_NOT_FOUND) reportMessageError(&record, code);
  return suite::spInterface->emptyMessageData(plugin, &record);
}

void showAlert(const char* text) {
  if (suite::admBasic != nullptr) suite::admBasic->messageAlert(text);
}

}  // namespace morvellan
