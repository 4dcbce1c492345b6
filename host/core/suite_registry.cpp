/*
 * Maps each suite name and version to its function table. For each holder it keeps a count of each
 * suite held, plus running totals of acquisitions and releases. Every release must match an
 * earlier acquire of the same name and version.
 */
#include "host/core/suite_registry.h"

#include "host_errors.h"

namespace refhost {

void SuiteRegistry::add(std::string name, int32_t version, const void* table) {
  tables_[Key(std::move(name), version)] = table;
}

HostErr SuiteRegistry::acquire(const char* name, int32_t version, PluginRef holder,
                               const void** table) {
  // Cleared before any check, so every failure leaves the caller's pointer null.
  if (table != nullptr) *table = nullptr;
  if (name == nullptr || table == nullptr) return HOST_ERR_BAD_PARAMETER;
  auto it = tables_.find(Key(name, version));
  if (it == tables_.end()) return HOST_ERR_SUITE_NOT_FOUND;
  // A holder's account is made on its first successful acquisition.
  Account& account = accounts_[holder];
  ++account.held[it->first];
  ++account.acquired;
  *table = it->second;
  return HOST_NO_ERR;
}

HostErr SuiteRegistry::release(const char* name, int32_t version, PluginRef holder) {
  if (name == nullptr) return HOST_ERR_BAD_PARAMETER;
  const Key key(name, version);
  if (tables_.find(key) == tables_.end()) return HOST_ERR_SUITE_NOT_FOUND;
  auto account = accounts_.find(holder);
  // A holder that never acquired anything, or does not hold this suite, is refused rather than
  // counted below zero.
  if (account == accounts_.end()) return HOST_ERR_BAD_PARAMETER;
  auto held = account->second.held.find(key);
  if (held == account->second.held.end()) return HOST_ERR_BAD_PARAMETER;
  // At zero the entry goes, so holdings lists only suites still held.
  if (--held->second == 0) account->second.held.erase(held);
  // Only successful releases count, so acquisitions minus releases equals heldCount.
  ++account->second.released;
  return HOST_NO_ERR;
}

std::vector<SuiteRegistry::Holding> SuiteRegistry::holdings(PluginRef holder) const {
  std::vector<Holding> result;
  auto account = accounts_.find(holder);
  if (account == accounts_.end()) return result;
  for (const auto& [key, count] : account->second.held) {
    result.push_back(Holding{key.first, key.second, count});
  }
  return result;
}

int SuiteRegistry::heldCount(PluginRef holder) const {
  int total = 0;
  for (const Holding& holding : holdings(holder)) total += holding.count;
  return total;
}

int64_t SuiteRegistry::acquisitions(PluginRef holder) const {
  auto account = accounts_.find(holder);
  return account == accounts_.end() ? 0 : account->second.acquired;
}

int64_t SuiteRegistry::releases(PluginRef holder) const {
  auto account = accounts_.find(holder);
  return account == accounts_.end() ? 0 : account->second.released;
}

bool SuiteRegistry::has(const std::string& name, int32_t version) const {
  return tables_.count(Key(name, version)) != 0;
}

}  // namespace refhost
