#include "host/core/host.h"

#include <stdexcept>

#include "ai_notifier.h"
#include "host/document/documents.h"
#include "host/menus/menus.h"
#include "host/plugins/notifiers.h"
#include "host/plugins/plugin_art_updates.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/suite_catalog.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

Host* gCurrent = nullptr;

}  // namespace

Host::Host(Options options) : options_(std::move(options)), handles_(options_.handles) {
  if (gCurrent != nullptr) throw std::logic_error("a host exists already in this process");
  gCurrent = this;
  registerAllSuites(suites_);
  plugins_ = std::make_unique<PluginManager>(basicSuite(), handles_);
  pluginClasses_ = std::make_unique<PluginClasses>(handles_);
  notifiers_ = std::make_unique<Notifiers>(*plugins_, handles_);
  dialogs_ = std::make_unique<DialogManager>(*plugins_, misuses_, handles_);
  documents_ = std::make_unique<Documents>(handles_);
  documents_->journal().setBudget(options_.historyBudget);
  menus_ = std::make_unique<Menus>(handles_);
  pluginArtUpdates_ = std::make_unique<PluginArtUpdates>(*this);
  if (!options_.pluginFolder.empty()) plugins_->scan(options_.pluginFolder);
}

Host::~Host() {
  shutdown();
  pluginArtUpdates_.reset();
  menus_.reset();
  documents_.reset();
  dialogs_.reset();
  notifiers_.reset();
  pluginClasses_.reset();
  plugins_.reset();
  gCurrent = nullptr;
}

Host& Host::current() {
  if (gCurrent == nullptr) throw std::logic_error("no host is running");
  return *gCurrent;
}

Host* Host::currentOrNull() {
  return gCurrent;
}

const BasicSuite* Host::basicSuite() const {
  return &hostBasicSuite();
}

PluginRef Host::callingPlugin() const {
  return plugins_->callingPlugin();
}

void Host::beginOperation(const char* name) {
  if (operationDepth_++ > 0) return;
  operationName_ = name != nullptr ? name : "";
  documents_->journal().openStep();
}

void Host::endOperation() {
  if (operationDepth_ > 1) {
    --operationDepth_;
    return;
  }
  settleOperation();
  operationDepth_ = 0;
  closeStep();
  pluginArtUpdates_->operationEnded();
  // As the application's event loop does once an action is done.
  dialogs_->paintInvalidated();
}

void Host::settleOperation() {
  // Updates and listeners run inside the operation: what they change joins its step.
  pluginArtUpdates_->runPending();
  if (documents_->selectionVersion() != announcedSelection_) {
    notifiers_->broadcast(NOTIFIER_ART_SELECTION_CHANGED, nullptr);
    // What listeners select in answer is part of what they were told.
    announcedSelection_ = documents_->selectionVersion();
    pluginArtUpdates_->runPending();
  }
}

void Host::closeStep() {
  UndoTexts texts = pendingUndoTexts_;
  if (texts.undo.empty() && texts.redo.empty()) {
    const std::string suffix = operationName_.empty() ? "" : " " + operationName_;
    texts = UndoTexts{"Undo" + suffix, "Redo" + suffix};
  }
  // A step that changed nothing leaves a plug-in's texts for the next one.
  if (documents_->journal().closeStep(texts.undo, texts.redo)) pendingUndoTexts_ = UndoTexts{};
}

std::optional<Host::UndoTexts> Host::undo() {
  return replay(true);
}

std::optional<Host::UndoTexts> Host::redo() {
  return replay(false);
}

std::optional<Host::UndoTexts> Host::replay(bool back) {
  if (operationDepth_ > 0) throw std::logic_error("undo and redo wait for the operation to end");
  Document& document = documents_->requireCurrent();
  Operation operation(*this);
  const UndoStep* step = back ? documents_->undo(document) : documents_->redo(document);
  if (step == nullptr) return std::nullopt;
  // The step brought back plug-in art as it was at the end of an operation, dirty flags and
  // result art included: nothing waits for an update that its changes seemed to ask for.
  documents_->takePendingUpdates();
  documents_->journal().joinReplayedStep(document, back);
  return UndoTexts{step->undoText, step->redoText};
}

void Host::start() {
  if (started_) return;
  started_ = true;
  for (const auto& plugin : plugins_->plugins()) plugins_->startup(*plugin);
  notifiers_->broadcast(NOTIFIER_APPLICATION_STARTED, nullptr);
}

void Host::shutdown() {
  if (!started_) return;
  started_ = false;
  for (const auto& plugin : plugins_->plugins()) {
    plugins_->shutdown(*plugin);
    notifiers_->removeAllOf(plugin->ref);
    menus_->removeAllOf(plugin->ref);
    // Palettes a plug-in left go without a call into it: its library may be about to go.
    dialogs_->discardFloatingOf(plugin->ref);
  }
  for (const auto& plugin : plugins_->plugins()) plugins_->unload(*plugin);
}

}  // namespace refhost
