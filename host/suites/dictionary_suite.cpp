// "AI Dictionary Suite".
#include <cstring>

#include "ai_dictionary.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// This is 16 << 20 = 16,777,216 bytes. The same limit bounds binary entries and the length of
// string entries.
constexpr size_t kMaxBinaryEntry = size_t{16} << 20;

const CallSite kAddRef{DICTIONARY_SUITE_NAME, "addRef"};
const CallSite kIsKnown{DICTIONARY_SUITE_NAME, "isKnown"};
const CallSite kRelease{DICTIONARY_SUITE_NAME, "release"};
const CallSite kDeleteEntry{DICTIONARY_SUITE_NAME, "deleteEntry"};
const CallSite kGetEntryType{DICTIONARY_SUITE_NAME, "getEntryType"};
const CallSite kCountEntries{DICTIONARY_SUITE_NAME, "countEntries"};
const CallSite kSetBoolean{DICTIONARY_SUITE_NAME, "setBooleanEntry"};
const CallSite kGetBoolean{DICTIONARY_SUITE_NAME, "getBooleanEntry"};
const CallSite kSetInteger{DICTIONARY_SUITE_NAME, "setIntegerEntry"};
const CallSite kGetInteger{DICTIONARY_SUITE_NAME, "getIntegerEntry"};
const CallSite kSetBinary{DICTIONARY_SUITE_NAME, "setBinaryEntry"};
const CallSite kGetBinary{DICTIONARY_SUITE_NAME, "getBinaryEntry"};
const CallSite kSetReal{DICTIONARY_SUITE_NAME, "setRealEntry"};
const CallSite kGetReal{DICTIONARY_SUITE_NAME, "getRealEntry"};
const CallSite kSetString{DICTIONARY_SUITE_NAME, "setStringEntry"};
const CallSite kGetString{DICTIONARY_SUITE_NAME, "getStringEntry"};
const CallSite kNewArtEntry{DICTIONARY_SUITE_NAME, "newArtEntry"};
const CallSite kGetArtEntry{DICTIONARY_SUITE_NAME, "getArtEntry"};
const CallSite kMoveArtToEntry{DICTIONARY_SUITE_NAME, "moveArtToEntry"};
const CallSite kMoveEntryToArt{DICTIONARY_SUITE_NAME, "moveEntryToArt"};
const CallSite kSetEntry{DICTIONARY_SUITE_NAME, "setEntry"};
const CallSite kGetEntry{DICTIONARY_SUITE_NAME, "getEntry"};

// strnlen stops at DICTIONARY_KEY_MAX + 1, so an unterminated or overlong key is never scanned
// further. The returned view points into the caller's memory, which is why callers copy it into a
// std::string before storing.
std::string_view keyOf(const char* key) {
  if (key == nullptr) throw misuse("no key");
  const size_t length = strnlen(key, DICTIONARY_KEY_MAX + 1);
  if (length == 0 || length > DICTIONARY_KEY_MAX) throw misuse("an empty or overlong key");
  return {key, length};
}

Dictionary& dictionaryOf(Host& host, DictionaryRef ref) {
  return host.documents().dictionary(ref);
}

// The entry of that type under the key, or 'PARM'.
template <typename T>
const T& entryOf(Host& host, DictionaryRef ref, const char* key) {
  // A missing key and a key holding another type both end in the same thrown error. For example,
  // getIntegerEntry on a key that holds a real fails instead of converting the value.
  const DictionaryValue* value = dictionaryOf(host, ref).find(keyOf(key));
  const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr;
  if (typed == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "no such entry");
  return *typed;
}

void store(Host& host, DictionaryRef ref, const char* key, DictionaryValue value) {
  // The dictionary is resolved before the key is checked. Writes go through documents().setEntry
  // rather than straight into the dictionary.
  Dictionary& dictionary = dictionaryOf(host, ref);
  host.documents().setEntry(dictionary, std::string(keyOf(key)), std::move(value));
}

