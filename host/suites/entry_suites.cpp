// "AI Entry Suite" and "AI Dictionary Iterator Suite".
#include "ai_dictionary.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kAddRef{ENTRY_SUITE_NAME, "addRef"};
const CallSite kRelease{ENTRY_SUITE_NAME, "release"};
const CallSite kGetType{ENTRY_SUITE_NAME, "getType"};
const CallSite kFromPattern{ENTRY_SUITE_NAME, "fromPattern"};
const CallSite kToPattern{ENTRY_SUITE_NAME, "toPattern"};
const CallSite kFromSymbol{ENTRY_SUITE_NAME, "fromSymbol"};
const CallSite kToSymbol{ENTRY_SUITE_NAME, "toSymbol"};

// Entries, iterators and their references all live in the documents' entry store.
EntryStore& entriesOf(Host& host) {
  return host.documents().entries();
}

HostErr HOST_API addRef(EntryRef entry) {
  return guardedCall(kAddRef, [&](Host& host) {
    // A reference is added for the calling plug-in, which must release it through release below.
    entriesOf(host).addReference(entry, host.callingPlugin());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API release(EntryRef entry) {
  return guardedCall(kRelease, [&](Host& host) {
    // A plug-in can only release references recorded for it. A false result from the store is
    // thrown as a misuse.
    if (!entriesOf(host).release(entry, host.callingPlugin())) {
      throw misuse("releases an entry it does not hold");
    }
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getType(EntryRef entry, int32_t* type) {
  return guardedCall(kGetType, [&](Host& host) {
    int32_t& result = resultSlot(type);
    const EntryValue& value = entriesOf(host).get(entry).value;
    // The value is converted to a dictionary value only to reuse Dictionary::typeOf, so the codes
    // match those from the dictionary suite's getEntryType.
    result = static_cast<int32_t>(Dictionary::typeOf(EntryStore::toDictionaryValue(value)));
    return HOST_NO_ERR;
  });
}

// The symbol flag picks which lookup validates the handle. The new entry stores the found handle
// with that flag and is held by the calling plug-in.
HostErr fromReference(const CallSite& site, PatternHandle pattern, bool symbol, EntryRef* entry) {
  if (entry != nullptr) *entry = 0;
  return guardedCall(site, [&](Host& host) {
    EntryRef& result = resultSlot(entry);
    const Pattern& referred =
        symbol ? host.documents().symbol(pattern) : host.documents().pattern(pattern);
    result =
        entriesOf(host).create(PatternReference{referred.handle, symbol}, host.callingPlugin());
    return HOST_NO_ERR;
  });
}

HostErr toReference(const CallSite& site, EntryRef entry, bool symbol, PatternHandle* pattern) {
  if (pattern != nullptr) *pattern = 0;
  return guardedCall(site, [&](Host& host) {
    PatternHandle& result = resultSlot(pattern);
    const auto* reference = std::get_if<PatternReference>(&entriesOf(host).get(entry).value);
    // An entry that does not hold a pattern reference returns BAD_PARAMETER.
    if (reference == nullptr) return HOST_ERR_BAD_PARAMETER;
    // The handle is looked up again, so a pattern that has since gone yields BAD_PARAMETER. When
    // symbol is true, the found pattern must also be a symbol; when it is false, that check is
    // skipped.
    const Pattern* referred = host.documents().findPattern(reference->pattern);
    if (referred == nullptr || (symbol && !referred->symbol)) return HOST_ERR_BAD_PARAMETER;
    result = referred->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API fromPattern(PatternHandle pattern, EntryRef* entry) {
  return fromReference(kFromPattern, pattern, false, entry);
}
HostErr HOST_API toPattern(EntryRef entry, PatternHandle* pattern) {
  return toReference(kToPattern, entry, false, pattern);
}
HostErr HOST_API fromSymbol(PatternHandle symbol, EntryRef* entry) {
  return fromReference(kFromSymbol, symbol, true, entry);
}
HostErr HOST_API toSymbol(EntryRef entry, PatternHandle* symbol) {
  return toReference(kToSymbol, entry, true, symbol);
}

const EntrySuite kEntrySuite{addRef,    release,    getType, fromPattern,
                             toPattern, fromSymbol, toSymbol};

const CallSite kNewIterator{DICTIONARY_ITERATOR_SUITE_NAME, "newIterator"};
const CallSite kDeleteIterator{DICTIONARY_ITERATOR_SUITE_NAME, "deleteIterator"};
const CallSite kIsDone{DICTIONARY_ITERATOR_SUITE_NAME, "isDone"};
const CallSite kNext{DICTIONARY_ITERATOR_SUITE_NAME, "next"};
const CallSite kGetKey{DICTIONARY_ITERATOR_SUITE_NAME, "getKey"};

HostErr HOST_API newIterator(DictionaryRef dictionary, DictionaryIteratorRef* iterator) {
  if (iterator != nullptr) *iterator = 0;
  return guardedCall(kNewIterator, [&](Host& host) {
    DictionaryIteratorRef& result = resultSlot(iterator);
    const Dictionary& source = host.documents().dictionary(dictionary);
    // The iterator is recorded for the calling plug-in, and only that plug-in can delete it.
    result = entriesOf(host).newIterator(source, host.callingPlugin()).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API deleteIterator(DictionaryIteratorRef iterator) {
  return guardedCall(kDeleteIterator, [&](Host& host) {
    // A false result means the iterator is not held by the caller, which is a misuse.
    if (!entriesOf(host).deleteIterator(iterator, host.callingPlugin())) {
      throw misuse("deletes an iterator it does not hold");
    }
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isDone(DictionaryIteratorRef iterator) {
  return guardedQuestion(kIsDone, [&](Host& host) {
    DictionaryIterator& current = entriesOf(host).iterator(iterator);
    // A dictionary that went away ends every walk over it.
    if (host.documents().store().findDictionary(current.dictionary) == nullptr) {
      current.done = true;
    }
    return current.done;
  });
}

HostErr HOST_API next(DictionaryIteratorRef iterator) {
  return guardedCall(kNext, [&](Host& host) {
    DictionaryIterator& current = entriesOf(host).iterator(iterator);
    // findDictionary may return null for a dictionary that has gone away, and advance receives
    // that null as it is.
    entriesOf(host).advance(current, host.documents().store().findDictionary(current.dictionary));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getKey(DictionaryIteratorRef iterator, const char** key) {
  if (key != nullptr) *key = nullptr;
  return guardedCall(kGetKey, [&](Host& host) {
    const char*& result = resultSlot(key);
    const DictionaryIterator& current = entriesOf(host).iterator(iterator);
    // There is no key once the walk is done, so the call returns BAD_PARAMETER and *key stays
    // null.
    if (current.done) return HOST_ERR_BAD_PARAMETER;
    // The pointer refers to the iterator's own key string, so it is valid only until that string
    // changes or the iterator is deleted.
    result = current.key.c_str();
    return HOST_NO_ERR;
  });
}

// The initialiser is positional, so this order must match the member order of
// DictionaryIteratorSuite.
const DictionaryIteratorSuite kIteratorSuite{newIterator, deleteIterator, isDone, next, getKey};

}  // namespace

void registerEntrySuites(SuiteRegistry& registry) {
  registry.add(ENTRY_SUITE_NAME, ENTRY_SUITE_VERSION, &kEntrySuite);
  // Both suites are registered together under their own names and versions.
  registry.add(DICTIONARY_ITERATOR_SUITE_NAME, DICTIONARY_ITERATOR_SUITE_VERSION, &kIteratorSuite);
}

}  // namespace refhost
