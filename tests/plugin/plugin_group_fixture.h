// A started host with the swatches and symbols of kSwatchesAndSymbols, live copies made through
// the menu, and the plug-in group messages that the host sends a live copy's owner, built and
// sent as the host sends them. Changes that the host would announce to the owner are made
// through the document model, which announces nothing, so that a test sends each message
// itself and sees exactly its answer, whether or not the host also sends messages of its own.
#pragma once

#include <string>
#include <variant>

#include "ai_plugin_group.h"
#include "host/document/dictionary.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_manager.h"
#include "session_fixture.h"

namespace refhost::testing {

class PluginGroupFixture : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    host().start();
    run(kSwatchesAndSymbols);
  }
  void TearDown() override {
    EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 0)
        << "dictionary references held";
    EXPECT_EQ(host().documents().entries().referencesHeld(plugin().ref), 0)
        << "entry references held";
    SessionFixture::TearDown();
  }

  // Makes a live copy of the selected source object and labels it; drawing goes into its edit
  // art from now on.
  Art& makeLiveCopy(const std::string& source, const std::string& label = "lc") {
    run("select none; select " + source + "; menu Object/Morvellan/Make; label " + label + " @top");
    return object(label);
  }

  // "AI Update" for the live copy, inside the caller's operation.
  HostErr update(Art& liveCopy) {
    PluginGroupMessage message{};
    message.pluginClass = liveCopy.pluginClass;
    message.art = liveCopy.handle;
    return host().plugins().send(plugin(), CALLER_PLUGIN_GROUP, SELECTOR_UPDATE, &message);
  }
  // "AI Update" as an operation of its own.
  HostErr updateAlone(Art& liveCopy) {
    Host::Operation operation(host(), "Test");
    return update(liveCopy);
  }

  // "AI Notify Edits" for the live copy, inside the caller's operation.
  HostErr notifyEdits(Art& liveCopy, const char* time, const char* code, int32_t subcode,
                      Art* preEdit, Art* postEdit) {
    PluginGroupMessage message{};
    message.pluginClass = liveCopy.pluginClass;
    message.art = liveCopy.handle;
    message.time = time;
    message.code = code;
    message.subcode = subcode;
    message.preEditArt = preEdit != nullptr ? preEdit->handle : 0;
    message.postEditArt = postEdit != nullptr ? postEdit->handle : 0;
    return host().plugins().send(plugin(), CALLER_PLUGIN_GROUP, SELECTOR_NOTIFY_EDITS, &message);
  }

  // Sets a record entry of the live copy as a person's earlier command would have.
  void setRecordEntry(Art& liveCopy, const char* key, DictionaryValue value) {
    Host::Operation operation(host(), "Test");
    host().documents().setEntry(*liveCopy.dictionary, key, std::move(value));
  }
  void unlink(Art& liveCopy) { setRecordEntry(liveCopy, "QuorvantaIsLn", false); }

  // A boolean entry of art's dictionary; false when there is none.
  static bool flag(const Art& art, const char* key) {
    if (art.dictionary == nullptr) return false;
    const DictionaryValue* value = art.dictionary->find(key);
    return value != nullptr && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
  }
  static bool knows(const Art& art, const char* key) {
    return art.dictionary != nullptr && art.dictionary->knows(key);
  }

  // The children of a container, front to back.
  static std::vector<Art*> children(const Art& container) {
    std::vector<Art*> found;
    for (Art* child = container.firstChild; child != nullptr; child = child->next) {
      found.push_back(child);
    }
    return found;
  }
  Art& layerTop() { return *document().layers[0]->group->firstChild; }

  // What the dump says of the pattern or symbol of that name.
  std::string dumpedDefinition(const std::string& name, bool symbol) {
    const auto whole = dumpDocument(host(), document());
    for (const auto& entry : whole[symbol ? "symbols" : "patterns"]) {
      if (entry["name"] == name) return entry.dump(1);
    }
    ADD_FAILURE() << "no pattern or symbol " << name;
    return {};
  }

  // The texts of the alerts shown so far.
  std::vector<std::string> alerts() {
    std::vector<std::string> texts;
    for (const ShownDialog& shownDialog : shown()) {
      if (shownDialog.kind == ShownDialog::Kind::Alert) texts.push_back(shownDialog.textOf(2));
    }
    return texts;
  }
};

}  // namespace refhost::testing