HostErr HOST_API addRef(DictionaryRef dictionary) {
  return guardedCall(kAddRef, [&](Host& host) {
    // This is called only to reject an unknown dictionary reference before a reference is added
    // for the calling plug-in.
    dictionaryOf(host, dictionary);
    host.documents().store().addReference(dictionary, host.callingPlugin());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API release(DictionaryRef dictionary) {
  return guardedCall(kRelease, [&](Host& host) {
    // A plug-in may only release references recorded for it. A false result from releaseReference
    // is thrown as a misuse.
    if (!host.documents().store().releaseReference(dictionary, host.callingPlugin())) {
      throw misuse("releases a dictionary reference it does not hold");
    }
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isKnown(DictionaryRef dictionary, const char* key) {
  return guardedQuestion(
      kIsKnown, [&](Host& host) { return dictionaryOf(host, dictionary).knows(keyOf(key)); });
}

HostErr HOST_API deleteEntry(DictionaryRef dictionary, const char* key) {
  return guardedCall(kDeleteEntry, [&](Host& host) {
    Dictionary& target = dictionaryOf(host, dictionary);
    const std::string name(keyOf(key));
    // An absent key is a plain BAD_PARAMETER result, not a misuse, and nothing is removed.
    if (!target.knows(name)) return HOST_ERR_BAD_PARAMETER;
    host.documents().removeEntry(target, name);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getEntryType(DictionaryRef dictionary, const char* key, int32_t* type) {
  return guardedCall(kGetEntryType, [&](Host& host) {
    int32_t& result = resultSlot(type);
    // The key is checked before the lookup. A missing entry returns BAD_PARAMETER and leaves *type
    // unchanged.
    const DictionaryValue* value = dictionaryOf(host, dictionary).find(keyOf(key));
    if (value == nullptr) return HOST_ERR_BAD_PARAMETER;
    result = static_cast<int32_t>(Dictionary::typeOf(*value));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API countEntries(DictionaryRef dictionary, int32_t* count) {
  return guardedCall(kCountEntries, [&](Host& host) {
    // The entry count is narrowed to int32_t for the caller.
    resultSlot(count) = static_cast<int32_t>(dictionaryOf(host, dictionary).entries.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setBooleanEntry(DictionaryRef dictionary, const char* key, HostBool value) {
  return guardedCall(kSetBoolean, [&](Host& host) {
    // Any nonzero HostBool is stored as true, so storing 5 reads back as 1 from getBooleanEntry.
    store(host, dictionary, key, value != 0);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getBooleanEntry(DictionaryRef dictionary, const char* key, HostBool* value) {
  return guardedCall(kGetBoolean, [&](Host& host) {
    HostBool& result = resultSlot(value);
    result = entryOf<bool>(host, dictionary, key) ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setIntegerEntry(DictionaryRef dictionary, const char* key, int32_t value) {
  return guardedCall(kSetInteger, [&](Host& host) {
    store(host, dictionary, key, value);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getIntegerEntry(DictionaryRef dictionary, const char* key, int32_t* value) {
  return guardedCall(kGetInteger, [&](Host& host) {
    int32_t& result = resultSlot(value);
    result = entryOf<int32_t>(host, dictionary, key);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setBinaryEntry(DictionaryRef dictionary, const char* key, const void* data,
                                size_t size) {
  return guardedCall(kSetBinary, [&](Host& host) {
    // A null data pointer is allowed only with size 0, which stores an empty entry. The bytes are
    // copied into the vector, so the caller's buffer need not outlive the call.
    if (data == nullptr && size != 0) throw misuse("no data");
    // A size over the limit is a plain BAD_PARAMETER, and nothing is stored.
    if (size > kMaxBinaryEntry) return HOST_ERR_BAD_PARAMETER;
    const auto* bytes = static_cast<const uint8_t*>(data);
    store(host, dictionary, key, std::vector<uint8_t>(bytes, bytes + size));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getBinaryEntry(DictionaryRef dictionary, const char* key, void* data,
                                size_t* size) {
  return guardedCall(kGetBinary, [&](Host& host) {
    // *size is both the buffer's capacity on entry and the entry's length on return. Passing a
    // null data pointer asks for the length only, for example to size a buffer before a second
    // call.
    size_t& room = resultSlot(size);
    const auto& bytes = entryOf<std::vector<uint8_t>>(host, dictionary, key);
    if (data != nullptr) {
      // A buffer that is too small is a misuse, not a truncated copy. For example, a 10-byte entry
      // with *size 8 throws, while *size 16 copies 10 bytes and sets *size to 10.
      if (room < bytes.size()) throw misuse("the buffer cannot hold the entry");
      // The copy is skipped for an empty entry, whose data() pointer need not be valid.
      if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    }
    room = bytes.size();
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setRealEntry(DictionaryRef dictionary, const char* key, HostReal value) {
  return guardedCall(kSetReal, [&](Host& host) {
    store(host, dictionary, key, value);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getRealEntry(DictionaryRef dictionary, const char* key, HostReal* value) {
  return guardedCall(kGetReal, [&](Host& host) {
    HostReal& result = resultSlot(value);
    result = entryOf<HostReal>(host, dictionary, key);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setStringEntry(DictionaryRef dictionary, const char* key, const char* value) {
  return guardedCall(kSetString, [&](Host& host) {
    const char* text = requiredText(value, "text");
    // The scan stops at one past the limit, so text longer than 16,777,216 bytes is refused
    // without reading to its end. The stored string keeps no terminator.
    const size_t length = strnlen(text, kMaxBinaryEntry + 1);
    if (length > kMaxBinaryEntry) return HOST_ERR_BAD_PARAMETER;
    store(host, dictionary, key, std::string(text, length));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getStringEntry(DictionaryRef dictionary, const char* key, char* buffer,
                                size_t* size) {
  return guardedCall(kGetString, [&](Host& host) {
    size_t& room = resultSlot(size);
    const auto& text = entryOf<std::string>(host, dictionary, key);
    if (buffer != nullptr) {
      // The size counts the terminating NUL. For "abc", the call needs *size of at least 4 and
      // sets *size to 4, with or without a buffer.
      if (room < text.size() + 1) throw misuse("the buffer cannot hold the text");
      std::memcpy(buffer, text.c_str(), text.size() + 1);
    }
    room = text.size() + 1;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API newArtEntry(DictionaryRef dictionary, const char* key, int16_t type,
                             ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kNewArtEntry, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    // An unknown type is a misuse. The new art is created inside the dictionary under the key, and
    // its handle is returned.
    if (!isArtType(type)) throw misuse("unknown art type");
    result = host.documents()
                 .newArtEntry(dictionaryOf(host, dictionary), std::string(keyOf(key)),
                              static_cast<ArtType>(type))
                 .handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getArtEntry(DictionaryRef dictionary, const char* key, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kGetArtEntry, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    const ArtPtr& held = entryOf<ArtPtr>(host, dictionary, key);
    // An art entry whose pointer is null yields handle 0 with success.
    result = held ? held->handle : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API moveArtToEntry(DictionaryRef dictionary, const char* key, ArtHandle art) {
  return guardedCall(kMoveArtToEntry, [&](Host& host) {
    Dictionary& target = dictionaryOf(host, dictionary);
    // The key is validated and copied before the art handle is resolved.
    const std::string name(keyOf(key));
    host.documents().moveArtToEntry(target, name, artOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API moveEntryToArt(DictionaryRef dictionary, const char* key, int16_t placement,
                                ArtHandle prep, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kMoveEntryToArt, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    Dictionary& source = dictionaryOf(host, dictionary);
    const std::string name(keyOf(key));
    // Placement and prep choose where the art lands in the document, as they do for newArt.
    Art& reference = referenceFor(host, prep, placement);
    result =
        host.documents().moveEntryToArt(source, name, placementOf(placement), reference).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setEntry(DictionaryRef dictionary, const char* key, EntryRef entry) {
  return guardedCall(kSetEntry, [&](Host& host) {
    Dictionary& target = dictionaryOf(host, dictionary);
    const std::string name(keyOf(key));
    // The dictionary receives a converted copy of the entry's value, and the entry keeps its own
    // references in the entry store.
    const Entry& value = host.documents().entries().get(entry);
    host.documents().setEntry(target, name, EntryStore::toDictionaryValue(value.value));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getEntry(DictionaryRef dictionary, const char* key, EntryRef* entry) {
  if (entry != nullptr) *entry = 0;
  return guardedCall(kGetEntry, [&](Host& host) {
    EntryRef& result = resultSlot(entry);
    // A missing key is BAD_PARAMETER. Otherwise every call creates a new entry held by the calling
    // plug-in, which releases it through the entry suite.
    const DictionaryValue* value = dictionaryOf(host, dictionary).find(keyOf(key));
    if (value == nullptr) return HOST_ERR_BAD_PARAMETER;
    result =
        host.documents().entries().create(EntryStore::toEntryValue(*value), host.callingPlugin());
    return HOST_NO_ERR;
  });
}

// The initialiser is positional, so this order must match the member order of DictionarySuite.
const DictionarySuite kDictionarySuite{
    addRef,         release,         isKnown,         deleteEntry,     getEntryType,
    countEntries,   setBooleanEntry, getBooleanEntry, setIntegerEntry, getIntegerEntry,
    setBinaryEntry, getBinaryEntry,  setRealEntry,    getRealEntry,    setStringEntry,
    getStringEntry, newArtEntry,     getArtEntry,     moveArtToEntry,  moveEntryToArt,
    setEntry,       getEntry};

}  // namespace

void registerDictionarySuite(SuiteRegistry& registry) {
  registry.add(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION, &kDictionarySuite);
}

}  // namespace refhost
